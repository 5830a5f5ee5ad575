// The editing operations of BaseReferenceList: copy, delete and insert of a span, with the
// registration of their inverses.
#include "Editor/Model/BaseReferenceList.h"

#include <tuple>

SerializedListItems BaseReferenceList::duplicationFromTo(double from, double to) {
    assertUiThread();
    double a = safeOperationTimeOf(from);
    double b = safeOperationTimeOf(to);
    SerializedListItems copies;
    if (!(b > a)) return copies;

    // Cut through the object, so a subclass's cut (the fade list interpolates) shapes the copy.
    // From here on a and b are the boundaries the cuts left.
    const bool cutAtA = isCutAlreadyAtTime(a);
    cutAtTime(a);
    a = boundaryTimeOf(a);
    const bool cutAtB = isCutAlreadyAtTime(b);
    cutAtTime(b);
    b = boundaryTimeOf(b);

    const BaseReferenceListItem* first = getBaseReferenceListItemWhichContainsTheTime(a);
    const BaseReferenceListItem* end = getBaseReferenceListItemWhichContainsTheTime(b);
    for (const BaseReferenceListItem* item = first; item && item != end;
         item = item->nextListItem())
        copies.append(item->duplicationOfReferenceListItem());

    if (!cutAtA) unDoCutAtTime(a);
    if (!cutAtB) unDoCutAtTime(b);
    return copies;
}

void BaseReferenceList::deleteFromTo(double from, double to) {
    assertUiThread();
    double a = safeOperationTimeOf(from);
    double b = safeOperationTimeOf(to);
    if (b < a) return;
    if (b == a) b = getAbsoluteTimeLength();
    // Nothing lies at or after a (an empty list, or a at the end): nothing to remove, and no
    // action worth an undo step.
    if (!getBaseReferenceListItemWhichContainsTheTime(a)) return;

    SerializedListItems removed = duplicationFromTo(a, b);
    std::tie(a, b) = cutBothEndsRegisteringUndo(a, b);

    BaseReferenceListItem* first = getBaseReferenceListItemWhichContainsTheTime(a);
    BaseReferenceListItem* end = getBaseReferenceListItemWhichContainsTheTime(b);
    if (first) {
        BaseReferenceListItem* previous = first->lastListItem_;
        if (listHead_ == first) listHead_ = end;
        if (previous) previous->nextListItem_ = end;
        if (end) end->lastListItem_ = previous;
        for (BaseReferenceListItem* item = first; item && item != end;) {
            BaseReferenceListItem* next = item->nextListItem_;
            item->ownerList_ = nullptr;
            item = next;
        }
        eraseListItemsNotOwned();
    }
    updateListItemsTimeCache();

    if (removed.isEmpty()) return;
    registerUndo(
        [this, removed = std::move(removed), a] { insertSerializedListItemsAtTime(removed, a); });
}

std::pair<double, double> BaseReferenceList::cutBothEndsRegisteringUndo(double a, double b) {
    const bool splitAtA = cutAtTimeSplitting(a);
    a = boundaryTimeOf(a);
    const bool splitAtB = cutAtTimeSplitting(b);
    b = boundaryTimeOf(b);
    if (splitAtA) registerUndo([this, a] { unDoCutAtTime(a); });
    if (splitAtB) registerUndo([this, b] { unDoCutAtTime(b); });
    return {a, b};
}

void BaseReferenceList::insertSerializedListItemsAtTime(const SerializedListItems& items,
                                                        double time) {
    assertUiThread();
    double t = safeOperationTimeOf(time);
    if (items.isEmpty()) return;
    // A plain base list: every item is copied by its own kind's duplication.
    std::unique_ptr<BaseReferenceList> inserted = baseReferenceListWithSerializedListItems(items);
    BaseReferenceListItem* newHead = inserted->listHead_;
    BaseReferenceListItem* newLast = inserted->listItemsContainer_.back().get();
    const qsizetype insertedCount = qsizetype(inserted->listItemsContainer_.size());

    const bool splitAtT = cutAtTimeSplitting(t);
    t = boundaryTimeOf(t);
    if (splitAtT) registerUndo([this, t] { unDoCutAtTime(t); });

    BaseReferenceListItem* next = getBaseReferenceListItemWhichContainsTheTime(t);
    BaseReferenceListItem* previous = next ? next->lastListItem_ : nullptr;
    if (!next && !listItemsContainer_.empty()) {
        if (listItemsTimeCache_.size() != listItemsContainer_.size()) updateListItemsTimeCache();
        if (!listItemsTimeCache_.empty()) previous = listItemsTimeCache_.back().listItem();
    }

    if (previous) previous->nextListItem_ = newHead;
    newHead->lastListItem_ = previous;
    if (!previous) listHead_ = newHead;
    for (auto& item : inserted->listItemsContainer_)
        adoptListItem(std::move(item));
    inserted->listItemsContainer_.clear();
    inserted->listHead_ = nullptr;
    newLast->nextListItem_ = next;
    if (next) next->lastListItem_ = newLast;
    updateListItemsTimeCache();

    // The inverse removes exactly the inserted run. A run that starts with a zero-length item
    // cannot be found by time (a delete from t would reach past it, or to the end of the list
    // for an empty span), so it is removed by its position instead.
    const BaseReferenceTimeCache* headEntry = getBaseReferenceTimeCacheOfListItem(newHead);
    const BaseReferenceTimeCache* lastEntry = getBaseReferenceTimeCacheOfListItem(newLast);
    if (!headEntry || !lastEntry) return;
    if (newHead->rangeLength() > 0.0) {
        // The run's end as the cache sums it, which is t plus the run's length.
        const double end = lastEntry->listEndPoint();
        registerUndo([this, t, end] { deleteFromTo(t, end); });
    } else {
        const qsizetype index = headEntry - listItemsTimeCache_.data();
        registerUndo([this, index, insertedCount, t] {
            removeListItemsAtIndexCountTime(index, insertedCount, t);
        });
    }
}

void BaseReferenceList::removeListItemsAtIndexCountTime(qsizetype index, qsizetype count,
                                                        double time) {
    const qsizetype available = qsizetype(listItemsTimeCache_.size());
    if (index < 0 || count <= 0 || index >= available) return;
    count = std::min(count, available - index);

    SerializedListItems removed;
    BaseReferenceListItem* first = listItemsTimeCache_[size_t(index)].listItem();
    BaseReferenceListItem* last = listItemsTimeCache_[size_t(index + count - 1)].listItem();
    for (qsizetype k = index; k < index + count; ++k) {
        BaseReferenceListItem* item = listItemsTimeCache_[size_t(k)].listItem();
        removed.append(item->duplicationOfReferenceListItem());
        item->ownerList_ = nullptr;
    }
    BaseReferenceListItem* previous = first->lastListItem_;
    BaseReferenceListItem* next = last->nextListItem_;
    if (listHead_ == first) listHead_ = next;
    if (previous) previous->nextListItem_ = next;
    if (next) next->lastListItem_ = previous;
    eraseListItemsNotOwned();
    updateListItemsTimeCache();

    registerUndo([this, removed = std::move(removed), time] {
        insertSerializedListItemsAtTime(removed, time);
    });
}
