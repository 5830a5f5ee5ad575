/*
 * Paints the panel as one rounded rectangle, taking its colours from the current palette at each
 * paint.
 */
#include "BatchConverter/BCView/ConvertProgressBgView.h"

#include "BatchConverter/BCView/ConverterColors.h"

#include <QPainter>

ConvertProgressBgView::ConvertProgressBgView(QWidget* parent) : QWidget(parent) {}

void ConvertProgressBgView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ConverterColors::controlOutline(palette()), 1));
    p.setBrush(palette().color(QPalette::Window));
    // The half pixel inset centres the one pixel outline inside the widget's edge.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 20, 20);
}
