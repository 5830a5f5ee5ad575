/*
 * Plays a two-tone file through AudioPlayManager and checks states, reported time and the sound
 * itself. The suite loads the tone once into a shared store, and delegate_ supplies its two
 * channels to the manager's source. For the sound, PrivateSink gives the process its own output,
 * MonitorCapture records that output with parec, and measure() takes frequency and level from the
 * recording. Other tests export through the manager's movie with MusicConverter, then play again
 * to see that the export hasn't disturbed playback.
 */
#include "AudioTestFiles.h"

#include "AudioData/AudioDataItem.h"
#include "AudioData/AudioDataManager.h"
#include "AudioData/AudioPlayManager.h"
#include "AudioData/AudioWaveDataSource.h"
#include "BatchConverter/BCControl/MusicConverter.h"

#include "CVFFMovie.h"

#include "Fixtures.h"
#include "PrivatePulseServer.h"
#include "ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

#include <filesystem>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program; it passes the test's environment on to parec.
extern char** environ;

using audiotest::followingStretch;
using audiotest::FunctionDelegate;

namespace {

using Clock = std::chrono::steady_clock;

void sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// True only if pactl runs and reaches a server; a missing pactl also gives a nonzero status.
bool soundServerReachable() {
    return std::system("pactl info >/dev/null 2>&1") == 0;
}

// A null sink of this test process's own, made the default for its new streams through
// PULSE_SINK, so tests playing elsewhere at the same time are not recorded with it.
class PrivateSink {
public:
    // The process ID keeps sinks of test processes running side by side apart.
    PrivateSink() : name_("tessaro_test_" + std::to_string(getpid())) {
        const std::string cmd = "pactl load-module module-null-sink sink_name=" + name_ +
                                " rate=44100 channels=2 2>/dev/null";
        // pactl prints the index of the new module, which is needed to unload it. On failure
        // nothing is printed, module_ stays -1 and loaded() is false.
        if (FILE* out = popen(cmd.c_str(), "r")) {
            char line[64] = {};
            if (std::fgets(line, sizeof line, out)) module_ = std::atoi(line);
            pclose(out);
        }
        sinkVariable_.emplace("PULSE_SINK", name_);
    }
    ~PrivateSink() {
        // The variable goes first, so that new streams are no longer directed to a sink about to
        // vanish.
        sinkVariable_.reset();
        if (module_ > 0)
            std::system(
                ("pactl unload-module " + std::to_string(module_) + " 2>/dev/null").c_str());
    }
    bool loaded() const { return module_ > 0; }
    // PulseAudio offers what a sink plays as a source with this suffix.
    std::string monitor() const { return name_ + ".monitor"; }

private:
    std::string name_;
    int module_ = -1;
    std::optional<testsupport::ScopedEnvironment> sinkVariable_;
};

// Records a source with the parec tool while it lives.
class MonitorCapture {
public:
    // Connects parec's standard output to a pipe and reads it on a thread. If the pipe or the
    // process can't be made, running() stays false and no thread is started.
    explicit MonitorCapture(const std::string& device) {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // argv points into this string, so it has to live until the spawn call returns.
        const std::string deviceArg = "--device=" + device;
        char* argv[] = {const_cast<char*>("parec"),
                        const_cast<char*>(deviceArg.c_str()),
                        const_cast<char*>("--format=float32le"),
                        const_cast<char*>("--rate=44100"),
                        const_cast<char*>("--channels=2"),
                        const_cast<char*>("--raw"),
                        const_cast<char*>("--latency-msec=20"),
                        nullptr};
        // The call returns an error number and may leave pid_ unspecified on failure, hence the
        // reset to -1.
        if (posix_spawnp(&pid_, "parec", &actions, nullptr, argv, environ) != 0) pid_ = -1;
        // The parent closes its write end next. If it kept it open, read() would never report the
        // end of the data and stop() would hang in join().
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        if (pid_ < 0) {
            ::close(fds[0]);
            return;
        }
        // The descriptor is captured by value, as fds is gone once the constructor returns.
        reader_ = std::thread([this, fd = fds[0]] {
            std::vector<char> pending;
            char buffer[16384];
            ssize_t got;
            while ((got = ::read(fd, buffer, sizeof buffer)) > 0) {
                pending.insert(pending.end(), buffer, buffer + got);
                // A stereo float frame has 8 bytes, and a read may end inside one. Of 20 bytes, 2
                // frames are taken and the last 4 wait in pending for the next read.
                const size_t frames = pending.size() / 8;
                std::lock_guard lock(mutex_);
                for (size_t i = 0; i < frames; ++i) {
                    float frame[2];
                    std::memcpy(frame, pending.data() + 8 * i, 8);
                    left_.push_back(frame[0]);
                    right_.push_back(frame[1]);
                }
                pending.erase(pending.begin(), pending.begin() + static_cast<long>(frames * 8));
            }
            ::close(fd);
        });
    }
    // A thread still joinable at destruction would end the program, so stop() must run here too.
    ~MonitorCapture() { stop(); }
    bool running() const { return pid_ > 0; }
    // Ends the recording; the capture stays readable.
    void stop() {
        // Makes a second call harmless, such as the destructor's after an explicit stop().
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        // The signal comes before the join: parec's exit closes the pipe, which ends the read
        // loop. waitpid() then collects the exited process.
        reader_.join();
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    // Returns a copy taken under the lock, so a test can search it while recording goes on.
    std::vector<float> left() const {
        std::lock_guard lock(mutex_);
        return left_;
    }
    std::vector<float> right() const {
        std::lock_guard lock(mutex_);
        return right_;
    }

private:
    mutable std::mutex mutex_;
    pid_t pid_ = -1;
    std::thread reader_;
    std::vector<float> left_, right_;
};

struct ToneMeasure {
    double frequency = 0; // Hz, from rising zero crossings
    double rms = 0;
};

// Needs count above 0 and from + count within the samples. n rising crossings enclose n - 1
// periods: 500 crossings spread over 22006 samples give 499 * 44100 / 22006, about 1000 Hz.
ToneMeasure measure(const std::vector<float>& samples, size_t from, size_t count) {
    ToneMeasure m;
    double sum = 0;
    int crossings = 0;
    size_t firstCrossing = 0, lastCrossing = 0;
    for (size_t i = from; i < from + count; ++i) {
        sum += double(samples[i]) * samples[i];
        // Counting a zero sample as positive makes a crossing that lands exactly on zero count
        // once.
        if (i > from && samples[i - 1] < 0 && samples[i] >= 0) {
            if (crossings == 0) firstCrossing = i;
            lastCrossing = i;
            ++crossings;
        }
    }
    m.rms = std::sqrt(sum / count);
    // With fewer than two crossings there is no period to measure, and the frequency stays 0.
    if (crossings > 1)
        m.frequency = (crossings - 1) * 44100.0 / double(lastCrossing - firstCrossing);
    return m;
}

class AudioPlayManagerTest : public ::testing::Test {
protected:
    // Runs once for the suite, so the tone is decoded into channel files only once.
    static void SetUpTestSuite() {
        const std::string tone = testsupport::fixture(
            "tone-1000-left-1500-right-3s-44100.wav",
            "-f lavfi -i 'aevalsrc=0.5*sin(2*PI*1000*t)|0.25*sin(2*PI*1500*t):s=44100:d=3' "
            "-c:a pcm_f32le");
        dir_ = new testsupport::TempDir;
        store_ = new AudioDataManager(QString::fromStdString(dir_->file("ws")));
        ASSERT_TRUE(store_->loadAudioDataFromPath(QString::fromStdString(tone)));
        tone_ = store_->aryAudioDatas().front();
    }
    static void TearDownTestSuite() {
        // Released in reverse order of creation: item, store, then the folder holding their files.
        // Deleting a null pointer does nothing, so an incomplete setup is no problem.
        tone_.reset();
        delete store_;
        delete dir_;
    }

    // The tone's left channel on the left, its right channel on the right, from time 0 on.
    void playsTheToneAtItsFrequencyAndLevel(AudioPlayManager& manager);

    // Offers both channels from the requested time to the end of the tone; from the end on it adds
    // no items.
    FunctionDelegate delegate_{[](double t, std::vector<AudioSourceItem>& items) {
        const double end = tone_->audioLength();
        if (t >= end) return;
        items.push_back(followingStretch(tone_, 0, t, end));
        items.push_back(followingStretch(tone_, 1, t, end));
    }};

    // Static because gtest builds a new fixture object for each test while the loaded tone is
    // shared.
    static inline testsupport::TempDir* dir_ = nullptr;
    static inline AudioDataManager* store_ = nullptr;
    static inline std::shared_ptr<const AudioDataItem> tone_;
};

} // namespace

TEST_F(AudioPlayManagerTest, StartsStoppedOnAnOpenedMovie) {
    AudioPlayManager manager;
    EXPECT_EQ(manager.playState(), AudioPlayManager::Stopped);
    ASSERT_NE(manager.movie(), nullptr);
    ASSERT_NE(manager.source(), nullptr);
    EXPECT_FALSE(manager.movie()->audios().empty());
    EXPECT_TRUE(manager.movie()->disableVideo());
    EXPECT_EQ(manager.currentTime(), 0.0);
    manager.setCurrentTime(1.25);
    EXPECT_DOUBLE_EQ(manager.currentTime(), 1.25);
    manager.movie()->setExportMovie(true);
    EXPECT_TRUE(manager.movie()->exportMovie());
}

// Without a sound server the states still change as asked and nothing else happens.
TEST_F(AudioPlayManagerTest, WithoutASoundServerNothingIsHeardAndNothingBreaks) {
    {
        // Declared before the manager, so it covers the manager's whole life, destruction
        // included.
        testsupport::NoSoundServer noServer;
        AudioPlayManager manager;
        manager.source()->setDelegate(&delegate_);
        manager.setCurrentTime(0.5);
        manager.play();
        EXPECT_EQ(manager.playState(), AudioPlayManager::Playing);
        // playState() follows the request, while isPlay() tells whether the movie is really
        // playing.
        EXPECT_FALSE(manager.movie()->isPlay());
        EXPECT_DOUBLE_EQ(manager.currentTime(), 0.5);
        manager.pause();
        EXPECT_EQ(manager.playState(), AudioPlayManager::Paused);
        EXPECT_DOUBLE_EQ(manager.currentTime(), 0.5);
        manager.stop();
        EXPECT_EQ(manager.playState(), AudioPlayManager::Stopped);
        EXPECT_EQ(manager.currentTime(), 0.0);
    }
}

// A known tone played through the sound server comes out of the sink's monitor at the frequency
// and level it has in the file, each channel on its side.
void AudioPlayManagerTest::playsTheToneAtItsFrequencyAndLevel(AudioPlayManager& manager) {
    // The sink comes first: it provides the monitor to record and sets PULSE_SINK before play() is
    // called. It also outlives the capture.
    PrivateSink sink;
    ASSERT_TRUE(sink.loaded());
    MonitorCapture capture(sink.monitor());
    ASSERT_TRUE(capture.running());
    sleepMs(200); // parec connected before the sound starts

    // Taken before play(), so elapsed time is an upper limit for what can have been heard.
    const auto started = Clock::now();
    manager.play();
    ASSERT_EQ(manager.playState(), AudioPlayManager::Playing);
    ASSERT_TRUE(manager.movie()->isPlay());
    // The monitor hands its data over late and in blocks: wait until 0.6 s of sound are in.
    std::vector<float> left;
    size_t onset = 0;
    for (int i = 0; i < 500; ++i) {
        sleepMs(10);
        // Measured just before the manager is asked for its time; the 2 ms allow for the gap
        // between the two.
        const double elapsed = std::chrono::duration<double>(Clock::now() - started).count();
        ASSERT_LE(manager.currentTime(), elapsed + 0.002) << "reported ahead of what can be heard";
        left = capture.left();
        // Searched anew in each fresh copy. The threshold is a tenth of the tone's peak, so
        // leading silence is skipped, yet the tone passes it within its first samples.
        onset = 0;
        while (onset < left.size() && std::fabs(left[onset]) < 0.05f)
            ++onset;
        // 26460 frames are the 4410 skipped below plus the 22050 measured.
        if (onset < left.size() && left.size() - onset > 26460) break;
    }
    manager.pause();
    capture.stop();
    EXPECT_EQ(manager.playState(), AudioPlayManager::Paused);

    const size_t from = onset + 4410, count = 22050; // 0.5 s after the first 0.1 s
    ASSERT_GE(left.size(), from + count) << "too little sound captured";
    const ToneMeasure l = measure(left, from, count);
    // Both channels grow together under one lock, so the right one is at least as long as the left
    // copy checked above.
    const ToneMeasure r = measure(capture.right(), from, count);
    EXPECT_NEAR(l.frequency, 1000.0, 5.0);
    EXPECT_NEAR(r.frequency, 1500.0, 7.5);
    // A sine of peak A has an RMS of A / sqrt(2): about 0.354 on the left and 0.177 on the right.
    // Swapped channels would fail on frequency and level.
    EXPECT_NEAR(l.rms, 0.5 / std::sqrt(2.0), 0.02);
    EXPECT_NEAR(r.rms, 0.25 / std::sqrt(2.0), 0.01);
}

TEST_F(AudioPlayManagerTest, PlaysTheEditedAudioThroughTheSoundServer) {
    TESSARO_REQUIRE_SOUND_SERVER(soundServerReachable());
    AudioPlayManager manager;
    manager.source()->setDelegate(&delegate_);
    playsTheToneAtItsFrequencyAndLevel(manager);
}

// An export leaves the movie configured for its own format; playback must still get 44100 Hz
// stereo (a 5.1 pull would overrun the sound server's buffer, 48 kHz would play slow).
TEST_F(AudioPlayManagerTest, PlaysInItsOwnFormatAfterAMultichannelExport) {
    TESSARO_REQUIRE_SOUND_SERVER(soundServerReachable());
    AudioPlayManager manager;
    manager.source()->setDelegate(&delegate_);
    MusicConverter converter;
    CVFFMovieFileOutputFormat format = movieFileOutputFormatToDefaults();
    format.audio_codec = cv_get_codec_id_by_name("float");
    format.sample_rate = 48000;
    format.channel_layout = cv_get_channel_layout_by_name("5.1");
    converter.setMovieFormat(format);
    // The manager owns the movie; the empty deleter lets the converter take a shared_ptr without
    // destroying it.
    std::shared_ptr<CVFFMovie> movie(manager.movie(), [](CVFFMovie*) {});
    converter.startConverterMusicLeftTrimTimeRightTrimTimeFadeInTimeFadeOutTimeExportPath(
        movie, 0.0f, 0.5f, 0.0f, 0.0f, QString::fromStdString(dir_->file("export-5.1.wav")));
    ASSERT_FALSE(converter.exportedPath().isEmpty()) << converter.errorString().toStdString();
    // Confirms that the export did leave its own rate behind, without which the playback below
    // would prove nothing.
    ASSERT_EQ(manager.movie()->outputFormat().sample_rate, 48000);
    playsTheToneAtItsFrequencyAndLevel(manager);
    EXPECT_EQ(manager.movie()->outputFormat(), manager.movie()->defaultOutputFormat());
}

TEST_F(AudioPlayManagerTest, PauseKeepsTheTimeAndStopReturnsToZero) {
    TESSARO_REQUIRE_SOUND_SERVER(soundServerReachable());
    AudioPlayManager manager;
    manager.source()->setDelegate(&delegate_);
    manager.setCurrentTime(1.0);
    manager.play();
    ASSERT_TRUE(manager.movie()->isPlay());
    // Waits at most about 5 s for the time to move. 1.2 s is well short of the tone's end at 3 s.
    for (int i = 0; i < 500 && manager.currentTime() < 1.2; ++i)
        sleepMs(10);
    manager.pause();
    const double paused = manager.currentTime();
    EXPECT_GE(paused, 1.2);
    EXPECT_LT(paused, 3.0);
    sleepMs(150);
    // Exact equality is meant: a paused time must not creep on at all.
    EXPECT_EQ(manager.currentTime(), paused);

    manager.play();
    for (int i = 0; i < 500 && manager.currentTime() <= paused; ++i)
        sleepMs(10);
    EXPECT_GT(manager.currentTime(), paused);

    manager.stop();
    EXPECT_EQ(manager.playState(), AudioPlayManager::Stopped);
    EXPECT_EQ(manager.currentTime(), 0.0);
    // Gives any playback still running the chance to move the time after the stop.
    sleepMs(100);
    EXPECT_EQ(manager.currentTime(), 0.0);
}

// The editor's export reads the playback movie on its own thread while the UI thread keeps
// asking for the time; the player stays the UI thread's and plays on from where the export
// left the movie. With or without a sound server: the player exists after play() either way.
TEST_F(AudioPlayManagerTest, ExportOnAWorkerLeavesThePlayerToTheUiThread) {
    AudioPlayManager manager;
    manager.source()->setDelegate(&delegate_);
    manager.setCurrentTime(0.5);
    // Playing and pausing at once creates the player on this thread before the exporter starts.
    manager.play();
    manager.pause();

    testsupport::TempDir dir;
    const std::string path = dir.file("export.wav");
    const std::shared_ptr<CVFFMovie> movie(manager.movie(), [](CVFFMovie*) {});
    MusicConverter converter;
    std::atomic<bool> done{false};
    std::thread exporter([&] {
        converter.startConverterMusicLeftTrimTimeRightTrimTimeFadeInTimeFadeOutTimeExportPath(
            movie, 0.0f, 1.0f, 0.0f, 0.0f, QString::fromStdString(path));
        done = true;
    });
    // The returned values don't matter; the calls are there to overlap with the export for as long
    // as it runs.
    while (!done) {
        manager.currentTime();
        converter.progress();
        std::this_thread::yield();
    }
    exporter.join();
    EXPECT_GT(std::filesystem::file_size(path), 44100u * 2); // over half a second of audio

    // The export has moved the movie from 0.5 s to 0, and play() goes on from there and not from
    // the old position.
    EXPECT_EQ(manager.currentTime(), 0.0);
    manager.play();
    EXPECT_LT(manager.currentTime(), 0.5);
    manager.stop();
    EXPECT_EQ(manager.currentTime(), 0.0);
}
