/*
 * Checks how the preview strip paints its lines and frame, and how presses, drags and wheel events
 * move that frame. The fixture connects one view to a fake document length, fake marks and a
 * delegate that records its callbacks; the fixed 400 by 60 size lets expected positions be worked
 * out by hand. Painting tests set state, render to an image and read single pixels. Input tests
 * send events, then compare the frame's x with the ratio last reported, which is x divided by 400.
 */
#include "Editor/View/AudioPreviewView.h"
#include "Editor/View/AudioPreviewViewDelegate.h"

#include "EditorViewTestSupport.h"
#include "View/ThemeColors.h"

#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

using viewtest::FakeLength;
using viewtest::FakeMarks;
using viewtest::pixelFromBottom;
using viewtest::render;
using viewtest::sendMouse;

struct RecordingDelegate : AudioPreviewViewDelegate {
    int actions = 0;
    std::vector<double> ratios;
    void previewDidMakeAction() override { ++actions; }
    void previewFrameDidChangeOriginXRatioTo(double ratio) override { ratios.push_back(ratio); }
};

// A strip 400 points wide for a 60 s document.
class AudioPreviewViewTest : public ::testing::Test {
protected:
    AudioPreviewViewTest() {
        view.setDataSource(&document);
        view.setSplitMarkDataSource(&marks);
        view.setDelegate(&delegate);
        view.resize(400, 60);
        // Rendered over black, as the pane's dark field.
        view.setPalette(ThemeColors::darkPalette());
    }
    // The view receives pointers to these three objects, so they are declared before it and
    // destroyed after it.
    FakeLength document{60.0};
    FakeMarks marks;
    RecordingDelegate delegate;
    AudioPreviewView view;
};

bool isColour(QRgb pixel, const QColor& colour) {
    return pixel == colour.rgb();
}

TEST_F(AudioPreviewViewTest, LinesSitAtTheirShareOfTheWidth) {
    // 45 s of 60 s falls at 400 * 45 / 60 = 300, and the edit line's 15 s at 100.
    marks.marks = {{"m", 45.0}};
    view.setEditLineValue(15.0);
    QImage image = render(view);
    EXPECT_TRUE(isColour(pixelFromBottom(image, 100, 30), view.editLineColor()));
    EXPECT_TRUE(isColour(pixelFromBottom(image, 300, 30), view.markLineColor()));
    EXPECT_TRUE(isColour(pixelFromBottom(image, 101, 30), QColor(Qt::black)));

    // A chosen mark hides the edit line and shows in blue; so does dragging a mark.
    view.setDraggingMarkLineID(QStringLiteral("m"));
    image = render(view);
    EXPECT_TRUE(isColour(pixelFromBottom(image, 100, 30), QColor(Qt::black)));
    EXPECT_TRUE(isColour(pixelFromBottom(image, 300, 30), view.choosenMarkLineColor()));
    view.setDraggingMarkLineID(QString());
    view.setIsDraggingSplit(true);
    EXPECT_TRUE(isColour(pixelFromBottom(render(view), 100, 30), QColor(Qt::black)));

    // An empty document shows neither marks nor a line.
    document.length = 0;
    // The split drag has to end first: it hides the edit line by itself, so the loop below would
    // otherwise not show that the zero length does.
    view.setIsDraggingSplit(false);
    image = render(view);
    for (int x = 0; x < 400; ++x)
        ASSERT_TRUE(isColour(pixelFromBottom(image, x, 30), QColor(Qt::black))) << x;
}

TEST_F(AudioPreviewViewTest, FrameFollowsTheVisiblePartAndIsDrawnInset) {
    view.updatePreviewFrameOriginXRatioWidthRatio(0.0, 20.0 / 60.0);
    EXPECT_EQ(view.previewFrame().x(), 0.0);
    EXPECT_NEAR(view.previewFrame().width(), 133.333, 1e-3);
    EXPECT_EQ(view.previewFrame().height(), 60.0);
    // The origin is raised to 0 and the width ratio cut to 1, which gives the full strip.
    view.updatePreviewFrameOriginXRatioWidthRatio(-0.5, 3.0); // clamped
    EXPECT_EQ(view.previewFrame(), QRectF(0, 0, 400, 60));

    view.updatePreviewFrameOriginXRatioWidthRatio(0.25, 0.25); // 100 to 200
    const QImage image = render(view);
    const QRgb outline = view.previewFrameInsideColor().rgb();
    // The outline runs inset: 1 point from the frame's sides, 2 from its top and bottom.
    EXPECT_EQ(pixelFromBottom(image, 101, 30), outline);
    EXPECT_EQ(pixelFromBottom(image, 150, 2), outline);
    // Rows count from 0, so with a height of 60 row 57 leaves rows 58 and 59 free above the
    // outline.
    EXPECT_EQ(pixelFromBottom(image, 150, 57), outline);
    EXPECT_NE(pixelFromBottom(image, 150, 30), outline);

    view.updatePreviewFrameOriginXRatioWidthRatio(0.25, 0.0); // no width: not drawn
    EXPECT_NE(pixelFromBottom(render(view), 101, 30), outline);
}

TEST_F(AudioPreviewViewTest, ClickCentresTheFrameButNotPastTheEnds) {
    struct Case {
        double frameX, clickX, movedX;
    };
    // A press aims for clickX - 50, held between 0 and 300: 390 gives 340 and stops at 300, 10
    // gives -40 and stops at 0. The last press hits the frame's own centre, so nothing moves, yet
    // the action and ratio are still reported.
    for (const Case c :
         {Case{0, 390, 300}, Case{200, 10, 0}, Case{0, 180, 130}, Case{100, 150, 100}}) {
        SCOPED_TRACE(c.clickX);
        view.setPreviewFrame(QRectF(c.frameX, 0, 100, 60));
        // Assigned in place, so the view's pointer stays valid while the counts from earlier cases
        // are dropped.
        delegate = {};
        sendMouse(view, QEvent::MouseButtonPress, {c.clickX, 30});
        EXPECT_EQ(view.previewFrame(), QRectF(c.movedX, 0, 100, 60));
        EXPECT_EQ(delegate.actions, 1);
        ASSERT_EQ(delegate.ratios.size(), 1u);
        EXPECT_DOUBLE_EQ(delegate.ratios[0], c.movedX / 400);
        sendMouse(view, QEvent::MouseButtonRelease, {c.clickX, 30});
    }
}

TEST_F(AudioPreviewViewTest, DragKeepsTheGrabPointUntilAnEnd) {
    view.setPreviewFrame(QRectF(100, 0, 100, 60));
    sendMouse(view, QEvent::MouseButtonPress, {120, 30}); // 20 points into the frame
    // Frame x is the pointer minus 20, held between 0 and 300. After 390 is stopped at 300, the
    // pointer at 50 still gives 30, so reaching an end does not change the grab offset.
    for (const auto& [pointerX, frameX] : std::vector<std::pair<double, double>>{
             {150, 130}, {300, 280}, {390, 300}, {50, 30}, {5, 0}}) {
        SCOPED_TRACE(pointerX);
        sendMouse(view, QEvent::MouseMove, {pointerX, 30});
        EXPECT_EQ(view.previewFrame().x(), frameX);
        EXPECT_DOUBLE_EQ(delegate.ratios.back(), frameX / 400);
    }
    sendMouse(view, QEvent::MouseButtonRelease, {5, 30});
    EXPECT_EQ(view.tempPreviewFrame(), QRectF());
    EXPECT_EQ(view.tempPreviewPoint(), QPointF());
}

TEST_F(AudioPreviewViewTest, SidewaysScrollingMovesTheFrame) {
    view.setPreviewFrame(QRectF(100, 0, 100, 60));
    // The pixel delta stays null, so the angle delta alone carries the movement.
    const auto wheel = [&](QPoint angle) {
        QWheelEvent event(QPointF(150, 30), view.mapToGlobal(QPointF(150, 30)), QPoint(), angle,
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &event);
    };
    wheel(QPoint(40, 0));
    EXPECT_EQ(view.previewFrame().x(), 140.0);
    wheel(QPoint(0, -120)); // up and down does not move it
    EXPECT_EQ(view.previewFrame().x(), 140.0);
    wheel(QPoint(500, 0));
    EXPECT_EQ(view.previewFrame().x(), 300.0);
    // Three wheel events, three actions: the vertical one counts although the frame stays put.
    EXPECT_EQ(delegate.actions, 3);
    EXPECT_DOUBLE_EQ(delegate.ratios.back(), 0.75);
}

} // namespace
