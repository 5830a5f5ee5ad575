#include "AudioData/AudioRecordControl.h"

#include "../../../piravox/RecordedWav.h"
#include "Fixtures.h"
#include "PrivatePulseServer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

using testsupport::PrivatePulseServer;
using testsupport::RecordedWav;

namespace {
void ensureApplication() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "test_engine";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

// Runs the event loop, so the level tick fires, for about that many milliseconds.
void spin(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

class AudioRecordControlTest : public testing::Test {
protected:
    void SetUp() override { ensureApplication(); }
    QString path(const char* name) const { return QString::fromStdString(dir_.file(name)); }
    testsupport::TempDir dir_;
};

#define REQUIRE_SOUND_SERVER(server)                                                               \
    PrivatePulseServer* server = PrivatePulseServer::instance();                                   \
    TESSARO_REQUIRE_SOUND_SERVER(server)
} // namespace

TEST_F(AudioRecordControlTest, IdleControlAnswersItsDefaults) {
    testsupport::NoSoundServer noServer;
    AudioRecordControl control;
    EXPECT_FALSE(control.isRecording());
    EXPECT_EQ(control.levelHistory(), nullptr);
    EXPECT_EQ(control.getAudioValueForTime(0.5f), 1.0f);
    EXPECT_EQ(control.recordAudioLength(), 0.0f);
    EXPECT_EQ(control.recordVolume(), 1.0);
    control.setRecordVolume(0.8);
    EXPECT_EQ(control.recordVolume(), 0.8);
    control.stopRecord();
    control.pauseRecord();
    control.resumeRecord();
    EXPECT_FALSE(control.isRecording());
}

TEST_F(AudioRecordControlTest, WithoutSoundServerStartStaysIdleAndMakesNoFile) {
    testsupport::NoSoundServer noServer;
    AudioRecordControl control;
    EXPECT_TRUE(control.audioInputDevices().isEmpty());
    control.setSaveRecordAudioPath(path("never.wav"));
    EXPECT_EQ(control.recordAudioPath(), path("never.wav"));
    EXPECT_FALSE(control.startRecord());
    spin(200);
    EXPECT_FALSE(control.isRecording());
    EXPECT_EQ(control.recordAudioLength(), 0.0f);
    EXPECT_EQ(control.audioLevelValue(), 0.0f);
    EXPECT_EQ(control.getAudioValueForTime(0.0f), 1.0f);
    control.stopRecord();
    EXPECT_FALSE(std::filesystem::exists(dir_.file("never.wav")));
}

TEST_F(AudioRecordControlTest, KeepsTwelveLevelsPerSecondAndLooksThemUpByTime) {
    REQUIRE_SOUND_SERVER(server);
    AudioRecordControl control;
    control.setSaveRecordAudioPath(path("take.wav"));
    ASSERT_TRUE(control.startRecord());
    spin(1000);
    ASSERT_NE(control.levelHistory(), nullptr);
    const std::vector<float> history = *control.levelHistory();
    const float length = control.recordAudioLength();
    EXPECT_GE(length, 0.7f); // spin() waits at least about what it is asked
    EXPECT_NEAR(double(history.size()), length * 12.0, 1.5);
    ASSERT_GE(history.size(), 7u);
    EXPECT_EQ(control.getAudioValueForTime(0.5f), history[6]);
    EXPECT_EQ(control.getAudioValueForTime(100.0f), history.back());
    EXPECT_EQ(control.getAudioValueForTime(-1.0f), history.front());

    control.stopRecord();
    EXPECT_EQ(control.recordAudioLength(), 0.0f);
    EXPECT_EQ(control.levelHistory(), nullptr);
    EXPECT_EQ(control.getAudioValueForTime(0.5f), 1.0f);
    const RecordedWav wav = RecordedWav::read(dir_.file("take.wav"));
    ASSERT_TRUE(wav.valid);
    EXPECT_NEAR(wav.seconds(), length, 0.2);
}

// Ticks lost while the UI thread is busy must not shift later levels against their time.
TEST_F(AudioRecordControlTest, HistoryKeepsToTheClockWhenTicksAreMissed) {
    REQUIRE_SOUND_SERVER(server);
    AudioRecordControl control;
    control.setSaveRecordAudioPath(path("busy.wav"));
    ASSERT_TRUE(control.startRecord());
    spin(300);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    spin(300);
    const float expected = std::floor(control.recordAudioLength() * 12.0f);
    EXPECT_GE(control.recordAudioLength(), 1.0f);
    EXPECT_EQ(float(control.levelHistory()->size()), expected);
    control.stopRecord();
}

TEST_F(AudioRecordControlTest, LevelsRiseWithTheSoundAndFallToZeroInSilence) {
    REQUIRE_SOUND_SERVER(server);
    const std::string tone = testsupport::fixture(
        "sine-1000-stereo-44100-1s.wav",
        "-f lavfi -i 'aevalsrc=0.125*sin(2*PI*1000*t)|0.125*sin(2*PI*1000*t):s=44100:d=1' "
        "-c:a pcm_s16le");
    AudioRecordControl control; // the default input is the sink's monitor
    control.setSaveRecordAudioPath(path("tone.wav"));
    ASSERT_TRUE(control.startRecord());
    const pid_t player = server->spawn({"paplay", tone});
    float loudest = 0.0f;
    while (waitpid(player, nullptr, WNOHANG) == 0) {
        spin(20);
        loudest = std::max(loudest, control.audioLevelValue());
    }
    spin(400);
    EXPECT_GT(loudest, 1e-6f);
    EXPECT_EQ(control.audioLevelValue(), 0.0f);
    const std::vector<float>& history = *control.levelHistory();
    EXPECT_GT(*std::max_element(history.begin(), history.end()), 1e-6f);
    EXPECT_EQ(history.back(), 0.0f);
    control.stopRecord();
}

// A pause stops both the clock and the history, so they keep matching the recorded file.
TEST_F(AudioRecordControlTest, PausedTimeCountsNowhere) {
    REQUIRE_SOUND_SERVER(server);
    AudioRecordControl control;
    control.setSaveRecordAudioPath(path("paused.wav"));
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(control.startRecord());
    spin(500);
    control.pauseRecord();
    spin(500);
    control.resumeRecord();
    spin(500);
    const float length = control.recordAudioLength();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    const size_t levels = control.levelHistory()->size();
    control.stopRecord();
    // The pause lasted at least its 500 ms however loaded the machine; none of it counts.
    EXPECT_GE(length, 0.7f);
    EXPECT_LT(length, elapsed.count() - 0.3);
    EXPECT_NEAR(double(levels), length * 12.0, 1.5);
    const RecordedWav wav = RecordedWav::read(dir_.file("paused.wav"));
    ASSERT_TRUE(wav.valid);
    EXPECT_NEAR(wav.seconds(), length, 0.2);
}

TEST_F(AudioRecordControlTest, DestructionFinishesARunningRecording) {
    REQUIRE_SOUND_SERVER(server);
    {
        AudioRecordControl control;
        control.setSaveRecordAudioPath(path("left-running.wav"));
        ASSERT_TRUE(control.startRecord());
        spin(300);
    }
    const RecordedWav wav = RecordedWav::read(dir_.file("left-running.wav"));
    ASSERT_TRUE(wav.valid);
    EXPECT_GT(wav.frames(), 0);
    EXPECT_EQ(wav.dataOffset + wav.declaredDataBytes, wav.fileBytes);
}
