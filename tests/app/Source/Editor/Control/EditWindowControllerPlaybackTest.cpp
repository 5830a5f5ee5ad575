// Playback and recording in the editor window, through a private sound server (skipped when
// none starts). The document's audio is absent from the store, so it plays as silence: the
// player's clock runs all the same, and that clock is what moves the edit line.
#include "Editor/Control/EditWindowController.h"
#include "EditorControl.h"

#include "AudioData/AudioDataManager.h"
#include "AudioData/AudioPlayManager.h"
#include "AudioData/AudioRecordControl.h"
#include "Editor/Control/AudioEditController.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Model/AudioReferenceList.h"
#include "Editor/Model/AudioReferenceListItem.h"
#include "Editor/Model/UndoManager.h"
#include "Editor/View/AudioEditView.h"
#include "FileSizeLimit.h"
#include "Fixtures.h"
#include "PrivatePulseServer.h"
#include "Probe.h"

#include "CVFFMovie.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Runs the event loop until `done` or the timeout; the machine may be loaded, so timeouts are
// generous and only bound a failure.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 20000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

void runFor(int ms) {
    QElapsedTimer timer;
    timer.start();
    waitUntil([&] { return timer.elapsed() >= ms; }, ms + 1000);
}

class EditWindowControllerPlaybackTest : public ::testing::Test {
protected:
    EditWindowControllerPlaybackTest()
        : server(testsupport::PrivatePulseServer::instance()),
          store(QString::fromStdString(dir.path().string())),
          window(QStringLiteral("EditWindowController"), &store) {
        window.mainWindow()->setWindowOpacity(1.0);
        window.mainWindow()->resize(1000, 500);
    }

    AudioEditViewController& pane() { return *window.audioEditViewController(); }
    AudioEditView& overlay() { return *pane().audioEditView(); }
    double editLine() { return pane().getRecordLineOfTime(); }
    DocumentStatus status() { return window.operationStatus(); }

    // `seconds` on both channels, split marks at `marks`, no undo steps. The right channel
    // plays its source from kRightSourceStart on, which tells the channels apart.
    static constexpr double kRightSourceStart = 100.0;
    void setDocument(double seconds, std::initializer_list<double> marks) {
        UndoManager& undo = *window.undoManager();
        undo.beginUndoGrouping();
        for (auto [channel, start] :
             {std::pair{window.leftAudioEditController(), 0.0},
              std::pair{window.rightAudioEditController(), kRightSourceStart}}) {
            const AudioReferenceListItem item(QStringLiteral("absent"), start, seconds);
            const auto list = AudioReferenceList::baseReferenceListWithHeadItem(&item);
            channel->insertExistedAudioListRangeLengthAtTime(list.get(), seconds, 0.0);
        }
        undo.endUndoGrouping();
        undo.removeAllActions();
        pane().correctBackgroundViewSize();
        window.updateResizeRatio();
        for (double mark : marks) {
            line(mark);
            window.splitAction();
        }
    }
    void line(double time, int channel = 2) {
        overlay().setDraggingMarkLineID(QString());
        overlay().setEnumEditType(channel);
        overlay().setEditLineValue(time);
        overlay().setAssistLineValue(time);
        pane().didClickOnce();
    }
    // Records for at least `seconds`; answers the recorded length and the file recorded to.
    std::pair<double, QString> record(double seconds) {
        window.recording()->recordOrStopAction();
        if (status() != DocumentStatus::Recording) return {0.0, QString()};
        const QString path = window.recording()->recordPath();
        waitUntil([&] { return window.audioRecordControl()->recordAudioLength() >= seconds; });
        window.recording()->recordOrStopAction();
        // Loaded on a worker, then inserted as long as what was decoded.
        waitUntil([&] { return status() == DocumentStatus::Idle; });
        return {store.audioLengthForIDStringTag(path + QStringLiteral("_0")), path};
    }
    // The channel's items as (name, start point, range length).
    static std::vector<std::tuple<QString, double, double>> itemsOf(AudioEditController& c) {
        std::vector<std::tuple<QString, double, double>> items;
        for (const BaseReferenceListItem* item = c.audioReferenceList()->listHead(); item;
             item = item->nextListItem())
            items.emplace_back(static_cast<const AudioReferenceListItem*>(item)->nameID(),
                               item->startPoint(), item->rangeLength());
        return items;
    }
    void play() {
        window.playback()->playOrStopAction();
        ASSERT_EQ(status(), DocumentStatus::Playing) << "no sound server";
    }

    // Set before the window, which lists the input devices when it is made.
    testsupport::PrivatePulseServer* server;
    testsupport::TempDir dir;
    AudioDataManager store;
    EditWindowController window;
};

class PlaybackWithServer : public EditWindowControllerPlaybackTest {
protected:
    void SetUp() override { TESSARO_REQUIRE_SOUND_SERVER(server); }
};

TEST_F(EditWindowControllerPlaybackTest, NothingPlaysAtTheEndWithLoopOffOrInAnEmptyDocument) {
    window.playback()->playOrStopAction();
    EXPECT_EQ(status(), DocumentStatus::Idle);
    setDocument(3, {});
    line(3);
    window.playback()->playOrStopAction();
    EXPECT_EQ(status(), DocumentStatus::Idle);
    EXPECT_EQ(editorControl(window, "playOrStop")->toolTip(), QStringLiteral("Play"));
    EXPECT_TRUE(window.soundServerMessage().isEmpty());
}

TEST_F(EditWindowControllerPlaybackTest, WithoutASoundServerPlayAndRecordSaySoAndStayIdle) {
    testsupport::NoSoundServer noServer;
    setDocument(3, {});
    line(1);
    window.playback()->playOrStopAction();
    EXPECT_EQ(status(), DocumentStatus::Idle);
    EXPECT_EQ(editorControl(window, "playOrStop")->toolTip(), QStringLiteral("Play"));
    EXPECT_DOUBLE_EQ(editLine(), 1.0);
    const QString said = window.soundServerMessage();
    EXPECT_FALSE(said.isEmpty());
    EXPECT_EQ(window.mainWindow()->statusBar()->currentMessage(), said);
    // Said once, not again at every press.
    window.mainWindow()->statusBar()->clearMessage();
    window.playback()->playOrStopAction();
    EXPECT_TRUE(window.mainWindow()->statusBar()->currentMessage().isEmpty());

    // A window made without a server has no input to record from, and says so.
    EditWindowController quiet(QStringLiteral("EditWindowController"), &store);
    EXPECT_EQ(editorControl<QComboBox>(quiet, "audioDevices")->currentText(),
              AudioRecordControl::kNoInputDevice);
    EXPECT_FALSE(editorControl(quiet, "recordOrStop")->isEnabled());
    quiet.recording()->recordOrStopAction();
    EXPECT_EQ(quiet.operationStatus(), DocumentStatus::Idle);
    EXPECT_TRUE(quiet.recording()->recordPath().isEmpty());
    EXPECT_FALSE(quiet.undoManager()->canUndo());
}

// Recording never falls back to another source (the server's default may be the computer's
// own output): an input that went away is shown gone and Record stays off.
TEST_F(PlaybackWithServer, AnInputGoneSinceItWasChosenIsNotReplacedByAnother) {
    setDocument(3, {});
    ASSERT_EQ(editorControl<QComboBox>(window, "audioDevices")->count(),
              1); // the server's one input, chosen at set-up
    ASSERT_TRUE(editorControl(window, "recordOrStop")->isEnabled());
    ASSERT_EQ(
        testsupport::PrivatePulseServer::run({"pactl", "unload-module", "module-null-source"}), 0);
    window.recording()->recordOrStopAction();
    EXPECT_EQ(status(), DocumentStatus::Idle);
    EXPECT_TRUE(window.recording()->recordPath().isEmpty());
    EXPECT_FALSE(window.undoManager()->canUndo());
    EXPECT_EQ(editorControl<QComboBox>(window, "audioDevices")->currentText(),
              AudioRecordControl::kNoInputDevice);
    EXPECT_FALSE(editorControl<QComboBox>(window, "audioDevices")->isEnabled());
    EXPECT_FALSE(editorControl(window, "recordOrStop")->isEnabled());
}

TEST_F(EditWindowControllerPlaybackTest, VolumeSliderSetsTheRecordingVolume) {
    editorControl<QSlider>(window, "recordAudioVolume")->setValue(80);
    EXPECT_EQ(editorControl<QLabel>(window, "recordAudioVolumeLabel")->text(),
              QStringLiteral("80%"));
    EXPECT_DOUBLE_EQ(window.audioRecordControl()->recordVolume(), 0.8);
}

TEST_F(EditWindowControllerPlaybackTest, AnExportReadsBothChannelsWhateverIsChosen) {
    setDocument(3, {});
    std::vector<AudioSourceItem> items;
    window.playback()->mediaSourceAtTime(1.0, items);
    EXPECT_EQ(items.size(), 2u);
    items.clear();
    window.playback()->mediaSourceAtTime(3.0, items);
    EXPECT_TRUE(items.empty());
}

TEST_F(PlaybackWithServer, PlaysFromTheLineAndPausesWhereTheTimerLastSawIt) {
    setDocument(30, {});
    line(2);
    play();
    EXPECT_EQ(editorControl(window, "playOrStop")->toolTip(), QStringLiteral("Pause"));
    EXPECT_FALSE(editorControl(window, "recordOrStop")->isEnabled());
    EXPECT_DOUBLE_EQ(window.recordStart(), 2.0);
    ASSERT_TRUE(waitUntil([&] { return window.tempRecordLineTime() > 2.3; }));
    // The space bar pauses.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(window.mainWindow(), &space);
    EXPECT_EQ(status(), DocumentStatus::Idle);
    EXPECT_EQ(editorControl(window, "playOrStop")->toolTip(), QStringLiteral("Play"));
    EXPECT_TRUE(editorControl(window, "recordOrStop")->isEnabled());
    EXPECT_DOUBLE_EQ(editLine(), window.tempRecordLineTime());
    EXPECT_GT(editLine(), 2.3);
    EXPECT_LT(editLine(), 29.0);
    const double paused = editLine();
    runFor(300);
    EXPECT_DOUBLE_EQ(editLine(), paused);
}

TEST_F(PlaybackWithServer, WithoutLoopPlaysAcrossMarksAndPausesAtTheEnd) {
    setDocument(3, {1, 2});
    line(1.5);
    play();
    ASSERT_TRUE(waitUntil([&] { return status() == DocumentStatus::Idle; }));
    EXPECT_GE(editLine(), 2.95);
}

// Marks at 1 s and 2 s in 4 s: with loop on, the line wraps to the start of the segment
// playing when loop was turned on, and plays on from there.
TEST_F(PlaybackWithServer, LoopRepeatsTheSegmentPlayingWhenItIsTurnedOn) {
    setDocument(4, {1, 2});
    const struct {
        const char* name;
        double from;
        double loopOnPast; // negative: on before play
        double endAtPlay, endLooped, wrapsTo;
    } cases[] = {
        {"on from the start", 1.5, -1, 2.0, 2.0, 1.0},
        {"turned on late", 0.5, 2.3, 1.0, 4.0, 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        line(c.from);
        editorControl(window, "playLoop")->setChecked(c.loopOnPast < 0);
        play();
        EXPECT_DOUBLE_EQ(window.playback()->runLoopEndLineValue(), c.endAtPlay);
        if (c.loopOnPast >= 0) {
            ASSERT_TRUE(waitUntil([&] { return window.tempRecordLineTime() > c.loopOnPast; }));
            editorControl(window, "playLoop")->setChecked(true);
        }
        EXPECT_DOUBLE_EQ(window.playback()->runLoopEndLineValue(), c.endLooped);
        ASSERT_TRUE(waitUntil([&] { return window.recordStart() == c.wrapsTo; }));
        EXPECT_EQ(status(), DocumentStatus::Playing);
        ASSERT_TRUE(waitUntil([&] { return window.tempRecordLineTime() > c.wrapsTo + 0.2; }));
        EXPECT_LT(window.tempRecordLineTime(), c.endLooped + 0.5);
        window.stopPlaying();
        editorControl(window, "playLoop")->setChecked(false);
    }
}

TEST_F(PlaybackWithServer, AClickOrASplitSeekRepositionsPlayback) {
    setDocument(20, {5, 9});
    line(6);
    play();
    EXPECT_DOUBLE_EQ(window.playback()->runLoopEndLineValue(), 9.0);
    line(3);
    EXPECT_DOUBLE_EQ(window.recordStart(), 3.0);
    EXPECT_DOUBLE_EQ(window.playback()->runLoopEndLineValue(), 5.0);
    ASSERT_TRUE(waitUntil([&] { return window.tempRecordLineTime() > 3.1; }));
    EXPECT_LT(window.tempRecordLineTime(), 5.0);

    window.playback()->seekToNextSplitAction();
    EXPECT_DOUBLE_EQ(window.recordStart(), 5.0);
    EXPECT_DOUBLE_EQ(window.playback()->runLoopEndLineValue(), 9.0);
    ASSERT_TRUE(waitUntil([&] { return window.tempRecordLineTime() > 5.1; }));
    EXPECT_LT(window.tempRecordLineTime(), 9.0);
    // Back to the start of the segment before the one playing.
    window.playback()->seekToLastSplitAction();
    EXPECT_DOUBLE_EQ(window.recordStart(), 0.0);
    EXPECT_DOUBLE_EQ(window.playback()->runLoopEndLineValue(), 5.0);
    EXPECT_EQ(status(), DocumentStatus::Playing);
    window.stopPlaying();
}

TEST_F(PlaybackWithServer, OneChosenChannelPlaysAloneUnlessExporting) {
    setDocument(3, {});
    struct Case {
        int channel;
        std::vector<double> sourceTimes; // of the stretches playing at 1 s, left output first
    };
    const Case cases[] = {
        {0, {1.0}}, {1, {kRightSourceStart + 1}}, {2, {1.0, kRightSourceStart + 1}}};
    for (const Case& c : cases) {
        line(0.5, c.channel);
        play();
        std::vector<AudioSourceItem> items;
        window.playback()->mediaSourceAtTime(1.0, items);
        ASSERT_EQ(items.size(), c.sourceTimes.size()) << c.channel;
        for (size_t i = 0; i < items.size(); ++i)
            EXPECT_NEAR(items[i].playStartTime(), c.sourceTimes[i], 1e-9) << c.channel;
        // An export hears both channels.
        window.audioPlayManager()->movie()->setExportMovie(true);
        items.clear();
        window.playback()->mediaSourceAtTime(1.0, items);
        EXPECT_EQ(items.size(), 2u) << c.channel;
        window.audioPlayManager()->movie()->setExportMovie(false);
        window.stopPlaying();
    }
}

TEST_F(PlaybackWithServer, RecordingGoesIntoBothChannelsAtTheLineAsOneUndoStep) {
    setDocument(10, {});
    line(4, 0); // the edit channel does not matter
    window.recording()->recordOrStopAction();
    ASSERT_EQ(status(), DocumentStatus::Recording);
    for (QPushButton* button :
         {editorControl(window, "playOrStop"), editorControl(window, "seekToNextSplit"),
          editorControl(window, "playLoop"), editorControl(window, "showID3AndSplit")})
        EXPECT_FALSE(button->isEnabled()) << button->toolTip().toStdString();
    // As its menu item: a mark can be set where the recording is.
    EXPECT_TRUE(editorControl(window, "addSplit")->isEnabled());
    EXPECT_FALSE(window.validateMenuCommand(MenuCommand::Undo));
    const QString path = window.recording()->recordPath();
    EXPECT_TRUE(path.startsWith(store.workspacePath()));
    ASSERT_TRUE(waitUntil([&] { return pane().recordLength() >= 1.0; }));
    // The line stands at the end of what has been recorded.
    EXPECT_NEAR(editLine(), 4.0 + pane().recordLength(), 1e-9);
    ASSERT_TRUE(waitUntil([&] { return window.audioRecordControl()->recordAudioLength() >= 3.0; }));
    const double clock = window.audioRecordControl()->recordAudioLength();
    window.recording()->recordOrStopAction();
    // The file is decoded on a worker; the document stays in its recording status until then.
    EXPECT_EQ(status(), DocumentStatus::Recording);
    ASSERT_TRUE(waitUntil([&] { return status() == DocumentStatus::Idle; }));
    EXPECT_TRUE(editorControl(window, "playOrStop")->isEnabled());
    // What goes in is what the file holds as ffmpeg decodes it, not the clock's reading.
    const double length = double(testsupport::ffmpegDecode(path.toStdString()).size()) / 2 / 44100;
    EXPECT_NEAR(length, clock, 0.25);

    for (AudioEditController* c :
         {window.leftAudioEditController(), window.rightAudioEditController()}) {
        EXPECT_NEAR(c->lengthOfDataSource(), 10.0 + length, 1e-6) << c->ID().toStdString();
        const auto items = itemsOf(*c);
        ASSERT_GE(items.size(), 3u);
        EXPECT_NEAR(std::get<2>(items.front()), 4.0, 1e-9);
        EXPECT_EQ(std::get<0>(items[1]), path + c->ID());
        // The former 4 s point follows it.
        EXPECT_NEAR(std::get<1>(items.back()) - std::get<1>(items.front()), 4.0, 1e-9);
    }
    EXPECT_NEAR(editLine(), 4.0 + length, 1e-6);
    EXPECT_TRUE(QFile::exists(path));

    window.undoManager()->undo();
    for (AudioEditController* c :
         {window.leftAudioEditController(), window.rightAudioEditController()})
        EXPECT_NEAR(c->lengthOfDataSource(), 10.0, 1e-9) << c->ID().toStdString();
    // Still there for redo.
    EXPECT_TRUE(QFile::exists(path));
    window.undoManager()->redo();
    EXPECT_NEAR(window.rightAudioEditController()->lengthOfDataSource(), 10.0 + length, 1e-6);
}

// A disk that fills during a recording stops it; what was written goes into the document and
// the state line says why.
TEST_F(PlaybackWithServer, AFullDiskStopsTheRecordingAndKeepsWhatWasWritten) {
    {
        testsupport::FileSizeLimit limit(200'000); // about half a second of the recording
        window.recording()->recordOrStopAction();
        ASSERT_EQ(status(), DocumentStatus::Recording);
        EXPECT_TRUE(waitUntil([&] { return status() == DocumentStatus::Idle; }, 5000));
    }
    EXPECT_EQ(window.mainWindow()->statusBar()->currentMessage().toStdString(),
              "Recording stopped: Not enough space in " + dir.path().string() +
                  ". What was recorded until then is in the document.");
    const double length = window.leftAudioEditController()->lengthOfDataSource();
    EXPECT_GT(length, 0.2);
    EXPECT_LT(length, 3.0);
    EXPECT_TRUE(window.undoManager()->canUndo());
}

TEST_F(PlaybackWithServer, RecordingsIntoAnEmptyDocumentUseAFileEach) {
    const auto [first, firstPath] = record(0.5);
    ASSERT_GT(first, 0.0);
    EXPECT_NEAR(window.leftAudioEditController()->lengthOfDataSource(), first, 1e-6);
    const auto [second, secondPath] = record(0.5);
    ASSERT_GT(second, 0.0);
    EXPECT_NE(firstPath, secondPath);
    EXPECT_NEAR(window.rightAudioEditController()->lengthOfDataSource(), first + second, 1e-6);
}

} // namespace
