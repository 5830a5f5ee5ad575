#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

class ImagePreviewViewDelegate;

// The cover well: a rounded dark field showing the cover fitted inside with its proportions
// kept, centred. Takes the first dropped file that loads as a picture; a drop without one
// changes nothing. UI thread only.
class ImagePreviewView : public QWidget {
    Q_OBJECT
public:
    static constexpr double kCornerRadius = 2.0;

    explicit ImagePreviewView(QWidget* parent = nullptr);

    // The well's fill: the palette's field colour unless one is set.
    QColor backgroundColor() const { return backgroundColor_; }
    // The well's outline on `palette`'s window, at the contrast a control's outline needs.
    static QColor outlineColour(const QPalette& palette);
    void setBackgroundColor(const QColor& color);
    const QImage& thumbnail() const { return thumbnail_; }
    // A null image empties the well.
    void setThumbnail(const QImage& image);
    // Non-owning.
    ImagePreviewViewDelegate* delegate() const { return delegate_; }
    void setDelegate(ImagePreviewViewDelegate* delegate) { delegate_ = delegate; }

    // Where a picture of `picture` size is drawn in `bounds`: as high as the bounds when it is
    // no wider than they are in proportion, else as wide; centred.
    static QRectF thumbnailRectInBounds(const QSizeF& bounds, const QSizeF& picture);

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QColor backgroundColor_;
    QImage thumbnail_;
    ImagePreviewViewDelegate* delegate_ = nullptr;
};
