#include "Editor/View/AudioEditScrollView.h"

#include "Editor/View/AudioEditScrollViewDelegate.h"

#include <QResizeEvent>
#include <QWheelEvent>

namespace {
constexpr double kZoomPerScrollAmount = 1.0 / 2000.0;
} // namespace

AudioEditScrollView::AudioEditScrollView(QWidget* parent) : QScrollArea(parent) {
    // Up and down is zoom, never scrolling.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // Tab goes straight to the waveform inside, which shows where the focus is.
    setFocusPolicy(Qt::NoFocus);
}

AudioEditScrollView::~AudioEditScrollView() = default;

bool AudioEditScrollView::focusNextPrevChild(bool next) {
    // QScrollArea would bring the widget losing the focus into view: the waveform inside is as
    // wide as the document, so Tab would jump to its middle.
    return QWidget::focusNextPrevChild(next);
}

void AudioEditScrollView::updateScrollHorizontallyAbility(bool enable) {
    // Qt's scroll areas never bounce, so there is no elasticity to switch.
    Q_UNUSED(enable);
}

void AudioEditScrollView::wheelEvent(QWheelEvent* event) {
    // Trackpads give points; a wheel gives eighths of a degree (120 a notch), taken as points.
    const QPoint delta = event->pixelDelta().isNull() ? event->angleDelta() : event->pixelDelta();
    const double dx = delta.x();
    const double dy = -double(delta.y());
    event->accept();
    if (dx != 0 && dy == 0) {
        QScrollArea::wheelEvent(event);
        if (delegate_) delegate_->audioEditScrollViewDidScrollHorizontally();
    } else if (dx == 0 && dy != 0) {
        if (delegate_) delegate_->audioEditScrollViewDidScrollVertically(dy * kZoomPerScrollAmount);
    }
    // A diagonal movement neither scrolls nor zooms.
}

void AudioEditScrollView::scrollContentsBy(int dx, int dy) {
    QScrollArea::scrollContentsBy(dx, dy);
    if (delegate_) delegate_->audioEditScrollViewDidScroll();
}

void AudioEditScrollView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    if (delegate_) delegate_->audioEditScrollViewDidScroll();
}
