#include "View/NSBoxForBack.h"

#include "View/ShadowPainter.h"

#include <QPainter>
#include <QPainterPath>

NSBoxForBack::NSBoxForBack(QWidget* parent) : QWidget(parent) {}

void NSBoxForBack::paintEvent(QPaintEvent*) {
    // The blurred frame is drawn once per size: meters inside the box repaint many times a
    // second, and each of their updates repaints the box under them.
    const qreal dpr = devicePixelRatioF();
    if (cache_.isNull() || cache_.size() != size() * dpr || cache_.devicePixelRatio() != dpr) {
        cache_ = QPixmap(size() * dpr);
        cache_.setDevicePixelRatio(dpr);
        cache_.fill(Qt::transparent);
        QPainter p(&cache_);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box(3, 3, width() - 6, height() - 6);
        ShadowPainter::drawWithShadow(p, QRectF(rect()), QPointF(0.5, -0.5), 4.0,
                                      QColor::fromRgbF(1.0 / 3, 1.0 / 3, 1.0 / 3, 1.0),
                                      [&](QPainter& q) {
                                          QPainterPath frame;
                                          frame.addRoundedRect(box, 5, 5);
                                          q.setPen(QPen(Qt::black, 2));
                                          q.setBrush(Qt::NoBrush);
                                          q.drawPath(frame);
                                      });
    }
    QPainter p(this);
    p.drawPixmap(0, 0, cache_);
}
