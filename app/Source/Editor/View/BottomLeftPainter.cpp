/*
 * Wraps a QPainter so that drawing uses a y axis pointing up from the bottom edge. The constructor
 * saves the painter and flips it and the destructor restores it, so the painter must stay active,
 * with its saves and restores balanced, in between. Fills go through the flip, while images and
 * text would come out mirrored and are drawn under the stored transform instead.
 */
#include "Editor/View/BottomLeftPainter.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cmath>

BottomLeftPainter::BottomLeftPainter(QPainter& painter, qreal height)
    : painter_(painter), height_(height) {
    painter_.save();
    upright_ = painter_.transform();
    // Together the two steps map y to height - y: with height 100, y = 30 lands on 70.
    painter_.translate(0, height_);
    painter_.scale(1, -1);
}

BottomLeftPainter::~BottomLeftPainter() {
    painter_.restore();
}

void BottomLeftPainter::fillRect(const QRectF& rect, const QColor& color) {
    painter_.fillRect(rect.normalized(), color);
}

void BottomLeftPainter::verticalLine(qreal x, qreal y0, qreal y1, const QColor& color) {
    painter_.fillRect(QRectF(x, std::min(y0, y1), 1.0, std::abs(y1 - y0)), color);
}

void BottomLeftPainter::horizontalLine(qreal x0, qreal x1, qreal y, const QColor& color) {
    painter_.fillRect(QRectF(std::min(x0, x1), y, std::abs(x1 - x0), 1.0), color);
}

void BottomLeftPainter::drawImage(const QRectF& target, const QImage& image) {
    painter_.save();
    // Replaces the whole transform, so one the caller added after construction has no effect here.
    painter_.setTransform(upright_);
    painter_.drawImage(rectToWidget(target, height_), image);
    painter_.restore();
}

void BottomLeftPainter::drawText(const QRectF& rect, int flags, const QString& text) {
    painter_.save();
    painter_.setTransform(upright_);
    painter_.drawText(rectToWidget(rect, height_), flags, text);
    painter_.restore();
}

QPointF BottomLeftPainter::pointFromWidget(const QPointF& point, qreal height) {
    return QPointF(point.x(), height - point.y());
}

// With height 100, a rect at y 10 that is 20 high moves to y 70, and 70 leads back to 10.
QRectF BottomLeftPainter::rectFromWidget(const QRectF& rect, qreal height) {
    // The flip is its own inverse, so the same formula converts either way.
    return QRectF(rect.x(), height - rect.y() - rect.height(), rect.width(), rect.height());
}

QRectF BottomLeftPainter::visibleRectOf(const QWidget& widget, const QRect& exposed) {
    QRect visible = widget.visibleRegion().boundingRect();
    if (visible.isEmpty()) visible = exposed;
    return rectFromWidget(QRectF(visible), widget.height());
}
