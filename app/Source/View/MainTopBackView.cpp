/*
 * Fills the panel with the palette's button colour, then draws two full-height dividers, each one
 * point wide, through the shadow helper.
 */
#include "View/MainTopBackView.h"

#include "View/ShadowPainter.h"

#include <QPainter>

MainTopBackView::MainTopBackView(QWidget* parent) : QWidget(parent) {}

void MainTopBackView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const qreal w = width(), h = height();
    p.fillRect(rect(), palette().color(QPalette::Button));
    const QColor divider = palette().color(QPalette::Mid);
    // Measured from the right, so the lines follow that edge on resize: at width 600 they start at
    // x 534 and 345.
    for (qreal fromRight : {66.0, 255.0}) {
        const QRectF line(w - fromRight, 0, 1, h);
        ShadowPainter::drawWithShadow(p, line, QPointF(0.5, -0.5), 3.0,
                                      palette().color(QPalette::Midlight),
                                      [&](QPainter& q) { q.fillRect(line, divider); });
    }
}
