// tessaro-bench batch-convert [FILE...] [--jobs N]
// Converts FILEs (by default ten generated one-minute MP3 files) to MP3 at 192 kbit/s as the
// Batch Files Converter does, one file at a time and with N engines (default: the cores), and
// times ffmpeg converting the same files one after another. Goals: one at a time within 1.05 ×
// ffmpeg; in parallel on 2 cores within 0.6 ×.
#include "BenchCommand.h"

#include "BatchConverter/BCControl/BatchConvertOperation.h"
#include "BatchConverter/BCControl/FormatInfo.h"
#include "BatchConverter/BCControl/MediaData.h"

#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

const QString kMp3 = QStringLiteral("MP3 - MPEG Layer-3 Audio(*.mp3)");

// Seconds that run() takes with `jobs` engines. Loading the format table, emptying the folder and
// building the operation happen before the clock starts. `out` is deleted with everything in it,
// so it must be a scratch folder.
double timeBatch(const std::vector<BatchConvertOperation::Source>& sources, const QString& out,
                 int jobs) {
    const FormatInfo formats = FormatInfo::fromResource();
    QDir(out).removeRecursively();
    BatchConvertOperation op(sources, formats.defaultMovieFormatFor(kMp3), out,
                             formats.pathExtentionWithFormat(kMp3), jobs);
    const auto start = std::chrono::steady_clock::now();
    op.run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The reference time: one ffmpeg process after another, their start-up included. Returns -1 as
// soon as one of them fails. The folder is made anew because ffmpeg does not create it.
double timeFfmpeg(const std::vector<BatchConvertOperation::Source>& sources, const QString& out) {
    QDir(out).removeRecursively();
    QDir().mkpath(out);
    const auto start = std::chrono::steady_clock::now();
    int n = 0;
    for (const auto& s : sources) {
        // Outputs are numbered 0.mp3, 1.mp3 and so on, so sources with equal names do not
        // overwrite each other.
        const std::string cmd = "ffmpeg -nostdin -hide_banner -loglevel error -y -i '" +
                                s.path.toStdString() + "' -c:a libmp3lame -b:a 192k -ar 44100 " +
                                "-ac 2 '" + QDir(out).filePath(QString::number(n++)).toStdString() +
                                ".mp3'";
        if (std::system(cmd.c_str()) != 0) return -1;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int runBatchConvert(const std::vector<std::string>& args) {
    // Holds the generated inputs and all outputs, and removes them when this function returns.
    QTemporaryDir dir;
    QStringList files;
    // hardware_concurrency may return 0 when the count is unknown; one engine is the least.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (size_t i = 0; i < args.size(); ++i)
        if (args[i] == "--jobs" && i + 1 < args.size())
            jobs = std::stoi(args[++i]);
        else
            files << QString::fromStdString(args[i]);
    // Made before any timing starts. Each file is a sine of its own pitch, from 300 Hz for the
    // first to 660 Hz for the tenth.
    if (files.isEmpty())
        for (int i = 0; i < 10; ++i) {
            const QString path = dir.filePath(QStringLiteral("minute-%1.mp3").arg(i));
            const std::string cmd = "ffmpeg -nostdin -loglevel error -y -f lavfi -i "
                                    "sine=frequency=" +
                                    std::to_string(300 + 40 * i) +
                                    ":duration=60 -ac 2 -b:a 192k '" + path.toStdString() + "'";
            if (std::system(cmd.c_str()) != 0) return 1;
            files << path;
        }
    std::vector<BatchConvertOperation::Source> sources;
    // A file that yields no media is left out here, so all three timings cover the same list and
    // the printed count may be lower than the number of files given.
    for (const QString& f : files)
        if (auto media = MediaData::createMediaByPath(f, false))
            sources.push_back({media->path, media->name, media->seconds(), {}});
    const QString out = dir.filePath(QStringLiteral("out"));
    // The runs share one output folder, which each empties first, so they have to follow one
    // another.
    const double reference = timeFfmpeg(sources, out);
    const double serial = timeBatch(sources, out, 1);
    const double parallel = timeBatch(sources, out, jobs);
    // The ratios are relative to ffmpeg, and below 1 is faster: 5.50 s against its 10.00 s prints
    // 0.55 x.
    std::printf("%zu files: ffmpeg one by one %.2f s; one at a time %.2f s (%.2f x); %d at once "
                "%.2f s (%.2f x)\n",
                sources.size(), reference, serial, serial / reference, jobs, parallel,
                parallel / reference);
    return 0;
}

// Initialised at program start, which is what enters the command; the value itself is not read
// here.
const bool registered =
    registerBenchCommand({"batch-convert", "[FILE...] [--jobs N]", runBatchConvert});

} // namespace
