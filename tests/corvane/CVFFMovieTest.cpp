/*
 * Checks CVFFMovie and the WAV reader of CVMediaSource against files made from lavfi sources with
 * known tones, and against a synthetic source whose sample values are frame numbers. Most tests
 * build a file with sine or fixture, drain a movie with decodeAll, then either measure the PCM or
 * keep it as the reference that seeks, mixes and direct reads must match. A read moves the movie's
 * position, so a test that needs a certain frame sets the time just before reading. Buffers are
 * often prefilled with a marker value, which tells samples that were written from samples that
 * were left alone.
 */
#include "CVFFMovie.h"
#include "CVMediaSource.h"
#include "CVWavSource.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

using testsupport::fixture;

namespace {

// Turns frame counts into seconds for the default output; tests that configure another rate divide
// by that rate instead.
constexpr double kRate = 44100.0;

// The extra arguments follow the sine input, so they can hold output options or, as in the video
// case, a second input. Tests share a file by asking for the same name with equivalent arguments;
// a different tone, length or encoding gets a name of its own.
std::string sine(const std::string& name, int frequency, const std::string& extra,
                 double seconds = 1.0, int rate = 44100) {
    return fixture(name, "-f lavfi -i sine=frequency=" + std::to_string(frequency) +
                             ":sample_rate=" + std::to_string(rate) +
                             ":duration=" + std::to_string(seconds) + " " + extra);
}

// Every frame the movie delivers in its output format until it runs dry.
std::vector<float> decodeAll(CVFFMovie& movie) {
    // Taken from the current output format, so a test must configure the format before calling
    // this.
    const int channels = cv_get_channel_layout_nb_channels(movie.outputFormat().channel_layout);
    std::vector<float> all;
    std::vector<float> chunk(1024 * channels);
    // A read that returns true has filled all 1024 frames, so the whole chunk is kept; the read
    // that returns false adds nothing.
    while (movie.readSample(chunk.data(), 1024))
        all.insert(all.end(), chunk.begin(), chunk.end());
    // Trailing silence of the last chunk is padding, not signal.
    while (!all.empty() && all.back() == 0.0f)
        all.pop_back();
    // The trimming above works on single samples and can stop in the middle of a frame. Cutting
    // the remainder keeps the channels aligned: 2001 stereo samples become 2000. Real zeros at the
    // very end are trimmed too, so a length may come out slightly short.
    all.resize(all.size() - all.size() % channels);
    return all;
}

// Upward crossings with hysteresis, so codec noise around zero is not counted.
double frequencyOf(const std::vector<float>& interleaved, int channels, int channel, double rate) {
    int crossings = 0;
    // False at the start, so the tone's first rise from zero is not counted: one second of 440 Hz
    // gives about 439, which the tests' tolerances allow for.
    bool low = false;
    const size_t frames = interleaved.size() / channels;
    for (size_t i = 0; i < frames; ++i) {
        const float v = interleaved[i * channels + channel];
        // A rise counts only after the signal has been below -0.02 since the previous one. The
        // thresholds sit well inside the sine's amplitude of 0.125.
        if (v < -0.02f)
            low = true;
        else if (v > 0.02f && low) {
            low = false;
            ++crossings;
        }
    }
    // With no frames this is 0/0, a NaN, which EXPECT_NEAR rejects, so empty PCM cannot pass as a
    // tone.
    return crossings / (static_cast<double>(frames) / rate);
}

// Starts at the channel's own index and steps by whole frames; returns 0 when there are no
// samples.
float peakOf(const std::vector<float>& interleaved, int channels, int channel) {
    float peak = 0;
    for (size_t i = channel; i < interleaved.size(); i += channels)
        peak = std::max(peak, std::fabs(interleaved[i]));
    return peak;
}

// One encoded form of the 440 Hz tone. The extension in the name selects the container, and the
// arguments select the codec, rate and channels.
struct Container {
    const char* name;
    const char* args;
    double lengthTolerance; // seconds of encoder padding a container may add
};

class DecodeContainer : public testing::TestWithParam<Container> {};

} // namespace

// The sources differ in rate and channel count, yet each must come out as two channels at 44100
// Hz, because no output format is configured here.
TEST_P(DecodeContainer, DecodesToStereo44100WithTheSourceTone) {
    const Container& c = GetParam();
    const std::string path = sine(c.name, 440, c.args);
    CVFFMovie movie;
    ASSERT_TRUE(movie.open(path));
    ASSERT_EQ(movie.audios().size(), 1u);
    // The length the movie reports and the length it really decodes to are checked separately,
    // since a container can state one and deliver another.
    EXPECT_NEAR(cv_ff_time_to_double(movie.duration()), 1.0, c.lengthTolerance);
    EXPECT_EQ(movie.outputFormat(), movie.defaultOutputFormat());

    const std::vector<float> pcm = decodeAll(movie);
    EXPECT_NEAR(pcm.size() / 2 / kRate, 1.0, c.lengthTolerance);
    EXPECT_NEAR(frequencyOf(pcm, 2, 0, kRate), 440.0, 5.0);
    EXPECT_NEAR(frequencyOf(pcm, 2, 1, kRate), 440.0, 5.0);
    // The right side must carry signal even when the source is mono. The limit of 0.05 is well
    // under the tone's 0.125, leaving room for lossy codecs.
    EXPECT_GT(peakOf(pcm, 2, 1), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Containers, DecodeContainer,
    testing::Values(Container{"tone-440-stereo-44100.wav", "-ac 2", 0.001},
                    Container{"tone-440-mono-48000.flac", "-ar 48000 -ac 1", 0.001},
                    Container{"tone-440-stereo-44100.mp3", "-ac 2 -b:a 192k", 0.06},
                    Container{"tone-440-stereo-44100.m4a", "-ac 2 -c:a aac", 0.06},
                    Container{"tone-440-stereo-44100.ogg", "-ac 2 -c:a libvorbis", 0.06},
                    Container{"tone-440-stereo-44100.aiff", "-ac 2", 0.001},
                    Container{"tone-440-stereo-44100.wma", "-ac 2 -c:a wmav2", 0.1},
                    Container{"tone-440-stereo-48000.opus", "-ar 48000 -ac 2 -c:a libopus", 0.06},
                    Container{
                        "tone-440-with-video.mp4",
                        "-f lavfi -i testsrc=size=64x48:rate=10:duration=1 -c:v mpeg4 -c:a aac "
                        "-shortest",
                        0.1}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores here, and the names must be
        // unique. The extension stays in, so tone_440_stereo_44100_wav and
        // tone_440_stereo_44100_mp3 remain distinct. The cast matters because isalnum is undefined
        // for negative char values.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(CVFFMovie, RefusesWhatHoldsNoDecodableAudio) {
    testsupport::TempDir dir;
    const std::string wav = sine("tone-440-stereo-44100.wav", 440, "-ac 2");
    const std::string mp3 = sine("tone-440-stereo-44100.mp3", 440, "-ac 2 -b:a 192k");
    std::string mp3Bytes;
    {
        std::ifstream in(mp3, std::ios::binary);
        mp3Bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    testsupport::writeFile(dir.file("empty.mp3"), "");
    testsupport::writeFile(dir.file("text.mp3"),
                           std::string(4000, 'x') + "\nhello, this is text\n");
    // Forty bytes cannot hold even one frame: at 192 kbit/s and 44.1 kHz an MP3 frame takes about
    // 626.
    testsupport::writeFile(dir.file("truncated.mp3"), mp3Bytes.substr(0, 40));
    // As long as a plain WAV header, but all zeros, so it lacks even the RIFF mark.
    testsupport::writeFile(dir.file("header-only.wav"), std::string(44, '\0'));
    std::filesystem::create_directory(dir.file("folder.wav"));
    const std::string video =
        fixture("video-only.mp4", "-f lavfi -i testsrc=size=64x48:rate=10:duration=1 -c:v mpeg4");

    for (const std::string& path :
         {dir.file("empty.mp3"), dir.file("text.mp3"), dir.file("truncated.mp3"),
          dir.file("header-only.wav"), dir.file("folder.wav"), dir.file("missing.wav"), video}) {
        SCOPED_TRACE(path);
        CVFFMovie movie;
        EXPECT_FALSE(movie.open(path));
        EXPECT_TRUE(movie.audios().empty());
        EXPECT_EQ(movie.duration(), 0);
        // Filled with ones so that the zero expected below proves the failed read wrote silence.
        std::vector<float> chunk(2048, 1.0f);
        EXPECT_FALSE(movie.readSample(chunk.data(), 1024));
        EXPECT_EQ(chunk[0], 0.0f);
        // Nothing is expected of the result; seeking a movie that refused its file just has to
        // return.
        movie.setCurrentTime(cv_default_time_base());
    }
}

TEST(CVFFMovie, TruncatedFileDecodesWhatIsThere) {
    testsupport::TempDir dir;
    const std::string mp3 = sine("tone-440-stereo-44100-3s.mp3", 440, "-ac 2 -b:a 128k", 3.0);
    std::ifstream in(mp3, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    // At a constant bit rate half the bytes hold about half of the 3 s. The tolerance of 0.1 s is
    // nearly four MP3 frames of 26 ms.
    testsupport::writeFile(dir.file("cut.mp3"), bytes.substr(0, bytes.size() / 2));
    CVFFMovie movie;
    ASSERT_TRUE(movie.open(dir.file("cut.mp3")));
    const std::vector<float> pcm = decodeAll(movie);
    EXPECT_NEAR(pcm.size() / 2 / kRate, 1.5, 0.1);
}

TEST(CVFFMovie, SeekStartsAtTheExactFrame) {
    struct Case {
        std::string path;
        // The WAV must match bit for bit. The FLAC is resampled from 48 kHz and MP3 frames depend
        // on earlier ones, so their samples may differ slightly after a seek.
        float tolerance;
    };
    const std::vector<Case> cases = {
        {sine("tone-440-stereo-44100.wav", 440, "-ac 2"), 0.0f},
        {sine("tone-440-mono-48000.flac", 440, "-ar 48000 -ac 1"), 1e-4f},
        {sine("tone-440-stereo-44100.mp3", 440, "-ac 2 -b:a 192k"), 2e-3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        CVFFMovie movie;
        ASSERT_TRUE(movie.open(c.path));
        // This leaves the movie at its end, so the first seek below goes backwards and also shows
        // that a drained movie can be read again.
        const std::vector<float> reference = decodeAll(movie);
        for (double seconds : {0.0, 0.25, 0.5123, 0.9}) {
            SCOPED_TRACE(seconds);
            movie.setCurrentTime(cv_double_to_ff_time(seconds));
            std::vector<float> chunk(2 * 1024);
            ASSERT_TRUE(movie.readSample(chunk.data(), 1024));
            // Rounded to the nearest frame: 0.5123 s * 44100 = 22592.43, so the read must start at
            // frame 22592.
            const auto first = static_cast<size_t>(std::llround(seconds * kRate));
            float worst = 0;
            for (size_t i = 0; i < chunk.size() && 2 * first + i < reference.size(); ++i)
                worst = std::max(worst, std::fabs(chunk[i] - reference[2 * first + i]));
            EXPECT_LE(worst, c.tolerance);
            // The position moves on by what was read, 1024 frames or about 23.2 ms; the tolerance
            // is some four frames.
            EXPECT_NEAR(cv_ff_time_to_double(movie.currentTime()), seconds + 1024 / kRate, 1e-4);
        }
    }
}

TEST(CVFFMovie, ReadsWholeChunksWithSilencePastTheEnd) {
    CVFFMovie movie;
    ASSERT_TRUE(movie.open(sine("tone-440-stereo-44100.wav", 440, "-ac 2")));
    // Frame 44000 of 44100, so a request for 1024 frames finds only 100.
    movie.setCurrentTime(cv_double_to_ff_time(1.0 - 100 / kRate));
    // Sevens make the silence checked below something the read must have written.
    std::vector<float> chunk(2 * 1024, 7.0f);
    EXPECT_TRUE(movie.readSample(chunk.data(), 1024));
    EXPECT_NE(chunk[2 * 99], 0.0f);
    for (size_t i = 2 * 100; i < chunk.size(); ++i)
        ASSERT_EQ(chunk[i], 0.0f) << i;
    // A partly filled read still counts as a success; only one that finds no frame at all returns
    // false.
    EXPECT_FALSE(movie.readSample(chunk.data(), 1024));
}

TEST(CVFFMovie, ConfiguredFormatResamplesAndKeepsMonoAtFullLevel) {
    CVFFMovie movie;
    ASSERT_TRUE(movie.open(sine("tone-440-mono-48000.flac", 440, "-ar 48000 -ac 1")));
    movie.configOutputFormat(
        {cv_get_default_sample_fmt(), cv_get_channel_layout_by_name("stereo"), 22050});
    const std::vector<float> pcm = decodeAll(movie);
    EXPECT_NEAR(pcm.size() / 2 / 22050.0, 1.0, 0.002);
    EXPECT_NEAR(frequencyOf(pcm, 2, 1, 22050), 440.0, 3.0);
    // lavfi's sine has amplitude 1/8; a mono source must not come out 3 dB down.
    EXPECT_NEAR(peakOf(pcm, 2, 0), 0.125f, 0.005f);
    // Three dB down would give 0.125 * 0.707 = 0.088, far outside the tolerance.
    EXPECT_NEAR(peakOf(pcm, 2, 1), 0.125f, 0.005f);

    movie.configOutputFormat(
        {cv_get_default_sample_fmt(), cv_get_channel_layout_by_name("mono"), 44100});
    // The first decode ran to the end, so the movie has to be rewound before the new format can
    // deliver anything.
    movie.setCurrentTime(0);
    // Mono now, so samples are frames and the size is not halved.
    EXPECT_NEAR(decodeAll(movie).size() / kRate, 1.0, 0.002);
}

TEST(CVFFMovie, MediasOfTwoMoviesPlayMixed) {
    const std::string low = sine("tone-440-stereo-44100.wav", 440, "-ac 2");
    const std::string high = sine("tone-1000-stereo-44100-2s.wav", 1000, "-ac 2", 2.0);
    // The references are separate movies, so decoding them does not move the position of those
    // whose medias are mixed.
    CVFFMovie a, b, mixed, refA, refB;
    ASSERT_TRUE(a.open(low));
    ASSERT_TRUE(b.open(high));
    ASSERT_TRUE(refA.open(low));
    ASSERT_TRUE(refB.open(high));
    CVMediaList both = a.medias();
    both.insert(both.end(), b.medias().begin(), b.medias().end());
    ASSERT_TRUE(mixed.openMedias(both));
    EXPECT_NEAR(cv_ff_time_to_double(mixed.duration()), 2.0, 1e-3);

    const std::vector<float> sum = decodeAll(mixed);
    const std::vector<float> x = decodeAll(refA);
    const std::vector<float> y = decodeAll(refB);
    // The mix lasts as long as its longer part, here two seconds.
    ASSERT_EQ(sum.size(), y.size());
    // Mixing is plain addition without averaging: two tones of 0.125 may reach 0.25, and after the
    // first second only the higher one is left.
    for (size_t i = 0; i < sum.size(); ++i)
        ASSERT_FLOAT_EQ(sum[i], (i < x.size() ? x[i] : 0.0f) + y[i]) << i;
}

TEST(CVFFMovie, VolumeScalesWhatIsRead) {
    CVFFMovie loud, quiet;
    const std::string path = sine("tone-440-stereo-44100.wav", 440, "-ac 2");
    ASSERT_TRUE(loud.open(path));
    ASSERT_TRUE(quiet.open(path));
    quiet.setVolume(0.5f);
    const std::vector<float> a = decodeAll(loud);
    const std::vector<float> b = decodeAll(quiet);
    ASSERT_EQ(a.size(), b.size());
    // The odd step alternates between left and right samples, so both channels are covered.
    for (size_t i = 0; i < a.size(); i += 97)
        EXPECT_FLOAT_EQ(b[i], a[i] * 0.5f);
}

TEST(CVFFMovie, ThumbnailIsAVideoFrameOrTheCoverPicture) {
    const std::string video =
        fixture("tone-440-with-video.mp4",
                "-f lavfi -i sine=frequency=440:sample_rate=44100:duration=1 -f lavfi -i "
                "testsrc=size=64x48:rate=10:duration=1 -c:v mpeg4 -c:a aac -shortest");
    const std::string cover =
        fixture("cover-32x32.png", "-f lavfi -i color=c=red:size=32x32 -frames:v 1");
    // The PNG goes in as a second input and is marked as an attached picture, so this file has a
    // cover but no moving video.
    const std::string withCover = fixture("tone-440-with-cover.mp3",
                                          "-f lavfi -i sine=frequency=440:duration=1 -i '" + cover +
                                              "' -map 0:a -map 1:v -c:a libmp3lame -c:v png "
                                              "-disposition:v attached_pic -id3v2_version 3");

    struct Case {
        std::string path;
        bool hasPicture;
    };
    for (const Case& c : {Case{video, true}, Case{withCover, true},
                          Case{sine("tone-440-stereo-44100.wav", 440, "-ac 2"), false}}) {
        SCOPED_TRACE(c.path);
        CVFFMovie movie;
        ASSERT_TRUE(movie.open(c.path));
        const CVImage image = movie.thumbnailAtTime(cv_double_to_ff_time(0.5), 40, 40);
        EXPECT_EQ(!image.isNull(), c.hasPicture);
        if (c.hasPicture) {
            EXPECT_LE(image.width, 40);
            EXPECT_LE(image.height, 40);
            // The picture must fill the box in at least one direction: the 64x48 video in
            // proportion becomes 40x30, while the 32x32 cover has to be enlarged.
            EXPECT_TRUE(image.width == 40 || image.height == 40);
            // Four bytes per pixel with no padding between rows, so 40x30 takes 4800 bytes.
            EXPECT_EQ(image.rgba.size(), static_cast<size_t>(image.width * image.height * 4));
        }
    }
}

namespace {
// A pull source whose left sample is the frame number and right sample its negative.
class RampSource : public CVWavSource {
public:
    // Offsets and sizes are in bytes, and a frame is 8 of them, two floats. An offset inside a
    // frame is rounded up to the next one and the gap is answered as zeros: offset 12 gives first
    // = 2 and pad = 4.
    int32_t readData(uint8_t* buffer, int64_t offset, int32_t size) override {
        ++calls;
        const int64_t first = (offset + 7) / 8;
        const int64_t pad = first * 8 - offset;
        // At most 300 frames per answer, so a caller wanting 1024 has to ask at least four times.
        // The ramp has no end of its own.
        const int64_t frames = std::min<int64_t>((offset + size) / 8 - first, 300);
        std::memset(buffer, 0, static_cast<size_t>(size));
        auto* out = reinterpret_cast<float*>(buffer + pad);
        for (int64_t i = 0; i < frames; ++i) {
            // A float holds whole numbers exactly up to 2^24, far above the frame numbers used
            // here, so tests can compare for equality.
            out[2 * i] = static_cast<float>(first + i);
            out[2 * i + 1] = -static_cast<float>(first + i);
        }
        return static_cast<int32_t>(frames * 8 + pad);
    }
    int calls = 0;
};
} // namespace

TEST(CVFFMovie, PullSourceIsReadFrameExactAndSeekable) {
    RampSource source;
    CVFFMovie movie;
    ASSERT_TRUE(movie.openSource(source));
    EXPECT_TRUE(movie.disableVideo());
    std::vector<float> chunk(2 * 1024);
    ASSERT_TRUE(movie.readSample(chunk.data(), 1024));
    for (int i = 0; i < 1024; ++i) {
        ASSERT_EQ(chunk[2 * i], static_cast<float>(i));
        ASSERT_EQ(chunk[2 * i + 1], -static_cast<float>(i));
    }
    EXPECT_GT(source.calls, 1); // answers shorter than asked are followed up

    movie.setCurrentTime(cv_double_to_ff_time(10.0));
    ASSERT_TRUE(movie.readSample(chunk.data(), 1024));
    // 10 s * 44100 = 441000, which the ramp gives back as the sample itself.
    EXPECT_EQ(chunk[0], 441000.0f);
    EXPECT_EQ(chunk[2 * 1023], 441000.0f + 1023);
}

// The player reads with its fixed format; an export may have configured 48 kHz 5.1 last.
TEST(CVFFMovie, ReadInAGivenFormatIgnoresTheLastConfiguration) {
    RampSource source;
    CVFFMovie movie;
    ASSERT_TRUE(movie.openSource(source));
    movie.configOutputFormat(
        {cv_get_default_sample_fmt(), cv_get_channel_layout_by_name("5.1"), 48000});
    std::vector<float> wide(6 * 1024);
    // Reading once in 5.1 puts the wide format to real use before the switch; the buffer needs six
    // floats per frame.
    ASSERT_TRUE(movie.readSample(wide.data(), 1024));

    movie.setCurrentTime(cv_double_to_ff_time(2.0));
    constexpr float kGuard = 12345.0f;
    // Sixteen floats more than the stereo read may fill. The marker cannot be mistaken for data,
    // since the frames read are 88200 to 89223.
    std::vector<float> chunk(2 * 1024 + 16, kGuard);
    ASSERT_TRUE(movie.readSample(chunk.data(), 1024, movie.defaultOutputFormat()));
    for (int i = 0; i < 1024; ++i) {
        ASSERT_EQ(chunk[2 * i], 88200.0f + i) << i;
        ASSERT_EQ(chunk[2 * i + 1], -(88200.0f + i)) << i;
    }
    for (size_t i = 2 * 1024; i < chunk.size(); ++i)
        ASSERT_EQ(chunk[i], kGuard) << "written past the frames asked for";
    // Reading in a given format also makes it the movie's output format.
    EXPECT_EQ(movie.outputFormat(), movie.defaultOutputFormat());
    // The 1024 frames must be counted at 44100 Hz, 23.2 ms; at 48000 they would be 21.3 ms, which
    // this tolerance tells apart.
    EXPECT_NEAR(cv_ff_time_to_double(movie.currentTime()), 2.0 + 1024 / 44100.0, 1e-5);
}

TEST(CVMediaSource, ReadWavReadsFloatStereoAtAnyPosition) {
    const std::string path = sine("tone-440-stereo-44100-float.wav", 440, "-ac 2 -c:a pcm_f32le");
    CVFFMovie movie;
    ASSERT_TRUE(movie.open(path));
    const std::vector<float> reference = decodeAll(movie);

    auto source = CVMediaSource::mediaWithPath(path);
    ASSERT_TRUE(source->open());
    EXPECT_EQ(source->wavFrameCount(), 44100);
    std::vector<float> buffer(2 * 1024);
    // The beginning, a place inside, and 43076, the last position from which a full 1024 frames
    // can be read.
    for (int64_t start : {int64_t{0}, int64_t{12345}, int64_t{44100 - 1024}}) {
        ASSERT_EQ(source->readWav(buffer.data(), start, 1024), 1024);
        for (int i = 0; i < 2048; ++i)
            ASSERT_EQ(buffer[i], reference[2 * start + i]);
    }
    // Near the end the answer is the number of frames left; at the end, or for a negative
    // position, it is zero.
    EXPECT_EQ(source->readWav(buffer.data(), 44100 - 10, 1024), 10);
    EXPECT_EQ(source->readWav(buffer.data(), 44100, 1024), 0);
    EXPECT_EQ(source->readWav(buffer.data(), -5, 1024), 0);

    // 16-bit samples read as the floats the decoder gives for them.
    const std::string path16 = sine("tone-440-stereo-44100.wav", 440, "-ac 2");
    CVFFMovie movie16;
    ASSERT_TRUE(movie16.open(path16));
    const std::vector<float> reference16 = decodeAll(movie16);
    auto pcm16 = CVMediaSource::mediaWithPath(path16);
    ASSERT_TRUE(pcm16->open());
    ASSERT_EQ(pcm16->readWav(buffer.data(), 12345, 1024), 1024);
    for (int i = 0; i < 2048; ++i)
        ASSERT_EQ(buffer[i], reference16[2 * 12345 + i]);
    // Opening fails for 24-bit samples, although the file is a valid WAV, and for a path that does
    // not exist.
    EXPECT_FALSE(CVMediaSource::mediaWithPath(
                     sine("tone-440-stereo-44100-s24.wav", 440, "-ac 2 -c:a pcm_s24le"))
                     ->open());
    EXPECT_FALSE(CVMediaSource::mediaWithPath("/nonexistent.wav")->open());
}

// The data store keeps one mono file per channel; a long one is RF64. Each is read as stereo
// frames with the one sample on both sides, and nothing is written past the frames answered.
TEST(CVMediaSource, ReadWavSpreadsMonoFilesPlainAndRF64OverBothSides) {
    // The second case forces the RF64 form on a short file, so its header is covered without
    // needing one beyond the 4 GiB limit of plain RIFF sizes.
    for (const auto& [name, extra] :
         {std::pair<std::string, std::string>{"tone-440-mono-44100-float.wav",
                                              "-ac 1 -c:a pcm_f32le"},
          {"tone-440-mono-44100-float-rf64.wav", "-ac 1 -c:a pcm_f32le -rf64 always"}}) {
        SCOPED_TRACE(name);
        const std::string path = sine(name, 440, extra);
        CVFFMovie movie;
        ASSERT_TRUE(movie.open(path));
        const std::vector<float> reference = decodeAll(movie); // stereo, both sides alike

        auto source = CVMediaSource::mediaWithPath(path);
        ASSERT_TRUE(source->open());
        EXPECT_EQ(source->wavChannels(), 1);
        EXPECT_EQ(source->wavFrameCount(), 44100);
        constexpr float kGuard = 12345.0f;
        std::vector<float> buffer(2 * 1024 + 8, kGuard);
        for (int64_t start : {int64_t{0}, int64_t{777}, int64_t{44100 - 1024}}) {
            ASSERT_EQ(source->readWav(buffer.data(), start, 1024), 1024);
            for (int i = 0; i < 2048; ++i)
                ASSERT_EQ(buffer[i], reference[2 * start + i]) << start << " " << i;
        }
        // The full reads above overwrote the markers, so they are set again before the short read.
        std::fill(buffer.begin(), buffer.end(), kGuard);
        ASSERT_EQ(source->readWav(buffer.data(), 44100 - 3, 1024), 3);
        // Three frames fill floats 0 to 5. Index 5 is the right side of the last frame, 44099, and
        // index 6 is the first that must stay untouched.
        EXPECT_EQ(buffer[5], reference[2 * (44100 - 1) + 1]);
        EXPECT_EQ(buffer[6], kGuard) << "written past the frames answered";
    }
}
