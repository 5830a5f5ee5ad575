/*
 * Draws the overview strip and turns presses, drags and sideways scrolling into a new frame
 * position. Pointer and wheel input ends in mouseDownAt, mouseDraggedTo or scrollWheelBy, which
 * keep the moved frame inside the strip and go through reportFrameMoved to tell the delegate and
 * repaint. A press stores the point and frame that later drag steps measure from, so it has to
 * come first. The setters only repaint, so an owner that sets the frame in answer to a report does
 * not cause another.
 */
#include "Editor/View/AudioPreviewView.h"

#include "Editor/View/AudioPreviewViewDataSource.h"
#include "Editor/View/AudioPreviewViewDelegate.h"
#include "Editor/View/BottomLeftPainter.h"
#include "Editor/View/PaneColors.h"
#include "Editor/View/SplitMarkDataSource.h"
#include "View/ShadowPainter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QWheelEvent>

#include <algorithm>

AudioPreviewView::AudioPreviewView(QWidget* parent) : QWidget(parent) {}

AudioPreviewView::~AudioPreviewView() = default;

void AudioPreviewView::setOperationStatus(DocumentStatus status) {
    operationStatus_ = status;
    update();
}

void AudioPreviewView::setEditLineValue(double time) {
    editLineValue_ = time;
    update();
}

void AudioPreviewView::setDraggingMarkLineID(const QString& markID) {
    draggingMarkLineID_ = markID;
    update();
}

void AudioPreviewView::setIsDraggingSplit(bool dragging) {
    isDraggingSplit_ = dragging;
    update();
}

void AudioPreviewView::setPreviewFrame(const QRectF& frame) {
    previewFrame_ = frame;
    // Remembered so that resizeEvent can scale the frame from the width it was given for.
    frameBasisWidth_ = width();
    update();
}

void AudioPreviewView::setLeftContentImage(const QImage& image) {
    leftContentImage_ = image;
    update();
}

void AudioPreviewView::setRightContentImage(const QImage& image) {
    rightContentImage_ = image;
    update();
}

QColor AudioPreviewView::editLineColor() const {
    return PaneColors(palette()).editLine;
}

QColor AudioPreviewView::recordLineColor() const {
    return PaneColors(palette()).recordLine;
}

QColor AudioPreviewView::markLineColor() const {
    return PaneColors(palette()).markLine;
}

QColor AudioPreviewView::choosenMarkLineColor() const {
    return PaneColors(palette()).chosenMarkLine;
}

QColor AudioPreviewView::previewFrameOutsideColor() const {
    return PaneColors(palette()).overviewInside;
}

QColor AudioPreviewView::previewFrameInsideColor() const {
    return PaneColors(palette()).overviewFrame;
}

double AudioPreviewView::lengthOfDataSource() const {
    return dataSource_ ? dataSource_->lengthOfDataSource() : 0.0;
}

void AudioPreviewView::updatePreviewFrameOriginXRatioWidthRatio(double xRatio, double widthRatio) {
    xRatio = std::clamp(xRatio, 0.0, 1.0);
    widthRatio = std::clamp(widthRatio, 0.0, 1.0);
    // On a strip 400 points wide, ratios of 0.25 and 0.5 give a frame from x 100 to 300.
    previewFrame_ = QRectF(width() * xRatio, 0, width() * widthRatio, height());
    frameBasisWidth_ = width();
    update();
}

void AudioPreviewView::chooseEditLineToMarkLineByMarkID(const QString& markID) {
    // Outside Idle the request is ignored and the marked line stays as it was;
    // setDraggingMarkLineID has no such condition.
    if (operationStatus_ != DocumentStatus::Idle) return;
    draggingMarkLineID_ = markID;
    update();
}

QRectF AudioPreviewView::safePreviewFrameOf(const QRectF& rect) const {
    // The width is limited first, so the largest allowed x is never negative. On a strip 400
    // points wide, a 100-point frame asked for at x 350 lands at 300, and one wider than the strip
    // fills it from 0.
    const double w = std::min(rect.width(), double(width()));
    const double x = std::max(0.0, std::min(rect.x(), width() - w));
    return QRectF(x, rect.y(), w, height());
}

void AudioPreviewView::reportFrameMoved() {
    // A strip without width has no ratio to report, since it would divide by zero.
    if (delegate_ && width() > 0)
        delegate_->previewFrameDidChangeOriginXRatioTo(previewFrame_.x() / width());
    update();
}

void AudioPreviewView::mouseDownAt(const QPointF& point) {
    if (delegate_) delegate_->previewDidMakeAction();
    tempPreviewPoint_ = point;
    // A press outside the frame centres it under the pointer; inside, it stays.
    if (!previewFrame_.contains(point))
        previewFrame_ = safePreviewFrameOf(QRectF(point.x() - previewFrame_.width() / 2, 0,
                                                  previewFrame_.width(), previewFrame_.height()));
    // Taken after the centring above, so a drag that follows a press outside the frame starts from
    // the centred position.
    tempPreviewFrame_ = previewFrame_;
    reportFrameMoved();
}

void AudioPreviewView::mouseDraggedTo(const QPointF& point) {
    // Measured from the press, not from the previous step, so steps clipped at an edge do not add
    // up to an offset. A frame at x 100 pressed at 120 and dragged to 170 goes to 150.
    const double dx = point.x() - tempPreviewPoint_.x();
    const double x =
        std::max(0.0, std::min(tempPreviewFrame_.x() + dx, width() - tempPreviewFrame_.width()));
    previewFrame_ =
        safePreviewFrameOf(QRectF(x, 0, tempPreviewFrame_.width(), tempPreviewFrame_.height()));
    reportFrameMoved();
}

void AudioPreviewView::mouseUp() {
    // Nothing is reported here, because the last press or drag step already sent the final
    // position.
    tempPreviewFrame_ = QRectF();
    tempPreviewPoint_ = QPointF();
}

void AudioPreviewView::scrollWheelBy(double deltaX) {
    // Told before the width is checked, so the delegate hears of the scroll even when the frame
    // cannot move.
    if (delegate_) delegate_->previewDidMakeAction();
    if (width() == 0) return;
    QRectF moved = previewFrame_;
    moved.moveLeft(previewFrame_.x() + deltaX);
    previewFrame_ = safePreviewFrameOf(moved);
    reportFrameMoved();
}

void AudioPreviewView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    // Qt measures y down from the top edge, so the point is flipped before it is compared with the
    // frame.
    mouseDownAt(BottomLeftPainter::pointFromWidget(event->position(), height()));
}

void AudioPreviewView::mouseMoveEvent(QMouseEvent* event) {
    // A move event names no single button as its cause, so the held buttons are tested instead.
    if (!(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
    mouseDraggedTo(BottomLeftPainter::pointFromWidget(event->position(), height()));
}

void AudioPreviewView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    mouseUp();
}

void AudioPreviewView::wheelEvent(QWheelEvent* event) {
    // Trackpads give points; a wheel gives eighths of a degree, used as points too.
    const QPoint delta = event->pixelDelta().isNull() ? event->angleDelta() : event->pixelDelta();
    // Only the horizontal part is used. A purely vertical scroll passes 0, which leaves a frame
    // within the strip in place but still counts as an action.
    scrollWheelBy(delta.x());
    event->accept();
}

void AudioPreviewView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // With no earlier width there is nothing to scale by, and the frame is kept as set. Otherwise
    // x and width grow alike: going from 200 to 300 points turns a frame at 50, 80 wide, into one
    // at 75, 120 wide. The ratio stays the same, so the delegate is not told.
    if (frameBasisWidth_ > 0 && width() != frameBasisWidth_) {
        const double scale = double(width()) / frameBasisWidth_;
        previewFrame_ =
            QRectF(previewFrame_.x() * scale, 0, previewFrame_.width() * scale, height());
    }
    frameBasisWidth_ = width();
}

void AudioPreviewView::paintEvent(QPaintEvent*) {
    QPainter qp(this);
    const PaneColors colors(palette());
    // Held as doubles so that halving an odd height keeps its fraction.
    const double w = width(), h = height();
    {
        BottomLeftPainter painter(qp, h);
        if (!leftContentImage_.isNull())
            painter.drawImage(QRectF(0, h / 2, w, h / 2), leftContentImage_);
        if (!rightContentImage_.isNull())
            painter.drawImage(QRectF(0, 0, w, h / 2), rightContentImage_);

        const double length = lengthOfDataSource();
        // An empty document has no time scale, and the positions below would divide by zero.
        if (length != 0) {
            const qsizetype count =
                splitMarkDataSource_ ? splitMarkDataSource_->countOfSplitMarks() : 0;
            for (qsizetype i = 0; i < count; ++i) {
                const QString markID = splitMarkDataSource_->splitMarkIDAtIndex(i);
                // A mark at 30 s in a document of 120 s lies at x 100 on a strip 400 points wide.
                const double x = splitMarkDataSource_->splitMarkTimeByMarkID(markID) * w / length;
                // An empty identifier means no choice, so it is ruled out before comparing.
                const bool chosen = !draggingMarkLineID_.isEmpty() && markID == draggingMarkLineID_;
                painter.verticalLine(x, 0, h, chosen ? colors.chosenMarkLine : colors.markLine);
            }
            // A chosen or dragged mark shows the position itself.
            if (!isDraggingSplit_ && draggingMarkLineID_.isEmpty())
                painter.verticalLine(editLineValue_ * w / length, 0, h,
                                     operationStatus_ == DocumentStatus::Recording
                                         ? colors.recordLine
                                         : colors.editLine);
        }
    }
    // Drawn last, over waveforms and lines. A frame that has not been set has no width and is left
    // out.
    if (previewFrame_.width() != 0) drawPreviewFrame(qp);
}

void AudioPreviewView::drawPreviewFrame(QPainter& painter) const {
    // The pen below reaches 1.5 points to either side of the path, so an inset of 2 keeps the
    // upper and lower strokes within a frame of the strip's full height.
    const QRectF inset(previewFrame_.x() + 1, previewFrame_.y() + 2, previewFrame_.width() - 2,
                       previewFrame_.height() - 4);
    // A rounded rectangle is the same either way up, so it is drawn in widget coordinates,
    // where the shadow painter works.
    const QRectF frame = BottomLeftPainter::rectToWidget(inset, height());
    QPainterPath path;
    path.addRoundedRect(frame, 2, 2);
    // The fill and outline change the render hint, which restore() puts back for the caller.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const PaneColors colors(palette());
    painter.fillPath(path, colors.overviewInside);
    // Half of the 3 points falls outside the path, which is why the bounds passed on with the
    // shadow are widened by 2 on each side.
    const QPen pen(colors.overviewFrame, 3);
    // The shadow falls right and up, as it does in the bottom-left coordinates.
    ShadowPainter::drawWithShadow(painter, frame.adjusted(-2, -2, 2, 2), QPointF(0.5, -0.5), 4.0,
                                  Qt::black, [&](QPainter& p) {
                                      p.setRenderHint(QPainter::Antialiasing);
                                      p.setPen(pen);
                                      p.setBrush(Qt::NoBrush);
                                      p.drawPath(path);
                                  });
    painter.restore();
}
