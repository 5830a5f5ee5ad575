#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QWidget>

#include <memory>
#include <vector>

struct MediaData;
class BCSourceTableViewDelegate;
class InsertLineView;
class MediaDataView;
class QScrollArea;
class SuggestionView;

// The batch list: one tall view in a scroll area with a row view per record, laid out top down
// (row i at gapH + i × (gapH + mediaH)). It selects with its rows, moves selected rows by
// dragging, deletes rows dragged out of the scroll area, and takes files dropped from the
// desktop (text/uri-list), showing where they will go. The rows are its children; the records
// they show are the delegate's. UI thread only.
class BCSourceTableView : public QWidget {
    Q_OBJECT
public:
    static const char* const kMediaDataIndexType;

    BCSourceTableView(BCSourceTableViewDelegate* delegate, QWidget* parent = nullptr);

    BCSourceTableViewDelegate* delegate() const { return delegate_; }
    const std::vector<std::shared_ptr<MediaData>>& sourceArray() const;
    // A new row for `media`, not laid out yet; its record must outlive it.
    MediaDataView* addRow(MediaData* media);
    // The row showing `media`; null when none does.
    MediaDataView* rowOf(const MediaData* media) const { return rows_.value(media); }
    bool isLargeMode() const;
    void setScrollView(QScrollArea* scrollView) { scrollView_ = scrollView; }
    void setSuggestionView(SuggestionView* view) { suggestionView_ = view; }

    float gapH() const { return gapH_; }
    void setGapH(float gap) { gapH_ = gap; }
    float mediaH() const { return mediaH_; }
    void setMediaH(float height) { mediaH_ = height; }
    qint64 insertIndex() const { return insertIndex_; }
    void setInsertIndex(qint64 index) { insertIndex_ = index; }
    InsertLineView* lineView() const { return lineView_; }

    QRect rowFrame(int index) const;
    QRectF lineViewFrame();
    void layoutMeidaViews();
    void adjustSelfFrame();
    qint64 getSupposedInsertIndex(const QPointF& point) const;
    qint64 getIndexOfMouseUpPoint(const QPointF& point) const;
    QList<int> getSeletedIndexset() const;
    void deleteSelectedItems();
    // Removes the records at the ascending `indexes` with their rows.
    void deleteIndexes(const QList<int>& indexes);
    // Moves the records at the ascending `indexes` to stand, in order, where `insertIndex`
    // pointed before they were taken out.
    void moveIndexesToInsertIndex(const QList<int>& indexes, qint64 insertIndex);
    // The end of a move at `globalPoint`: outside the scroll area the rows go, inside they move.
    void endMoveAtPoint(const QList<int>& indexes, const QPoint& globalPoint);
    QImage getDraggedImage(const QImage& snapshot, const QPointF& point) const;

    void deselectAll();
    // The row the keyboard is on: Up and Down move it and select its record alone (Shift
    // extends the selection from where it started), Home and End go to the ends, Delete and
    // Backspace remove the selected rows. -1 when no row is current.
    int currentIndex() const;
    void setCurrentIndex(int index, bool extend = false);
    // Names the rows for a screen reader and tells it what changed; after every change of the
    // records, their order or the selection.
    void updateAccessibleState();
    void flushSourceCountAndSelection();
    // From a row: a press in its content, a release without a move, the first drag.
    void rowPressed(MediaDataView* row, const QPointF& point);
    void rowReleased(const QPointF& point);
    void startMove(MediaDataView* row, const QPointF& point);
    // The files of a drop, inserted at insertIndex by the source pane's import.
    void addFilesToSource(const QStringList& paths);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    static void drawNumAtRectWithIntFontSize(QPainter& p, const QRectF& rect, int number,
                                             int fontSize);
    void moveLineAway();
    float period() const { return gapH_ + mediaH_; }

    BCSourceTableViewDelegate* delegate_;
    QHash<const MediaData*, MediaDataView*> rows_;
    QScrollArea* scrollView_ = nullptr;
    SuggestionView* suggestionView_ = nullptr;
    InsertLineView* lineView_ = nullptr;
    float gapH_ = 6;
    float mediaH_ = 55;
    qint64 insertIndex_ = -1;
    const MediaData* current_ = nullptr; // the keyboard's row
    const MediaData* anchor_ = nullptr;  // where a Shift selection started
};
