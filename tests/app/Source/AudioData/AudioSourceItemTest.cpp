#include "AudioTestFiles.h"

#include "AudioData/AudioDataItem.h"
#include "AudioData/AudioDataManager.h"
#include "AudioData/AudioSourceItem.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using audiotest::makeFrames;
using audiotest::writeFloatWav;

namespace {

// Frame i of the left channel holds (i + 1) / 65536, the right channel the negative: every
// sample says where it came from.
float leftAt(int64_t frame) {
    return static_cast<float>(frame + 1) / 65536.0f;
}

class AudioSourceItemTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new testsupport::TempDir;
        const std::string path = dir_->file("index-ramp-stereo-44100.wav");
        writeFloatWav(path, makeFrames(2 * 44100, [](int64_t i, int c) {
                          return c == 0 ? leftAt(i) : -leftAt(i);
                      }));
        store_ = new AudioDataManager(QString::fromStdString(dir_->file("ws")));
        ASSERT_TRUE(store_->loadAudioDataFromPath(QString::fromStdString(path)));
        data_ = store_->aryAudioDatas().front();
    }
    static void TearDownTestSuite() {
        data_.reset();
        delete store_;
        delete dir_;
    }
    static AudioSourceItem stretch(int channel, double base, double start, double end) {
        AudioSourceItem item(data_, channel, base);
        item.setPlayStartTime(start);
        item.setPlayEndTime(end);
        return item;
    }

    static inline testsupport::TempDir* dir_ = nullptr;
    static inline AudioDataManager* store_ = nullptr;
    static inline std::shared_ptr<const AudioDataItem> data_;
};

} // namespace

TEST_F(AudioSourceItemTest, DerivedValues) {
    AudioSourceItem fresh;
    EXPECT_EQ(fresh.playStartTime(), 0.0);
    EXPECT_EQ(fresh.playEndTime(), 0.0);
    EXPECT_EQ(fresh.fadeFromValue(), 1.0f);
    EXPECT_EQ(fresh.fadeToValue(), 1.0f);
    EXPECT_EQ(fresh.source(), nullptr);

    AudioSourceItem item = stretch(1, 2.5, 0.25, 0.75);
    EXPECT_EQ(item.base_frame(), 110250);
    EXPECT_EQ(item.start_frame(), 11025);
    EXPECT_EQ(item.stop_frames(), 33075);
    EXPECT_EQ(item.total_frames(), 22050);
    EXPECT_DOUBLE_EQ(item.duration(), 0.5);
    EXPECT_EQ(item.filesize(), 176400);
    EXPECT_EQ(item.source(), data_->source_channel_1());

    // Times made from frame numbers, as the pull source makes them, give those frames back
    // (15 / 44100.0 * 44100 is a hair below 15).
    for (int64_t frame : {int64_t{15}, int64_t{1234567}, int64_t{44100 * 3600 + 15}}) {
        const double t = static_cast<double>(frame) / 44100.0;
        const AudioSourceItem exact = stretch(0, t, t, t + 1.0);
        EXPECT_EQ(exact.base_frame(), frame);
        EXPECT_EQ(exact.start_frame(), frame);
    }

    AudioSourceItem backwards = stretch(0, 0.0, 0.75, 0.25);
    EXPECT_EQ(backwards.total_frames(), 0);
    EXPECT_EQ(backwards.duration(), 0.0);
    EXPECT_EQ(backwards.source(), data_->source_channel_0());
}

// Which frames of the item a timeline request reads.
TEST_F(AudioSourceItemTest, ReadsTheStretchForTimelineFrames) {
    const struct {
        const char* what;
        double base, start, end;
        int64_t request;
        int32_t frames;
        int32_t expected;
        int64_t firstItemFrame;
    } cases[] = {
        {"at the base", 1.0, 0.5, 1.0, 44100, 100, 100, 22050},
        {"inside", 1.0, 0.5, 1.0, 44100 + 300, 100, 100, 22350},
        {"before the base reads from the start", 1.0, 0.5, 1.0, 1000, 100, 100, 22050},
        {"cut at the end", 1.0, 0.5, 1.0, 44100 + 22000, 100, 50, 44050},
        {"past the end", 1.0, 0.5, 1.0, 44100 + 22050, 100, 0, 0},
        {"far past the end", 1.0, 0.5, 1.0, 10 * 44100, 100, 0, 0},
        {"empty stretch", 0.0, 0.5, 0.5, 0, 100, 0, 0},
        {"no frames asked", 0.0, 0.0, 1.0, 0, 0, 0, 0},
        // The channel file holds exactly its 2 s (88200 frames).
        {"past the file", 0.0, 1.9, 5.0, 0, 8192, 88200 - 83790, 83790},
    };
    std::vector<float> buffer(2 * 8192);
    for (const auto& c : cases) {
        std::fill(buffer.begin(), buffer.end(), 7.0f);
        const AudioSourceItem item = stretch(0, c.base, c.start, c.end);
        const int32_t n = item.readStartFrame(buffer.data(), c.request, c.frames);
        ASSERT_EQ(n, c.expected) << c.what;
        for (int32_t i = 0; i < n; ++i) {
            ASSERT_FLOAT_EQ(buffer[2 * i],
                            c.firstItemFrame + i < 2 * 44100 ? leftAt(c.firstItemFrame + i) : 0.0f)
                << c.what << " frame " << i;
            ASSERT_EQ(buffer[2 * i], buffer[2 * i + 1]) << c.what;
        }
        if (n < c.frames) {
            ASSERT_EQ(buffer[2 * n], 7.0f) << c.what << ": wrote past what it answered";
        }
    }
}

TEST_F(AudioSourceItemTest, RightChannelItemReadsTheRightFile) {
    const AudioSourceItem item = stretch(1, 0.0, 0.0, 1.0);
    float frame[2];
    ASSERT_EQ(item.readStartFrame(frame, 10, 1), 1);
    EXPECT_FLOAT_EQ(frame[0], -leftAt(10));
    EXPECT_FLOAT_EQ(frame[1], -leftAt(10));
}

// The gain runs in a straight line over the whole stretch, frame by frame, whichever part of
// it a request reads; only exact unity is left alone. The stretch is 11025 frames, so a
// fifth of it is 2205 frames; the gains are worked out by hand.
TEST_F(AudioSourceItemTest, GainRampIsFrameExactAcrossTheStretch) {
    const struct {
        float from, to;
        bool applied;
        float atFifths[5]; // gain at frames 0, 2205, 4410, 6615 and 8820 of the stretch
        float last;        // at frame 11024
    } cases[] = {
        {1.0f, 1.0f, false, {1, 1, 1, 1, 1}, 1},
        {1.005f, 1.005f, true, {1.005f, 1.005f, 1.005f, 1.005f, 1.005f}, 1.005f},
        {1.0f, 0.98f, true, {1, 0.996f, 0.992f, 0.988f, 0.984f}, 0.9800018f},
        {0.0f, 1.0f, true, {0, 0.2f, 0.4f, 0.6f, 0.8f}, 0.9999093f},
        {1.0f, 0.0f, true, {1, 0.8f, 0.6f, 0.4f, 0.2f}, 0.0000907f},
        {0.5f, 2.0f, true, {0.5f, 0.8f, 1.1f, 1.4f, 1.7f}, 1.9998639f},
    };
    const double start = 0.5, end = 0.75;
    const int64_t first = 22050; // the stretch's first frame in the file
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        AudioSourceItem item = stretch(0, 3.0, start, end);
        item.setFadeFromValue(c.from);
        item.setFadeToValue(c.to);
        EXPECT_EQ(item.needFadeSample(), c.applied);
        ASSERT_EQ(item.total_frames(), 11025);
        // Read whole, and in pieces that start part way: each frame gets the same gain.
        std::vector<float> whole(2 * 11025);
        ASSERT_EQ(item.readStartFrame(whole.data(), item.base_frame(), 11025), 11025);
        std::vector<float> pieces(2 * 11025);
        for (int64_t offset = 0; offset < 11025; offset += 1000) {
            const int32_t n =
                item.readStartFrame(pieces.data() + 2 * offset, item.base_frame() + offset, 1000);
            ASSERT_EQ(n, std::min<int64_t>(1000, 11025 - offset));
        }
        EXPECT_TRUE(pieces == whole);
        auto gainAt = [&](int64_t frame) { return whole[2 * frame] / leftAt(first + frame); };
        for (int k = 0; k < 5; ++k)
            EXPECT_NEAR(gainAt(2205 * k), c.atFifths[k], 1e-5) << "fifth " << k;
        EXPECT_NEAR(gainAt(11024), c.last, 1e-5);
        // A straight line: equal steps from frame to frame.
        const double step = (double(c.last) - c.atFifths[0]) / 11024;
        for (int64_t f = 1; f < 11025; ++f)
            ASSERT_NEAR(gainAt(f) - gainAt(f - 1), step, 1e-5) << "frame " << f;
    }
}
