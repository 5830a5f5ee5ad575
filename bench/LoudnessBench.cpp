// tessaro-bench loudness-bench [SRC] [MINUTES]: a batch conversion to MP3 with and without
// normalising to -16 LUFS (the measuring pass reads the source once more), and with ReplayGain
// tags, one file at a time (the measuring pass on two threads); ffmpeg's own encode and measuring
// pass timed beside them.
#include "BenchCommand.h"

#include "BatchConverter/BCControl/BatchConvertOperation.h"
#include "BatchConverter/BCControl/FormatInfo.h"
#include "BatchConverter/BCControl/MediaData.h"

#include <QFileInfo>
#include <QString>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

const QString kMp3 = QStringLiteral("MP3 - MPEG Layer-3 Audio(*.mp3)");

bool makeSource(const std::string& path, int seconds) {
    if (fs::exists(path)) return true;
    std::printf("making a %d-second test MP3 ...\n", seconds);
    const std::string s = std::to_string(seconds);
    const std::string command =
        "ffmpeg -nostdin -v error -y -f lavfi -i 'sine=frequency=440:sample_rate=44100:duration=" +
        s + "' -f lavfi -i 'anoisesrc=d=" + s +
        ":c=pink:a=0.1' -filter_complex amix=inputs=2 -ac 2 -b:a 192k '" + path + "'";
    return std::system(command.c_str()) == 0;
}

// Seconds for one ffmpeg command, or -1 when it failed.
double timeCommand(const std::string& command) {
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Seconds for one batch of the source to MP3 into `out`, emptied first.
double timeBatch(const std::string& source, const fs::path& out, const LoudnessSettings& loudness,
                 QString* note) {
    fs::remove_all(out);
    fs::create_directories(out);
    auto media = MediaData::createMediaByPath(QString::fromStdString(source), false);
    if (!media) return -1;
    const FormatInfo formats = FormatInfo::fromResource();
    BatchConvertOperation batch(
        {{media->path, media->name, media->seconds(), {}}}, formats.defaultMovieFormatFor(kMp3),
        QString::fromStdString(out.string()), formats.pathExtentionWithFormat(kMp3), 1);
    batch.setLoudness(loudness);
    const auto start = std::chrono::steady_clock::now();
    batch.run();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (note) *note = batch.results().front().note;
    return batch.results().front().written ? seconds : -1;
}

int run(const std::vector<std::string>& args) {
    const fs::path work = fs::temp_directory_path() / "tessaro-bench-loudness-bench";
    fs::create_directories(work);
    const int minutes = args.size() > 1 ? std::max(1, std::atoi(args[1].c_str())) : 60;
    const std::string source =
        !args.empty() && !args[0].empty()
            ? args[0]
            : (work / ("minutes-" + std::to_string(minutes) + ".mp3")).string();
    if (!makeSource(source, minutes * 60)) return 1;

    LoudnessSettings normalise;
    normalise.mode = LoudnessSettings::Mode::Normalise;
    normalise.targetLufs = -16;
    LoudnessSettings replayGain;
    replayGain.mode = LoudnessSettings::Mode::ReplayGain;

    QString note;
    const double plain = timeBatch(source, work / "out", LoudnessSettings{}, nullptr);
    const double normalised = timeBatch(source, work / "out", normalise, &note);
    const double tagged = timeBatch(source, work / "out", replayGain, nullptr);
    // ffmpeg on the same file in the same run, for how loaded the machine was: its own encode,
    // and its own measuring pass (ebur128 with true peak).
    const std::string quotedSource = "'" + source + "'";
    const double ffmpegEncode =
        timeCommand("ffmpeg -nostdin -v error -y -threads 1 -i " + quotedSource +
                    " -c:a libmp3lame -b:a 192k '" + (work / "out" / "ffmpeg.mp3").string() + "'");
    const double ffmpegMeasure = timeCommand("ffmpeg -nostdin -v error -threads 1 -i " +
                                             quotedSource + " -af ebur128=peak=true -f null -");
    fs::remove_all(work / "out");
    if (plain <= 0 || normalised <= 0 || tagged <= 0) {
        std::printf("a conversion failed\n");
        return 1;
    }
    std::printf("to MP3, %s:\n",
                QFileInfo(QString::fromStdString(source)).fileName().toUtf8().constData());
    std::printf("  plain             %7.2f s\n", plain);
    std::printf("  normalised -16    %7.2f s, ratio %.3f (target <= 1.35)%s%s\n", normalised,
                normalised / plain, note.isEmpty() ? "" : ", ", note.toUtf8().constData());
    std::printf("  ReplayGain tags   %7.2f s, ratio %.3f\n", tagged, tagged / plain);
    if (ffmpegEncode > 0 && ffmpegMeasure > 0)
        std::printf("ffmpeg, same file:\n  encode            %7.2f s (plain against it: %.3f)\n"
                    "  ebur128 measure   %7.2f s, measure + encode against encode %.3f\n",
                    ffmpegEncode, plain / ffmpegEncode, ffmpegMeasure,
                    (ffmpegMeasure + ffmpegEncode) / ffmpegEncode);
    return 0;
}

const bool registered = registerBenchCommand(
    {"loudness-bench", "[SRC] [MINUTES]   MP3 batch with and without normalising (60 min)", run});

} // namespace
