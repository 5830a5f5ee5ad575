#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QTransform>

class QImage;
class QPainter;
class QRect;
class QString;
class QWidget;

// The editor views measure in points from their bottom-left corner with y upwards. This is the
// one place where that meets Qt's top-left, y-down coordinates: the painter is flipped here,
// pointer positions are converted here, and text and images are drawn upright here.
//
// Lines are filled 1-point rectangles rather than stroked, so a line keeps exactly one device
// pixel (two on a 2x screen) without anti-aliased smear: a vertical line at x covers [x, x + 1),
// a horizontal line at y covers [y, y + 1).
class BottomLeftPainter {
public:
    // Flips `painter` for a view (or image) `height` points high; the painter's state is
    // restored when this object goes.
    BottomLeftPainter(QPainter& painter, qreal height);
    ~BottomLeftPainter();
    BottomLeftPainter(const BottomLeftPainter&) = delete;
    BottomLeftPainter& operator=(const BottomLeftPainter&) = delete;

    QPainter& painter() { return painter_; }
    qreal height() const { return height_; }

    void fillRect(const QRectF& rect, const QColor& color);
    void verticalLine(qreal x, qreal y0, qreal y1, const QColor& color);
    void horizontalLine(qreal x0, qreal x1, qreal y, const QColor& color);
    // `target` in bottom-left coordinates; the image's top row goes to the target's top.
    void drawImage(const QRectF& target, const QImage& image);
    // Text laid out in `rect` (bottom-left coordinates) with Qt alignment `flags`.
    void drawText(const QRectF& rect, int flags, const QString& text);

    static QPointF pointFromWidget(const QPointF& point, qreal height);
    static QRectF rectFromWidget(const QRectF& rect, qreal height);
    static QRectF rectToWidget(const QRectF& rect, qreal height) {
        return rectFromWidget(rect, height);
    }
    // The part of `widget` that can be seen (inside a scroll area, the part in its viewport), in
    // bottom-left coordinates; `exposed` (widget coordinates) for a widget that is not on screen,
    // such as one rendered into an image.
    static QRectF visibleRectOf(const QWidget& widget, const QRect& exposed);

private:
    QPainter& painter_;
    qreal height_;
    QTransform upright_; // the painter's transform before the flip
};
