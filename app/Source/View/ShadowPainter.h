#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

#include <functional>

class QPainter;

// Soft drop shadows, which QPainter lacks: what `draw` paints is painted once into a layer,
// blurred and tinted as its shadow, and then painted again on top, crisp.
class ShadowPainter {
public:
    ShadowPainter() = delete;

    // `area` bounds what `draw` paints, in the painter's coordinates; `offset` moves the
    // shadow (y grows downwards); `blurRadius` in points.
    static void drawWithShadow(QPainter& painter, const QRectF& area, const QPointF& offset,
                               qreal blurRadius, const QColor& color,
                               const std::function<void(QPainter&)>& draw);
};
