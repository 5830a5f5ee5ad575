/*
 * Checks the waiting sheet's progress bar in its two modes, and the sheet's life around its owner
 * window. With a gap time set, a child timer moves the bar; with a gap of zero there is no timer
 * and the caller supplies the value. Starting and ending are paired: ending closes the sheet only
 * after a start. The sheet must also cope with its owner being destroyed in the middle of a run.
 */
#include "WndController/WaittingAudioConvertWndController.h"

#include <QDialog>
#include <QMainWindow>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(WaittingAudioConvertWndControllerTest, BarCreepsToNinetyFiveAndWaits) {
    WaittingAudioConvertWndController waiting(QStringLiteral("WaitWnd"));
    waiting.setGapTimeShow(0.3f);
    waiting.startProgress();
    EXPECT_EQ(waiting.progressIndicator()->value(), 1);
    QTimer* timer = waiting.findChild<QTimer*>();
    ASSERT_TRUE(timer);
    // The gap is given in seconds and the timer runs in milliseconds: 0.3 becomes 300.
    EXPECT_EQ(timer->interval(), 300);
    // Calls the timer's slot directly instead of waiting for real ticks. 200 calls are more than
    // the 94 points from 1 to 95, so the bar has to stop by itself.
    for (int i = 0; i < 200; ++i)
        waiting.timerProgress();
    EXPECT_EQ(waiting.progressIndicator()->value(), 95);

    // Starting again begins from the bottom with one timer only.
    waiting.startProgress();
    EXPECT_EQ(waiting.progressIndicator()->value(), 1);
    // No event loop runs between the calls, so the old timer must be gone at once; one merely
    // scheduled for deletion would still be found as a child.
    EXPECT_EQ(waiting.findChildren<QTimer*>().size(), 1);
    waiting.endProgress();
    EXPECT_FALSE(waiting.isStartProgress());
    EXPECT_TRUE(waiting.findChildren<QTimer*>().isEmpty());
}

TEST(WaittingAudioConvertWndControllerTest, WithoutGapTheOwnerSetsTheBar) {
    WaittingAudioConvertWndController waiting(QStringLiteral("WaitWndEdit"));
    waiting.setGapTimeShow(0);
    waiting.startProgress();
    EXPECT_EQ(waiting.progressIndicator()->value(), 1);
    EXPECT_TRUE(waiting.findChildren<QTimer*>().isEmpty());
    struct Case {
        float value;
        int shown;
    };
    // 0.999 gives 99, so the percentage is cut off, not rounded, and 100 appears only when the
    // work is complete. Values outside 0 to 1 are clamped: 1.7 to 100 and -0.2 to 0.
    for (const Case& c : {Case{0.5f, 50}, Case{0.999f, 99}, Case{1.0f, 100}, Case{1.7f, 100},
                          Case{-0.2f, 0}, Case{0.0f, 0}}) {
        waiting.showProgressValue(c.value);
        EXPECT_EQ(waiting.progressIndicator()->value(), c.shown) << c.value;
    }
}

TEST(WaittingAudioConvertWndControllerTest, EndWithoutStartDoesNothing) {
    QMainWindow owner;
    owner.show();
    WaittingAudioConvertWndController waiting(QStringLiteral("WaitWnd"));
    waiting.beginSheetForWindow(&owner);
    ASSERT_TRUE(waiting.window()->isVisible());
    waiting.endProgress();
    EXPECT_TRUE(waiting.window()->isVisible());

    waiting.startProgress();
    waiting.endProgress();
    EXPECT_FALSE(waiting.window()->isVisible());
    EXPECT_EQ(waiting.window()->parentWidget(), nullptr);
}

TEST(WaittingAudioConvertWndControllerTest, OwnerWindowGoingFirstIsSurvived) {
    auto owner = std::make_unique<QMainWindow>();
    owner->show();
    WaittingAudioConvertWndController waiting(QStringLiteral("WaitWnd"));
    waiting.setGapTimeShow(0.3f);
    waiting.beginSheetForWindow(owner.get());
    waiting.startProgress();
    // Destroying the owner takes the sheet with it as its child, so window() must turn null, and
    // the calls after this must work without any widget.
    owner.reset();
    EXPECT_EQ(waiting.window(), nullptr);
    waiting.timerProgress();
    waiting.showProgressValue(0.5f);
    waiting.endProgress();
    EXPECT_FALSE(waiting.isStartProgress());
}

} // namespace

namespace {

TEST(WaittingAudioConvertWndControllerTest, EscapeCancelsWhereCancellableAndNeverHidesTheSheet) {
    for (bool cancellable : {true, false}) {
        WaittingAudioConvertWndController waiting(QStringLiteral("WaitWndEffect"));
        waiting.setCancellable(cancellable);
        waiting.startProgress();
        waiting.beginSheetForWindow(nullptr);
        int cancelled = 0;
        QObject::connect(&waiting, &WaittingAudioConvertWndController::cancelClicked,
                         [&] { ++cancelled; });
        QTest::keyClick(waiting.window(), Qt::Key_Escape);
        EXPECT_EQ(cancelled, cancellable ? 1 : 0);
        // A QDialog normally closes on Escape. Here it has to stay up even when cancelling is
        // allowed, because only endProgress closes it.
        EXPECT_TRUE(waiting.window()->isVisible()) << cancellable;
        EXPECT_FALSE(waiting.window()->accessibleName().isEmpty());
        waiting.endProgress();
    }
}

} // namespace
