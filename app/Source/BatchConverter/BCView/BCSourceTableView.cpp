/*
 * Shows the delegate's records as a column of row widgets and turns keys, clicks and drags into
 * selection, reordering, removal and import. The records and their selected flags live in the
 * delegate; this view keeps a map from record to row, the current and anchor records as plain
 * pointers, and the gap where the insert line stands. Indexes are looked up from those pointers
 * when needed, because they shift whenever records move or go. After the records change,
 * layoutMeidaViews() has to run to bring the rows, the height and the insert line back in step.
 */
#include "BatchConverter/BCView/BCSourceTableView.h"

#include "BatchConverter/BCView/BCSourceTableViewDelegate.h"
#include "BatchConverter/BCView/InsertLineView.h"
#include "BatchConverter/BCView/MediaDataView.h"
#include "BatchConverter/BCView/SuggestionView.h"

#include <QAccessible>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QUrl>

#include <algorithm>
#include <cmath>

// Marks a drag as this list's own rows, which dragEnterEvent() and dropEvent() check before they
// look for files.
const char* const BCSourceTableView::kMediaDataIndexType = "application/x-tessaro-mediadataindex";

namespace {

// Rows 0, 2 and 5 become "0,2,5". dropEvent() does not read this back, since startMove() keeps its
// own copy of the indexes.
QByteArray archiveIndexes(const QList<int>& indexes) {
    QStringList parts;
    for (int i : indexes)
        parts << QString::number(i);
    return parts.join(QLatin1Char(',')).toLatin1();
}

} // namespace

BCSourceTableView::BCSourceTableView(BCSourceTableViewDelegate* delegate, QWidget* parent)
    : QWidget(parent), delegate_(delegate) {
    // The line must exist before lineViewFrame() is called, because that method also raises it.
    lineView_ = new InsertLineView(this);
    lineView_->setGeometry(lineViewFrame().toRect());
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Source files"));
    setAccessibleDescription(tr("Up and Down choose a file, Space plays its preview, Delete "
                                "removes the selected files"));
}

// Compares pointers without following them, so a current record that has left the list simply
// gives -1.
int BCSourceTableView::currentIndex() const {
    const auto& records = sourceArray();
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].get() == current_) return static_cast<int>(i);
    return -1;
}

// Makes one row current and replaces the whole selection with the range from the anchor to it.
// With the anchor on row 2, extending to 5 selects 2 to 5, and extending to 0 after that selects 0
// to 2. An index outside the list is clamped, so callers may step past either end.
void BCSourceTableView::setCurrentIndex(int index, bool extend) {
    const auto& records = sourceArray();
    if (records.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(records.size()) - 1);
    current_ = records[size_t(index)].get();
    if (!extend || !anchor_) anchor_ = current_;
    // Stays at `index` when the anchor's record is no longer in the list, which selects the one
    // row.
    int anchor = index;
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].get() == anchor_) anchor = static_cast<int>(i);
    for (size_t i = 0; i < records.size(); ++i) {
        const int at = static_cast<int>(i);
        delegate_->setSelected(records[i].get(),
                               at >= std::min(anchor, index) && at <= std::max(anchor, index));
        if (MediaDataView* row = rowOf(records[i].get())) row->update();
    }
    if (MediaDataView* row = rowOf(current_); row && scrollView_)
        scrollView_->ensureWidgetVisible(row, 0, static_cast<int>(gapH_));
    flushSourceCountAndSelection();
}

void BCSourceTableView::keyPressEvent(QKeyEvent* event) {
    const int n = static_cast<int>(sourceArray().size());
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // Keypad keys carry KeypadModifier, so it is let through with Shift. Any other modifier leaves
    // the key to QWidget.
    const bool plain = !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    if (!plain || n == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A page is as many rows as the scroll area shows.
    const int page =
        std::max(1, static_cast<int>((scrollView_ ? scrollView_->viewport()->height() : height()) /
                                     period()) -
                        1);
    // Read before the switch, because Delete needs the position from before the rows go. It is -1
    // with no current row, and setCurrentIndex() clamps the result of Up to row 0.
    const int at = currentIndex();
    switch (event->key()) {
    case Qt::Key_Up:
        setCurrentIndex(at - 1, shift);
        break;
    case Qt::Key_Down:
        setCurrentIndex(current_ ? at + 1 : 0, shift);
        break;
    case Qt::Key_PageUp:
        setCurrentIndex(at - page, shift);
        break;
    case Qt::Key_PageDown:
        setCurrentIndex(at + page, shift);
        break;
    case Qt::Key_Home:
        setCurrentIndex(0, shift);
        break;
    case Qt::Key_End:
        setCurrentIndex(n - 1, shift);
        break;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (shift) return QWidget::keyPressEvent(event);
        // With row 3 current and rows 3 and 4 of five deleted, three rows remain and min(3, 2)
        // makes row 2 current.
        deleteSelectedItems();
        // The keyboard stays where the rows were.
        if (!sourceArray().empty()) setCurrentIndex(std::min(at, int(sourceArray().size()) - 1));
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

// With no current record, index -1 is clamped to the first row. A record still current after
// deselectAll() is chosen again instead. Focus taken by mouse chooses nothing, so that a click
// decides the selection itself.
void BCSourceTableView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Arriving by Tab on a list with nothing chosen chooses its first row, as a list view does.
    if (event->reason() != Qt::MouseFocusReason && !sourceArray().empty() &&
        getSeletedIndexset().isEmpty())
        setCurrentIndex(currentIndex());
    else
        updateAccessibleState();
    if (MediaDataView* row = rowOf(current_)) row->update();
}

void BCSourceTableView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (MediaDataView* row = rowOf(current_)) row->update();
}

// Keyboard focus stays on the list widget, so the current row is announced as the focused one, and
// only while the list has focus. The last event reports that the selection inside the list has
// changed.
void BCSourceTableView::updateAccessibleState() {
    const auto& records = sourceArray();
    const int at = currentIndex();
    for (size_t i = 0; i < records.size(); ++i) {
        MediaDataView* row = rowOf(records[i].get());
        if (!row) continue;
        row->updateAccessibleName();
        if (static_cast<int>(i) == at && hasFocus()) {
            QAccessibleEvent focus(row, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }
    QAccessibleEvent selection(this, QAccessible::SelectionWithin);
    QAccessible::updateAccessibility(&selection);
}

const std::vector<std::shared_ptr<MediaData>>& BCSourceTableView::sourceArray() const {
    return delegate_->sourceArray();
}

// The row gets no geometry here; it takes its place when layoutMeidaViews() next runs.
MediaDataView* BCSourceTableView::addRow(MediaData* media) {
    auto* row = new MediaDataView(media, this);
    rows_.insert(media, row);
    return row;
}

bool BCSourceTableView::isLargeMode() const {
    return delegate_->isLargeMode();
}

// Each period starts with a gap, and the row follows it. Gap i, where lineViewFrame() puts the
// insert line, therefore lies directly above row i.
QRect BCSourceTableView::rowFrame(int index) const {
    return QRectF(0, gapH_ + index * period(), width(), mediaH_).toRect();
}

QRectF BCSourceTableView::lineViewFrame() {
    lineView_->raise();
    return {0, insertIndex_ * period(), static_cast<qreal>(width()), gapH_};
}

// Index -1 puts the line one period above the top edge, where the widget clips it out of view.
void BCSourceTableView::moveLineAway() {
    insertIndex_ = -1;
    lineView_->setGeometry(lineViewFrame().toRect());
}

// The extra gap leaves room below the last row for the insert line at index n.
void BCSourceTableView::adjustSelfFrame() {
    // The scroll area keeps the view at least as high as itself.
    setMinimumHeight(static_cast<int>(gapH_ + sourceArray().size() * period()));
}

void BCSourceTableView::layoutMeidaViews() {
    adjustSelfFrame();
    const auto& records = sourceArray();
    for (size_t i = 0; i < records.size(); ++i) {
        MediaDataView* row = rowOf(records[i].get());
        if (!row) continue;
        // Selected rows are raised so that they pass over the others while they move.
        if (delegate_->isSelected(records[i].get())) row->raise();
        row->animateToFrame(rowFrame(static_cast<int>(i)));
    }
    // Comes after the loop, because lineViewFrame() raises the line and has to put it above the
    // rows just raised.
    moveLineAway();
    delegate_->endImportSheet();
    delegate_->flushSourceCountAndSelection();
}

void BCSourceTableView::resizeEvent(QResizeEvent*) {
    const auto& records = sourceArray();
    for (size_t i = 0; i < records.size(); ++i)
        if (MediaDataView* row = rowOf(records[i].get())) {
            const QRect frame = rowFrame(static_cast<int>(i));
            // A running animation would overwrite a geometry set directly, so it is given the new
            // frame as its target.
            if (row->moveAnimation()->state() == QAbstractAnimation::Running)
                row->animateToFrame(frame);
            else
                row->setGeometry(frame);
        }
    lineView_->setGeometry(lineViewFrame().toRect());
    if (suggestionView_ && suggestionView_->parentWidget() == this)
        suggestionView_->setGeometry(rect().adjusted(12, 12, -12, -12));
}

// Picks the gap nearest the pointer: past the middle of a row, the gap below it wins. If the gap
// were 10, a row 40 and the period 50, y = 75 would be 25 into period 1 and give 1, while y = 85
// would be 35 in, past 30, and give 2. The result n means after the last row. period() must be at
// least 1, as its whole part is the divisor.
qint64 BCSourceTableView::getSupposedInsertIndex(const QPointF& point) const {
    const double y = point.y();
    const double p = period();
    qint64 i = static_cast<qint64>(y / p);
    const qint64 r = static_cast<qint64>(y) % static_cast<qint64>(p);
    if (r > gapH_ + mediaH_ * 0.5) ++i;
    return std::clamp<qint64>(i, 0, static_cast<qint64>(sourceArray().size()));
}

// Finds the row under a point, or -1 in a gap, above the first row or below the last. floor()
// matters for a negative y: truncation would turn a point just above the list into row 0.
qint64 BCSourceTableView::getIndexOfMouseUpPoint(const QPointF& point) const {
    const double y = point.y();
    const double p = period();
    const auto n = static_cast<qint64>(sourceArray().size());
    const qint64 i = static_cast<qint64>(std::floor(y / p));
    if (i < 0 || i >= n) return -1;
    return (i * p + gapH_ < y && y < (i + 1) * p) ? i : -1;
}

QList<int> BCSourceTableView::getSeletedIndexset() const {
    QList<int> indexes;
    const auto& records = sourceArray();
    for (size_t i = 0; i < records.size(); ++i)
        if (delegate_->isSelected(records[i].get())) indexes << static_cast<int>(i);
    return indexes;
}

void BCSourceTableView::deleteSelectedItems() {
    deleteIndexes(getSeletedIndexset());
}

// Indexes outside the list are skipped. The rest are turned into record pointers before
// removeRecords() runs, since `records` is the delegate's own list and its positions shift with
// the removal.
void BCSourceTableView::deleteIndexes(const QList<int>& indexes) {
    const auto& records = sourceArray();
    std::vector<MediaData*> noted;
    for (int i : indexes) {
        if (i < 0 || i >= static_cast<int>(records.size())) continue;
        MediaData* media = records[i].get();
        if (MediaDataView* row = rows_.take(media)) {
            row->hide();
            // Deleted later, not at once, because startMove() can lead here while it still holds
            // the dragged row.
            row->deleteLater();
        }
        noted.push_back(media);
    }
    delegate_->removeRecords(noted);
    moveLineAway();
    layoutMeidaViews();
}

// `insertIndex` counts gaps in the list as it stands, but the delegate gets the position with the
// moved rows taken out. Moving rows 0 and 3 to gap 2 has one moved row before the gap, so k is 1
// and the target is 1.
void BCSourceTableView::moveIndexesToInsertIndex(const QList<int>& indexes, qint64 insertIndex) {
    const auto n = static_cast<qint64>(sourceArray().size());
    const qint64 k =
        std::count_if(indexes.begin(), indexes.end(), [&](int i) { return i < insertIndex; });
    delegate_->moveRecords(indexes, std::clamp<qint64>(insertIndex, 0, n) - k);
    layoutMeidaViews();
}

// Ends a drag of rows: released outside the visible area, the rows are removed, and inside they
// move to the nearest gap. The scroll area is tested, not this widget, because a long list reaches
// beyond what is shown.
void BCSourceTableView::endMoveAtPoint(const QList<int>& indexes, const QPoint& globalPoint) {
    QWidget* area = scrollView_ ? static_cast<QWidget*>(scrollView_) : this;
    const bool inside = area->rect().contains(area->mapFromGlobal(globalPoint));
    if (!inside) {
        deleteIndexes(indexes);
        return;
    }
    insertIndex_ = getSupposedInsertIndex(mapFromGlobal(globalPoint));
    moveIndexesToInsertIndex(indexes, insertIndex_);
}

// A single selected row is dragged as its plain snapshot; otherwise a red badge with the count is
// painted on a copy.
QImage BCSourceTableView::getDraggedImage(const QImage& snapshot, const QPointF& point) const {
    if (snapshot.isNull() || snapshot.size().isEmpty()) return {};
    const int n = static_cast<int>(getSeletedIndexset().size());
    if (n == 1) return snapshot;
    QImage image(snapshot.size(), QImage::Format_ARGB32_Premultiplied);
    // With the snapshot's pixel ratio, the painter works in the same device-independent units as
    // `point` and `size`.
    image.setDevicePixelRatio(snapshot.devicePixelRatio());
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(QPointF(0, 0), snapshot);
    const QSizeF size = snapshot.deviceIndependentSize();
    // The badge starts 30 right of the pointer but at least 40 from the right edge. In an image
    // 300 wide with the pointer at 250, 280 is pulled back to 260, so it spans 260 to 280.
    qreal bx = point.x() + 30;
    if (bx > size.width() - 40) bx = size.width() - 40;
    const qreal byFromBottom = size.height() > 30 ? 25 : 5;
    const QRectF badge(bx, size.height() - byFromBottom - 20, 20, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgbF(1, 0, 0, 1));
    p.drawEllipse(badge);
    drawNumAtRectWithIntFontSize(p, badge, n, 13);
    return image;
}

void BCSourceTableView::drawNumAtRectWithIntFontSize(QPainter& p, const QRectF& rect, int number,
                                                     int fontSize) {
    QFont font = p.font();
    font.setPixelSize(fontSize); // the sizes are given in screen points of 1/96 inch
    p.setFont(font);
    p.setPen(Qt::white);
    const QString text = QString::number(number);
    const qreal w = QFontMetricsF(font).horizontalAdvance(text);
    // Centres the number by moving the left edge: 7 wide in a badge of 20, it starts 6.5 in.
    p.drawText(QRectF(rect.x() + (rect.width() - w) * 0.5, rect.y(), rect.width(), rect.height()),
               Qt::AlignLeft | Qt::AlignVCenter, text);
}

// Leaves the current and anchor records alone, so the arrow keys go on from the same row. Callers
// report the change themselves with flushSourceCountAndSelection().
void BCSourceTableView::deselectAll() {
    for (const auto& media : sourceArray()) {
        delegate_->setSelected(media.get(), false);
        if (MediaDataView* row = rowOf(media.get())) row->update();
    }
}

void BCSourceTableView::flushSourceCountAndSelection() {
    delegate_->flushSourceCountAndSelection();
}

void BCSourceTableView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    deselectAll();
    flushSourceCountAndSelection();
    event->accept();
}

void BCSourceTableView::mouseReleaseEvent(QMouseEvent*) {
    moveLineAway();
}

void BCSourceTableView::rowPressed(MediaDataView* row, const QPointF&) {
    // Set before setFocus(), so that focusInEvent() already announces the pressed row. The
    // selection is not touched here, which lets a press on one of several selected rows begin a
    // drag of them all.
    current_ = anchor_ = row->media();
    setFocus(Qt::MouseFocusReason);
}

// `point` is in the list's coordinates. A release that hits no row keeps the selection as it was.
void BCSourceTableView::rowReleased(const QPointF& point) {
    const qint64 i = getIndexOfMouseUpPoint(point);
    if (i != -1) {
        deselectAll();
        current_ = anchor_ = sourceArray()[i].get();
        delegate_->setSelected(sourceArray()[i].get(), true);
        flushSourceCountAndSelection();
    }
    moveLineAway();
}

void BCSourceTableView::startMove(MediaDataView* row, const QPointF& point) {
    if (row->draggedImage().isNull()) return;
    // Taken once before exec(), which blocks until the drag ends, so the payload and the move
    // afterwards name the same rows.
    const QList<int> indexes = getSeletedIndexset();
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kMediaDataIndexType), archiveIndexes(indexes));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    // Subtracting the row's position turns the list's coordinates into the row's own, which the
    // snapshot and the hot spot use.
    const QImage image = getDraggedImage(row->draggedImage(), point - row->pos());
    drag->setPixmap(QPixmap::fromImage(image));
    drag->setHotSpot((point - row->pos()).toPoint());
    drag->exec(Qt::MoveAction, Qt::MoveAction);
    endMoveAtPoint(indexes, QCursor::pos());
}

void BCSourceTableView::addFilesToSource(const QStringList& paths) {
    delegate_->importPaths(paths, true);
}

void BCSourceTableView::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* mime = event->mimeData();
    if (mime->hasFormat(QString::fromLatin1(kMediaDataIndexType))) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    // Without an accept here, Qt sends this widget no move or drop events for the drag.
    if (!mime->hasUrls()) return;
    if (suggestionView_) suggestionView_->setIsDraggedIn(true);
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void BCSourceTableView::dragMoveEvent(QDragMoveEvent* event) {
    insertIndex_ = getSupposedInsertIndex(event->position());
    lineView_->setGeometry(lineViewFrame().toRect());
    event->accept();
}

void BCSourceTableView::dragLeaveEvent(QDragLeaveEvent*) {
    moveLineAway();
    if (suggestionView_) suggestionView_->setIsDraggedIn(false);
}

void BCSourceTableView::dropEvent(QDropEvent* event) {
    const QMimeData* mime = event->mimeData();
    if (mime->hasFormat(QString::fromLatin1(kMediaDataIndexType))) {
        // The move itself ends in startMove, which also sees drops outside the list.
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    QStringList paths;
    // Links that are not local files are left out, and a drop that holds nothing else imports
    // nothing.
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
    if (suggestionView_) suggestionView_->setIsDraggedIn(false);
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (!paths.isEmpty()) addFilesToSource(paths);
}
