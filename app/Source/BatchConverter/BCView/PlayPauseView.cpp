#include "BatchConverter/BCView/PlayPauseView.h"

#include "BatchConverter/BCView/MediaDataView.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The clamp matters because callers scale the opacity past one: 1.5f * a with a = 1 gives 1.5,
// outside the range fromRgbF accepts.
QColor white(float alpha) {
    return QColor::fromRgbF(1, 1, 1, std::clamp(alpha, 0.0f, 1.0f));
}
QColor black(float alpha) {
    return QColor::fromRgbF(0, 0, 0, std::clamp(alpha, 0.0f, 1.0f));
}

} // namespace

PlayPauseView::PlayPauseView(const MediaDataView* row, QWidget* parent)
    : QWidget(parent), row_(row) {
    setAttribute(Qt::WA_Hover);
    setGeometry(0, 0, 45, 45);
    // No Tab stop per row: the list's Space and Enter play its row, a screen reader presses it.
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(actionText());
}

QString PlayPauseView::actionText() const {
    return isPlay_ ? tr("Stop preview") : tr("Play preview");
}

bool PlayPauseView::isLargeMode() const {
    return !row_ || row_->isLargeMode();
}

void PlayPauseView::showPlaying(bool playing, float endingAngle) {
    const bool changed = playing != isPlay_;
    isPlay_ = playing;
    currentEndingAngle_ = endingAngle;
    update();
    if (changed) {
        setAccessibleName(actionText());
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
}

// The int casts drop half pixels. A 20 pixel control gives (20 - 45) * 0.5 = -12.5, cut to -12, so
// the square runs from -12 to 32: 44 wide, still centred on 10 and larger than the control itself.
QRectF PlayPauseView::playPauseRect() const {
    const QRectF b = rect();
    const int dx = static_cast<int>((b.width() - 45) * 0.5);
    const int dy = static_cast<int>((b.height() - 45) * 0.5);
    return b.adjusted(dx, dy, -dx, -dy);
}

void PlayPauseView::paintEvent(QPaintEvent*) {
    const int side = isLargeMode() ? 45 : 20;
    // The size follows the row mode at paint time, so a mode switch takes effect here on the next
    // repaint. The comparison keeps an unchanged size from being set again on each paint.
    if (geometry() != QRect(0, 0, side, side)) setGeometry(0, 0, side, side);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Hovering gives full opacity, playing without the pointer half, and a stopped control without
    // the pointer is not drawn at all. In that last case the hit area keeps its previous outline.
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
        // Qt's arcs count counterclockwise from three o'clock, so 90 is straight up. The resting
        // angle 89.99 gives a sweep of about 359.99, nearly the full disc, while an ending angle
        // of 0 gives 270. Adding 720 keeps fmod's argument positive for angles above -630.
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

// With the 44 pixel square, an inset of 5 leaves 34, and a quarter off each side leaves a disc 17
// wide, from 1.5 to 18.5 in the 20 pixel control.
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
    // The shift right balances the triangle in the disc. In the large drawing rd is 16.5 wide, the
    // triangle runs from 5.5 to 14, and its centre of mass lies near 8.3, about the middle.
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
        // These insets must match the drawing code. For small rows 8.5 is a quarter of the 34
        // pixels left after the inset of 5 in drawSmall().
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
    emit playPauseClicked();
}
