#include "../Controller/ConverterWindowFixture.h"

#include "BatchConverter/BCView/PlayPauseView.h"
#include "BatchConverter/BCView/ThumbnailView.h"

#include <QTest>

using PlayPauseViewTest = ConverterWindowTest;

namespace {

PlayPauseView* controlOf(const std::shared_ptr<MediaData>& media) {
    return media->mediaDataView->thumbnailView()->playPauseView();
}

} // namespace

TEST_F(PlayPauseViewTest, OnePreviewPlaysAtATime) {
    import({file("a.wav", 10), file("b.wav", 10), file("c.wav", 10)});
    PlayPauseView* first = controlOf(records()[0]);
    PlayPauseView* second = controlOf(records()[1]);
    first->playAudio(records()[0].get());
    EXPECT_TRUE(first->isPlay());
    EXPECT_EQ(convert().currentPlayMedia(), records()[0].get());

    // Hovering shows the disc; a click on it starts that record and stops the other.
    QEnterEvent enter(QPointF(22, 22), QPointF(22, 22), QPointF(22, 22));
    QCoreApplication::sendEvent(second, &enter);
    EXPECT_TRUE(second->isMouseEntered());
    second->repaint();
    ASSERT_FALSE(second->mouseClickBezierPath().isEmpty());
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(22, 22));
    EXPECT_FALSE(first->isPlay());
    EXPECT_FALSE(records()[0]->movie);
    EXPECT_TRUE(second->isPlay());
    EXPECT_EQ(convert().currentPlayMedia(), records()[1].get());

    // Deleting another record leaves the preview alone; converting stops it.
    records()[2]->isSelected = true;
    source().deleteFilesAction();
    EXPECT_TRUE(second->isPlay());
    EXPECT_EQ(convert().currentPlayMedia(), records()[1].get());
    convert().stopCurrentPlayMedia();
    EXPECT_FALSE(second->isPlay());
    EXPECT_FALSE(second->isTimerRunning());
    EXPECT_EQ(convert().currentPlayMedia(), nullptr);
}

TEST_F(PlayPauseViewTest, ACountdownOfTenSecondsStopsAfterNinetyNineTicks) {
    import({file("ten.wav", 10)});
    PlayPauseView* control = controlOf(records()[0]);
    control->playAudio(records()[0].get());
    control->showPlayAnimation();
    EXPECT_NEAR(control->currentEndingAngle(), 89.99f - 3.6f, 1e-3);
    for (int tick = 2; tick < 99; ++tick)
        control->showPlayAnimation();
    EXPECT_TRUE(control->isPlay());
    control->showPlayAnimation();
    EXPECT_FALSE(control->isPlay());
    EXPECT_FALSE(control->isTimerRunning());
    EXPECT_FALSE(records()[0]->movie);
}

TEST_F(PlayPauseViewTest, APressBesideTheDiscSelectsTheRow) {
    import({file("a.wav"), file("b.wav")});
    PlayPauseView* control = controlOf(records()[1]);
    QEnterEvent enter(QPointF(22, 22), QPointF(22, 22), QPointF(22, 22));
    QCoreApplication::sendEvent(control, &enter);
    control->repaint();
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
    EXPECT_EQ(control->playPauseRect(), QRectF(-12, -12, 44, 44));
}
