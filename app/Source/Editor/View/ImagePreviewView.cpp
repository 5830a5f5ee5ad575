/*
 * Shows one picture fitted into a rounded well and lets the user replace it by dropping a file. A
 * drag is accepted as soon as it carries URLs; whether one of them is a picture is found out only
 * at the drop, by loading it. The delegate hears of dropped pictures, not of those set through
 * setThumbnail.
 */
#include "Editor/View/ImagePreviewView.h"

#include "Editor/View/ImagePreviewViewDelegate.h"
#include "View/ThemeColors.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

ImagePreviewView::ImagePreviewView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("imagePreviewView"));
    setAcceptDrops(true);
}

QColor ImagePreviewView::outlineColour(const QPalette& palette) {
    return ThemeColors::readableOn(palette.color(QPalette::Window),
                                   {palette.color(QPalette::Mid), palette.color(QPalette::Dark),
                                    palette.color(QPalette::WindowText)},
                                   ThemeColors::kGraphicsContrast);
}

void ImagePreviewView::setBackgroundColor(const QColor& color) {
    // An invalid colour brings back the palette's field colour.
    backgroundColor_ = color;
    update();
}

void ImagePreviewView::setThumbnail(const QImage& image) {
    thumbnail_ = image;
    update();
}

QRectF ImagePreviewView::thumbnailRectInBounds(const QSizeF& bounds, const QSizeF& picture) {
    // Both heights are divisors below, so empty sizes end here with an empty rectangle.
    if (picture.isEmpty() || bounds.isEmpty()) return {};
    const double aspect = picture.width() / picture.height();
    QSizeF size;
    // In bounds of 200 by 100, a 300 by 300 picture becomes 100 by 100 at x = 50, and a 400 by 100
    // one becomes 200 by 50 at y = 25.
    if (aspect <= bounds.width() / bounds.height())
        size = QSizeF(bounds.height() * aspect, bounds.height());
    else
        size = QSizeF(bounds.width(), bounds.width() / aspect);
    return QRectF(
        QPointF((bounds.width() - size.width()) / 2, (bounds.height() - size.height()) / 2), size);
}

void ImagePreviewView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath path;
    // The half-pixel inset keeps the outline, 1 wide and centred on the path, inside the widget.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius,
                        kCornerRadius);
    // A well in the palette's field colour, outlined so that an empty one shows on any palette.
    painter.fillPath(path, backgroundColor_.isValid() ? backgroundColor_
                                                      : palette().color(QPalette::Base));
    painter.setPen(QPen(outlineColour(palette()), 1.0));
    painter.drawPath(path);
    if (!thumbnail_.isNull())
        painter.drawImage(thumbnailRectInBounds(QSizeF(size()), QSizeF(thumbnail_.size())),
                          thumbnail_);
}

void ImagePreviewView::dragEnterEvent(QDragEnterEvent* event) {
    if (!event->mimeData()->hasUrls()) return;
    // Copy is set explicitly, so the drag's source is not told that its file was moved.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void ImagePreviewView::dropEvent(QDropEvent* event) {
    for (const QUrl& url : event->mimeData()->urls()) {
        if (!url.isLocalFile()) continue;
        const QImage image(url.toLocalFile());
        if (image.isNull()) continue;
        // Stored before the delegate is told, so it can already read the new picture from
        // thumbnail().
        setThumbnail(image);
        if (delegate_) delegate_->didAcceptNewThumbnail();
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }
    // Reached when no URL gave a picture: the old one stays and the delegate is not called.
    event->ignore();
}
