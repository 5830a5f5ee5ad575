#include "BatchConverter/BCView/PlayPauseView.h"

#include "BatchConverter/BCControl/MediaData.h"
#include "BatchConverter/BCView/MediaDataView.h"
#include "BatchConverter/BCView/ThumbnailView.h"
#include "BatchConverter/Controller/AudioConvertWindowController.h"
#include "BatchConverter/Controller/BCConvertViewController.h"
#include "BatchConverter/Controller/BCSourceViewController.h"

#include "CVFFMovie.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace {

QColor white(float alpha) {
    return QColor::fromRgbF(1, 1, 1, std::clamp(alpha, 0.0f, 1.0f));
}
QColor black(float alpha) {
    return QColor::fromRgbF(0, 0, 0, std::clamp(alpha, 0.0f, 1.0f));
}

} // namespace

PlayPauseView::PlayPauseView(MediaData* media, AudioConvertWindowController* window,
                             QWidget* parent)
    : QWidget(parent), media_(media), window_(window) {
    setAttribute(Qt::WA_Hover);
    setGeometry(0, 0, 45, 45);
}

bool PlayPauseView::isLargeMode() const {
    return !window_ || window_->isLargeMode();
}

bool PlayPauseView::isTimerRunning() const {
    return playTimer_ && playTimer_->isActive();
}

double PlayPauseView::timeLength() const {
    return media_ ? media_->seconds() : 0.0;
}

QRectF PlayPauseView::playPauseRect() const {
    const QRectF b = rect();
    const int dx = static_cast<int>((b.width() - 45) * 0.5);
    const int dy = static_cast<int>((b.height() - 45) * 0.5);
    return b.adjusted(dx, dy, -dx, -dy);
}

void PlayPauseView::paintEvent(QPaintEvent*) {
    const int side = isLargeMode() ? 45 : 20;
    if (geometry() != QRect(0, 0, side, side)) setGeometry(0, 0, side, side);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const float alpha = isMouseEntered_ ? 1.0f : (isPlay_ ? 0.5f : 0.0f);
    if (alpha <= 0.0f) return;
    if (isLargeMode())
        drawMouseEntered(p, alpha);
    else
        drawSmall(p, alpha);
}

// Every shape here is symmetric about the horizontal centre line, so the bottom-left layout
// reads the same in Qt's top-left coordinates.
void PlayPauseView::drawMouseEntered(QPainter& p, float a) {
    const QRectF R = playPauseRect();
    if (isPlay_ && isLargeMode()) {
        const QRectF r1 =
            R.adjusted(R.width() / 10, R.height() / 10, -R.width() / 10, -R.height() / 10);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(black(a), 1));
        p.drawEllipse(r1);
        const QRectF r2 = r1.adjusted(1, 1, -1, -1);
        p.setPen(QPen(white(a), 1));
        p.drawEllipse(r2);
        const QRectF r3 = r2.adjusted(1, 1, -1, -1);
        p.setPen(Qt::NoPen);
        p.setBrush(white(0.35f));
        p.drawEllipse(r3);
        // From straight up, counterclockwise to the ending angle.
        const qreal sweep = std::fmod(currentEndingAngle_ - 90.0 + 720.0, 360.0);
        QPainterPath wedge;
        wedge.setFillRule(Qt::OddEvenFill);
        wedge.moveTo(r3.center());
        wedge.arcTo(r3, 90, sweep);
        wedge.closeSubpath();
        p.setBrush(black(a));
        p.drawPath(wedge);
    }
    const QRectF rc = R.adjusted(R.width() / 4, R.height() / 4, -R.width() / 4, -R.height() / 4);
    mouseClickBezierPath_ = QPainterPath();
    mouseClickBezierPath_.addEllipse(rc);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(white(1.5f * a));
    p.drawPath(mouseClickBezierPath_);
    const QRectF rd = rc.adjusted(3, 3, -3, -3);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(rd);
    drawPlayOrPause(p, rd, a, 4, 5, 2.5, 3);
}

void PlayPauseView::drawSmall(QPainter& p, float a) {
    const QRectF R = playPauseRect();
    const QRectF r0 = R.adjusted(5, 5, -5, -5);
    const QRectF rc =
        r0.adjusted(r0.width() / 4, r0.height() / 4, -r0.width() / 4, -r0.height() / 4);
    mouseClickBezierPath_ = QPainterPath();
    mouseClickBezierPath_.addEllipse(rc);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(white(1.5f * a));
    p.drawPath(mouseClickBezierPath_);
    const QRectF rd = rc.adjusted(2, 2, -2, -2);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(rd);
    drawPlayOrPause(p, rd, a, 3, 4, 2.2, 2);
}

void PlayPauseView::drawPlayOrPause(QPainter& p, const QRectF& rd, float a, qreal pauseInsetX,
                                    qreal pauseInsetY, qreal playShift, qreal playInset) {
    if (isPlay_) {
        const QRectF rp = rd.adjusted(pauseInsetX, pauseInsetY, -pauseInsetX, -pauseInsetY);
        p.setPen(QPen(white(1.6f * a), 2));
        p.drawLine(QPointF(rp.x() + 2, rp.top()), QPointF(rp.x() + 2, rp.bottom()));
        p.drawLine(QPointF(rp.right() - 2, rp.top()), QPointF(rp.right() - 2, rp.bottom()));
        return;
    }
    const QRectF rt =
        rd.translated(playShift, 0).adjusted(playInset, playInset, -playInset, -playInset);
    const QPointF triangle[] = {rt.topLeft(), rt.bottomLeft(),
                                QPointF(rt.right() - 2, rt.center().y())};
    p.setPen(Qt::NoPen);
    p.setBrush(white(a));
    p.drawPolygon(triangle, 3);
}

void PlayPauseView::enterEvent(QEnterEvent*) {
    isMouseEntered_ = true;
    update();
}

void PlayPauseView::leaveEvent(QEvent*) {
    isMouseEntered_ = false;
    update();
}

void PlayPauseView::mousePressEvent(QMouseEvent* event) {
    // A press that comes with the pointer's arrival finds the disc not drawn yet: it is where
    // the next drawing puts it.
    if (mouseClickBezierPath_.isEmpty()) {
        const QRectF R = playPauseRect();
        const QRectF rc = isLargeMode() ? R.adjusted(R.width() / 4, R.height() / 4, -R.width() / 4,
                                                     -R.height() / 4)
                                        : R.adjusted(5 + 8.5, 5 + 8.5, -5 - 8.5, -5 - 8.5);
        mouseClickBezierPath_.addEllipse(rc);
    }
    if (event->button() != Qt::LeftButton || !mouseClickBezierPath_.contains(event->position())) {
        event->ignore(); // the tile and its row take it: selection and moves
        return;
    }
    isPlay_ = !isPlay_;
    if (isPlay_)
        playAudio(media_);
    else
        stopAudio(media_);
}

PlayPauseView* PlayPauseView::controlOf(MediaData* media) {
    if (!media || !media->mediaDataView) return nullptr;
    return media->mediaDataView->thumbnailView()->playPauseView();
}

void PlayPauseView::playAudio(MediaData* m) {
    if (!m) return;
    PlayPauseView* control = controlOf(m);
    if (control) control->isPlay_ = true;
    if (BCSourceViewController* source = window_ ? window_->sourceViewController() : nullptr)
        for (const auto& other : source->sourceArray())
            if (other.get() != m && other->movie) stopAudio(other.get());
    BCConvertViewController* convert = window_ ? window_->convertViewController() : nullptr;
    if (convert) convert->setCurrentPlayMedia(m);
    if (!m->movie) m->movie = std::make_shared<CVFFMovie>();
    m->movie->open(m->path.toStdString());
    m->movie->setCurrentTime(0);
    m->movie->play();
    if (!control) return;
    control->currentEndingAngle_ = 89.99f;
    control->currentPlayTime_ = static_cast<float>(control->timeLength());
    control->stopTimer();
    control->playTimer_ = new QTimer(control);
    control->playTimer_->setInterval(kTickMs);
    connect(control->playTimer_, &QTimer::timeout, control, &PlayPauseView::showPlayAnimation);
    control->playTimer_->start();
    control->update();
}

void PlayPauseView::stopAudio(MediaData* m) {
    if (!m) return;
    BCConvertViewController* convert = window_ ? window_->convertViewController() : nullptr;
    if (convert && convert->currentPlayMedia() == m) convert->setCurrentPlayMedia(nullptr);
    if (PlayPauseView* control = controlOf(m)) {
        control->isPlay_ = false;
        control->stopTimer();
        control->update();
    }
    if (m->movie) {
        m->movie->stop();
        m->movie->setCurrentTime(0);
        m->movie.reset();
    }
}

void PlayPauseView::stopTimer() {
    if (!playTimer_) return;
    playTimer_->stop();
    playTimer_->deleteLater();
    playTimer_ = nullptr;
}

void PlayPauseView::showPlayAnimation() {
    currentPlayTime_ -= 0.1f;
    const double length = timeLength();
    const float step = length > 0 ? static_cast<float>(360.0 / length * 0.1) : 360.0f;
    currentEndingAngle_ -= step;
    if (currentEndingAngle_ <= 0) currentEndingAngle_ += 360;
    if (currentPlayTime_ <= 0.1f) {
        stopTimer();
        isPlay_ = false;
        stopAudio(media_);
    }
    update();
}
