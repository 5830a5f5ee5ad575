#include "BatchConverter/BCView/ThumbnailView.h"

#include "BatchConverter/BCControl/MediaData.h"
#include "BatchConverter/BCView/MediaDataView.h"
#include "BatchConverter/BCView/PlayPauseView.h"

#include <QPainter>

ThumbnailView::ThumbnailView(MediaData* media, MediaDataView* row) : QWidget(row), media_(media) {
    playPauseView_ = new PlayPauseView(row, this);
}

void ThumbnailView::paintEvent(QPaintEvent*) {
    if (!media_ || media_->previewImage.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(rect()), media_->previewImage);
}
