// tessaro-bench import SRC [--keep] [--compare] [--threads=N]
// Loads SRC through the audio data store into a fresh temporary workspace and prints the two
// channel files, the time taken and the workspace used per channel-minute. --compare also
// times a plain single-threaded decode of SRC by ffmpeg (`ffmpeg -threads 1 -i SRC -f null -`)
// and prints the ratio against the goal. --threads=N decodes on at most N threads at once (1: the
// one-thread decode; by default one a core).
#include "BenchCommand.h"

#include "AudioData/AudioDataItem.h"
#include "AudioData/AudioDataManager.h"

#include <QDir>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string shellQuote(const std::string& s) {
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// A single-threaded decode with nothing written: what opening a file is measured against.
double timeFfmpegReference(const std::string& source) {
    const std::string cmd = "ffmpeg -nostdin -hide_banner -loglevel error -threads 1 -i " +
                            shellQuote(source) + " -f null -";
    const auto start = Clock::now();
    const int rc = std::system(cmd.c_str());
    const double took = secondsSince(start);
    return rc == 0 ? took : -1.0;
}

// Bytes of the item's channel files.
uint64_t channelFileBytes(const AudioDataItem& item) {
    std::error_code ec;
    uint64_t bytes = 0;
    for (const QString& path : {item.pathChannel_0(), item.pathChannel_1()}) {
        const auto size = std::filesystem::file_size(path.toStdString(), ec);
        if (!ec) bytes += size;
    }
    return bytes;
}

int runImport(const std::vector<std::string>& args) {
    std::string source;
    bool keep = false;
    bool compare = false;
    for (const std::string& arg : args) {
        if (arg == "--keep")
            keep = true;
        else if (arg == "--compare")
            compare = true;
        else if (arg.rfind("--threads=", 0) == 0)
            AudioDataItem::setDecodeThreads(std::atoi(arg.c_str() + 10));
        else if (source.empty())
            source = arg;
        else
            return std::fprintf(stderr, "import: unexpected argument %s\n", arg.c_str()), 2;
    }
    if (source.empty())
        return std::fprintf(stderr, "usage: tessaro-bench import SRC [--keep] [--compare]\n"), 2;

    std::string pattern =
        (std::filesystem::temp_directory_path() / "tessaro-import-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return std::fprintf(stderr, "import: cannot make a temporary workspace\n"), 1;
    const std::filesystem::path workspace = pattern;
    struct Cleanup {
        const std::filesystem::path& dir;
        bool keep;
        ~Cleanup() {
            std::error_code ec;
            if (!keep) std::filesystem::remove_all(dir, ec);
        }
    } cleanup{workspace, keep};

    AudioDataManager store(QString::fromStdString(workspace.string()));
    const auto start = Clock::now();
    QString error;
    const bool loaded = store.loadAudioDataFromPath(QString::fromStdString(source), &error);
    const double took = secondsSince(start);
    if (!loaded && !error.isEmpty())
        return std::fprintf(stderr, "import: %s\n", qPrintable(error)), 1;
    if (!loaded) {
        std::fprintf(stderr,
                     "import: %s was refused: it is missing, unreadable, holds no audio, or is "
                     "shorter than 0.1 s\n",
                     source.c_str());
        return 1;
    }
    const auto item = store.aryAudioDatas().front();
    std::printf("%s\n%s\n", qPrintable(item->pathChannel_0()), qPrintable(item->pathChannel_1()));
    std::printf("imported %.3f s, %lld peak pairs in %.3f s\n", item->audioLength(),
                static_cast<long long>(item->peakPairCount()), took);
    if (item->decodedParts() > 1)
        std::printf("decoded in %d parts at once\n", item->decodedParts());
    else
        std::printf("decoded on one thread: %s\n", qPrintable(item->oneThreadReason()));
    const double channelMinutes = 2.0 * item->audioLength() / 60.0;
    std::printf("workspace %.2f MB per channel-minute (target <= 5.30 for 16-bit sources, 10.60 for float)\n",
                channelMinutes > 0 ? double(channelFileBytes(*item)) / 1e6 / channelMinutes : 0.0);

    if (compare) {
        // Best of three on each side: the machine may be busy with other work.
        double ours = took;
        double reference = timeFfmpegReference(source);
        for (int i = 0; i < 2 && reference > 0; ++i) {
            // Each load in a workspace of its own, dropped at once: the disk holds one at a time.
            const std::filesystem::path again = workspace / ("again" + std::to_string(i));
            std::filesystem::create_directory(again);
            {
                AudioDataManager store2(QString::fromStdString(again.string()));
                const auto t = Clock::now();
                store2.loadAudioDataFromPath(QString::fromStdString(source));
                ours = std::min(ours, secondsSince(t));
            }
            std::error_code ec;
            std::filesystem::remove_all(again, ec);
            reference = std::min(reference, timeFfmpegReference(source));
        }
        if (reference <= 0)
            return std::fprintf(stderr, "import: the ffmpeg reference command failed\n"), 1;
        std::printf("ffmpeg -threads 1 decode %.3f s, import best %.3f s: ratio %.2f "
                    "(target <= 0.75)\n",
                    reference, ours, ours / reference);
    }
    std::fflush(stdout);
    return 0;
}

const bool registered = registerBenchCommand({"import", "SRC [--keep] [--compare] [--threads=N]", runImport});

} // namespace
