/*
 * Drives the waveform overlay with synthetic mouse, key and drag events and checks its lines,
 * channel choice, delegate calls and pixels. The fixture wires one view to a fake length, a fake
 * mark list and a recording delegate. A press places the edit and assist lines, a move then
 * stretches them into a selection or drags a grabbed mark, and the document status decides how
 * much of that is allowed. At 100 points per second x = 300 is 3 s, and heights count up from the
 * bottom edge. The last tests cover the state as text and through the accessibility interface.
 */
#include "Editor/View/AudioEditView.h"
#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/View/AudioEditViewDelegate.h"

#include "EditorViewTestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLocale>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using viewtest::FakeLength;
using viewtest::FakeMarks;
using viewtest::sendMouse;

// Writes each callback as text into one list, so a test can compare which calls came, in what
// order and with what arguments.
struct RecordingDelegate : AudioEditViewDelegate {
    QStringList calls;
    QStringList acceptable; // paths canAcceptFileWithName says yes to

    void didDraggingEntered() override { calls << QStringLiteral("entered"); }
    void willDragSplitLineOrNot(bool dragging) override {
        calls << QStringLiteral("willDrag(%1)").arg(dragging);
    }
    void didClickSplitMarkID(const QString& markID) override {
        // A null ID is written as none, which keeps it apart from an empty one, written as
        // segment().
        calls
            << QStringLiteral("segment(%1)").arg(markID.isNull() ? QStringLiteral("none") : markID);
    }
    void didClickOnce() override { calls << QStringLiteral("click"); }
    void didKeyEventHappen() override { calls << QStringLiteral("key"); }
    bool canAcceptFileWithName(const QString& path) override {
        calls << QStringLiteral("can(%1)").arg(path);
        return acceptable.contains(path);
    }
    void didAcceptFileWithNameAtTime(const QString& path, double time) override {
        // arg writes a double in its short form, so 5.0 is recorded as 5.
        calls << QStringLiteral("accept(%1,%2)").arg(path).arg(time);
    }
};

// An overlay 200 points high over a document of `length` seconds at 100 points per second.
class AudioEditViewTest : public ::testing::Test {
protected:
    // 12 s make 1200 points; the 20 points added to the width leave room to press beyond the end
    // of the document.
    explicit AudioEditViewTest(double length = 12.0) : document(length) {
        view.setDataSource(&document);
        view.setSplitMarkDataSource(&marks);
        view.setDelegate(&delegate);
        view.setPixelsCountPerSecond(100);
        view.resize(int(length * 100) + 20, 200);
    }
    // Sends a single event. With clicks = 2 that is only the second half of a double click, so
    // tests send a plain press first.
    void press(double x, double y, int clicks = 1) {
        sendMouse(view, clicks == 2 ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress,
                  {x, y});
    }
    // Leaves the button down, so the state during the drag can be read; release ends it.
    void drag(double fromX, double fromY, double toX, double toY) {
        press(fromX, fromY);
        sendMouse(view, QEvent::MouseMove, {toX, toY});
    }
    void release(double x, double y) { sendMouse(view, QEvent::MouseButtonRelease, {x, y}); }

    // The view is given pointers to these three, so it is declared after them and destroyed before
    // them.
    FakeLength document;
    FakeMarks marks;
    RecordingDelegate delegate;
    AudioEditView view;
};

// A height of 150 or more gives 0, 50 or less gives 1 and anything between gives 2, so both limits
// belong to the outer quarters. The lines go to 300 / 100 = 3 s whatever the height.
TEST_F(AudioEditViewTest, PressChoosesTheChannelByQuarterHeights) {
    struct Case {
        double y;
        int editType;
    };
    for (const Case c : {Case{160, 0}, Case{150, 0}, Case{149, 2}, Case{100, 2}, Case{51, 2},
                         Case{50, 1}, Case{20, 1}, Case{200, 0}, Case{0, 1}}) {
        SCOPED_TRACE(c.y);
        press(300, c.y);
        EXPECT_EQ(view.enumEditType(), c.editType);
        EXPECT_DOUBLE_EQ(view.editLineValue(), 3.0);
        EXPECT_DOUBLE_EQ(view.assistLineValue(), 3.0);
        EXPECT_DOUBLE_EQ(view.tempHeightValue(), c.y);
    }
}

// The edit line takes the smaller time and the assist line the larger, whichever way the pointer
// went. The valid flag tells the directions apart: true from 300 to 500, false from 500 to 300.
// The edit type stays 0 or 1 only while both heights lie in the same outer quarter; otherwise it
// becomes 2.
TEST_F(AudioEditViewTest, DragSelectsFromThePressPointAndFollowsBothHeights) {
    struct Case {
        double fromX, fromY, toX, toY;
        double edit, assist;
        bool assistValid;
        int editType;
    };
    for (const Case c :
         {Case{500, 100, 300, 100, 3, 5, false, 2}, Case{300, 100, 500, 100, 3, 5, true, 2},
          Case{300, 180, 500, 100, 3, 5, true, 2}, // top quarter into the middle
          Case{300, 180, 500, 190, 3, 5, true, 0}, // stays in the top quarter
          Case{300, 20, 500, 10, 3, 5, true, 1},   // stays in the bottom quarter
          Case{300, 20, 500, 120, 3, 5, true, 2},
          Case{300, 100, 5000, 100, 3, 12, true, 2}, // clamped to the end
          Case{300, 100, -80, 100, 0, 3, false, 2}}) {
        SCOPED_TRACE(QStringLiteral("%1,%2 -> %3,%4")
                         .arg(c.fromX)
                         .arg(c.fromY)
                         .arg(c.toX)
                         .arg(c.toY)
                         .toStdString());
        drag(c.fromX, c.fromY, c.toX, c.toY);
        EXPECT_DOUBLE_EQ(view.editLineValue(), c.edit);
        EXPECT_DOUBLE_EQ(view.assistLineValue(), c.assist);
        EXPECT_EQ(view.isAssistLineValid(), c.assistValid);
        EXPECT_EQ(view.enumEditType(), c.editType);
        release(c.toX, c.toY);
        // The flag belongs to the running drag, so it is cleared on release while the lines keep
        // the selection for later commands.
        EXPECT_FALSE(view.isAssistLineValid());
    }
}

// Two points are 0.02 s here. A press at 198.0 is exactly 2 points from a at 200 and still grabs
// it; 197.9 is 2.1 points away and does not. At 200.5 both a and b, at 201, are in reach, and the
// later one wins.
TEST_F(AudioEditViewTest, PressGrabsTheLatestMarkWithinTwoPoints) {
    marks.marks = {{"a", 2.0}, {"b", 2.01}, {"zero", 0.0}};
    // The fake's list is put in order of time, since the mark at 0 was added last.
    std::sort(marks.marks.begin(), marks.marks.end(),
              [](const auto& l, const auto& r) { return l.second < r.second; });
    struct Case {
        double x;
        QString grabbed;
    };
    // A press at 0.0 grabs nothing although a mark lies there, while 1.5 is close enough to take
    // that mark. 1250 lies past the end at 1200.
    for (const Case& c : {Case{200.5, "b"}, Case{198.0, "a"}, Case{197.9, ""}, Case{202.9, "b"},
                          Case{203.1, ""}, Case{0.0, ""}, Case{1.5, "zero"}, Case{1250, ""}}) {
        SCOPED_TRACE(c.x);
        // Entries from the row before could satisfy the contains check below.
        delegate.calls.clear();
        press(c.x, 100);
        EXPECT_EQ(view.draggingMarkLineID(), c.grabbed);
        // A press at 0 or past the end decides nothing, so it reports no grab either way.
        const bool decided = c.x != 0.0 && c.x <= 1200;
        // Looks for the call whose flag fits the expected grab. It has to be there for a press
        // that decided something and missing for the other two.
        EXPECT_EQ(delegate.calls.contains(QStringLiteral("willDrag(%1)").arg(!c.grabbed.isEmpty())),
                  decided);
    }
}

TEST_F(AudioEditViewTest, DraggingAGrabbedMarkMovesItWithBothLines) {
    marks.marks = {{"m", 4.0}};
    press(400, 30);
    ASSERT_EQ(view.draggingMarkLineID(), QStringLiteral("m"));
    // 650 points are 6.5 s. The mark is changed through its data source, and both lines follow it,
    // so no selection arises.
    sendMouse(view, QEvent::MouseMove, {650, 30});
    EXPECT_EQ(marks.calls, QStringList{QStringLiteral("change(m,6.5)")});
    EXPECT_DOUBLE_EQ(view.editLineValue(), 6.5);
    EXPECT_DOUBLE_EQ(view.assistLineValue(), 6.5);
    // Height 30 lies in the bottom quarter, where a plain press gives 1; with a grabbed mark the
    // edit type is 2.
    EXPECT_EQ(view.enumEditType(), 2);
}

// The marks divide 0 to 12 s into three segments, each named after the mark at its start; the
// first is named StartSplitMark. A press at 1200, the very end, still belongs to the last segment.
TEST_F(AudioEditViewTest, PressReportsTheSegmentsStartMark) {
    marks.marks = {{"five", 5.0}, {"nine", 9.0}};
    struct Case {
        double x;
        QString segment;
    };
    // A press exactly on a mark belongs to the segment before it.
    for (const Case& c : {Case{300, "StartSplitMark"}, Case{600, "five"},
                          Case{500, "StartSplitMark"}, Case{1000, "nine"}, Case{1200, "nine"}}) {
        SCOPED_TRACE(c.x);
        delegate.calls.clear();
        press(c.x, 100);
        EXPECT_TRUE(delegate.calls.contains(QStringLiteral("segment(%1)").arg(c.segment)))
            << delegate.calls.join(' ').toStdString();
        // The click is reported last, so a receiver has already been told the segment when it
        // arrives.
        EXPECT_EQ(delegate.calls.last(), QStringLiteral("click"));
    }
}

// Without marks the document is one segment, so a double click selects 0 to 12 s. With marks at 5
// and 9 s, the same click at 7 s selects the stretch between them.
TEST_F(AudioEditViewTest, DoubleClickSelectsTheSegment) {
    press(700, 100);
    press(700, 100, 2);
    EXPECT_DOUBLE_EQ(view.editLineValue(), 0.0);
    EXPECT_DOUBLE_EQ(view.assistLineValue(), 12.0);

    marks.marks = {{"five", 5.0}, {"nine", 9.0}};
    press(700, 100);
    press(700, 100, 2);
    EXPECT_DOUBLE_EQ(view.editLineValue(), 5.0);
    EXPECT_DOUBLE_EQ(view.assistLineValue(), 9.0);
}

// The time is compared with both ends of its segment. 6.9 is 1.9 s from 5 and 2.1 s from 9, so it
// gives 5; 7.0 is equally far from both and takes the later one, as 2.5 does between 0 and 5. A
// time before the start gives 0.
TEST_F(AudioEditViewTest, InsertTimeSnapsToTheNearerSegmentBoundary) {
    struct Case {
        double time, insert;
    };
    marks.marks = {{"five", 5.0}, {"nine", 9.0}};
    for (const Case c : {Case{6.9, 5}, Case{7.0, 9}, Case{8.0, 9}, Case{2.4, 0}, Case{2.5, 5},
                         Case{11.0, 12}, Case{-1.0, 0}}) {
        SCOPED_TRACE(c.time);
        EXPECT_DOUBLE_EQ(view.getInsertTimeAtTime(c.time), c.insert);
    }
    // Now 0 and 12 are the only boundaries, and the tie at 6.0 again goes to the later one.
    marks.marks.clear();
    for (const Case c : {Case{5.9, 0}, Case{6.0, 12}, Case{11.0, 12}}) {
        SCOPED_TRACE(c.time);
        EXPECT_DOUBLE_EQ(view.getInsertTimeAtTime(c.time), c.insert);
    }
}

// The first two queries give the closest boundary before and after a time, leaving out the time
// itself, so a mark at 5 s is not its own neighbour. Times outside the document give its start or
// its end.
TEST_F(AudioEditViewTest, SegmentQueriesAtTheEdges) {
    marks.marks = {{"five", 5.0}, {"nine", 9.0}};
    EXPECT_DOUBLE_EQ(view.getMaxMinTimeNextTo(5.0), 0.0); // strictly before
    EXPECT_DOUBLE_EQ(view.getMaxMinTimeNextTo(-2.0), 0.0);
    EXPECT_DOUBLE_EQ(view.getMinMaxTimeNextTo(9.0), 12.0); // strictly after
    EXPECT_DOUBLE_EQ(view.getMinMaxTimeNextTo(13.0), 12.0);
    // An ID comes back where the edit line stands on a boundary, so 6.0 gives an empty string, and
    // the end of the document answers with the last mark. The -1 row runs straight after 12 and
    // expects the same answer as 12, not the start mark that 0 gives; keep these rows in order.
    const std::pair<double, QString> atEditLine[] = {
        {0.0, "StartSplitMark"}, {5.0, "five"}, {6.0, QString()}, {12.0, "nine"}, {-1, "nine"}};
    for (const auto& [time, markID] : atEditLine) {
        SCOPED_TRACE(time);
        view.setEditLineValue(time);
        EXPECT_EQ(view.splitMarkIDAtEditLine(), markID);
    }
    // With no marks the single segment begins at the start mark, so the end of the document
    // answers with that one.
    marks.marks.clear();
    view.setEditLineValue(12.0);
    EXPECT_EQ(view.splitMarkIDAtEditLine(), QStringLiteral("StartSplitMark"));
}

// One point is 0.01 s at this scale, so Right takes both lines from 3 to 3.01. With a selection, a
// key moves no line by a step: it collapses the selection to the end on the side of the key.
TEST_F(AudioEditViewTest, ArrowKeysMoveByOnePointAndStopAtTheEnds) {
    struct Case {
        double edit, assist;
        Qt::Key key;
        double editAfter, assistAfter;
    };
    for (const Case c :
         {Case{12, 12, Qt::Key_Right, 12, 12}, Case{0, 0, Qt::Key_Left, 0, 0},
          Case{3, 3, Qt::Key_Right, 3.01, 3.01}, Case{3, 3, Qt::Key_Left, 2.99, 2.99},
          Case{3, 5, Qt::Key_Right, 5, 5}, // a selection collapses at its right end
          Case{3, 5, Qt::Key_Left, 3, 3}}) {
        SCOPED_TRACE(c.edit);
        view.setEditLineValue(c.edit);
        view.setAssistLineValue(c.assist);
        delegate.calls.clear();
        QTest::keyClick(&view, c.key);
        EXPECT_DOUBLE_EQ(view.editLineValue(), c.editAfter);
        EXPECT_DOUBLE_EQ(view.assistLineValue(), c.assistAfter);
        // Both calls are expected even where the line cannot move, as with Right at 12 s.
        EXPECT_EQ(delegate.calls, (QStringList{QStringLiteral("key"), QStringLiteral("click")}));
    }
}

TEST_F(AudioEditViewTest, ArrowKeysMoveAChosenMark) {
    marks.marks = {{"m", 4.0}};
    // Choosing a mark by its ID has the effect of grabbing it: the lines jump to it, and the arrow
    // keys below act on it.
    view.chooseEditLineToMarkLineByMarkID(QStringLiteral("m"));
    EXPECT_DOUBLE_EQ(view.editLineValue(), 4.0);
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Left);
    // Repeated steps of 0.01 are not exact in binary, hence a tolerance instead of equality.
    EXPECT_NEAR(marks.marks[0].second, 4.01, 1e-12);
    EXPECT_NEAR(view.editLineValue(), 4.01, 1e-12);
    EXPECT_FALSE(delegate.calls.contains(QStringLiteral("key"))); // the mark moved, not the lines
}

// Catches what the overlay passes on, as the window would.
struct KeyCatcher : QWidget {
    // Qt passes a key event on to the parent widget if the focused child ignores it, so this holds
    // the keys the view did not use, in order.
    QList<int> keys;
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
};

// Puts the fixture's view into a window for one test and takes it out again before the window
// goes (which would delete its children).
struct InWindow {
    QWidget& view;
    InWindow(QWidget& v, QWidget& window) : view(v) { view.setParent(&window); }
    ~InWindow() { view.setParent(nullptr); }
};

TEST_F(AudioEditViewTest, DeleteKeysRemoveAChosenMarkElseGoOn) {
    KeyCatcher window;
    // Declared after the window, so it is destroyed first and can take the view out while the
    // window still exists. Keep this order in each test that uses it.
    const InWindow inWindow(view, window);
    marks.marks = {{"a", 4.0}, {"b", 8.0}};
    // The first round removes a, which makes b the first mark for the second round.
    for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete}) {
        view.chooseEditLineToMarkLineByMarkID(marks.marks[0].first);
        QTest::keyClick(&view, key);
        EXPECT_TRUE(view.draggingMarkLineID().isEmpty());
    }
    EXPECT_EQ(marks.calls, (QStringList{QStringLiteral("remove(a)"), QStringLiteral("remove(b)")}));
    EXPECT_TRUE(window.keys.isEmpty());
    // Without a chosen mark, and for other keys, the window gets them.
    QTest::keyClick(&view, Qt::Key_Delete);
    QTest::keyClick(&view, Qt::Key_Space);
    EXPECT_EQ(window.keys, (QList<int>{Qt::Key_Delete, Qt::Key_Space}));
}

// Qt offers a key to the focus widget as a ShortcutOverride event before it matches shortcuts. If
// the widget accepts that event, the key reaches it as a normal key press and the action is not
// triggered; otherwise the shortcut wins.
TEST_F(AudioEditViewTest, AChosenMarkTakesDeleteBeforeTheWindowsDeleteCommand) {
    QWidget window;
    const InWindow inWindow(view, window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(&view);
    QAction deleteCommand(&window);
    deleteCommand.setShortcuts({QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)});
    window.addAction(&deleteCommand);
    int deletes = 0;
    QObject::connect(&deleteCommand, &QAction::triggered, [&] { ++deletes; });
    window.show();
    window.activateWindow();
    view.setFocus();
    // The action's shortcuts work only in an active window, so without this wait a count of 0
    // would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    marks.marks = {{"a", 4.0}};
    view.chooseEditLineToMarkLineByMarkID(QStringLiteral("a"));
    QTest::keyClick(&view, Qt::Key_Delete);
    EXPECT_EQ(deletes, 0);
    EXPECT_TRUE(marks.marks.empty());
    // With no mark chosen the key is the window's Delete command.
    QTest::keyClick(&view, Qt::Key_Backspace);
    EXPECT_EQ(deletes, 1);
    // Takes the view out of the layout before inWindow unparents it.
    layout->removeWidget(&view);
}

// Recording ignores the pointer: the lines stay at 2 s and the delegate hears nothing. Playing
// lets a press move the position and reports it as a click, but a move selects nothing and keys go
// on to the window.
TEST_F(AudioEditViewTest, WhatEachStatusLetsThePointerAndKeysDo) {
    view.setEditLineValue(2.0);
    view.setAssistLineValue(2.0);
    view.setOperationStatus(DocumentStatus::Recording);
    press(500, 100);
    drag(500, 100, 700, 100);
    EXPECT_DOUBLE_EQ(view.editLineValue(), 2.0);
    EXPECT_TRUE(delegate.calls.isEmpty());

    view.setOperationStatus(DocumentStatus::Playing);
    press(500, 180); // moves the play position, keeps the channels
    sendMouse(view, QEvent::MouseMove, {700, 100});
    EXPECT_DOUBLE_EQ(view.editLineValue(), 5.0);
    EXPECT_DOUBLE_EQ(view.assistLineValue(), 5.0);
    // Height 180 would choose 0 while editing.
    EXPECT_EQ(view.enumEditType(), 2);
    EXPECT_EQ(delegate.calls, QStringList{QStringLiteral("click")});
    KeyCatcher window;
    const InWindow inWindow(view, window);
    QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_EQ(window.keys, QList<int>{Qt::Key_Right});
    EXPECT_DOUBLE_EQ(view.editLineValue(), 5.0);
}

// The mark at 20 s lies beyond the 12 s document. It can be chosen by its ID, but there is no
// place on the timeline for the lines to go to.
TEST_F(AudioEditViewTest, SelectAllAndChoosingAMark) {
    marks.marks = {{"m", 4.0}, {"late", 20.0}};
    view.setEnumEditType(0);
    view.selectAllContents();
    EXPECT_EQ(view.enumEditType(), 2);
    EXPECT_DOUBLE_EQ(view.editLineValue(), 0.0);
    EXPECT_DOUBLE_EQ(view.assistLineValue(), 12.0);

    view.chooseEditLineToMarkLineByMarkID(QStringLiteral("late")); // beyond the end: lines stay
    EXPECT_EQ(view.draggingMarkLineID(), QStringLiteral("late"));
    EXPECT_DOUBLE_EQ(view.editLineValue(), 0.0);
    view.setOperationStatus(DocumentStatus::Playing);
    view.chooseEditLineToMarkLineByMarkID(QStringLiteral("m")); // only while editing
    // The ignored choice leaves the earlier ID in place.
    EXPECT_EQ(view.draggingMarkLineID(), QStringLiteral("late"));

    FakeLength empty;
    view.setDataSource(&empty);
    // Back to idle, so that the empty document alone explains why nothing is selected.
    view.setOperationStatus(DocumentStatus::Idle);
    view.setAssistLineValue(1.0);
    view.selectAllContents(); // an empty document selects nothing
    EXPECT_DOUBLE_EQ(view.assistLineValue(), 1.0);
}

TEST_F(AudioEditViewTest, DroppedFilesAreTriedInOrderAndInsertedAtTheNearestBoundary) {
    marks.marks = {{"five", 5.0}, {"nine", 9.0}};
    delegate.acceptable = {QStringLiteral("/music/second.mp3"), QStringLiteral("/music/third.mp3")};
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/music/broken.mp3")),
                  QUrl::fromLocalFile(QStringLiteral("/music/second.mp3")),
                  QUrl::fromLocalFile(QStringLiteral("/music/third.mp3"))});
    // Gives the enter event a chosen mark to clear.
    view.setDraggingMarkLineID(QStringLiteral("five"));
    const QPoint over(620, 100); // 6.2 s, nearer to the mark at 5 s

    QDragEnterEvent enter(over, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers the event before it returns, so the event and its data can live on the
    // stack.
    QApplication::sendEvent(&view, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    EXPECT_TRUE(view.draggingMarkLineID().isEmpty());
    QDragMoveEvent move(over, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
    EXPECT_TRUE(move.isAccepted());
    // 6.2 s is 1.2 s from the mark at 5 and 2.8 s from the one at 9. The edit line shows the place
    // of insertion while the files are still being dragged.
    EXPECT_DOUBLE_EQ(view.editLineValue(), 5.0);
    EXPECT_DOUBLE_EQ(view.tempDragInsertValue(), 5.0);
    QDropEvent drop(over, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &drop);
    EXPECT_TRUE(drop.isAccepted());
    // broken.mp3 is asked about and declined; second.mp3 is accepted and ends the search, so
    // third.mp3 is not asked about although it would pass. The move adds no call.
    EXPECT_EQ(delegate.calls,
              (QStringList{QStringLiteral("entered"), QStringLiteral("can(/music/broken.mp3)"),
                           QStringLiteral("can(/music/second.mp3)"),
                           QStringLiteral("accept(/music/second.mp3,5)")}));
}

// While playing, the delegate still hears that a drag came in, but it is not asked about the file.
TEST_F(AudioEditViewTest, DropsAreRefusedOutsideEditing) {
    delegate.acceptable = {QStringLiteral("/music/a.mp3")};
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/music/a.mp3"))});
    view.setOperationStatus(DocumentStatus::Playing);
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &enter);
    EXPECT_FALSE(enter.isAccepted());
    // Sent although the enter was refused, to show that the drop is refused by itself as well.
    QDropEvent drop(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(delegate.calls, QStringList{QStringLiteral("entered")});

    QMimeData text; // not a list of files: not offered at all
    text.setText(QStringLiteral("hello"));
    view.setOperationStatus(DocumentStatus::Idle);
    QDragEnterEvent textEnter(QPoint(100, 100), Qt::CopyAction, &text, Qt::LeftButton,
                              Qt::NoModifier);
    QApplication::sendEvent(&view, &textEnter);
    EXPECT_FALSE(textEnter.isAccepted());
}

// Runs the gestures on the real mark manager instead of the fake. A press at 301 is one point from
// the mark at 3 s and grabs it, the move to 450 takes it to 4.5 s, and Delete removes the mark
// that is still grabbed.
TEST(AudioEditViewMarksTest, WorksOnTheDocumentsSplitMarkList) {
    SplitMarkInforManager manager;
    manager.insertSplitMarkInfor(std::make_unique<SplitMarkInformation>(3.0));
    FakeLength document(10.0);
    AudioEditView view;
    view.setDataSource(&document);
    view.setSplitMarkDataSource(&manager);
    view.setPixelsCountPerSecond(100);
    view.resize(1020, 200);
    sendMouse(view, QEvent::MouseButtonPress, {301, 100});
    const QString markID = manager.splitMarkIDAtIndex(0);
    ASSERT_EQ(view.draggingMarkLineID(), markID);
    sendMouse(view, QEvent::MouseMove, {450, 100});
    EXPECT_DOUBLE_EQ(manager.splitMarkTimeByMarkID(markID), 4.5);
    QTest::keyClick(&view, Qt::Key_Delete);
    EXPECT_EQ(manager.countOfSplitMarks(), 0);
}

// Each row renders the view and samples single pixels, with y = 150 for the upper half and y = 50
// for the lower. The edit line shows in the upper half for edit type 0, in the lower for 1 and in
// both for 2; while recording it runs through both halves even for type 1. The selection follows
// the same halves, but of these rows only the idle ones show it.
TEST_F(AudioEditViewTest, DrawsByStatusAndChannel) {
    // Line colours are asked of the view, so a new colour does not break the test; the black
    // background is the one fixed value.
    const QRgb black = qRgb(0, 0, 0), green = view.editLineColor().rgb(),
               blue = view.choosenMarkLineColor().rgb(), red = view.markLineColor().rgb(),
               record = view.recordLineColor().rgb();
    struct Case {
        DocumentStatus status;
        int editType;
        bool markChosen;
        QRgb lineUpper, lineLower;           // at the edit line, 3 s (x = 300)
        bool selectionUpper, selectionLower; // between the lines, at x = 400
    };
    using S = DocumentStatus;
    for (const Case c : {Case{S::Idle, 0, false, green, black, true, false},
                         Case{S::Idle, 1, false, black, green, false, true},
                         Case{S::Idle, 2, false, green, green, true, true},
                         Case{S::Idle, 2, true, blue, blue, true, true},
                         Case{S::Recording, 1, false, record, record, false, false},
                         Case{S::Playing, 1, false, black, green, false, false},
                         Case{S::Exporting, 0, false, green, black, false, false}}) {
        // Names a failing row by one number: ten times the status plus the edit type.
        SCOPED_TRACE(int(c.status) * 10 + c.editType);
        // The mark at 8 s is not chosen in any row, so x = 800 must be red in each. The one at 20
        // s would lie at x = 2000, outside the 1220 points of the view.
        marks.marks = {{"three", 3.0}, {"eight", 8.0}, {"late", 20.0}};
        view.setOperationStatus(c.status);
        view.setEnumEditType(c.editType);
        // Set in each round because the view is reused; a null string stands for no chosen mark.
        view.setDraggingMarkLineID(c.markChosen ? QStringLiteral("three") : QString());
        view.setEditLineValue(3.0);
        view.setAssistLineValue(5.0);
        const QImage image = viewtest::render(view);
        const auto at = [&](int x, int y) { return viewtest::pixelFromBottom(image, x, y); };
        // An unchosen mark under the edit line shows in red where the line is not drawn.
        const auto under = [&](QRgb line) { return line == black ? red : line; };
        // A chosen mark covers the edit line in both halves, so its colour comes before that of
        // the line.
        EXPECT_EQ(at(300, 150), c.markChosen ? blue : under(c.lineUpper));
        EXPECT_EQ(at(300, 50), c.markChosen ? blue : under(c.lineLower));
        EXPECT_EQ(at(800, 100), red);
        // Compared with black only, so the shade of the selection is left open.
        EXPECT_EQ(at(400, 150) != black, c.selectionUpper);
        EXPECT_EQ(at(400, 50) != black, c.selectionLower);
    }
}
} // namespace

TEST(AudioEditViewStateTest, TheStateReadsAsOneLine) {
    using State = AudioEditView::State;
    struct Case {
        State state;
        const char* text;
    };
    // 83.4 s reads as 1:23.4, and hours appear once needed: 3725.06 s is 1:02:05.1. The selection
    // is told from the smaller time to the larger, even if the edit line is the later one, and the
    // channel is named only with a selection. A segment count of 0 leaves the segment out. 59.96
    // rounds up and carries into 1:00.0 instead of 0:60.0, and it still counts as a selection
    // because the unrounded times differ.
    const Case cases[] = {
        {{83.4, 83.4, AudioEditView::BothChannels, 0, 0, {}}, "Edit line 1:23.4; no selection"},
        {{83.4, 20.0, AudioEditView::BothChannels, 2, 4, QStringLiteral("Song title")},
         "Edit line 1:23.4; selection 0:20.0 to 1:23.4, both channels; "
         "segment 2 of 4, 'Song title'"},
        {{10.0, 20.0, AudioEditView::LeftChannel, 1, 1, {}},
         "Edit line 0:10.0; selection 0:10.0 to 0:20.0, left channel; segment 1 of 1"},
        {{3725.06, 3725.06, AudioEditView::RightChannel, 3, 3, {}},
         "Edit line 1:02:05.1; no selection; segment 3 of 3"},
        {{59.96, 60.0, AudioEditView::RightChannel, 0, 0, {}},
         "Edit line 1:00.0; selection 1:00.0 to 1:00.0, right channel"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AudioEditView::describeState(c.state), QString::fromUtf8(c.text));
}

TEST(AudioEditViewStateTest, TimesTakeTheLocalesDecimalPoint) {
    // A default-constructed QLocale copies the current default, which is global to the process and
    // has to be put back for later tests.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(AudioEditView::spokenTime(83.44), QStringLiteral("1:23,4"));
    // Reached even if the check above fails, because EXPECT_EQ does not leave the test as
    // ASSERT_EQ would.
    QLocale::setDefault(before);
    EXPECT_EQ(AudioEditView::spokenTime(83.44), QStringLiteral("1:23.4"));
}

TEST_F(AudioEditViewTest, AReaderReadsTheStateAndHearsItOnceAKeyRunEnds) {
    QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->text(QAccessible::Name), QStringLiteral("Waveform"));
    EXPECT_EQ(pane->role(), QAccessible::Graphic);
    EXPECT_TRUE(pane->state().focusable);

    view.setEditLineValue(2.0);
    view.setAssistLineValue(2.0);
    // Lets the announcement caused by the two setters pass before the connection is made, so that
    // told starts empty.
    QTest::qWait(400);
    QStringList told;
    QObject::connect(&view, &AudioEditView::stateAnnounced,
                     [&](const QString& text) { told << text; });
    // Ten steps of 0.01 s take the line from 2.0 to 2.1 s. They follow each other without a pause,
    // so they count as one run.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(&view, Qt::Key_Right);
    // Readable at once, told only when the keys stop.
    EXPECT_EQ(pane->text(QAccessible::Description),
              QStringLiteral("Edit line 0:02.1; no selection"));
    EXPECT_TRUE(told.isEmpty());
    // Has to be longer than the quiet time the view waits for after the last key.
    QTest::qWait(400);
    EXPECT_EQ(told, QStringList{QStringLiteral("Edit line 0:02.1; no selection")});
    // A change that ends where it began is not told again.
    QTest::keyClick(&view, Qt::Key_Right);
    // Right and Left bring the line back to the text that was told last, so the count stays at 1.
    QTest::keyClick(&view, Qt::Key_Left);
    QTest::qWait(400);
    EXPECT_EQ(told.size(), 1);
}
