/*
 * Paints a rounded, shadowed frame by way of a cached pixmap. paintEvent() rebuilds the pixmap
 * when it is null or no longer matches the widget's size or device pixel ratio, and otherwise just
 * copies it to the screen. changeEvent() empties the cache when the palette changes, which makes
 * the next paint rebuild it.
 */
#include "View/NSBoxForBack.h"

#include "View/ShadowPainter.h"
#include "View/ThemeColors.h"

#include <QEvent>

#include <QPainter>
#include <QPainterPath>

NSBoxForBack::NSBoxForBack(QWidget* parent) : QWidget(parent) {}

void NSBoxForBack::paintEvent(QPaintEvent*) {
    // The blurred frame is drawn once per size: meters inside the box repaint many times a
    // second, and each of their updates repaints the box under them.
    const qreal dpr = devicePixelRatioF();
    if (cache_.isNull() || cache_.size() != size() * dpr || cache_.devicePixelRatio() != dpr) {
        cache_ = QPixmap(size() * dpr);
        // Set before the painter opens, so the drawing below works in points while the pixmap
        // holds device pixels: 100 x 50 points at ratio 2 is a 200 x 100 pixmap.
        cache_.setDevicePixelRatio(dpr);
        cache_.fill(Qt::transparent);
        QPainter p(&cache_);
        p.setRenderHint(QPainter::Antialiasing);
        // The 2-point pen is centred on this edge and covers 2 to 4 points from the widget's
        // border, which leaves 2 points outside it for the shadow.
        const QRectF box(3, 3, width() - 6, height() - 6);
        const QColor window = palette().color(QPalette::Window);
        const QColor line = frameColor(palette());
        ShadowPainter::drawWithShadow(p, QRectF(rect()), QPointF(0.5, -0.5), 4.0,
                                      ThemeColors::isDark(palette()) ? QColor(85, 85, 85)
                                                                     : window.darker(115),
                                      [&](QPainter& q) {
                                          QPainterPath frame;
                                          frame.addRoundedRect(box, 5, 5);
                                          q.setPen(QPen(line, 2));
                                          q.setBrush(Qt::NoBrush);
                                          q.drawPath(frame);
                                      });
    }
    QPainter p(this);
    p.drawPixmap(0, 0, cache_);
}

QColor NSBoxForBack::frameColor(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    return ThemeColors::readableOn(window,
                                   {palette.color(QPalette::Shadow), palette.color(QPalette::Dark)},
                                   ThemeColors::kGraphicsContrast);
}

void NSBoxForBack::changeEvent(QEvent* event) {
    // Size and ratio stay the same when colours change, so the test in paintEvent() would keep the
    // old frame if the pixmap were not dropped here.
    if (event->type() == QEvent::PaletteChange) cache_ = QPixmap();
    QWidget::changeEvent(event);
}
