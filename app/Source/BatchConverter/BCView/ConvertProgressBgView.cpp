/*
 * Paints a nearly opaque black panel with 20 pixel corners, leaving the corners outside the curve
 * unpainted.
 */
#include "BatchConverter/BCView/ConvertProgressBgView.h"

#include <QPainter>

ConvertProgressBgView::ConvertProgressBgView(QWidget* parent) : QWidget(parent) {}

void ConvertProgressBgView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgbF(0, 0, 0, 0.85));
    p.drawRoundedRect(QRectF(rect()), 20, 20);
}
