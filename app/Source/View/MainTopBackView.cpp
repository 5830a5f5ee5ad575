/*
 * Paints a near-black panel and two one-point black lines with a soft grey shadow.
 */
#include "View/MainTopBackView.h"

#include "View/ShadowPainter.h"

#include <QPainter>

MainTopBackView::MainTopBackView(QWidget* parent) : QWidget(parent) {}

void MainTopBackView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const qreal w = width(), h = height();
    p.fillRect(rect(), QColor::fromRgbF(0.1, 0.1, 0.1, 1.0));
    for (qreal fromRight : {66.0, 255.0}) {
        // At a width of 300 the lines stand at 234 and 45; below 255 the second falls outside the
        // view.
        const QRectF line(w - fromRight, 0, 1, h);
        ShadowPainter::drawWithShadow(p, line, QPointF(0.5, -0.5), 3.0,
                                      QColor::fromRgbF(0.5, 0.5, 0.5, 1.0),
                                      [&](QPainter& q) { q.fillRect(line, Qt::black); });
    }
}
