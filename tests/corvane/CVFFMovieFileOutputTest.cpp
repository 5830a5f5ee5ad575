#include "CVFFMovieFileOutput.h"

#include "Fixtures.h"
#include "Probe.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/samplefmt.h>
}

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What ffprobe says about a file: "codec_name", "sample_rate", "channels", "duration" of the
// first stream, and "format_name"; empty when ffprobe cannot open it.
std::map<std::string, std::string> probe(const std::string& path) {
    std::map<std::string, std::string> info;
    std::istringstream lines(testsupport::ffprobe(path, "-of flat -show_streams -show_format"));
    std::map<std::string, std::string> flat;
    for (std::string text; std::getline(lines, text);) {
        const size_t eq = text.find('=');
        if (eq == std::string::npos) continue;
        std::string value = text.substr(eq + 1);
        while (!value.empty() && (value.back() == '\n' || value.back() == '"'))
            value.pop_back();
        if (!value.empty() && value.front() == '"') value.erase(0, 1);
        flat[text.substr(0, eq)] = value;
    }
    for (const char* key : {"codec_name", "sample_rate", "channels", "duration"}) {
        const auto it = flat.find(std::string("streams.stream.0.") + key);
        if (it != flat.end() && it->second != "N/A") info[key] = it->second;
    }
    // Some containers (Matroska) give only the file's duration.
    if (!info.count("duration") && flat.count("format.duration") &&
        flat["format.duration"] != "N/A")
        info["duration"] = flat["format.duration"];
    if (flat.count("format.format_name")) info["format_name"] = flat["format.format_name"];
    return info;
}

double numberOf(const std::map<std::string, std::string>& info, const char* key) {
    const auto it = info.find(key);
    return it == info.end() ? -1.0 : std::atof(it->second.c_str());
}

// Interleaved float stereo or mono at `rate`: a 440 Hz sine on every channel.
std::vector<float> sine(int frames, int channels, int rate) {
    std::vector<float> samples(static_cast<size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples[static_cast<size_t>(i) * channels + c] =
                0.5f * static_cast<float>(std::sin(2.0 * M_PI * 440.0 * i / rate));
    return samples;
}

// Feeds `samples` in chunks of `chunk` frames, as the conversion engine does.
void feed(CVFFMovieFileOutput& out, const std::vector<float>& samples, int channels, int chunk) {
    const size_t frames = samples.size() / channels;
    for (size_t at = 0; at < frames; at += chunk) {
        const size_t n = std::min<size_t>(chunk, frames - at);
        ASSERT_TRUE(out.writeAudioData(samples.data() + at * channels, n * channels * 4));
    }
}

CVFFMovieFileOutputFormat formatOf(const char* codec, int rate, const char* layout, int kbps) {
    CVFFMovieFileOutputFormat format{};
    format.audio_codec = codec ? cv_get_codec_id_by_name(codec) : 0;
    format.sample_rate = rate;
    format.channel_layout = cv_get_channel_layout_by_name(layout);
    format.audio_bitrate = kbps * 1000;
    return format;
}

// Opens the output for `format`, feeds it `seconds` of sine in interleaved float at the
// output's own rate and layout, and completes the file. Returns the output's chosen format.
CVAudioFormat writeTone(const std::string& path, const CVFFMovieFileOutputFormat& format,
                        double seconds, int chunk = 1024) {
    CVFFMovieFileOutput out;
    out.setPath(path);
    out.setMovieFormat(format);
    out.openAudio();
    EXPECT_TRUE(out.isAudioOpen()) << path;
    CVAudioFormat input = out.outputAudioFormat();
    const CVAudioFormat chosen = input;
    input.sample_fmt = cv_get_default_sample_fmt();
    out.setAudioInputFormat(input);
    EXPECT_TRUE(out.startOutput()) << path;
    const int channels = cv_get_channel_layout_nb_channels(input.channel_layout);
    feed(out, sine(static_cast<int>(seconds * input.sample_rate), channels, input.sample_rate),
         channels, chunk);
    out.stopOutput();
    return chosen;
}

// Encoders pad the end to a whole frame and some containers count their priming samples:
// two MP3 frames at 44.1 kHz are 52 ms.
constexpr double kPaddingSeconds = 0.06;

struct ContainerCase {
    const char* file;
    const char* codec; // nullptr: the container's default
    int rate;
    const char* expectCodec;
    const char* expectFormat; // a name ffprobe lists for the container
};

void PrintTo(const ContainerCase& c, std::ostream* os) {
    *os << c.file;
}

class CVFFMovieFileOutputContainerTest : public ::testing::TestWithParam<ContainerCase> {
protected:
    testsupport::TempDir dir;
};

TEST_P(CVFFMovieFileOutputContainerTest, WritesOneSecondThatProbesAsAsked) {
    const ContainerCase& c = GetParam();
    const std::string path = dir.file(c.file);
    const CVAudioFormat chosen = writeTone(path, formatOf(c.codec, c.rate, "stereo", 192), 1.0);
    EXPECT_EQ(chosen.sample_rate, c.rate);
    EXPECT_EQ(chosen.channel_layout, cv_get_channel_layout_by_name("stereo"));

    const auto info = probe(path);
    EXPECT_EQ(info.count("codec_name") ? info.at("codec_name") : "", c.expectCodec);
    EXPECT_NE(info.count("format_name") ? info.at("format_name").find(c.expectFormat)
                                        : std::string::npos,
              std::string::npos);
    EXPECT_EQ(numberOf(info, "sample_rate"), c.rate);
    EXPECT_EQ(numberOf(info, "channels"), 2);
    EXPECT_GE(numberOf(info, "duration"), 0.995);
    EXPECT_LE(numberOf(info, "duration"), 1.0 + kPaddingSeconds);
}

INSTANTIATE_TEST_SUITE_P(
    Containers, CVFFMovieFileOutputContainerTest,
    ::testing::Values(ContainerCase{"tone.m4a", "aac", 44100, "aac", "mp4"},
                      ContainerCase{"tone.m4r", "aac", 44100, "aac", "mp4"},
                      ContainerCase{"tone.aac", "aac", 44100, "aac", "aac"},
                      ContainerCase{"tone.mp3", "mp3", 44100, "mp3", "mp3"},
                      ContainerCase{"tone.wma", "wmav2", 44100, "wmav2", "asf"},
                      ContainerCase{"tone.flac", "flac", 44100, "flac", "flac"},
                      ContainerCase{"tone.aiff", "aiff", 44100, "pcm_s16be", "aiff"},
                      ContainerCase{"tone.wav", "wav", 44100, "pcm_s16le", "wav"},
                      ContainerCase{"float.wav", "float", 44100, "pcm_f32le", "wav"},
                      ContainerCase{"tone.ac3", "ac3", 48000, "ac3", "ac3"},
                      ContainerCase{"tone.ogg", "vorbis", 44100, "vorbis", "ogg"},
                      ContainerCase{"tone.opus", "libopus", 48000, "opus", "ogg"},
                      ContainerCase{"tone.mka", "vorbis", 44100, "vorbis", "matroska"},
                      ContainerCase{"tone.au", "pcm_s16be", 44100, "pcm_s16be", "au"},
                      ContainerCase{"tone.caf", "alac", 44100, "alac", "caf"},
                      ContainerCase{"tone.mp2", "mp2", 44100, "mp2", "mp"},
                      ContainerCase{"default.mp3", nullptr, 44100, "mp3", "mp3"},
                      ContainerCase{"default.ogg", nullptr, 44100, "vorbis", "ogg"},
                      ContainerCase{"default.wav", nullptr, 22050, "pcm_s16le", "wav"}),
    [](const ::testing::TestParamInfo<ContainerCase>& info) {
        std::string name = info.param.file;
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

struct NearestCase {
    const char* name;
    const char* file;
    const char* codec;
    int rate;
    const char* layout;
    int kbps;
    int expectRate;
    int expectChannels;
};

void PrintTo(const NearestCase& c, std::ostream* os) {
    *os << c.name;
}

class CVFFMovieFileOutputNearestTest : public ::testing::TestWithParam<NearestCase> {
protected:
    testsupport::TempDir dir;
};

// What the encoder cannot take is replaced by the nearest it can, the output says so, and the
// file carries exactly that.
TEST_P(CVFFMovieFileOutputNearestTest, TakesTheNearestSupportedAndReportsIt) {
    const NearestCase& c = GetParam();
    const std::string path = dir.file(c.file);
    const CVAudioFormat chosen = writeTone(path, formatOf(c.codec, c.rate, c.layout, c.kbps), 0.5);
    EXPECT_EQ(chosen.sample_rate, c.expectRate);
    EXPECT_EQ(cv_get_channel_layout_nb_channels(chosen.channel_layout), c.expectChannels);

    const auto info = probe(path);
    EXPECT_EQ(numberOf(info, "sample_rate"), c.expectRate);
    EXPECT_EQ(numberOf(info, "channels"), c.expectChannels);
    EXPECT_GE(numberOf(info, "duration"), 0.495);
    EXPECT_LE(numberOf(info, "duration"), 0.5 + kPaddingSeconds);
}

INSTANTIATE_TEST_SUITE_P(
    Encoders, CVFFMovieFileOutputNearestTest,
    ::testing::Values(
        NearestCase{"Mp3RateTooHigh", "a.mp3", "mp3", 96000, "stereo", 192, 48000, 2},
        NearestCase{"Mp3SurroundToStereo", "b.mp3", "mp3", 44100, "5.1", 192, 44100, 2},
        NearestCase{"Mp2SurroundToStereo", "c.mp2", "mp2", 48000, "5.1", 192, 48000, 2},
        // Unlisted limits, found only by opening the encoder.
        NearestCase{"WmaRateTooHigh", "d.wma", "wmav2", 96000, "stereo", 128, 48000, 2},
        NearestCase{"Mp2BitRateNotInItsTable", "e.mp2", "mp2", 44100, "stereo", 200, 44100, 2},
        NearestCase{"VorbisBitRateTooHighForTheRate", "f.ogg", "vorbis", 8000, "mono", 320, 8000,
                    1},
        NearestCase{"OpusAt44100", "g.opus", "libopus", 44100, "stereo", 128, 48000, 2},
        NearestCase{"ZeroRateAndLayout", "h.m4a", "aac", 0, "", 0, 44100, 2}),
    [](const ::testing::TestParamInfo<NearestCase>& info) { return std::string(info.param.name); });

class CVFFMovieFileOutputTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
};

// The float WAV is what the data store reads back with its own small RIFF reader: a JUNK
// placeholder, a plain 16-byte format chunk (tag 3), then the data chunk, holding exactly the
// samples fed, in chunks of any whole-frame size.
TEST_F(CVFFMovieFileOutputTest, FloatWavIsPlainAndBitExact) {
    const std::string path = dir.file("exact.wav");
    CVFFMovieFileOutput out;
    out.setPath(path);
    out.setMovieFormat(formatOf("float", 44100, "stereo", 0));
    out.openAudio();
    ASSERT_TRUE(out.isAudioOpen());
    EXPECT_EQ(out.outputAudioFormat(),
              (CVAudioFormat{cv_get_default_sample_fmt(), cv_get_channel_layout_by_name("stereo"),
                             44100}));
    out.setAudioInputFormat(out.outputAudioFormat());
    ASSERT_TRUE(out.startOutput());
    const std::vector<float> samples = sine(10000, 2, 44100);
    size_t at = 0;
    for (const size_t frames : {1u, 1023u, 4097u, 7u, 4872u}) {
        ASSERT_TRUE(out.writeAudioData(samples.data() + at * 2, frames * 8));
        at += frames;
    }
    ASSERT_EQ(at, 10000u);
    out.stopOutput();

    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(bytes.size(), 80u + samples.size() * 4);
    auto u32 = [&](size_t off) {
        uint32_t v;
        std::memcpy(&v, &bytes[off], 4);
        return v;
    };
    auto u16 = [&](size_t off) {
        uint16_t v;
        std::memcpy(&v, &bytes[off], 2);
        return v;
    };
    EXPECT_EQ(std::string(&bytes[0], 4), "RIFF");
    EXPECT_EQ(u32(4), bytes.size() - 8);
    // The room an RF64 header's "ds64" chunk would take, kept empty.
    EXPECT_EQ(std::string(&bytes[8], 8), "WAVEJUNK");
    EXPECT_EQ(u32(16), 28u);
    EXPECT_EQ(std::string(&bytes[48], 4), "fmt ");
    EXPECT_EQ(u32(52), 16u);
    EXPECT_EQ(u16(56), 3u); // IEEE float
    EXPECT_EQ(u16(58), 2u); // channels
    EXPECT_EQ(u32(60), 44100u);
    EXPECT_EQ(u32(64), 44100u * 8);
    EXPECT_EQ(u16(68), 8u);  // block align
    EXPECT_EQ(u16(70), 32u); // bits
    EXPECT_EQ(std::string(&bytes[72], 4), "data");
    EXPECT_EQ(u32(76), samples.size() * 4);
    EXPECT_EQ(std::memcmp(&bytes[80], samples.data(), samples.size() * 4), 0);
}

// Odd chunk sizes through the fifo, the last frame partial: a lossless encoder must give
// back every frame, no more and no fewer.
TEST_F(CVFFMovieFileOutputTest, OddChunksKeepEveryFrame) {
    for (const char* file : {"odd.flac", "odd.aiff"}) {
        const std::string path = dir.file(file);
        CVFFMovieFileOutput out;
        out.setPath(path);
        out.setMovieFormat(formatOf(nullptr, 48000, "stereo", 0));
        out.openAudio();
        out.setAudioInputFormat(
            {cv_get_default_sample_fmt(), cv_get_channel_layout_by_name("stereo"), 48000});
        ASSERT_TRUE(out.startOutput()) << file;
        feed(out, sine(48000 + 333, 2, 48000), 2, 777);
        out.stopOutput();
        EXPECT_NEAR(numberOf(probe(path), "duration"), (48000.0 + 333) / 48000, 1.0 / 48000)
            << file;
    }
}

// Input at another rate and layout than the file: the output converts, and the resampler's
// tail is not lost at the end.
TEST_F(CVFFMovieFileOutputTest, ConvertsInputOfAnotherRateAndLayout) {
    const std::string path = dir.file("converted.flac");
    CVFFMovieFileOutput out;
    out.setPath(path);
    out.setMovieFormat(formatOf("flac", 44100, "stereo", 0));
    out.openAudio();
    out.setAudioInputFormat(
        {cv_get_default_sample_fmt(), cv_get_channel_layout_by_name("mono"), 48000});
    ASSERT_TRUE(out.startOutput());
    feed(out, sine(48000, 1, 48000), 1, 1024);
    out.stopOutput();
    const auto info = probe(path);
    EXPECT_EQ(numberOf(info, "sample_rate"), 44100);
    EXPECT_EQ(numberOf(info, "channels"), 2);
    EXPECT_NEAR(numberOf(info, "duration"), 1.0, 2.0 / 44100);
}

TEST_F(CVFFMovieFileOutputTest, RefusesQuietlyWhatCannotBeWritten) {
    fs::create_directory(dir.path() / "taken.wav");
    const struct {
        std::string path;
        const char* codec;
        bool opens;
    } cases[] = {
        {dir.file("missing/dir/out.mp3"), "mp3", true},
        {dir.file("missing/dir/out.wav"), "float", true},
        {dir.file("taken.wav"), "wav", true}, // a directory has that name
        {dir.file("out.xyz"), "mp3", false},  // no container for the extension
        {dir.file("noextension"), "mp3", false},
        {dir.file("video.png"), "aac", false}, // a container without audio
        {dir.file("flac.mp3"), "flac", false}, // a codec the container cannot carry
        {dir.file("aac.ac3"), "aac", false},
        {dir.file("video.mp3"), "h264", false},
        {"", "mp3", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        CVFFMovieFileOutput out;
        out.setPath(c.path);
        out.setMovieFormat(formatOf(c.codec, 44100, "stereo", 128));
        out.openAudio();
        EXPECT_EQ(out.isAudioOpen(), c.opens);
        EXPECT_FALSE(out.startOutput());
        const float frame[2] = {0.1f, 0.1f};
        EXPECT_FALSE(out.writeAudioData(frame, sizeof frame));
        out.stopOutput();
        if (!c.path.empty() && c.path != dir.file("taken.wav")) {
            EXPECT_FALSE(fs::exists(c.path));
        }
    }
    EXPECT_TRUE(fs::is_directory(dir.path() / "taken.wav"));
    EXPECT_FALSE(fs::exists(dir.path() / "missing"));
}

TEST_F(CVFFMovieFileOutputTest, RefusesImpossibleInputFormats) {
    const CVAudioFormat stereo = {cv_get_default_sample_fmt(),
                                  cv_get_channel_layout_by_name("stereo"), 44100};
    CVAudioFormat noChannels = stereo, noRate = stereo, badFormat = stereo, planar = stereo;
    noChannels.channel_layout = 0;
    noRate.sample_rate = 0;
    badFormat.sample_fmt = 1000;
    planar.sample_fmt = AV_SAMPLE_FMT_FLTP; // not one buffer of whole frames
    for (const CVAudioFormat& input : {noChannels, noRate, badFormat, planar}) {
        const std::string path = dir.file("in.mp3");
        CVFFMovieFileOutput out;
        out.setPath(path);
        out.setMovieFormat(formatOf("mp3", 44100, "stereo", 128));
        out.openAudio();
        ASSERT_TRUE(out.isAudioOpen());
        out.setAudioInputFormat(input);
        EXPECT_FALSE(out.startOutput());
        EXPECT_FALSE(fs::exists(path));
    }
}

// No frames written: a WAV file is a valid empty one; other containers leave no file, since
// most of them cannot describe an empty stream.
TEST_F(CVFFMovieFileOutputTest, ZeroFramesGiveAnEmptyWavOrNoFile) {
    const struct {
        const char* file;
        const char* codec;
        bool exists;
    } cases[] = {{"empty.wav", "float", true},
                 {"empty.mp3", "mp3", false},
                 {"empty.m4a", "aac", false},
                 {"empty.flac", "flac", false}};
    for (const auto& c : cases) {
        const std::string path = dir.file(c.file);
        writeTone(path, formatOf(c.codec, 44100, "stereo", 128), 0.0);
        EXPECT_EQ(fs::exists(path), c.exists) << c.file;
    }
    EXPECT_EQ(fs::file_size(dir.file("empty.wav")), 80u); // the header alone
    EXPECT_EQ(numberOf(probe(dir.file("empty.wav")), "channels"), 2);
}

// An output dropped without stopOutput still completes its file.
TEST_F(CVFFMovieFileOutputTest, DestructionCompletesTheFile) {
    const std::string path = dir.file("dropped.m4a");
    {
        CVFFMovieFileOutput out;
        out.setPath(path);
        out.setMovieFormat(formatOf("aac", 44100, "stereo", 128));
        out.openAudio();
        ASSERT_TRUE(out.startOutput());
        feed(out, sine(22050, 2, 44100), 2, 1024);
    }
    EXPECT_NEAR(numberOf(probe(path), "duration"), 0.5, kPaddingSeconds);
}

} // namespace
