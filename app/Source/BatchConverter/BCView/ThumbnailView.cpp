#include "BatchConverter/BCView/ThumbnailView.h"

#include "BatchConverter/BCControl/MediaData.h"
#include "BatchConverter/BCView/PlayPauseView.h"

#include <QPainter>

ThumbnailView::ThumbnailView(MediaData* media, AudioConvertWindowController* window,
                             QWidget* parent)
    : QWidget(parent), media_(media) {
    playPauseView_ = new PlayPauseView(media, window, this);
}

void ThumbnailView::paintEvent(QPaintEvent*) {
    if (!media_ || media_->previewImage.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(rect()), media_->previewImage);
}
