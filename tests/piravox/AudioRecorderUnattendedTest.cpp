// What an unattended recording needs from the capture: files that roll without a lost or
// doubled frame, and one application's sound alone, waited for and followed.
#include "AudioRecorder.h"
#include "PrivatePulseServer.h"
#include "PulseServerQuery.h"
#include "RecordedWav.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

using namespace std::chrono_literals;
using testsupport::PrivatePulseServer;
using testsupport::RecordedWav;

namespace {
using Clock = std::chrono::steady_clock;

// Declares the local `server` in the test that uses it, so it stands as a statement of its own at
// the top of a test body and is used once per scope.
#define REQUIRE_SOUND_SERVER(server)                                                               \
    PrivatePulseServer* server = PrivatePulseServer::instance();                                   \
    TESSARO_REQUIRE_SOUND_SERVER(server)

// The condition is tested before the deadline, so one that already holds returns without sleeping,
// and one met during the last sleep still counts. The limit bounds only the polling: the time a
// slow `done` takes comes on top of it.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 5s) {
    const auto deadline = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// Each frame one step of 1/32768 above the last (wrapping every 65536 frames): a lost or
// doubled frame shows as a step of another size. 16-bit values pass the sound server exactly.
std::string counterFixture() {
    // Frame 0 is -1, frame 32768 is 0, frame 65535 is 32767/32768 and frame 65536 is -1 again; the
    // 176400 frames of four seconds wrap twice. The backslash reaches FFmpeg, where it keeps the
    // comma from ending the filter.
    return testsupport::fixture(
        "counter-stereo-44100-4s.wav",
        "-f lavfi -i 'aevalsrc=mod(n\\,65536)/32768-1|mod(n\\,65536)/32768-1:s=44100:d=4' "
        "-c:a pcm_s16le");
}

std::string toneFixture(int hz, double seconds) {
    // The length goes into the name in whole tenths: 3 seconds gives "30ds". Lengths within the
    // same tenth share a name, as 1.25 and 1.29 both give "12ds".
    const std::string name = "sine-" + std::to_string(hz) + "-stereo-44100-" +
                             std::to_string(int(seconds * 10)) + "ds.wav";
    // The peak of 0.25 is what the amplitude checks below expect; the two must change together.
    const std::string wave = "0.25*sin(2*PI*" + std::to_string(hz) + "*t)";
    return testsupport::fixture(name, "-f lavfi -i 'aevalsrc=" + wave + "|" + wave + ":s=44100:d=" +
                                          std::to_string(seconds) + "' -c:a pcm_s16le");
}

// A short buffer keeps the player feeding in real time, as a call does: a move then cannot
// hand the new output seconds of audio at once.
pid_t playAs(const std::string& application, const std::string& file) {
    // The client name is what `playing` and `configApplicationAudio` are given to find this
    // player. The caller waits for the returned process.
    return PrivatePulseServer::spawn(
        {"paplay", "--latency-msec=100", "--client-name=" + application, file});
}

bool playing(const std::string& application) {
    for (const PulsePlaybackStream& stream : PulseServerQuery::playbackStreams())
        if (stream.applicationName == application) return true;
    return false;
}
} // namespace

// Two recorders take the same sound at once. The joined parts are checked twice: against the
// counter's own steps, then against the continuous file, shifted by the difference between the two
// starts.
TEST(AudioRecorderRoll, RolledFilesJoinedEqualAContinuousCaptureSampleForSample) {
    REQUIRE_SOUND_SERVER(server);
    testsupport::TempDir dir;
    AudioRecorder continuous, rolling;
    continuous.configComputerAudioDevice();
    rolling.configComputerAudioDevice();
    continuous.setOutputPath(dir.file("continuous.wav"));
    rolling.setOutputPath(dir.file("part-0.wav"));
    ASSERT_TRUE(continuous.start());
    ASSERT_TRUE(rolling.start());
    // Played only once both recorders run, so that both files hold the counter from its beginning.
    const pid_t player = server->spawn({"paplay", counterFixture()});
    // Sound must have arrived before the first roll, or the early rolls would cut silence, where a
    // lost frame does not show.
    ASSERT_TRUE(waitUntil([&] { return rolling.audioLevel() > 0.01; }));

    std::vector<std::string> parts;
    // Six rolls 400 ms apart take about 2.4 seconds, well within the four of the counter, and
    // leave seven files, part-0 to part-6.
    for (int i = 1; i <= 6; ++i) {
        std::this_thread::sleep_for(400ms);
        AudioRecorder::FinishedFile finished;
        ASSERT_TRUE(rolling.roll(dir.file("part-" + std::to_string(i) + ".wav"), &finished));
        EXPECT_TRUE(finished.error.empty()) << finished.error;
        // Compared without tolerance: the length reported for a finished file is that of its
        // frames on disk.
        EXPECT_EQ(RecordedWav::read(finished.path).seconds(), finished.seconds);
        parts.push_back(finished.path);
    }
    PrivatePulseServer::wait(player);
    rolling.stop();
    // `roll` hands back only the files it finished; the last one, closed by `stop`, is known from
    // the output path.
    parts.push_back(rolling.outputPath());
    continuous.stop();

    RecordedWav joined;
    for (const std::string& part : parts) {
        const RecordedWav wav = RecordedWav::read(part);
        ASSERT_TRUE(wav.valid) << part;
        ASSERT_GT(wav.frames(), 0) << part;
        joined.samples.insert(joined.samples.end(), wav.samples.begin(), wav.samples.end());
    }
    // The joined recording is put together in memory, not read from a file, so its format has to
    // be filled in by hand.
    joined.channels = 2;
    joined.sampleRate = 44100;
    const RecordedWav whole = RecordedWav::read(dir.file("continuous.wav"));
    ASSERT_TRUE(whole.valid);

    // The rolls fell inside the counter: it must step by one frame across all of them.
    const auto [first, last] = testsupport::soundSpan(joined, 0.5f / 32768);
    // At a threshold of half a step, even the smallest non-zero value counts as sound. Requiring
    // two seconds keeps the loops below from passing on a nearly empty span.
    ASSERT_GT(last - first, 44100 * 2);
    const float step = 1.0f / 32768;
    for (int64_t i = first + 1; i < last - 1; ++i) {
        const float d = joined.sample(i) - joined.sample(i - 1);
        // The second value is the wrap: from 32767/32768 down to -1 is 1/32768 - 2. Exact
        // comparison works because floats hold these 16-bit fractions, and their differences,
        // without rounding.
        ASSERT_TRUE(d == step || d == step - 2.0f) << "frame " << i << " steps by " << d;
    }
    // And the joined files are the very frames the continuous capture took.
    int64_t offset = -1;
    // Two neighbouring frames must match, and the first such place is taken. With `first` at 1000
    // and a match at 1500 the offset is 500, so joined frame 1000 is compared with whole frame
    // 1500. A negative offset does not end the search, as the continuous capture was started
    // first.
    for (int64_t i = 0; i + (last - first) <= whole.frames() && offset < 0; ++i)
        if (whole.sample(i) == joined.sample(first) &&
            whole.sample(i + 1) == joined.sample(first + 1))
            offset = i - first;
    ASSERT_GE(offset, 0);
    for (int64_t i = first; i < last; ++i)
        ASSERT_EQ(joined.samples[size_t(2 * i + 1)], whole.samples[size_t(2 * (i + offset) + 1)])
            << "frame " << i;
}

TEST(AudioRecorderRoll, CannotRollWithoutARecordingOrIntoAnUnwritableFolder) {
    REQUIRE_SOUND_SERVER(server);
    testsupport::TempDir dir;
    AudioRecorder recorder;
    recorder.configComputerAudioDevice();
    AudioRecorder::FinishedFile finished;
    // Nothing has been started yet, so there is no file to finish and the roll is refused.
    EXPECT_FALSE(recorder.roll(dir.file("never.wav"), &finished));
    recorder.setOutputPath(dir.file("first.wav"));
    ASSERT_TRUE(recorder.start());
    EXPECT_FALSE(recorder.roll("/nonexistent-folder/next.wav", &finished));
    EXPECT_TRUE(recorder.isRecording()) << "the recording goes on in its file";
    recorder.stop();
    // The refused roll must not have replaced the path either, since callers learn the last file's
    // name from it.
    EXPECT_EQ(recorder.outputPath(), dir.file("first.wav"));
    EXPECT_TRUE(RecordedWav::read(dir.file("first.wav")).valid);
}

TEST(AudioRecorderApplication, TakesOnlyThatApplicationsSound) {
    REQUIRE_SOUND_SERVER(server);
    testsupport::TempDir dir;
    // Different pitches let the two applications be told apart in a single recording.
    const pid_t wanted = playAs("Tessaro Test Lecture", toneFixture(1000, 3));
    const pid_t other = playAs("Tessaro Test Pings", toneFixture(3000, 3));
    // Both must be heard at the same time: the absence of the 3000 Hz tone proves nothing if it
    // was never played.
    ASSERT_TRUE(
        waitUntil([] { return playing("Tessaro Test Lecture") && playing("Tessaro Test Pings"); }));
    AudioRecorder recorder;
    recorder.configApplicationAudio("Tessaro Test Lecture");
    ASSERT_TRUE(waitUntil([&] { return recorder.link() == AudioRecorder::Link::Ready; }));
    recorder.setOutputPath(dir.file("lecture.wav"));
    ASSERT_TRUE(recorder.start());
    std::this_thread::sleep_for(1500ms);
    recorder.stop();
    PrivatePulseServer::wait(wanted);
    PrivatePulseServer::wait(other);

    const RecordedWav wav = RecordedWav::read(dir.file("lecture.wav"));
    ASSERT_TRUE(wav.valid);
    const auto [first, last] = testsupport::soundSpan(wav, 1e-3f);
    ASSERT_GT(last - first, 44100);
    EXPECT_NEAR(testsupport::amplitudeAt(wav, 1000, first, last), 0.25, 0.02);
    EXPECT_LT(testsupport::amplitudeAt(wav, 3000, first, last), 1e-4)
        << "the other application's tone is in the recording";
}

// A tab closed and opened again: one file, holding both plays back to back.
TEST(AudioRecorderApplication, WaitsWhileTheApplicationIsSilentAndGoesOnInTheSameFile) {
    REQUIRE_SOUND_SERVER(server);
    testsupport::TempDir dir;
    const std::string tone = toneFixture(1000, 1);
    AudioRecorder recorder;
    recorder.configApplicationAudio("Tessaro Test Radio");
    ASSERT_TRUE(
        waitUntil([&] { return recorder.link() == AudioRecorder::Link::WaitingForApplication; }));
    recorder.setOutputPath(dir.file("radio.wav"));
    ASSERT_TRUE(recorder.start()) << "an application that plays nothing yet is waited for";

    PrivatePulseServer::wait(playAs("Tessaro Test Radio", tone));
    ASSERT_TRUE(
        waitUntil([&] { return recorder.link() == AudioRecorder::Link::WaitingForApplication; }));
    // Read only after the link has gone back to waiting, when the first play is wholly counted;
    // any later growth is the gap being recorded.
    const double afterFirst = recorder.recordedSeconds();
    std::this_thread::sleep_for(1500ms);
    EXPECT_EQ(recorder.recordedSeconds(), afterFirst) << "the gap was recorded";
    PrivatePulseServer::wait(playAs("Tessaro Test Radio", tone));
    ASSERT_TRUE(
        waitUntil([&] { return recorder.link() == AudioRecorder::Link::WaitingForApplication; }));
    recorder.stop();
    // One session for each play, though both went to one file.
    EXPECT_EQ(recorder.deliveringSessions(), 2);

    const RecordedWav wav = RecordedWav::read(dir.file("radio.wav"));
    ASSERT_TRUE(wav.valid);
    const auto [first, last] = testsupport::soundSpan(wav, 1e-3f);
    // Two seconds of tone with at most the players' own start and drain between them.
    EXPECT_NEAR(double(last - first) / 44100, 2.0, 0.4);
    // A third of a second is 14700 frames; the 1.5 second pause, had it been recorded, would be
    // 66150.
    EXPECT_LT(testsupport::longestQuiet(wav, 1e-3f, first, last), 44100 / 3);
    // Each play whole (their phases do not meet, so they are measured apart).
    EXPECT_NEAR(testsupport::amplitudeAt(wav, 1000, first, first + 30000), 0.25, 0.02);
    // 30000 frames are about 0.68 seconds, so each window stays inside its own one-second play.
    EXPECT_NEAR(testsupport::amplitudeAt(wav, 1000, last - 30000, last), 0.25, 0.02);
}

TEST(AudioRecorderApplication, FollowsTheStreamToAnotherOutput) {
    REQUIRE_SOUND_SERVER(server);
    testsupport::TempDir dir;
    ASSERT_EQ(PrivatePulseServer::run({"pactl", "load-module", "module-null-sink",
                                       "sink_name=tessaro_second", "rate=44100", "channels=2"}),
              0);
    const pid_t player = playAs("Tessaro Test Call", toneFixture(1000, 3));
    ASSERT_TRUE(waitUntil([] { return playing("Tessaro Test Call"); }));
    AudioRecorder recorder;
    recorder.configApplicationAudio("Tessaro Test Call");
    ASSERT_TRUE(waitUntil([&] { return recorder.link() == AudioRecorder::Link::Ready; }));
    recorder.setOutputPath(dir.file("call.wav"));
    ASSERT_TRUE(recorder.start());
    std::this_thread::sleep_for(700ms);
    // `move-sink-input` takes the stream's index, not the application's name, so it is looked up
    // while the stream plays.
    uint32_t index = 0;
    for (const PulsePlaybackStream& stream : PulseServerQuery::playbackStreams())
        if (stream.applicationName == "Tessaro Test Call") index = stream.index;
    ASSERT_EQ(PrivatePulseServer::run(
                  {"pactl", "move-sink-input", std::to_string(index), "tessaro_second"}),
              0);
    // The move shows as a second delivering session. The length read after it marks where sound
    // from the new output is certain to have begun.
    ASSERT_TRUE(waitUntil([&] { return recorder.deliveringSessions() == 2; }));
    const double atMove = recorder.recordedSeconds();
    std::this_thread::sleep_for(700ms);
    recorder.stop();
    PrivatePulseServer::wait(player);
    // Later tests play to the default output and expect its monitor as the default input, so the
    // default is set to the first null sink again.
    PrivatePulseServer::run({"pactl", "set-default-sink", "tessaro_null"});

    EXPECT_GT(recorder.recordedSeconds() - atMove, 0.4) << "nothing came after the move";
    const RecordedWav wav = RecordedWav::read(dir.file("call.wav"));
    ASSERT_TRUE(wav.valid);
    // Seconds to frames: a move at 0.5 seconds is frame 22050.
    const int64_t moved = int64_t(atMove * 44100);
    EXPECT_NEAR(testsupport::amplitudeAt(wav, 1000, moved, wav.frames()), 0.25, 0.05);
}

// An unplugged input: the file goes on from the default input, and from the chosen one again
// once it is back, with no gap.
TEST(AudioRecorderDevice, ADeviceThatGoesAwayIsReplacedByTheDefaultUntilItComesBack) {
    REQUIRE_SOUND_SERVER(server);
    testsupport::TempDir dir;
    ASSERT_EQ(
        PrivatePulseServer::run({"pactl", "load-module", "module-null-source",
                                 "source_name=tessaro_unplugged", "rate=44100", "channels=2"}),
        0);
    AudioRecorder recorder;
    recorder.configAudioDevice({{"DeviceID", "tessaro_unplugged"}, {"IsMonitor", "0"}});
    recorder.setOutputPath(dir.file("unplugged.wav"));
    ASSERT_TRUE(recorder.start());
    std::this_thread::sleep_for(500ms);
    const double before = recorder.recordedSeconds();
    EXPECT_GT(before, 0.2);
    EXPECT_EQ(recorder.capturingFrom(), "tessaro_unplugged");
    // Unloading by name: pactl takes the module's index, found from its argument.
    ASSERT_EQ(std::system("pactl unload-module $(pactl list short modules | "
                          "awk '/source_name=tessaro_unplugged/ {print $1}')"),
              0);
    // The unplugged source gave only silence, so a level above 0.05 can come only from the
    // replacement input.
    const pid_t player = server->spawn({"paplay", toneFixture(1000, 1)});
    ASSERT_TRUE(waitUntil([&] { return recorder.audioLevel() > 0.05; }))
        << "the default input (the null sink's monitor here) is not recorded";
    PrivatePulseServer::wait(player);
    EXPECT_EQ(recorder.capturingFrom(), "tessaro_null.monitor");

    // Plugged in again, it is the one recorded: its silence, not the tone played now.
    ASSERT_EQ(
        PrivatePulseServer::run({"pactl", "load-module", "module-null-source",
                                 "source_name=tessaro_unplugged", "rate=44100", "channels=2"}),
        0);
    EXPECT_TRUE(waitUntil([&] { return recorder.capturingFrom() == "tessaro_unplugged"; }));
    // The level must fall to exactly zero before the loudest value is gathered, or the end of the
    // first tone would be taken for the second.
    ASSERT_TRUE(waitUntil([&] { return recorder.audioLevel() == 0.0; })) << "the first tone";
    double loudest = 0;
    const pid_t again = server->spawn({"paplay", toneFixture(1000, 1)});
    // With WNOHANG, waitpid gives 0 while the player runs and reaps it once it has ended, so no
    // separate wait follows.
    while (waitpid(again, nullptr, WNOHANG) == 0) {
        loudest = std::max(loudest, recorder.audioLevel());
        std::this_thread::sleep_for(10ms);
    }
    recorder.stop();
    std::system("pactl unload-module $(pactl list short modules | "
                "awk '/source_name=tessaro_unplugged/ {print $1}')");
    EXPECT_EQ(loudest, 0.0) << "still recording the default input";
    // Unlike an application's move to another output, changing the device stays within one
    // session.
    EXPECT_EQ(recorder.deliveringSessions(), 1) << "the capture was cut";
    // Two one-second tones were played after `before` was read; 1.8 leaves a little room but none
    // for a gap at either change of device.
    EXPECT_GT(recorder.recordedSeconds(), before + 1.8);
    const RecordedWav wav = RecordedWav::read(dir.file("unplugged.wav"));
    ASSERT_TRUE(wav.valid);
    EXPECT_NEAR(wav.seconds(), recorder.recordedSeconds(), 1e-9);
    const auto [first, last] = testsupport::soundSpan(wav, 1e-3f);
    // Only the first tone is in the file, so the span of sound is about one second.
    EXPECT_GT(double(last - first) / 44100, 0.8);
}
