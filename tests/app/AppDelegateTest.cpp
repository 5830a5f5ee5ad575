/*
 * Starts the application's delegate inside a private temporary directory and drives it as a user
 * would, through launcher tiles, menus, keys, file arguments and quitting. Each test calls
 * start(), directly or through startWithAnOpenTone(), and then reaches the windows through the
 * launcher and the delegate's list of editors. Fades are jumped to their ends instead of waited
 * for, and the program's questions are answered by a handler given to PromptHook. The recovery
 * tests lay out a workspace before start(), because launching is what recovers or discards it.
 */
#include "AppDelegate.h"

#include "AudioData/EditSessionFile.h"
#include "Control/Workspace.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/EditWindowController.h"
#include "Editor/Control/SplitAndID3ViewController.h"
#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/Model/AudioReferenceListItem.h"
#include "Editor/Model/ID3Information.h"
#include "Editor/Model/FadeRatioReferenceListItem.h"
#include "Editor/Model/UndoManager.h"
#include "Editor/View/AudioEditScrollView.h"
#include "Editor/View/AudioEditView.h"
#include "Editor/View/AudioPreviewView.h"
#include "Fixtures.h"
#include "ScopedEnvironment.h"
#include "View/GuideFunctionItemView.h"
#include "WndController/PromptHook.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPropertyAnimation>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs a fade to its end at once; true when one was running.
bool finishFade(QPropertyAnimation* animation) {
    // False for a null or stopped animation lets callers assert that a fade really began. Moving a
    // running animation to its total duration applies the end value and emits finished, so slots
    // connected directly have run when this returns.
    if (!animation || animation->state() != QAbstractAnimation::Running) return false;
    animation->setCurrentTime(animation->totalDuration());
    return true;
}

// Every workspace a test makes lies below temp_, because TMPDIR is redirected before the delegate
// starts and restored after it is gone.
class AppDelegateTest : public testing::Test {
protected:
    void SetUp() override {
        // The path is made canonical because the tests compare workspace paths as text, and a
        // symbolic link in the temporary path would make equal folders look different.
        tmpdir_.emplace("TMPDIR", fs::canonical(temp_.path()).string());
        // The folder name ends in the effective user id, so user 1000 gets
        // org.tessaro.Tessaro-1000; the first workspace in it is ws-0.
        userRoot_ =
            fs::canonical(temp_.path()) / ("org.tessaro.Tessaro-" + std::to_string(::geteuid()));
    }
    // Alerts can be stacked: deleting the active one lets the next become active, and the loop
    // ends when none is left.
    void TearDown() override {
        // An alert left up would hold back the next test's input.
        while (QWidget* modal = QApplication::activeModalWidget())
            delete modal;
        // The delegate goes while TMPDIR still points into temp_, so whatever it does on its way
        // out stays there. g_strTmpPath is a global and would otherwise carry this test's path
        // into the next.
        delegate_.reset();
        g_strTmpPath.clear();
        tmpdir_.reset();
    }

    AppDelegate& start() {
        // The new delegate is built before the assignment destroys the old one, so a test that
        // starts twice must reset delegate_ in between or two would live at once.
        delegate_ = std::make_unique<AppDelegate>();
        delegate_->applicationDidFinishLaunching();
        return *delegate_;
    }
    GuideWndController& guide() { return *delegate_->guideWndController(); }
    QWidget* launcher() { return guide().window(); }

    // A one-second tone opened as from the command line, its window active; null when it is not.
    EditWindowController* startWithAnOpenTone() {
        AppDelegate& app = start();
        const std::string tone = testsupport::fixture(
            "tone-440-stereo-44100.wav", "-f lavfi -i sine=frequency=440:duration=1 -ac 2");
        app.openFilesInEditor({QString::fromStdString(tone)});
        if (app.audioEditWindowControllers().size() != 1) return nullptr;
        EditWindowController* editor = app.audioEditWindowControllers()[0].get();
        // Opening goes on after openFilesInEditor returns, so the audio may be used only once
        // isOpeningFile turns false, here within ten seconds.
        if (!QTest::qWaitFor([&] { return !editor->isOpeningFile(); }, 10000)) return nullptr;
        editor->window()->activateWindow();
        // Focus and keyboard shortcuts need an active window. Returning null here lets the test
        // stop at once instead of failing later on keys that reached nothing.
        if (!QTest::qWaitForWindowActive(editor->window())) return nullptr;
        return editor;
    }

    // Clicks a tile and runs both fades to their ends.
    void choose(GuideFunctionItemView* tile, FunctionWndController* expectedWindow) {
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
        // A failed ASSERT in a helper leaves only the helper, so the calling test goes on after
        // it.
        ASSERT_TRUE(finishFade(guide().windowAnimation())) << "launcher did not fade out";
        EXPECT_FALSE(launcher()->isVisible());
        // An editor does not exist before its tile is clicked, so the caller passes null for it
        // and the newest one in the list is looked up here.
        if (!expectedWindow) expectedWindow = delegate_->audioEditWindowControllers().back().get();
        EXPECT_TRUE(expectedWindow->window()->isVisible());
        // The end value tells a fade in, which ends at 1, from a fade out, before the animation is
        // run to its end.
        EXPECT_DOUBLE_EQ(expectedWindow->windowAnimation()->endValue().toDouble(), 1.0);
        ASSERT_TRUE(finishFade(expectedWindow->windowAnimation()));
        EXPECT_NEAR(expectedWindow->window()->windowOpacity(), 1.0, 0.01);
    }
    // Call this straight after the close that ends the last function. It needs the launcher's fade
    // still running, so letting the event loop run long enough for the fade to finish would fail
    // the assertion.
    void expectLauncherFadesBackIn() {
        EXPECT_TRUE(launcher()->isVisible());
        EXPECT_DOUBLE_EQ(guide().windowAnimation()->endValue().toDouble(), 1.0);
        ASSERT_TRUE(finishFade(guide().windowAnimation()));
        EXPECT_TRUE(launcher()->isVisible());
        EXPECT_NEAR(launcher()->windowOpacity(), 1.0, 0.01);
    }

    // Declared first and so destroyed last: the directory outlives the delegate and the changed
    // environment even where TearDown has not emptied them.
    testsupport::TempDir temp_;
    fs::path userRoot_;
    std::unique_ptr<AppDelegate> delegate_;
    std::optional<testsupport::ScopedEnvironment> tmpdir_;
};

TEST_F(AppDelegateTest, StartUpLeavesAnEmptyWorkspaceAndShowsTheLauncher) {
    // Leftovers without an autosave folder are not offered for recovery. The third name sits in a
    // subfolder, so the workspace counts as empty only if whole folders are removed as well as
    // files.
    for (const char* name : {"audiotemp_1.wav", "a.wav_0", "TempAudioConverter/x.wav"}) {
        fs::create_directories((userRoot_ / "ws-0" / name).parent_path());
        std::ofstream(userRoot_ / "ws-0" / name) << "stale";
    }
    AppDelegate& app = start();
    // -1 stands for no function chosen; the tiles give 0 for the editor, 1 for the recorder and 2
    // for the converter.
    EXPECT_EQ(app.functionType(), -1);
    ASSERT_EQ(fs::path(g_strTmpPath.toStdString()), userRoot_ / "ws-0");
    EXPECT_TRUE(fs::is_directory(userRoot_ / "ws-0"));
    EXPECT_TRUE(fs::is_empty(userRoot_ / "ws-0"));
    EXPECT_TRUE(launcher()->isVisible());
    EXPECT_FALSE(app.audioRecordWndController()->window()->isVisible());
    EXPECT_FALSE(app.converterWndController()->window()->isVisible());
    EXPECT_TRUE(app.audioEditWindowControllers().empty());
}

TEST_F(AppDelegateTest, EachTileOpensItsFunctionAndClosingItBringsTheLauncherBack) {
    AppDelegate& app = start();
    struct Case {
        // Named in the trace, so a failure inside choose() tells which tile it belongs to.
        const char* what;
        std::function<GuideFunctionItemView*()> tile;
        std::function<FunctionWndController*()> window; // null: the new editor
        int functionType;
    };
    const Case cases[] = {
        {"recorder", [&] { return guide().guideItemAudioRecord(); },
         [&] { return app.audioRecordWndController(); }, 1},
        {"converter", [&] { return guide().guideItemBatchConverter(); },
         [&] { return app.converterWndController(); }, 2},
        {"editor", [&] { return guide().guideItemAudioEdit(); },
         [] { return static_cast<FunctionWndController*>(nullptr); }, 0},
    };
    // The rounds depend on each other: a tile can be clicked only because the round before ended
    // with the launcher faded back in.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        choose(c.tile(), c.window());
        EXPECT_EQ(app.functionType(), c.functionType);
        // The window is looked up before it is closed, because closing an editor takes its
        // controller off the list and back() would then have nothing to return.
        QWidget* window =
            c.window() ? c.window()->window() : app.audioEditWindowControllers().back()->window();
        EXPECT_TRUE(window->close());
        EXPECT_FALSE(window->isVisible());
        expectLauncherFadesBackIn();
    }
    EXPECT_TRUE(app.audioEditWindowControllers().empty());
}

TEST_F(AppDelegateTest, OnlyClosingTheLastEditorBringsTheLauncherBack) {
    AppDelegate& app = start();
    choose(guide().guideItemAudioEdit(), nullptr);
    // The second editor comes from the delegate directly, as the launcher is hidden by now and has
    // no tile to click.
    app.newDocumentEditAudio();
    ASSERT_EQ(app.audioEditWindowControllers().size(), 2u);
    EditWindowController* first = app.audioEditWindowControllers()[0].get();
    EditWindowController* second = app.audioEditWindowControllers()[1].get();
    EXPECT_TRUE(second->window()->isVisible());
    EXPECT_EQ(app.findWndControllerFromWindow(second->window()), second);

    EXPECT_TRUE(first->window()->close());
    ASSERT_EQ(app.audioEditWindowControllers().size(), 1u);
    // The list keeps the order of opening, so the second editor moves up to index 0 once the first
    // is gone.
    EXPECT_EQ(app.audioEditWindowControllers()[0].get(), second);
    // One editor is still open, so the launcher must stay away; it returns only when the list
    // becomes empty.
    EXPECT_FALSE(launcher()->isVisible());

    EXPECT_TRUE(second->window()->close());
    EXPECT_TRUE(app.audioEditWindowControllers().empty());
    expectLauncherFadesBackIn();
}

// tessaro FILE...: one editor window per file, as if opened there; a file that cannot be read
// leaves its window empty and says why, as Open does. Closing the last brings the launcher.
TEST_F(AppDelegateTest, FilesOnTheCommandLineOpenInEditorsOfTheirOwn) {
    AppDelegate& app = start();
    const std::string tone = testsupport::fixture(
        "tone-440-stereo-44100.wav", "-f lavfi -i sine=frequency=440:duration=1 -ac 2");
    testsupport::writeFile(temp_.file("notes.mp3"), "not audio");
    // Index times in a cue sheet are minutes, seconds and frames, with 75 frames to the second.
    // The second track at 00:00:30 therefore starts at 30 / 75 = 0.4 seconds, the mark time
    // expected below.
    testsupport::writeFile(temp_.file("album.cue"), "FILE \"" + tone +
                                                        "\" WAVE\n  TRACK 01 AUDIO\n"
                                                        "    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n"
                                                        "    INDEX 01 00:00:30\n");
    QStringList asked;
    // Each question is recorded and answered by button position. indexOf gives -1 where a question
    // has no such button.
    PromptHook::setAsk([&](QWidget*, const PromptHook::Question& question) {
        asked << question.text;
        return int(question.buttons.indexOf(QStringLiteral("&Discard")));
    });
    app.openFilesInEditor({QString::fromStdString(tone),
                           QString::fromStdString(temp_.file("notes.mp3")),
                           QString::fromStdString(temp_.file("album.cue"))});
    EXPECT_EQ(app.functionType(), 0);
    EXPECT_FALSE(launcher()->isVisible());
    ASSERT_EQ(app.audioEditWindowControllers().size(), 3u);
    for (const auto& editor : app.audioEditWindowControllers()) {
        // The windows appear at once while their files are still being read, so visibility is
        // checked first and the lengths only after the wait.
        EXPECT_TRUE(editor->window()->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !editor->isOpeningFile(); }, 10000));
    }
    EXPECT_NEAR(app.audioEditWindowControllers()[0]->getAudioLength(), 1.0, 0.01);
    // The unreadable file keeps its window in second place, with a length of exactly zero, so the
    // sheet after it is still at index 2.
    EXPECT_EQ(app.audioEditWindowControllers()[1]->getAudioLength(), 0.0f);
    // The sheet opens its audio with a mark at its second track.
    EXPECT_NEAR(app.audioEditWindowControllers()[2]->getAudioLength(), 1.0, 0.01);
    const std::vector<AudioExportMark> marks =
        app.audioEditWindowControllers()[2]->getExportSplitMarkInfors();
    // The sheet's one split gives two entries in the export list, and the split itself is the
    // second.
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_DOUBLE_EQ(marks[1].markTime, 0.4);
    // Comparing the whole list also proves that the tone and the sheet raised no question.
    EXPECT_EQ(asked, QStringList{QStringLiteral("notes.mp3 holds no audio Tessaro can read.")});

    // A file or sheet opened whole is no work of the user's: its window closes without a
    // question.
    asked.clear();
    // Each successful close shortens the list. The assertion also ends the loop when a window
    // refuses, which would otherwise repeat for ever.
    while (!app.audioEditWindowControllers().empty())
        ASSERT_TRUE(app.audioEditWindowControllers().back()->window()->close());
    PromptHook::setAsk({});
    EXPECT_TRUE(asked.isEmpty()) << asked.join(' ').toStdString();
    expectLauncherFadesBackIn();
}

TEST_F(AppDelegateTest, DocumentsACrashedRunAutosavedAreRecoveredOrDiscardedAsAsked) {
    const QString tone = QString::fromStdString(testsupport::fixture(
        "tone-440-stereo-44100.wav", "-f lavfi -i sine=frequency=440:duration=1 -ac 2"));
    // Both answers run through the same leftovers, so the differences checked below come from the
    // answer alone.
    for (const QString& answer : {QStringLiteral("&Recover"), QStringLiteral("&Discard")}) {
        SCOPED_TRACE(answer.toStdString());
        // What a killed run leaves: its workspace, unlocked, with an autosave in it.
        const fs::path left = userRoot_ / "ws-0";
        fs::create_directories(left / "autosave");
        EditSession session;
        session.sources.push_back({tone, 0, 0, {}});
        for (EditSession::Channel& channel : session.channels) {
            // One item running from 0 to 1 makes a document of one second, the length looked for
            // after recovery.
            channel.audioItems.append(
                std::make_unique<AudioReferenceListItem>(tone + QStringLiteral("_0"), 0, 1));
            channel.fadeItems.append(std::make_unique<FadeRatioReferenceListItem>(0, 1, 1, 1));
        }
        QString error;
        ASSERT_TRUE(EditSessionFile::write(
            session, QString::fromStdString((left / "autosave" / "1.tessaro").string()),
            QString::fromStdString(left.string()), true, &error))
            << qPrintable(error);

        QStringList asked;
        // The question comes up while start() runs, so the handler must be in place before it. It
        // holds references to this round's locals and is removed right after, before they go out
        // of scope.
        PromptHook::setAsk([&](QWidget*, const PromptHook::Question& question) {
            asked << question.text;
            return int(question.buttons.indexOf(answer));
        });
        AppDelegate& app = start();
        PromptHook::setAsk({});
        EXPECT_EQ(asked, QStringList{QStringLiteral("Recover 1 document from the last run?")});
        // The autosave is used up whichever answer is given, so a later start would not offer it
        // again.
        EXPECT_FALSE(fs::exists(left / "autosave"));
        if (answer == QLatin1String("&Recover")) {
            ASSERT_EQ(app.audioEditWindowControllers().size(), 1u);
            EditWindowController& editor = *app.audioEditWindowControllers()[0];
            EXPECT_TRUE(editor.window()->isVisible());
            EXPECT_FALSE(launcher()->isVisible());
            EXPECT_NEAR(editor.lengthOfDataSource(), 1.0, 1e-6);
            // A recovered document must show as changed, since its autosave is gone and the user
            // has not saved it anywhere.
            EXPECT_TRUE(editor.mainWindow()->isWindowModified());
        } else {
            EXPECT_TRUE(app.audioEditWindowControllers().empty());
            EXPECT_TRUE(launcher()->isVisible());
        }
        // The next round writes its leftovers into the same ws-0, so this round's delegate must be
        // gone before that.
        delegate_.reset();
    }
}

// One of two documents cannot come back (its file is away): the crashed run's workspace stays
// with its autosave, and the next start offers it again.
TEST_F(AppDelegateTest, ARecoveryThatFailsKeepsTheCrashedWorkspaceForALaterTry) {
    const QString tone = QString::fromStdString(testsupport::fixture(
        "tone-440-stereo-44100.wav", "-f lavfi -i sine=frequency=440:duration=1 -ac 2"));
    const QString away = QString::fromStdString(temp_.file("away.wav"));
    const QString take = QString::fromStdString(temp_.file("take.wav"));
    // The second document uses a copy of its own, so moving that file away leaves the shared tone,
    // and with it the first document, untouched.
    ASSERT_TRUE(QFile::copy(tone, take));
    const fs::path left = userRoot_ / "ws-0";
    fs::create_directories(left / "autosave");
    for (const QString& path : {tone, take}) {
        EditSession session;
        session.sources.push_back({path, 0, 0, {}});
        for (EditSession::Channel& channel : session.channels) {
            channel.audioItems.append(
                std::make_unique<AudioReferenceListItem>(path + QStringLiteral("_0"), 0, 1));
            channel.fadeItems.append(std::make_unique<FadeRatioReferenceListItem>(0, 1, 1, 1));
        }
        QString error;
        // The tone's document becomes 1.tessaro, which can be recovered, and the copy's becomes
        // 2.tessaro, which at first cannot.
        const QString name =
            path == tone ? QStringLiteral("1.tessaro") : QStringLiteral("2.tessaro");
        ASSERT_TRUE(EditSessionFile::write(
            session, QString::fromStdString((left / "autosave").string()) + "/" + name,
            QString::fromStdString(left.string()), true, &error))
            << qPrintable(error);
    }
    // The file is moved only after both sessions have been written, so the autosave names a path
    // that existed when it was made.
    ASSERT_TRUE(QFile::rename(take, away));

    QStringList asked;
    PromptHook::setAsk([&](QWidget*, const PromptHook::Question& question) {
        asked << question.text + QLatin1Char('\n') + question.informativeText;
        // The offer to recover is accepted; any question without that button, such as the two
        // reports of the failure, gets its cancel answer.
        const qsizetype recover = question.buttons.indexOf(QStringLiteral("&Recover"));
        return recover >= 0 ? int(recover) : question.cancelButton;
    });
    AppDelegate& app = start();
    // Three questions in order: the offer for both documents, the file that could not be read, and
    // the summary naming the folder that was kept. The assertion also guards the indexing below.
    ASSERT_EQ(asked.size(), 3) << qPrintable(asked.join("\n---\n"));
    EXPECT_TRUE(asked[0].startsWith(QStringLiteral("Recover 2 documents from the last run?")));
    EXPECT_TRUE(asked[1].contains(QStringLiteral("take.wav")));
    EXPECT_TRUE(asked[2].startsWith(QStringLiteral("1 of the documents could not be recovered.")));
    EXPECT_TRUE(asked[2].contains(
        QStringLiteral("Kept for a later try in %1.").arg(QString::fromStdString(left.string()))))
        << qPrintable(asked[2]);
    EXPECT_EQ(app.audioEditWindowControllers().size(), 1u);
    // Only the failed document's autosave stays. The recovered one must be gone, or the next start
    // would bring it back a second time.
    EXPECT_TRUE(fs::exists(left / "autosave" / "2.tessaro"));
    EXPECT_FALSE(fs::exists(left / "autosave" / "1.tessaro"));
    // The first run has to end before the next start can find its workspace left over. The handler
    // stays installed, because that start asks again.
    delegate_.reset();

    // Back in place, the file brings the document at the next start, and the leftover goes.
    ASSERT_TRUE(QFile::rename(away, take));
    asked.clear();
    AppDelegate& again = start();
    PromptHook::setAsk({});
    // The handler joins text and informative text with a line break, so this compares both. The
    // count has dropped from 2 to 1, and no report of a failure follows.
    EXPECT_EQ(asked, QStringList{QStringLiteral("Recover 1 document from the last run?\n"
                                                "Tessaro ended without closing them. Discarded "
                                                "documents are gone.")});
    ASSERT_EQ(again.audioEditWindowControllers().size(), 1u);
    EXPECT_NEAR(again.audioEditWindowControllers()[0]->lengthOfDataSource(), 1.0, 1e-6);
    EXPECT_FALSE(fs::exists(left / "autosave"));
}

// The recovered document is rebuilt before its window is shown: the overview's frame must still
// cover what the shown window's view shows, all of a short document, part of a long one.
TEST_F(AppDelegateTest, ARecoveredDocumentsOverviewFrameMatchesTheVisiblePart) {
    const QString tone = QString::fromStdString(testsupport::fixture(
        "tone-440-stereo-44100.wav", "-f lavfi -i sine=frequency=440:duration=1 -ac 2"));
    struct Case {
        int seconds;
        double resizeRatio; // milliseconds a point
    };
    // At 25 milliseconds a point, 13 seconds take 13000 / 25 = 520 points, few enough to fit in
    // the view. At 10 milliseconds a point, 40 seconds take 4000 points, so only a part is seen.
    for (const Case c : {Case{13, 25.0}, Case{40, 10.0}}) {
        SCOPED_TRACE(c.seconds);
        const fs::path left = userRoot_ / "ws-0";
        fs::create_directories(left / "autosave");
        EditSession session;
        session.sources.push_back({tone, 0, 0, {}});
        for (EditSession::Channel& channel : session.channels)
            for (int i = 0; i < c.seconds; ++i) {
                // The one-second tone is appended once for each second, so 13 items make a
                // document of 13 seconds without a longer sound file.
                channel.audioItems.append(
                    std::make_unique<AudioReferenceListItem>(tone + QStringLiteral("_0"), 0, 1));
                channel.fadeItems.append(std::make_unique<FadeRatioReferenceListItem>(0, 1, 1, 1));
            }
        session.resizeRatio = c.resizeRatio;
        QString error;
        ASSERT_TRUE(EditSessionFile::write(
            session, QString::fromStdString((left / "autosave" / "1.tessaro").string()),
            QString::fromStdString(left.string()), true, &error))
            << qPrintable(error);
        PromptHook::setAsk([&](QWidget*, const PromptHook::Question& question) {
            return int(question.buttons.indexOf(QStringLiteral("&Recover")));
        });
        AppDelegate& app = start();
        PromptHook::setAsk({});
        ASSERT_EQ(app.audioEditWindowControllers().size(), 1u);
        EditWindowController& editor = *app.audioEditWindowControllers()[0];
        // The view has its final width only once the window is on screen and the pending layout
        // events are handled. Measured earlier, the expected share below would come from a stale
        // size.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.window()));
        QCoreApplication::processEvents();
        AudioEditViewController& pane = *editor.audioEditViewController();
        // Viewport width over points per second gives the seconds in view, and dividing by the
        // length gives the share. A view 1000 points wide at 100 points a second shows 10 of 40
        // seconds, or 0.25. The cap at 1 covers documents shorter than the view.
        const double shown = std::min(1.0, pane.backgroundScrollView()->viewport()->width() /
                                               pane.pixelsCountPerSecond() / double(c.seconds));
        const AudioPreviewView& overview = *pane.previewEditView();
        EXPECT_NEAR(overview.previewFrame().width() / overview.width(), shown, 0.01);
        EXPECT_NEAR(overview.previewFrame().x(), 0.0, 1.0);
        delegate_.reset();
    }
}

TEST_F(AppDelegateTest, AnEditorThatRefusesToCloseKeepsItsWindowAndItsPlace) {
    AppDelegate& app = start();
    choose(guide().guideItemAudioEdit(), nullptr);
    EditWindowController* editor = app.audioEditWindowControllers()[0].get();
    // Setting the status stands in for a real recording, so the refusal can be tested without a
    // sound device.
    editor->setOperationStatus(DocumentStatus::Recording);
    EXPECT_FALSE(editor->window()->close());
    EXPECT_TRUE(editor->window()->isVisible());
    // close() has already returned while the alert is still up, so the alert can be examined here;
    // TearDown deletes it.
    auto* alert = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->text(),
              QStringLiteral("If you want to close window, please stop recording first"));
    ASSERT_EQ(app.audioEditWindowControllers().size(), 1u);
    EXPECT_EQ(app.audioEditWindowControllers()[0].get(), editor);
    EXPECT_FALSE(launcher()->isVisible());
    // A window the delegate does not know stays open too.
    QMainWindow stranger;
    EXPECT_FALSE(app.windowShouldClose(&stranger));
}

TEST_F(AppDelegateTest, HoverLightsExactlyTheTileUnderThePointer) {
    start();
    // Mouse moves sent before the launcher is on screen might not reach the tiles.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(launcher()));
    GuideFunctionItemView* tiles[] = {guide().guideItemAudioEdit(), guide().guideItemAudioRecord(),
                                      guide().guideItemBatchConverter()};
    // Collects the positions of all lit tiles. Comparing the result with a list of one proves both
    // that this tile is lit and that the other two are dark.
    auto lit = [&] {
        std::vector<int> on;
        for (int i = 0; i < 3; ++i)
            if (tiles[i]->tagMouseIn()) on.push_back(i);
        return on;
    };
    for (int i : {1, 0, 2}) {
        QTest::mouseMove(tiles[i], tiles[i]->rect().center());
        EXPECT_EQ(lit(), std::vector<int>{i}) << "pointer over tile " << i;
    }
    // Between two tiles: all dark.
    const QPoint gap = tiles[0]->mapTo(launcher(), QPoint(10, tiles[0]->height() + 5));
    // The point lies 5 below the bottom edge of the first tile, converted to the launcher's
    // coordinates, so the pointer leaves the last tile without entering another.
    QTest::mouseMove(launcher(), gap);
    EXPECT_TRUE(lit().empty());
}

TEST_F(AppDelegateTest, QuitRemovesTheWorkspaceAndEndsEvenWhenItIsAlreadyGone) {
    for (bool alreadyGone : {false, true}) {
        SCOPED_TRACE(alreadyGone ? "workspace already gone" : "workspace present");
        start();
        // Kept as a copy, so the path can still be checked after quitting whatever has become of
        // the global.
        const fs::path workspace = g_strTmpPath.toStdString();
        ASSERT_TRUE(fs::is_directory(workspace));
        // A file inside makes sure that quitting removes a workspace with content, not just an
        // empty folder.
        std::ofstream(workspace / "render.wav") << "x";
        if (alreadyGone) fs::remove_all(workspace);
        // The real main loop: quitting is only meaningful while it runs.
        QTimer::singleShot(0, &guide(), [&] { guide().quitTheApp(); });
        QTimer failsafe; // only keeps a broken quit from hanging the run
        failsafe.setSingleShot(true);
        // Exit code 1 sets this way out apart from a proper quit, which makes exec() return 0.
        QObject::connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        failsafe.start(20000);
        EXPECT_EQ(QApplication::exec(), 0) << "the application was not told to quit";
        failsafe.stop();
        EXPECT_FALSE(fs::exists(workspace));
        // Only the run's own workspace goes. The folder above it belongs to the user and may hold
        // the workspaces of other runs.
        EXPECT_TRUE(fs::exists(userRoot_));
        delegate_.reset();
    }
}

TEST_F(AppDelegateTest, QuitIsCancelledWhileAnEditorRefusesToClose) {
    AppDelegate& app = start();
    choose(guide().guideItemAudioEdit(), nullptr);
    app.audioEditWindowControllers()[0]->setOperationStatus(DocumentStatus::Recording);
    // Called without a main loop because nothing is expected to quit. Had the workspace been
    // removed before the editors were asked, the editor that stays open would have lost its files.
    guide().quitTheApp();
    EXPECT_TRUE(fs::is_directory(g_strTmpPath.toStdString()));
    EXPECT_TRUE(app.audioEditWindowControllers()[0]->window()->isVisible());
}

// Every menu of a menu bar, submenus included, with its path ("&Audio > &Channels").
QList<std::pair<QString, QMenu*>> menusOf(QMenuBar* bar) {
    QList<std::pair<QString, QMenu*>> menus;
    // A std::function, because a plain lambda cannot call itself by name. A menu is appended
    // before its submenus, so the list follows the order on screen.
    std::function<void(const QString&, QMenu*)> walk = [&](const QString& path, QMenu* menu) {
        menus.append({path, menu});
        for (QAction* item : menu->actions())
            if (item->menu()) walk(path + " > " + item->text(), item->menu());
    };
    for (QAction* item : bar->actions())
        if (item->menu()) walk(item->text(), item->menu());
    return menus;
}

// The letter after a lone '&', lower-cased; none for "Splits && Tags" without one.
QChar mnemonicOf(const QString& text) {
    // A doubled ampersand is a literal one and is skipped as a pair. In "Splits && &Tags" the scan
    // passes over positions 7 and 8, stops at 10 and answers 't'. The bound on i + 1 means an
    // ampersand at the very end gives no letter.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return text[i + 1].toLower();
        ++i;
    }
    return {};
}

TEST_F(AppDelegateTest, TheHelpMenuKeepsTheVideoAndAddsShortcutsAndAbout) {
    AppDelegate& app = start();
    QMenu* help = nullptr;
    for (QAction* menu : launcher()->findChild<QMenuBar*>()->actions())
        if (menu->text() == "&Help") help = menu->menu();
    ASSERT_NE(help, nullptr);
    QStringList titles;
    for (QAction* item : help->actions())
        titles << item->text();
    // The empty title is the separator between the shortcuts and the about entry.
    EXPECT_EQ(titles, (QStringList{"Audio Editor Help &Video", "&Keyboard Shortcuts", "",
                                   "&About Tessaro"}));
    // The entry exists in every build, but is enabled only when there is a video for it to play.
    EXPECT_EQ(app.helpVideoMenuItem()->isEnabled(),
              !AppDelegate::audioEditHelpVideoResource().isEmpty());

    app.keyboardShortcutsMenuItem()->trigger();
    QDialog* shortcuts = app.helpWndController()->shortcutsWindow();
    ASSERT_NE(shortcuts, nullptr);
    auto* table = shortcuts->findChild<QTableWidget*>();
    EXPECT_FALSE(table->accessibleName().isEmpty());
    // The table must be reachable with Tab, or a keyboard user could not scroll the list.
    EXPECT_NE(table->focusPolicy() & Qt::TabFocus, 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shortcuts));
    QTest::keyClick(shortcuts, Qt::Key_Escape);
    EXPECT_FALSE(shortcuts->isVisible());
    app.aboutMenuItem()->trigger();
    ASSERT_NE(app.helpWndController()->aboutWindow(), nullptr);
    EXPECT_TRUE(app.helpWndController()->aboutWindow()->isVisible());
}

// The list is read from the menus: whatever an editor's menus give a key to is in it, in the
// menu's own words, beside the keys the pane, the panel and the dialogs take.
TEST_F(AppDelegateTest, TheShortcutListHoldsEveryMenuKeyAndThePanesKeys) {
    AppDelegate& app = start();
    choose(guide().guideItemAudioEdit(), nullptr);
    auto* window = static_cast<QMainWindow*>(app.audioEditWindowControllers()[0]->window());
    app.keyboardShortcutsMenuItem()->trigger();
    auto* table = app.helpWndController()->shortcutsWindow()->findChild<QTableWidget*>();
    QStringList rows, headings;
    for (int i = 0; i < table->rowCount(); ++i) {
        // A heading is a row whose first cell spans both columns. The other rows are joined as
        // "keys = action", the form in which they are looked up below.
        if (table->columnSpan(i, 0) == 2)
            headings << table->item(i, 0)->text();
        else
            rows << table->item(i, 0)->text() + " = " + table->item(i, 1)->text();
    }
    int keyed = 0;
    for (const auto& [path, menu] : menusOf(window->menuBar()))
        for (QAction* item : menu->actions()) {
            if (item->shortcut().isEmpty()) continue;
            ++keyed;
            // Literal ampersands are set aside as \x01 so that removing the mnemonic marks leaves
            // them alone. "&Splits && Tags..." becomes "Splits & Tags..." and, without its dots,
            // "Splits & Tags".
            QString text = item->text().replace("&&", "\x01").remove('&').replace('\x01', '&');
            if (text.endsWith("...")) text.chop(3);
            const QString row = item->shortcut().toString(QKeySequence::NativeText) + " = " + text;
            EXPECT_TRUE(rows.contains(row)) << path.toStdString() << ": " << row.toStdString();
        }
    // Guards the loop above, which would pass without checking anything if the menus were empty or
    // had lost their keys.
    EXPECT_GE(keyed, 15);
    // These are spelled out because the loop covers only keys attached to menu items, and keys
    // such as Home or Space are handled elsewhere.
    for (const char* row :
         {"Ctrl+M = Add Split Mark", "Ctrl+T = Splits & Tags", "Space = Play or stop",
          "Left, Right = Move the edit line by one step, or the chosen split mark",
          "Shift+Left, Shift+Right = Extend or shrink the selection from the edit line",
          "Home, End = Move the edit line to the start or the end",
          "Shift+Home, Shift+End = Select from the edit line to the start or the end",
          "Del, Backspace = Remove the chosen split mark", "Return = Press the default button",
          "Esc = Cancel or close"})
        EXPECT_TRUE(rows.contains(row)) << row;
    EXPECT_EQ(headings.size(), 4) << headings.join(", ").toStdString();
}

TEST_F(AppDelegateTest, EveryEditorMenuItemHasAMnemonicOfItsOwnInItsMenu) {
    AppDelegate& app = start();
    choose(guide().guideItemAudioEdit(), nullptr);
    auto* window = static_cast<QMainWindow*>(app.audioEditWindowControllers()[0]->window());
    const auto menus = menusOf(window->menuBar());
    QStringList bar;
    for (QAction* item : window->menuBar()->actions())
        bar << item->text();
    EXPECT_TRUE(bar.contains("&View")) << bar.join(", ").toStdString();
    std::map<QChar, QString> barLetters;
    for (const QString& title : bar) {
        const QChar letter = mnemonicOf(title);
        EXPECT_FALSE(letter.isNull()) << title.toStdString();
        // emplace leaves an existing entry alone and reports false, so on a clash the map still
        // holds the earlier title, which the message prints beside the new one.
        EXPECT_TRUE(barLetters.emplace(letter, title).second)
            << title.toStdString() << " and " << barLetters[letter].toStdString();
    }
    for (const auto& [path, menu] : menus) {
        // Each menu starts with an empty map, as a letter has to be unique only among the items of
        // the same menu.
        std::map<QChar, QString> letters;
        for (QAction* item : menu->actions()) {
            if (item->isSeparator()) continue;
            const QChar letter = mnemonicOf(item->text());
            EXPECT_FALSE(letter.isNull())
                << path.toStdString() << ": " << item->text().toStdString();
            // A missing letter has been reported already. Entering it in the map would make a
            // second such item look like a clash as well.
            if (letter.isNull()) continue;
            EXPECT_TRUE(letters.emplace(letter, item->text()).second)
                << path.toStdString() << ": " << item->text().toStdString() << " and "
                << letters[letter].toStdString();
        }
    }
}

// From the keyboard alone: Ctrl+T opens the panel at the title, Escape goes back to the pane.
TEST_F(AppDelegateTest, CtrlTOpensSplitsAndTagsAtTheTitleAndEscapeReturnsToThePane) {
    AppDelegate& app = start();
    choose(guide().guideItemAudioEdit(), nullptr);
    EditWindowController& editor = *app.audioEditWindowControllers()[0];
    QWidget* window = editor.window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    AudioEditViewController& pane = *editor.audioEditViewController();
    SplitAndID3ViewController& panel = *pane.splitAndID3ViewController();
    QWidget* waveform = pane.audioEditView();
    // The waveform has to hold the focus before the panel opens, since it is the widget the focus
    // must come back to.
    waveform->setFocus();
    EXPECT_FALSE(panel.view()->isVisible());

    // The second round also proves that the panel opens again after it has been closed once.
    for (int round = 0; round < 2; ++round) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
        EXPECT_TRUE(panel.view()->isVisible()) << round;
        EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(panel.id3Title())) << round;
        EXPECT_TRUE(panel.id3InforView()->isVisible());
        // The result is ignored, as the panel counts as open whether or not a fade is running;
        // this only brings it to rest before the next key.
        finishFade(panel.splitAndID3ViewAnimation());
        // The first round leaves by Escape, the second by Ctrl+T again.
        if (round == 0)
            QTest::keyClick(panel.id3Title(), Qt::Key_Escape);
        else
            QTest::keyClick(panel.id3Title(), Qt::Key_T, Qt::ControlModifier);
        // The focus must be back while the panel is still fading, but the panel is hidden only
        // when the fade has ended. Hence the order of these three lines.
        EXPECT_EQ(QApplication::focusWidget(), waveform) << round;
        finishFade(panel.splitAndID3ViewAnimation());
        EXPECT_FALSE(panel.view()->isVisible()) << round;
    }
}

TEST_F(AppDelegateTest, QuitAsksOnceForEveryWindowWithChanges) {
    AppDelegate& app = start();
    choose(guide().guideItemAudioEdit(), nullptr);
    app.newDocumentEditAudio();
    app.newDocumentEditAudio();
    QStringList asked;
    // The handler captures this by reference, so changing it later changes the reply without
    // installing another handler.
    int answer = 2; // Cancel
    PromptHook::setAsk([&](QWidget*, const PromptHook::Question& question) {
        asked << question.text;
        return answer;
    });
    // An edit in the first and the last window; the middle one has none.
    std::vector<EditWindowController*> editors;
    for (const auto& c : app.audioEditWindowControllers())
        editors.push_back(c.get());
    for (EditWindowController* e : {editors[0], editors[2]}) {
        e->undoManager()->registerUndoWithTarget(e, [] {});
        // resetClean makes the undo stack report unsaved changes whatever its index, so the window
        // counts as edited without a real edit.
        e->undoManager()->undoStack()->resetClean();
    }

    guide().quitTheApp();
    // Two changed windows share one question, which names the first and third and leaves out the
    // unchanged one between them.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.front(),
              QStringLiteral("Discard the changes in %1 and %2?")
                  .arg(editors[0]->windowTitleText(), editors[2]->windowTitleText()));
    EXPECT_EQ(app.audioEditWindowControllers().size(), 3u) << "Cancel keeps every window";
    EXPECT_TRUE(fs::is_directory(g_strTmpPath.toStdString()));

    // Discard: each window closes without asking again.
    answer = 1;
    asked.clear();
    // Queued so that it runs once exec() has started the loop; quitting before that would have no
    // effect on exec().
    QTimer::singleShot(0, &guide(), [&] { guide().quitTheApp(); });
    QTimer failsafe;
    failsafe.setSingleShot(true);
    QObject::connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    failsafe.start(20000);
    EXPECT_EQ(QApplication::exec(), 0);
    // Still one question: the answer given for the whole quit holds for each window it closes.
    EXPECT_EQ(asked.size(), 1);
    EXPECT_TRUE(app.audioEditWindowControllers().empty());
    PromptHook::setAsk({});
}

TEST_F(AppDelegateTest, ClosingAWindowAndQuittingAskAboutItsChangesInTheSameWords) {
    AppDelegate& app = start();
    choose(guide().guideItemAudioEdit(), nullptr);
    EditWindowController* editor = app.audioEditWindowControllers().front().get();
    editor->undoManager()->registerUndoWithTarget(editor, [] {});
    editor->undoManager()->undoStack()->resetClean();
    std::vector<PromptHook::Question> asked;
    PromptHook::setAsk([&](QWidget*, const PromptHook::Question& question) {
        asked.push_back(question);
        // Cancelling leaves the window and its changes in place, so the quit that follows has the
        // same thing to ask about.
        return question.cancelButton;
    });
    EXPECT_FALSE(editor->window()->close());
    guide().quitTheApp();
    PromptHook::setAsk({});
    ASSERT_EQ(asked.size(), 2u);
    // Every part of the two questions is compared. Text is turned into std::string so that a
    // mismatch is printed readably.
    EXPECT_EQ(asked[0].text.toStdString(), asked[1].text.toStdString());
    EXPECT_EQ(asked[0].informativeText.toStdString(), asked[1].informativeText.toStdString());
    EXPECT_EQ(asked[0].buttons, asked[1].buttons);
    EXPECT_EQ(asked[0].cancelButton, asked[1].cancelButton);
    EXPECT_EQ(app.audioEditWindowControllers().size(), 1u);
}

TEST_F(AppDelegateTest, UndoProtectionKeepsUndoAndRedoDisabled) {
    AppDelegate& app = start();
    choose(guide().guideItemAudioEdit(), nullptr);
    EditWindowController* editor = app.audioEditWindowControllers()[0].get();
    QApplication::setActiveWindow(editor->window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor->window()));
    // Two edits and one undo leave the stack at index 1 of 2, the state in which both Undo and
    // Redo have something to do.
    editor->undoManager()->undoStack()->push(new QUndoCommand(QStringLiteral("edit")));
    editor->undoManager()->undoStack()->push(new QUndoCommand(QStringLiteral("edit")));
    editor->undoManager()->undoStack()->undo();
    app.validateMenuItems();
    ASSERT_TRUE(app.undoMenuItem()->isEnabled());
    ASSERT_TRUE(app.redoMenuItem()->isEnabled());

    // From here to the end of the protection, neither validating the menu nor a change of the
    // stack may enable the two items again.
    app.editWindowControllerStartUndoProtection();
    EXPECT_FALSE(app.undoMenuItem()->isEnabled());
    EXPECT_FALSE(app.redoMenuItem()->isEnabled());
    app.validateMenuItems(); // what opening the Edit menu does
    // Pushing at index 1 drops the undone edit and puts this one in its place, so the stack stands
    // at index 2 of 2 with nothing left to redo.
    editor->undoManager()->undoStack()->push(new QUndoCommand(QStringLiteral("edit")));
    EXPECT_FALSE(app.undoMenuItem()->isEnabled());
    EXPECT_FALSE(app.redoMenuItem()->isEnabled());
    // Triggering a disabled action does nothing, which the unchanged index confirms.
    app.undoMenuItem()->trigger();
    EXPECT_EQ(editor->undoManager()->undoStack()->index(), 2);

    app.editWindowControllerEndUndoProtection();
    // Ending the protection must bring the items up to date by itself, with no call to
    // validateMenuItems. Redo stays off because the push removed what it could have redone.
    EXPECT_TRUE(app.undoMenuItem()->isEnabled());
    EXPECT_FALSE(app.redoMenuItem()->isEnabled());
    app.undoMenuItem()->trigger();
    EXPECT_EQ(editor->undoManager()->undoStack()->index(), 1);
}

// The Edit menu is shared: the window that becomes key decides whether Undo and Redo may act.
TEST_F(AppDelegateTest, TheKeyEditorDecidesUndoProtection) {
    AppDelegate& app = start();
    choose(guide().guideItemAudioEdit(), nullptr);
    app.newDocumentEditAudio();
    EditWindowController* recording = app.audioEditWindowControllers()[0].get();
    EditWindowController* idle = app.audioEditWindowControllers()[1].get();
    // Both editors have an edit to undo, so the recording status is the only thing that can make
    // the Undo item differ between them.
    for (EditWindowController* editor : {recording, idle})
        editor->undoManager()->undoStack()->push(new QUndoCommand(QStringLiteral("edit")));
    recording->setOperationStatus(DocumentStatus::Recording);
    // The new window takes the focus when it appears; switch only after that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(idle->window()));

    QApplication::setActiveWindow(recording->window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(recording->window()));
    EXPECT_FALSE(app.undoMenuItem()->isEnabled());
    QApplication::setActiveWindow(idle->window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(idle->window()));
    EXPECT_TRUE(app.undoMenuItem()->isEnabled());
    // Going back to the recording editor shows that the item follows every change of window and
    // not just the first.
    QApplication::setActiveWindow(recording->window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(recording->window()));
    EXPECT_FALSE(app.undoMenuItem()->isEnabled());
}

} // namespace

// The keyboard map of the editor, pressed on a real window as a keyboard-only user would.
TEST_F(AppDelegateTest, TheEditorsMarkAndChannelKeysReachThePane) {
    EditWindowController* opened = startWithAnOpenTone();
    ASSERT_NE(opened, nullptr);
    EditWindowController& editor = *opened;
    AudioEditViewController& pane = *editor.audioEditViewController();
    AudioEditView& overlay = *pane.audioEditView();
    QWidget* window = editor.window();
    overlay.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(overlay.hasFocus());

    QTest::keyClick(&overlay, Qt::Key_Home);
    // Two marks cut the one-second tone into three segments. The edit line and the assist line
    // bound the selection, so they are set to the same value to leave nothing selected.
    for (double at : {0.3, 0.6}) {
        overlay.setEditLineValue(at);
        overlay.setAssistLineValue(at);
        editor.performMenuCommand(MenuCommand::Split);
    }
    QTest::keyClick(&overlay, Qt::Key_Home);
    // From the start, the next mark is the one at 0.3; the key chooses it and takes the edit line
    // there.
    QTest::keyClick(&overlay, Qt::Key_Right, Qt::ControlModifier);
    const QString first = pane.splitMarkInforManager()->splitMarkIDAtIndex(0);
    EXPECT_EQ(overlay.draggingMarkLineID(), first);
    EXPECT_DOUBLE_EQ(overlay.editLineValue(), 0.3);
    // Forward to the mark at 0.6 and back again, so landing on the first mark proves both
    // directions.
    QTest::keyClick(&overlay, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(&overlay, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(overlay.draggingMarkLineID(), first);
    // Removes the chosen mark, the one at 0.3, and leaves the other.
    QTest::keyClick(&overlay, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pane.splitMarkInforManager()->countOfSplitMarks(), 1);
    // Extends the selection to the end of the tone. The assist line is checked only after the
    // channel switch, which shows that changing channels keeps the selection.
    QTest::keyClick(&overlay, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(&overlay, Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(overlay.enumEditType(), int(AudioEditView::RightChannel));
    EXPECT_DOUBLE_EQ(overlay.assistLineValue(), 1.0);
    QTest::keyClick(&overlay, Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(overlay.enumEditType(), int(AudioEditView::BothChannels));

    QStringList audio;
    for (QAction* menu : window->findChild<QMenuBar*>()->actions())
        if (menu->text() == "&Audio")
            for (QAction* item : menu->menu()->actions())
                audio << item->text();
    for (const char* item :
         {"&Next Split Mark", "Pre&vious Split Mark", "&Delete Split Mark", "C&hannels"})
        EXPECT_TRUE(audio.contains(item)) << item;
    PromptHook::setAsk([](QWidget*, const PromptHook::Question& question) {
        return int(question.buttons.indexOf(QStringLiteral("Discard")));
    });
    EXPECT_TRUE(window->close());
    PromptHook::setAsk({});
}

// A title typed after Ctrl+T is the tag of the segment at the edit line, as one typed after a
// click on that segment would be.
TEST_F(AppDelegateTest, ATitleTypedAfterCtrlTTagsTheSegmentAtTheLine) {
    EditWindowController* opened = startWithAnOpenTone();
    ASSERT_NE(opened, nullptr);
    EditWindowController& editor = *opened;
    AudioEditViewController& pane = *editor.audioEditViewController();
    AudioEditView& overlay = *pane.audioEditView();
    for (double at : {0.3, 0.6}) {
        overlay.setEditLineValue(at);
        overlay.setAssistLineValue(at);
        editor.performMenuCommand(MenuCommand::Split);
    }
    overlay.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&overlay, Qt::Key_Escape);
    // 0.45 lies between the marks at 0.3 and 0.6, so the title belongs to the middle segment.
    overlay.setEditLineValue(0.45);
    overlay.setAssistLineValue(0.45);
    QTest::keyClick(&overlay, Qt::Key_T, Qt::ControlModifier);
    SplitAndID3ViewController& panel = *pane.splitAndID3ViewController();
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(panel.id3Title()));
    QTest::keyClicks(panel.id3Title(), QStringLiteral("Second"));
    QTest::keyClick(panel.id3Title(), Qt::Key_Return);
    QTest::keyClick(panel.id3Title(), Qt::Key_Escape);
    SplitMarkInforManager& marks = *pane.splitMarkInforManager();
    // A segment's tags are filed under the mark it begins with, so the middle segment is found
    // through the first mark, index 0.
    const ID3Information* second = marks.ID3InformationByMarkID(marks.splitMarkIDAtIndex(0));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->id3Title(), QStringLiteral("Second"));
    // The neighbours are the segment before the first mark, looked up by a time inside it, and the
    // one after 0.6. Having no tags at all is fine for them, so a null result is skipped.
    for (const QString& other : {marks.segmentMarkIDAtTime(0.1), marks.splitMarkIDAtIndex(1)})
        if (const ID3Information* tags = marks.ID3InformationByMarkID(other))
            EXPECT_NE(tags->id3Title(), QStringLiteral("Second"));
}
