#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

struct MediaData;
class BCSourceTableView;
class QPropertyAnimation;
class ThumbnailView;

// One row of the batch list: a rounded bar with the record's thumbnail tile, name and length,
// drawn large or small by the window's row mode. A press selects (Ctrl toggles) and hands the
// press to the list, which may start a move.
class MediaDataView : public QWidget {
    Q_OBJECT
public:
    MediaDataView(MediaData* media, BCSourceTableView* table);

    MediaData* media() const { return media_; }
    ThumbnailView* thumbnailView() const { return thumbnailView_; }
    // The record's picture, for the tile.
    QImage previewImage() const;
    BCSourceTableView* tableView() const { return table_; }
    bool isLargeMode() const;

    // Rectangles in the row's own coordinates, for its current mode and height.
    QRectF contentRect() const;
    QRectF thumbnailViewRect() const;
    QRectF nameRect() const;
    QRectF timeRect() const;

    // Moves the row to `frame` with a short animation; frame() is there at its end.
    void animateToFrame(const QRect& frame);
    QRect targetFrame() const { return targetFrame_; }
    QPropertyAnimation* moveAnimation() const { return moveAnimation_; }
    // Slides the thumbnail tile to the current mode's place when the mode changed.
    void updateMode();

    // "Song.flac, 00:03:25, FLAC" and what the last batch said of it, for a screen reader.
    QString accessibleText() const;
    void updateAccessibleName();
    // The list's keyboard row, drawn with a focus ring while the list has the focus.
    bool isCurrent() const;

    // The row as it looked at the last press, for a move.
    void setDraggedImage();
    const QImage& draggedImage() const { return draggedImage_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void drawBackgroundAndEdge(QPainter& p);
    void drawSelect(QPainter& p);
    void drawTitleAndTime(QPainter& p);
    void drawFailed(QPainter& p);
    // A rectangle given from the bottom left, in Qt's top-left coordinates.
    QRectF fromBottomLeft(qreal x, qreal y, qreal w, qreal h) const;

    MediaData* media_;
    BCSourceTableView* table_;
    ThumbnailView* thumbnailView_ = nullptr;
    QPropertyAnimation* moveAnimation_ = nullptr;
    QPropertyAnimation* thumbnailAnimation_ = nullptr;
    QRect targetFrame_;
    bool lastTimeMode_ = true;
    bool pressHandedOn_ = false; // the current press may start a move
    bool moveStarted_ = false;
    QPointF pressPoint_; // in list coordinates
    QImage draggedImage_;
};
