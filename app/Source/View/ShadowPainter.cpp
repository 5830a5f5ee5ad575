/*
 * Paints a drawing with a blurred shadow beneath it. The drawing goes into a transparent layer
 * first, and only that layer's alpha is kept, blurred and coloured. The shadow is then placed at
 * its offset and the drawing repeated over it, so the callback runs twice and must paint the same
 * both times.
 */
#include "View/ShadowPainter.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One box pass along rows (step 1) or columns (step = width) of an alpha plane.
void boxPass(std::vector<float>& a, int width, int height, int radius, bool horizontal) {
    const int lines = horizontal ? height : width;
    const int len = horizontal ? width : height;
    const int step = horizontal ? 1 : width;
    // The pass writes back into the plane, while the sliding sum still needs the original values.
    std::vector<float> line(len);
    for (int l = 0; l < lines; ++l) {
        float* base = a.data() + (horizontal ? l * width : l);
        for (int i = 0; i < len; ++i)
            line[i] = base[i * step];
        float sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < len) ? line[i] : 0.f;
        const float norm = 1.f / float(2 * radius + 1);
        for (int i = 0; i < len; ++i) {
            base[i * step] = sum * norm;
            const int out = i - radius, in = i + radius + 1;
            if (out >= 0) sum -= line[out];
            if (in < len) sum += line[in];
        }
    }
}

} // namespace

void ShadowPainter::drawWithShadow(QPainter& painter, const QRectF& area, const QPointF& offset,
                                   qreal blurRadius, const QColor& color,
                                   const std::function<void(QPainter&)>& draw) {
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Gives the blur room to spread beyond the drawing before the layer cuts it off.
    const qreal margin = std::ceil(blurRadius) + 2;
    const QRectF layerRect = area.adjusted(-margin, -margin, margin, margin);
    const int w = std::max(1, int(std::ceil(layerRect.width() * dpr)));
    const int h = std::max(1, int(std::ceil(layerRect.height() * dpr)));

    QImage layer(w, h, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        // Hints and font are carried over so that the shadow matches the final drawing. Pen and
        // brush are not, so the callback has to set those it uses.
        lp.setRenderHints(painter.renderHints());
        lp.setFont(painter.font());
        lp.scale(dpr, dpr);
        lp.translate(-layerRect.topLeft());
        draw(lp);
    }

    // Three box passes approximate a Gaussian whose spread matches the blur radius.
    std::vector<float> alpha(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        for (int x = 0; x < w; ++x)
            alpha[size_t(y) * w + x] = float(qAlpha(row[x]));
    }
    // Half the blur radius in pixels: 4 points at a ratio of 2 give 4. A result of 0 skips the
    // blur and leaves a sharp shadow.
    const int radius = int(std::lround(blurRadius * dpr / 2.0));
    if (radius > 0) {
        for (int pass = 0; pass < 3; ++pass) {
            boxPass(alpha, w, h, radius, true);
            boxPass(alpha, w, h, radius, false);
        }
    }
    QImage shadow(w, h, QImage::Format_ARGB32_Premultiplied);
    const float ca = float(color.alphaF());
    for (int y = 0; y < h; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // The colour's own alpha scales the shadow: full coverage at an alpha of one half
            // gives 128.
            const int a = std::clamp(int(alpha[size_t(y) * w + x] * ca + 0.5f), 0, 255);
            row[x] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), a));
        }
    }
    shadow.setDevicePixelRatio(dpr);
    painter.drawImage(layerRect.topLeft() + offset, shadow);
    draw(painter);
}
