/*
 * Drives a real AudioEditViewController and its child views with two fake channels, then reads
 * back zoom, scroll position, lines, marks and delegate calls. The fixture wires channels and
 * delegate to the pane once, and setLength feeds a new document length through both channels
 * before the pane resizes its content. Zoom limits depend on that length, so a test sets the
 * length first and the ratio after it. Expected positions are points: seconds times 1000 / ratio,
 * seen through a 600-point view, with a 20-point tail after the document's end. The last two tests
 * build a pane of their own, to destroy it early or leave it without a delegate.
 */
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/AudioEditViewControllerDelegate.h"
#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/Model/SplitMarkInformation.h"
#include "Editor/Model/UndoManager.h"
#include "Editor/View/AudioEditScrollView.h"
#include "Editor/View/AudioEditView.h"
#include "Editor/View/AudioPreviewView.h"
#include "Editor/View/AudioRulerView.h"
#include "Editor/View/AudioWaveformView.h"
#include "Editor/View/AudioWaveformViewDataSource.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The scroll positions expected below are worked out from this width: content of 1820 points, for
// example, scrolls no farther than 1820 - 600 = 1220.
constexpr int kVisibleWidth = 600;

// Tests write length directly; the pane learns of a change only when it next asks. The constant
// 0.5 gives the waveform something to draw without affecting any expectation.
struct FakeChannel : AudioWaveformViewDataSource {
    double length = 0.0;
    double lengthOfDataSource() const override { return length; }
    double audioDataAtTime(double) const override { return 0.5; }
};

// Turns callbacks into strings in one list, so a test can compare their order, arguments and
// number together. canAcceptFileWithName answers without leaving an entry.
struct RecordingDelegate : AudioEditViewControllerDelegate {
    QStringList calls;
    void seekOnceWhenPlaying() override { calls << QStringLiteral("seek"); }
    void updateCurremtTime() override { calls << QStringLiteral("time"); }
    void updateFadeValidation(bool valid) override {
        calls << (valid ? QStringLiteral("fade(yes)") : QStringLiteral("fade(no)"));
    }
    void lengthOfDataSourceIsZero() override { calls << QStringLiteral("zero"); }
    void didDraggingEntered() override { calls << QStringLiteral("entered"); }
    bool canAcceptFileWithName(const QString& path) override {
        return path.endsWith(QStringLiteral(".wav"));
    }
    void didAcceptFileWithNameAtTime(const QString& path, double time) override {
        calls << QStringLiteral("accept(%1,%2)").arg(path).arg(time);
    }
};

class AudioEditViewControllerTest : public ::testing::Test {
protected:
    AudioEditViewControllerTest() {
        pane.leftAudioWaveformView()->setDataSource(&left);
        pane.rightAudioWaveformView()->setDataSource(&right);
        pane.setDelegate(&delegate);
        pane.view()->resize(kVisibleWidth, 300);
        pane.view()->show();
        // The overview strip gets its own size, equal to the visible width, so its scale is a
        // plain number: 600 points over 60 s is 10 points per second.
        pane.audioPreviewView()->resize(kVisibleWidth, 84);
        pane.audioPreviewView()->show();
    }

    // As the window does after its edit lists changed length.
    void setLength(double seconds) {
        // Both channels change before the pane is told, so it never resizes with the two lengths
        // in disagreement. Tests that assign the lengths themselves skip the resize on purpose.
        left.length = right.length = seconds;
        pane.correctBackgroundViewSize();
    }
    // The edit line is one end of the selection and the assist line the other. Equal values mean
    // an insert point with nothing selected, and the assist line may lie before the edit line.
    void select(double editLine, double assistLine) {
        pane.audioEditView()->setEditLineValue(editLine);
        pane.audioEditView()->setAssistLineValue(assistLine);
    }
    double editLine() const { return pane.audioEditView()->editLineValue(); }
    int scrollX() const { return pane.backgroundScrollView()->horizontalScrollBar()->value(); }
    void scrollTo(int x) { pane.backgroundScrollView()->horizontalScrollBar()->setValue(x); }
    int contentWidth() const { return pane.audioBackgroundView()->width(); }
    // The overview frame's start and width as fractions of the strip.
    std::pair<double, double> previewFrameRatios() const {
        // Fractions keep the expectations independent of the strip's width: 600 visible points of
        // an 1800-point document are 1/3, whatever the strip measures.
        const QRectF frame = pane.previewEditView()->previewFrame();
        const double width = pane.previewEditView()->width();
        return {frame.x() / width, frame.width() / width};
    }
    QString addMarkAt(double time) {
        auto mark = std::make_unique<SplitMarkInformation>(time);
        // The ID has to be read before the move; afterwards the pointer is empty and the mark
        // belongs to the manager.
        const QString id = mark->markID();
        pane.splitMarkInforManager()->insertSplitMarkInfor(std::move(mark));
        return id;
    }

    // Members are destroyed in reverse order, so the pane goes first while the channels and the
    // delegate it was given still exist. Keep pane declared last.
    FakeChannel left, right;
    RecordingDelegate delegate;
    AudioEditViewController pane;
};

TEST_F(AudioEditViewControllerTest, ZoomIsClampedToTheDocument) {
    struct Case {
        // The ratio is milliseconds per point, so 250 gives 1000 / 250 = 4 points per second, and
        // a larger ratio means a smaller picture.
        double length, ratio, stored;
    };
    // Ten seconds allow 5 to 10000, so 1 is raised to 5 and 20000 lowered to 10000. An empty
    // document allows 5 to 100, so 1000 becomes 100. The ratio of 250 lies inside its span and is
    // stored unchanged.
    for (const Case& c : {Case{10, 1, 5}, Case{10, 20000, 10000}, Case{10, 250, 250},
                          Case{0, 1000, 100}, Case{0, 2, 5}}) {
        SCOPED_TRACE(testing::Message() << c.length << " s, ratio " << c.ratio);
        setLength(c.length);
        pane.updateResizeRatio(c.ratio);
        EXPECT_DOUBLE_EQ(pane.resizeRatio(), c.stored);
        EXPECT_DOUBLE_EQ(pane.pixelsCountPerSecond(), 1000 / c.stored);
        // The views hold the scale themselves, so a clamped ratio has to reach them too; otherwise
        // ruler, waveform and lines would show the same time at different places.
        EXPECT_DOUBLE_EQ(pane.audioEditView()->pixelsCountPerSecond(), 1000 / c.stored);
        EXPECT_DOUBLE_EQ(pane.leftAudioWaveformView()->pixelsCountPerSecond(), 1000 / c.stored);
        EXPECT_DOUBLE_EQ(pane.audioRulerView()->pixelsCountPerSecond(), 1000 / c.stored);
    }
    setLength(0);
    EXPECT_DOUBLE_EQ(pane.maxResizeRatio(), 100);
}

// Ratios 5 to 10000 for 10 s; the slider is the eighth root of the way along that span, so
// 5 + 9995 × s^8, worked out by hand.
TEST_F(AudioEditViewControllerTest, SliderRatioIsTheEighthRootOfTheZoomSpan) {
    setLength(10);
    const struct {
        // For 0.5 the sum is 0.5^8 = 1/256, then 9995 / 256 = 39.04296875, plus 5. The low half of
        // the slider thus covers less than 40 of the 9995 steps of ratio, which leaves fine
        // control where the zoom is closest.
        double slider, ratio;
    } cases[] = {
        {0, 5},    {0.25, 5.1525116}, {0.5, 44.04296875}, {0.75, 1005.6285858}, {0.9, 4307.5197640},
        {1, 10000}};
    for (const auto& c : cases) {
        EXPECT_NEAR(pane.sliderRatioToResizeRatio(c.slider), c.ratio, 1e-6) << c.slider;
        // The way back reads the stored ratio, not an argument, so the ratio has to be set before
        // the slider position is asked for.
        pane.updateResizeRatio(c.ratio);
        EXPECT_NEAR(pane.resizeRatioToSliderRatio(), c.slider, 1e-9) << c.slider;
    }
}

TEST_F(AudioEditViewControllerTest, VerticalScrollZoomsBySliderSteps_AndAnnouncesIt) {
    setLength(10);
    // The spy is in place before the direct updateResizeRatio call, so the count of 1 covers both
    // that call and the scroll.
    QSignalSpy announced(&pane, &AudioEditViewController::resizeRatioChanged);
    pane.updateResizeRatio(pane.sliderRatioToResizeRatio(0.7));
    // A step from 0.7 by 0.5 would reach 1.2; the slider stops at 1, which is the largest ratio.
    // The step of -2 further down stops at 0 in the same way and gives the smallest.
    pane.audioEditScrollViewDidScrollVertically(0.5);
    EXPECT_DOUBLE_EQ(pane.resizeRatioToSliderRatio(), 1);
    EXPECT_DOUBLE_EQ(pane.resizeRatio(), pane.maxResizeRatio());
    EXPECT_EQ(announced.count(), 1);
    EXPECT_TRUE(pane.whetherToTrack());

    pane.audioEditScrollViewDidScrollVertically(-2);
    EXPECT_DOUBLE_EQ(pane.resizeRatio(), pane.minResizeRatio());
}

TEST_F(AudioEditViewControllerTest, ContentIsTheDocumentAtTheZoomOrTheVisibleWidth) {
    setLength(10);
    // The width is 10 s × 100 points plus the 20-point tail, 1020. At ratio 100 the document takes
    // 100 points, and even with the tail that is less than the view, so the content is widened to
    // 600.
    pane.updateResizeRatio(10); // 100 points per second
    EXPECT_EQ(contentWidth(), 1020);
    pane.updateResizeRatio(100); // 100 points for the whole document
    EXPECT_EQ(contentWidth(), kVisibleWidth);
    setLength(0);
    EXPECT_EQ(contentWidth(), kVisibleWidth);
    EXPECT_TRUE(delegate.calls.contains(QStringLiteral("zero")));
}

TEST_F(AudioEditViewControllerTest, SelectionMustBeWiderThanThreePoints) {
    setLength(10);
    pane.updateResizeRatio(10); // 100 points per second
    struct Case {
        double from, to;
        bool can;
    };
    // At 100 points per second, 0.02 s is 2 points and too narrow, while 0.04 s is 4 points and
    // enough. The last case swaps the ends, so the width has to be taken without its sign.
    for (const Case& c : {Case{1, 1.02, false}, Case{1, 1.04, true}, Case{1.04, 1, true}}) {
        select(c.from, c.to);
        EXPECT_EQ(pane.canCutCopyDeleteFade(), c.can) << c.from << " to " << c.to;
    }
    setLength(0);
    // One second between the lines would be wide enough, so the refusal comes from the document
    // being empty.
    select(0, 1);
    EXPECT_FALSE(pane.canCutCopyDeleteFade());
}

TEST_F(AudioEditViewControllerTest, LinesBeyondAShrunkDocumentComeBackToItsEnd) {
    setLength(10);
    select(8, 9);
    // The lengths change without setLength, so the lines still stand at 8 and 9. Asking for the
    // range is what has to bring both back to 5.
    left.length = right.length = 5;
    double from = -1, to = -1;
    pane.getEditLineOfTimeFromTimeTo(&from, &to);
    EXPECT_DOUBLE_EQ(from, 5);
    EXPECT_DOUBLE_EQ(to, 5);

    // A recording running makes the document longer.
    pane.updateRecordLength(2);
    select(6.5, 6.5);
    EXPECT_DOUBLE_EQ(pane.getRecordLineOfTime(), 6.5);
}

TEST_F(AudioEditViewControllerTest, SplitMarkGoesAtTheEditLineOfADocumentThatIsNotEmpty) {
    // The fake channels start with length 0, so this call meets an empty document and must add
    // nothing.
    pane.addSplitMarkLine();
    EXPECT_EQ(pane.splitMarkInforManager()->countOfSplitMarks(), 0);

    setLength(10);
    select(4, 6);
    pane.addSplitMarkLine();
    ASSERT_EQ(pane.splitMarkInforManager()->countOfSplitMarks(), 1);
    const QString id = pane.splitMarkInforManager()->splitMarkIDAtIndex(0);
    // The mark goes to the edit line at 4, not to the assist line at 6. The new mark is also
    // chosen, and the assist line joins the edit line, which ends the selection.
    EXPECT_DOUBLE_EQ(pane.splitMarkInforManager()->splitMarkTimeByMarkID(id), 4);
    EXPECT_EQ(pane.audioEditView()->draggingMarkLineID(), id);
    EXPECT_DOUBLE_EQ(pane.audioEditView()->assistLineValue(), 4);
}

TEST_F(AudioEditViewControllerTest, SeekingBetweenSplitsStopsWhileRecording) {
    setLength(10);
    addMarkAt(2);
    addMarkAt(6);
    select(4, 4);
    pane.updateOperationStatus(DocumentStatus::Recording);
    pane.seekToNextSplit();
    pane.seekToLastSplit();
    EXPECT_DOUBLE_EQ(editLine(), 4);
    EXPECT_FALSE(pane.isKeyEventTrack());

    pane.updateOperationStatus(DocumentStatus::Idle);
    select(4, 4);
    // From 4 the next stop is the mark at 6, and after the last mark the document's end at 10
    // serves as a stop. The overview's edit line has to move along with the main one.
    for (double expected : {6.0, 10.0}) {
        pane.seekToNextSplit();
        EXPECT_DOUBLE_EQ(editLine(), expected);
        EXPECT_DOUBLE_EQ(pane.previewEditView()->editLineValue(), expected);
    }
    pane.seekToLastSplit();
    // The step back from the end at 10 lands on the mark at 2, passing the one at 6.
    EXPECT_DOUBLE_EQ(editLine(), 2);
    // Three reports match the three moves made while idle; the two refused calls during recording
    // must not report a time.
    EXPECT_EQ(delegate.calls.count(QStringLiteral("time")), 3);
}

TEST_F(AudioEditViewControllerTest, OverviewRulerKeepsItsScaleWhileRecording) {
    setLength(60);
    const double scale = pane.previewRulerView()->pixelsCountPerSecond();
    pane.updateOperationStatus(DocumentStatus::Recording);
    // The 60 s being recorded would double the length. The overview ruler ignores that until the
    // status is idle again, when 120 s on the same width halves the scale, from 10 to 5 points per
    // second. The channels still say 60, so the recorded length goes on counting after the status
    // change.
    pane.updateRecordLength(60);
    pane.correctBackgroundViewSize();
    EXPECT_DOUBLE_EQ(pane.previewRulerView()->pixelsCountPerSecond(), scale);
    pane.updateOperationStatus(DocumentStatus::Idle);
    pane.correctBackgroundViewSize();
    EXPECT_DOUBLE_EQ(pane.previewRulerView()->pixelsCountPerSecond(), scale / 2);
}

// An empty document's two rulers read the same times, and it shows what to do first.
TEST_F(AudioEditViewControllerTest, AnEmptyDocumentsRulersAgreeAndItShowsAHint) {
    setLength(0);
    // Both ratios lie within the 5 to 100 an empty document allows, so neither is clamped and the
    // overview ruler really has to follow the zoom.
    for (double ratio : {100.0, 37.0}) {
        pane.updateResizeRatio(ratio);
        EXPECT_DOUBLE_EQ(pane.previewRulerView()->pixelsCountPerSecond(),
                         pane.audioRulerView()->pixelsCountPerSecond());
    }
    EXPECT_TRUE(pane.audioEditView()->showsEmptyDocumentHint());
    // Recording into an empty document hides the hint at once, while the length is still zero.
    pane.updateOperationStatus(DocumentStatus::Recording);
    EXPECT_FALSE(pane.audioEditView()->showsEmptyDocumentHint());
    pane.updateOperationStatus(DocumentStatus::Idle);

    setLength(60);
    EXPECT_FALSE(pane.audioEditView()->showsEmptyDocumentHint());
    EXPECT_DOUBLE_EQ(pane.previewRulerView()->pixelsCountPerSecond(),
                     pane.previewRulerView()->width() / 60.0);
}

TEST_F(AudioEditViewControllerTest, OverviewFrameCoversTheVisiblePart) {
    setLength(60);
    pane.updateResizeRatio(100.0 / 3); // 30 points per second: 1820 points of content
    scrollTo(0);
    pane.updatePreivewFrame();
    auto [start, width] = previewFrameRatios();
    // The frame is measured against 60 s × 30 = 1800 points, without the tail: 600 / 1800 = 1/3.
    EXPECT_NEAR(start, 0, 1e-9);
    EXPECT_NEAR(width, 1 / 3.0, 1e-9);
    // The farthest scroll shows the 20-point tail: the frame stops at the end.
    scrollTo(contentWidth());
    std::tie(start, width) = previewFrameRatios();
    EXPECT_NEAR(start, 1220 / 30.0 / 60, 1e-9);
    EXPECT_NEAR(start + width, 1, 1e-9);

    // Dragging the frame counts as the user choosing a place, so tracking goes off; otherwise the
    // next line update could pull the view back.
    pane.previewFrameDidChangeOriginXRatioTo(0.5);
    EXPECT_EQ(scrollX(), 900); // half of the content without its tail
    EXPECT_FALSE(pane.whetherToTrack());
}

TEST_F(AudioEditViewControllerTest, TrackedLineIsKeptTwentyPointsInside) {
    setLength(60);
    pane.updateResizeRatio(10); // 100 points per second: 6020 points of content
    pane.updateOperationStatus(DocumentStatus::Playing);
    struct Case {
        int from;
        double line;
        int to;
    };
    // A line in view leaves the scroll alone. Past the right edge it goes to line + 20 - 600: 16 s
    // is 1600 points, giving 1020. Past the left edge it goes to line - 20: 9 s gives 880. At 0.1
    // s that would be -10, so it stops at 0, and at 60 s the result 5420 is also the farthest
    // scroll.
    for (const Case& c : {Case{0, 3, 0}, Case{0, 6, 20}, Case{1000, 9, 880}, Case{1000, 15, 1000},
                          Case{1000, 16, 1020}, Case{1000, 60, 5420}, Case{3000, 0.1, 0}}) {
        // Moving the scroll bar from code does not stop tracking, so the cases can follow each
        // other without turning it on again.
        scrollTo(c.from);
        pane.updateRecordLineValue(c.line);
        EXPECT_EQ(scrollX(), c.to) << "line " << c.line << " from " << c.from;
    }
}

TEST_F(AudioEditViewControllerTest, UserScrollStopsTrackingUntilTheLineIsInSight) {
    setLength(60);
    pane.updateResizeRatio(10);
    pane.updateOperationStatus(DocumentStatus::Playing);
    pane.updateRecordLineValue(1);
    scrollTo(3000);
    // This notification, not the new scroll value, is what marks the scroll as the user's and
    // turns tracking off.
    pane.audioEditScrollViewDidScrollHorizontally();
    EXPECT_FALSE(pane.whetherToTrack());
    pane.updateRecordLineValue(2); // out of sight: the view stays
    EXPECT_EQ(scrollX(), 3000);
    // The view shows 3000 to 3600 and 31 s is 3100, so tracking resumes without a jump. The next
    // line at 40 s is out of view again and gives 4000 + 20 - 600 = 3420.
    pane.updateRecordLineValue(31); // in sight again: tracking resumes
    EXPECT_TRUE(pane.whetherToTrack());
    pane.updateRecordLineValue(40);
    EXPECT_EQ(scrollX(), 3420);
}

TEST_F(AudioEditViewControllerTest, KeyTrackEndsWhenTheEditLineComesIntoSight) {
    setLength(60);
    pane.updateResizeRatio(10);
    scrollTo(0);
    pane.audioEditView()->setEditLineValue(30);
    pane.didKeyEventHappen();
    // The edit line stands at 3000 points, outside the visible 0 to 600, so a scroll notification
    // must not end the key tracking yet. At 2800 the view reaches 3400, the line is in it, and the
    // scroll bar's own change ends the tracking.
    pane.audioEditScrollViewDidScroll();
    EXPECT_TRUE(pane.isKeyEventTrack());
    scrollTo(2800);
    EXPECT_FALSE(pane.isKeyEventTrack());
}

TEST_F(AudioEditViewControllerTest, ClickReportsByStatus) {
    setLength(10);
    struct Case {
        DocumentStatus status;
        QStringList calls;
    };
    // Order matters in this list: the fade state is reported before the time. It is valid because
    // 3 to 5 s is far wider than three points.
    const QStringList editing{QStringLiteral("fade(yes)"), QStringLiteral("time")};
    for (const Case& c : {Case{DocumentStatus::Idle, editing},
                          Case{DocumentStatus::Playing, {QStringLiteral("seek")}},
                          Case{DocumentStatus::Recording, {}}}) {
        pane.updateOperationStatus(c.status);
        select(3, 5);
        // Cleared after the status and the lines are set, so the comparison holds just what the
        // click caused.
        delegate.calls.clear();
        pane.didClickOnce();
        EXPECT_EQ(delegate.calls, c.calls) << "status " << int(c.status);
        EXPECT_DOUBLE_EQ(pane.previewEditView()->editLineValue(), 3);
    }
}

TEST_F(AudioEditViewControllerTest, StatusChangeClearsSelectionAndChosenMark) {
    setLength(10);
    const QString id = addMarkAt(4);
    pane.didChooseToSplitMarkInformationByID(id);
    EXPECT_EQ(pane.previewEditView()->draggingMarkLineID(), id);
    select(4, 7);
    pane.updateOperationStatus(DocumentStatus::Playing);
    EXPECT_TRUE(pane.audioEditView()->draggingMarkLineID().isEmpty());
    EXPECT_TRUE(pane.previewEditView()->draggingMarkLineID().isEmpty());
    // The edit line keeps its place at 4 and the assist line returns to it, so the selection from
    // 4 to 7 is gone.
    EXPECT_DOUBLE_EQ(pane.audioEditView()->assistLineValue(), 4);
    EXPECT_EQ(pane.audioEditView()->operationStatus(), DocumentStatus::Playing);
    EXPECT_TRUE(pane.whetherToTrack());
}

TEST_F(AudioEditViewControllerTest, FileDropsGoToTheWindow) {
    setLength(10);
    const QString id = addMarkAt(4);
    pane.didChooseToSplitMarkInformationByID(id);
    pane.didDraggingEntered();
    EXPECT_TRUE(pane.previewEditView()->draggingMarkLineID().isEmpty());
    EXPECT_TRUE(pane.canAcceptFileWithName(QStringLiteral("/a/b.wav")));
    EXPECT_FALSE(pane.canAcceptFileWithName(QStringLiteral("/a/b.txt")));
    pane.didAcceptFileWithNameAtTime(QStringLiteral("/a/b.wav"), 4);
    // Only the last two entries are compared, since setting up may have reported other things. The
    // time is passed on unchanged and prints as 4.
    EXPECT_EQ(delegate.calls.mid(delegate.calls.size() - 2),
              (QStringList{QStringLiteral("entered"), QStringLiteral("accept(/a/b.wav,4)")}));
}

TEST_F(AudioEditViewControllerTest, OpeningChoosesTheMarkAtTheInsertPoint) {
    setLength(10);
    const QString id = addMarkAt(4);
    select(5, 5); // nearer to the segment's start at 4 than to its end at 10
    pane.preprocessWhenOpen();
    EXPECT_DOUBLE_EQ(editLine(), 4);
    EXPECT_EQ(pane.audioEditView()->draggingMarkLineID(), id);
    EXPECT_EQ(pane.previewEditView()->draggingMarkLineID(), id);

    // With no mark chosen, announcing a drag must not put the overview into its dragging state
    // when it is refreshed.
    pane.audioEditView()->setDraggingMarkLineID(QString());
    pane.willDragSplitLineOrNot(true);
    pane.updateAudioPreivewView();
    EXPECT_FALSE(pane.previewEditView()->isDraggingSplit());
}

TEST_F(AudioEditViewControllerTest, ReturnToOriginOnlyWhileEditing) {
    setLength(60);
    pane.updateResizeRatio(10);
    scrollTo(3000);
    select(30, 35);
    pane.updateOperationStatus(DocumentStatus::Playing);
    // The line is set again after the status change, so the check does not depend on what that
    // change did to it.
    pane.audioEditView()->setEditLineValue(30);
    pane.returnToOrigin();
    EXPECT_DOUBLE_EQ(editLine(), 30);
    pane.updateOperationStatus(DocumentStatus::Idle);
    pane.returnToOrigin();
    EXPECT_DOUBLE_EQ(editLine(), 0);
    EXPECT_DOUBLE_EQ(pane.previewEditView()->editLineValue(), 0);
    EXPECT_EQ(scrollX(), 0);
    EXPECT_NEAR(previewFrameRatios().first, 0, 1e-9);
}

TEST_F(AudioEditViewControllerTest, RefreshTwinsRunOnUndoAndRedo) {
    UndoManager undo;
    pane.setUndoManager(&undo);
    setLength(10);
    pane.updateResizeRatio(10);
    undo.beginUndoGrouping();
    // The refresh pair stands on both sides of the edit. With steps undone in reverse, the pair
    // before the edit runs after the old lists are back, and on redo the pair after it does the
    // same for the new ones.
    pane.correctBackgroundViewSizeForUndo();
    pane.updatePreivewFrameForUndo();
    left.length = right.length = 20; // the edit the bracket wraps
    pane.correctBackgroundViewSizeForUndo();
    pane.updatePreivewFrameForUndo();
    undo.endUndoGrouping();
    EXPECT_EQ(contentWidth(), 2020);
    left.length = right.length = 10; // what undoing the lists does
    undo.undo();
    EXPECT_EQ(contentWidth(), 1020);
    ASSERT_TRUE(undo.canRedo());
    left.length = right.length = 20;
    undo.redo();
    EXPECT_EQ(contentWidth(), 2020);
    // The overview counts 20 s × 100 = 2000 points without the tail, so the frame is 600 / 2000 =
    // 0.3 wide.
    EXPECT_NEAR(previewFrameRatios().second, kVisibleWidth / 2000.0, 1e-9);
    EXPECT_TRUE(undo.canUndo());
}

TEST(AudioEditViewControllerLifetime, UndoAfterThePaneWentDoesNothing) {
    UndoManager undo;
    auto pane = std::make_unique<AudioEditViewController>();
    pane->setUndoManager(&undo);
    undo.beginUndoGrouping();
    pane->updatePreviewForUndo();
    pane->updateBackgroundViewForUndo();
    undo.endUndoGrouping();
    // The manager outlives the pane here, so a step that still held it would run on a destroyed
    // object.
    pane.reset();
    undo.undo();
    // The pane's steps went with it: the menus offer neither Undo nor Redo of them.
    EXPECT_FALSE(undo.canUndo());
    EXPECT_FALSE(undo.canRedo());
}

TEST(AudioEditViewControllerLifetime, FileDropIsRefusedWithoutADelegate) {
    AudioEditViewController pane;
    // A .wav name would pass the fixture's delegate, so the refusal comes from having none. The
    // starting ratio of 100 is also the largest an empty document allows.
    EXPECT_FALSE(pane.canAcceptFileWithName(QStringLiteral("/tmp/a.wav")));
    EXPECT_EQ(pane.operationStatus(), DocumentStatus::Idle);
    EXPECT_DOUBLE_EQ(pane.resizeRatio(), 100);
}

} // namespace
