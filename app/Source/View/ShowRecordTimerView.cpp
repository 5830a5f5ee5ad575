/*
 * Shows a time as large text followed by small green hundredths in a framed box. Setting the time
 * only stores it and asks for a repaint; painting formats the text, splits it at a fixed position,
 * measures both parts and centres them as one.
 */
#include "View/ShowRecordTimerView.h"

#include "Control/ToolControl.h"
#include "View/ShadowPainter.h"
#include "View/ViewFont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

ShowRecordTimerView::ShowRecordTimerView(QWidget* parent) : QWidget(parent) {}

void ShowRecordTimerView::setRecordTimer_(float seconds) {
    recordTimer__ = seconds;
    update();
}

QString ShowRecordTimerView::timerText(float seconds) {
    // NaN, infinite and negative times are shown as zero.
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    const float whole = std::trunc(seconds);
    // Cut off rather than rounded, so 0.999 gives 99 and does not run ahead of the whole seconds.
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
    // Filled outside the shadowed drawing, since a solid box in there would swallow the separate
    // shadows of the frame and the text.
    p.fillPath(fill, QColor::fromRgbF(0.25, 0.25, 0.25, 1.0));

    const QString text = timerText(recordTimer__);
    // The large part is the first nine characters, an eight-character time and its space:
    // "00:01:05 25" splits into "00:01:05 " and "25".
    const QString large = text.left(kSmallPartStart);
    const QString small = text.mid(kSmallPartStart);
    const QFont largeFont = ViewFont::font(QStringLiteral("Lucida Grande"), 28);
    const QFont smallFont = ViewFont::font(QStringLiteral("Lucida Grande"), 15);
    const QFontMetricsF lfm(largeFont, this), sfm(smallFont, this);
    const QSizeF textSize(lfm.horizontalAdvance(large) + sfm.horizontalAdvance(small),
                          qMax(lfm.height(), sfm.height()));
    const QRectF textRect = ToolControl::sizeInMidSourceRectDestRect(QRectF(rect()), textSize);
    // Both parts stand on one baseline, placed by the larger ascent so that neither rises above
    // the centred rectangle.
    const qreal baseline = textRect.top() + qMax(lfm.ascent(), sfm.ascent());

    ShadowPainter::drawWithShadow(
        p, QRectF(rect()), QPointF(0.5, -0.5), 5.0, Qt::black, [&](QPainter& q) {
            QPainterPath frame;
            frame.addRoundedRect(box, 5, 5);
            q.setPen(QPen(Qt::black, 2));
            q.setBrush(Qt::NoBrush);
            q.drawPath(frame);
            q.setFont(largeFont);
            q.setPen(QColor::fromRgbF(2.0 / 3, 2.0 / 3, 2.0 / 3, 1.0));
            q.drawText(QPointF(textRect.left(), baseline), large);
            q.setFont(smallFont);
            q.setPen(QColor::fromRgbF(0, 1, 0, 1));
            // The advance of the large part includes its trailing space, which sets the gap before
            // the hundredths.
            q.drawText(QPointF(textRect.left() + lfm.horizontalAdvance(large), baseline), small);
        });
}
