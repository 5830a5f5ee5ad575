/*
 * Sends wheel events and size changes to a shown AudioEditScrollView and checks what reaches its
 * delegate. A sideways wheel has to move the horizontal bar and report one horizontal scroll,
 * while an up or down wheel leaves the bar alone and passes on a single zoom amount. Both tests
 * wait for the window to be exposed, since the bar needs a laid-out view before it has a range to
 * move in.
 */
#include "Editor/View/AudioEditScrollView.h"
#include "Editor/View/AudioEditScrollViewDelegate.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

struct RecordingDelegate : AudioEditScrollViewDelegate {
    int horizontal = 0;
    int scrolled = 0;
    std::vector<double> zooms;
    void audioEditScrollViewDidScrollHorizontally() override { ++horizontal; }
    void audioEditScrollViewDidScrollVertically(double amount) override { zooms.push_back(amount); }
    void audioEditScrollViewDidScroll() override { ++scrolled; }
};

TEST(AudioEditScrollViewTest, WheelScrollsSidewaysZoomsUpAndDownIgnoresDiagonals) {
    struct Case {
        QPoint angle;
        QPoint pixels;
        bool scrolls;
        double zoom; // 0: none
    };
    // Zoom is -0.0005 per unit: 240 up gives -0.12 and 100 down gives 0.05. A pixel delta wins
    // over the angle: -30 pixels give 0.015, where the angle of -36 would have given 0.018.
    for (const Case c : {Case{{0, -100}, {}, false, 0.05}, Case{{0, 240}, {}, false, -0.12},
                         Case{{0, -36}, {0, -30}, false, 0.015}, Case{{-120, 0}, {}, true, 0},
                         Case{{-30, 0}, {-25, 0}, true, 0}, Case{{60, 40}, {}, false, 0},
                         Case{{}, {}, false, 0}}) {
        SCOPED_TRACE(c.angle.x() * 1000 + c.angle.y());
        AudioEditScrollView scroll;
        RecordingDelegate delegate;
        scroll.resize(300, 100);
        auto* content = new QWidget;
        content->resize(3000, 100);
        scroll.setWidget(content);
        scroll.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&scroll));
        // Starts away from both ends, so a scroll either way can change the value. The delegate is
        // attached afterwards and does not count this move.
        scroll.horizontalScrollBar()->setValue(1000);
        scroll.setDelegate(&delegate);

        QWheelEvent event(QPointF(150, 50), scroll.mapToGlobal(QPointF(150, 50)), c.pixels, c.angle,
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(scroll.viewport(), &event);
        EXPECT_EQ(scroll.horizontalScrollBar()->value() != 1000, c.scrolls);
        EXPECT_EQ(delegate.horizontal, c.scrolls ? 1 : 0);
        EXPECT_EQ(delegate.scrolled > 0, c.scrolls);
        if (c.zoom == 0) {
            EXPECT_TRUE(delegate.zooms.empty());
        } else {
            ASSERT_EQ(delegate.zooms.size(), 1u);
            EXPECT_DOUBLE_EQ(delegate.zooms[0], c.zoom);
        }
    }
}

TEST(AudioEditScrollViewTest, ReportsEveryMoveOfTheVisiblePart) {
    AudioEditScrollView scroll;
    RecordingDelegate delegate;
    scroll.setDelegate(&delegate);
    auto* content = new QWidget;
    content->resize(3000, 100);
    scroll.setWidget(content);
    scroll.resize(300, 100);
    scroll.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scroll));
    // Drops whatever was reported while the view was set up and shown.
    delegate.scrolled = 0;
    scroll.horizontalScrollBar()->setValue(500); // as the pane scrolls
    EXPECT_EQ(delegate.scrolled, 1);
    scroll.resize(500, 100);
    // A wider view shows more content although the bar's value stays valid, so a resize must
    // report too; how often is left open.
    EXPECT_GE(delegate.scrolled, 2);
    EXPECT_FALSE(scroll.canSetScrollMove());
    // Qt's scroll areas have no elasticity to switch: the view stays where it is.
    const int position = scroll.horizontalScrollBar()->value();
    const int reported = delegate.scrolled;
    scroll.updateScrollHorizontallyAbility(false);
    EXPECT_EQ(scroll.horizontalScrollBar()->value(), position);
    EXPECT_EQ(delegate.scrolled, reported);
}

} // namespace
