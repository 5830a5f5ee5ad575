/*
 * Drives an audio recorder through its idle, failed, running, paused and destroyed states and
 * checks the levels, length and file it produces. Two tests run with no sound server and expect
 * defaults and no file; the others need a private server and record real audio. Levels are
 * gathered from the Qt event loop, so tests wait by running that loop instead of sleeping, except
 * where a blocked loop is the case under test. Level history has to be read before the recording
 * stops, while the WAV file is read only after the control has stopped or been destroyed.
 */
#include "AudioData/AudioRecordControl.h"

#include "../../../piravox/RecordedWav.h"
#include "CoreApplication.h"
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

// Runs the event loop, so the level tick fires, for about that many milliseconds.
void spin(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Each test gets a fresh fixture, and so its own temporary folder. The core application is ensured
// in SetUp because the event loop and timers need one.
class AudioRecordControlTest : public testing::Test {
protected:
    void SetUp() override { testsupport::ensureCoreApplication(); }
    QString path(const char* name) const { return QString::fromStdString(dir_.file(name)); }
    testsupport::TempDir dir_;
};

// Declares the variable `server` in the calling scope, so it belongs at the top of a test body and
// can appear only once there.
#define REQUIRE_SOUND_SERVER(server)                                                               \
    PrivatePulseServer* server = PrivatePulseServer::instance();                                   \
    TESSARO_REQUIRE_SOUND_SERVER(server)
} // namespace

TEST_F(AudioRecordControlTest, IdleControlAnswersItsDefaults) {
    // Declared before the control so that it is destroyed after it: the control lives its whole
    // life without a server.
    testsupport::NoSoundServer noServer;
    AudioRecordControl control;
    EXPECT_FALSE(control.isRecording());
    EXPECT_EQ(control.levelHistory(), nullptr);
    EXPECT_EQ(control.getAudioValueForTime(0.5f), 1.0f);
    EXPECT_EQ(control.recordAudioLength(), 0.0f);
    EXPECT_EQ(control.recordVolume(), 1.0);
    control.setRecordVolume(0.8);
    EXPECT_EQ(control.recordVolume(), 0.8);
    // Stop, pause and resume must all be harmless when nothing was started, and resume must not
    // begin a recording.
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
    // Gives a timer wrongly left running by the failed start the chance to fire and show up in the
    // checks below.
    spin(200);
    EXPECT_FALSE(control.isRecording());
    EXPECT_EQ(control.recordAudioLength(), 0.0f);
    EXPECT_EQ(control.audioLevelValue(), 0.0f);
    EXPECT_EQ(control.getAudioValueForTime(0.0f), 1.0f);
    control.stopRecord();
    EXPECT_FALSE(std::filesystem::exists(dir_.file("never.wav")));
}

// Twelve levels a second of what was recorded, judged against the file written rather than
// the control's own clock: while the event loop runs, when it is blocked (ticks missed must
// not shift later levels against their time) and around a pause (paused time counts nowhere).
TEST_F(AudioRecordControlTest, KeepsTwelveLevelsPerRecordedSecondAndLooksThemUpByTime) {
    REQUIRE_SOUND_SERVER(server);
    enum class Step { Spin, Block, Pause, Resume };
    struct Case {
        const char* name;
        std::vector<std::pair<Step, int>> steps; // milliseconds for Spin and Block
    };
    const Case cases[] = {
        {"steady", {{Step::Spin, 1000}}},
        {"ticks missed", {{Step::Spin, 300}, {Step::Block, 600}, {Step::Spin, 300}}},
        {"paused",
         {{Step::Spin, 500},
          {Step::Pause, 0},
          {Step::Spin, 500},
          {Step::Resume, 0},
          {Step::Spin, 500}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = dir_.file((std::string(c.name) + ".wav").c_str());
        AudioRecordControl control;
        control.setSaveRecordAudioPath(QString::fromStdString(file));
        // Lower bounds built from the requested waits. The paused case gives 1.0 s recording and
        // 0.5 s paused.
        double recordingAtLeast = 0, pausedAtLeast = 0; // seconds
        bool paused = false;
        const auto started = std::chrono::steady_clock::now();
        ASSERT_TRUE(control.startRecord());
        for (const auto& [step, ms] : c.steps) {
            switch (step) {
            case Step::Spin:
                spin(ms);
                break;
            case Step::Block:
                std::this_thread::sleep_for(std::chrono::milliseconds(ms));
                break;
            case Step::Pause:
                control.pauseRecord();
                break;
            case Step::Resume:
                control.resumeRecord();
                break;
            }
            // Spin and Block leave the state alone, so their time counts towards whichever state
            // the last Pause or Resume set. Those two steps carry 0 ms and add nothing themselves.
            if (step == Step::Pause || step == Step::Resume) paused = step == Step::Pause;
            (paused ? pausedAtLeast : recordingAtLeast) += ms / 1000.0;
        }
        // Copied, and the lookups below made, before stopRecord(): afterwards the history is null
        // and each lookup answers 1.
        const std::vector<float> history = *control.levelHistory();
        const float length = control.recordAudioLength();
        const float atHalfASecond = control.getAudioValueForTime(0.5f);
        const float pastTheEnd = control.getAudioValueForTime(100.0f);
        const float beforeTheStart = control.getAudioValueForTime(-1.0f);
        control.stopRecord();
        // Taken after stopRecord() returns, so the time spent stopping is inside the upper bound
        // on the recorded length.
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
        EXPECT_EQ(control.recordAudioLength(), 0.0f);
        EXPECT_EQ(control.levelHistory(), nullptr);
        EXPECT_EQ(control.getAudioValueForTime(0.5f), 1.0f);

        const RecordedWav wav = RecordedWav::read(file);
        ASSERT_TRUE(wav.valid);
        const double recorded = wav.seconds();
        // The waits last at least what they ask; the capture starts a little after the clock.
        EXPECT_GT(recorded, recordingAtLeast - 0.15);
        EXPECT_LT(recorded, elapsed.count() - pausedAtLeast + 0.05);
        EXPECT_NEAR(length, recorded, 0.15);
        // For example, 1.2 s recorded asks for 14.4 levels, so 13 to 16 pass.
        EXPECT_NEAR(double(history.size()), recorded * 12, 2.0)
            << history.size() << " levels for " << recorded << " s recorded";
        ASSERT_GE(history.size(), 7u);
        // 0.5 s × 12 levels a second is index 6, hence the seven entries required above. Times
        // outside the recording clamp to the last or first level.
        EXPECT_EQ(atHalfASecond, history[6]);
        EXPECT_EQ(pastTheEnd, history.back());
        EXPECT_EQ(beforeTheStart, history.front());
    }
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
    // With WNOHANG, waitpid returns 0 while the player still runs, then reaps it once it exits.
    // Polling in 20 ms slices keeps the event loop turning, so the level can change between
    // readings.
    while (waitpid(player, nullptr, WNOHANG) == 0) {
        spin(20);
        loudest = std::max(loudest, control.audioLevelValue());
    }
    // At twelve levels a second this adds about four or five after the player exits, enough for
    // the newest to hold only silence.
    spin(400);
    EXPECT_GT(loudest, 1e-6f);
    EXPECT_EQ(control.audioLevelValue(), 0.0f);
    // A reference is enough here because the recording is still running; it must not be used after
    // stopRecord().
    const std::vector<float>& history = *control.levelHistory();
    EXPECT_GT(*std::max_element(history.begin(), history.end()), 1e-6f);
    EXPECT_EQ(history.back(), 0.0f);
    control.stopRecord();
}

TEST_F(AudioRecordControlTest, DestructionFinishesARunningRecording) {
    REQUIRE_SOUND_SERVER(server);
    {
        // The block ends without stopRecord(), so the destructor alone has to finish the file
        // before it is read below.
        AudioRecordControl control;
        control.setSaveRecordAudioPath(path("left-running.wav"));
        ASSERT_TRUE(control.startRecord());
        spin(300);
    }
    const RecordedWav wav = RecordedWav::read(dir_.file("left-running.wav"));
    ASSERT_TRUE(wav.valid);
    EXPECT_GT(wav.frames(), 0);
    // The data size in the header must reach exactly the end of the file: data starting at byte 44
    // with 1000 bytes declared means a file of 1044 bytes.
    EXPECT_EQ(wav.dataOffset + wav.declaredDataBytes, wav.fileBytes);
}
