#pragma once

#include "Editor/Control/SplitTableDataSource.h"
#include "Editor/Model/SplitMarkInformation.h"
#include "Editor/View/SplitMarkDataSource.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <algorithm>
#include <memory>
#include <vector>

class ID3Information;
class SplitMarkInforManagerDelegate;
class UndoManager;

// The split marks of one document: the implicit start mark at 0 (addressed as "StartSplitMark")
// and the user's marks, kept sorted by time and, at equal times, by markID text. Also the data
// source of the panel's split table. Times are seconds. UI thread only.
class SplitMarkInforManager : public QObject,
                              public SplitTableDataSource,
                              public SplitMarkDataSource {
    Q_OBJECT
public:
    static inline const QString kStartSplitMark = QStringLiteral("StartSplitMark");
    // The notification an observed object posts, as a signal DeleteFromTableView(QVariantMap),
    // and the user-info key under which it puts its SplitTableView*.
    static constexpr const char* kDeleteFromTableView = "DeleteFromTableView";
    static inline const QString kKeyOfTableView = QStringLiteral("KeyOfTableView");

    explicit SplitMarkInforManager(QObject* parent = nullptr);
    ~SplitMarkInforManager() override;

    SplitMarkInforManagerDelegate* delegate() const { return delegate_; }
    void setDelegate(SplitMarkInforManagerDelegate* delegate) { delegate_ = delegate; }
    // Where marks moved by an edit register their way back, in the edit's undo step.
    void setUndoManager(UndoManager* undoManager);

    // The marks follow an edit of both channels, so that each keeps the audio it begins.
    // Seconds `from`..`to` were deleted: later marks move back by its length; marks inside move
    // to `from`, where marks that meet become one: the latest, since its audio now begins
    // there (the others are kept by the undo step, with their tags).
    void moveMarksForDeletionFromTo(double from, double to);
    // `length` seconds went in at `time`: marks after it move on. A mark at `time` stays, so
    // what goes in at a segment's start joins that segment.
    void moveMarksForInsertionAtTime(double time, double length);

    // Titles the mark "Mark%ld" from staticMarkIndex and takes it into the list.
    void insertSplitMarkInfor(std::unique_ptr<SplitMarkInformation> mark);
    // Replaces all the user's marks at once, titles as they come: one sort and one refresh,
    // where inserting one by one would sort and refresh per mark.
    void replaceSplitMarks(std::vector<std::unique_ptr<SplitMarkInformation>> marks);
    // Adds marks beside the user's as one step of the undo manager's open group (a cue sheet's
    // tracks, marks at silences); a mark without a title gets "Mark%ld" as inserted ones do.
    // The undo step tells the change; marksEdited is not emitted.
    void addSplitMarks(std::vector<std::unique_ptr<SplitMarkInformation>> marks);
    // One undo step; the segment before the mark is shown.
    void removeSplitMarkByMarkID(const QString& markID) override;
    // No clamping: a mark may lie beyond the document's length.
    void changeMarkTimeToByMarkID(double time, const QString& markID) override;
    // Answers the object's DeleteFromTableView(QVariantMap) signal with deleteFromTableView;
    // false when the object has no such signal.
    bool addObserverForObject(QObject* object);

    qsizetype countOfSplitMarks() const override { return qsizetype(splitMarkInfors_.size()); }
    QString splitMarkIDAtIndex(qsizetype index) const override;
    SplitMarkInformation* SplitMarkInformationByIndex(qsizetype index) const;
    SplitMarkInformation* SplitMarkInformationByMarkID(const QString& markID) const;
    double splitMarkTimeByMarkID(const QString& markID) const override;
    double timeOfMarkLineByMarkID(const QString& markID) const;
    ID3Information* ID3InformationByMarkID(const QString& markID) const;

    // The mark at exactly `time`, else the last one before it; null when there is none.
    QString validSplitIDOfTime(double time) const;
    // Start of the segment holding `time`: the last mark before it, or 0.
    double selfValidLineValueOfTime(double time) const;
    // Start of the segment before the one holding `time`; 0 when that is the start segment.
    double lastValidLineValueOfTime(double time) const;
    // The first mark after `time`, or the document's length.
    double nextValidLineValueOfTime(double time) const;
    // The marks that begin export segments, the start mark first; empty for an empty document.
    // Marks at 0, at a time shared with an earlier mark, or at or beyond the length are left
    // out, so no segment is empty.
    std::vector<const SplitMarkInformation*> getExportSplitMarkInfors() const;
    // One export segment: its number from 1 among `count`, and its span in seconds.
    struct Segment {
        qsizetype number = 0;
        qsizetype count = 0;
        double from = 0.0;
        double to = 0.0;
    };
    // The export segment that the mark (or kStartSplitMark) begins; number 0 when it begins
    // none (a mark left out of the export, an unknown id, an empty document).
    Segment exportSegmentOfMarkID(const QString& markID) const;
    // The mark beginning the export segment that holds `time` (a mark at `time` begins it);
    // kStartSplitMark for the first segment.
    QString segmentMarkIDAtTime(double time) const;
    double lengthOfDataSource() const;

    SplitMarkInformation* startSplitMarkInformation() const {
        return startSplitMarkInformation_.get();
    }
    qint64 staticMarkIndex() const { return staticMarkIndex_; }
    // A reopened document goes on numbering its default titles where it left off.
    void setStaticMarkIndex(qint64 index) { staticMarkIndex_ = index; }

    qsizetype numberOfRowsInTableView(const SplitTableView* tableView) const override;
    QVariant tableViewObjectValueForTableColumnRow(const SplitTableView* tableView,
                                                   const QString& column,
                                                   qsizetype row) const override;
    bool tableViewSetObjectValueForTableColumnRow(SplitTableView* tableView, const QVariant& value,
                                                  const QString& column, qsizetype row) override;
    void tableViewSelectionDidChange(const SplitTableView* tableView) override;

    // A mark's tags were edited in place (they are reached through ID3InformationByMarkID):
    // told on as marksEdited.
    void noteTagsEdited() { emit marksEdited(); }

public slots:
    void deleteFromTableView(const QVariantMap& userInfo);

signals:
    // A mark was added, moved, renamed or removed, or tags were edited: the document changed
    // without an undo step.
    void marksEdited();

private:
    // A mark's place: its time and the text it shows, which an undo puts back as it was.
    struct Placement {
        double time = 0.0;
        QString representation;
    };
    using Placements = std::vector<std::pair<QString, Placement>>; // by markID
    using ParkedMarks = std::vector<std::unique_ptr<SplitMarkInformation>>;

    Placements currentPlacements() const;
    // Puts exactly the marks of `placements` in place (taking back parked ones, parking the
    // rest) and registers the way back.
    void placeMarks(const Placements& placements, const std::shared_ptr<ParkedMarks>& parked);
    void sortSplitMarkInfors();
    qsizetype indexOfMarkID(const QString& markID) const;
    // Removes the mark at `index` and tells the delegate; returns the removed mark's time.
    double removeSplitMarkAtIndex(qsizetype index);
    void showSegmentAfterRemovalAtTime(double time);

    std::unique_ptr<SplitMarkInformation> startSplitMarkInformation_;
    std::vector<std::unique_ptr<SplitMarkInformation>> splitMarkInfors_;
    // Where each id was last seen in splitMarkInfors_; checked on every use and rebuilt when it
    // answers wrong, so no change of the list has to keep it.
    mutable QHash<QString, qsizetype> indexOfMarkIDCache_;
    qint64 staticMarkIndex_ = 0;
    SplitMarkInforManagerDelegate* delegate_ = nullptr;
    QPointer<UndoManager> undoManager_;
};
