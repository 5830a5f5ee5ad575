#include "BatchConverter/BCControl/MusicConverter.h"

#include "CVFFMovie.h"
#include "CVMediaSource.h"
#include "CVWavSource.h"
#include "FileSizeLimit.h"
#include "Fixtures.h"
#include "Probe.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

using testsupport::FileSizeLimit;
using testsupport::TempDir;

namespace {

// A pull source answering a constant stereo pair, with a hook run on every request.
class ConstantSource : public CVWavSource {
public:
    ConstantSource(float left, float right) : left_(left), right_(right) {}
    int32_t readData(uint8_t* buffer, int64_t offset, int32_t size) override {
        if (onRead) onRead(offset);
        const int64_t first = (offset + 7) / 8;
        const int64_t pad = first * 8 - offset;
        const int64_t frames = std::min<int64_t>((offset + size) / 8 - first, 1024);
        auto* out = reinterpret_cast<float*>(buffer + pad);
        for (int64_t i = 0; i < frames; ++i) {
            out[2 * i] = left_;
            out[2 * i + 1] = right_;
        }
        return static_cast<int32_t>(frames * 8 + pad);
    }
    std::function<void(int64_t)> onRead;

private:
    float left_, right_;
};

std::shared_ptr<CVFFMovie> movieOn(CVWavSource& source) {
    auto movie = std::make_shared<CVFFMovie>();
    EXPECT_TRUE(movie->openSource(source));
    return movie;
}

void useFloatWav(MusicConverter& converter) {
    CVFFMovieFileOutputFormat format = movieFileOutputFormatToDefaults();
    format.audio_codec = cv_get_codec_id_by_name("float");
    converter.setMovieFormat(format);
}

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::vector<float> readBack(const std::string& path) {
    auto source = CVMediaSource::mediaWithPath(path);
    if (!source->open()) return {};
    std::vector<float> frames(static_cast<size_t>(source->wavFrameCount()) * 2);
    source->readWav(frames.data(), 0, static_cast<int32_t>(source->wavFrameCount()));
    return frames;
}

} // namespace

// Gains worked out by hand for a 0.1 s fade (4410 frames) in a one-second item.
TEST(MusicConverter, FadeGainIsALinearRampPerFrame) {
    struct Case {
        int64_t hasRead, total, fadeIn, fadeOut;
        double gain;
    };
    const Case cases[] = {
        {0, 44100, 4410, 0, 0.0},
        {1, 44100, 4410, 0, 0.000226757},
        {1024, 44100, 4410, 0, 0.232200},
        {2205, 44100, 4410, 0, 0.5},
        {4409, 44100, 4410, 0, 0.999773},
        {4410, 44100, 4410, 0, 1.0},
        {44100 - 4410, 44100, 0, 4410, 1.0},
        {44100 - 1000, 44100, 0, 4410, 0.226757},
        {44099, 44100, 0, 4410, 0.000226757},
        {44100 + 100, 44100, 0, 4410, 0.0}, // past the end: never negative
        {1024, 4410, 4410, 4410, 0.232200}, // fade-in wins where both apply
        {3072, 4410, 4410, 4410, 0.696599},
        {0, 44100, 0, 0, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MusicConverter::fadeGain(c.hasRead, c.total, c.fadeIn, c.fadeOut), c.gain, 1e-6)
            << c.hasRead << " of " << c.total;
}

// A constant 0.5 | -0.25 source faded in over 0.1 s and out over 0.05 s: the samples at hand-
// picked frames, steady steps in between, and ffprobe's count of the frames written.
TEST(MusicConverter, WritesExactlyItsFramesWithEveryFrameFaded) {
    TempDir dir;
    ConstantSource source(0.5f, -0.25f);
    auto movie = movieOn(source);
    MusicConverter converter;
    useFloatWav(converter);

    const std::string path = dir.file("one-second.wav");
    converter.startConverterMusicLeftTrimTimeRightTrimTimeFadeInTimeFadeOutTimeExportPath(
        movie, 0.0, 1.0, 0.1, 0.05, QString::fromStdString(path));
    EXPECT_EQ(testsupport::ffprobeEntry(path, "stream=duration_ts"), "44100");
    const std::vector<float> pcm = readBack(path);
    ASSERT_EQ(pcm.size() / 2, 44100u);
    const struct {
        size_t frame;
        double left;
    } samples[] = {{0, 0.0},          {1, 0.000113379},  {2205, 0.25},        {4409, 0.499887},
                   {4410, 0.5},       {20000, 0.5},      {41894, 0.5},        {41895, 0.5},
                   {41896, 0.499773}, {43000, 0.249433}, {44099, 0.000226757}};
    for (const auto& c : samples) {
        EXPECT_NEAR(pcm[2 * c.frame], c.left, 1e-6) << "frame " << c.frame;
        EXPECT_NEAR(pcm[2 * c.frame + 1], -c.left / 2, 1e-6) << "frame " << c.frame;
    }
    // Every frame of a fade moves by the same step: 0.5 / 4410 in, 0.5 / 2205 out.
    for (size_t h = 1; h < 4410; ++h)
        ASSERT_NEAR(pcm[2 * h] - pcm[2 * h - 2], 0.000113379, 1e-6) << h;
    for (size_t h = 4410; h < 41896; ++h)
        ASSERT_EQ(pcm[2 * h], 0.5f) << h;
    for (size_t h = 41896; h < 44100; ++h)
        ASSERT_NEAR(pcm[2 * h - 2] - pcm[2 * h], 0.000226757, 1e-6) << h;
    EXPECT_DOUBLE_EQ(converter.totalTime(), 1.0);
    EXPECT_DOUBLE_EQ(converter.convertingTime(), 1.0);
    EXPECT_TRUE(converter.errorString().isEmpty());
}

namespace {

// Frame f of the stream carries f modulo 2^20 on the left and its negative on the right, so
// every written sample tells which source frame it is.
class FrameNumberSource : public CVWavSource {
public:
    int32_t readData(uint8_t* buffer, int64_t offset, int32_t size) override {
        const int64_t frames = std::min<int64_t>(size / 8, 1024);
        auto* out = reinterpret_cast<float*>(buffer);
        for (int64_t i = 0; i < frames; ++i) {
            const auto n = static_cast<float>((offset / 8 + i) % (int64_t{1} << 20));
            out[2 * i] = n;
            out[2 * i + 1] = -n;
        }
        return static_cast<int32_t>(frames * 8);
    }
};

} // namespace

// A boundary at t falls on frame round(t × 44100), also far into a long document, so stretches
// that meet neither overlap nor leave a gap.
TEST(MusicConverter, TrimsFallOnTheNearestFrame) {
    struct Case {
        double left, right;
        int64_t firstFrame, frames;
    };
    const Case cases[] = {
        {0.5, 1.25, 22050, 33075},
        {1.25, 2.0, 55125, 33075},
        {0.1 + 0.7 / 44100, 0.2 + 0.3 / 44100, 4411, 4409}, // rounded, not truncated
        {25000.5, 25000.75, int64_t(25000.5 * 44100), 11025},
        {25000.75, 25000.75 + 1.0 / 44100, int64_t(25000.75 * 44100), 1},
    };
    TempDir dir;
    FrameNumberSource source;
    auto movie = movieOn(source);
    MusicConverter converter;
    useFloatWav(converter);
    for (const Case& c : cases) {
        const std::string path = dir.file("stretch.wav");
        std::filesystem::remove(path);
        converter.startConverterMusicLeftTrimTimeRightTrimTimeFadeInTimeFadeOutTimeExportPath(
            movie, c.left, c.right, 0.0, 0.0, QString::fromStdString(path));
        const std::vector<float> pcm = readBack(path);
        ASSERT_EQ(int64_t(pcm.size() / 2), c.frames) << c.left;
        for (int64_t i = 0; i < c.frames; ++i)
            ASSERT_EQ(pcm[size_t(2 * i)], float((c.firstFrame + i) % (int64_t{1} << 20)))
                << c.left << " frame " << i;
    }
}

namespace {

// Frames that ffmpeg decodes from a file, with its own handling of encoder delay and padding.
int64_t ffmpegFrames(const std::string& path) {
    const std::string command = "ffmpeg -v error -i '" + path + "' -f f32le -ac 1 - 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return -1;
    int64_t bytes = 0;
    char buffer[1 << 16];
    while (size_t got = std::fread(buffer, 1, sizeof buffer, pipe.get()))
        bytes += static_cast<int64_t>(got);
    return bytes / 4;
}

} // namespace

// Encoder delay and padding are recorded where the container can hold them, as ffmpeg records
// them with the same encoder: decoded, the file holds what ffmpeg's own encode of the source
// holds, which is every frame of it and no more except in M4A (whose end ffmpeg's reader does
// not trim).
TEST(MusicConverterOutput, AnOddLengthSourceKeepsItsFramesInEveryFormat) {
    const std::string source = testsupport::fixture(
        "tone-440-stereo-44100-397013-frames.wav",
        "-f lavfi -i sine=frequency=440:sample_rate=44100 -af atrim=end_sample=397013 -ac 2");
    ASSERT_EQ(ffmpegFrames(source), 397013);
    struct Case {
        const char* ext;
        const char* codec; // empty: the container's own
        bool exact;
    };
    const Case cases[] = {{"wav", "", true},          {"flac", "", true},
                          {"aiff", "", true},         {"mp3", "libmp3lame", true},
                          {"ogg", "libvorbis", true}, {"m4a", "aac", false}};
    TempDir dir;
    for (const Case& c : cases) {
        auto movie = std::make_shared<CVFFMovie>();
        ASSERT_TRUE(movie->open(source));
        MusicConverter converter;
        CVFFMovieFileOutputFormat format = MusicConverter::defaultFormat();
        format.audio_codec = *c.codec ? cv_get_codec_id_by_name(c.codec) : 0;
        converter.setMovieFormat(format);
        const std::string out = dir.file(std::string("odd.") + c.ext);
        converter.startConvertChannelMusicChannelExportPath(movie, -1, QString::fromStdString(out));
        ASSERT_EQ(converter.exportedPath(), QString::fromStdString(out))
            << c.ext << ": " << converter.errorString().toStdString();
        const std::string byFfmpeg = testsupport::fixture(
            std::string("tone-440-stereo-44100-397013-frames-by-ffmpeg.") + c.ext,
            "-i '" + source + "' -b:a 192k" + (*c.codec ? std::string(" -c:a ") + c.codec : ""));
        EXPECT_EQ(ffmpegFrames(out), ffmpegFrames(byFfmpeg)) << c.ext;
        if (c.exact) {
            EXPECT_EQ(ffmpegFrames(out), 397013) << c.ext;
        }
    }
}

// A download cut off half way: what decodes is kept, nothing is made up after it, and the
// export says where the source ended. A cut WAV states its whole length in its header, which
// FFmpeg caps at the file's end; an Ogg stream states none, but its last page is cut too.
TEST(MusicConverterOutput, ATruncatedSourceKeepsWhatDecodedAndSaysWhereItEnded) {
    const struct {
        const char* ext;
        bool statesItsLength;
    } cases[] = {{"mp3", true}, {"flac", true}, {"wav", true}, {"ogg", false}, {"opus", false}};
    for (const auto& [ext, statesItsLength] : cases) {
        const std::string whole = testsupport::fixture(
            std::string("tone-440-stereo-44100-10s.") + ext,
            "-f lavfi -i sine=frequency=440:sample_rate=44100:duration=10 -ac 2");
        TempDir dir;
        const std::string cut = dir.file(std::string("cut.") + ext);
        const std::string bytes = contents(whole);
        testsupport::writeFile(cut, bytes.substr(0, bytes.size() / 2));
        auto movie = std::make_shared<CVFFMovie>();
        ASSERT_TRUE(movie->open(cut)) << ext;
        const double duration = cv_ff_time_to_double(movie->duration());
        if (statesItsLength) {
            ASSERT_NEAR(duration, 10.0, 0.1) << ext; // the header still promises the whole file
        }

        MusicConverter converter;
        useFloatWav(converter);
        const std::string out = dir.file("out.wav");
        converter.startConverterMusicLeftTrimTimeRightTrimTimeFadeInTimeFadeOutTimeExportPath(
            movie, 0.0, duration, 0.0, 0.0, QString::fromStdString(out));
        ASSERT_TRUE(converter.endedEarly()) << ext;
        EXPECT_GT(converter.endedEarlyAt(), 3.0) << ext;
        EXPECT_LT(converter.endedEarlyAt(), 7.0) << ext;
        EXPECT_EQ(converter.exportedPath(), QString::fromStdString(out)) << ext;
        EXPECT_EQ(converter.errorString(),
                  MusicConverter::endedEarlyMessage(QString::fromStdString(cut),
                                                    converter.endedEarlyAt()));
        const std::vector<float> pcm = readBack(out);
        EXPECT_EQ(int64_t(pcm.size() / 2), std::llround(converter.endedEarlyAt() * 44100)) << ext;
        // The tone runs to the last frame: no silence was written for what could not be read.
        float tail = 0.0f;
        for (size_t i = pcm.size() - 2 * 200; i < pcm.size(); i += 2)
            tail = std::max(tail, std::fabs(pcm[i]));
        EXPECT_GT(tail, 0.05f) << ext;
    }
    EXPECT_EQ(MusicConverter::endedEarlyMessage("a.mp3", 192.7),
              "a.mp3 ended early at 3:12; the rest could not be read");
    EXPECT_EQ(MusicConverter::endedEarlyMessage("a.mp3", 3725.0),
              "a.mp3 ended early at 1:02:05; the rest could not be read");
}

TEST(MusicConverter, ChannelCopyOfAFileCarriesOneSideOnBoth) {
    TempDir dir;
    // Left 440 Hz, right silent: copying the right side gives silence on both.
    const std::string path = testsupport::fixture(
        "tone-440-left-only-stereo-44100.wav",
        "-f lavfi -i sine=frequency=440:duration=0.5 -af 'pan=stereo|c0=c0|c1=0*c0'");
    struct Case {
        int32_t channel;
        bool mono; // into a mono file: the one side alone
        bool leftLoud, rightLoud;
    };
    for (const Case& c :
         {Case{-1, false, true, false}, Case{0, false, true, true}, Case{1, false, false, false},
          Case{0, true, true, true}, Case{1, true, false, false}}) {
        SCOPED_TRACE(std::to_string(c.channel) + (c.mono ? " mono" : " stereo"));
        auto movie = std::make_shared<CVFFMovie>();
        ASSERT_TRUE(movie->open(path));
        MusicConverter converter;
        useFloatWav(converter);
        if (c.mono) {
            CVFFMovieFileOutputFormat format = converter.movieFormat();
            format.channel_layout = cv_get_channel_layout_by_name("mono");
            converter.setMovieFormat(format);
        }
        const std::string out =
            dir.file("channel" + std::to_string(c.channel) + (c.mono ? "-mono.wav" : ".wav"));
        converter.startConvertChannelMusicChannelExportPath(movie, c.channel,
                                                            QString::fromStdString(out));
        auto written = CVMediaSource::mediaWithPath(out);
        ASSERT_TRUE(written->open());
        EXPECT_EQ(written->wavChannels(), c.mono ? 1 : 2);
        const std::vector<float> pcm = readBack(out);
        ASSERT_EQ(pcm.size() / 2, 22050u);
        float left = 0, right = 0;
        for (size_t i = 0; i < pcm.size(); i += 2) {
            left = std::max(left, std::fabs(pcm[i]));
            right = std::max(right, std::fabs(pcm[i + 1]));
        }
        EXPECT_EQ(left > 0.05f, c.leftLoud) << c.channel;
        EXPECT_EQ(right > 0.05f, c.rightLoud) << c.channel;
    }
}

TEST(MusicConverter, ReversedTrimWritesAnEmptyFile) {
    TempDir dir;
    ConstantSource source(0.5f, 0.5f);
    MusicConverter converter;
    useFloatWav(converter);
    converter.startConverterMusicLeftTrimTimeRightTrimTimeFadeInTimeFadeOutTimeExportPath(
        movieOn(source), 2.0, 1.0, 0.0, 0.0, QString::fromStdString(dir.file("empty.wav")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("empty.wav")));
    EXPECT_TRUE(readBack(dir.file("empty.wav")).empty());
    EXPECT_DOUBLE_EQ(converter.totalTime(), 0.0);
}

TEST(MusicConverter, CancelDuringTheSecondItemLeavesNoFile) {
    TempDir dir;
    ConstantSource source(0.5f, 0.5f);
    auto movie = movieOn(source);
    MusicConverter converter;
    useFloatWav(converter);
    std::vector<MusicConverterItem> items(3);
    for (auto& item : items) {
        item.movie = movie;
        item.duration = 1.0;
    }
    items[1].start = 100.0; // the second item reads from 100 s on
    source.onRead = [&](int64_t offset) {
        if (offset >= int64_t{100} * 44100 * 8) converter.cancel();
    };
    const std::string path = dir.file("cancelled.wav");
    converter.exportPathItems(QString::fromStdString(path), items);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_DOUBLE_EQ(cv_ff_time_to_double(movie->currentTime()), 0.0);
    EXPECT_FALSE(movie->exportMovie());

    // A cancel stays until it is reset: one that comes before an export begins (a batch
    // cancelled between two files) stops that export too.
    source.onRead = nullptr;
    converter.exportPathItems(QString::fromStdString(path), {items[0]});
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(converter.errorString().isEmpty()) << "a cancel is no error";
    converter.resetCancel();
    converter.exportPathItems(QString::fromStdString(path), {items[0]});
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST(MusicConverter, ProgressAndUnwritableOutput) {
    MusicConverter converter;
    converter.setTotalTime(0.5);
    converter.setConvertingTime(0.3);
    EXPECT_DOUBLE_EQ(converter.progress(), 0.3);
    converter.setTotalTime(4.0);
    EXPECT_DOUBLE_EQ(converter.progress(), 0.075);

    ConstantSource source(0.5f, 0.5f);
    TempDir dir;
    testsupport::writeFile(dir.file("file"), "x");
    const std::string path = dir.file("file") + "/under-a-file/out.wav";
    converter.startConverterMusicLeftTrimTimeRightTrimTimeFadeInTimeFadeOutTimeExportPath(
        movieOn(source), 0.0, 1.0, 0.0, 0.0, QString::fromStdString(path));
    EXPECT_FALSE(std::filesystem::exists(path));
}

namespace {

// Every file under a folder with its bytes, to compare before and after a failed export.
std::map<std::string, std::string> snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        files[entry.path().string()] = entry.is_regular_file() ? contents(entry.path()) : "";
    return files;
}

} // namespace

// An export that cannot finish leaves the folder as it was: the file it would have replaced
// keeps its bytes, no partial or hidden file stays, nothing is reported as written, and the
// error says why (a cancel is no error).
TEST(MusicConverterOutput, AnExportThatCannotFinishLeavesTheFolderAsItWas) {
    enum class Target { OwnSource, LinkToSource, OldFile, InReadOnlyFolder };
    enum class Trigger { None, CancelAfterOneSecond, DiskFull };
    enum class Error { None, Any, NoSpace };
    struct Case {
        const char* name;
        const char* codec;
        const char* ext;
        Target target;
        Trigger trigger;
        Error error;
    };
    const Case cases[] = {
        {"onto its own source", "libmp3lame", "mp3", Target::OwnSource, Trigger::None, Error::Any},
        {"onto a link to its source", "libmp3lame", "mp3", Target::LinkToSource, Trigger::None,
         Error::Any},
        {"cancelled over a file", "float", "wav", Target::OldFile, Trigger::CancelAfterOneSecond,
         Error::None},
        {"disk full, wav", "float", "wav", Target::OldFile, Trigger::DiskFull, Error::NoSpace},
        {"disk full, mp3", "libmp3lame", "mp3", Target::OldFile, Trigger::DiskFull, Error::NoSpace},
        {"disk full, m4a", "aac", "m4a", Target::OldFile, Trigger::DiskFull, Error::NoSpace},
        {"read-only folder", "float", "wav", Target::InReadOnlyFolder, Trigger::None, Error::Any},
    };
    const std::string tone = testsupport::fixture(
        "tone-440-stereo-44100.mp3", "-f lavfi -i sine=frequency=440:duration=1 -ac 2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string source = dir.file("source.mp3");
        std::filesystem::copy_file(tone, source);
        std::filesystem::create_symlink(source, dir.file("link.mp3"));
        std::string path = dir.file(std::string("out.") + c.ext);
        const std::filesystem::path readOnly = dir.path() / "read-only";
        switch (c.target) {
        case Target::OwnSource:
            path = source;
            break;
        case Target::LinkToSource:
            path = dir.file("link.mp3");
            break;
        case Target::OldFile:
            testsupport::writeFile(path, "the user's old file");
            break;
        case Target::InReadOnlyFolder:
            std::filesystem::create_directory(readOnly);
            std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read |
                                                       std::filesystem::perms::owner_exec);
            path = (readOnly / "out.wav").string();
            if (FILE* f = std::fopen(path.c_str(), "w")) {
                std::fclose(f);
                std::remove(path.c_str());
                std::filesystem::permissions(readOnly, std::filesystem::perms::owner_all);
                std::cout << "permissions do not bind this user: read-only case not run\n";
                continue;
            }
            break;
        }
        const auto before = snapshot(dir.path());

        ConstantSource constant(0.5f, 0.5f);
        std::shared_ptr<CVFFMovie> movie;
        if (c.target == Target::OwnSource || c.target == Target::LinkToSource) {
            movie = std::make_shared<CVFFMovie>();
            ASSERT_TRUE(movie->open(source));
        } else {
            movie = movieOn(constant);
        }
        MusicConverter converter;
        CVFFMovieFileOutputFormat format = MusicConverter::defaultFormat();
        format.audio_codec = cv_get_codec_id_by_name(c.codec);
        converter.setMovieFormat(format);
        if (c.trigger == Trigger::CancelAfterOneSecond)
            constant.onRead = [&](int64_t offset) {
                if (offset >= int64_t{44100} * 8) converter.cancel();
            };
        {
            // Room for a header and a little audio, not for ten seconds of it.
            std::optional<FileSizeLimit> limit;
            if (c.trigger == Trigger::DiskFull) limit.emplace(16 * 1024);
            converter.startConverterMusicLeftTrimTimeRightTrimTimeFadeInTimeFadeOutTimeExportPath(
                movie, 0.0, 10.0, 0.0, 0.0, QString::fromStdString(path));
        }
        if (c.target == Target::InReadOnlyFolder)
            std::filesystem::permissions(readOnly, std::filesystem::perms::owner_all);

        EXPECT_TRUE(snapshot(dir.path()) == before);
        EXPECT_TRUE(converter.exportedPath().isEmpty());
        switch (c.error) {
        case Error::None:
            EXPECT_TRUE(converter.errorString().isEmpty()) << converter.errorString().toStdString();
            break;
        case Error::Any:
            EXPECT_FALSE(converter.errorString().isEmpty());
            break;
        case Error::NoSpace:
            EXPECT_EQ(converter.errorString().toStdString(),
                      "Not enough space in " + dir.path().string());
            break;
        }
    }
}

// After a cancelled export the same converter, run to its end, replaces the file it had kept.
TEST(MusicConverterOutput, AFinishedExportReplacesTheFileACancelKept) {
    TempDir dir;
    const std::string path = dir.file("kept.wav");
    testsupport::writeFile(path, "the user's old file");
    ConstantSource source(0.5f, 0.5f);
    MusicConverter converter;
    useFloatWav(converter);
    source.onRead = [&](int64_t offset) {
        if (offset >= int64_t{44100} * 8) converter.cancel();
    };
    converter.startConverterMusicLeftTrimTimeRightTrimTimeFadeInTimeFadeOutTimeExportPath(
        movieOn(source), 0.0, 3.0, 0.0, 0.0, QString::fromStdString(path));
    ASSERT_EQ(contents(path), "the user's old file");

    // A cancel holds until it is reset.
    source.onRead = nullptr;
    converter.resetCancel();
    converter.startConverterMusicLeftTrimTimeRightTrimTimeFadeInTimeFadeOutTimeExportPath(
        movieOn(source), 0.0, 1.0, 0.0, 0.0, QString::fromStdString(path));
    EXPECT_EQ(converter.exportedPath(), QString::fromStdString(path));
    EXPECT_EQ(readBack(path).size() / 2, 44100u);
}
