/*
 * Draws one record's row and turns mouse input on it into selection, drags and calls to the table.
 * The record is only a key here: its name, length, note, failure and selection are asked of the
 * table's delegate at each use. The table moves the row through animateToFrame, whose target also
 * fixes where the thumbnail and texts go, and a change between large and small rows is noticed at
 * the next paint. A press updates the selection first, then takes the drag picture, then tells the
 * table; the later move or release relies on the flags that press left.
 */
#include "BatchConverter/BCView/MediaDataView.h"

#include "BatchConverter/BCView/BCHelperFunc.h"
#include "BatchConverter/BCView/BCSourceTableView.h"
#include "BatchConverter/BCView/BCSourceTableViewDelegate.h"
#include "BatchConverter/BCView/ConverterColors.h"
#include "BatchConverter/BCView/ThumbnailView.h"

#include <QAccessible>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>

MediaDataView::MediaDataView(MediaData* media, BCSourceTableView* table)
    : QWidget(table), media_(media), table_(table) {
    moveAnimation_ = new QPropertyAnimation(this, "geometry", this);
    moveAnimation_->setDuration(200);
    moveAnimation_->setEasingCurve(QEasingCurve::OutCubic);
    thumbnailView_ = new ThumbnailView(media, this);
    // Starts equal to the current mode, so the first paint does not animate the thumbnail.
    lastTimeMode_ = isLargeMode();
    thumbnailAnimation_ = new QPropertyAnimation(thumbnailView_, "geometry", this);
    thumbnailAnimation_->setDuration(200);
}

bool MediaDataView::isLargeMode() const {
    return table_->isLargeMode();
}

QImage MediaDataView::previewImage() const {
    return media_ ? table_->delegate()->previewOf(media_) : QImage();
}

QRectF MediaDataView::fromBottomLeft(qreal x, qreal y, qreal w, qreal h) const {
    // While a mode change animates the row's height, the tile is placed for the height to come.
    const qreal rowHeight = targetFrame_.isValid() ? targetFrame_.height() : height();
    // Turns a rectangle measured up from the row's bottom into Qt's downward coordinates. In a row
    // 55 high, the large thumbnail (y 5, height 45) gets its top at 55 - 5 - 45 = 5.
    return {x, rowHeight - y - h, w, h};
}

QRectF MediaDataView::contentRect() const {
    return QRectF(rect()).adjusted(10, 0, -10, 0);
}

QRectF MediaDataView::thumbnailViewRect() const {
    return isLargeMode() ? fromBottomLeft(30, 5, 45, 45) : fromBottomLeft(30, 2, 20, 20);
}

QRectF MediaDataView::nameRect() const {
    // Wider rows give the name the room they have.
    const qreal large = std::max<qreal>(300, width() - 125);
    return isLargeMode() ? fromBottomLeft(105, 23, large, 25)
                         : fromBottomLeft(80, 3, std::max<qreal>(300, width() - 100), 18);
}

QRectF MediaDataView::timeRect() const {
    return fromBottomLeft(107, 9, std::max<qreal>(298, width() - 125), 15);
}

void MediaDataView::animateToFrame(const QRect& frame) {
    // Recorded even when the row is already there, since fromBottomLeft reads the height from it.
    targetFrame_ = frame;
    moveAnimation_->stop();
    if (geometry() == frame) return;
    // Starting from the present geometry lets a move interrupted halfway go on from where it is,
    // without a jump.
    moveAnimation_->setStartValue(geometry());
    moveAnimation_->setEndValue(frame);
    moveAnimation_->start();
}

void MediaDataView::updateMode() {
    if (isLargeMode() == lastTimeMode_) return;
    // Updated before the animation starts, so repaints during it do not start it again.
    lastTimeMode_ = isLargeMode();
    thumbnailAnimation_->stop();
    thumbnailAnimation_->setStartValue(thumbnailView_->geometry());
    thumbnailAnimation_->setEndValue(thumbnailViewRect().toRect());
    thumbnailAnimation_->start();
}

void MediaDataView::resizeEvent(QResizeEvent*) {
    // While the thumbnail is animating, that animation owns its geometry; setting it here would
    // make it jump to the end with each resize.
    if (thumbnailAnimation_->state() != QAbstractAnimation::Running)
        thumbnailView_->setGeometry(thumbnailViewRect().toRect());
}

QString MediaDataView::accessibleText() const {
    if (!media_) return {};
    const BCSourceTableViewDelegate* source = table_->delegate();
    const QString format = source->formatOf(media_);
    const QString length = BCHelperFunc::timeStrFromSecond(float(source->secondsOf(media_)));
    //: a row of the list: file name, length, format
    QString text = format.isEmpty() ? tr("%1, %2").arg(source->nameOf(media_), length)
                                    : tr("%1, %2, %3").arg(source->nameOf(media_), length, format);
    // A failure takes precedence: the note is read out only when there is no failure.
    if (const QString failure = source->failureOf(media_); !failure.isEmpty())
        text = tr("%1; failed: %2").arg(text, failure);
    else if (const QString note = source->noteOf(media_); !note.isEmpty())
        text = tr("%1; %2").arg(text, note);
    return text;
}

void MediaDataView::updateAccessibleName() {
    const QString text = accessibleText();
    // The event goes out only for a new text, so this may be called after any change without
    // repeating itself to the listener.
    if (text == accessibleName()) return;
    setAccessibleName(text);
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

bool MediaDataView::isCurrent() const {
    const int at = table_->currentIndex();
    // Compares the record's address, so two entries for the same file stay distinct.
    return at >= 0 && table_->sourceArray()[size_t(at)].get() == media_;
}

void MediaDataView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    drawBackgroundAndEdge(p);
    updateMode();
    const BCSourceTableViewDelegate* source = table_->delegate();
    // The highlight is opaque and covers the background, so it must come before the title, the
    // failure mark and the focus frame.
    if (media_ && source->isSelected(media_)) drawSelect(p);
    drawTitleAndTime(p);
    if (media_ && !source->failureOf(media_).isEmpty()) drawFailed(p);
    // The keyboard focus belongs to the table, not to the row, so the row asks the table for it.
    if (table_->hasFocus() && isCurrent()) {
        const bool selected = media_ && source->isSelected(media_);
        p.setPen(QPen(selected ? palette().color(QPalette::HighlightedText)
                               : ConverterColors::rowText(palette()),
                      1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(contentRect().adjusted(3.5, 3.5, -3.5, -3.5), 3, 3);
    }
}

void MediaDataView::drawFailed(QPainter& p) {
    // A red edge and a word in the row's corner; the reason is the row's tool tip.
    p.save();
    const bool selected = table_->delegate()->isSelected(media_);
    // The mark is chosen against the fill beneath it: the highlight in a selected row, the lighter
    // end of the gradient otherwise.
    p.setPen(
        QPen(ConverterColors::failedMark(palette(), selected ? palette().color(QPalette::Highlight)
                                                             : ConverterColors::rowTop(palette())),
             2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(contentRect().adjusted(1, 1, -1, -1), 5, 5);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(11);
    p.setFont(font);
    p.drawText(contentRect().adjusted(0, 3, -10, -3), Qt::AlignRight | Qt::AlignTop,
               tr("Failed", "a file that could not be converted"));
    p.restore();
}

void MediaDataView::drawBackgroundAndEdge(QPainter& p) {
    const QColor start = ConverterColors::rowBottom(palette());
    const QColor end = ConverterColors::rowTop(palette());
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(contentRect(), 5, 5);
    p.setClipPath(clip);
    // Five pixels wider than the clip on each side, as much as the corner radius, so the halves'
    // own rounded corners fall outside it and the seam runs straight across.
    const QRectF r = QRectF(rect()).adjusted(5, 0, -5, 0);
    const qreal h = height();
    p.setPen(Qt::NoPen);
    // Light at both edges, darkest where the two halves meet a little below the middle.
    const QRectF upper = fromBottomLeft(r.x(), 0.53 * h, r.width(), 0.47 * h);
    QLinearGradient up(upper.bottomLeft(), upper.topLeft());
    up.setColorAt(0, start);
    up.setColorAt(1, end);
    p.setBrush(up);
    p.drawRoundedRect(upper, 5, 5);
    // In a settled row 55 high the upper part covers 0 to 25.85 and this one 22 to 55; drawn
    // second, it hides the overlap.
    const QRectF lower = fromBottomLeft(r.x(), 0, r.width(), 0.6 * h);
    QLinearGradient down(lower.topLeft(), lower.bottomLeft());
    down.setColorAt(0, start);
    down.setColorAt(1, end);
    p.setBrush(down);
    p.drawRoundedRect(lower, 5, 5);
    p.restore();
    p.setPen(QPen(ConverterColors::rowEdge(palette()), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(contentRect().adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
}

void MediaDataView::drawSelect(QPainter& p) {
    // The palette's highlight, opaque, so the title keeps the contrast of highlighted text; the
    // edge tells selected rows apart at a glance.
    const QRectF shape = contentRect();
    p.setPen(Qt::NoPen);
    p.setBrush(palette().color(QPalette::Highlight));
    p.drawRoundedRect(shape, 5, 5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ConverterColors::rowEdge(palette()), 2));
    p.drawRoundedRect(shape.adjusted(1, 1, -1, -1), 5, 5);
}

void MediaDataView::drawTitleAndTime(QPainter& p) {
    if (!media_) return;
    const BCSourceTableViewDelegate* source = table_->delegate();
    const QString name = source->nameOf(media_);
    const float s = static_cast<float>(source->secondsOf(media_));
    const QString noted = source->noteOf(media_);
    const QString note = noted.isEmpty() ? QString() : QStringLiteral("  -  ") + noted;
    p.setPen(source->isSelected(media_) ? palette().color(QPalette::HighlightedText)
                                        : ConverterColors::rowText(palette()));
    if (isLargeMode()) {
        if (!name.isEmpty())
            BCHelperFunc::drawTitleAtRectWithStringFontSize(p, nameRect(), name, 18);
        // A large row leaves out a length under one second unless there is a note to show with it;
        // a small row writes 00:00:00 instead.
        if (s >= 1 || !note.isEmpty())
            BCHelperFunc::drawTitleAtRectWithStringFontSize(
                p, timeRect(), BCHelperFunc::timeStrFromSecond(s) + note, 12);
        return;
    }
    if (name.isEmpty()) return;
    const QString time = s >= 1 ? BCHelperFunc::timeStrFromSecond(s) : QStringLiteral("00:00:00");
    BCHelperFunc::drawTitleAtRectWithStringFontSize(
        p, nameRect(), QStringLiteral("%1  -  %2").arg(name, time) + note, 12);
}

void MediaDataView::mousePressEvent(QMouseEvent* event) {
    // Accepted before any test, so a press in the row's side margins does not reach the table as a
    // press on empty space.
    event->accept();
    pressHandedOn_ = false;
    moveStarted_ = false;
    if (event->button() != Qt::LeftButton || !contentRect().contains(event->position())) return;
    if (event->modifiers() & Qt::ControlModifier) {
        // Ctrl toggles this row alone and returns with pressHandedOn_ still false, so no drag can
        // follow.
        table_->delegate()->setSelected(media_, !table_->delegate()->isSelected(media_));
        update();
        table_->flushSourceCountAndSelection();
        return;
    }
    // A press on a row already selected keeps the others selected, so that several rows can be
    // dragged together.
    if (!table_->delegate()->isSelected(media_)) table_->deselectAll();
    table_->delegate()->setSelected(media_, true);
    table_->flushSourceCountAndSelection();
    update();
    // grab() paints the row at once, so it must follow setSelected for the picture to show the
    // highlight.
    setDraggedImage();
    // Kept in the table's coordinates, which is what rowPressed and startMove receive.
    pressPoint_ = mapToParent(event->position());
    pressHandedOn_ = true;
    table_->rowPressed(this, pressPoint_);
}

void MediaDataView::mouseMoveEvent(QMouseEvent* event) {
    if (!pressHandedOn_ || moveStarted_ || !(event->buttons() & Qt::LeftButton)) return;
    // Set before the call, so a move event arriving while startMove runs cannot start a second
    // drag.
    moveStarted_ = true;
    table_->startMove(this, pressPoint_);
}

void MediaDataView::mouseReleaseEvent(QMouseEvent* event) {
    // A release reaches the table only if its press did and no drag began.
    if (pressHandedOn_ && !moveStarted_) table_->rowReleased(mapToParent(event->position()));
    pressHandedOn_ = false;
}

void MediaDataView::setDraggedImage() {
    draggedImage_ = grab().toImage();
}
