#include "View/NSBoxForBack.h"

#include "View/ShadowPainter.h"

#include <QPainter>
#include <QPainterPath>

NSBoxForBack::NSBoxForBack(QWidget* parent) : QWidget(parent) {}

void NSBoxForBack::paintEvent(QPaintEvent*) {
    QPainter p(this);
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
