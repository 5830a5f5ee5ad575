/*
 * Drives the real recorder window with clicks and menu choices against a private PulseAudio
 * server, then judges it by its labels, its alerts and the files it saves. The usual path is to
 * make a window with known settings, start, play test tones through paplay, stop, wait for the
 * conversion and decode the result to look for the tones' frequencies. The event loop has to keep
 * running meanwhile, since meters, state changes and conversions arrive through it. The settings
 * file and the save folder are new for every test, while the sound server, the home folder and the
 * hooks for alerts and revealed files are shared by the process.
 */
#include "WndController/AudioRecordWndController.h"

#include <QAccessible>
#include <QMenuBar>

#include "../AudioData/DecodedAudio.h"
#include "AudioData/AudioRecordControl.h"
#include "AudioData/UnattendedRecording.h"
#include "AudioRecorder.h"
#include "Control/FileManagerReveal.h"
#include "Control/UserDefaultControl.h"
#include "Control/Workspace.h"
#include "FileSizeLimit.h"
#include "Fixtures.h"
#include "PrivatePulseServer.h"
#include "View/IndicatorView.h"
#include "View/NSBoxForBack.h"
#include "View/RecordTimerOptionsView.h"
#include "WndController/PromptHook.h"
#include "WndController/WaittingAudioConvertWndController.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <sys/wait.h>

using audiotest::DecodedAudio;
using testsupport::PrivatePulseServer;
using testsupport::TempDir;

namespace {

// The window is given the address of the function below, so a test changes its answer through this
// variable, even after the window exists. SetUp puts it back to true, which keeps a test that
// clears it from affecting the next one.
bool g_canCaptureSystemAudio = true;
bool canCaptureSystemAudio() {
    return g_canCaptureSystemAudio;
}

// Counts the calls instead of opening anything: the closing test expects 0 while closing is
// refused and 1 once it goes through.
struct GuideDelegate : AudioRecordWndControllerDelegate {
    int shown = 0;
    void showGuideWnd() override { ++shown; }
};

// The real window with its alerts and file-viewer requests written down instead of shown.
class RecorderWindow : public AudioRecordWndController {
public:
    // The hooks for questions and for revealed files are static, so they belong to the process and
    // not to one window. Two of these windows alive together would share them, and the first to be
    // destroyed would clear them for both; the tests therefore end one window's scope before they
    // make the next.
    explicit RecorderWindow(AudioRecordWndControllerDelegate* delegate = nullptr)
        : AudioRecordWndController(delegate, &canCaptureSystemAudio) {
        connect(this, &AudioRecordWndController::conversionFinished, this,
                [this](const RecordConvertResult& result) { results.push_back(result); });
        PromptHook::setAsk([this](QWidget*, const PromptHook::Question& question) {
            alerts << question.text;
            // Every question is answered at once with its cancel button, so no dialog blocks the
            // event loop and whatever the window offered is declined.
            return question.cancelButton; // "Cancel" or "OK"
        });
        FileManagerReveal::setShower([this](const QList<QUrl>& files) {
            for (const QUrl& file : files)
                revealed << file.toLocalFile();
        });
    }
    using AudioRecordWndController::windowShouldClose;
    // Both hooks hold a pointer to this object, so they have to be emptied before it is gone.
    ~RecorderWindow() override {
        PromptHook::setAsk({});
        FileManagerReveal::setShower({});
    }
    QStringList alerts;
    QStringList revealed;
    std::vector<RecordConvertResult> results;
};

// One second of 1000 Hz at amplitude 1/8 in both channels. Its RMS is 0.125 / √2, about 0.088, and
// the meter and block thresholds further down are chosen against that number.
std::string toneFixture() {
    return testsupport::fixture(
        "sine-1000-stereo-44100-1s.wav",
        "-f lavfi -i 'aevalsrc=0.125*sin(2*PI*1000*t)|0.125*sin(2*PI*1000*t):s=44100:d=1' "
        "-c:a pcm_s16le");
}

class AudioRecordWndControllerTest : public testing::Test {
protected:
    // The parameterized suite derived from this fixture inherits the function, so it runs once for
    // each of the two suites. The folder is a static local: it is made on the first run, keeps its
    // path and lasts until the process ends, and the second run sets the same values again.
    static void SetUpTestSuite() {
        // The default save folder lies in the home folder: a private one for these tests.
        static TempDir home;
        setenv("HOME", home.path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home.path() / "config").c_str(), 1);
    }
    // The settings file is switched before a test body makes its window, because a window takes
    // its choices from the store while it is constructed. As the file lies in a folder of this
    // test's own, a window starts from the defaults unless the test stores something first.
    void SetUp() override {
        server_ = PrivatePulseServer::instance();
        TESSARO_REQUIRE_SOUND_SERVER(server_);
        g_canCaptureSystemAudio = true;
        UserDefaultControl::setStoreFile(settingsPath());
    }
    // Runs after the windows local to the test body are gone and before the fixture's folders are
    // destroyed, so the store lets go of the settings file while its folder still exists.
    void TearDown() override { UserDefaultControl::setStoreFile(QString()); }

    QString settingsPath() const { return QString::fromStdString(settingsDir_.file("s.ini")); }
    QString folder() const { return QString::fromStdString(outputs_.path().string()); }

    // A window saving into the test's folder, with sources chosen by clicks.
    std::unique_ptr<RecorderWindow> makeWindow(bool builtIn, bool computer,
                                               const char* format = "WAV",
                                               GuideDelegate* delegate = nullptr) {
        // The microphone is switched on first and gets its wanted state last, so at least one
        // source stays chosen until the final click. For (false, true) the clicks leave microphone
        // on, computer on, microphone off. Only (false, false) ends without a source, which one
        // test wants.
        auto window = std::make_unique<RecorderWindow>(delegate);
        window->setAudioSavePath(folder());
        setChecked(window->btnChooseRecordBuilt(), true);
        setChecked(window->btnChooseRecordComputerAudio(), computer);
        setChecked(window->btnChooseRecordBuilt(), builtIn);
        // The filter is on by default with a time of 2 seconds, and many tests record for only 300
        // ms; left on, it would drop their recordings and there would be no file to look at.
        setChecked(window->btnAutoFilter(), false);
        setChecked(window->btnShowInFinder(), false);
        // A format missing from the menu would give index -1 and leave nothing selected, so the
        // name has to match a menu entry exactly.
        window->popAudioFormat()->setCurrentIndex(window->popAudioFormat()->findText(format));
        return window;
    }
    // Clicks rather than setting the state, so the window's handlers for a user's click run as
    // well. Nothing happens when the box already has the wanted state, and a click on a disabled
    // box has no effect.
    static void setChecked(QAbstractButton* box, bool checked) {
        if (box->isChecked() != checked) box->click();
    }
    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex, so
    // the signal is sent by hand to reach handlers that listen to it. A missing title is a fatal
    // failure, but it returns from this helper only; the calling test goes on.
    static void choose(QComboBox* menu, const QString& title) {
        const int index = menu->findText(title);
        ASSERT_GE(index, 0) << title.toStdString();
        menu->setCurrentIndex(index);
        emit menu->activated(index);
    }
    // Plays files at once, one per sink (empty: the default sink, the computer's audio),
    // running the event loop until all have ended.
    void play(const std::vector<std::pair<std::string, std::string>>& sinksAndFiles) {
        // Every player is started before the first is waited for, so that the sounds overlap in
        // time. Starting and waiting in one loop would play them one after another.
        std::vector<pid_t> players;
        for (const auto& [sink, file] : sinksAndFiles)
            players.push_back(sink.empty()
                                  ? PrivatePulseServer::spawn({"paplay", file})
                                  : PrivatePulseServer::spawn({"paplay", "-d", sink, file}));
        // A failed start has to stop here: waitpid given -1 would wait for any child at all, not
        // for this player.
        for (pid_t player : players) {
            ASSERT_GT(player, 0);
            // With WNOHANG the call returns 0 while the player runs, its pid once it has ended and
            // -1 on an error, and both of the latter end the loop. A blocking wait would hold up
            // the event loop and with it the window's meters and timers.
            while (waitpid(player, nullptr, WNOHANG) == 0)
                QTest::qWait(10);
        }
    }
    // Stopping a recording only begins the conversion, so results and files may be read after this
    // and not before. It gives up after 30 seconds with a failure that does not end the test.
    static void waitForConversions(RecorderWindow& window) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.pendingConversions() == 0; }, 30000));
    }
    // Hidden files are listed too, so a raw recording under a name with a leading dot shows up if
    // it was not removed. The list is sorted by name, which lets tests compare it as a whole.
    QStringList filesInFolder() const {
        return QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    static void loadModule(const std::string& module, const std::string& arguments) {
        ASSERT_EQ(PrivatePulseServer::run({"pactl", "load-module", module, arguments}) >= 0, true);
    }

    PrivatePulseServer* server_ = nullptr;
    TempDir settingsDir_;
    TempDir outputs_;
};

TEST_F(AudioRecordWndControllerTest, ComputerAudioOfAToneIsSavedWithMetersMoving) {
    auto window = makeWindow(false, true);
    setChecked(window->btnShowInFinder(), true);
    // With a single source its box takes the big frame; the test with both sources expects the
    // small one.
    EXPECT_EQ(window->boxRecordSource()->geometry(), window->boxBigFrame());
    window->btnStartRecord()->click();
    EXPECT_EQ(window->lblBtnRecordTip()->text(), "Stop Record");
    EXPECT_EQ(window->lblRecordState()->text(), "Recording…");
    double highest = 0;
    QTimer watch;
    // The meter falls back once the tone is over, so its highest reading is collected during
    // playback. The variable is declared before the timer and therefore outlives it, as the lambda
    // holds a reference to it.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        highest = std::max(highest, window->levelComputerAudio()->currentDisplayRatio());
    });
    watch.start(20);
    play({{"", toneFixture()}});
    // Leaves the end of the tone a moment to arrive in the recording before it is stopped.
    QTest::qWait(200);
    window->btnStartRecord()->click();
    EXPECT_EQ(window->lblBtnRecordTip()->text(), "Start Record");
    EXPECT_EQ(window->lblRecordState()->text(), "Ready to record");
    waitForConversions(*window);

    EXPECT_GT(highest, 0.03); // a sine of 1/8 reads about 0.088
    ASSERT_EQ(window->results.size(), 1u);
    const QString saved = folder() + "/AudioRecord.wav";
    EXPECT_EQ(window->results[0].savedPaths, QStringList{saved});
    EXPECT_EQ(window->revealed, QStringList{saved});
    EXPECT_EQ(filesInFolder(), QStringList{"AudioRecord.wav"}); // no recording left behind
    const DecodedAudio audio = DecodedAudio::read(saved.toStdString());
    ASSERT_TRUE(audio.valid);
    EXPECT_GE(audio.seconds(), 1.0);
    // The 1 s tone of amplitude 1/8 spread over the whole recording, about 2 s with the time
    // the player takes to start.
    EXPECT_GT(audio.amplitudeAt(1000), 0.125 * 0.25);
    // Nothing is played at 440 Hz here, so a reading at that frequency would mean the file holds
    // something other than the tone.
    EXPECT_LT(audio.amplitudeAt(440), 0.005);
}

TEST_F(AudioRecordWndControllerTest, BothSourcesAreMixedAndEachIsKeptWhenAsked) {
    // A microphone that hears what is played into a sink of its own.
    loadModule("module-null-sink", "sink_name=tessaro_voice rate=44100 channels=2 norewinds=1");
    // The monitor of the null sink carries what is played into it, and the remapped source offers
    // that under a name of its own, which is looked up below. The sink has to be loaded first, as
    // its monitor is the master here, and both come before the window so that its device list can
    // hold the new input.
    loadModule("module-remap-source", "master=tessaro_voice.monitor source_name=tessaro_voice_in");
    const std::string voice = testsupport::fixture(
        "sine-440-stereo-44100-1s.wav",
        "-f lavfi -i 'aevalsrc=0.125*sin(2*PI*440*t)|0.125*sin(2*PI*440*t):s=44100:d=1' "
        "-c:a pcm_s16le");
    auto window = makeWindow(true, true);
    const auto& devices = window->audioDevices();
    const auto voiceIn = std::find_if(devices.begin(), devices.end(), [](const auto& device) {
        return device.at("DeviceID") == "tessaro_voice_in";
    });
    ASSERT_NE(voiceIn, devices.end());
    // The position in audioDevices() is used as the menu index, so this relies on the menu listing
    // the devices in the same order.
    window->popBuiltInDevices()->setCurrentIndex(int(voiceIn - devices.begin()));
    emit window->popBuiltInDevices()->activated(window->popBuiltInDevices()->currentIndex());
    EXPECT_EQ(window->boxRecordSource()->geometry(), window->boxSmallFrame());
    ASSERT_TRUE(window->btnKeepEachSource()->isEnabled());
    setChecked(window->btnKeepEachSource(), true);

    window->btnStartRecord()->click();
    // Each tone goes to one source: 1000 Hz to the default sink for the computer's audio, 440 Hz
    // to the sink behind the microphone. The frequency found in a file therefore tells which
    // source it came from.
    play({{"", toneFixture()}, {"tessaro_voice", voice}});
    window->btnStartRecord()->click();
    waitForConversions(*window);

    ASSERT_EQ(window->results.size(), 1u);
    const QString base = folder() + "/AudioRecord";
    // The order counts: the mix comes first under the plain name, then the microphone, then the
    // computer.
    ASSERT_EQ(window->results[0].savedPaths,
              (QStringList{base + ".wav", base + "-microphone.wav", base + "-computer.wav"}));
    const DecodedAudio mix = DecodedAudio::read((base + ".wav").toStdString());
    const DecodedAudio microphone = DecodedAudio::read((base + "-microphone.wav").toStdString());
    const DecodedAudio computer = DecodedAudio::read((base + "-computer.wav").toStdString());
    // A tone of 1 s and amplitude 1/8 averages 0.125 / T over a recording of T seconds. At 2 s
    // that is about 0.06, so 0.05 leaves room up to about 2.5 s.
    EXPECT_GT(mix.amplitudeAt(440), 0.05);
    EXPECT_GT(mix.amplitudeAt(1000), 0.05);
    EXPECT_GT(microphone.amplitudeAt(440), 0.05);
    // The separate files must not leak into each other: the tone of the other source has to be
    // absent here, while the mix holds both.
    EXPECT_LT(microphone.amplitudeAt(1000), 0.005);
    EXPECT_GT(computer.amplitudeAt(1000), 0.05);
    EXPECT_LT(computer.amplitudeAt(440), 0.005);
}

// Runs of 10 ms blocks in the left channel, by whether the 1000 Hz tone sounds in them.
struct ToneRuns {
    double toneSeconds = 0;
    double longestInnerSilence = 0; // seconds between the first and last block of tone
};
// A block is 441 samples, which is 10 ms at 44100 Hz, so the times are right for files of that
// rate. Samples at the end that do not fill a block are ignored.
ToneRuns toneRuns(const DecodedAudio& audio) {
    ToneRuns runs;
    std::vector<bool> tone;
    for (size_t at = 0; at + 441 <= audio.left.size(); at += 441) {
        double sum = 0;
        for (size_t i = at; i < at + 441; ++i)
            sum += double(audio.left[i]) * audio.left[i];
        // A block of 441 samples holds exactly ten periods of 1000 Hz, so its RMS does not depend
        // on where in the wave the block begins. The limit of 0.02 lies well below the tone's
        // level and above silence.
        tone.push_back(std::sqrt(sum / 441) > 0.02); // the tone's RMS is 0.088
    }
    const auto first = std::find(tone.begin(), tone.end(), true);
    // The base of the reverse iterator points one past the last block with tone. If there is none,
    // first is end() and last is begin(), so the loop below does not run and both times stay 0;
    // the same holds for audio shorter than one block.
    const auto last = std::find(tone.rbegin(), tone.rend(), true).base();
    int silent = 0;
    // Silence before the first and after the last tone lies outside this range and is not counted.
    // For blocks tone, silent, silent, tone the result is 0.02 s of tone and a longest silence of
    // 0.02 s.
    for (auto it = first; it < last; ++it) {
        runs.toneSeconds += *it ? 0.01 : 0;
        silent = *it ? 0 : silent + 1;
        runs.longestInnerSilence = std::max(runs.longestInnerSilence, silent * 0.01);
    }
    return runs;
}

// One gap setting and what it should produce. The length of the list is also the expected number
// of files: {0, 0} means two files without a pause inside, {0.3} one file with the pause kept.
struct SplitCase {
    const char* gap;                         // ms
    std::vector<double> longestInnerSilence; // of each file, seconds
};

// GoogleTest finds this by argument lookup and uses it to describe the parameter in messages,
// where it would otherwise print the raw bytes of the struct.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.gap << " ms gap";
}

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AutoSplitTest : public AudioRecordWndControllerTest,
                      public testing::WithParamInterface<SplitCase> {};

// Tone 0.7 s, 300 ms of silence, tone 0.7 s, judged by what the files hold: a 200 ms gap setting
// makes a file of each tone, a 1000 ms one keeps both and the silence between them in one.
// The window goes back to waiting by itself once the silence after the last tone is long
// enough; that is waited for rather than a fixed time.
TEST_P(AutoSplitTest, EachStretchOfSoundBecomesAFile) {
    // The factor lt(t,0.7)+gte(t,1.0) is 1 during both tones and 0 from 0.7 s to 1.0 s, which
    // makes 0.7 + 0.3 + 0.7 = 1.7 s. The commas carry a backslash because a bare one would end the
    // filter in ffmpeg's syntax.
    const std::string toneGapTone = testsupport::fixture(
        "sine-1000-gap-300ms-stereo-44100.wav",
        "-f lavfi -i "
        "'aevalsrc=0.125*sin(2*PI*1000*t)*(lt(t\\,0.7)+gte(t\\,1.0))|"
        "0.125*sin(2*PI*1000*t)*(lt(t\\,0.7)+gte(t\\,1.0)):s=44100:d=1.7' -c:a pcm_s16le");
    auto window = makeWindow(false, true);
    setChecked(window->btnChooseAutoSplit(), true);
    choose(window->popSplitTimeMS(), GetParam().gap);

    window->btnStartRecord()->click();
    // Before any sound is played the window has to be waiting, with no file begun. This also makes
    // sure that the silence ahead of the first tone does not become a recording.
    QTest::qWait(300);
    EXPECT_EQ(window->stateType(), AudioRecordWndController::kWaitingForAudio);
    EXPECT_EQ(window->lblRecordState()->text(), "Waiting for audio…");
    EXPECT_EQ(window->pendingConversions(), 0);
    play({{"", toneGapTone}});
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window->stateType() == AudioRecordWndController::kWaitingForAudio; }, 10000));
    // Stopping while the window waits ends the session without adding a file, which the count of
    // results below relies on.
    window->btnStartRecord()->click();
    waitForConversions(*window);

    const auto& expected = GetParam().longestInnerSilence;
    ASSERT_EQ(window->results.size(), expected.size());
    // Adds up the tone in every file to show that splitting loses little of it. Two tones of 0.7 s
    // make 1.4 s, and each file may miss up to 0.1 s, so the lower limit is 1.2 s for two files
    // and 1.3 s for one.
    double tone = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        const RecordConvertResult& result = window->results[i];
        ASSERT_EQ(result.savedPaths.size(), 1);
        const DecodedAudio audio = DecodedAudio::read(result.savedPaths[0].toStdString());
        const ToneRuns runs = toneRuns(audio);
        // The tolerance of 0.02 s is two blocks, one for each edge of the pause, since a block
        // that is partly tone may be counted either way.
        EXPECT_NEAR(runs.longestInnerSilence, expected[i], 0.02)
            << result.savedPaths[0].toStdString();
        tone += runs.toneSeconds;
    }
    // Each file starts when the level first shows sound, a little into its tone.
    EXPECT_GT(tone, 1.4 - 0.1 * double(expected.size()));
    EXPECT_LE(tone, 1.45); // a block at each edge may count
    EXPECT_EQ(filesInFolder().size(), qsizetype(expected.size()));
}

// The generator names the cases Gap200 and Gap1000. GoogleTest accepts only letters, digits and
// underscores there, so the gap text has to stay a plain number.
INSTANTIATE_TEST_SUITE_P(Gaps, AutoSplitTest,
                         testing::Values(SplitCase{"200", {0, 0}}, SplitCase{"1000", {0.3}}),
                         [](const auto& info) { return std::string("Gap") + info.param.gap; });

TEST_F(AudioRecordWndControllerTest, AutoFilterDropsRecordingsShorterThanItsTime) {
    auto window = makeWindow(true, false);
    setChecked(window->btnAutoFilter(), true);
    ASSERT_TRUE(window->popFilterTime()->isEnabled());
    choose(window->popFilterTime(), "2");
    // Results and files add up over the cases, so the dropped recording comes first: 1500 ms is
    // under the 2 s limit and leaves 0 files, then 2500 ms is over it and makes 1. In the other
    // order the second case would still count the first one's file.
    const struct {
        int milliseconds;
        size_t files;
    } cases[] = {{1500, 0}, {2500, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.milliseconds);
        window->btnStartRecord()->click();
        QTest::qWait(c.milliseconds);
        window->btnStartRecord()->click();
        waitForConversions(*window);
        EXPECT_EQ(window->results.size(), c.files);
        EXPECT_EQ(filesInFolder().size(), qsizetype(c.files)); // nothing hidden left either
    }
}

// A disk that fills during a recording stops it as the button would; what was written is
// saved (an MP3 fits where the recording did not) and the state line says why.
TEST_F(AudioRecordWndControllerTest, AFullDiskStopsTheRecordingAndSavesWhatWasWritten) {
    auto window = makeWindow(true, false, "MP3");
    {
        testsupport::FileSizeLimit limit(200'000); // about half a second of the recording
        window->btnStartRecord()->click();
        // The test does not click a second time. The button's text turning back to Start Record
        // shows that the window ended the recording by itself.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return window->lblBtnRecordTip()->text() == "Start Record"; }, 5000));
        // The conversion is waited for inside the block, so the MP3 too is written while the size
        // limit holds.
        waitForConversions(*window);
    }
    EXPECT_EQ(window->lblRecordState()->text(), "Recording stopped: Not enough space in " +
                                                    folder() +
                                                    ". What was recorded until then is saved.");
    EXPECT_TRUE(window->lblRecordState()->isProblem());
    ASSERT_EQ(window->results.size(), 1u);
    EXPECT_EQ(window->results[0].savedPaths, QStringList{folder() + "/AudioRecord.mp3"});
    const DecodedAudio audio = DecodedAudio::read((folder() + "/AudioRecord.mp3").toStdString());
    ASSERT_TRUE(audio.valid);
    EXPECT_GT(audio.seconds(), 0.2);
    EXPECT_EQ(filesInFolder(), QStringList{"AudioRecord.mp3"});
}

// A save folder that cannot be written (here a file stands at its path, which stops root too)
// sends the recording to the data folder, never to the workspace the next start empties; the
// state line says where.
TEST_F(AudioRecordWndControllerTest, AnUnwritableSaveFolderRecordsIntoTheDataFolder) {
    // The folder is declared before the environment change and the window after both. Destruction
    // runs the other way, so the window goes first, then the variable is restored, and the folder
    // is removed last.
    TempDir data;
    const testsupport::ScopedEnvironment dataHome("XDG_DATA_HOME", data.path().string());
    const QString blocked = folder() + "/blocked";
    testsupport::writeFile(blocked.toStdString(), "not a folder");
    auto window = makeWindow(false, true);
    // makeWindow has already set a usable folder, so the blocked path is put in its place before
    // the start.
    window->setAudioSavePath(blocked);
    window->btnStartRecord()->click();
    const QString fallback = QString::fromStdString((data.path() / "Tessaro/Recordings").string());
    // The other folder is chosen when recording starts, not when the file is saved, so both the
    // folder and the message can be checked right after the click.
    EXPECT_EQ(window->recordingFolder(), fallback);
    EXPECT_TRUE(window->lblRecordState()->text().contains(fallback))
        << window->lblRecordState()->text().toStdString();
    QTest::qWait(300);
    window->btnStartRecord()->click();
    waitForConversions(*window);
    ASSERT_EQ(window->results.size(), 1u);
    EXPECT_EQ(window->results[0].savedPaths, QStringList{fallback + "/AudioRecord.wav"});
    EXPECT_EQ(QDir(fallback).entryList(QDir::Files | QDir::Hidden), QStringList{"AudioRecord.wav"});
}

// The time is passed in, so the dated name is predictable: the plain name while it is free, and
// once that file exists the date and time are appended, with underscores in place of the colons.
TEST_F(AudioRecordWndControllerTest, SavingTwiceUnderOneNameDatesThenNumbersTheName) {
    const QDateTime when(QDate(2014, 5, 1), QTime(10, 20, 30));
    TempDir dir;
    const QString folder = QString::fromStdString(dir.path().string());
    EXPECT_EQ(AudioRecordWndController::outputPathForName(folder, "AudioRecord", "mp3", when),
              folder + "/AudioRecord.mp3");
    testsupport::writeFile(dir.file("AudioRecord.mp3"), "first");
    EXPECT_EQ(AudioRecordWndController::outputPathForName(folder, "AudioRecord", "mp3", when),
              folder + "/AudioRecord2014-05-01 10_20_30.mp3");

    // Through the window: three quick recordings never overwrite one another.
    auto window = makeWindow(true, false, "MP3");
    // Each conversion is finished before the next recording starts, so the earlier file is already
    // in the folder when the next name is chosen.
    for (int i = 0; i < 3; ++i) {
        window->btnStartRecord()->click();
        QTest::qWait(300);
        window->btnStartRecord()->click();
        waitForConversions(*window);
    }
    const QStringList files = filesInFolder();
    ASSERT_EQ(files.size(), 3) << files.join(", ").toStdString();
    EXPECT_TRUE(files.contains("AudioRecord.mp3"));
    // The first file takes the plain name, so at most two need a dated one. If both fall into the
    // same second, the later gets " (2)"; otherwise they differ by their time and have no number.
    static const QRegularExpression dated(
        "^AudioRecord\\d{4}-\\d\\d-\\d\\d \\d\\d_\\d\\d_\\d\\d( \\(2\\))?\\.mp3$");
    for (const QString& file : files)
        if (file != "AudioRecord.mp3") {
            EXPECT_TRUE(dated.match(file).hasMatch()) << file.toStdString();
        }
}

// The plain and the dated name are both taken when the recording stops: the file goes to the
// next free name, and the window shows the file actually written.
TEST_F(AudioRecordWndControllerTest, ATakenNameGoesToTheNextFreeOneThatTheWindowShows) {
    const QString taken = QStringLiteral("someone else's");
    QStringList others = {folder() + "/AudioRecord.wav"};
    // The plain name has to be taken before the loop below asks for names, or each call would
    // return that same free name instead of a dated one.
    testsupport::writeFile(others.front().toStdString(), taken.toStdString());
    const QDateTime now = QDateTime::currentDateTime();
    // The dated name depends on the second in which it is chosen, which the test cannot know
    // beforehand. Taking the names of 30 seconds from now on covers it, as long as the recording
    // is stopped and saved within that time.
    for (int s = 0; s < 30; ++s)
        others << AudioRecordWndController::outputPathForName(folder(), "AudioRecord", "wav",
                                                              now.addSecs(s));
    for (const QString& path : others)
        testsupport::writeFile(path.toStdString(), taken.toStdString());
    auto window = makeWindow(false, true);
    setChecked(window->btnShowInFinder(), true);
    window->btnStartRecord()->click();
    QTest::qWait(300);
    window->btnStartRecord()->click();
    waitForConversions(*window);

    ASSERT_EQ(window->results.size(), 1u);
    ASSERT_EQ(window->results[0].savedPaths.size(), 1);
    const QString saved = window->results[0].savedPaths.front();
    // The 2 after AudioRecord is the first digit of the year, so this start together with the
    // ending below shows a dated name that was numbered because the date alone was taken.
    EXPECT_TRUE(saved.startsWith(folder() + "/AudioRecord2")) << saved.toStdString();
    EXPECT_TRUE(saved.endsWith(" (2).wav")) << saved.toStdString();
    EXPECT_EQ(window->revealed, QStringList{saved});
    EXPECT_GT(DecodedAudio::read(saved.toStdString()).seconds(), 0.2);
    // The files that were there before must still hold their own text, which shows that the
    // recording replaced none of them.
    for (const QString& path : others) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(file.readAll()), taken) << path.toStdString();
    }
}

TEST_F(AudioRecordWndControllerTest, ANameThatLeavesTheFolderIsRefused) {
    // A name is refused when it is empty, has a slash in it or is one of the two directory
    // entries. Dots alone are no reason: "..notes" and "take.v2" are ordinary names and pass.
    for (const char* bad : {"../escape", "a/b", "..", ".", ""})
        EXPECT_FALSE(AudioRecordWndController::fileNameProblem(QString::fromUtf8(bad)).isEmpty())
            << bad;
    for (const char* good : {"My take", "..notes", "take.v2"})
        EXPECT_TRUE(AudioRecordWndController::fileNameProblem(QString::fromUtf8(good)).isEmpty())
            << good;

    auto window = makeWindow(true, false);
    // The name is typed into the field and is checked when recording starts. The window then stays
    // ready and the folder empty, so the refusal comes before anything is written.
    window->lblName()->setText("../escape");
    window->btnStartRecord()->click();
    EXPECT_EQ(window->alerts, QStringList{"Invalid file name"});
    EXPECT_EQ(window->stateType(), AudioRecordWndController::kReady);
    EXPECT_EQ(window->lblBtnRecordTip()->text(), "Start Record");
    EXPECT_TRUE(filesInFolder().isEmpty());
}

// Without an input the microphone source says so and Record stays off: the server's default
// source, which would otherwise be recorded, may be the computer's own output.
TEST_F(AudioRecordWndControllerTest, WithoutAnInputTheMicrophoneCannotRecord) {
    // Given a name instead of an index, pactl unloads every module of that name. It is done before
    // the window is made, so the window finds no input when it lists the devices.
    ASSERT_EQ(PrivatePulseServer::run({"pactl", "unload-module", "module-null-source"}), 0);
    auto window = makeWindow(true, false);
    EXPECT_EQ(window->popBuiltInDevices()->currentText(), AudioRecordControl::kNoInputDevice);
    EXPECT_FALSE(window->popBuiltInDevices()->isEnabled());
    EXPECT_FALSE(window->btnStartRecord()->isEnabled());
    EXPECT_EQ(window->lblRecordState()->text(), AudioRecordControl::kNoInputDevice);
    EXPECT_EQ(window->levelBuiltInAudio()->currentRatioTimer(), nullptr); // its meter is off

    // With computer audio alone there is something to record again.
    setChecked(window->btnChooseRecordComputerAudio(), true);
    setChecked(window->btnChooseRecordBuilt(), false);
    EXPECT_TRUE(window->btnStartRecord()->isEnabled());
    EXPECT_EQ(window->lblRecordState()->text(), "Ready to record");
}

TEST_F(AudioRecordWndControllerTest, AStoredDeviceIndexOutsideTheListSelectsTheFirst) {
    for (const char* name : {"tessaro_mic2", "tessaro_mic3"})
        loadModule("module-null-source", std::string("source_name=") + name);
    // Other tests may add inputs to the same server meanwhile: judge by the list this window got.
    const struct {
        int stored;
        bool inList;
    } cases[] = {{7, false}, {1, true}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Stored before the window is constructed, since that is when the device is selected. With
        // three inputs, 7 and -1 both select entry 0, and 1 selects entry 1.
        UserDefaultControl::setPreferenceValueForKey(c.stored, "RecordAudioDeviceNSNumber");
        RecorderWindow window;
        const int count = window.popBuiltInDevices()->count();
        ASSERT_GE(count, 2);
        const bool inList = c.stored >= 0 && c.stored < count;
        if (c.inList) {
            ASSERT_TRUE(inList);
        }
        EXPECT_EQ(window.popBuiltInDevices()->currentIndex(), inList ? c.stored : 0);
    }
}

TEST_F(AudioRecordWndControllerTest, SettingsStartFromTheDefaultsAndRoundTrip) {
    {
        RecorderWindow window;
        EXPECT_TRUE(window.btnChooseRecordBuilt()->isChecked());
        EXPECT_FALSE(window.btnChooseRecordComputerAudio()->isChecked());
        EXPECT_FALSE(window.btnChooseAutoSplit()->isChecked());
        EXPECT_FALSE(window.popSplitTimeMS()->isEnabled());
        EXPECT_EQ(window.popSplitTimeMS()->currentText(), "300");
        EXPECT_EQ(window.popAudioFormat()->currentText(), "MP3");
        EXPECT_EQ(window.popAudioBitRate()->currentText(), "192 kbps");
        EXPECT_EQ(window.popAudioSampleRate()->currentText(), "44100 Hz");
        EXPECT_TRUE(window.btnAutoFilter()->isChecked());
        EXPECT_EQ(window.popFilterTime()->currentText(), "2");
        EXPECT_TRUE(window.btnShowInFinder()->isChecked());
        EXPECT_FALSE(window.btnKeepEachSource()->isChecked());
        EXPECT_EQ(window.lblName()->text(), "AudioRecord");
        EXPECT_TRUE(window.audioSavePath().endsWith("/Music/" + Workspace::kBundleIdentifier));
        EXPECT_TRUE(QFileInfo(window.audioSavePath()).isDir());
    }
    // Most of these values are menu positions counted from 0: format 1 is M4A, bit rate 2 is 128
    // kbps, sample rate 3 is 48000 Hz and filter time 4 is the entry "5". The split gap is
    // different, being stored as the menu's text. They differ from the defaults where the checks
    // below need to see a change.
    const std::vector<std::pair<const char*, QVariant>> stored = {
        {"ChooseRecordBuiltInAudioNSNumber", 1}, {"ChooseRecordComputerAudioNSNumber", 1},
        {"ChooseAutoSplitRecordNSNumber", 1},    {"AutoSplitRecordGapTimeNSString", "500"},
        {"ChooseAudioFormatNSNumber", 1},        {"ChooseAudioBitRateNSNumber", 2},
        {"ChooseAudioSampleRateNSNumber", 3},    {"ChooseAutoFilterNSNumber", 0},
        {"AutoFilterTimeNSNumber", 4},           {"ShowInFolderNSNumber", 0},
        {"KeepEachSourceNSNumber", 1},           {"RecordAudioDeviceNSNumber", 0}};
    for (const auto& [key, value] : stored)
        UserDefaultControl::setPreferenceValueForKey(value, key);
    {
        RecorderWindow window;
        EXPECT_TRUE(window.btnChooseRecordComputerAudio()->isChecked());
        EXPECT_TRUE(window.btnChooseAutoSplit()->isChecked());
        EXPECT_EQ(window.popSplitTimeMS()->currentText(), "500");
        EXPECT_EQ(window.popAudioFormat()->currentText(), "M4A");
        EXPECT_EQ(window.popAudioBitRate()->currentText(), "128 kbps");
        EXPECT_EQ(window.popAudioSampleRate()->currentText(), "48000 Hz");
        EXPECT_FALSE(window.btnAutoFilter()->isChecked());
        EXPECT_FALSE(window.popFilterTime()->isEnabled());
        EXPECT_EQ(window.popFilterTime()->currentText(), "5");
        EXPECT_FALSE(window.btnShowInFinder()->isChecked());
        EXPECT_TRUE(window.btnKeepEachSource()->isChecked());
        ASSERT_TRUE(window.window()->close()); // closing saves
    }
    // Values are compared as text because an INI file keeps them that way. A check box therefore
    // has to be saved as 1 or 0; "true" would not match.
    QSettings file(settingsPath(), QSettings::IniFormat);
    for (const auto& [key, value] : stored)
        EXPECT_EQ(file.value(key).toString(), value.toString()) << key;

    // Computer audio stays off where it cannot be captured, whatever was stored.
    g_canCaptureSystemAudio = false;
    // The stored choice for computer audio is still 1 from the window above, so it is the answer
    // of the capture check that has to keep the box off.
    RecorderWindow window;
    EXPECT_FALSE(window.btnChooseRecordComputerAudio()->isChecked());
}

TEST_F(AudioRecordWndControllerTest, ClosingIsRefusedWhileRecordingOrWaiting) {
    GuideDelegate guide;
    auto window = makeWindow(false, true, "WAV", &guide);
    // The window is shown so that its staying visible after a refused close means something.
    window->mainWindow()->show();
    // The first round closes during a recording, the second while auto split waits for sound. The
    // alerts are cleared after the start, so the single warning can only come from the attempt to
    // close.
    for (bool autoSplit : {false, true}) {
        SCOPED_TRACE(autoSplit);
        setChecked(window->btnChooseAutoSplit(), autoSplit);
        window->btnStartRecord()->click();
        window->alerts.clear();
        EXPECT_FALSE(window->window()->close());
        EXPECT_EQ(window->alerts, QStringList{"Warning:"});
        EXPECT_TRUE(window->window()->isVisible());
        EXPECT_EQ(guide.shown, 0);
        window->btnStartRecord()->click();
        waitForConversions(*window);
    }
    // With nothing running the close goes through. It then does two things that the refused
    // attempts must not end in: it calls the delegate once and leaves the settings in the file.
    EXPECT_TRUE(window->window()->close());
    EXPECT_EQ(guide.shown, 1);
    EXPECT_TRUE(QSettings(settingsPath(), QSettings::IniFormat)
                    .contains("ChooseRecordComputerAudioNSNumber"));
}

TEST_F(AudioRecordWndControllerTest, WithoutASourceTheButtonIsOffAndTheLineSaysWhy) {
    auto window = makeWindow(false, false);
    EXPECT_EQ(window->stateType(), AudioRecordWndController::kNoSource);
    EXPECT_EQ(window->lblRecordState()->text(), "Please choose an audio source");
    EXPECT_TRUE(window->lblRecordState()->isProblem());
    // Compares the colour shown with the one worked out from the parent's palette, and then asks
    // that red be more than twice green, so that the line reads as red whatever the exact shade.
    const QColor shown = window->lblRecordState()->palette().color(QPalette::WindowText);
    EXPECT_EQ(shown, StatusLineLabel::statusColor(
                         window->lblRecordState()->parentWidget()->palette(), true));
    EXPECT_GT(shown.redF(), 2 * shown.greenF());
    EXPECT_FALSE(window->btnStartRecord()->isEnabled());
    EXPECT_FALSE(window->popBuiltInDevices()->isEnabled());
    setChecked(window->btnChooseRecordBuilt(), true);
    EXPECT_EQ(window->lblRecordState()->text(), "Ready to record");
    EXPECT_TRUE(window->btnStartRecord()->isEnabled());
    EXPECT_TRUE(window->window()->close());
}

TEST_F(AudioRecordWndControllerTest, ComputerAudioThatCannotBeCapturedOffersTheAddOn) {
    auto window = makeWindow(true, false);
    // Changed after the window was made, so the click itself has to ask again whether capture is
    // possible. The box then goes back to unchecked and the meter gets no timer.
    g_canCaptureSystemAudio = false;
    window->btnChooseRecordComputerAudio()->click();
    EXPECT_EQ(window->alerts, QStringList{"Add-on required to record the system audio."});
    EXPECT_FALSE(window->btnChooseRecordComputerAudio()->isChecked());
    EXPECT_EQ(window->levelComputerAudio()->currentRatioTimer(), nullptr);
}

TEST_F(AudioRecordWndControllerTest, OnlyALongRecordingStoppedByHandShowsTheWaitingDialog) {
    // The first two cases differ only in the state and the first and third only in the elapsed
    // time, so each condition is seen to matter by itself.
    const struct {
        int state;
        float elapsed;
        bool dialog;
    } cases[] = {{AudioRecordWndController::kReady, 400, true},
                 {AudioRecordWndController::kWaitingForAudio, 400, false}, // cut by auto split
                 {AudioRecordWndController::kReady, 300, false}};
    auto window = makeWindow(true, false);
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n);
        // A copy of the short tone stands in for a long recording, so nobody waits minutes for it.
        // QFile::copy does not overwrite, hence a number in the name for each case.
        const QString recording = folder() + QString("/.audioBuiltIn%1.wav").arg(n);
        ASSERT_TRUE(QFile::copy(QString::fromStdString(toneFixture()), recording));
        bool shownAtTheEnd = false;
        // The dialog is looked at while conversionFinished is being sent, as it has closed again a
        // little later. The connection is cut at the end of each round because the lambda refers
        // to a variable of that round.
        const QMetaObject::Connection connection =
            QObject::connect(window.get(), &AudioRecordWndController::conversionFinished, [&] {
                shownAtTheEnd = window->waittingAudioConvertWndController()->isStartProgress();
            });
        // State and elapsed time are set by hand before the export is called directly, since the
        // choice to show the dialog depends on them. The empty second path means there is one
        // source and nothing to mix.
        window->setStateType_(c.state);
        window->showRecordTime(c.elapsed);
        window->exportAudioFromPathPath2ExportPath(recording, {},
                                                   folder() + QString("/Long%1.wav").arg(n++));
        waitForConversions(*window);
        QObject::disconnect(connection);
        EXPECT_EQ(shownAtTheEnd, c.dialog);
        QTest::qWait(50);
        EXPECT_FALSE(window->waittingAudioConvertWndController()->isStartProgress());
    }
}

} // namespace

// The first window lives in a block of its own, so what the second one shows has come through the
// stored settings. The five values all differ, which would reveal two settings stored under one
// key.
TEST_F(AudioRecordWndControllerTest, TimerRulesAreOffByDefaultAndKeptInTheUserDefaults) {
    {
        auto window = makeWindow(true, false);
        RecordTimerOptionsView* t = window->timerOptions();
        EXPECT_FALSE(t->anyOn());
        // The casts give the list one element type, without which the loop could not deduce it.
        for (QAbstractButton* rule : {static_cast<QAbstractButton*>(t->startAt()),
                                      static_cast<QAbstractButton*>(t->stopAfter()),
                                      static_cast<QAbstractButton*>(t->stopAfterSilence()),
                                      static_cast<QAbstractButton*>(t->newFileEvery()),
                                      static_cast<QAbstractButton*>(t->stopAtSize())})
            setChecked(rule, true);
        t->startAtTime()->setTime(QTime(6, 45));
        t->stopAfterMinutes()->setValue(90);
        t->stopAfterSilenceSeconds()->setValue(12);
        t->newFileEveryMinutes()->setValue(15);
        t->stopAtSizeMegabytes()->setValue(700);
        // Saves directly; the window is not closed here, so closing cannot be what keeps the
        // values.
        window->saveInterfaceToUserDefaultData();
    }
    auto window = makeWindow(true, false);
    const RecordTimerOptionsView* t = window->timerOptions();
    EXPECT_TRUE(t->startAt()->isChecked() && t->stopAfter()->isChecked() &&
                t->stopAfterSilence()->isChecked() && t->newFileEvery()->isChecked() &&
                t->stopAtSize()->isChecked());
    EXPECT_EQ(t->startAtTime()->time(), QTime(6, 45));
    EXPECT_EQ(t->stopAfterMinutes()->value(), 90);
    EXPECT_EQ(t->stopAfterSilenceSeconds()->value(), 12);
    EXPECT_EQ(t->newFileEveryMinutes()->value(), 15);
    EXPECT_EQ(t->stopAtSizeMegabytes()->value(), 700);
}

// Waiting for its time and being cancelled ask nothing; not even closing the window does.
TEST_F(AudioRecordWndControllerTest, AStartTimeIsWaitedForWithoutAQuestionAndCanBeCancelled) {
    auto window = makeWindow(false, true);
    const QTime now = QTime::currentTime();
    // The seconds are cut off so the time fits the HH:mm shown, and 134 minutes are added. QTime
    // wraps at midnight: 23:10 becomes 01:24, and the window has to take that as tomorrow to say
    // about two hours.
    const QTime start = QTime(now.hour(), now.minute()).addSecs((2 * 60 + 14) * 60);
    setChecked(window->timerOptions()->startAt(), true);
    window->timerOptions()->startAtTime()->setTime(start);
    window->btnStartRecord()->click();
    ASSERT_NE(window->unattendedRecording(), nullptr);
    // 2 h 13 min when a minute turned between the time read here and the window's.
    const QString starts = QStringLiteral("Starts at %1 (in 2 h %2 min)")
                               .arg(window->timerOptions()->startAtTime()->time().toString("HH:mm"));
    const QString state = window->lblRecordState()->text();
    EXPECT_TRUE(state == starts.arg(14) || state == starts.arg(13)) << state.toStdString();
    EXPECT_EQ(window->lblBtnRecordTip()->text(), "Cancel");
    // Closing is refused here without the warning that an ordinary recording gives. The state line
    // explains how to stop instead, and the list of alerts is still empty at the end.
    EXPECT_FALSE(window->windowShouldClose());
    EXPECT_TRUE(window->lblRecordState()->text().contains("Stop it with the record button"));

    // The same button cancels the wait. The object for the timed recording may go only after the
    // event loop has run, so its end is waited for before the labels are read.
    window->btnStartRecord()->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->unattendedRecording() == nullptr; }, 5000));
    EXPECT_EQ(window->lblRecordState()->text(), "The timed recording was cancelled");
    EXPECT_EQ(window->lblBtnRecordTip()->text(), "Start Record");
    EXPECT_TRUE(window->alerts.isEmpty()) << window->alerts.join('\n').toStdString();
    // The log is the one file that a cancelled wait leaves; no audio file was begun.
    EXPECT_EQ(filesInFolder(), QStringList{"Tessaro recording log.txt"});
}

TEST_F(AudioRecordWndControllerTest, AnApplicationIsOfferedByNameAndRecordedAlone) {
    const std::string low = testsupport::fixture(
        "sine-500-stereo-44100-2s.wav",
        "-f lavfi -i 'aevalsrc=0.25*sin(2*PI*500*t)|0.25*sin(2*PI*500*t):s=44100:d=2' "
        "-c:a pcm_s16le");
    const std::string high = testsupport::fixture(
        "sine-3000-stereo-44100-2s.wav",
        "-f lavfi -i 'aevalsrc=0.25*sin(2*PI*3000*t)|0.25*sin(2*PI*3000*t):s=44100:d=2' "
        "-c:a pcm_s16le");
    auto window = makeWindow(false, true);
    // Both players run at the same time, so that the second tone would be heard in the file if the
    // whole output were recorded. The wanted one also has a stream name, which the menu shows
    // after the client name.
    const pid_t wanted = PrivatePulseServer::spawn(
        {"paplay", "--client-name=Tessaro Test Lecture", "--stream-name=Lecture 7", low});
    const pid_t other =
        PrivatePulseServer::spawn({"paplay", "--client-name=Tessaro Test Chat", high});
    // The menu keeps the client name as item data, so an entry is found by it whatever stream
    // title its text shows. Both have to be listed before one is chosen.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return window->popApplications()->findData("Tessaro Test Chat") >= 0 &&
                   window->popApplications()->findData("Tessaro Test Lecture") >= 0;
        },
        5000));
    const int index = window->popApplications()->findData("Tessaro Test Lecture");
    EXPECT_EQ(window->popApplications()->itemText(index), "Tessaro Test Lecture — Lecture 7");
    choose(window->popComputerSource(), "An application…");
    window->popApplications()->setCurrentIndex(index);
    emit window->popApplications()->activated(index);
    // A level above 0.05 shows that the chosen application is being heard; its tone has an RMS of
    // about 0.18. Starting earlier could put silence at the head of the file and lower the
    // amplitude measured below.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window->audioComputerRecorder()->audioLevel() > 0.05; }, 5000));
    window->btnStartRecord()->click();
    QTest::qWait(1000);
    window->btnStartRecord()->click();
    waitForConversions(*window);
    PrivatePulseServer::wait(wanted);
    PrivatePulseServer::wait(other);

    ASSERT_EQ(window->results.size(), 1u);
    ASSERT_EQ(window->results[0].savedPaths.size(), 1);
    const DecodedAudio audio = DecodedAudio::read(window->results[0].savedPaths[0].toStdString());
    ASSERT_TRUE(audio.valid);
    // The second of recording has to lie within the 2 s tone. Silence lowers the average in
    // proportion, so with 0.25 ± 0.05 about a fifth of the file may be silent before this fails.
    EXPECT_NEAR(audio.amplitudeAt(500), 0.25, 0.05);
    EXPECT_LT(audio.amplitudeAt(3000), 1e-3) << "the other application is in the recording";
    EXPECT_TRUE(window->alerts.isEmpty());
}

namespace {

// Tab walks the window as it reads: the sources, then the settings, the record button, then the
// timer's rules; every control on the way has a name a screen reader can say.
TEST_F(AudioRecordWndControllerTest, TabWalksTheWindowInReadingOrderAndEveryStopIsNamed) {
    auto window = makeWindow(true, false);
    QStringList chain;
    QWidget* start = window->btnChooseRecordBuilt();
    QWidget* w = start;
    // The focus chain is a ring, so the walk ends when it is back at the first control, and the
    // do-while form lets that one be examined too. Widgets that Tab skips, those of other windows
    // and the menu bar are passed over.
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && w->window() == start->window() &&
            !qobject_cast<QMenuBar*>(w)) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            const QString name = a ? a->text(QAccessible::Name) : QString();
            EXPECT_FALSE(name.isEmpty()) << w->metaObject()->className();
            // An ampersand marks the shortcut letter in a label and is not part of the name, so it
            // is removed before comparing.
            chain << QString(name).remove(QLatin1Char('&'));
        }
        w = w->nextInFocusChain();
    } while (w != start);
    const QStringList order{QStringLiteral("Microphone"), QStringLiteral("Computer audio"),
                            QStringLiteral("Auto split after"), QStringLiteral("Name"),
                            QStringLiteral("Choose the save folder"),
                            QStringLiteral("Show the saved file in its folder"),
                            QStringLiteral("Start recording"), QStringLiteral("Recording time"),
                            QStringLiteral("Start at a time"), QStringLiteral("Stop at a file size")};
    // Other controls may stand between the expected ones; only the relative order counts. A
    // missing name gives -1, which is never greater than the last position and so fails as well.
    // Keeping the furthest position means that for 0, 5, 3 the third fails and later names are
    // still measured against 5.
    qsizetype at = -1;
    for (const QString& name : order) {
        const qsizetype found = chain.indexOf(name);
        EXPECT_GT(found, at) << name.toStdString() << " in " << chain.join(" | ").toStdString();
        at = std::max(at, found);
    }
}

} // namespace
