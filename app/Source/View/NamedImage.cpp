/*
 * Finds SVG renderers by image name and measures or draws with them. The lookups share one cache
 * that lasts as long as the process.
 */
#include "View/NamedImage.h"

#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>

namespace {

QSvgRenderer* rendererFor(const QString& name) {
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    auto it = cache.find(name);
    if (it == cache.end()) {
        // The extension is swapped, so "GuideItemBack.png" loads ":/images/GuideItemBack.svg".
        const QString path = QStringLiteral(":/images/") + QFileInfo(name).completeBaseName() +
                             QStringLiteral(".svg");
        auto renderer = std::make_shared<QSvgRenderer>(path);
        // A failed load is stored as null, so a missing image is not loaded again on later calls.
        it = cache.insert(name, renderer->isValid() ? renderer : nullptr);
    }
    return it->get();
}

} // namespace

bool NamedImage::exists(const QString& name) {
    return rendererFor(name) != nullptr;
}

QSizeF NamedImage::sizeOf(const QString& name) {
    QSvgRenderer* r = rendererFor(name);
    return r ? QSizeF(r->defaultSize()) : QSizeF();
}

void NamedImage::draw(QPainter& painter, const QString& name, const QRectF& target) {
    if (QSvgRenderer* r = rendererFor(name)) r->render(&painter, target);
}

QImage NamedImage::image(const QString& name, const QSizeF& size, qreal devicePixelRatio) {
    QSvgRenderer* r = rendererFor(name);
    if (!r || size.isEmpty()) return {};
    // A tiny size could round to zero pixels, which would give a null image.
    const QSize pixels = (size * devicePixelRatio).toSize().expandedTo(QSize(1, 1));
    QImage img(pixels, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        r->render(&p, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    // Set only after painting, because the target rectangle above is in pixels.
    img.setDevicePixelRatio(devicePixelRatio);
    return img;
}
