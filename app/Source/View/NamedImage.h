#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

class QPainter;
class QRectF;

// The views' images, looked up by the names the views know them by ("GuideItemBack.png").
// Each is an SVG of ours under ":/images/", drawn as vectors or rendered for the target's
// device pixel ratio, so it stays sharp on any screen. UI thread only (renderers are cached).
class NamedImage {
public:
    NamedImage() = delete;

    static bool exists(const QString& name);
    // The image's natural size in points; empty when there is no such image.
    static QSizeF sizeOf(const QString& name);
    // Draws the image scaled into `target`; nothing when it is missing.
    static void draw(QPainter& painter, const QString& name, const QRectF& target);
    // The image rendered at `size` points for `devicePixelRatio`; null when it is missing.
    static QImage image(const QString& name, const QSizeF& size, qreal devicePixelRatio);
};
