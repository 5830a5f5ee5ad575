// tessaro-bench import SRC [--keep] [--compare]
// Loads SRC through the audio data store into a fresh temporary workspace and prints the two
// channel files and the time taken. --compare also times one ffmpeg command that decodes SRC
// once and writes the same two 2-channel float WAV files, and prints the ratio.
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

// One decode, both channel files: what the import is measured against.
double timeFfmpegReference(const std::string& source, const std::filesystem::path& dir) {
    const std::string cmd =
        "ffmpeg -nostdin -hide_banner -loglevel error -y -i " + shellQuote(source) +
        " -filter_complex '[0:a:0]aresample=44100,aformat=channel_layouts=stereo,asplit=2[a][b];"
        "[a]pan=stereo|c0=c0|c1=c0[l];[b]pan=stereo|c0=c1|c1=c1[r]'"
        " -map '[l]' -c:a pcm_f32le " +
        shellQuote((dir / "ref_channel_0.wav").string()) + " -map '[r]' -c:a pcm_f32le " +
        shellQuote((dir / "ref_channel_1.wav").string());
    const auto start = Clock::now();
    const int rc = std::system(cmd.c_str());
    const double took = secondsSince(start);
    return rc == 0 ? took : -1.0;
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
    const bool loaded = store.loadAudioDataFromPath(QString::fromStdString(source));
    const double took = secondsSince(start);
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

    if (compare) {
        // Best of three on each side: the machine may be busy with other work.
        double ours = took;
        double reference = timeFfmpegReference(source, workspace);
        for (int i = 0; i < 2 && reference > 0; ++i) {
            AudioDataManager again(QString::fromStdString(workspace.string()));
            const auto t = Clock::now();
            again.loadAudioDataFromPath(QString::fromStdString(source));
            ours = std::min(ours, secondsSince(t));
            reference = std::min(reference, timeFfmpegReference(source, workspace));
        }
        if (reference <= 0)
            return std::fprintf(stderr, "import: the ffmpeg reference command failed\n"), 1;
        std::printf("ffmpeg one-decode reference %.3f s, import best %.3f s: ratio %.2f "
                    "(target <= 1.30)\n",
                    reference, ours, ours / reference);
    }
    std::fflush(stdout);
    return 0;
}

const bool registered = registerBenchCommand({"import", "SRC [--keep] [--compare]", runImport});

} // namespace
