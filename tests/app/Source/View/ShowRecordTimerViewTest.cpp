/*
 * Covers the recorder's timer text and drawing, the decibel scale of the level meter, and the
 * contrast of colours used in the recorder and the launcher. The timer's drawing is judged by
 * sorting rendered pixels into grey and green. Palette colours are compared pair by pair in three
 * palettes, while the launcher's tile texts are compared with the pixels of the pictures behind
 * them.
 */
#include "View/ShowRecordTimerView.h"
#include "View/GuideFunctionItemView.h"
#include "View/NamedImage.h"
#include "View/IndicatorViewAccessible.h"
#include "View/NSBoxForBack.h"
#include "View/StatusLineLabel.h"
#include "View/ThemeColors.h"

#include <QImage>

#include <gtest/gtest.h>

#include <limits>

namespace {

// 3725.37 s is one hour (3600), two minutes (120) and 5.37 s. Hundredths are cut and not rounded,
// so 59.999 stays at 59 99 instead of reaching the next minute. Hours may outgrow two digits, as
// 360000 / 3600 = 100, and negative or NaN input reads as zero.
TEST(ShowRecordTimerViewTest, TextIsHoursMinutesSecondsAndHundredths) {
    struct Case {
        float seconds;
        const char* text;
    };
    const Case cases[] = {
        {3725.37f, "01:02:05 37"},
        {0.05f, "00:00:00 05"},
        {0.0f, "00:00:00 00"},
        {59.999f, "00:00:59 99"},
        {360000.0f, "100:00:00 00"},
        {-3.0f, "00:00:00 00"},
        {std::numeric_limits<float>::quiet_NaN(), "00:00:00 00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShowRecordTimerView::timerText(c.seconds).toStdString(), c.text) << c.seconds;
    // Ties the constant to the text's layout: "01:02:05 " takes nine characters, and what follows
    // must be the hundredths alone. Change the one and the other has to follow.
    EXPECT_EQ(ShowRecordTimerView::timerText(3725.37f).mid(ShowRecordTimerView::kSmallPartStart),
              QStringLiteral("37"));
}

TEST(ShowRecordTimerViewTest, HundredthsAreDrawnGreenAfterTheGreyTime) {
    ShowRecordTimerView view;
    view.setPalette(ThemeColors::darkPalette()); // light grey time, bright green hundredths
    view.resize(view.sizeHint());
    view.setRecordTimer_(3725.37f);
    EXPECT_FLOAT_EQ(view.recordTimer_(), 3725.37f);
    QImage img(view.size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    view.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    // Starting from -1 and from the image's width means that the first matching pixel replaces
    // either value, and that a missing grey part fails the check below.
    int greyRight = -1, greenLeft = img.width(), greenCount = 0;
    // Inside the frame, which is grey too.
    for (int y = 6; y < img.height() - 6; ++y)
        for (int x = 6; x < img.width() - 6; ++x) {
            const QRgb c = img.pixel(x, y);
            const int r = qRed(c), g = qGreen(c), b = qBlue(c);
            // Green must lead both other channels by more than 80, while grey needs three nearly
            // equal channels and a red above 120. Pixels that fit neither, such as the transparent
            // fill, are passed over.
            if (g > r + 80 && g > b + 80) {
                ++greenCount;
                greenLeft = std::min(greenLeft, x);
            } else if (r > 120 && std::abs(r - g) < 8 && std::abs(g - b) < 8) {
                greyRight = std::max(greyRight, x);
            }
        }
    EXPECT_GT(greenCount, 10);
    EXPECT_GT(greyRight, 0);
    // The last grey column lies left of the first green one, so the two parts are in order and
    // don't overlap.
    EXPECT_LT(greyRight, greenLeft);
}

} // namespace

namespace {

// Every colour the recorder's views choose themselves, on what it is drawn on, in each palette:
// text reaches 4.5:1, frames 3:1.
TEST(RecorderColours, EachNamedPairKeepsItsContrastInEveryPalette) {
    for (const auto& [name, p] :
         {std::pair{"light", ThemeColors::lightPalette()}, std::pair{"dark", ThemeColors::darkPalette()},
          std::pair{"high contrast", ThemeColors::highContrastPalette()}}) {
        const ShowRecordTimerView::TimerColors timer = ShowRecordTimerView::timerColors(p);
        const QColor window = p.color(QPalette::Window);
        struct Pair {
            const char* what;
            QColor fore, back;
            double minimum;
        };
        // This table holds finished colours, not functions, so it has to be built again inside the
        // loop for each palette.
        const Pair pairs[] = {
            {"timer time on the timer", timer.time, timer.background, ThemeColors::kTextContrast},
            {"timer hundredths on the timer", timer.hundredths, timer.background,
             ThemeColors::kTextContrast},
            {"timer frame on the window", timer.frame, window, ThemeColors::kGraphicsContrast},
            {"group frame on the window", NSBoxForBack::frameColor(p), window,
             ThemeColors::kGraphicsContrast},
            {"problem line on the window", StatusLineLabel::statusColor(p, true), window,
             ThemeColors::kTextContrast},
            {"state line on the window", StatusLineLabel::statusColor(p, false), window,
             ThemeColors::kTextContrast},
            {"result line on the window", p.color(QPalette::WindowText), window,
             ThemeColors::kTextContrast},
            {"title on the title bar", p.color(QPalette::ButtonText), p.color(QPalette::Button),
             ThemeColors::kTextContrast},
        };
        for (const Pair& pair : pairs)
            EXPECT_GE(ThemeColors::contrastRatio(pair.fore, pair.back), pair.minimum)
                << name << ": " << pair.what;
        // A problem stays red and a good state green, whatever shade the palette needs.
        const QColor problem = StatusLineLabel::statusColor(p, true),
                     fine = StatusLineLabel::statusColor(p, false);
        // Contrast says nothing about hue: a black or white line could pass the table above.
        // Comparing the red and green channels closes that gap.
        EXPECT_GT(problem.red(), problem.green()) << name;
        EXPECT_GT(fine.green(), fine.red()) << name;
        EXPECT_GT(timer.hundredths.green(), timer.hundredths.red()) << name;
    }
}

// The level is 20 × log10(ratio), so 0.5 gives -6.02 and 0.001 gives exactly the floor of -60.
// Zero, negative and NaN ratios have no usable logarithm and land on the floor too. A ratio of 2
// would be about +6 dB and is held at 0.
TEST(IndicatorViewAccessible, TheLevelIsGivenInDecibelsOfFullScale) {
    const std::pair<double, double> cases[] = {
        {1.0, 0.0}, {0.5, -6.02}, {0.1, -20.0}, {0.001, -60.0}, {0.0, -60.0}, {-1.0, -60.0},
        {std::numeric_limits<double>::quiet_NaN(), -60.0}, {2.0, 0.0}};
    for (const auto& [ratio, db] : cases)
        EXPECT_NEAR(IndicatorViewAccessible::decibels(ratio), db, 0.01) << ratio;
}

} // namespace

// The launcher's tiles are pictures of their own, whatever the palette: their texts must read
// on the picture's lightest pixel behind dark text and its darkest behind light text.
TEST(LauncherColours, TileTextsReadOnTheirPictures) {
    for (const bool highlighted : {false, true}) {
        // Requested at a pixel ratio of 1.0, so that kTextLeft and the 8 pixel margins can be used
        // directly as image coordinates.
        const QImage tile = NamedImage::image(highlighted ? QStringLiteral("GuideItemBackDrak.png")
                                                          : QStringLiteral("GuideItemBack.png"),
                                              QSizeF(330, 60), 1.0);
        ASSERT_FALSE(tile.isNull());
        // Luminance runs from 0 to 1, so starting each at the opposite end lets the first pixel
        // set both.
        double lightest = 0, darkest = 1;
        // Where the texts stand: right of the icon, inside the tile's border.
        for (int y = 8; y < tile.height() - 8; ++y)
            for (int x = GuideFunctionItemView::kTextLeft; x < tile.width() - 8; ++x) {
                const double l = ThemeColors::relativeLuminance(tile.pixelColor(x, y));
                lightest = std::max(lightest, l), darkest = std::min(darkest, l);
            }
        for (const bool title : {true, false}) {
            const double text =
                ThemeColors::relativeLuminance(GuideFunctionItemView::textColor(title, highlighted));
            // Takes the worst pixel for the text: the lightest behind the normal tile's dark text,
            // the darkest behind the highlighted tile's light text. If that one passes, the others
            // in the area do too.
            const double behind = highlighted ? darkest : lightest;
            // The WCAG ratio, worked out from luminances because the scan kept those and not
            // colours. The lighter value goes on top whichever side it is, so the result is at
            // least 1.
            const double ratio = (std::max(text, behind) + 0.05) / (std::min(text, behind) + 0.05);
            EXPECT_GE(ratio, ThemeColors::kTextContrast)
                << (title ? "title" : "tip") << (highlighted ? " under the mouse" : "");
        }
    }
}
