/*
 * Tests a level meter made of a segmented bar, a peak marker and a clip light. A fake source
 * supplies the level, and the tests call the poll method themselves, then read the view's ratios,
 * timers or rendered pixels. Pixels are sorted into colour zones, so the checks don't depend on
 * exact shades. Tests that look at the bar or light first size and show the view, because its
 * images depend on its size.
 */
#include "View/IndicatorView.h"
#include "View/IndicatorViewDataSource.h"

#include <QImage>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The level is read anew on each call, so a test changes it and then polls; the view argument is
// ignored.
struct FakeLevel : IndicatorViewDataSource {
    double level = 0;
    double getCurrentIndicatorDisplayRatio(IndicatorView*) override { return level; }
};

// Other catches transparent pixels and in-between shades, so an unexpected colour fails a check
// instead of passing as a near match.
enum class Zone { Unlit, Green, Yellow, Red, Other };

Zone zoneOf(QRgb c) {
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    // Alpha is tested first, because the colour of a mostly transparent pixel says little about
    // the bar.
    if (qAlpha(c) < 200) return Zone::Other;
    if (std::abs(r - g) < 12 && std::abs(g - b) < 12 && r < 80) return Zone::Unlit;
    if (g > 150 && r < 150) return Zone::Green;
    // Yellow needs both red and green high. A pixel of (220, 180, 60) lands here, while (220, 60,
    // 60) goes on to Red.
    if (r > 180 && g > 150 && b < 130) return Zone::Yellow;
    if (r > 180 && g < 130) return Zone::Red;
    return Zone::Other;
}

QImage render(IndicatorView& view) {
    QImage img(view.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    view.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img.convertToFormat(QImage::Format_ARGB32);
}

// Shows a view whose bar (without the light) is `displayWidth` points wide; a shown view hears
// about its size at once.
void sizeForDisplay(IndicatorView& view, int displayWidth) {
    // The light sits beside the bar and takes its own width, so a 200-point bar needs a view of
    // 200 plus the light.
    view.resize(displayWidth + int(view.lightImageSize().width()),
                int(view.lightImageSize().height()));
    view.show();
    // A failed ASSERT returns from this helper only, and gtest allows it here because the function
    // returns void.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
}

TEST(IndicatorViewTest, PiecesGiveTheGeometry) {
    IndicatorView view;
    // The pieces are sized so a lit marker always covers whole segments.
    EXPECT_GT(view.middleImageSize().width(), 0);
    // A remainder of 0 means the left cap ends on a segment boundary, so the segment grid holds
    // from x 0.
    EXPECT_EQ(std::fmod(view.leftImageSize().width(), view.middleImageSize().width()), 0);
    EXPECT_EQ(view.middleImageSize().width(), 2);

    struct Case {
        double boundsWidth;
        double safeWidth;
    };
    // Widths go down to a multiple of the 2-point segment: 101.4 and 100.6 both give 100, 103
    // gives 102, and 0.4 gives 0. The height stays as it is.
    for (const Case& c :
         {Case{101.4, 100}, Case{100.6, 100}, Case{102, 102}, Case{103, 102}, Case{0.4, 0}}) {
        SCOPED_TRACE(c.boundsWidth);
        const QSizeF bounds(c.boundsWidth, 12);
        EXPECT_EQ(IndicatorView::safeViewSizeForBounds(bounds), QSizeF(c.safeWidth, 12));
        const double minimum = view.leftImageSize().width() + view.rightImageSize().width() +
                               view.lightImageSize().width();
        const QSizeF display = view.safeDisplaySizeForBounds(bounds);
        // From the minimum up, the bar gets what the light leaves over. Below it the caps and
        // light don't fit, and the size is null rather than negative.
        if (c.safeWidth >= minimum)
            EXPECT_EQ(display, QSizeF(c.safeWidth - view.lightImageSize().width(), 12));
        else
            EXPECT_TRUE(display.isNull());
    }
}

TEST(IndicatorViewTest, TooNarrowAViewDrawsNothing) {
    IndicatorView view;
    const int minimum = int(view.leftImageSize().width() + view.rightImageSize().width() +
                            view.lightImageSize().width());
    // Two points short is one segment step below the smallest width that works.
    view.resize(minimum - 2, 12);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // A ratio above full scale would light the bar if anything were drawn, so the empty image
    // below is a real result.
    view.setCurrentDisplayRatio(1.5);
    EXPECT_TRUE(view.getSafeDisplaySize().isNull());
    EXPECT_TRUE(view.indicatorDisplayImage().isNull());
    const QImage img = render(view);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ASSERT_EQ(qAlpha(img.pixel(x, y)), 0) << x << "," << y;

    // The exact minimum is already enough, and the resize alone brings the images back.
    view.resize(minimum, 12);
    EXPECT_FALSE(view.indicatorDisplayImage().isNull());
}

// A 200-point bar: 6-point caps and 2-point segments from x 6 to x 192; green below 60 % of the
// bar (x 120), yellow below 90 % (x 180), red after.
TEST(IndicatorViewTest, LitSegmentsAreGreenYellowRedByPosition) {
    IndicatorView view;
    sizeForDisplay(view, 200);
    ASSERT_EQ(view.leftImageSize().width(), 6);
    ASSERT_EQ(view.rightImageSize().width(), 6);
    const QImage lit = view.indicatorDisplayImage().convertToFormat(QImage::Format_ARGB32);
    const QImage unlit = view.indicatorBackgroundImage().convertToFormat(QImage::Format_ARGB32);
    // The image is measured in device pixels, so its width is 200 times the pixel ratio.
    ASSERT_EQ(lit.width(), 200 * lit.devicePixelRatio());
    const struct {
        int x; // a segment's left edge
        // 118 and 178 are the last segments before the colour limits, 120 and 180 the first after
        // them, since 0.6 × 200 = 120 and 0.9 × 200 = 180.
        Zone zone;
    } cases[] = {{6, Zone::Green},    {60, Zone::Green},   {118, Zone::Green}, {120, Zone::Yellow},
                 {150, Zone::Yellow}, {178, Zone::Yellow}, {180, Zone::Red},   {192, Zone::Red}};
    const qreal dpr = lit.devicePixelRatio();
    const int y = int(lit.height() / 2);
    for (const auto& c : cases) {
        // Half a point in is the middle of the segment's first point: for x 118 that is pixel 118
        // at ratio 1 and 237 at ratio 2.
        const int px = int((c.x + 0.5) * dpr);
        EXPECT_EQ(zoneOf(lit.pixel(px, y)), c.zone) << "segment at x " << c.x;
        EXPECT_EQ(zoneOf(unlit.pixel(px, y)), Zone::Unlit) << "segment at x " << c.x;
    }
}

TEST(IndicatorViewTest, BarRevealsTheLevelAndTheMarkerOneSegment) {
    IndicatorView view;
    sizeForDisplay(view, 200);
    const int y = view.height() / 2;
    auto zoneAt = [&](const QImage& img, double x) { return zoneOf(img.pixel(int(x), y)); };
    // Segments start at even x, lit on their first point.
    view.setCurrentDisplayRatio(0.5);
    // Half of 200 is 100, so the segment at 98 is the last lit one and 102 is dark.
    QImage img = render(view);
    EXPECT_EQ(zoneAt(img, 98), Zone::Green);
    EXPECT_EQ(zoneAt(img, 102), Zone::Unlit);
    EXPECT_EQ(zoneAt(img, 170), Zone::Unlit);

    // Peak 0.8 of 200: the segment just below x 160 (yellow), nothing beyond it.
    view.setMaximunDisplayRatio(0.8);
    img = render(view);
    EXPECT_EQ(zoneAt(img, 158), Zone::Yellow);
    EXPECT_EQ(zoneAt(img, 156), Zone::Unlit);
    EXPECT_EQ(zoneAt(img, 160), Zone::Unlit);

    // A marker that would start at or before 0 is not drawn.
    view.setCurrentDisplayRatio(0);
    // One segment over 200 is 2 / 200 = 0.01, which puts the marker's right edge at x 2 and its
    // start at 0. With the level at 0 too, no column may be green.
    view.setMaximunDisplayRatio(view.middleImageSize().width() / 200.0);
    img = render(view);
    for (double x = 0; x < 200; x += 1)
        EXPECT_NE(zoneAt(img, x), Zone::Green) << x;
}

TEST(IndicatorViewTest, ClipLightGoesOutASecondAfterTheLevelFalls) {
    // Declared before the view, so it is destroyed after it; the view is handed its address.
    FakeLevel source;
    IndicatorView view;
    view.setDataSource(&source);
    sizeForDisplay(view, 200);
    const QRectF light = view.lightRect();
    // Renders afresh on each call, so it shows the light as it is after the latest poll.
    const auto lightZone = [&] { return zoneOf(render(view).pixel(light.center().toPoint())); };

    source.level = 1.3;
    // No event loop runs from here on, so the view's own timer can't add polls and the counts
    // below are exact.
    view.updateCurrentDisplayRatio();
    // The level of 1.3 is capped at 1.0 for the bar, while the clip is remembered separately.
    EXPECT_DOUBLE_EQ(view.currentDisplayRatio(), 1.0);
    EXPECT_TRUE(view.biggerThanMaxRatioOnce());
    EXPECT_EQ(lightZone(), Zone::Red);

    // Clipping that goes on keeps it lit however long it lasts.
    for (int i = 0; i < 2 * IndicatorView::kClipHoldPolls; ++i)
        view.updateCurrentDisplayRatio();
    EXPECT_TRUE(view.biggerThanMaxRatioOnce());

    source.level = 0.1;
    // One poll short of the full hold, so the light must still be on.
    for (int i = 0; i < IndicatorView::kClipHoldPolls - 1; ++i)
        view.updateCurrentDisplayRatio();
    EXPECT_TRUE(view.biggerThanMaxRatioOnce());
    // A new clip within the hold starts the second again.
    source.level = 1.1;
    view.updateCurrentDisplayRatio();
    source.level = 0.1;
    for (int i = 0; i < IndicatorView::kClipHoldPolls - 1; ++i)
        view.updateCurrentDisplayRatio();
    EXPECT_TRUE(view.biggerThanMaxRatioOnce());
    // This is the last quiet poll of the restarted hold, the one that puts the light out.
    view.updateCurrentDisplayRatio();
    EXPECT_FALSE(view.biggerThanMaxRatioOnce());
    EXPECT_NE(lightZone(), Zone::Red);
}

TEST(IndicatorViewTest, ClipLightGoesOutWhenClickedOrWhenTheMeterStops) {
    FakeLevel source;
    IndicatorView view;
    view.setDataSource(&source);
    sizeForDisplay(view, 200);
    const QRectF light = view.lightRect();

    source.level = 1.3;
    view.updateCurrentDisplayRatio();
    // x 50 lies on the bar, and a click there must leave the light alone.
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(50, view.height() / 2));
    EXPECT_TRUE(view.biggerThanMaxRatioOnce());
    QTest::mouseClick(&view, Qt::LeftButton, {}, light.center().toPoint());
    EXPECT_FALSE(view.biggerThanMaxRatioOnce());

    // The level is still 1.3, so a single poll lights it again: a click clears the light but
    // doesn't switch it off for good.
    view.updateCurrentDisplayRatio();
    ASSERT_TRUE(view.biggerThanMaxRatioOnce());
    view.updateIndicationActionEnableness(false);
    EXPECT_FALSE(view.biggerThanMaxRatioOnce());
    EXPECT_NE(zoneOf(render(view).pixel(light.center().toPoint())), Zone::Red);
}

TEST(IndicatorViewTest, PeakHoldsUntilTheHoldRunsOut) {
    FakeLevel source;
    IndicatorView view;
    view.setDataSource(&source);
    sizeForDisplay(view, 200);
    // Polling is already running here, though the test never turned it on explicitly.
    ASSERT_TRUE(view.currentRatioTimer());
    EXPECT_TRUE(view.currentRatioTimer()->isActive());
    EXPECT_EQ(view.currentRatioTimer()->interval(), 50);

    source.level = 0.8;
    view.updateCurrentDisplayRatio();
    EXPECT_DOUBLE_EQ(view.maximunDisplayRatio(), 0.8);
    ASSERT_TRUE(view.maximunRatioTimer());
    EXPECT_TRUE(view.maximunRatioTimer()->isActive());
    EXPECT_EQ(view.maximunRatioTimer()->interval(), 1000);

    source.level = 0;
    // Five polls at 0 drop the bar at once but leave the peak, because the hold timer has not
    // fired.
    for (int i = 0; i < 5; ++i)
        view.updateCurrentDisplayRatio();
    EXPECT_DOUBLE_EQ(view.currentDisplayRatio(), 0);
    EXPECT_DOUBLE_EQ(view.maximunDisplayRatio(), 0.8);

    // What the hold timer runs when its second is over: the marker falls to the level now.
    source.level = 0.3;
    view.updateCurrentDisplayRatio();
    view.initMaximunRatioTimer();
    EXPECT_DOUBLE_EQ(view.maximunDisplayRatio(), 0.3);
    EXPECT_TRUE(view.maximunRatioTimer()->isActive());

    // A higher level lifts the marker at once.
    source.level = 0.9;
    view.updateCurrentDisplayRatio();
    EXPECT_DOUBLE_EQ(view.maximunDisplayRatio(), 0.9);

    // Stopping removes both timers and clears both ratios, so no old peak is left on display.
    view.updateIndicationActionEnableness(false);
    EXPECT_EQ(view.currentRatioTimer(), nullptr);
    EXPECT_EQ(view.maximunRatioTimer(), nullptr);
    EXPECT_DOUBLE_EQ(view.currentDisplayRatio(), 0);
    EXPECT_DOUBLE_EQ(view.maximunDisplayRatio(), 0);
}

TEST(IndicatorViewTest, WithoutADataSourceAPollChangesNothing) {
    IndicatorView view;
    view.setCurrentDisplayRatio(0.4);
    view.updateCurrentDisplayRatio();
    EXPECT_DOUBLE_EQ(view.currentDisplayRatio(), 0.4);
    // With no level to read, the poll starts no peak hold, and the ratio set by hand stays.
    EXPECT_EQ(view.maximunRatioTimer(), nullptr);
}

} // namespace
