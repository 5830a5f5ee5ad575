// What the editor window tells and asks before it loses work: a failed or stopped export,
// closing during an export or an open, files that must not be opened at all, and a drop that
// decodes without holding the window.
#include "Editor/Control/EditWindowController.h"
#include "EditorControl.h"

#include "AudioData/AudioDataManager.h"
#include "Control/FileManagerReveal.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/AudioExportController.h"
#include "Editor/Control/EditWindowOpening.h"
#include "Editor/Control/EditWindowSession.h"
#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/Model/SplitMarkInformation.h"
#include "Editor/Model/UndoManager.h"
#include "Editor/View/AudioEditView.h"
#include "Editor/View/ExportSettingsView.h"
#include "View/ResultLineView.h"
#include "WndController/PromptHook.h"

#include "FileSizeLimit.h"
#include "Fixtures.h"
#include "PrivateSettings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QMainWindow>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The static local asks for the fixture once per run of the program; every later call returns the
// same path.
QString tone() {
    static const std::string path = testsupport::fixture(
        "tone-440-stereo-44100-3s.wav",
        "-f lavfi -i sine=frequency=440:duration=3:sample_rate=44100 -ac 2 -c:a pcm_s16le");
    return QString::fromStdString(path);
}

// Unlike tone(), not yet in the store: a drop of it must decode.
QString tone2() {
    static const std::string path = testsupport::fixture(
        "tone-880-stereo-44100-2s.wav",
        "-f lavfi -i sine=frequency=880:duration=2:sample_rate=44100 -ac 2 -c:a pcm_s16le");
    return QString::fromStdString(path);
}

// Returns sorted names, so two snapshots of a folder compare with ==. QDir::Files leaves out
// subfolders, and a folder that does not exist gives an empty list too, so an empty result does
// not prove that the folder is there.
QStringList filesIn(const std::filesystem::path& folder) {
    return QDir(QString::fromStdString(folder.string())).entryList(QDir::Files);
}

// Gives each test a real window over a store of its own in temporary folders. The desktop hooks
// are replaced: the folder prompt returns out_, and questions are recorded and answered from
// answer_, so no test waits for a user.
class EditWindowControllerClosingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testsupport::usePrivateSettings("EditWindowControllerClosingTest");
    }

    // The initialisers rely on member order: workspace_ has to exist before store_ takes a path in
    // it, and store_ before the window gets its address.
    EditWindowControllerClosingTest()
        : store_(QString::fromStdString(workspace_.file("ws"))),
          window_(std::make_unique<EditWindowController>(QStringLiteral("EditWindowController"),
                                                         &store_)) {
        window_->mainWindow()->setWindowOpacity(1.0);
        window_->mainWindow()->show();
        AudioExportController* exporter = window_->audioExportController();
        // Renders go to a folder beside the store's "ws", so a test can check either one for
        // leftovers without the other's files in the way.
        exporter->setWorkspace(QString::fromStdString(workspace_.file("render")));
        QDir().mkpath(QString::fromStdString(workspace_.file("render")));
        FileManagerReveal::setShower([](const QList<QUrl>&) {});
        PromptHook::setChooseFolder([this](QWidget*, const QString&, const QString&) {
            return QString::fromStdString(out_.path().string());
        });
        // Answers with the index of the button whose label equals answer_. A label the question
        // does not offer falls back to its cancel button, so a test has to name a button exactly
        // to agree to anything.
        PromptHook::setAsk([this](QWidget*, const PromptHook::Question& question) {
            asked_ << question.text;
            details_ << question.informativeText;
            return question.buttons.indexOf(answer_) >= 0 ? int(question.buttons.indexOf(answer_))
                                                          : question.cancelButton;
        });
    }
    ~EditWindowControllerClosingTest() override {
        // The window goes first, while the hooks are still in place. Two of them capture this
        // fixture, so they must be cleared before it is gone or they would keep a pointer to a
        // dead object.
        window_.reset();
        PromptHook::setAsk({});
        FileManagerReveal::setShower({});
        PromptHook::setChooseFolder({});
    }

    // Turns the asynchronous open into a call that returns its verdict. The callback writes to
    // locals by reference, so this must not return before the callback has run.
    bool open(const QString& path) {
        QEventLoop loop;
        bool accepted = false, finished = false;
        window_->opening()->openActionThread(path, [&](bool ok) {
            accepted = ok;
            finished = true;
            loop.quit();
        });
        // The callback may run before openActionThread() returns. quit() has no effect on a loop
        // that is not running yet, so exec() would then wait for ever; the flag skips it.
        if (!finished) loop.exec();
        return accepted;
    }

    // Through the window's command as the user would; waits for its end.
    AudioExportController::Outcome exportNow(bool cancelAtOnce = false) {
        AudioExportController* exporter = window_->audioExportController();
        exporter->accessoryView()->formatSettingButton()->setCurrentIndex(2); // WAV
        // The spy is connected before the command so that it records the end signal however early
        // it comes.
        QSignalSpy ended(exporter, &AudioExportController::exportEnded);
        window_->performMenuCommand(MenuCommand::Export);
        exporter->settingsDialog()->accept();
        if (cancelAtOnce) window_->audioExportController()->cancelExport();
        // wait() succeeds on a signal that arrives after it begins, so the export must not end
        // inside accept() or cancelExport(). EXPECT is used because ASSERT cannot stand in a
        // function that returns a value.
        EXPECT_TRUE(ended.wait(60000));
        // After a timeout the spy is empty and front() would be undefined, hence the default
        // Outcome. Otherwise the first front() is the emission and the second its first argument.
        return ended.isEmpty() ? AudioExportController::Outcome{}
                               : ended.front().front().value<AudioExportController::Outcome>();
    }

    SplitMarkInforManager& marks() {
        return *window_->audioEditViewController()->splitMarkInforManager();
    }

    // Destruction runs in reverse order: the window before the store it points to, and the store
    // before the folders it works in.
    testsupport::TempDir workspace_, out_;
    AudioDataManager store_;
    std::unique_ptr<EditWindowController> window_;
    QStringList asked_, details_;
    QString answer_;
};

TEST_F(EditWindowControllerClosingTest, AStoppedExportKeepsNothingAndLeavesEarlierFiles) {
    ASSERT_TRUE(open(tone()));
    // One mark at 1 s cuts the 3 s tone into 0 to 1 s and 1 to 3 s, hence the two files expected
    // below.
    marks().insertSplitMarkInfor(std::make_unique<SplitMarkInformation>(1.0));
    const AudioExportController::Outcome first = exportNow();
    ASSERT_EQ(first.files.size(), 2);
    const QStringList earlier = filesIn(out_.path());

    // The second export has the same segments and the same target folder, so deleting by name
    // during cleanup could hit the first run's files. The check below compares names, not
    // contents.
    const AudioExportController::Outcome stopped = exportNow(true);
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_TRUE(stopped.files.isEmpty());
    EXPECT_TRUE(stopped.errors.isEmpty());
    EXPECT_EQ(filesIn(out_.path()), earlier);
    EXPECT_TRUE(filesIn(workspace_.path() / "render").isEmpty()) << "the render is deleted";
    EXPECT_EQ(window_->operationStatus(), DocumentStatus::Idle);
    EXPECT_TRUE(asked_.isEmpty()) << "a stop is not an error";
}

TEST_F(EditWindowControllerClosingTest, AWriteThatFailsIsToldAndLeavesNoPartialFile) {
    ASSERT_TRUE(open(tone()));
    // Declared outside the block so that the size limit ends with the export and does not affect
    // the checks that follow.
    AudioExportController::Outcome outcome;
    {
        // Less than the render of 3 s needs.
        const testsupport::FileSizeLimit full(64 * 1024);
        // The limit is 65,536 bytes, while 3 s of stereo at 44,100 Hz is 264,600 samples, too many
        // even at one byte each.
        outcome = exportNow();
    }
    ASSERT_EQ(outcome.errors.size(), 1);
    EXPECT_TRUE(outcome.files.isEmpty());
    // The hook appends to asked_ and details_ together, so this one size check covers the front()
    // calls on both.
    ASSERT_EQ(asked_.size(), 1);
    EXPECT_TRUE(asked_.front().startsWith(QStringLiteral("Could not write 'audiotemp_")))
        << asked_.front().toStdString();
    EXPECT_TRUE(asked_.front().endsWith(QStringLiteral(": No space left on device")))
        << asked_.front().toStdString();
    EXPECT_EQ(details_.front(), QStringLiteral("No file was written."));
    EXPECT_TRUE(filesIn(out_.path()).isEmpty());
    EXPECT_TRUE(filesIn(workspace_.path() / "render").isEmpty());
    EXPECT_EQ(window_->operationStatus(), DocumentStatus::Idle);
}

TEST_F(EditWindowControllerClosingTest, ASuccessfulExportSaysWhatItWroteAndWhere) {
    ASSERT_TRUE(open(tone()));
    marks().insertSplitMarkInfor(std::make_unique<SplitMarkInformation>(1.0));
    exportNow();
    // The message goes on with a temporary folder that differs from run to run, so the test
    // compares just the start.
    const QString text = editorControl<ResultLineView>(*window_, "resultLine")->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Exported 2 files to "))) << text.toStdString();
    // isVisibleTo() tells whether the button would show when the main window does, so the result
    // does not depend on the window's own state.
    EXPECT_TRUE(editorControl<ResultLineView>(*window_, "resultLine")
                    ->showButton()
                    ->isVisibleTo(window_->mainWindow()));
}

TEST_F(EditWindowControllerClosingTest, AnExportTheWorkspaceCannotHoldIsRefusedBeforeItStarts) {
    ASSERT_TRUE(open(tone()));
    // 1e9 s × 44,100 frames × 2 channels × 4 bytes is 352.8e12 bytes, which rounds to the 353 TB
    // in the message. The 3 s tone adds about 1 MB and does not change the figure.
    window_->insertMuteOfLength(1e9); // 32 years: its render would be 353 TB
    asked_.clear();
    AudioExportController* exporter = window_->audioExportController();
    exporter->accessoryView()->formatSettingButton()->setCurrentIndex(2); // WAV
    // exportNow() would go on to wait for an end signal. Here the refusal has to be complete when
    // accept() returns, so the checks follow directly.
    QSignalSpy ended(exporter, &AudioExportController::exportEnded);
    window_->performMenuCommand(MenuCommand::Export);
    exporter->settingsDialog()->accept();
    EXPECT_FALSE(window_->isExporting());
    ASSERT_EQ(asked_.size(), 1);
    // The middle of the message depends on the machine's folder and free space, so its two ends
    // are checked separately.
    EXPECT_TRUE(asked_.front().startsWith(QStringLiteral("The export needs 353 TB in ")))
        << asked_.front().toStdString();
    EXPECT_TRUE(asked_.front().endsWith(QStringLiteral(" free."))) << asked_.front().toStdString();
    EXPECT_TRUE(details_.front().startsWith(QStringLiteral("Nothing was exported.")));
    EXPECT_TRUE(filesIn(out_.path()).isEmpty());
    EXPECT_TRUE(filesIn(workspace_.path() / "render").isEmpty());
    EXPECT_EQ(window_->operationStatus(), DocumentStatus::Idle);
}

TEST_F(EditWindowControllerClosingTest, ClosingDuringAnExportStopsItWhenTheUserAgrees) {
    ASSERT_TRUE(open(tone()));
    AudioExportController* exporter = window_->audioExportController();
    QSignalSpy ended(exporter, &AudioExportController::exportEnded);
    window_->performMenuCommand(MenuCommand::Export);
    exporter->settingsDialog()->accept();
    ASSERT_TRUE(window_->isExporting());

    // answer_ has not been set, so the hook takes the cancel button: the window stays open and the
    // export goes on.
    EXPECT_FALSE(window_->canCloseWindow());
    EXPECT_EQ(asked_, QStringList{QStringLiteral("Stop exporting?")});
    EXPECT_TRUE(window_->isExporting()) << "Keep Exporting";

    answer_ = QStringLiteral("Stop Exporting");
    // Agreeing still returns false, because the export stops asynchronously. The end signal must
    // come after this call, since the wait() below counts new signals.
    EXPECT_FALSE(window_->canCloseWindow()) << "closes once the export has stopped";
    ASSERT_TRUE(ended.wait(10000));
    EXPECT_TRUE(ended.front().front().value<AudioExportController::Outcome>().cancelled);
    EXPECT_TRUE(filesIn(out_.path()).isEmpty());
}

TEST_F(EditWindowControllerClosingTest, OnlyRegularFilesAreOpened) {
    const std::string fifo = out_.file("pipe.wav");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Each path fails differently if it is read: a pipe without a writer blocks on open, /dev/zero
    // never ends, a folder has no bytes to decode, and the last does not exist.
    const std::string cases[] = {fifo, out_.path().string(), "/dev/zero", out_.file("missing")};
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(open(QString::fromStdString(path)));
        EXPECT_FALSE(window_->canAcceptFileWithName(QString::fromStdString(path)));
        // The 2 s cover both calls above, the open and the drop's acceptance check.
        EXPECT_LT(timer.elapsed(), 2000) << "nothing blocks on it";
    }
    EXPECT_TRUE(EditWindowOpening::isOpenableFile(tone()));
    EXPECT_EQ(window_->lengthOfDataSource(), 0);
}

TEST_F(EditWindowControllerClosingTest, FilesWithoutAudioAreRefusedInWords) {
    const std::string fifo = out_.file("pipe.wav");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    testsupport::writeFile(out_.file("notes.txt"), "Shopping: milk, eggs\n");
    testsupport::writeFile(out_.file("empty.wav"), "");
    // A folder named like an audio file shows that the extension alone does not decide.
    QDir().mkpath(QString::fromStdString(out_.file("Album.wav")));
    // One sample at 44,100 Hz lasts about 0.00002 s, far below the 0.1 s minimum, yet the file has
    // a valid header and decodes.
    const QString oneSample = QString::fromStdString(testsupport::fixture(
        "tone-440-stereo-44100-1sample.wav",
        "-f lavfi -i sine=frequency=440:sample_rate=44100:duration=1 -af atrim=end_sample=1 "
        "-ac 2 -c:a pcm_s16le"));
    const std::pair<QString, QString> cases[] = {
        {QString::fromStdString(out_.file("notes.txt")),
         "notes.txt holds no audio Tessaro can read."},
        {QString::fromStdString(out_.file("empty.wav")), "empty.wav is empty."},
        {QString::fromStdString(out_.file("Album.wav")), "Album.wav is a folder."},
        {oneSample, QFileInfo(oneSample).fileName() +
                        " is too short to edit: it holds less than 0.1 s of audio."},
        {QString::fromStdString(fifo), "pipe.wav is not a regular file."},
        {QString::fromStdString(out_.file("gone.mp3")), "gone.mp3 does not exist."},
    };
    // Each file goes through both routes, open and drop, and has to give the same words. asked_ is
    // cleared before each route so that one message cannot stand in for the other.
    for (const auto& [path, words] : cases) {
        SCOPED_TRACE(path.toStdString());
        asked_.clear();
        EXPECT_FALSE(open(path));
        EXPECT_EQ(asked_, QStringList{words}) << "Open";

        asked_.clear();
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        QWidget* overlay = window_->audioEditViewController()->audioEditView();
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton,
                              Qt::NoModifier);
        // Qt sends a drag enter before a drop, so the test does too. sendEvent() returns after
        // delivery, which lets the events and the mime data live on the stack.
        QCoreApplication::sendEvent(overlay, &enter);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(overlay, &drop);
        // A file with an audio header is taken and decoded before it is found wanting.
        for (int i = 0; i < 400 && window_->isOpeningFile(); ++i)
            QTest::qWait(25);
        // The loop above waits at most 400 × 25 ms, or 10 s. Comparing with a list of one also
        // shows that the enter and the drop together asked just once.
        EXPECT_EQ(asked_, QStringList{words}) << "drop";
    }
    EXPECT_EQ(window_->lengthOfDataSource(), 0);
}

TEST_F(EditWindowControllerClosingTest, ADocumentOfOpenedFilesOnlyClosesWithoutAQuestion) {
    ASSERT_TRUE(open(tone()));
    ASSERT_TRUE(open(tone2()));
    EXPECT_FALSE(window_->hasUnsavedChanges());
    EXPECT_TRUE(window_->canCloseWindow());
    EXPECT_TRUE(asked_.isEmpty()) << asked_.join(' ').toStdString();

    // An edit is work; taking it back leaves opened files only again.
    window_->audioEditViewController()->selectAllContents();
    // With everything selected, this empties the document, so even an empty document counts as
    // changed when an edit made it so.
    window_->deleteAction();
    EXPECT_TRUE(window_->hasUnsavedChanges());
    EXPECT_FALSE(window_->canCloseWindow()) << "Cancel";
    ASSERT_EQ(asked_.size(), 1);
    EXPECT_TRUE(asked_.front().startsWith(QStringLiteral("Discard the changes in ")));
    window_->undoManager()->undo();
    EXPECT_FALSE(window_->hasUnsavedChanges());

    // Into a saved session, an opened file is a change of that session.
    const QString session = QString::fromStdString(out_.file("kept.tessaro"));
    QString error;
    // Saving makes the present state the unchanged one, and the open after it is then measured
    // against the saved session.
    ASSERT_TRUE(window_->editWindowSession()->saveSession(session, &error)) << error.toStdString();
    EXPECT_FALSE(window_->hasUnsavedChanges());
    ASSERT_TRUE(open(tone()));
    EXPECT_TRUE(window_->hasUnsavedChanges());
}

TEST_F(EditWindowControllerClosingTest, ClosingWhileAFileOpensStopsTheDecode) {
    // Long enough that decoding it takes far more than the close may.
    const QString longTone = QString::fromStdString(testsupport::fixture(
        "tone-440-stereo-44100-600s.mp3",
        "-f lavfi -i sine=frequency=440:duration=600:sample_rate=44100 -ac 2 -c:a libmp3lame "
        "-b:a 64k"));
    // No callback is passed: the window is destroyed during the decode, and nothing here waits for
    // a result.
    window_->opening()->openActionThread(longTone);
    ASSERT_TRUE(window_->isOpeningFile());
    EXPECT_TRUE(window_->canCloseWindow());
    QElapsedTimer timer;
    timer.start();
    // Destroying the window has to end the decode as well. The time limit fails the test if the
    // destructor waits for all 600 s of audio to be decoded.
    window_.reset();
    EXPECT_LT(timer.elapsed(), 1000);
    // store_ outlives the window, so it can still be asked. The key is the file's path with "_0"
    // added for its first channel.
    EXPECT_EQ(store_.findAudioDataItem(longTone + QStringLiteral("_0")), nullptr);
    EXPECT_TRUE(filesIn(workspace_.path() / "ws").isEmpty()) << "its channel files are gone";
}

TEST_F(EditWindowControllerClosingTest, ADropIsAcceptedAtOnceAndDecodedOnTheWorker) {
    ASSERT_TRUE(open(tone()));
    const double length = window_->lengthOfDataSource();
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(window_->canAcceptFileWithName(tone2()));
    QEventLoop loop;
    bool inserted = false;
    window_->opening()->didAcceptFileWithNameAtTime(tone2(), 1.0, [&](bool ok) {
        inserted = ok;
        loop.quit();
    });
    // The callback must not have run yet: its quit() would be lost before exec(), and the loop
    // below would never end.
    EXPECT_TRUE(window_->isOpeningFile()) << "decoding, the window answers";
    EXPECT_LT(timer.elapsed(), 500);
    EXPECT_FALSE(window_->canAcceptFileWithName(tone())) << "one file at a time";
    loop.exec();
    EXPECT_TRUE(inserted);
    // The 2 s tone goes in at 1 s and overwrites nothing, so 3 s become 5 s.
    EXPECT_NEAR(window_->lengthOfDataSource(), length + 2.0, 1e-3);
}

} // namespace
