#include "AudioTestFiles.h"

#include "AudioData/AudioDataItem.h"
#include "AudioData/LoadingPeaks.h"
#include "BatchConverter/BCControl/MediaData.h"

#include "CVFFMovie.h"
#include "CVMediaSource.h"

#include "FileSizeLimit.h"
#include "Fixtures.h"
#include "Probe.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

using audiotest::makeFrames;
using audiotest::writeFloatWav;

namespace {

int64_t wavFrames(const QString& path) {
    CVMediaSource source(path.toStdString());
    return source.open() ? source.wavFrameCount() : -1;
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

// Window k (frames trunc(k × 220.5) + 1 to trunc((k + 1) × 220.5)) holds one spike of
// 0.25 + k / 1000 on the left and 0.75 - k / 1000 on the right in its middle, over a
// background of 0.2 and -0.95 (negative samples never count). 57330 frames (1.3 s) are 56
// chunks of 1024 less 14 frames: the last chunk closes window 259 at frame 57330 in its padding.
namespace {

std::vector<float> knownPeaksFrames() {
    std::vector<float> frames =
        makeFrames(57330, [](int64_t i, int) { return i % 2 ? 0.2f : -0.95f; });
    for (int k = 0; k < 260; ++k) {
        const auto middle = static_cast<size_t>(std::llround(k * 220.5 + 110));
        frames[2 * middle] = 0.25f + float(k) / 1000;
        frames[2 * middle + 1] = 0.75f - float(k) / 1000;
    }
    return frames;
}

} // namespace

// The one-decode import and the separate scan give the fixture's peaks, and channel files that
// hold its samples.
TEST(AudioDataItemLoad, ImportAndScanGiveTheKnownPeaks) {
    testsupport::TempDir dir;
    const std::vector<float> frames = knownPeaksFrames();
    const std::string path = dir.file("spike-per-window-stereo-44100-57330-frames.wav");
    writeFloatWav(path, frames);
    const QString ws = QString::fromStdString(dir.file("ws"));

    AudioDataItem item(ws);
    ASSERT_TRUE(item.loadAudioFromPath(QString::fromStdString(path)));
    ASSERT_EQ(item.peakPairCount(), 260);
    ASSERT_EQ(item.dataValue0().size(), 260u);
    ASSERT_EQ(item.dataValue1().size(), 260u);
    CVFFMovie movie;
    ASSERT_TRUE(movie.open(path));
    AudioDataItem scanner(ws);
    const std::vector<float> scanned = scanner.samplePointsFromAudioMovie(movie);
    ASSERT_EQ(scanned.size(), 2u * 260);
    for (int k = 0; k < 260; ++k) {
        const float left = 0.25f + float(k) / 1000, right = 0.75f - float(k) / 1000;
        ASSERT_EQ(item.dataValue0()[size_t(k)], left) << "window " << k;
        ASSERT_EQ(item.dataValue1()[size_t(k)], right) << "window " << k;
        ASSERT_EQ(scanned[2 * size_t(k)], left) << "window " << k;
        ASSERT_EQ(scanned[2 * size_t(k) + 1], right) << "window " << k;
    }

    for (int channel : {0, 1}) {
        CVMediaSource source((channel ? item.pathChannel_1() : item.pathChannel_0()).toStdString());
        ASSERT_TRUE(source.open());
        ASSERT_EQ(source.wavFrameCount(), 57330) << channel;
        std::vector<float> both(2 * 57330);
        ASSERT_EQ(source.readWav(both.data(), 0, 57330), 57330);
        for (size_t i = 0; i < 57330; ++i)
            ASSERT_EQ(both[2 * i], frames[2 * i + size_t(channel)])
                << "channel " << channel << " frame " << i;
    }
}

// Compressed files whose stated length is not what decodes: the header's length counts the
// encoder's padding, and without a VBR header it is a guess from the first frames' bitrate, far
// too short or too long. The channel files hold what ffmpeg decodes, the document is exactly
// that long, and the import's peaks are the separate scan's.
struct Mp3Case {
    const char* name;
    std::string (*source)();
};

void PrintTo(const Mp3Case& c, std::ostream* os) {
    *os << c.name;
}

class ChannelFilesOfAnMp3 : public testing::TestWithParam<Mp3Case> {};

TEST_P(ChannelFilesOfAnMp3, HoldWhatFfmpegDecodes) {
    const std::string source = GetParam().source();
    testsupport::TempDir dir;
    const QString ws = QString::fromStdString(dir.file("ws"));
    AudioDataItem item(ws);
    ASSERT_TRUE(item.loadAudioFromPath(QString::fromStdString(source)));

    CVFFMovie movie;
    ASSERT_TRUE(movie.open(source));
    AudioDataItem scanner(ws);
    const std::vector<float> scanned = scanner.samplePointsFromAudioMovie(movie);
    ASSERT_EQ(item.dataValue0().size(), scanned.size() / 2);
    for (size_t i = 0; i < scanned.size() / 2; ++i) {
        ASSERT_EQ(item.dataValue0()[i], scanned[2 * i]) << "pair " << i;
        ASSERT_EQ(item.dataValue1()[i], scanned[2 * i + 1]) << "pair " << i;
    }

    const std::vector<float> decoded = testsupport::ffmpegDecode(source);
    const auto frames = static_cast<int64_t>(decoded.size() / 2);
    ASSERT_GT(frames, 44100);
    EXPECT_GT(std::fabs(std::stod(testsupport::ffprobeEntry(source, "format=duration")) -
                        double(frames) / 44100),
              0.02)
        << "the fixture's stated length must be off";
    EXPECT_DOUBLE_EQ(item.audioLength(), double(frames) / 44100);
    for (int channel : {0, 1}) {
        CVMediaSource file((channel ? item.pathChannel_1() : item.pathChannel_0()).toStdString());
        ASSERT_TRUE(file.open());
        ASSERT_EQ(file.wavFrameCount(), frames) << channel;
        std::vector<float> both(2 * static_cast<size_t>(frames));
        ASSERT_EQ(file.readWav(both.data(), 0, static_cast<int32_t>(frames)), frames);
        for (int64_t i = 0; i < frames; ++i)
            ASSERT_NEAR(both[2 * size_t(i)], decoded[2 * size_t(i) + size_t(channel)], 1e-6)
                << "channel " << channel << " frame " << i;
    }
}

std::string mp3WithEncoderPadding() {
    return testsupport::fixture(
        "tone-440-left-660-right-1.3s-44100.mp3",
        "-f lavfi -i 'aevalsrc=0.6*sin(2*PI*440*t)|0.3*sin(2*PI*660*t)+0.1:s=44100:d=1.3' "
        "-c:a libmp3lame -b:a 128k");
}

INSTANTIATE_TEST_SUITE_P(
    StatedLengths, ChannelFilesOfAnMp3,
    testing::Values(Mp3Case{"EncoderPadding", mp3WithEncoderPadding},
                    Mp3Case{"GuessTooShort", testsupport::mp3LengthGuessedTooShort},
                    Mp3Case{"GuessTooLong", testsupport::mp3LengthGuessedTooLong}),
    [](const auto& info) { return std::string(info.param.name); });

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
    const int64_t frames = wavFrames(item.pathChannel_0());
    EXPECT_GT(frames, 2 * 44100);
    EXPECT_LT(frames, 5 * 44100);
    // The document is what decoded, not the minute the header still claims.
    EXPECT_DOUBLE_EQ(item.audioLength(), double(frames) / 44100);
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

// A long file decoded in parts at once gives what one thread gives: the same channel files,
// length and peaks, the pairs cut by a part boundary joined exactly; and what the window is
// shown while it opens is those peaks.
TEST(AudioDataItemLoad, APartedDecodeIsTheOneThreadDecode) {
    for (const char* format : {"mp3", "flac"}) {
        SCOPED_TRACE(format);
        const std::string source = testsupport::fixture(
            std::string("chirp-noise-20s.") + format,
            "-f lavfi -i \"aevalsrc=0.4*sin(2*PI*(200+40*t)*t)+0.05*random(0)|"
            "0.3*sin(2*PI*(900-20*t)*t)+0.05*random(1):s=44100:d=20\"");
        testsupport::TempDir dir;
        struct Load {
            std::unique_ptr<AudioDataItem> item;
            std::vector<float> left, right;
        };
        const auto load = [&](int threads, const char* folder) {
            AudioDataItem::setDecodeThreads(threads, 44100 * 3);
            Load l{std::make_unique<AudioDataItem>(QString::fromStdString(dir.file(folder))), {}, {}};
            LoadingPeaks shown;
            EXPECT_TRUE(l.item->loadAudioFromPath(QString::fromStdString(source), nullptr, &shown));
            // What the window showed while it opened is what it keeps.
            const int64_t pairs = l.item->peakPairCount();
            const LoadingPeaks::Columns columns = shown.columns(int(shown.pairs()));
            const size_t compared = std::min<size_t>(columns.left.size(), size_t(pairs));
            EXPECT_GE(compared + 1, size_t(pairs)) << "nothing but a last pair may be missing";
            bool same = true;
            for (size_t i = 0; i < compared; ++i)
                same = same && columns.left[i] == l.item->dataValue0()[i] &&
                       columns.right[i] == l.item->dataValue1()[i];
            EXPECT_TRUE(same) << folder;
            for (auto [side, into] : {std::pair{0, &l.left}, std::pair{1, &l.right}}) {
                const CVMediaSource* file =
                    side == 0 ? l.item->source_channel_0() : l.item->source_channel_1();
                if (!file) continue;
                into->resize(size_t(2 * file->wavFrameCount()));
                file->readWav(into->data(), 0, int32_t(file->wavFrameCount()));
            }
            return l;
        };
        const Load one = load(1, "one");
        const Load parted = load(5, "parted");
        AudioDataItem::setDecodeThreads(0);
        EXPECT_EQ(one.item->decodedParts(), 1);
        EXPECT_EQ(parted.item->decodedParts(), 5) << parted.item->oneThreadReason().toStdString();
        EXPECT_EQ(parted.item->audioLength(), one.item->audioLength());
        EXPECT_EQ(parted.item->peakPairCount(), one.item->peakPairCount());
        EXPECT_TRUE(parted.item->dataValue0() == one.item->dataValue0());
        EXPECT_TRUE(parted.item->dataValue1() == one.item->dataValue1());
        EXPECT_TRUE(parted.left == one.left);
        EXPECT_TRUE(parted.right == one.right);
    }
}
