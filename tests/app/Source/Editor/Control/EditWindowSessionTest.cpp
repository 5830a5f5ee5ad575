/*
 * Drives real editor windows through saving, reopening, autosaving and recovering a session, and
 * compares the documents on both sides. Each test gets a fixture with its own temporary folders
 * and an audio store shared by its windows; prompts and file dialogs are answered from fixture
 * fields, so nothing waits for a user. Edits go in through the edit line and the window's actions,
 * and sound is compared by rendering both channels into one list of samples. Tests set the canned
 * answer and file before the call that prompts, and run pending events where a result depends on
 * them.
 */
#include "Editor/Control/EditWindowSession.h"

#include "AudioData/AudioDataManager.h"
#include "AudioData/AudioSourceItem.h"
#include "AudioData/EditSessionFile.h"
#include "Editor/Control/AudioEditController.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/EditWindowController.h"
#include "Editor/Control/SplitAndID3ViewController.h"
#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/Model/SplitMarkInformation.h"
#include "Editor/Model/UndoManager.h"
#include "Editor/View/AudioEditView.h"
#include "Fixtures.h"
#include "OpenAndWait.h"
#include "WndController/PromptHook.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// Three seconds long, which tests rely on: 3.0 is the end of this tone, and lengths near 3.0 are
// expected of documents that hold only it.
QString tone() {
    return qs(testsupport::fixture(
        "tone-440-stereo-44100-3s.wav",
        "-f lavfi -i sine=frequency=440:duration=3:sample_rate=44100 -ac 2 -c:a pcm_s16le"));
}

// Left and right differ, so a swapped channel shows.
QString otherTone() {
    return qs(testsupport::fixture(
        "tone-660-330-stereo-44100-2s.wav",
        "-f lavfi -i sine=frequency=660:duration=2:sample_rate=44100 -f lavfi -i "
        "sine=frequency=330:duration=2:sample_rate=44100 -filter_complex amerge=inputs=2 "
        "-c:a pcm_f32le"));
}

// Both channels as playback reads them, left then right, frame by frame.
std::vector<float> render(const EditWindowController& window) {
    // Exact comparison of two results works because equal documents go through the same reads in
    // the same order. Samples start as zeros, so any stretch that yields no data compares as
    // silence.
    std::vector<float> out;
    for (const AudioEditController* channel :
         {window.leftAudioEditController(), window.rightAudioEditController()}) {
        const auto frames =
            int64_t(std::llround(channel->lengthOfDataSource() * AudioSourceItem::kSampleRate));
        // Two floats per frame, since the items deliver interleaved pairs: 1024 frames fill 2048
        // floats.
        std::vector<float> samples(size_t(frames), 0.0f), buffer(2 * 1024);
        for (int64_t frame = 0; frame < frames;) {
            // The item is looked up again for every block, because a read may stop short at the
            // end of one item and the next frame may belong to another.
            const auto item =
                channel->mediaSourceAtTime(double(frame) / AudioSourceItem::kSampleRate);
            // With nothing at this time the rest of the channel stays zero.
            if (!item) break;
            const auto wanted = int32_t(std::min<int64_t>(1024, frames - frame));
            int32_t n = item->readStartFrame(buffer.data(), frame, wanted);
            // Takes the first value of each pair, so frame 5 of a block comes from buffer[10].
            for (int32_t i = 0; i < n; ++i)
                samples[size_t(frame + i)] = buffer[2 * size_t(i)];
            // A read that gives nothing must still move on, or the loop would never end. It skips
            // the item's length, held between 1 and the block: an item of 300 frames skips 300, an
            // empty one skips 1.
            if (n <= 0) n = int32_t(std::clamp<int64_t>(item->total_frames(), 1, wanted));
            frame += n;
        }
        out.insert(out.end(), samples.begin(), samples.end());
    }
    return out;
}

// Windows made by a test are locals of its body, so they are gone before the store and folders
// here are destroyed. The prompt hooks are global and capture this object, so they live exactly as
// long as the fixture does.
class EditWindowSessionTest : public ::testing::Test {
protected:
    EditWindowSessionTest() : store(workspace()) {
        QDir().mkpath(workspace());
        QDir().mkpath(music());
        PromptHook::setAsk([this](QWidget*, const PromptHook::Question& question) {
            // The text is kept before answering, so tests can check both how many questions came
            // and what they said.
            questions << question.text;
            return answer < 0 ? question.cancelButton : answer;
        });
        // Returns the same path for every dialog until a test changes it; an empty path stands for
        // a dialog that was dismissed.
        PromptHook::setChooseFile([this](QWidget*, const QString&, const QString&, const QString&,
                                         bool) { return chosenFile; });
    }
    ~EditWindowSessionTest() override {
        // The hooks point at this object and would dangle in the next test if left set.
        PromptHook::setAsk({});
        PromptHook::setChooseFile({});
    }

    QString workspace() const { return qs(dir.file("ws")); }
    QString music() const { return qs(dir.file("music")); }
    QString sessionPath() const { return music() + "/song.tessaro"; }

    // All windows of a test share one store, so a session saved from one can be opened in another
    // while the first is still alive to compare with.
    std::unique_ptr<EditWindowController> newWindow() {
        auto window =
            std::make_unique<EditWindowController>(QStringLiteral("EditWindowController"), &store);
        window->mainWindow()->setWindowOpacity(1.0);
        window->mainWindow()->resize(1000, 500);
        window->mainWindow()->show();
        return window;
    }

    static bool open(EditWindowController& window, const QString& path) {
        return openAndWait(window, path);
    }

    // Times are in seconds. With from equal to to there is no span, just an edit line at that
    // time, which is how the tests place a split. The mark line ID is emptied first so that no
    // mark counts as being dragged while the lines move.
    static void select(EditWindowController& window, double from, double to, int channel) {
        AudioEditView& overlay = *window.audioEditViewController()->audioEditView();
        overlay.setDraggingMarkLineID(QString());
        overlay.setEnumEditType(channel);
        overlay.setEditLineValue(from);
        overlay.setAssistLineValue(to);
    }

    // A document with a file, a recording of the workspace, a cut of one channel, a fade, a
    // silenced span, split marks with tags and a cover, a zoom and an edit line.
    void buildDocument(EditWindowController& window) {
        // The ASSERT macros return from this helper only, not from the test that called it; a
        // failure here is still recorded against that test.
        ASSERT_TRUE(QFile::copy(otherTone(), recording));
        ASSERT_TRUE(open(window, tone()));
        // The first tone lasts three seconds, so the edit line stands at its end when the
        // recording is opened.
        window.audioEditViewController()->audioEditView()->setEditLineValue(3.0);
        ASSERT_TRUE(open(window, recording));
        select(window, 0.5, 1.25, 0);
        window.deleteAction();
        select(window, 2.0, 2.6, 2);
        window.fadeInAction();
        select(window, 3.5, 3.75, 1);
        window.becomeMuteAction();
        AudioEditViewController& pane = *window.audioEditViewController();
        SplitMarkInforManager& marks = *pane.splitMarkInforManager();
        // These tags belong to the start mark, which is kept apart from the indexed ones: after
        // the two splits below the count is 2, not 3.
        marks.startSplitMarkInformation()->ID3Infor()->setId3Album(QStringLiteral("Album"));
        for (double at : {1.5, 4.25}) {
            select(window, at, at, 2);
            window.splitAction();
        }
        marks.SplitMarkInformationByIndex(0)->setMarkCustomTitle(QStringLiteral("Verse"));
        ID3Information& tags = *marks.SplitMarkInformationByIndex(1)->ID3Infor();
        tags.setId3Title(QStringLiteral("Outro"));
        tags.setId3TrackOf(QStringLiteral("2"));
        QImage cover(4, 3, QImage::Format_RGB32);
        cover.fill(qRgb(200, 20, 90));
        tags.setThumbnailImage(cover);
        pane.updateResizeRatio(20.0);
        // The last edit line set is the one the reopened window is expected to show.
        select(window, 2.25, 2.25, 2);
    }

    // Order matters: the store and the recording path are both built from workspace(), which reads
    // dir, so dir has to be declared first.
    testsupport::TempDir dir;
    AudioDataManager store;
    const QString recording = workspace() + "/777.wav";
    // Texts of the prompts, in the order they were asked.
    QStringList questions;
    int answer = -1; // the cancel button
    QString chosenFile;
};

TEST_F(EditWindowSessionTest, AReopenedSessionRendersAndShowsTheSameDocument) {
    auto original = newWindow();
    buildDocument(*original);
    QString error;
    ASSERT_TRUE(original->editWindowSession()->saveSession(sessionPath(), &error))
        << qPrintable(error);
    EXPECT_FALSE(original->editWindowSession()->isModified());
    // The recording lived in the workspace, so the saved session has to have it in its own audio
    // folder.
    EXPECT_TRUE(QFile::exists(EditSessionFile::audioFolderOf(sessionPath()) + "/777.wav"));

    auto reopened = newWindow();
    QString reason;
    ASSERT_TRUE(reopened->editWindowSession()->openSession(sessionPath(), &reason))
        << qPrintable(reason);
    // Compared without tolerance: a sample that differs at all, or a different length, fails.
    EXPECT_EQ(render(*reopened), render(*original));
    // Opening a session is not an edit, so there is nothing to undo back to.
    EXPECT_FALSE(reopened->undoManager()->canUndo());
    EXPECT_FALSE(reopened->editWindowSession()->isModified());

    const AudioEditViewController& a = *original->audioEditViewController();
    const AudioEditViewController& b = *reopened->audioEditViewController();
    EXPECT_EQ(b.resizeRatio(), a.resizeRatio());
    EXPECT_EQ(b.audioEditView()->editLineValue(), 2.25);
    const SplitMarkInforManager& marksA = *a.splitMarkInforManager();
    const SplitMarkInforManager& marksB = *b.splitMarkInforManager();
    EXPECT_EQ(marksB.startSplitMarkInformation()->ID3Infor()->id3Album(), QStringLiteral("Album"));
    ASSERT_EQ(marksB.countOfSplitMarks(), 2);
    EXPECT_EQ(marksB.staticMarkIndex(), marksA.staticMarkIndex());
    for (qsizetype i = 0; i < 2; ++i) {
        const SplitMarkInformation& ma = *marksA.SplitMarkInformationByIndex(i);
        const SplitMarkInformation& mb = *marksB.SplitMarkInformationByIndex(i);
        EXPECT_EQ(mb.markTime(), ma.markTime());
        EXPECT_EQ(mb.markCustomTitle(), ma.markCustomTitle());
        EXPECT_EQ(mb.ID3Infor()->id3Title(), ma.ID3Infor()->id3Title());
        EXPECT_EQ(mb.ID3Infor()->id3TrackOf(), ma.ID3Infor()->id3TrackOf());
        EXPECT_EQ(mb.ID3Infor()->thumbnailImage(), ma.ID3Infor()->thumbnailImage());
    }
}

TEST_F(EditWindowSessionTest, AMovedSourceOrADamagedFileIsRefusedAndTheDocumentStays) {
    auto original = newWindow();
    const QString copy = music() + "/tone.wav";
    ASSERT_TRUE(QFile::copy(tone(), copy));
    ASSERT_TRUE(open(*original, copy));
    QString error;
    ASSERT_TRUE(original->editWindowSession()->saveSession(sessionPath(), &error));
    // The session still names the old path, so opening it can't find its source.
    ASSERT_TRUE(QFile::rename(copy, copy + ".moved"));
    // 300 equal bytes stand in for a session file whose content is damaged.
    testsupport::writeFile(dir.file("music/noise.tessaro"), std::string(300, '\x9f'));

    auto window = newWindow();
    ASSERT_TRUE(open(*window, otherTone()));
    const std::vector<float> before = render(*window);
    // The answer is still cancel here. Each refusal must give a reason and leave the open document
    // sounding as it did.
    for (const QString& path : {sessionPath(), music() + "/noise.tessaro"}) {
        QString reason;
        EXPECT_FALSE(window->editWindowSession()->openSession(path, &reason));
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_EQ(render(*window), before);
    }
    // The moved file was asked for, and declined.
    EXPECT_EQ(questions.size(), 1);

    // Located, it opens.
    answer = 0;
    chosenFile = copy + ".moved";
    QString reason;
    EXPECT_TRUE(window->editWindowSession()->openSession(sessionPath(), &reason))
        << qPrintable(reason);
    EXPECT_NEAR(window->lengthOfDataSource(), 3.0, 1e-3);
}

TEST_F(EditWindowSessionTest, UnsavedChangesShowInTheTitleAndAreAskedForOnClose) {
    auto window = newWindow();
    // Qt replaces this placeholder with its modified sign while isWindowModified() is true.
    EXPECT_TRUE(window->mainWindow()->windowTitle().endsWith(QStringLiteral("[*]")));
    EXPECT_FALSE(window->mainWindow()->isWindowModified());
    EXPECT_TRUE(window->canCloseWindow());
    EXPECT_TRUE(questions.isEmpty());

    // A file opened whole loses nothing when the window closes; an edit of it does.
    ASSERT_TRUE(open(*window, tone()));
    EXPECT_FALSE(window->mainWindow()->isWindowModified());
    select(*window, 1.0, 2.0, 2);
    window->deleteAction();
    EXPECT_TRUE(window->mainWindow()->isWindowModified());
    // Which button is pressed, which file the dialog returns, and whether the window may then
    // close.
    struct Case {
        int answer;
        QString chosen;
        bool closes;
    };
    // In turn: cancel; save, but dismiss the file dialog, which must keep the window open;
    // discard; save to a real path. canCloseWindow() only gives a verdict, so the same edited
    // window serves all four. Discarding must leave the changes marked as unsaved, or the last
    // case would have nothing to save and no file would appear.
    for (const Case& c : {Case{2, {}, false}, Case{0, {}, false}, Case{1, {}, true},
                          Case{0, sessionPath(), true}}) {
        answer = c.answer;
        chosenFile = c.chosen;
        EXPECT_EQ(window->canCloseWindow(), c.closes) << c.answer;
    }
    EXPECT_TRUE(questions.front().startsWith(QStringLiteral("Discard the changes in")));
    EXPECT_TRUE(QFile::exists(sessionPath()));
    EXPECT_FALSE(window->mainWindow()->isWindowModified());
}

TEST_F(EditWindowSessionTest, AutosaveFollowsEditsWithinTwoSecondsAndGoesWhenSaved) {
    auto window = newWindow();
    EditWindowSession& session = *window->editWindowSession();
    ASSERT_TRUE(open(*window, tone()));
    // Lets pending events run first, so that an autosave wrongly set off by opening would have its
    // chance to show.
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFile::exists(session.autosavePath())) << "a file opened whole is no work";
    select(*window, 1.0, 1.0, 2);
    window->splitAction();
    QCoreApplication::processEvents();
    EXPECT_TRUE(session.hasPendingAutosave());
    QElapsedTimer waited;
    waited.start();
    // The autosave needs a running event loop. Five seconds only keeps a failing test from
    // hanging; the real limit is the check after the loop, the interval plus 500 ms of slack.
    while (!QFile::exists(session.autosavePath()) && waited.elapsed() < 5000) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    EXPECT_LE(waited.elapsed(), EditWindowSession::kAutosaveIntervalMs + 500);
    QString reason;
    const auto autosaved = EditSessionFile::read(session.autosavePath(), &reason);
    ASSERT_TRUE(autosaved) << qPrintable(reason);
    // A split adds a mark but removes no sound, so the length is still that of the tone.
    EXPECT_NEAR(autosaved->channels[0].audioItems.totalRangeLength(), 3.0, 1e-3);

    // A recovered document is the autosaved one, still unsaved.
    auto recovered = newWindow();
    ASSERT_TRUE(recovered->editWindowSession()->recoverSession(session.autosavePath(), workspace(),
                                                               &reason))
        << qPrintable(reason);
    EXPECT_EQ(render(*recovered), render(*window));
    EXPECT_TRUE(recovered->editWindowSession()->isModified());
    // Checked without running events in between: the recovered window must have its own autosave
    // on disk by the time recoverSession() returns, so the work is never without a copy.
    EXPECT_TRUE(QFile::exists(recovered->editWindowSession()->autosavePath()));

    QString error;
    ASSERT_TRUE(session.saveSession(sessionPath(), &error));
    // Even a forced autosave must leave no file once everything is saved.
    session.autosaveNow();
    EXPECT_FALSE(QFile::exists(session.autosavePath()));
}

TEST_F(EditWindowSessionTest, EditsOfSplitMarksAndTagsCountAsUnsavedChanges) {
    auto window = newWindow();
    ASSERT_TRUE(open(*window, tone()));
    AudioEditViewController& pane = *window->audioEditViewController();
    SplitMarkInforManager& marks = *pane.splitMarkInforManager();
    EditWindowSession& session = *window->editWindowSession();
    select(*window, 1.0, 1.0, 2);
    window->splitAction();
    ASSERT_EQ(marks.countOfSplitMarks(), 1);
    // Marks are followed by ID, since an index may shift when others are added or removed.
    const QString markID = marks.splitMarkIDAtIndex(0);
    SplitAndID3ViewController& panel = *pane.splitAndID3ViewController();

    struct Case {
        const char* edit;
        std::function<void()> make;
    };
    // The cases build on each other in one window. The first adds a mark at 2.0, so moving the
    // original from 1.0 to 1.5 keeps the order; deleting it comes last because the cases before it
    // use its ID.
    const Case cases[] = {
        {"add a mark",
         [&] {
             select(*window, 2.0, 2.0, 2);
             window->splitAction();
         }},
        {"move a mark", [&] { marks.changeMarkTimeToByMarkID(1.5, markID); }},
        {"type a tag",
         [&] {
             panel.updateEdittingID3Information(marks.ID3InformationByMarkID(markID));
             // Key events reach the field as typing does; setText() would not emit textEdited().
             QTest::keyClicks(panel.id3Artist(), QStringLiteral("Someone"));
         }},
        {"delete a mark", [&] { marks.removeSplitMarkByMarkID(markID); }},
    };
    chosenFile = sessionPath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        ASSERT_TRUE(window->editWindowSession()->saveSessionAction());
        // Saving may leave events queued; they run before the clean state is checked, so that what
        // follows is due to the edit alone.
        QCoreApplication::processEvents();
        ASSERT_FALSE(session.isModified());
        EXPECT_FALSE(window->mainWindow()->isWindowModified());
        c.make();
        EXPECT_TRUE(session.isModified());
        EXPECT_TRUE(window->mainWindow()->isWindowModified());
        EXPECT_TRUE(session.hasPendingAutosave());
    }
    // The last case removed the mark, so its ID must no longer lead to any tags.
    EXPECT_EQ(marks.ID3InformationByMarkID(markID), nullptr);
}

TEST_F(EditWindowSessionTest, SavingANameTypedWithoutTheSuffixAsksBeforeReplacingAFile) {
    const QByteArray earlier = "an earlier session";
    // exists says whether song.tessaro is there beforehand, answer is the button pressed if a
    // question comes, and saved is the expected result.
    struct Case {
        const char* what;
        bool exists;
        int answer;
        bool saved;
    };
    for (const Case& c : {Case{"new name", false, -1, true}, Case{"declined", true, 1, false},
                          Case{"replaced", true, 0, true}}) {
        SCOPED_TRACE(c.what);
        // An earlier round leaves its file behind, which would turn the new name into an existing
        // one.
        QFile::remove(sessionPath());
        if (c.exists) testsupport::writeFile(sessionPath().toStdString(), earlier.toStdString());
        auto window = newWindow();
        ASSERT_TRUE(open(*window, tone()));
        // Cleared after opening, so that only questions from saving are counted.
        questions.clear();
        answer = c.answer;
        // The dialog returns song while the file written is song.tessaro, so the question has to
        // be about the name with the suffix.
        chosenFile = music() + "/song";
        EXPECT_EQ(window->editWindowSession()->saveSessionAction(), c.saved);
        ASSERT_EQ(questions.size(), c.exists ? 1 : 0);
        if (c.exists) {
            EXPECT_TRUE(questions[0].contains("song.tessaro")) << qPrintable(questions[0]);
        }
        QFile file(sessionPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The old content may survive only where replacing was declined; in the other two cases a
        // session has been written.
        EXPECT_EQ(file.readAll() == earlier, c.exists && !c.saved);
        EXPECT_FALSE(QFile::exists(music() + "/song"));
    }
}

TEST_F(EditWindowSessionTest, ASessionWithTheMostSplitMarksOpensWithEachInPlace) {
    auto original = newWindow();
    ASSERT_TRUE(open(*original, tone()));
    // This document has no splits, so its list of marks starts empty and mark i below lands at
    // index i. The check at the end relies on that.
    EditSession session = original->editWindowSession()->sessionOfDocument();
    // Given last to first, some at the same time, as a damaged or hand-made file may have them.
    const qsizetype count = EditSession::kMaxMarks;
    for (qsizetype i = 0; i < count; ++i) {
        EditSession::Mark mark;
        // The integer division gives neighbours the same time. With a count of 10, i = 0 and i = 1
        // both give 4 * 3.0 / 10 = 1.2, and i = 9 gives 0. Times stay below 1.5, inside the
        // three-second tone.
        mark.time = double((count - 1 - i) / 2) * 3.0 / double(count);
        // The title records the position in the file, so each mark can be traced back after
        // sorting.
        mark.customTitle = QString::number(i);
        session.marks.push_back(std::move(mark));
    }
    session.marks[7].tags.setId3Title(QStringLiteral("Seventh"));
    // Deliberately beyond the last mark; it is expected back unchanged.
    session.staticMarkIndex = count + 5;
    QString error;
    ASSERT_TRUE(EditSessionFile::write(session, sessionPath(), workspace(), false, &error))
        << qPrintable(error);

    // A window with marks of its own: they are replaced.
    auto window = newWindow();
    ASSERT_TRUE(open(*window, otherTone()));
    select(*window, 1.0, 1.0, 2);
    window->splitAction();
    QString reason;
    ASSERT_TRUE(window->editWindowSession()->openSession(sessionPath(), &reason))
        << qPrintable(reason);
    const SplitMarkInforManager& marks =
        *window->audioEditViewController()->splitMarkInforManager();
    ASSERT_EQ(marks.countOfSplitMarks(), count);
    EXPECT_EQ(marks.staticMarkIndex(), count + 5);
    // The marks must come out in order of time, and each must have kept its own time and tags.
    // Equal times are allowed, so neighbours are compared with less or equal. Only the mark given
    // at index 7 may have a title tag, which shows that tags moved along with their mark.
    for (qsizetype i = 0; i < count; ++i) {
        const SplitMarkInformation& mark = *marks.SplitMarkInformationByIndex(i);
        const qsizetype given = mark.markCustomTitle().toLongLong();
        ASSERT_EQ(mark.markTime(), session.marks[size_t(given)].time) << i;
        if (i > 0) {
            ASSERT_LE(marks.SplitMarkInformationByIndex(i - 1)->markTime(), mark.markTime());
        }
        ASSERT_EQ(mark.ID3Infor()->id3Title(), given == 7 ? QStringLiteral("Seventh") : QString())
            << i;
    }
    EXPECT_FALSE(window->editWindowSession()->isModified());
}

TEST_F(EditWindowSessionTest, ASessionFileOpenedOrDroppedOpensAsASession) {
    auto original = newWindow();
    ASSERT_TRUE(open(*original, tone()));
    QString error;
    ASSERT_TRUE(original->editWindowSession()->saveSession(sessionPath(), &error));

    auto opened = newWindow();
    EXPECT_TRUE(open(*opened, sessionPath()));
    EXPECT_EQ(render(*opened), render(*original));
    EXPECT_EQ(opened->editWindowSession()->sessionPath(), sessionPath());
    EXPECT_FALSE(opened->editWindowSession()->isModified());

    auto dropped = newWindow();
    ASSERT_TRUE(dropped->canAcceptFileWithName(sessionPath()));
    bool took = false;
    // The callback writes to a local, and the result is read straight after the call, so the
    // session has to be opened and reported before this returns.
    dropped->opening()->didAcceptFileWithNameAtTime(sessionPath(), 0.0,
                                                    [&](bool ok) { took = ok; });
    EXPECT_TRUE(took);
    EXPECT_EQ(render(*dropped), render(*original));
}

} // namespace
