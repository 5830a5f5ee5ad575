#include "AudioTestFiles.h"

#include "AudioData/AudioDataItem.h"
#include "AudioData/AudioDataManager.h"
#include "AudioData/AudioWaveDataSource.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

#include <cstring>

using audiotest::followingStretch;
using audiotest::FunctionDelegate;
using audiotest::makeFrames;
using audiotest::writeFloatWav;

namespace {

// Left file: frame i holds (i + 1) / 65536 on the left and 0.25 on the right. Right file:
// -(i + 1) / 65536 on the left and -0.25 on the right.
float indexAt(int64_t frame) {
    return static_cast<float>(frame + 1) / 65536.0f;
}

class AudioWaveDataSourceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new testsupport::TempDir;
        store_ = new AudioDataManager(QString::fromStdString(dir_->file("ws")));
        const std::string a = dir_->file("a.wav");
        writeFloatWav(
            a, makeFrames(44100, [](int64_t i, int c) { return c == 0 ? indexAt(i) : 0.25f; }));
        const std::string b = dir_->file("b.wav");
        writeFloatWav(
            b, makeFrames(44100, [](int64_t i, int c) { return c == 0 ? -indexAt(i) : -0.25f; }));
        ASSERT_TRUE(store_->loadAudioDataFromPath(QString::fromStdString(a)));
        ASSERT_TRUE(store_->loadAudioDataFromPath(QString::fromStdString(b)));
        a_ = store_->aryAudioDatas()[0];
        b_ = store_->aryAudioDatas()[1];
    }
    static void TearDownTestSuite() {
        a_.reset();
        b_.reset();
        delete store_;
        delete dir_;
    }

    // The source asks for stretches of `channelItems` (0: none, 1: a's left channel,
    // 2: a's left then b's left) that run to the end of the files.
    int32_t read(int channelItems, std::vector<uint8_t>& buffer, int64_t offset, int32_t size,
                 double* askedTime = nullptr) {
        FunctionDelegate delegate([&](double t, std::vector<AudioSourceItem>& items) {
            if (askedTime) *askedTime = t;
            if (channelItems >= 1) items.push_back(followingStretch(a_, 0, t, 1.0));
            if (channelItems >= 2) items.push_back(followingStretch(b_, 0, t, 1.0));
        });
        AudioWaveDataSource source;
        source.setDelegate(&delegate);
        // Guard bytes after the request show any write past its end.
        buffer.assign(static_cast<size_t>(size) + 4096, 0xAB);
        return source.readData(buffer.data(), offset, size);
    }
    static float sampleAt(const std::vector<uint8_t>& buffer, size_t byte) {
        float value;
        std::memcpy(&value, buffer.data() + byte, sizeof value);
        return value;
    }

    static inline testsupport::TempDir* dir_ = nullptr;
    static inline AudioDataManager* store_ = nullptr;
    static inline std::shared_ptr<const AudioDataItem> a_, b_;
};

} // namespace

// Offset 3, size 8195: frames 1..1023 written from byte 5 on, 8189 bytes answered.
TEST_F(AudioWaveDataSourceTest, ByteOffsetBecomesWholeFramesAfterAPad) {
    std::vector<uint8_t> buffer;
    double asked = -1;
    ASSERT_EQ(read(2, buffer, 3, 8195, &asked), 8189);
    EXPECT_DOUBLE_EQ(asked, 1 / 44100.0);
    for (int b = 0; b < 5; ++b)
        ASSERT_EQ(buffer[b], 0) << "pad byte " << b;
    for (int i = 0; i < 1023; ++i) {
        ASSERT_FLOAT_EQ(sampleAt(buffer, 5 + 8 * i), indexAt(1 + i)) << "left of frame " << i;
        ASSERT_FLOAT_EQ(sampleAt(buffer, 9 + 8 * i), -indexAt(1 + i)) << "right of frame " << i;
    }
    for (size_t b = 8189; b < 8195; ++b)
        ASSERT_EQ(buffer[b], 0);
    ASSERT_EQ(buffer[8195], 0xAB);
}

TEST_F(AudioWaveDataSourceTest, AnswersTable) {
    const struct {
        const char* what;
        int items;
        int64_t offset;
        int32_t size;
        int32_t answer;
    } cases[] = {
        {"nothing plays: 32 frames of silence", 0, 0, 8192, 256},
        {"nothing plays, unaligned", 0, 13, 8192, 256 + 3},
        {"one item", 1, 0, 8192, 8192},
        {"at most 1024 frames", 2, 8, 64 * 1024, 8192},
        {"near the end of the audio", 2, 8 * (44100 - 40), 8192, 320},
        {"last 10 frames: not padded", 2, 8 * (44100 - 10), 8192, 80},
        {"past the audio", 2, 8 * 44100, 8192, 256},
        {"short request: whole frames only", 2, 0, 100, 96},
        {"request shorter than a frame", 2, 1, 5, 5},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> buffer;
        ASSERT_EQ(read(c.items, buffer, c.offset, c.size), c.answer) << c.what;
        for (size_t b = static_cast<size_t>(c.size); b < buffer.size(); ++b)
            ASSERT_EQ(buffer[b], 0xAB) << c.what << ": wrote past the request";
        if (c.items == 0) {
            for (int32_t b = 0; b < c.size; ++b)
                ASSERT_EQ(buffer[b], 0) << c.what;
        }
    }
}

// Left output from the first stretch, right output from the second stretch's left sample;
// alone, the first stretch supplies both (its file carries its channel on both sides, so a's
// own right channel is never heard here).
TEST_F(AudioWaveDataSourceTest, ChannelsComeFromFirstAndSecondItem) {
    std::vector<uint8_t> buffer;
    ASSERT_EQ(read(1, buffer, 800, 800), 800);
    EXPECT_FLOAT_EQ(sampleAt(buffer, 0), indexAt(100));
    EXPECT_FLOAT_EQ(sampleAt(buffer, 4), indexAt(100));
    ASSERT_EQ(read(2, buffer, 800, 800), 800);
    EXPECT_FLOAT_EQ(sampleAt(buffer, 0), indexAt(100));
    EXPECT_FLOAT_EQ(sampleAt(buffer, 4), -indexAt(100));
}

TEST_F(AudioWaveDataSourceTest, WithoutDelegateTheStreamIsSilent) {
    AudioWaveDataSource source;
    std::vector<uint8_t> buffer(8192, 0xAB);
    EXPECT_EQ(source.readData(buffer.data(), 0, 8192), 256);
    for (uint8_t byte : buffer)
        ASSERT_EQ(byte, 0);
    std::vector<AudioSourceItem> items(3);
    source.mediaSourceAtTime(1.0, items);
    EXPECT_TRUE(items.empty());
}

namespace {

// The stream as a puller sees it: 8192-byte requests, each from where the last answer ended.
std::vector<float> pullStream(AudioWaveDataSource& source, int64_t frames) {
    std::vector<uint8_t> bytes(static_cast<size_t>(frames) * 8);
    int64_t offset = 0;
    while (offset < static_cast<int64_t>(bytes.size())) {
        const auto size = static_cast<int32_t>(std::min<int64_t>(8192, bytes.size() - offset));
        const int32_t got = source.readData(bytes.data() + offset, offset, size);
        if (got <= 0) break;
        offset += got;
    }
    std::vector<float> samples(bytes.size() / 4);
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    return samples;
}

} // namespace

// Short stretches and stretches of silence keep every following stretch on its own frame: the
// stream is what the edit says, frame for frame, across all their boundaries.
TEST_F(AudioWaveDataSourceTest, EveryStretchStartsOnItsOwnFrame) {
    // Timeline frames [0, 100): silence; [100, 110): a frames 5000..5009; [110, 4000): a
    // frames 200..4089; on the right, b from frame 0 straight through.
    struct Piece {
        int64_t from, to, source;
        bool silent;
    };
    const Piece pieces[] = {{0, 100, 0, true}, {100, 110, 5000, false}, {110, 4000, 200, false}};
    FunctionDelegate delegate([&](double t, std::vector<AudioSourceItem>& items) {
        const auto frame = static_cast<int64_t>(std::llround(t * 44100));
        for (const Piece& p : pieces)
            if (frame >= p.from && frame < p.to) {
                AudioSourceItem item(p.silent ? nullptr : a_, 0, p.from / 44100.0);
                item.setPlayStartTime(p.source / 44100.0);
                item.setPlayEndTime((p.source + p.to - p.from) / 44100.0);
                items.push_back(item);
                break;
            }
        if (!items.empty()) items.push_back(followingStretch(b_, 0, t, 1.0));
    });
    AudioWaveDataSource source;
    source.setDelegate(&delegate);
    const std::vector<float> stream = pullStream(source, 4100);
    for (const Piece& p : pieces)
        for (int64_t f = p.from; f < p.to; ++f) {
            const float expected = p.silent ? 0.0f : indexAt(p.source + f - p.from);
            ASSERT_FLOAT_EQ(stream[2 * f], expected) << "frame " << f;
            ASSERT_FLOAT_EQ(stream[2 * f + 1], -indexAt(f)) << "frame " << f;
        }
    for (int64_t f = 4000; f < 4100; ++f)
        ASSERT_EQ(stream[2 * f], 0.0f);
}
