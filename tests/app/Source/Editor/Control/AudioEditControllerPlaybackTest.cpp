// A channel edited over real imported audio, read back the way playback reads it.
#include "Editor/Control/AudioEditController.h"

#include "AudioData/AudioDataItem.h"
#include "AudioData/AudioDataManager.h"
#include "Editor/Model/AudioReferenceList.h"
#include "Editor/Model/UndoManager.h"

#include "CVMediaSource.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr int64_t kRate = 44100;

std::string stereoToneFixture() {
    // 440 Hz swelling on the left, 660 Hz fading on the right, 3 s of float samples. A steady
    // tone repeats every half second, so a piece played from the wrong place would pass.
    return testsupport::fixture(
        "swell-440-fade-660-stereo-f32-44100-3s.wav",
        "-f lavfi -i 'aevalsrc=0.2*(1+t)*sin(2*PI*440*t)|0.2*(4-t)*sin(2*PI*660*t):s=44100:d=3' "
        "-c:a pcm_f32le");
}

// One channel of a 2-channel float WAV file.
std::vector<float> channelSamples(const std::string& path, int channel) {
    CVMediaSource source(path);
    if (!source.open()) return {};
    std::vector<float> frames(size_t(source.wavFrameCount()) * 2);
    const int32_t n = source.readWav(frames.data(), 0, int32_t(source.wavFrameCount()));
    std::vector<float> samples(size_t(std::max(n, 0)));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = frames[2 * i + size_t(channel)];
    return samples;
}

// Asks for the stretch at each frame and reads it in pieces of at most 1024 frames, as the
// playback source does; silence (no data) advances by its own span.
std::vector<float> renderAsPlaybackDoes(const AudioEditController& controller, int64_t frames) {
    std::vector<float> out(size_t(frames), 0.0f);
    std::vector<float> buffer(2 * 1024);
    int64_t frame = 0;
    while (frame < frames) {
        const auto item = controller.mediaSourceAtTime(double(frame) / kRate);
        if (!item) break;
        const auto wanted = int32_t(std::min<int64_t>(1024, frames - frame));
        int32_t n = item->readStartFrame(buffer.data(), frame, wanted);
        if (n > 0) {
            for (int32_t i = 0; i < n; ++i)
                out[size_t(frame + i)] = buffer[2 * size_t(i)];
        } else {
            n = int32_t(std::clamp<int64_t>(item->total_frames(), 1, wanted));
        }
        frame += n;
    }
    return out;
}

// Frames whose rendered sample is not the expected one; reports the first few.
int64_t mismatches(const std::vector<float>& rendered,
                   const std::function<double(int64_t)>& expected) {
    int64_t bad = 0;
    for (int64_t f = 0; f < int64_t(rendered.size()); ++f) {
        const double want = expected(f);
        if (std::fabs(rendered[size_t(f)] - want) > 1e-5) {
            if (++bad <= 5)
                ADD_FAILURE() << "frame " << f << ": got " << rendered[size_t(f)] << ", want "
                              << want;
        }
    }
    return bad;
}

class ChannelPlaybackTest : public ::testing::Test {
protected:
    // Loads the file into the store and inserts channel `suffix` of it at 0 as an opened file is.
    double insertLoaded(AudioEditController& controller, const std::string& path,
                        const QString& suffix) {
        const QString file = QString::fromStdString(path);
        controller.setDataManager(store_.get());
        if (!store_->findAudioDataItem(file + suffix) && !store_->loadAudioDataFromPath(file))
            return 0.0;
        const double length = store_->audioLengthForIDStringTag(file + suffix);
        const AudioReferenceListItem whole(file + suffix, 0.0, length);
        const auto list = AudioReferenceList::baseReferenceListWithHeadItem(&whole);
        controller.insertExistedAudioListRangeLengthAtTime(list.get(), length, 0.0);
        return length;
    }

    testsupport::TempDir workspace_;
    std::unique_ptr<AudioDataManager> store_ =
        std::make_unique<AudioDataManager>(QString::fromStdString(workspace_.path().string()));
};

TEST_F(ChannelPlaybackTest, CutPasteAndFadesPlayAsEdited) {
    const std::string path = stereoToneFixture();
    struct Case {
        const char* suffix;
        int channel;
    };
    for (const Case c : {Case{"_0", 0}, Case{"_1", 1}}) {
        SCOPED_TRACE(c.suffix);
        const std::vector<float> source = channelSamples(path, c.channel);
        ASSERT_EQ(source.size(), size_t(3 * kRate));

        AudioEditController controller{QString::fromLatin1(c.suffix)};
        UndoManager undoManager;
        undoManager.setGroupsByEvent(false);
        controller.setUndoManager(&undoManager);
        ASSERT_DOUBLE_EQ(insertLoaded(controller, path, QString::fromLatin1(c.suffix)), 3.0);
        undoManager.removeAllActions();

        const auto command = [&](const std::function<void()>& edit) {
            undoManager.beginUndoGrouping();
            edit();
            undoManager.endUndoGrouping();
        };
        // Cut 0.5-1.0, paste it back at 2.0 (of the shortened channel), fade the ends.
        AudioEditChannelCopy clipboard;
        command([&] {
            clipboard = controller.copyFromTimeToTime(0.5, 1.0);
            controller.deleFromTimeToTime(0.5, 1.0);
        });
        command([&] { EXPECT_DOUBLE_EQ(controller.insertAtTime(&clipboard, 2.0), 0.5); });
        command([&] { controller.fadeInFromTimeToTime(0.0, 0.25); });
        command([&] { controller.fadeOutFromTimeToTime(2.75, 3.0); });
        ASSERT_DOUBLE_EQ(controller.lengthOfDataSource(), 3.0);

        const auto sourceFrameOf = [](int64_t f) -> int64_t {
            if (f < 22050) return f;
            if (f < 88200) return f + 22050;
            if (f < 110250) return f - 66150;
            return f;
        };
        const auto gainOf = [](int64_t f) {
            if (f < 11025) return double(f) / 11025;
            if (f >= 121275) return double(132300 - f) / 11025;
            return 1.0;
        };
        const std::vector<float> edited = renderAsPlaybackDoes(controller, 3 * kRate);
        EXPECT_EQ(
            mismatches(edited,
                       [&](int64_t f) { return source[size_t(sourceFrameOf(f))] * gainOf(f); }),
            0);

        // Four undo steps give the imported audio back, sample for sample.
        for (int step = 0; step < 4; ++step)
            undoManager.undo();
        const std::vector<float> restored = renderAsPlaybackDoes(controller, 3 * kRate);
        EXPECT_EQ(mismatches(restored, [&](int64_t f) { return source[size_t(f)]; }), 0);
        controller.setUndoManager(nullptr);
    }
}

TEST_F(ChannelPlaybackTest, MuteAndEndOfTheChannel) {
    const std::string path = stereoToneFixture();
    AudioEditController controller{QStringLiteral("_0")};
    ASSERT_DOUBLE_EQ(insertLoaded(controller, path, QStringLiteral("_0")), 3.0);
    controller.muteFromTimeToTime(1.0, 2.0);
    const std::vector<float> source = channelSamples(path, 0);
    const std::vector<float> rendered = renderAsPlaybackDoes(controller, 3 * kRate);
    EXPECT_EQ(mismatches(
                  rendered,
                  [&](int64_t f) { return f >= kRate && f < 2 * kRate ? 0.0 : source[size_t(f)]; }),
              0);

    const auto inSilence = controller.mediaSourceAtTime(1.5);
    ASSERT_TRUE(inSilence);
    EXPECT_EQ(inSilence->data(), nullptr);
    const auto playing = controller.mediaSourceAtTime(2.5);
    ASSERT_TRUE(playing);
    EXPECT_EQ(playing->data(), store_->findAudioDataItem(QString::fromStdString(path) + "_0"));
    // At the length nothing plays, and certainly no data.
    EXPECT_FALSE(controller.mediaSourceAtTime(3.0));
}

// Playback reads the store the controller is handed, whenever it is handed: a channel filled
// before it has one plays silence until then, and audio from then on.
TEST_F(ChannelPlaybackTest, PlaysFromTheStoreItIsHanded) {
    const std::string path = stereoToneFixture();
    AudioEditController controller{QStringLiteral("_0")};
    ASSERT_DOUBLE_EQ(insertLoaded(controller, path, QStringLiteral("_0")), 3.0);
    const auto item = store_->findAudioDataItem(QString::fromStdString(path) + "_0");
    ASSERT_TRUE(item);

    controller.setDataManager(nullptr);
    const auto withoutStore = controller.mediaSourceAtTime(1.0);
    ASSERT_TRUE(withoutStore);
    EXPECT_EQ(withoutStore->data(), nullptr);

    AudioDataManager other(QString::fromStdString(workspace_.file("other")));
    controller.setDataManager(&other);
    EXPECT_EQ(controller.mediaSourceAtTime(1.0)->data(), nullptr);

    controller.setDataManager(store_.get());
    EXPECT_EQ(controller.mediaSourceAtTime(1.0)->data(), item);
}

TEST_F(ChannelPlaybackTest, FadeInHalvesAConstantLevel) {
    const std::string path =
        testsupport::fixture("dc-0.64-stereo-f32-44100-3s.wav",
                             "-f lavfi -i 'aevalsrc=0.64|0.64:s=44100:d=3' -c:a pcm_f32le");
    AudioEditController controller{QStringLiteral("_0")};
    controller.setDataManager(store_.get());
    ASSERT_GT(insertLoaded(controller, path, QStringLiteral("_0")), 2.9);
    // The store draws levels as square roots of the peaks: 0.64 reads 0.8.
    EXPECT_NEAR(controller.audioDataAtTime(1.0), 0.8, 1e-4);
    controller.fadeInFromTimeToTime(0.0, 2.0);
    EXPECT_NEAR(controller.audioDataAtTime(1.0), 0.4, 1e-4);
    EXPECT_NEAR(controller.audioDataAtTime(0.5), 0.2, 1e-4);
    EXPECT_NEAR(controller.audioDataAtTime(2.5), 0.8, 1e-4);
    // The data manager answers 0 for silence, which has no name.
    controller.muteFromTimeToTime(2.0, 2.8);
    EXPECT_EQ(controller.audioDataAtTime(2.5), 0.0);
}

} // namespace
