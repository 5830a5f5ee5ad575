#pragma once

#include "Editor/Model/BaseReferenceListItem.h"
#include "Editor/Model/BaseReferenceTimeCache.h"
#include "Editor/Model/SerializedListItems.h"
#include "Editor/Model/UndoManager.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QCborMap;

// An edit list: items placed end to end on a timeline that starts at 0 (seconds).
//
// Kept after every public operation: list order is given by listHead_ and the next links (the
// last links mirror them); the container holds exactly the items of the list; the time cache has
// one entry per item in list order, each starting where the previous one ends; an empty
// container means no head. The cache is never patched, only rebuilt from the links.
//
// Time comparisons are exact: an item contains t when start <= t < end, so a zero-length item is
// never found by time and the list's length lies in no item. Cut detection, cuts and joins take
// a time within rounding distance of a boundary as that boundary (boundaryTimeOf): the cache sums
// lengths, so a cut at t can leave its boundary an ulp away from t, and the operations that cut
// and then look up or join at t must still meet the boundary they made.
//
// UI thread only. deleteFromTo and insertSerializedListItemsAtTime register their inverses on the
// undo manager handed to setUndoManager (none: nothing is registered). Every change rebuilds the
// cache before it returns, so const reads write nothing and the UI thread may read a list that
// no one changes meanwhile from several threads. Changes assert the UI thread in debug builds;
// only the class operations, which fill a list no one else sees yet, may run elsewhere.
class BaseReferenceList {
public:
    BaseReferenceList();
    virtual ~BaseReferenceList();

    BaseReferenceList(const BaseReferenceList&) = delete;
    BaseReferenceList& operator=(const BaseReferenceList&) = delete;

    // Class operations. Subclasses get versions creating their own class (ReferenceListClass).
    static std::unique_ptr<BaseReferenceList>
    baseReferenceListWithHeadItem(const BaseReferenceListItem* item);
    static std::unique_ptr<BaseReferenceList>
    baseReferenceListWithSerializedListItems(const SerializedListItems& items);
    static std::unique_ptr<BaseReferenceList>
    duplicationOfBaseReferenceListWithHeadItemToEndItem(const BaseReferenceListItem* first,
                                                        const BaseReferenceListItem* end);
    static SerializedListItems
    serializedListItemsOfBaseReferenceList(const BaseReferenceList* list);

    double getAbsoluteTimeLength() const;
    double safeOperationTimeOf(double time) const;

    virtual BaseReferenceListItem* getBaseReferenceListItemWhichContainsTheTime(double time) const;
    BaseReferenceListItem*
    getBaseReferenceListItemOfTimeFromIndexToIndex(double time, qsizetype from, qsizetype to) const;
    // The entry is valid until the next change of the list.
    const BaseReferenceTimeCache*
    getBaseReferenceTimeCacheOfListItem(const BaseReferenceListItem* item) const;
    bool isCutAlreadyAtTime(double time) const;

    virtual void cutAtTime(double time);
    virtual void unDoCutAtTime(double time);

    SerializedListItems duplicationFromTo(double from, double to);
    void deleteFromTo(double from, double to);
    void insertSerializedListItemsAtTime(const SerializedListItems& items, double time);

    void updateListItemsTimeCache();
    void updateListItemsTimeCacheAfterInitWithCoder();

    // Archive form; initWithCoder returns false and leaves the list unchanged when the archive
    // is refused (wrong types, implausible values, too many items, items of a foreign kind).
    void encodeWithCoder(QCborMap& coder) const;
    bool initWithCoder(const QCborMap& coder);
    virtual QString archiveClassName() const;
    // Whether an item of this kind may sit in a decoded list of this class.
    virtual bool acceptsListItem(const BaseReferenceListItem& item) const;

    QString description() const;

    BaseReferenceListItem* listHead() const { return listHead_; }
    const std::vector<std::unique_ptr<BaseReferenceListItem>>& listItemsContainer() const {
        return listItemsContainer_;
    }
    bool containsListItem(const BaseReferenceListItem* item) const;
    const std::vector<BaseReferenceTimeCache>& listItemsTimeCache() const;

    UndoManager* undoManager() const { return undoManager_; }
    void setUndoManager(UndoManager* undoManager);

    // Whether the caller runs on the application's thread (the process's first thread when
    // there is no application object). What assertUiThread checks in debug builds.
    static bool isOnUiThread();

protected:
    static bool fillWithHeadItem(BaseReferenceList& list, const BaseReferenceListItem* item);
    static bool fillWithSerializedListItems(BaseReferenceList& list,
                                            const SerializedListItems& items);
    static bool fillWithChain(BaseReferenceList& list, const BaseReferenceListItem* first,
                              const BaseReferenceListItem* end);

    void registerUndo(std::function<void()> action);
    // Debug builds: stops unless called on the UI thread (the main thread before there is a
    // QCoreApplication).
    static void assertUiThread();

    // The clamped time, or the boundary (or list length) it lies within a few ulps of.
    double boundaryTimeOf(double time) const;
    // cutAtTime, telling whether it split an item. An edit registers the join only for a cut it
    // made: where no item was split (at the list's length, in an empty list) the join would be a
    // step that does nothing.
    bool cutAtTimeSplitting(double time);
    // The first step of an edit of the span a..b: cuts at a, then at b, and registers the join of
    // each cut that split an item, a's first. Returns the boundaries the cuts left for a and b.
    std::pair<double, double> cutBothEndsRegisteringUndo(double a, double b);

private:
    void rebuildTimeCache();
    void adoptListItem(std::unique_ptr<BaseReferenceListItem> item);
    void linkContainerInOrder();
    void eraseListItemsNotOwned();
    // Undo of an insertion that cannot be found by time (it starts with a zero-length item):
    // removes count items from list position index and registers their re-insertion at time.
    void removeListItemsAtIndexCountTime(qsizetype index, qsizetype count, double time);

    BaseReferenceListItem* listHead_ = nullptr;
    std::vector<std::unique_ptr<BaseReferenceListItem>> listItemsContainer_;
    std::vector<BaseReferenceTimeCache> listItemsTimeCache_;
    QPointer<UndoManager> undoManager_;
};
