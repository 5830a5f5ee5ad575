/*
 * Takes UnattendedRecording from start() to its finished signal and checks the files, signals and
 * log lines that come out. Schedules and silence limits are measured on a FakeClock, so an hour
 * passes by setting a value and calling tick(), while the sound runs in real time through a
 * private sound server that paplay feeds. A Told is connected before start() so that it misses no
 * signal. Tests that capture sound then run the event loop until finished has come, and only after
 * that read the audio files and the log.
 */
#include "AudioData/UnattendedRecording.h"
#include "AudioData/RecordingClock.h"
#include "AudioData/RecordingLog.h"

#include "CoreApplication.h"
#include "DecodedAudio.h"
#include "Fixtures.h"
#include "PrivatePulseServer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

using audiotest::DecodedAudio;
using testsupport::PrivatePulseServer;
using Options = UnattendedRecordingOptions;

namespace {

// Runs the event loop until done() or the limit in milliseconds; answers done().
bool spinUntil(const std::function<bool()>& done, int limit = 10000) {
    // A condition that already holds returns without entering the loop. Otherwise the limit quits
    // the same loop as the poll, so the last call of done() tells success from a timeout. With the
    // loop as its context, a limit that outlives this call is dropped.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done()) loop.quit();
    });
    poll.start(10);
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);
    if (!done()) loop.exec();
    return done();
}

// Lets time pass with the event loop running, which a plain sleep would block: the condition is
// never true, so the limit ends it.
void spin(int milliseconds) {
    spinUntil([] { return false; }, milliseconds);
}

// Stands still until a test moves it. Moving it tells nobody, so a test follows a jump with tick()
// to make the recording look at the new time.
class FakeClock final : public RecordingClock {
public:
    QDateTime now() const override { return now_; }
    void set(const QDateTime& now) { now_ = now; }
    // Whole milliseconds: advance(0.2) adds 200, and any smaller part is cut off.
    void advance(double seconds) { now_ = now_.addMSecs(qint64(seconds * 1000)); }

private:
    QDateTime now_;
};

// One fixed day in local time, which lets the tests spell out file names and log lines in full.
QDateTime at(int hour, int minute, int second = 0) {
    return QDateTime(QDate(2027, 1, 4), QTime(hour, minute, second));
}

// What one recording told, in order.
struct Told {
    QStringList files, notes, problems;
    bool finished = false, allWritten = false;
    // The lambdas keep this, so a Told has to stay where it was built and must not be copied.
    explicit Told(UnattendedRecording& recording) {
        QObject::connect(&recording, &UnattendedRecording::fileFinished,
                         [this](const QString& path) { files << path; });
        QObject::connect(&recording, &UnattendedRecording::noted,
                         [this](const QString& line) { notes << line; });
        QObject::connect(&recording, &UnattendedRecording::problem,
                         [this](const QString& line) { problems << line; });
        QObject::connect(&recording, &UnattendedRecording::finished, [this](bool whole) {
            finished = true;
            allWritten = whole;
        });
    }
};

// A log that cannot be opened reads as empty, so a check for a line in it simply fails.
QString logOf(const UnattendedRecording& recording) {
    QFile file(recording.logPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Both channels carry a 1 kHz sine at a quarter of full scale. The name counts tenths of a second,
// 5ds for tone(0.5) and 10ds for tone(1), so lengths that differ by less can share a name.
std::string tone(double seconds) {
    return testsupport::fixture(
        "sine-1000-stereo-44100-" + std::to_string(int(seconds * 10)) + "ds.wav",
        "-f lavfi -i 'aevalsrc=0.25*sin(2*PI*1000*t)|0.25*sin(2*PI*1000*t):s=44100:d=" +
            std::to_string(seconds) + "' -c:a pcm_s16le");
}

class UnattendedRecordingTest : public testing::Test {
protected:
    void SetUp() override { testsupport::ensureCoreApplication(); }
    Options options(Options::Source source = Options::Source::Computer) const {
        Options o;
        o.source = source;
        o.folder = QString::fromStdString(dir_.path().string());
        o.extension = QStringLiteral("wav");
        return o;
    }
    // GoogleTest builds a new fixture object for each test, so a test can count the entries of
    // this folder as its own.
    testsupport::TempDir dir_;
};

// Declares the server variable in the caller's scope, so it belongs at the top of a test body and
// not under an if.
#define REQUIRE_SOUND_SERVER(server)                                                               \
    PrivatePulseServer* server = PrivatePulseServer::instance();                                   \
    TESSARO_REQUIRE_SOUND_SERVER(server)
} // namespace

TEST(UnattendedRecordingTimes, StartTimesAreTodayOrTomorrowAndToldAsAWaitLeft) {
    // Minutes left are rounded up: the 59 seconds left at 21:29:01 read as 1 min. A start time
    // equal to now counts as past and moves to tomorrow, 24 hours on, and 00:05 asked for at 23:50
    // falls on the next day.
    struct Case {
        QDateTime now;
        QTime start;
        QDateTime expected;
        const char* text;
    } cases[] = {
        {at(19, 16), QTime(21, 30), at(21, 30), "Starts at 21:30 (in 2 h 14 min)"},
        {at(21, 29, 1), QTime(21, 30), at(21, 30), "Starts at 21:30 (in 1 min)"},
        {at(20, 30), QTime(21, 30), at(21, 30), "Starts at 21:30 (in 1 h)"},
        {at(21, 30), QTime(21, 30), at(21, 30).addDays(1), "Starts at 21:30 (in 24 h)"},
        {at(23, 50), QTime(0, 5), QDateTime(QDate(2027, 1, 5), QTime(0, 5)),
         "Starts at 00:05 (in 15 min)"},
    };
    for (const Case& c : cases) {
        const QDateTime when = UnattendedRecording::nextOccurrence(c.now, c.start);
        EXPECT_EQ(when, c.expected) << c.text;
        EXPECT_EQ(UnattendedRecording::startsAtText(c.now, when).toStdString(), c.text);
    }
}

TEST_F(UnattendedRecordingTest, StartsAtItsTimeAndStopsAfterItsDurationByTheClock) {
    REQUIRE_SOUND_SERVER(server);
    FakeClock clock;
    // 90 seconds before the start, told as 2 min because a begun minute counts whole.
    clock.set(at(21, 28, 30));
    Options o = options();
    o.startAt = QTime(21, 30);
    o.stopAfterSeconds = 3600;
    UnattendedRecording recording(o, &clock);
    Told told(recording);
    QString why;
    ASSERT_TRUE(recording.start(&why)) << why.toStdString();
    EXPECT_EQ(recording.phase(), UnattendedRecording::Phase::Scheduled);
    EXPECT_EQ(recording.stateLine(), QStringLiteral("Starts at 21:30 (in 2 min)"));
    clock.set(at(21, 29, 59));
    recording.tick();
    EXPECT_EQ(recording.phase(), UnattendedRecording::Phase::Scheduled);
    EXPECT_EQ(recording.stateLine(), QStringLiteral("Starts at 21:30 (in 1 min)"));

    clock.set(at(21, 30));
    recording.tick();
    ASSERT_EQ(recording.phase(), UnattendedRecording::Phase::Recording);
    // Real time for the sound server to deliver audio while the clock stays at 21:30.
    spin(500);
    // 3599 of the 3600 seconds have passed, so the recording must go on.
    clock.set(at(22, 29, 59));
    recording.tick();
    EXPECT_EQ(recording.phase(), UnattendedRecording::Phase::Recording);
    clock.set(at(22, 30));
    recording.tick();
    ASSERT_TRUE(spinUntil([&] { return told.finished; }));
    EXPECT_TRUE(told.allWritten);
    EXPECT_TRUE(told.problems.isEmpty()) << told.problems.join('\n').toStdString();
    ASSERT_EQ(told.files.size(), 1);
    EXPECT_EQ(std::filesystem::path(told.files[0].toStdString()).filename(),
              "Recording 2027-01-04 21_30_00.wav");
    EXPECT_TRUE(DecodedAudio::read(told.files[0].toStdString()).valid);

    const QString log = logOf(recording);
    EXPECT_TRUE(log.contains(QStringLiteral("2027-01-04 21:28:30  waiting until 2027-01-04 21:30")))
        << log.toStdString();
    EXPECT_TRUE(
        log.contains(QStringLiteral("2027-01-04 21:30:00  recording the computer's audio")));
    // Two measures of length: the closed file counts the audio it holds, about half a second and
    // so 0:00, while the stop line counts the clock's hour.
    EXPECT_TRUE(log.contains(QStringLiteral(
        "2027-01-04 22:30:00  file closed after 0:00: Recording 2027-01-04 21_30_00.wav")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("2027-01-04 22:30:00  stopped: 1:00:00 recorded")));
    // Nothing of the work is left beside the recordings.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir_.path()))
        ++entries;
    EXPECT_EQ(entries, 2);
}

TEST_F(UnattendedRecordingTest, StopsAfterTheSilenceItWasGiven) {
    REQUIRE_SOUND_SERVER(server);
    FakeClock clock;
    clock.set(at(9, 0));
    Options o = options();
    o.stopAfterSilenceSeconds = 30;
    UnattendedRecording recording(o, &clock);
    Told told(recording);
    QString why;
    ASSERT_TRUE(recording.start(&why)) << why.toStdString();
    const pid_t player = server->spawn({"paplay", tone(1)});
    spin(300);
    // Sound is still coming in, so these 29.9 seconds must not count as silence. If they did, the
    // next 29.9 would make 59.8 and stop the recording too soon.
    clock.advance(29.9);
    recording.tick(); // the tone plays: nothing is silent yet
    PrivatePulseServer::wait(player);
    spin(300);
    recording.tick();
    EXPECT_EQ(recording.phase(), UnattendedRecording::Phase::Recording);
    clock.advance(29.9);
    recording.tick();
    EXPECT_EQ(recording.phase(), UnattendedRecording::Phase::Recording);
    // 29.9 + 0.2 = 30.1 seconds of silence, just past the limit of 30.
    clock.advance(0.2);
    recording.tick();
    ASSERT_TRUE(spinUntil([&] { return told.finished; }));
    ASSERT_EQ(told.files.size(), 1);
    EXPECT_TRUE(logOf(recording).contains(QStringLiteral("stopped: 30 s of silence")));
}

TEST_F(UnattendedRecordingTest, ACancelledTimedRecordingWritesNothing) {
    FakeClock clock;
    clock.set(at(8, 0));
    Options o = options();
    o.startAt = QTime(9, 0);
    UnattendedRecording recording(o, &clock);
    Told told(recording);
    QString why;
    ASSERT_TRUE(recording.start(&why));
    // No sound server is required, because the cancel comes an hour before the start time.
    // finished is checked without running the event loop, so cancel() must have sent it by the
    // time it returns.
    recording.cancel();
    EXPECT_TRUE(told.finished);
    EXPECT_TRUE(told.files.isEmpty());
    EXPECT_TRUE(logOf(recording).contains(QStringLiteral("the timed recording was cancelled")));
}

TEST_F(UnattendedRecordingTest, ARecordingThatCannotStartSaysWhy) {
    REQUIRE_SOUND_SERVER(server);
    struct Case {
        Options::Source source;
        const char* application;
        const char* folder; // empty: the test's folder
        bool noServer;
        const char* reason;
    } cases[] = {
        {Options::Source::Application, "Nothing Plays This", "", false,
         "no application called \"Nothing Plays This\" is playing"},
        {Options::Source::Computer, "", "", true, "there is no sound server"},
        {Options::Source::Microphone, "", "/proc/no-recordings-here", false,
         "cannot write into the folder /proc/no-recordings-here"},
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so its destructor has run before the next case starts.
        std::optional<testsupport::NoSoundServer> noServer;
        if (c.noServer) noServer.emplace();
        Options o = options(c.source);
        o.application = QString::fromUtf8(c.application);
        // /proc takes no new folders from anyone, root included, so this case does not depend on
        // the user running it.
        if (*c.folder) o.folder = QString::fromUtf8(c.folder);
        UnattendedRecording recording(o);
        QString why;
        EXPECT_FALSE(recording.start(&why)) << c.reason;
        EXPECT_TRUE(why.contains(QString::fromUtf8(c.reason))) << why.toStdString();
        EXPECT_EQ(recording.phase(), UnattendedRecording::Phase::Idle);
    }
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir_.path()))
        ++entries;
    EXPECT_EQ(entries, 0) << "a recording that did not start left files";
}

// The server killed and started again during a recording: the file keeps what came before,
// goes on with what comes after, and the gap is told.
TEST_F(UnattendedRecordingTest, ASoundServerRestartKeepsTheFileAndGoesOn) {
    REQUIRE_SOUND_SERVER(server);
    UnattendedRecording recording(options());
    Told told(recording);
    QString why;
    ASSERT_TRUE(recording.start(&why)) << why.toStdString();
    PrivatePulseServer::wait(server->spawn({"paplay", tone(0.5)}));
    spin(300);
    ASSERT_TRUE(server->restart());
    // The second tone waits for the reconnection; played any earlier, it could fall into the gap
    // and be lost.
    ASSERT_TRUE(spinUntil([&] { return told.notes.join('\n').contains("reconnected"); }))
        << told.notes.join('\n').toStdString();
    EXPECT_TRUE(told.notes.join('\n').contains("the sound server is gone; reconnecting"));
    PrivatePulseServer::wait(server->spawn({"paplay", tone(0.5)}));
    spin(300);
    recording.stop(QStringLiteral("test over"));
    ASSERT_TRUE(spinUntil([&] { return told.finished; }));
    EXPECT_TRUE(told.allWritten) << told.problems.join('\n').toStdString();
    ASSERT_EQ(told.files.size(), 1);

    const DecodedAudio wav = DecodedAudio::read(told.files[0].toStdString());
    ASSERT_TRUE(wav.valid);
    // Both plays are in the one file, the second after the first.
    int64_t loudStretches = 0;
    bool loud = false;
    const auto frames = int64_t(wav.left.size());
    // Steps of 441 frames are 10 ms, ten full waves of the 1 kHz tone, so a window inside a tone
    // peaks near 0.25, well over the 0.1 limit. Changes from quiet to loud are counted: two tones
    // give 2, and a break inside one would give 3.
    for (int64_t i = 0; i < frames; i += 441) {
        float peak = 0;
        for (int64_t j = i; j < std::min(frames, i + 441); ++j)
            peak = std::max(peak, std::fabs(wav.left[size_t(j)]));
        if (peak > 0.1f && !loud) ++loudStretches;
        loud = peak > 0.1f;
    }
    EXPECT_EQ(loudStretches, 2);
    const QString log = logOf(recording);
    EXPECT_TRUE(log.contains(QStringLiteral("the sound server is gone; reconnecting")));
    EXPECT_TRUE(log.contains(QStringLiteral("reconnected after"))) << log.toStdString();
}

// Each stretch of sound between silences becomes its own file, named by when it began.
TEST_F(UnattendedRecordingTest, ASilenceClosesTheFileAndTheNextSoundStartsANewOne) {
    REQUIRE_SOUND_SERVER(server);
    FakeClock clock;
    clock.set(at(10, 0));
    Options o = options();
    o.splitAtSilenceSeconds = 2;
    UnattendedRecording recording(o, &clock);
    Told told(recording);
    QString why;
    ASSERT_TRUE(recording.start(&why)) << why.toStdString();
    for (int take = 0; take < 2; ++take) {
        const pid_t player = server->spawn({"paplay", tone(0.5)});
        // The clock stands still here, so the predicate itself calls tick() until sound is
        // noticed. The second pass wants at least 1 + 2 * 1 = 3 notes, two more than the first.
        ASSERT_TRUE(spinUntil([&] {
            recording.tick();
            return recording.phase() == UnattendedRecording::Phase::Recording &&
                   told.notes.size() >= 1 + 2 * take;
        }));
        PrivatePulseServer::wait(player);
        spin(400); // the tone's tail leaves the capture
        recording.tick();
        // 1.9 seconds of silence keep the file open; 0.2 more make 2.1, past the limit of 2.
        clock.advance(1.9);
        recording.tick();
        EXPECT_EQ(recording.phase(), UnattendedRecording::Phase::Recording);
        clock.advance(0.2);
        recording.tick();
        EXPECT_EQ(recording.phase(), UnattendedRecording::Phase::WaitingForSound);
        // A minute between the takes gives the second file another name, since names go down to
        // the second.
        clock.advance(60);
    }
    recording.stop(QStringLiteral("test over"));
    ASSERT_TRUE(spinUntil([&] { return told.finished; }));
    ASSERT_EQ(told.files.size(), 2) << told.notes.join('\n').toStdString();
    EXPECT_NE(told.files[0], told.files[1]);
    for (const QString& file : told.files) {
        const DecodedAudio audio = DecodedAudio::read(file.toStdString());
        ASSERT_TRUE(audio.valid);
        EXPECT_GT(audio.amplitudeAt(1000), 0.05)
            << file.toStdString(); // the tone, with its silence
    }
    EXPECT_EQ(logOf(recording).count("paused after 2 s of silence"), 2);
}

TEST_F(UnattendedRecordingTest, StopsWhenTheFileReachesItsSize) {
    REQUIRE_SOUND_SERVER(server);
    Options o = options();
    o.stopAtBytes = 100000; // about 0.57 s of 16-bit stereo at 44100 Hz
    UnattendedRecording recording(o);
    Told told(recording);
    QString why;
    ASSERT_TRUE(recording.start(&why)) << why.toStdString();
    ASSERT_TRUE(spinUntil([&] { return told.finished; }, 10000));
    ASSERT_EQ(told.files.size(), 1);
    // 30000 bytes are about 0.17 s of sound, room for audio that arrives in blocks and not byte by
    // byte.
    EXPECT_NEAR(QFileInfo(told.files[0]).size(), 100000, 30000);
    EXPECT_TRUE(logOf(recording).contains("stopped: the file reached 0.1 MB"));
}
