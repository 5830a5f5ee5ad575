/*
 * Tests the round play control on a row's thumbnail together with the preview player that all rows
 * share. A preview starts from a direct call, a click on the disc or the space-bar action, and the
 * tests check that control and player agree on what is playing. Clicks on the disc need a hover
 * event and a repaint first.
 */
#include "../Controller/ConverterWindowFixture.h"

#include "BatchConverter/BCView/PlayPauseView.h"
#include "BatchConverter/BCView/ThumbnailView.h"

#include <QTest>

class PlayPauseViewTest : public ConverterWindowTest {
protected:
    // Goes from the record to its row widget and on to the control inside that row's thumbnail.
    PlayPauseView* controlOf(const std::shared_ptr<MediaData>& media) {
        return table().rowOf(media.get())->thumbnailView()->playPauseView();
    }
    BCPreviewPlayer& preview() { return *window_->previewPlayer(); }
};

TEST_F(PlayPauseViewTest, OnePreviewPlaysAtATime) {
    import({file("a.wav", 10), file("b.wav", 10), file("c.wav", 10)});
    PlayPauseView* first = controlOf(records()[0]);
    PlayPauseView* second = controlOf(records()[1]);
    preview().play(records()[0].get());
    EXPECT_TRUE(first->isPlay());
    EXPECT_EQ(preview().playingMedia(), records()[0].get());

    // Hovering shows the disc; a click on it starts that record and stops the other.
    QEnterEvent enter(QPointF(22, 22), QPointF(22, 22), QPointF(22, 22));
    QCoreApplication::sendEvent(second, &enter);
    EXPECT_TRUE(second->isMouseEntered());
    // Forces the paint at once, since the click area is checked right after it and must not be
    // empty.
    second->repaint();
    ASSERT_FALSE(second->mouseClickBezierPath().isEmpty());
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(22, 22));
    EXPECT_FALSE(first->isPlay());
    EXPECT_TRUE(second->isPlay());
    EXPECT_EQ(preview().playingMedia(), records()[1].get());
    EXPECT_TRUE(preview().movie());

    // Deleting another record leaves the preview alone; converting stops it.
    records()[2]->isSelected = true;
    source().deleteFilesAction();
    EXPECT_TRUE(second->isPlay());
    EXPECT_EQ(preview().playingMedia(), records()[1].get());
    // Created before the batch starts so that its end is not missed; the final wait lets the batch
    // finish before the fixture is torn down.
    QSignalSpy ended(&convert(), &BCConvertViewController::batchEnded);
    convert().convertAction();
    EXPECT_FALSE(second->isPlay());
    EXPECT_FALSE(preview().isTimerRunning());
    EXPECT_EQ(preview().playingMedia(), nullptr);
    EXPECT_FALSE(preview().movie());
    ASSERT_TRUE(ended.wait(60000));
}

TEST_F(PlayPauseViewTest, AClickOnThePlayingControlOrSpaceStopsIt) {
    import({file("a.wav", 10), file("b.wav", 10)});
    PlayPauseView* control = controlOf(records()[1]);
    QEnterEvent enter(QPointF(22, 22), QPointF(22, 22), QPointF(22, 22));
    QCoreApplication::sendEvent(control, &enter);
    control->repaint();
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(22, 22));
    EXPECT_TRUE(control->isPlay());
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(22, 22));
    EXPECT_FALSE(control->isPlay());
    EXPECT_FALSE(preview().movie());

    // Space plays the first selected record, stops the preview that plays, and has nothing to
    // play without a selection.
    records()[1]->isSelected = true;
    // The result tells whether there was anything to do: true for both starting and stopping,
    // false with no selection and nothing playing.
    EXPECT_TRUE(preview().playPauseSelection(records()));
    EXPECT_EQ(preview().playingMedia(), records()[1].get());
    EXPECT_TRUE(control->isPlay());
    EXPECT_TRUE(preview().playPauseSelection(records()));
    EXPECT_FALSE(control->isPlay());
    records()[1]->isSelected = false;
    EXPECT_FALSE(preview().playPauseSelection(records()));
    EXPECT_EQ(preview().playingMedia(), nullptr);
}

// Ticks are called by hand, so no real time has to pass. Each one takes 3.6 degrees, a hundredth
// of a circle, off the starting 89.99, leaving 86.39 after the first.
TEST_F(PlayPauseViewTest, ACountdownOfTenSecondsStopsAfterNinetyNineTicks) {
    import({file("ten.wav", 10)});
    PlayPauseView* control = controlOf(records()[0]);
    preview().play(records()[0].get());
    EXPECT_TRUE(preview().isTimerRunning());
    preview().tick();
    EXPECT_NEAR(control->currentEndingAngle(), 89.99f - 3.6f, 1e-3);
    // Runs ticks 2 to 98. The control must still be playing then, and the 99th tick stops it.
    for (int tick = 2; tick < 99; ++tick)
        preview().tick();
    EXPECT_TRUE(control->isPlay());
    preview().tick();
    EXPECT_FALSE(control->isPlay());
    EXPECT_FALSE(preview().isTimerRunning());
    EXPECT_FALSE(preview().movie());
}

TEST_F(PlayPauseViewTest, APressBesideTheDiscSelectsTheRow) {
    import({file("a.wav"), file("b.wav")});
    PlayPauseView* control = controlOf(records()[1]);
    QEnterEvent enter(QPointF(22, 22), QPointF(22, 22), QPointF(22, 22));
    QCoreApplication::sendEvent(control, &enter);
    control->repaint();
    // The corner point (2, 2) is inside the control's square but outside the disc, so the press
    // counts as one on the row.
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(control->isPlay());
    EXPECT_TRUE(records()[1]->isSelected);
}

TEST_F(PlayPauseViewTest, TheDrawingSquareIsCentredInBothSizes) {
    import({file("a.wav")});
    PlayPauseView* control = controlOf(records()[0]);
    control->repaint();
    EXPECT_EQ(control->playPauseRect(), QRectF(0, 0, 45, 45));
    window_->smallMediaViewAction();
    control->repaint();
    EXPECT_EQ(control->geometry(), QRect(0, 0, 20, 20));
    // The drawing square is 44 wide in a 20-wide view, so centring puts its origin at (20 - 44) /
    // 2 = -12 and it overhangs every side by 12.
    EXPECT_EQ(control->playPauseRect(), QRectF(-12, -12, 44, 44));
}
