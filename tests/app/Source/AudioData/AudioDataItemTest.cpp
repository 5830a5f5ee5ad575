#include "AudioTestFiles.h"

#include "AudioData/AudioDataItem.h"
#include "BatchConverter/BCControl/MediaData.h"
#include "BatchConverter/BCControl/MusicConverter.h"

#include "CVFFMovie.h"
#include "CVMediaSource.h"

#include "FileSizeLimit.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

using audiotest::makeFrames;
using audiotest::writeFloatWav;

namespace {

std::string readAll(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int64_t wavFrames(const QString& path) {
    CVMediaSource source(path.toStdString());
    return source.open() ? source.wavFrameCount() : -1;
}

// The peak scan written out plainly: 1024-frame chunks up to the duration, running maxima of
// positive samples, a pair closed when trunc(n × 220.5) is the frame just seen.
std::vector<float> plainPeakScan(CVFFMovie& movie) {
    movie.configOutputFormat(movie.defaultOutputFormat());
    const auto total = static_cast<int64_t>(cv_ff_time_to_double(movie.duration()) * 44100);
    movie.setCurrentTime(0);
    const float step = 44100 / 200.0f;
    std::vector<float> pairs;
    std::vector<float> chunk(2048);
    float left = 0, right = 0;
    for (int64_t base = 0; base < total; base += 1024) {
        std::fill(chunk.begin(), chunk.end(), 0.0f);
        movie.readSample(chunk.data(), 1024);
        for (int i = 0; i < 1024; ++i) {
            if (chunk[2 * i] > left) left = chunk[2 * i];
            if (chunk[2 * i + 1] > right) right = chunk[2 * i + 1];
            const auto n = static_cast<float>(pairs.size() / 2 + 1);
            if (static_cast<int64_t>(n * step) == base + i) {
                pairs.push_back(left);
                pairs.push_back(right);
                left = right = 0;
            }
        }
    }
    return pairs;
}

} // namespace

// Peak windows close at frame trunc(n × 220.5): the first covers 0..220, the second 221..441.
TEST(AudioDataItemPeaks, WindowsCloseAtFrames220And441AndIgnoreNegativeSamples) {
    testsupport::TempDir dir;
    const auto frames = makeFrames(44100, [](int64_t i, int channel) -> float {
        if (channel == 1) return -0.5f; // all negative: every right peak is 0
        switch (i) {
        case 220:
            return 0.9f; // last frame of pair 0
        case 221:
            return 0.8f; // first frame of pair 1
        case 441:
            return 0.7f; // last frame of pair 1
        case 442:
            return 0.6f; // first frame of pair 2
        default:
            return -0.9f;
        }
    });
    const std::string path = dir.file("spikes-stereo-44100.wav");
    writeFloatWav(path, frames);

    AudioDataItem item(QString::fromStdString(dir.file("ws")));
    ASSERT_TRUE(item.loadAudioFromPath(QString::fromStdString(path)));
    EXPECT_FLOAT_EQ(item.audioLength(), 1.0f);
    EXPECT_FLOAT_EQ(item.dataValue0()[0], 0.9f);
    EXPECT_FLOAT_EQ(item.dataValue0()[1], 0.8f);
    EXPECT_FLOAT_EQ(item.dataValue0()[2], 0.6f);
    EXPECT_FLOAT_EQ(item.dataValue0()[3], 0.0f);
    for (float right : item.dataValue1())
        ASSERT_EQ(right, 0.0f);

    EXPECT_FLOAT_EQ(item.getAudioValueInchannel(0.0f, 0), std::sqrt(0.9f));
    EXPECT_FLOAT_EQ(item.getAudioValueInchannel(0.012f, 0), std::sqrt(0.6f));
    EXPECT_EQ(item.getAudioValueInchannel(0.0f, 1), 0.0f);
    EXPECT_TRUE(item.isFinishLoad());
    EXPECT_FLOAT_EQ(item.loadProgress(), 1.0f);
}

TEST(AudioDataItemPeaks, ValuesOutsideTheAudioOrChannelsAreZero) {
    testsupport::TempDir dir;
    const std::string path = dir.file("dc-0.25-stereo-44100.wav");
    writeFloatWav(path, makeFrames(44100, [](int64_t, int) { return 0.25f; }));
    AudioDataItem item(QString::fromStdString(dir.file("ws")));
    ASSERT_TRUE(item.loadAudioFromPath(QString::fromStdString(path)));

    const struct {
        float time;
        int channel;
        float expected;
    } cases[] = {
        {0.5f, 0, 0.5f},  {0.5f, 1, 0.5f}, {-0.01f, 0, 0.0f}, {0.5f, 2, 0.0f},
        {0.5f, -1, 0.0f}, {1.4f, 0, 0.0f}, {1.6f, 0, 0.0f},   {1e9f, 0, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(item.getAudioValueInchannel(c.time, c.channel), c.expected)
            << "t=" << c.time << " channel=" << c.channel;
}

TEST(AudioDataItemLoad, RefusesAudioShorterThanATenthOfASecond) {
    testsupport::TempDir dir;
    const struct {
        int64_t frames;
        bool accepted;
    } cases[] = {{2205, false}, {4409, false}, {4410, true}, {44100, true}};
    for (const auto& c : cases) {
        const std::string path = dir.file("dc-" + std::to_string(c.frames) + ".wav");
        writeFloatWav(path, makeFrames(c.frames, [](int64_t, int) { return 0.1f; }));
        AudioDataItem item(QString::fromStdString(dir.file("ws")));
        EXPECT_EQ(item.loadAudioFromPath(QString::fromStdString(path)), c.accepted) << c.frames;
    }
}

// WavPack written to a pipe states no length: it is measured by decoding it to its end, for
// the editor's store and the batch converter's list alike, and the store still refuses one
// under a tenth of a second.
TEST(AudioDataItemLoad, AFileWithoutAStatedLengthIsMeasuredByDecoding) {
    testsupport::TempDir dir;
    const struct {
        double seconds;
        bool accepted;
    } cases[] = {{3.7, true}, {0.05, false}};
    for (const auto& c : cases) {
        const std::string path = dir.file("nolength-" + std::to_string(c.seconds) + ".wv");
        const std::string command =
            "ffmpeg -v error -nostdin -f lavfi -i sine=duration=" + std::to_string(c.seconds) +
            " -c:a wavpack -f wv - > '" + path + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
        AudioDataItem item(QString::fromStdString(dir.file("ws")));
        EXPECT_EQ(item.loadAudioFromPath(QString::fromStdString(path)), c.accepted) << path;
        if (c.accepted) {
            EXPECT_NEAR(item.audioLength(), c.seconds, 0.001);
        }
        // The batch list takes any length; it must know it to convert the whole file.
        const auto media = MediaData::createMediaByPath(QString::fromStdString(path), false);
        ASSERT_NE(media, nullptr) << path;
        EXPECT_NEAR(media->seconds(), c.seconds, 0.001);
    }
}

TEST(AudioDataItemLoad, ChannelFilesShareOneTickAndCarryOneChannelOnBothSides) {
    testsupport::TempDir dir;
    const std::string path = dir.file("ramp-stereo-44100.wav");
    writeFloatWav(path, makeFrames(10000, [](int64_t i, int channel) {
                      return channel == 0 ? i / 10000.0f : -i / 10000.0f;
                  }));
    const QString ws = QString::fromStdString(dir.file("ws"));
    AudioDataItem item(ws);
    ASSERT_TRUE(item.loadAudioFromPath(QString::fromStdString(path)));

    const QString name0 = QFileInfo(item.pathChannel_0()).fileName();
    const QString name1 = QFileInfo(item.pathChannel_1()).fileName();
    ASSERT_TRUE(name0.endsWith("_channel_0.wav")) << name0.toStdString();
    ASSERT_TRUE(name1.endsWith("_channel_1.wav")) << name1.toStdString();
    EXPECT_EQ(name0.chopped(14), name1.chopped(14));
    bool numeric = false;
    name0.chopped(14).toLongLong(&numeric);
    EXPECT_TRUE(numeric);
    EXPECT_EQ(QFileInfo(item.pathChannel_0()).absolutePath(), QFileInfo(ws).absoluteFilePath());

    ASSERT_NE(item.source_channel_0(), nullptr);
    ASSERT_NE(item.source_channel_1(), nullptr);
    EXPECT_EQ(item.source_channel_0()->wavChannels(), 1);
    EXPECT_EQ(item.source_channel_1()->wavChannels(), 1);
    EXPECT_EQ(item.source_channel_0()->wavFrameCount(), 10000);
    float frame0[2], frame1[2];
    ASSERT_EQ(item.source_channel_0()->readWav(frame0, 5000, 1), 1);
    ASSERT_EQ(item.source_channel_1()->readWav(frame1, 5000, 1), 1);
    EXPECT_FLOAT_EQ(frame0[0], 0.5f);
    EXPECT_FLOAT_EQ(frame0[1], 0.5f);
    EXPECT_FLOAT_EQ(frame1[0], -0.5f);
    EXPECT_FLOAT_EQ(frame1[1], -0.5f);
    EXPECT_EQ(item.ffmovieForChannel(0), nullptr);
}

// The one-decode import gives exactly what a peak scan followed by two channel conversions
// gives, on a compressed file whose length is no whole number of chunks.
TEST(AudioDataItemLoad, SinglePassEqualsScanAndTwoConversions) {
    const std::string source = testsupport::fixture(
        "tone-440-left-660-right-1.3s-44100.mp3",
        "-f lavfi -i 'aevalsrc=0.6*sin(2*PI*440*t)|0.3*sin(2*PI*660*t)+0.1:s=44100:d=1.3' "
        "-c:a libmp3lame -b:a 128k");
    testsupport::TempDir dir;
    const QString ws = QString::fromStdString(dir.file("ws"));

    AudioDataItem item(ws);
    ASSERT_TRUE(item.loadAudioFromPath(QString::fromStdString(source)));

    auto movie = std::make_shared<CVFFMovie>();
    ASSERT_TRUE(movie->open(source));
    const std::vector<float> pairs = plainPeakScan(*movie);
    AudioDataItem scanner(ws);
    EXPECT_EQ(scanner.samplePointsFromAudioMovie(*movie), pairs);
    CVFFMovieFileOutputFormat format = movieFileOutputFormatToDefaults();
    format.audio_codec = cv_get_codec_id_by_name("float");
    format.channel_layout = cv_get_channel_layout_by_name("mono");
    MusicConverter converter;
    converter.setMovieFormat(format);
    const QString ref0 = QString::fromStdString(dir.file("ref_channel_0.wav"));
    const QString ref1 = QString::fromStdString(dir.file("ref_channel_1.wav"));
    converter.startConvertChannelMusicChannelExportPath(movie, 0, ref0);
    converter.startConvertChannelMusicChannelExportPath(movie, 1, ref1);

    ASSERT_GT(pairs.size(), 2u * 250);
    ASSERT_EQ(item.dataValue0().size(), pairs.size() / 2);
    ASSERT_EQ(item.dataValue1().size(), pairs.size() / 2);
    EXPECT_EQ(item.peakPairCount(), static_cast<int64_t>(pairs.size() / 2));
    for (size_t i = 0; i < pairs.size() / 2; ++i) {
        ASSERT_EQ(item.dataValue0()[i], pairs[2 * i]) << "pair " << i;
        ASSERT_EQ(item.dataValue1()[i], pairs[2 * i + 1]) << "pair " << i;
    }

    // The header's length counts the encoder's padding; the files hold only what decodes.
    CVFFMovie decoder;
    ASSERT_TRUE(decoder.open(source));
    std::vector<float> chunk(2 * 1024);
    int64_t decoded = 0;
    while (const int got = decoder.readFrames(chunk.data(), 1024))
        decoded += got;
    EXPECT_LT(decoded, std::llround(cv_ff_time_to_double(movie->duration()) * 44100));
    EXPECT_EQ(wavFrames(item.pathChannel_0()), decoded);
    EXPECT_EQ(wavFrames(ref0), decoded);
    const std::string mine0 = readAll(item.pathChannel_0());
    const std::string mine1 = readAll(item.pathChannel_1());
    EXPECT_TRUE(mine0 == readAll(ref0)) << "left channel file differs";
    EXPECT_TRUE(mine1 == readAll(ref1)) << "right channel file differs";
    EXPECT_NE(mine0, mine1);
}

// A cut file whose header still claims a minute: what is there is imported, and the silence
// after it stops about a second after the data ends instead of filling the claimed minute.
TEST(AudioDataItemLoad, TruncatedFileStopsSoonAfterItsData) {
    const std::string whole = testsupport::fixture("tone-440-stereo-60s-44100.mp3",
                                                   "-f lavfi -i sine=f=440:d=60 -ac 2 -b:a 128k");
    testsupport::TempDir dir;
    const std::string cut = dir.file("tone-440-cut-after-2.5s.mp3");
    {
        std::ifstream in(whole, std::ios::binary);
        std::string head(40000, '\0'); // about 2.5 s at 128 kbit/s
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        testsupport::writeFile(cut, head);
    }
    AudioDataItem item(QString::fromStdString(dir.file("ws")));
    ASSERT_TRUE(item.loadAudioFromPath(QString::fromStdString(cut)));
    EXPECT_GT(item.audioLength(), 59.0f);
    const int64_t frames = wavFrames(item.pathChannel_0());
    EXPECT_GT(frames, 2 * 44100);
    EXPECT_LT(frames, 5 * 44100);
    EXPECT_GT(item.getAudioValueInchannel(1.0f, 0), 0.1f);
    EXPECT_EQ(item.getAudioValueInchannel(30.0f, 0), 0.0f);
    EXPECT_TRUE(item.isFinishLoad());
}

// A disk that fills during the open fails it, names the folder, and leaves no channel file.
TEST(AudioDataItemLoad, FullDiskFailsTheOpenAndLeavesNothing) {
    const std::string source = testsupport::fixture("tone-440-stereo-60s-44100.mp3",
                                                    "-f lavfi -i sine=f=440:d=60 -ac 2 -b:a 128k");
    testsupport::TempDir dir;
    const QString ws = QString::fromStdString(dir.file("ws"));
    AudioDataItem item(ws);
    bool loaded = true;
    {
        testsupport::FileSizeLimit limit(1 << 20);
        loaded = item.loadAudioFromPath(QString::fromStdString(source));
    }
    EXPECT_FALSE(loaded);
    EXPECT_EQ(item.errorString(), "Not enough space in " + QFileInfo(ws).absoluteFilePath());
    EXPECT_EQ(item.source_channel_0(), nullptr);
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("ws")));
}
