/*
 * Shows a running time as text and paints it. setRecordTimer_() stores the seconds and asks for a
 * repaint; paintEvent() turns them into text with timerText(), which also supplies the accessible
 * description. Both uses cut that text at kSmallPartStart, so the split is right only while
 * getTimeString() returns eight characters, followed by the space and the hundredths.
 */
#include "View/ShowRecordTimerView.h"

#include "Control/ToolControl.h"
#include "View/NSBoxForBack.h"
#include "View/ShadowPainter.h"
#include "View/ThemeColors.h"
#include "View/ViewFont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

ShowRecordTimerView::ShowRecordTimerView(QWidget* parent) : QWidget(parent) {
    setAccessibleName(tr("Recording time"));
    setAccessibleDescription(timerText(0).left(kSmallPartStart - 1));
}

void ShowRecordTimerView::setRecordTimer_(float seconds) {
    recordTimer__ = seconds;
    // Whole seconds only: a reader asked now and then, not told a hundred times a second.
    const QString whole = timerText(seconds).left(kSmallPartStart - 1);
    // Compared first, so that a step from 75.10 to 75.25 repaints but leaves the description
    // alone.
    if (accessibleDescription() != whole) setAccessibleDescription(whole);
    update();
}

// On a white base the brightest green reaches only about 1.7:1 and the next about 5.1:1, so
// QColor(0, 128, 0) is taken; on a dark base the first one passes.
ShowRecordTimerView::TimerColors ShowRecordTimerView::timerColors(const QPalette& palette) {
    TimerColors colors;
    colors.background = palette.color(QPalette::Base);
    colors.time = palette.color(QPalette::Text);
    // The hundredths in green where green reads, a darker green on light backgrounds.
    colors.hundredths = ThemeColors::readableOn(
        colors.background, {QColor(0, 230, 0), QColor(0, 128, 0), QColor(0, 90, 0)},
        ThemeColors::kTextContrast);
    colors.frame = NSBoxForBack::frameColor(palette);
    return colors;
}

// Negative, infinite and NaN times are shown as zero, which also keeps the integer conversions
// below defined.
QString ShowRecordTimerView::timerText(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    const float whole = std::trunc(seconds);
    // Truncated, not rounded: 75.999 gives 99 within second 75, never a three-digit 100.
    const int hundredths = int(std::trunc((seconds - whole) * 100.0f)) % 100;
    QString small = QString::number(hundredths);
    if (small.size() < 2) small.prepend(QLatin1Char('0'));
    return ToolControl::getTimeString(int64_t(whole)) + QLatin1Char(' ') + small;
}

void ShowRecordTimerView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width(), h = height();
    const QRectF box(3, 3, w - 6, h - 6);
    QPainterPath fill;
    fill.addRoundedRect(box, 4, 4);
    const TimerColors colors = timerColors(palette());
    p.fillPath(fill, colors.background);

    const QString text = timerText(recordTimer__);
    const QString large = text.left(kSmallPartStart);
    const QString small = text.mid(kSmallPartStart);
    // Not translated: font names
    const QFont largeFont = ViewFont::font(QStringLiteral("Lucida Grande"), 28);
    // Not translated: font names
    const QFont smallFont = ViewFont::font(QStringLiteral("Lucida Grande"), 15);
    const QFontMetricsF lfm(largeFont, this), sfm(smallFont, this);
    const QSizeF textSize(lfm.horizontalAdvance(large) + sfm.horizontalAdvance(small),
                          qMax(lfm.height(), sfm.height()));
    const QRectF textRect = ToolControl::sizeInMidSourceRectDestRect(QRectF(rect()), textSize);
    // One baseline for both sizes, set by the taller ascent, so that the small digits stand on the
    // same line as the large ones.
    const qreal baseline = textRect.top() + qMax(lfm.ascent(), sfm.ascent());

    ShadowPainter::drawWithShadow(
        p, QRectF(rect()), QPointF(0.5, -0.5), 5.0, colors.frame, [&](QPainter& q) {
            QPainterPath frame;
            frame.addRoundedRect(box, 5, 5);
            q.setPen(QPen(colors.frame, 2));
            q.setBrush(Qt::NoBrush);
            q.drawPath(frame);
            q.setFont(largeFont);
            q.setPen(colors.time);
            q.drawText(QPointF(textRect.left(), baseline), large);
            q.setFont(smallFont);
            q.setPen(colors.hundredths);
            q.drawText(QPointF(textRect.left() + lfm.horizontalAdvance(large), baseline), small);
        });
}
