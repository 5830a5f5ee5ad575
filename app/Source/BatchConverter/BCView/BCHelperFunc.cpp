/*
 * Draws one-line titles and formats times for the converter's views, keeping no state between
 * calls.
 */
#include "BatchConverter/BCView/BCHelperFunc.h"

#include <QFontMetricsF>
#include <QPainter>

void BCHelperFunc::drawTitleAtRectWithStringFontSize(QPainter& painter, const QRectF& rect,
                                                     const QString& text, int fontSize) {
    QFont font = painter.font();
    font.setPixelSize(fontSize); // the sizes are given in screen points of 1/96 inch
    // The font is set after save(), so restore() gives the caller its own font back.
    painter.save();
    painter.setFont(font);
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideMiddle, rect.width());
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    painter.restore();
}

QString BCHelperFunc::timeStrFromSecond(float seconds) {
    // The fraction is dropped, not rounded: 3725.9 gives "01:02:05".
    const int s = static_cast<int>(seconds);
    return QString::asprintf("%02d:%02d:%02d", s / 3600, (s / 60) % 60, s % 60);
}
