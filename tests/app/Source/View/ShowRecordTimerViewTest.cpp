/*
 * Checks the recording time as text and as painted colours: the static formatter is compared with
 * exact strings, and a rendered view is scanned for grey and green pixels.
 */
#include "View/ShowRecordTimerView.h"

#include <QImage>

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ShowRecordTimerViewTest, TextIsHoursMinutesSecondsAndHundredths) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Hundredths are cut, not rounded: 59.999 stays at 59 99 instead of turning into a minute.
    // Hours grow past two digits (360000 / 3600 = 100), and negative or NaN input reads as zero.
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
    // The constant must match the text layout: the hundredths start at index 9, after eight time
    // characters and a space.
    EXPECT_EQ(ShowRecordTimerView::timerText(3725.37f).mid(ShowRecordTimerView::kSmallPartStart),
              QStringLiteral("37"));
}

TEST(ShowRecordTimerViewTest, HundredthsAreDrawnGreenAfterTheGreyTime) {
    ShowRecordTimerView view;
    view.resize(view.sizeHint());
    view.setRecordTimer_(3725.37f);
    EXPECT_FLOAT_EQ(view.recordTimer_(), 3725.37f);
    QImage img(view.size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    view.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    // The start values lie outside what a match can give, so the first grey or green pixel
    // replaces them.
    int greyRight = -1, greenLeft = img.width(), greenCount = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            const int r = qRed(c), g = qGreen(c), b = qBlue(c);
            // A lead of 80 over red and blue leaves out grey and weakly tinted edge pixels.
            if (g > r + 80 && g > b + 80) {
                ++greenCount;
                greenLeft = std::min(greenLeft, x);
            } else if (r > 120 && std::abs(r - g) < 8 && std::abs(g - b) < 8) {
                greyRight = std::max(greyRight, x);
            }
        }
    EXPECT_GT(greenCount, 10);
    EXPECT_GT(greyRight, 0);
    // The rightmost grey pixel must come before the leftmost green one, so the two parts can't
    // overlap.
    EXPECT_LT(greyRight, greenLeft);
}

} // namespace
