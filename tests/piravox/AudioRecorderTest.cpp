/*
 * Records from a private sound server and judges the result by its samples: level, frequency,
 * length and the steps of a ramp. A test picks a source, sets the output path and calls start,
 * plays a fixture through paplay, and calls stop before reading the WAV, because the file gets its
 * own name only then. RecordedWav is filled by its own reader or by decodeWithMovie, so the same
 * measurements work on both. Further tests take away the server, pause, fill the disk or change
 * the device midway.
 */
#include "AudioRecorder.h"
#include "CVFFMovie.h"
#include "PrivatePulseServer.h"
#include "RecordedWav.h"

#include "FileSizeLimit.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace std::chrono_literals;
using testsupport::PrivatePulseServer;
using testsupport::RecordedWav;

namespace {
using Clock = std::chrono::steady_clock;

// The recording as the media framework decodes it.
RecordedWav decodeWithMovie(const std::string& path) {
    // `valid` becomes true only after the last block was read, so each early return hands back a
    // result the callers reject. Channel count and rate are set here as the format the samples are
    // expected in, not asked from the movie.
    RecordedWav decoded;
    CVFFMovie movie;
    if (!movie.open(path)) return decoded;
    decoded.channels = 2;
    decoded.sampleRate = 44100;
    // Adding 0.5 rounds to the nearest frame, so that a duration slightly below a whole frame does
    // not lose one. 1.5 seconds give 66150 frames.
    const int64_t frames =
        int64_t(cv_ff_time_to_double(movie.duration()) * decoded.sampleRate + 0.5);
    decoded.samples.resize(size_t(frames) * 2);
    for (int64_t done = 0; done < frames;) {
        // The last block is shortened to fit: 44100 frames are read as ten blocks of 4096 and one
        // of 3140. Samples are interleaved, so the write position is twice the frame count.
        const int n = int(std::min<int64_t>(4096, frames - done));
        if (!movie.readSample(decoded.samples.data() + done * 2, n)) return decoded;
        done += n;
    }
    decoded.valid = true;
    return decoded;
}

// This is a macro because it declares `server` as a variable in the test that uses it.
#define REQUIRE_SOUND_SERVER(server)                                                               \
    PrivatePulseServer* server = PrivatePulseServer::instance();                                   \
    TESSARO_REQUIRE_SOUND_SERVER(server)

// Both channels carry the same sine, and its amplitude of 0.125 is what the expected level and
// peak in AudioRecorderTone are computed from.
std::string toneFixture() {
    return testsupport::fixture(
        "sine-1000-stereo-44100-1s.wav",
        "-f lavfi -i 'aevalsrc=0.125*sin(2*PI*1000*t)|0.125*sin(2*PI*1000*t):s=44100:d=1' "
        "-c:a pcm_s16le");
}

// Plays a file into the default sink; answers the highest level the recorder showed meanwhile.
double playAndWatchLevel(const PrivatePulseServer& server, const std::string& file,
                         const AudioRecorder& recorder) {
    const pid_t player = server.spawn({"paplay", file});
    double highest = 0.0;
    // waitpid answers 0 while paplay runs and something else once it has ended or cannot be waited
    // for. It also reaps the process, so callers must not wait for it again.
    while (waitpid(player, nullptr, WNOHANG) == 0) {
        highest = std::max(highest, recorder.audioLevel());
        std::this_thread::sleep_for(10ms);
    }
    return highest;
}

// An unknown id gives an empty record. A device without a "DeviceID" entry makes at() throw.
AudioDeviceRecord findDevice(const std::vector<AudioDeviceRecord>& devices, const std::string& id) {
    for (const AudioDeviceRecord& device : devices)
        if (device.at("DeviceID") == id) return device;
    return {};
}
} // namespace

TEST(AudioRecorderWithoutServer, RefusesQuietlyAndMakesNoFile) {
    // Declared before the recorder, so the recorder is created, used and destroyed while there is
    // no server.
    testsupport::NoSoundServer noServer;
    testsupport::TempDir dir;
    const std::string path = dir.file("never.wav");
    AudioRecorder recorder;
    EXPECT_TRUE(recorder.audioInputDevices().empty());
    recorder.configComputerAudioDevice();
    recorder.configAudioDevice({});
    recorder.setOutputPath(path);
    EXPECT_FALSE(recorder.start());
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_FALSE(std::filesystem::exists(path));
    // Pausing and stopping without a running recording must do nothing, above all not create the
    // file.
    recorder.pause();
    recorder.stop();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(recorder.audioLevel(), 0.0);
    EXPECT_EQ(recorder.recordedSeconds(), 0.0);
}

TEST(AudioRecorder, StartWithoutOutputPathFails) {
    // The server is available here, so the missing path is what makes start fail.
    REQUIRE_SOUND_SERVER(server);
    AudioRecorder recorder;
    EXPECT_FALSE(recorder.start());
    EXPECT_FALSE(recorder.isRecording());
}

TEST(AudioRecorder, RecordVolumeRejectsNonsense) {
    testsupport::NoSoundServer noServer;
    AudioRecorder recorder;
    EXPECT_EQ(recorder.recordVolume(), 1.0);
    // 0.8 differs from the default of 1.0, which shows that NaN and infinity keep the last good
    // value and do not reset it. A negative volume is different: it is accepted as 0.
    recorder.setRecordVolume(0.8);
    EXPECT_EQ(recorder.recordVolume(), 0.8);
    recorder.setRecordVolume(std::nan(""));
    recorder.setRecordVolume(INFINITY);
    EXPECT_EQ(recorder.recordVolume(), 0.8);
    recorder.setRecordVolume(-2.0);
    EXPECT_EQ(recorder.recordVolume(), 0.0);
}

TEST(AudioRecorder, ListsRealInputsButNoMonitorsWithReadableNames) {
    REQUIRE_SOUND_SERVER(server);
    AudioRecorder recorder;
    const std::vector<AudioDeviceRecord> devices = recorder.audioInputDevices();
    ASSERT_EQ(devices.size(), 1u); // tessaro_null.monitor is the computer's audio, not an input
    EXPECT_EQ(devices[0].at("DeviceID"), "tessaro_mic");
    EXPECT_EQ(devices[0].at("IsMonitor"), "0");
    EXPECT_FALSE(devices[0].at("DeviceName").empty());
    EXPECT_NE(devices[0].at("DeviceName"), devices[0].at("DeviceID"));
}

struct ToneCase {
    const char* name;
    bool computerAudio; // otherwise the monitor chosen by its record
    double volume;
};

class AudioRecorderTone : public testing::TestWithParam<ToneCase> {};

TEST_P(AudioRecorderTone, RecordsTheComputersAudioWithItsFrequencyDurationAndLevel) {
    REQUIRE_SOUND_SERVER(server);
    const ToneCase& c = GetParam();
    testsupport::TempDir dir;
    const std::string path = dir.file("tone.wav");
    AudioRecorder recorder;
    // Both branches lead to the sound played into the null sink, once as the computer's audio and
    // once by naming its monitor.
    if (c.computerAudio)
        recorder.configComputerAudioDevice();
    else
        recorder.configAudioDevice({{"DeviceID", "tessaro_null.monitor"}, {"IsMonitor", "1"}});
    recorder.setRecordVolume(c.volume);
    recorder.setOutputPath(path);
    ASSERT_TRUE(recorder.start());
    // With nothing playing yet the level has to be exactly 0. The wait also puts silence in front
    // of the tone, so the file is longer than the one second that soundSpan has to find.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(recorder.audioLevel(), 0.0);

    // The expected level is about 0.088 at full volume and 0.044 at half, far enough apart for the
    // tolerance of 0.01 to tell whether the volume was applied.
    const double levelWhilePlaying = playAndWatchLevel(*server, toneFixture(), recorder);
    // Gives the end of the tone time to pass through, so that the level read before stop shows
    // silence again.
    std::this_thread::sleep_for(300ms);
    const double levelAfter = recorder.audioLevel();
    recorder.stop();

    // The tone is a sine of amplitude 1/8: its level is 0.125 / sqrt(2) times the volume.
    EXPECT_NEAR(levelWhilePlaying, 0.125 / std::sqrt(2.0) * c.volume, 0.01);
    EXPECT_EQ(levelAfter, 0.0);

    const RecordedWav wav = RecordedWav::read(path);
    ASSERT_TRUE(wav.valid);
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.sampleRate, 44100);
    // The size in the header has to match the bytes that follow it exactly, with nothing missing
    // or left over.
    EXPECT_EQ(wav.declaredDataBytes, wav.fileBytes - wav.dataOffset);
    EXPECT_NEAR(wav.seconds(), recorder.recordedSeconds(), 1e-9);
    // The threshold scales with the volume, 0.001 at full and 0.0005 at half, so the tone's edges
    // are found at the same points of the wave.
    const auto [first, last] = testsupport::soundSpan(wav, float(1e-3 * c.volume));
    EXPECT_NEAR(double(last - first) / 44100, 1.0, 0.05);
    EXPECT_NEAR(testsupport::zeroCrossingFrequency(wav, first, last), 1000.0, 2.0);
    float peak = 0.0f;
    // The peak is taken from the second channel, so a recording that fills only the first one
    // fails.
    for (int64_t i = first; i < last; ++i)
        peak = std::max(peak, std::fabs(wav.sample(i, 1)));
    EXPECT_NEAR(peak, 0.125 * c.volume, 0.005);

    // The same measurements on the decoded samples show that the file also works outside the
    // reader used above.
    const RecordedWav decoded = decodeWithMovie(path);
    ASSERT_TRUE(decoded.valid);
    EXPECT_NEAR(decoded.seconds(), wav.seconds(), 0.01);
    const auto [decodedFirst, decodedLast] =
        testsupport::soundSpan(decoded, float(1e-3 * c.volume));
    EXPECT_NEAR(double(decodedLast - decodedFirst) / 44100, 1.0, 0.05);
    EXPECT_NEAR(testsupport::zeroCrossingFrequency(decoded, decodedFirst, decodedLast), 1000.0,
                2.0);
}

INSTANTIATE_TEST_SUITE_P(Sources, AudioRecorderTone,
                         testing::Values(ToneCase{"ComputerAudio", true, 1.0},
                                         ToneCase{"MonitorByRecordAtHalfVolume", false, 0.5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AudioRecorder, LevelFollowsTheSoundWhetherOrNotItRecords) {
    REQUIRE_SOUND_SERVER(server);
    AudioRecorder recorder;
    recorder.configComputerAudioDevice();
    // The folder does not exist, so no file can be opened; the level has to follow the sound all
    // the same.
    recorder.setOutputPath("/nonexistent-folder/x.wav");
    EXPECT_FALSE(recorder.start()); // also waits until the device delivers
    EXPECT_GT(playAndWatchLevel(*server, toneFixture(), recorder), 1e-6);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(recorder.audioLevel(), 0.0);
}

// A ramp's value tells when it was played: inside each recorded stretch it must rise steadily
// (nothing lost, nothing twice) and jump across the pause by the time the pause lasted.
TEST(AudioRecorder, PauseAndResumeContinueTheFileWithoutGapOrOverlap) {
    REQUIRE_SOUND_SERVER(server);
    constexpr double kRampSeconds = 5.0;
    // About 0.0000082 per frame, less than one step of the 16-bit source, so neighbouring frames
    // often have equal values and the check below has to allow a step of 0.
    constexpr double kSlope = 1.8 / (kRampSeconds * 44100); // per frame
    const std::string ramp = testsupport::fixture(
        "ramp-stereo-44100-5s.wav",
        "-f lavfi -i 'aevalsrc=-0.9+1.8*t/5|-0.9+1.8*t/5:s=44100:d=5' -c:a pcm_s16le");
    testsupport::TempDir dir;
    const std::string path = dir.file("paused.wav");
    AudioRecorder recorder;
    recorder.configComputerAudioDevice();
    recorder.setOutputPath(path);

    const pid_t player = server->spawn({"paplay", ramp});
    const auto waitStart = Clock::now();
    // The ramp begins at -0.9, so it is heard at once. Recording starts only when it is, and the
    // 2.5 seconds that follow fit into the 5 seconds of the ramp. The 3 second limit ends the wait
    // if no sound arrives.
    while (recorder.audioLevel() < 0.1 && Clock::now() - waitStart < 3s)
        std::this_thread::sleep_for(5ms);
    ASSERT_TRUE(recorder.start());
    std::this_thread::sleep_for(1s);
    recorder.pause();
    EXPECT_TRUE(recorder.isRecording());
    std::this_thread::sleep_for(500ms);
    // After a pause start continues the same file, and stop then finishes it.
    ASSERT_TRUE(recorder.start());
    std::this_thread::sleep_for(1s);
    recorder.stop();
    PrivatePulseServer::wait(player);

    // Judged by the frames, not by the clock around the calls: the file holds what the recorder
    // counted, and the ramp tells how much was played during the pause.
    const RecordedWav wav = RecordedWav::read(path);
    ASSERT_TRUE(wav.valid);
    EXPECT_NEAR(wav.seconds(), recorder.recordedSeconds(), 1.0 / 44100);
    EXPECT_GT(wav.seconds(), 1.5);

    int jumps = 0;
    double skipped = 0.0;
    for (int64_t i = 1; i < wav.frames(); ++i) {
        const double step = double(wav.sample(i)) - wav.sample(i - 1);
        ASSERT_GE(step, 0.0) << "audio repeated at frame " << i;
        // 50 slopes are about 1.1 ms of ramp, well above the 16-bit steps and far below the pause.
        // A pause of 0.5 s is 22050 frames and makes a jump of 0.18, which the division turns back
        // into 0.5 seconds.
        if (step > 50 * kSlope) {
            ++jumps;
            skipped = step / kSlope / 44100;
        }
    }
    EXPECT_EQ(jumps, 1);
    // The 0.5 s pause, with room for how late pause() and start() take effect.
    EXPECT_GT(skipped, 0.25);
    EXPECT_LT(skipped, 1.0);
}

// What a crash leaves behind must already be readable up to about the last second.
TEST(AudioRecorder, RunningRecordingIsReadableBeforeStop) {
    REQUIRE_SOUND_SERVER(server);
    testsupport::TempDir dir;
    const std::string path = dir.file("running.wav");
    AudioRecorder recorder;
    recorder.setOutputPath(path);
    ASSERT_TRUE(recorder.start());
    // Long enough that the header must already declare a full second, which is checked below.
    std::this_thread::sleep_for(1600ms);
    EXPECT_FALSE(std::filesystem::exists(path)) << "visible before it is complete";
    // Until stop the recording is a hidden file beside its path.
    std::string running;
    // rfind with position 0 tests whether the name starts with the prefix; what follows it is left
    // open.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename().string().rfind(".running.wav.", 0) == 0)
            running = entry.path().string();
    ASSERT_FALSE(running.empty());
    // Copied front to back, like a crash leaves it: the header is never newer than the data.
    const std::string copy = dir.file("as-left.wav");
    {
        std::ifstream in(running, std::ios::binary);
        std::ofstream(copy, std::ios::binary) << in.rdbuf();
    }
    recorder.stop();
    EXPECT_TRUE(RecordedWav::read(path).valid);
    const RecordedWav wav = RecordedWav::read(copy);
    ASSERT_TRUE(wav.valid);
    // One second is 44100 frames of two channels with four bytes each. The next check makes sure
    // that the header does not promise more than the copy holds.
    EXPECT_GE(wav.declaredDataBytes, 44100u * 8);
    EXPECT_LE(wav.dataOffset + wav.declaredDataBytes, wav.fileBytes);
    const RecordedWav decoded = decodeWithMovie(copy);
    ASSERT_TRUE(decoded.valid);
    EXPECT_GE(decoded.seconds(), 1.0);
}

// A full disk: the recorder says so at once, and stop keeps the frames written before as a
// valid file that names no more than it holds.
TEST(AudioRecorder, FullDiskIsReportedAndWhatWasWrittenIsKept) {
    REQUIRE_SOUND_SERVER(server);
    testsupport::TempDir dir;
    const std::string path = dir.file("full.wav");
    AudioRecorder recorder;
    recorder.setOutputPath(path);
    ASSERT_TRUE(recorder.start());
    {
        testsupport::FileSizeLimit limit(200'000); // about half a second of audio
        // The deadline keeps the test from hanging if the error is never reported.
        const auto deadline = Clock::now() + 5s;
        while (!recorder.hasWriteError() && Clock::now() < deadline)
            std::this_thread::sleep_for(20ms);
        EXPECT_TRUE(recorder.hasWriteError());
        // stop runs while the limit still holds, so finishing the file must not need any more
        // room.
        recorder.stop();
    }
    EXPECT_EQ(recorder.writeError(), "Not enough space in " + dir.path().string());
    const RecordedWav wav = RecordedWav::read(path);
    ASSERT_TRUE(wav.valid);
    EXPECT_GT(wav.frames(), 0);
    EXPECT_LE(wav.fileBytes, 200'000u);
    EXPECT_EQ(wav.declaredDataBytes, wav.fileBytes - wav.dataOffset);
    EXPECT_NEAR(wav.seconds(), recorder.recordedSeconds(), 1e-9);
    EXPECT_TRUE(decodeWithMovie(path).valid);
}

TEST(AudioRecorder, DeviceChosenDuringARecordingAppliesToTheNext) {
    REQUIRE_SOUND_SERVER(server);
    testsupport::TempDir dir;
    AudioRecorder recorder;
    recorder.configComputerAudioDevice();
    recorder.setOutputPath(dir.file("first.wav"));
    ASSERT_TRUE(recorder.start());
    // The running recording must keep its source; the new device counts from the next start.
    recorder.configAudioDevice(findDevice(recorder.audioInputDevices(), "tessaro_mic"));
    const double levelWhilePlaying = playAndWatchLevel(*server, toneFixture(), recorder);
    recorder.stop();
    EXPECT_GT(levelWhilePlaying, 1e-6); // still the computer's audio

    recorder.setOutputPath(dir.file("second.wav"));
    ASSERT_TRUE(recorder.start());
    // The tone goes to the sink and not to this input, so any level above 0 would mean the old
    // source is still in use.
    EXPECT_EQ(playAndWatchLevel(*server, toneFixture(), recorder), 0.0); // the silent input
    recorder.stop();
}
