/*
 * Checks the ruler's arithmetic and its painting: tick spacing derived from the scale, the scale
 * derived from a document length, time labels, and tick heights read back from a rendered image.
 * Scale is in pixels per second and spacing in seconds, so their product is the distance between
 * ticks on screen.
 */
#include "Editor/View/AudioRulerView.h"

#include "EditorViewTestSupport.h"
#include "View/ThemeColors.h"

#include <gtest/gtest.h>

namespace {

using viewtest::pixelFromBottom;
using viewtest::render;

TEST(AudioRulerViewTest, TickSpacingFollowsTheScale) {
    struct Case {
        double pixelsCountPerSecond;
        double minItemLength;
        int group;
    };
    // In the cases with a scale, neighbouring ticks end up at least 10 pixels apart: at 0.5 a 10 s
    // step would give only 5, so 60 s is used, giving 30. A scale of 0 yields a spacing of 0.
    for (const Case c : {Case{200, 0.1, 10}, Case{1000, 0.01, 10}, Case{100, 0.1, 10},
                         Case{10, 1, 10}, Case{1, 10, 6}, Case{0.5, 60, 10}, Case{1.0 / 60, 600, 6},
                         Case{0.001, 36000, 10}, Case{0, 0, 10}}) {
        SCOPED_TRACE(c.pixelsCountPerSecond);
        AudioRulerView ruler;
        ruler.setPixelsCountPerSecond(c.pixelsCountPerSecond);
        EXPECT_DOUBLE_EQ(ruler.minItemLength(), c.minItemLength);
        EXPECT_EQ(ruler.ticksPerGroup(), c.group);
    }
}

TEST(AudioRulerViewTest, OverviewRulerSpansTheDocument) {
    AudioRulerView ruler;
    ruler.resize(300, 20);
    // 300 pixels over 60 s make 5 per second.
    ruler.updateRuleLength(60);
    EXPECT_DOUBLE_EQ(ruler.pixelsCountPerSecond(), 5);
    EXPECT_DOUBLE_EQ(ruler.minItemLength(), 10);
    // A length of zero or less gives no usable ratio; the scale becomes 200 instead of staying at
    // 5.
    ruler.updateRuleLength(0);
    EXPECT_DOUBLE_EQ(ruler.pixelsCountPerSecond(), 200);
    ruler.updateRuleLength(-4);
    EXPECT_DOUBLE_EQ(ruler.pixelsCountPerSecond(), 200);
}

TEST(AudioRulerViewTest, LabelsReadHoursMinutesSecondsTenths) {
    EXPECT_EQ(AudioRulerView::titleOfTime(65.3), QStringLiteral("0:01:05.3"));
    // Tenths are cut off, not rounded: 5.46 s reads 05.4.
    EXPECT_EQ(AudioRulerView::titleOfTime(3725.46), QStringLiteral("1:02:05.4"));
    EXPECT_EQ(AudioRulerView::titleOfTime(0), QStringLiteral("0:00:00.0"));
    EXPECT_EQ(AudioRulerView::titleOfTime(36000), QStringLiteral("10:00:00.0"));
}

// How far the tick at x reaches from the baseline, in points.
int tickLength(const QImage& image, int x, bool fromBottom, QRgb tick) {
    int length = 0;
    const int h = image.height();
    // Counting stops at the first pixel of another colour; the height bound lets a full-height
    // tick end the loop.
    while (length < h && pixelFromBottom(image, x, fromBottom ? length : h - 1 - length) == tick)
        ++length;
    return length;
}

TEST(AudioRulerViewTest, TicksGrowFromTheBaselineByTheirRank) {
    for (const bool bottom : {true, false}) {
        SCOPED_TRACE(bottom);
        AudioRulerView ruler;
        ruler.setPalette(ThemeColors::darkPalette()); // light ticks over the black render
        ruler.setIsOnTheBottom(bottom);
        ruler.resize(450, 20);
        ruler.setPixelsCountPerSecond(200); // a tick every 20 points, long every 200
        const QImage image = render(ruler);
        const QRgb tick = ruler.rulerColor().rgb();
        EXPECT_EQ(tickLength(image, 200, bottom, tick), 20); // long: the full height
        EXPECT_EQ(tickLength(image, 100, bottom, tick), 10); // medium: half
        EXPECT_EQ(tickLength(image, 20, bottom, tick), 4);   // short: a fifth
        // x = 30 lies between the ticks at 20 and 40.
        EXPECT_EQ(tickLength(image, 30, bottom, tick), 1);   // only the baseline
    }
    AudioRulerView blank; // no scale yet: nothing at all
    blank.resize(100, 20);
    const QImage image = render(blank);
    EXPECT_EQ(pixelFromBottom(image, 50, 0), qRgb(0, 0, 0));
}

} // namespace
