/*
 * Scales the row's preview picture to fill the tile and hosts the play/pause control as a child
 * widget, which Qt paints on top and deletes with the tile.
 */
#include "BatchConverter/BCView/ThumbnailView.h"

#include "BatchConverter/BCView/MediaDataView.h"
#include "BatchConverter/BCView/PlayPauseView.h"

#include <QPainter>

ThumbnailView::ThumbnailView(MediaData* media, MediaDataView* row)
    : QWidget(row), media_(media), row_(row) {
    playPauseView_ = new PlayPauseView(row, this);
}

void ThumbnailView::paintEvent(QPaintEvent*) {
    const QImage preview = row_ ? row_->previewImage() : QImage();
    if (preview.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(rect()), preview);
}
