/*
 * Draws a three pixel line across its middle and lets mouse events through to the widgets beneath,
 * so it never blocks a row.
 */
#include "BatchConverter/BCView/InsertLineView.h"

#include "BatchConverter/BCView/ConverterColors.h"

#include <QPainter>

InsertLineView::InsertLineView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void InsertLineView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(ConverterColors::insertLine(palette()), 3));
    const qreal y = height() * 0.5;
    p.drawLine(QPointF(0, y), QPointF(width(), y));
}
