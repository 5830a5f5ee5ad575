/*
 * Keeps an edit list in three structures that have to agree: a container that owns the items,
 * links that give their playing order, and a time cache with each item's start and end in the
 * list. Lookups search the cache; edits change lengths and links first and then rebuild it, since
 * an outdated cache gives wrong times. The container's own order counts only when the links are
 * derived from it, as after filling or decoding a list. Cuts and their undo first clamp the time
 * to the list and snap it to a boundary within rounding.
 */
#include "Editor/Model/BaseReferenceList.h"

#include "Editor/Model/ReferenceListArchive.h"

#include <QCborArray>
#include <QCborMap>
#include <QCoreApplication>
#include <QThread>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <thread>

namespace {
// Marks the items met by one cache rebuild; shared by all lists so that an item moved between
// lists never carries a mark that looks current. Atomic because a list still private to a worker
// may be built there while the UI thread edits another.
std::atomic<quint64> g_cacheRebuildEpoch{0};

// Static initialisation runs on the main thread, which is the UI thread before (and without) a
// QCoreApplication.
const std::thread::id g_mainThreadId = std::this_thread::get_id();

// How far a time may lie from a boundary and still be that boundary, in units in the last place.
// Running sums of lengths drift by a few ulps per edit; any real edit position is many orders of
// magnitude further apart (a sample lasts about 2e-5 s).
constexpr double kBoundaryUlps = 64.0;

// Measures the gap in steps between neighbouring doubles at the larger value, not against a fixed
// limit. Near 100 s a step is about 1.4e-14 s, so 64 of them allow about 9e-13 s. Two zeros match
// because their difference is 0.
bool withinRounding(double x, double y) {
    const double magnitude = std::max(std::fabs(x), std::fabs(y));
    const double ulp =
        std::nextafter(magnitude, std::numeric_limits<double>::infinity()) - magnitude;
    return std::fabs(x - y) <= kBoundaryUlps * ulp;
}

} // namespace

BaseReferenceList::BaseReferenceList() = default;

bool BaseReferenceList::isOnUiThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app ? QThread::currentThread() == app->thread()
               : std::this_thread::get_id() == g_mainThreadId;
}

void BaseReferenceList::assertUiThread() {
    Q_ASSERT_X(isOnUiThread(), "BaseReferenceList", "edit lists change on the UI thread only");
}

BaseReferenceList::~BaseReferenceList() {
    // The undo stack must not keep actions that would run on a destroyed list.
    if (undoManager_) undoManager_->removeAllActionsWithTarget(this);
}

// --- class operations --------------------------------------------------------------------------

bool BaseReferenceList::fillWithHeadItem(BaseReferenceList& list,
                                         const BaseReferenceListItem* item) {
    if (!item) return false;
    // Copies the head alone, without following its links; the caller's item keeps its own list and
    // neighbours.
    list.adoptListItem(item->duplicationOfReferenceListItem());
    list.linkContainerInOrder();
    list.rebuildTimeCache();
    return true;
}

bool BaseReferenceList::fillWithSerializedListItems(BaseReferenceList& list,
                                                    const SerializedListItems& items) {
    if (items.isEmpty()) return false;
    for (const auto& item : items)
        list.adoptListItem(item->duplicationOfReferenceListItem());
    list.linkContainerInOrder();
    list.rebuildTimeCache();
    return true;
}

// Copies from first up to, but not including, end: A, B, C with end C gives A, B. A null end, or
// one that is not met, copies to the end of the chain. When first is also end, the list stays
// empty and the result is still true.
bool BaseReferenceList::fillWithChain(BaseReferenceList& list, const BaseReferenceListItem* first,
                                      const BaseReferenceListItem* end) {
    if (!first) return false;
    for (const BaseReferenceListItem* item = first; item && item != end;
         item = item->nextListItem())
        list.adoptListItem(item->duplicationOfReferenceListItem());
    list.linkContainerInOrder();
    list.rebuildTimeCache();
    return true;
}

std::unique_ptr<BaseReferenceList>
BaseReferenceList::baseReferenceListWithHeadItem(const BaseReferenceListItem* item) {
    auto list = std::make_unique<BaseReferenceList>();
    return fillWithHeadItem(*list, item) ? std::move(list) : nullptr;
}

std::unique_ptr<BaseReferenceList>
BaseReferenceList::baseReferenceListWithSerializedListItems(const SerializedListItems& items) {
    auto list = std::make_unique<BaseReferenceList>();
    return fillWithSerializedListItems(*list, items) ? std::move(list) : nullptr;
}

std::unique_ptr<BaseReferenceList>
BaseReferenceList::duplicationOfBaseReferenceListWithHeadItemToEndItem(
    const BaseReferenceListItem* first, const BaseReferenceListItem* end) {
    auto list = std::make_unique<BaseReferenceList>();
    return fillWithChain(*list, first, end) ? std::move(list) : nullptr;
}

SerializedListItems
BaseReferenceList::serializedListItemsOfBaseReferenceList(const BaseReferenceList* list) {
    SerializedListItems items;
    if (!list) return items;
    // The cache is in playing order; the container need not be after a cut.
    for (const auto& entry : list->listItemsTimeCache())
        items.append(entry.listItem()->duplicationOfReferenceListItem());
    return items;
}

// --- container and time cache ------------------------------------------------------------------

void BaseReferenceList::adoptListItem(std::unique_ptr<BaseReferenceListItem> item) {
    item->ownerList_ = this;
    item->cacheIndex_ = -1;
    listItemsContainer_.push_back(std::move(item));
}

// Reads the item's owner mark instead of searching, so a non-null pointer must still lead to a
// live item.
bool BaseReferenceList::containsListItem(const BaseReferenceListItem* item) const {
    return item && item->ownerList_ == this;
}

void BaseReferenceList::eraseListItemsNotOwned() {
    // Destroys the items whose owner mark no longer names this list. They must be unlinked from
    // their neighbours before the next rebuild, which would otherwise follow a pointer to a
    // destroyed item.
    std::erase_if(listItemsContainer_,
                  [this](const auto& item) { return item->ownerList_ != this; });
}

// Needs the container to be in playing order, as it is just after filling. cutAtTime appends the
// right half at the back: A and B with A cut are stored as A, B, A2 but play as A, A2, B, and
// relinking then would play A2 last.
void BaseReferenceList::linkContainerInOrder() {
    BaseReferenceListItem* previous = nullptr;
    for (const auto& item : listItemsContainer_) {
        item->lastListItem_ = previous;
        item->nextListItem_ = nullptr;
        if (previous) previous->nextListItem_ = item.get();
        previous = item.get();
    }
    listHead_ = listItemsContainer_.empty() ? nullptr : listItemsContainer_.front().get();
}

// Walks the links from the head and gives each owned item its running start and end: lengths 2, 3
// and 1 become 0 to 2, 2 to 5 and 5 to 6. Each start is exactly the previous end, as both are the
// same sum, so there are no gaps between entries. Linked items owned by another list are passed
// over without adding time.
void BaseReferenceList::rebuildTimeCache() {
    const quint64 epoch = g_cacheRebuildEpoch.fetch_add(1, std::memory_order_relaxed) + 1;
    // Refilled in place: a fresh array per rebuild would, for long lists, cost page faults on
    // every edit.
    std::vector<BaseReferenceTimeCache>& cache = listItemsTimeCache_;
    cache.clear();
    cache.reserve(listItemsContainer_.size());
    double sum = 0.0;
    // Bounds the walk should links ever form a cycle through items the list does not hold.
    size_t steps = 2 * listItemsContainer_.size() + 16;
    for (BaseReferenceListItem* item = listHead_; item && steps > 0; --steps) {
        BaseReferenceListItem* next = item->nextListItem_;
        if (item->ownerList_ == this) {
            // This item was already met in this rebuild, so the links form a loop; going on would
            // count its time twice.
            if (item->cacheEpoch_ == epoch) break;
            item->cacheEpoch_ = epoch;
            item->cacheIndex_ = qsizetype(cache.size());
            const double start = sum;
            sum += item->rangeLength_;
            cache.emplace_back(item, start, sum);
        }
        item = next;
    }
    // Fewer entries than items means that the walk did not reach some owned item; lookups by time
    // cannot find it.
    if (listItemsTimeCache_.size() != listItemsContainer_.size())
        qWarning("Wrong Between Container And TimeCache");
}

void BaseReferenceList::updateListItemsTimeCache() {
    assertUiThread();
    // The items are gone, so a head kept from before would point to a destroyed one during the
    // rebuild.
    if (listItemsContainer_.empty()) listHead_ = nullptr;
    rebuildTimeCache();
}

void BaseReferenceList::updateListItemsTimeCacheAfterInitWithCoder() {
    assertUiThread();
    linkContainerInOrder();
    updateListItemsTimeCache();
}

const std::vector<BaseReferenceTimeCache>& BaseReferenceList::listItemsTimeCache() const {
    return listItemsTimeCache_;
}

// --- lookups -----------------------------------------------------------------------------------

double BaseReferenceList::getAbsoluteTimeLength() const {
    return listItemsTimeCache_.empty() ? 0.0 : listItemsTimeCache_.back().listEndPoint();
}

double BaseReferenceList::safeOperationTimeOf(double time) const {
    if (!(time >= 0.0)) // NaN as well
        return 0.0;
    const double length = getAbsoluteTimeLength();
    return time > length ? length : time;
}

// An item covers its start but not its end. With boundaries at 0, 2, 5 and 6, time 2 finds the
// second item, while 6, or anything clamped to it, finds null.
BaseReferenceListItem*
BaseReferenceList::getBaseReferenceListItemWhichContainsTheTime(double time) const {
    time = safeOperationTimeOf(time);
    if (listItemsTimeCache_.empty()) return nullptr;
    return getBaseReferenceListItemOfTimeFromIndexToIndex(
        time, 0, qsizetype(listItemsTimeCache_.size()) - 1);
}

// Binary search over the entries from..to, both included. With entries 0 to 2, 2 to 5 and 5 to 6,
// time 5.5 first meets the middle one, moves right and finds the last. An item of length 0 is
// never returned, since no time lies before its end and not before its start.
BaseReferenceListItem*
BaseReferenceList::getBaseReferenceListItemOfTimeFromIndexToIndex(double time, qsizetype from,
                                                                  qsizetype to) const {
    const qsizetype last = qsizetype(listItemsTimeCache_.size()) - 1;
    while (from <= to) {
        if (from < 0 || from > last || to > last) return nullptr;
        const qsizetype mid = (from + to) / 2;
        const BaseReferenceTimeCache& entry = listItemsTimeCache_[size_t(mid)];
        if (entry.listStartPoint() > time)
            to = mid - 1;
        else if (time < entry.listEndPoint())
            return entry.listItem();
        else
            from = mid + 1;
    }
    return nullptr;
}

// Uses the index that the last rebuild stored in the item. The entry must name this very item, so
// an outdated index gives null rather than another item's times. The returned pointer holds only
// until the cache is next rebuilt.
const BaseReferenceTimeCache*
BaseReferenceList::getBaseReferenceTimeCacheOfListItem(const BaseReferenceListItem* item) const {
    if (!containsListItem(item)) return nullptr;
    const qsizetype index = item->cacheIndex_;
    if (index < 0 || index >= qsizetype(listItemsTimeCache_.size()) ||
        listItemsTimeCache_[size_t(index)].listItem() != item)
        return nullptr;
    return &listItemsTimeCache_[size_t(index)];
}

// Returns the cached boundary itself when the time is within rounding of it, so that callers can
// then compare exactly.
double BaseReferenceList::boundaryTimeOf(double time) const {
    time = safeOperationTimeOf(time);
    // The qualified call bypasses overrides, which may answer null for some kinds of item;
    // snapping has to consider every item.
    const BaseReferenceTimeCache* entry = getBaseReferenceTimeCacheOfListItem(
        BaseReferenceList::getBaseReferenceListItemWhichContainsTheTime(time));
    if (!entry) return time;
    if (withinRounding(time, entry->listStartPoint())) return entry->listStartPoint();
    if (withinRounding(time, entry->listEndPoint())) return entry->listEndPoint();
    return time;
}

// cutAtTime adds one item when it splits and none otherwise, so the count tells whether a new
// boundary was made.
bool BaseReferenceList::cutAtTimeSplitting(double time) {
    const size_t count = listItemsContainer_.size();
    cutAtTime(time);
    return listItemsContainer_.size() != count;
}

bool BaseReferenceList::isCutAlreadyAtTime(double time) const {
    time = boundaryTimeOf(time);
    const BaseReferenceListItem* item = getBaseReferenceListItemWhichContainsTheTime(time);
    const BaseReferenceTimeCache* entry = getBaseReferenceTimeCacheOfListItem(item);
    // Comparing with 0 works because a time near the start has become the cached start. At the
    // list's end no item is found, so the answer is false.
    return entry && time - entry->listStartPoint() == 0.0;
}

// --- cut and join ------------------------------------------------------------------------------

void BaseReferenceList::cutAtTime(double time) {
    assertUiThread();
    time = boundaryTimeOf(time);
    BaseReferenceListItem* item = getBaseReferenceListItemWhichContainsTheTime(time);
    const BaseReferenceTimeCache* entry = getBaseReferenceTimeCacheOfListItem(item);
    if (!entry) return;
    // For an item at 2 in the list with source start 10 and length 4, a cut at 3.5 gives offset
    // 1.5: the left half keeps source 10 with length 1.5, and the right starts at source 11.5 with
    // length 2.5.
    const double offset = time - entry->listStartPoint();
    // Already a boundary; a split would leave an item of length 0.
    if (offset == 0.0) return;

    std::unique_ptr<BaseReferenceListItem> copy = item->duplicationOfReferenceListItem();
    copy->setStartPoint(copy->startPoint() + offset);
    // The halves add up to the item's length only up to rounding, so the boundaries after them
    // may move by an ulp; boundaryTimeOf absorbs that wherever a boundary is looked for again.
    copy->setRangeLength(item->rangeLength() - offset);
    // Comes after the copy's length is set, which needs the item's full length.
    item->setRangeLength(offset);

    BaseReferenceListItem* right = copy.get();
    right->lastListItem_ = item;
    right->nextListItem_ = item->nextListItem_;
    if (item->nextListItem_) item->nextListItem_->lastListItem_ = right;
    item->nextListItem_ = right;
    adoptListItem(std::move(copy));
    updateListItemsTimeCache();
}

// Joins the item at the time to its predecessor: lengths 2, 3 and 1 joined at 2 become 5 and 1.
// The caller must pass the time of an existing cut, because neither the boundary nor the
// continuity of the two sources is checked here.
void BaseReferenceList::unDoCutAtTime(double time) {
    assertUiThread();
    time = boundaryTimeOf(time);
    BaseReferenceListItem* item = getBaseReferenceListItemWhichContainsTheTime(time);
    if (!item) return;
    BaseReferenceListItem* previous = item->lastListItem_;
    // Without a predecessor there is nothing to join to; removing the item would lose its stretch.
    if (!previous) return;
    previous->setRangeLength(previous->rangeLength() + item->rangeLength());
    previous->nextListItem_ = item->nextListItem_;
    if (item->nextListItem_) item->nextListItem_->lastListItem_ = previous;
    // Clearing the owner marks the item for the erase below, which destroys it; its length and
    // links have to be read before that.
    item->ownerList_ = nullptr;
    eraseListItemsNotOwned();
    updateListItemsTimeCache();
}

// --- archive and description -------------------------------------------------------------------

void BaseReferenceList::encodeWithCoder(QCborMap& coder) const {
    // Written in playing order, because decoding derives the links from the order of this array.
    QCborArray items;
    for (const auto& entry : listItemsTimeCache())
        items.append(ReferenceListArchive::encodeListItem(*entry.listItem()));
    coder.insert(QStringLiteral("BRL_ListContainer"), items);
}

bool BaseReferenceList::initWithCoder(const QCborMap& coder) {
    assertUiThread();
    std::optional<SerializedListItems> items = ReferenceListArchive::decodeSerializedListItems(
        coder.value(QStringLiteral("BRL_ListContainer")));
    if (!items) return false;
    // All items are checked before the old ones are dropped, so a refusal leaves the list as it
    // was.
    for (const auto& item : *items)
        if (!acceptsListItem(*item)) return false;
    listItemsContainer_.clear();
    listHead_ = nullptr;
    for (auto& item : items->takeItems())
        adoptListItem(std::move(item));
    updateListItemsTimeCacheAfterInitWithCoder();
    return true;
}

QString BaseReferenceList::archiveClassName() const {
    return QStringLiteral("BaseReferenceList");
}

// The base list takes every kind of item; an override narrows what initWithCoder lets in.
bool BaseReferenceList::acceptsListItem(const BaseReferenceListItem&) const {
    return true;
}

QString BaseReferenceList::description() const {
    QString text = QString::asprintf("\nReferenceList  -------  ItemsCount:%ld\n",
                                     long(listItemsContainer_.size()));
    for (const auto& entry : listItemsTimeCache())
        text += entry.listItem()->description() + QLatin1Char('\n');
    return text + QLatin1Char('\n');
}

// --- undo --------------------------------------------------------------------------------------

void BaseReferenceList::setUndoManager(UndoManager* undoManager) {
    assertUiThread();
    // The destructor clears only the current manager, so actions held by the former one must go
    // now. Setting the same manager again keeps its history.
    if (undoManager_ && undoManager_ != undoManager) undoManager_->removeAllActionsWithTarget(this);
    undoManager_ = undoManager;
}

void BaseReferenceList::registerUndo(std::function<void()> action) {
    // Without a manager the action is dropped. Naming this list as the target is what lets its
    // actions be removed together later.
    if (undoManager_) undoManager_->registerUndoWithTarget(this, std::move(action));
}
