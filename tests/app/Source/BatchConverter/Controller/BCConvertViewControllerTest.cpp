/*
 * Runs real batches through the converter window and checks the files written, the result line,
 * the rows' failure reasons, cancelling, the overlay that blocks input and the refusal to close. A
 * batch works in the background: convertAction() starts it, and its end arrives through the event
 * loop as batchEnded, which the tests wait for before they read results. Tests that only need a
 * running batch import a long file, then cancel and wait for the end. The choosers are answered
 * through PromptHook, which has to be emptied again afterwards.
 */
#include "ConverterWindowFixture.h"

#include "BatchConverter/BCControl/BatchConvertOperation.h"
#include "BatchConverter/BCView/ConvertProgressView.h"
#include "BatchConverter/BCView/FullWindowConvertView.h"
#include "Control/Workspace.h"
#include "View/ResultLineView.h"
#include "WndController/PromptHook.h"

#include <QAction>
#include <QCheckBox>
#include <QMessageBox>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// Adds the output folder, a listing of it and a wait for the batch's end to the window fixture.
class BCConvertViewControllerTest : public ConverterWindowTest {
protected:
    fs::path out() { return dir_.path() / "out"; }
    // Sorted because a directory is listed in no fixed order. A folder that does not exist yet
    // counts as empty.
    std::vector<std::string> written() {
        std::vector<std::string> names;
        if (fs::exists(out()))
            for (const auto& e : fs::directory_iterator(out()))
                names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Jumps the overlay's fade to its end so that tests do not wait for it in real time. An
    // animation that is not running is left alone.
    void finishOverlayFade() {
        QPropertyAnimation* fade = convert().overlayAnimation();
        if (fade->state() == QAbstractAnimation::Running) fade->setCurrentTime(fade->duration());
    }
    // Runs the event loop until the batch's worker has handed its end over.
    void waitForBatchEnd() {
        QSignalSpy ended(&convert(), &BCConvertViewController::batchEnded);
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
        // own checks still run.
        ASSERT_TRUE(ended.wait(60000));
        finishOverlayFade();
    }
};

} // namespace

TEST_F(BCConvertViewControllerTest, ABatchWritesEveryFileAndShowsThemWhenDone) {
    import({file("song.wav"), file("bad.mp3", 1, true), file("song.flac")});
    convert().parallelCheckbox()->setChecked(false);
    // The bad file is dropped at import; a file broken after import is skipped at conversion.
    testsupport::writeFile(dir_.file("song.flac"), "broken since");
    fs::create_directories(out());
    // The name song.mp3 is taken before the batch starts, so the converted file has to become
    // song_1.mp3.
    testsupport::writeFile((out() / "song.mp3").string(), "keep me");
    convert().convertAction();
    EXPECT_TRUE(convert().isConverting());
    // Three paths were given, but the bad one was never added. The file broken later still counts,
    // as it is in the list.
    EXPECT_EQ(convert().totalConvertCount(), 2);
    waitForBatchEnd();
    EXPECT_FALSE(convert().isConverting());
    // Counts the files dealt with, failed ones included: one converted and one failed make 2.
    EXPECT_EQ(convert().finishedCount(), 2);
    EXPECT_EQ(written(), (std::vector<std::string>{"song.mp3", "song_1.mp3"}));
    // Only the file this batch wrote is shown, not the song.mp3 that was there before.
    EXPECT_EQ(revealed_, QStringList{QString::fromStdString((out() / "song_1.mp3").string())});
    EXPECT_EQ(records()[0]->outputPath, revealed_.value(0));
    EXPECT_FLOAT_EQ(convert().convertPercent(), 1.0f);
    // The window says how it went; the failed row says why.
    const QString summary = window_->resultLine()->text();
    // Only the start is compared, since the time taken differs from run to run.
    EXPECT_TRUE(summary.startsWith(QStringLiteral("1 converted, 1 failed · in ")))
        << summary.toStdString();
    EXPECT_TRUE(records()[0]->failedReason.isEmpty());
    EXPECT_FALSE(records()[1]->failedReason.isEmpty());
    // The next line dereferences the row, so a missing one has to stop the test here.
    ASSERT_TRUE(table().rowOf(records()[1].get()));
    EXPECT_EQ(table().rowOf(records()[1].get())->toolTip(), records()[1]->failedReason);
}

// A source cut off part way is written as far as it decodes, and its row says where it ended,
// whether its container states its length (WAV) or not (Ogg).
TEST_F(BCConvertViewControllerTest, ACutSourceIsWrittenAndItsRowSaysItEndedEarly) {
    QStringList paths;
    for (const char* ext : {"wav", "ogg"}) {
        // Four seconds of tone in each container. Half of the bytes is kept below, which ends the
        // sound somewhere inside the first ten seconds.
        const std::string whole = testsupport::fixture(
            std::string("tone-440-stereo-44100-4s.") + ext,
            "-f lavfi -i sine=frequency=440:sample_rate=44100:duration=4 -ac 2");
        std::ifstream in(whole, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        paths << QString::fromStdString(dir_.file(std::string("cut.") + ext));
        testsupport::writeFile(paths.back().toStdString(), bytes.substr(0, bytes.size() / 2));
    }
    import(paths);
    ASSERT_EQ(records().size(), 2u);
    convert().convertAction();
    waitForBatchEnd();
    // Both sources are called cut, so the second output gets the _1 suffix. The files stay on disk
    // although the summary counts both as failed.
    EXPECT_EQ(written(), (std::vector<std::string>{"cut.mp3", "cut_1.mp3"}));
    EXPECT_TRUE(window_->resultLine()->text().startsWith(QStringLiteral("0 converted, 2 failed")))
        << window_->resultLine()->text().toStdString();
    // A screen reader is told the same line.
    EXPECT_EQ(window_->resultLine()->accessibleName(), window_->resultLine()->text());
    for (const auto& record : records()) {
        // The last digit of the seconds is left open, because where exactly the decoding stops
        // depends on the container.
        EXPECT_TRUE(record->failedReason.startsWith(record->path + " ended early at 0:0"))
            << record->failedReason.toStdString();
        EXPECT_TRUE(record->failedReason.endsWith("; the rest could not be read"));
    }
}

TEST_F(BCConvertViewControllerTest, CancelDuringTheSecondOfFiveKeepsOnlyTheFirst) {
    QStringList paths;
    for (const char* name : {"1.wav", "2.wav", "3.wav", "4.wav", "5.wav"})
        paths << file(name, 40);
    import(paths);
    // One file at a time, so that the first is finished and the third not begun when the cancel
    // comes.
    convert().parallelCheckbox()->setChecked(false);
    convert().convertAction();
    const BatchConvertOperation* op = convert().convertOperation();
    // The first file's share of the whole batch: 40 of 200 seconds, or 0.2. The loop waits until
    // progress reaches 0.2 + 2 / 200 = 0.21, two seconds into the second file.
    const double first = records()[0]->seconds() / op->totalTime();
    while (op->progress() < first + 2.0 / op->totalTime())
        QTest::qWait(2);
    QTest::mouseClick(convert().cancelButton(), Qt::LeftButton);
    waitForBatchEnd();
    // The second file was begun but nothing of it is left in the folder.
    EXPECT_EQ(written(), std::vector<std::string>{"1.mp3"});
    EXPECT_EQ(convert().finishedCount(), 1);
    EXPECT_TRUE(revealed_.isEmpty()); // not shown after a cancel, check box or not
    EXPECT_FALSE(convert().isConverting());
}

TEST_F(BCConvertViewControllerTest, TheOverlaySwallowsClicksKeysAndShortcuts) {
    import({file("long.wav", 40), file("other.wav")});
    int shortcutFired = 0;
    auto* deleteAction = new QAction(window_->mainWindow());
    // The action carries the Select All key, so the Ctrl+A sent below would trigger it if the
    // overlay let the key through.
    deleteAction->setShortcut(QKeySequence::SelectAll);
    window_->mainWindow()->addAction(deleteAction);
    QObject::connect(deleteAction, &QAction::triggered, [&] { ++shortcutFired; });
    // Shortcuts fire only in the active window; without this the count of zero would prove little.
    window_->mainWindow()->activateWindow();

    convert().convertAction();
    FullWindowConvertView* overlay = convert().fullWindowConvertingView();
    ASSERT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->geometry(), window_->mainWindow()->centralWidget()->rect());
    // A click on the Delete button's place reaches the overlay, not the button.
    QWidget* deleteButton = source().deleteButton();
    // The button and the overlay have different parents, so the point goes through global
    // coordinates.
    const QPoint onDelete =
        overlay->mapFromGlobal(deleteButton->mapToGlobal(deleteButton->rect().center()));
    EXPECT_EQ(QApplication::widgetAt(overlay->mapToGlobal(onDelete)), overlay);
    const int beeps = overlay->beepCount();
    QTest::mouseClick(overlay, Qt::LeftButton, {}, onDelete);
    QTest::keyClick(overlay, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(overlay, Qt::Key_Delete);
    // One beep for the click and one for each of the two keys.
    EXPECT_EQ(overlay->beepCount(), beeps + 3);
    EXPECT_EQ(shortcutFired, 0);
    EXPECT_FALSE(window_->validateMenuCommand(MenuCommand::Delete));
    EXPECT_FALSE(window_->validateMenuCommand(MenuCommand::SelectAll));
    EXPECT_EQ(records().size(), 2u);

    // The batch is ended before the test returns, so no worker is left running.
    convert().canvelConvertAction();
    waitForBatchEnd();
}

TEST_F(BCConvertViewControllerTest, ClosingIsRefusedDuringABatch) {
    // Counts how often the window asks for the guide to be shown, which should happen on a real
    // close only.
    struct Guide : AudioConvertWindowControllerDelegate {
        int shown = 0;
        void showGuideWnd() override { ++shown; }
    } guide;
    window_->setDelegate(&guide);
    import({file("long.wav", 40)});
    convert().convertAction();
    // close() returns false when the window refuses. The warning must not block, or this call
    // would not return while it is open.
    EXPECT_FALSE(window_->mainWindow()->close());
    EXPECT_TRUE(window_->mainWindow()->isVisible());
    // The warning is found as a child of the main window, so it has to be created with that
    // parent.
    auto* warning = window_->mainWindow()->findChild<QMessageBox*>();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->text(),
              QStringLiteral("The program is converting, please stop the audio converting!"));
    EXPECT_EQ(warning->windowTitle(), QStringLiteral("Warning:"));
    EXPECT_EQ(guide.shown, 0);
    EXPECT_TRUE(convert().isBatchRunning());
    warning->accept();

    convert().canvelConvertAction();
    waitForBatchEnd();
    // Once the batch has ended the same call succeeds, and the delegate is told exactly once.
    EXPECT_TRUE(window_->mainWindow()->close());
    EXPECT_EQ(guide.shown, 1);
    // The delegate is a local object, so the window must let go of it before it is destroyed.
    window_->setDelegate(nullptr);
}

TEST_F(BCConvertViewControllerTest, TheProgressLabelCyclesItsDots) {
    QStringList seen;
    // Four calls a second apart for three texts, so the cycle has time to come round. A text seen
    // before is not added again.
    for (int i = 0; i < 4; ++i) {
        convert().setConvertingLabelString();
        if (!seen.contains(convert().convertingLabel()->text()))
            seen << convert().convertingLabel()->text();
        QTest::qWait(i < 3 ? 1000 : 0);
    }
    // Sorted so that it does not matter which number of dots comes first.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (QStringList{"Converting .", "Converting ..", "Converting ..."}));
}

// Needs no window: the function returns the folder's path below the workspace and creates the
// folder if it is absent.
TEST(BCConvertViewControllerPaths, TheWorkspaceFolderIsMadeOnDemand) {
    testsupport::TempDir dir;
    const QString workspace = QString::fromStdString(dir.path().string());
    const QString folder =
        BCConvertViewController::tempFileDirectory(workspace, QStringLiteral("TempAudioConverter"));
    EXPECT_EQ(folder, workspace + QStringLiteral("/TempAudioConverter"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

// The output folder and the files to add are asked through PromptHook, as every chooser is, so
// a script can answer them; a declined chooser changes nothing.
TEST_F(BCConvertViewControllerTest, TheChoosersAnswerThroughThePromptHook) {
    const QString before = convert().outputPathField()->text();
    // The hook reads the answer by reference, so one hook serves both calls: the empty string
    // stands for a declined chooser, then a folder is set.
    QString answer, startedIn;
    PromptHook::setChooseFolder([&](QWidget*, const QString&, const QString& start) {
        startedIn = start;
        return answer;
    });
    convert().changeOutputPathAction();
    EXPECT_EQ(startedIn, before);
    EXPECT_EQ(convert().outputPathField()->text(), before) << "declined";
    answer = QString::fromStdString(dir_.file("elsewhere"));
    convert().changeOutputPathAction();
    // The hook refers to this test's local variables and must not stay installed after it.
    PromptHook::setChooseFolder({});
    EXPECT_EQ(convert().outputPathField()->text(), answer);

    const QString song = file("song.wav");
    PromptHook::setChooseFiles([&](QWidget*, const QString&) { return QStringList{song}; });
    QSignalSpy done(&source(), &BCSourceViewController::importFinished);
    source().addFilesButtonAction();
    // The hook can go at once, since the files have been asked for by now; the import itself is
    // waited for below.
    PromptHook::setChooseFiles({});
    ASSERT_TRUE(done.wait(20000));
    EXPECT_EQ(names(), QStringList{"song.wav"});
}
