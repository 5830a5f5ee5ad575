/*
 * Drives the editor's pane with key events and the window's menu commands, then reads back the
 * edit line, the assist line, the channel and the chosen mark. Keys go to the overlay and commands
 * to the window, but both work on the same pane and mark manager, so one set of helpers checks
 * both. The fixture builds a new document for each test and empties the undo history, so whatever
 * can be undone later was done by the test. In the tables setState resets lines, channel and
 * choice before each row; marks that were moved or deleted stay so until the test ends.
 */
#include "Editor/Control/EditWindowController.h"

#include "AudioData/AudioDataManager.h"
#include "Editor/Control/AudioEditController.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/Model/AudioReferenceList.h"
#include "Editor/Model/AudioReferenceListItem.h"
#include "Editor/Model/ID3Information.h"
#include "Editor/Model/SplitMarkInformation.h"
#include "Editor/Model/UndoManager.h"
#include "Editor/View/AudioEditScrollView.h"
#include "Editor/View/AudioEditView.h"
#include "Fixtures.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// An editor window over a 10 s stereo document with marks at 4 s and 7 s; the second
// segment has a title.
class EditWindowControllerKeyboardTest : public ::testing::Test {
protected:
    // The order of the steps matters: the sound goes in first, the pane is then sized to its
    // length, and the marks follow. The scale is read last, once the view has its final size.
    EditWindowControllerKeyboardTest()
        : store(QString::fromStdString(dir.path().string())),
          window(QStringLiteral("EditWindowController"), &store) {
        window.mainWindow()->resize(1000, 500);
        UndoManager& undo = *window.undoManager();
        undo.beginUndoGrouping();
        for (AudioEditController* channel :
             {window.leftAudioEditController(), window.rightAudioEditController()}) {
            // The store never loads a sound named "A". These tests need only the lengths and
            // positions of the list, not its samples.
            const AudioReferenceListItem item(QStringLiteral("A"), 0.0, 10.0);
            const auto list = AudioReferenceList::baseReferenceListWithHeadItem(&item);
            channel->insertExistedAudioListRangeLengthAtTime(list.get(), 10.0, 0.0);
        }
        undo.endUndoGrouping();
        undo.removeAllActions();
        // Both calls follow the inserts because the pane's width and scale depend on the 10 s now
        // in the document.
        pane().correctBackgroundViewSize();
        window.updateResizeRatio();
        for (double time : {4.0, 7.0}) {
            auto mark = std::make_unique<SplitMarkInformation>(time);
            // The ID is taken before the move, after which `mark` is null. It ends up in `marks`
            // in time order, so index 0 is the mark at 4 s and index 1 the one at 7 s.
            marks.push_back(mark->markID());
            manager().insertSplitMarkInfor(std::move(mark));
        }
        // A mark carries the tags of the segment that starts at it, so this names the part from 4
        // s to 7 s.
        manager().ID3InformationByMarkID(marks[0])->setId3Title(QStringLiteral("Song title"));
        // Cleared a second time, now for the marks and the title, so that canUndo() starts out
        // false.
        undo.removeAllActions();
        // Seconds covered by one point on screen, the distance an arrow key moves; at 200 points a
        // second it would be 0.005 s.
        step = 1.0 / pane().pixelsCountPerSecond();
    }

    AudioEditViewController& pane() { return *window.audioEditViewController(); }
    AudioEditView& overlay() { return *pane().audioEditView(); }
    SplitMarkInforManager& manager() { return *pane().splitMarkInforManager(); }
    // -1: none; else the index into `marks`.
    QString markAt(int index) const { return index < 0 ? QString() : marks[size_t(index)]; }
    // Translates the chosen mark's ID back into an index into `marks`. An ID that is not in the
    // list gives 99, which no case expects, so it fails instead of passing for "none".
    int chosenMark() {
        const QString id = overlay().draggingMarkLineID();
        for (size_t i = 0; i < marks.size(); ++i)
            if (marks[i] == id) return int(i);
        return id.isEmpty() ? -1 : 99;
    }
    // The old choice is dropped first and the new one made after the lines are set, because
    // choosing a mark moves both lines onto it. With a mark given, `edit` and `assist` therefore
    // do not last.
    void setState(double edit, double assist, int channel, int mark) {
        overlay().setDraggingMarkLineID(QString());
        overlay().setEnumEditType(channel);
        overlay().setEditLineValue(edit);
        overlay().setAssistLineValue(assist);
        if (mark >= 0) pane().chooseSplitMark(markAt(mark));
        pane().didClickOnce();
    }

    testsupport::TempDir dir;
    AudioDataManager store;
    // Declared after the store it points to, so it is destroyed first.
    EditWindowController window;
    std::vector<QString> marks;
    double step = 0;
};

constexpr int L = AudioEditView::LeftChannel;
constexpr int R = AudioEditView::RightChannel;
constexpr int B = AudioEditView::BothChannels;

TEST_F(EditWindowControllerKeyboardTest, PaneKeysMoveTheEditLineSelectAndWorkAChosenMark) {
    const double s = step;
    // In every row edit is the left end and assist the right one, and equal values mean no
    // selection. That holds when extending to the left too: Shift+Left from 2 gives 2 - s and 2,
    // not the other way round.
    struct Case {
        const char* what;
        double edit, assist;
        int channel, mark;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        double editAfter, assistAfter;
        int channelAfter, markAfter;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier;
    // Rows with a mark pass 0 and 0 but really start on the mark, at 4 for index 0 and 7 for index
    // 1. That is why Escape ends at 7 and Shift+Right selects from 4 to 4 + s.
    const Case cases[] = {
        {"right steps one point", 2, 2, B, -1, Qt::Key_Right, none, 2 + s, 2 + s, B, -1},
        {"left steps one point", 2, 2, B, -1, Qt::Key_Left, none, 2 - s, 2 - s, B, -1},
        {"left stops at the start", 0, 0, B, -1, Qt::Key_Left, none, 0, 0, B, -1},
        {"right stops at the end", 10, 10, B, -1, Qt::Key_Right, none, 10, 10, B, -1},
        {"right collapses a selection at its end", 2, 3, L, -1, Qt::Key_Right, none, 3, 3, L, -1},
        {"shift+right extends from the edit line", 2, 2, R, -1, Qt::Key_Right, shift, 2, 2 + s, R,
         -1},
        {"shift+left extends to the left", 2, 2, B, -1, Qt::Key_Left, shift, 2 - s, 2, B, -1},
        {"shift+left shrinks a selection", 2, 3, L, -1, Qt::Key_Left, shift, 2, 3 - s, L, -1},
        {"shift+right stops at the end", 2, 10, B, -1, Qt::Key_Right, shift, 2, 10, B, -1},
        {"home goes to the start", 2, 3, B, -1, Qt::Key_Home, none, 0, 0, B, -1},
        {"end goes to the end", 2, 2, B, -1, Qt::Key_End, none, 10, 10, B, -1},
        {"shift+home selects to the start", 2, 2, L, -1, Qt::Key_Home, shift, 0, 2, L, -1},
        {"shift+end selects to the end", 2, 2, B, -1, Qt::Key_End, shift, 2, 10, B, -1},
        {"escape drops the mark", 0, 0, B, 1, Qt::Key_Escape, none, 7, 7, B, -1},
        {"shift+arrow leaves the mark and selects", 0, 0, B, 0, Qt::Key_Right, shift, 4, 4 + s, B,
         -1},
        {"home leaves the mark", 0, 0, B, 1, Qt::Key_Home, none, 0, 0, B, -1},
        // Last: it moves the mark the others choose.
        {"arrows move a chosen mark", 0, 0, B, 0, Qt::Key_Right, none, 4 + s, 4 + s, B, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setState(c.edit, c.assist, c.channel, c.mark);
        // The key goes straight to the overlay widget, so the window need not be shown or active
        // for this test.
        QTest::keyClick(&overlay(), c.key, c.modifiers);
        // The tolerance allows for rounding, since the step comes from a division.
        EXPECT_NEAR(overlay().editLineValue(), c.editAfter, 1e-9);
        EXPECT_NEAR(overlay().assistLineValue(), c.assistAfter, 1e-9);
        EXPECT_EQ(overlay().enumEditType(), c.channelAfter);
        EXPECT_EQ(chosenMark(), c.markAfter);
    }
    // The moved mark moved in the document, not only on screen.
    EXPECT_NEAR(manager().splitMarkTimeByMarkID(marks[0]), 4 + s, 1e-9);
}

TEST_F(EditWindowControllerKeyboardTest, AKeyboardSelectionIsTheOneEditsActOn) {
    setState(8, 8, B, -1);
    QTest::keyClick(&overlay(), Qt::Key_End, Qt::ShiftModifier);
    double from = 0, to = 0;
    // The range is asked of the pane, not read from the overlay, as it is the one that edits work
    // on.
    pane().getEditLineOfTimeFromTimeTo(&from, &to);
    EXPECT_DOUBLE_EQ(from, 8);
    EXPECT_DOUBLE_EQ(to, 10);
    ASSERT_TRUE(window.validateMenuCommand(MenuCommand::Cut));
    window.performMenuCommand(MenuCommand::Cut);
    // Cutting 8 to 10 s out of 10 s leaves 8 s, in both channels because the selection covered
    // both.
    EXPECT_DOUBLE_EQ(window.leftAudioEditController()->lengthOfDataSource(), 8);
    EXPECT_DOUBLE_EQ(window.rightAudioEditController()->lengthOfDataSource(), 8);
}

TEST_F(EditWindowControllerKeyboardTest, MarkAndChannelCommandsActOnlyWhenTheyCan) {
    struct Case {
        const char* what;
        double edit;
        int mark;
        MenuCommand command;
        bool enabled;
        double editAfter;
        int markAfter, channelAfter;
    };
    // The search starts beyond the edit line, so a mark lying on it does not count: from 4, next
    // gives 7, and from 7, previous gives 4.
    const Case cases[] = {
        {"next from the start", 0, -1, MenuCommand::NextSplitMark, true, 4, 0, B},
        {"next from a chosen mark", 4, 0, MenuCommand::NextSplitMark, true, 7, 1, B},
        {"no next after the last", 8, -1, MenuCommand::NextSplitMark, false, 8, -1, B},
        {"previous from the end", 10, -1, MenuCommand::PreviousSplitMark, true, 7, 1, B},
        {"previous from a chosen mark", 7, 1, MenuCommand::PreviousSplitMark, true, 4, 0, B},
        {"no previous before the first", 3, -1, MenuCommand::PreviousSplitMark, false, 3, -1, B},
        {"no mark to delete off the marks", 5, -1, MenuCommand::DeleteSplitMark, false, 5, -1, B},
        {"left channel", 5, -1, MenuCommand::LeftChannel, true, 5, -1, L},
        {"right channel", 5, -1, MenuCommand::RightChannel, true, 5, -1, R},
        {"both channels", 5, -1, MenuCommand::BothChannels, true, 5, -1, B},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The "both channels" row starts on the left channel and the others on both, so each
        // channel command has something to change.
        setState(c.edit, c.edit, c.command == MenuCommand::BothChannels ? L : B, c.mark);
        EXPECT_EQ(window.validateMenuCommand(c.command), c.enabled);
        // A disabled command is not performed; the checks below then show that validating it
        // changed nothing.
        if (c.enabled) window.performMenuCommand(c.command);
        EXPECT_DOUBLE_EQ(overlay().editLineValue(), c.editAfter);
        EXPECT_EQ(chosenMark(), c.markAfter);
        EXPECT_EQ(overlay().enumEditType(), c.channelAfter);
    }
    EXPECT_FALSE(window.undoManager()->canUndo()); // nothing of this edits the document
}

TEST_F(EditWindowControllerKeyboardTest, DeleteSplitMarkTakesTheChosenOrTheOneAtTheEditLine) {
    // The chosen mark is the one at 7 s, so the first deletion has to leave the one at 4 s.
    setState(0, 0, B, 1);
    ASSERT_TRUE(window.validateMenuCommand(MenuCommand::DeleteSplitMark));
    window.performMenuCommand(MenuCommand::DeleteSplitMark);
    QCoreApplication::processEvents(); // closes the undo group, as between two key presses
    EXPECT_EQ(manager().countOfSplitMarks(), 1);
    EXPECT_EQ(manager().splitMarkIDAtIndex(0), marks[0]);
    EXPECT_EQ(chosenMark(), -1);
    setState(4, 4, B, -1); // on the mark, not chosen
    window.performMenuCommand(MenuCommand::DeleteSplitMark);
    // Closes the second group as well; were both deletions in one group, a single undo would bring
    // both marks back and the count of 1 below would fail.
    QCoreApplication::processEvents();
    EXPECT_EQ(manager().countOfSplitMarks(), 0);
    EXPECT_FALSE(window.validateMenuCommand(MenuCommand::DeleteSplitMark));
    // Each removal is one undo step.
    window.undoManager()->undo();
    EXPECT_EQ(manager().countOfSplitMarks(), 1);
    window.undoManager()->undo();
    EXPECT_EQ(manager().countOfSplitMarks(), 2);
}

TEST_F(EditWindowControllerKeyboardTest, NothingMovesOrChangesChannelWhileRecordingOrEmpty) {
    // The document has sound and marks here, so the recording status alone turns the commands off.
    window.setOperationStatus(DocumentStatus::Recording);
    for (MenuCommand c : {MenuCommand::NextSplitMark, MenuCommand::PreviousSplitMark,
                          MenuCommand::DeleteSplitMark, MenuCommand::LeftChannel})
        EXPECT_FALSE(window.validateMenuCommand(c));
    window.setOperationStatus(DocumentStatus::Idle);
    // A second window on the same store, with nothing inserted. Without sound even the channel
    // commands have to be off.
    EditWindowController empty(QStringLiteral("E"), &store);
    for (MenuCommand c :
         {MenuCommand::NextSplitMark, MenuCommand::DeleteSplitMark, MenuCommand::LeftChannel,
          MenuCommand::RightChannel, MenuCommand::BothChannels})
        EXPECT_FALSE(empty.validateMenuCommand(c));
}

TEST_F(EditWindowControllerKeyboardTest, TheReaderHearsTheSegmentAndItsTitle) {
    // Two marks make three segments, 0 to 4, 4 to 7 and 7 to 10 s, so 5 s lies in the second. The
    // channel is named because there is a selection.
    setState(5, 6, R, -1);
    EXPECT_EQ(overlay().stateDescription(),
              QStringLiteral("Edit line 0:05.0; selection 0:05.0 to 0:06.0, right channel; "
                             "segment 2 of 3, 'Song title'"));
    // Times are rounded to one decimal, so 7.25 reads as 0:07.3. The third segment has no title,
    // and without a selection no channel is named.
    setState(7.25, 7.25, B, -1);
    EXPECT_EQ(overlay().stateDescription(),
              QStringLiteral("Edit line 0:07.3; no selection; segment 3 of 3"));
}

TEST_F(EditWindowControllerKeyboardTest, TabbingThroughThePaneLeavesTheViewWhereItIs) {
    window.mainWindow()->show();
    window.mainWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.mainWindow()));
    // At 200 points a second the 10 s take 2000 points, twice the window's width of 1000, so the
    // pane can scroll. The assertion below makes sure of it, as a bar without range would stay at
    // 0 anyway.
    pane().updateResizeRatio(AudioEditViewController::kMinResizeRatio); // 200 points a second
    QScrollBar* bar = pane().backgroundScrollView()->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    // Something for the focus to go to, whatever else the window lets Tab reach.
    auto* next = new QLineEdit(window.mainWindow()->centralWidget());
    next->show();
    overlay().setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(overlay().hasFocus());
    // Set after the overlay has the focus, so that only the Tab press can move the view from here.
    bar->setValue(0);
    QTest::keyClick(&overlay(), Qt::Key_Tab);
    EXPECT_FALSE(overlay().hasFocus());
    EXPECT_EQ(bar->value(), 0);
}

} // namespace
