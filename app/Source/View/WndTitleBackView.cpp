/*
 * Paints a rounded strip in the button colour with the title in its upper part. titleRect()
 * measures the text with the same dicFont_ that paintEvent() draws with; using another font in one
 * of them would put the title off centre.
 */
#include "View/WndTitleBackView.h"

#include "View/ShadowPainter.h"
#include "View/ThemeColors.h"
#include "View/ViewFont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

WndTitleBackView::WndTitleBackView(QWidget* parent)
    // Not translated: font names
    : QWidget(parent), dicFont_(ViewFont::font(QStringLiteral("Lucida Grande"), 12)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // paintEvent() leaves the corners outside the rounded bar unpainted, so Qt has to fill in what
    // is behind them.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void WndTitleBackView::setWndTitle(const QString& title) {
    if (wndTitle_ == title) return;
    wndTitle_ = title;
    update();
}

// A title 100 wide and 15 high in a strip 400 wide lands at (150, 5). One wider than the strip
// gets a negative left edge and is cut equally at both ends.
QRectF WndTitleBackView::titleRect(const QSizeF& size) const {
    const QFontMetricsF fm(dicFont_);
    const qreal w = fm.horizontalAdvance(wndTitle_);
    const qreal h = fm.height();
    return {(size.width() - w) / 2, (25 - h) / 2, w, h};
}

void WndTitleBackView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath bar;
    bar.addRoundedRect(QRectF(rect()), 3, 3);
    p.fillPath(bar, palette().color(QPalette::Button));
    if (wndTitle_.isEmpty()) return;
    const QRectF box = titleRect(size());
    const QFontMetricsF fm(dicFont_);
    // drawText() takes the baseline, not the top, hence the ascent added to the box's top.
    const auto drawTitle = [&](QPainter& q) {
        q.setFont(dicFont_);
        q.setPen(palette().color(QPalette::ButtonText));
        q.drawText(QPointF(box.left(), box.top() + fm.ascent()), wndTitle_);
    };
    // A dark shadow lifts light text; under dark text it would only blur it.
    if (ThemeColors::isDark(palette()))
        ShadowPainter::drawWithShadow(p, box, QPointF(0.5, -0.5), 4.0, Qt::black, drawTitle);
    else
        drawTitle(p);
}
