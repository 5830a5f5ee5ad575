/*
 * Keeps the split marks of a recording in time order and turns them into segments for export,
 * display and table editing. The marks are owned by splitMarkInfors_; a separate start mark at 0
 * stands for the segment before the first of them and never has a table row. Edits that can be
 * undone as a whole go through placeMarks(), which swaps one set of placements for another; the
 * rest change the list directly. After a change of times or membership the list is sorted again
 * and the delegate is told to refresh, since the lookups rely on that order.
 */
#include "Editor/Control/SplitMarkInforManager.h"

#include "Editor/Control/SplitMarkInforManagerDelegate.h"
#include "Editor/Control/SplitTableView.h"
#include "Editor/Model/UndoManager.h"

#include <QHash>

#include <algorithm>

// The start mark exists as long as the manager does, so the first segment has tags to edit even
// when there are no marks.
SplitMarkInforManager::SplitMarkInforManager(QObject* parent)
    : QObject(parent), startSplitMarkInformation_(std::make_unique<SplitMarkInformation>(0.0)) {}

// Being a QObject, the manager stops listening to observed objects when it goes.
SplitMarkInforManager::~SplitMarkInforManager() {
    // Undo actions registered by placeMarks() capture this and would otherwise call into a
    // destroyed object.
    if (undoManager_) undoManager_->removeAllActionsWithTarget(this);
}

void SplitMarkInforManager::setUndoManager(UndoManager* undoManager) {
    // Actions left in the old manager would still change these marks, so they are removed before
    // switching. Setting the same manager again keeps its history.
    if (undoManager_ && undoManager_ != undoManager) undoManager_->removeAllActionsWithTarget(this);
    undoManager_ = undoManager;
}

// Snapshots id, time and text of each mark in list order, without the marks themselves.
// removeSplitMarkByMarkID() relies on position i here being the mark at index i of the list.
SplitMarkInforManager::Placements SplitMarkInforManager::currentPlacements() const {
    Placements placements;
    placements.reserve(splitMarkInfors_.size());
    for (const auto& mark : splitMarkInfors_)
        placements.emplace_back(mark->markID(),
                                Placement{mark->markTime(), mark->markRepresentation()});
    return placements;
}

// Adjusts the marks when the audio between the two times is cut. Deleting 10 to 20 with marks at
// 5, 12, 18 and 25 leaves 5, 10 and 15: 12 and 18 both land on 10, where only the one from 18
// stays, and 25 moves back by 10. An empty or reversed range does nothing.
void SplitMarkInforManager::moveMarksForDeletionFromTo(double from, double to) {
    if (!(from < to)) return;
    const double length = to - from;
    Placements placements;
    // The marks that land on `from`; the last of them in time order keeps its place.
    std::vector<size_t> atFrom;
    bool moved = false;
    for (const auto& mark : splitMarkInfors_) {
        const double time = mark->markTime();
        if (time < from) {
            placements.emplace_back(mark->markID(), Placement{time, mark->markRepresentation()});
            continue;
        }
        // Each mark adds exactly one placement in this loop, so the index noted here is also the
        // mark's index in splitMarkInfors_ until the erasing below.
        if (time <= to) atFrom.push_back(placements.size());
        const double now = time > to ? time - length : from;
        // Marks before the range, or a lone mark exactly at its start, do not count as moved; if
        // nothing else follows, no undo step is made.
        moved = moved || now != time;
        placements.emplace_back(mark->markID(),
                                Placement{now, SplitMarkInformation::stringOfTime(now)});
    }
    if (!moved) return;
    // Erasing from the highest index down keeps the smaller indexes in atFrom correct.
    if (atFrom.size() > 1) {
        // The list is sorted, so the last one is the latest; the others go.
        for (auto it = atFrom.rbegin() + 1; it != atFrom.rend(); ++it)
            placements.erase(placements.begin() + qsizetype(*it));
    }
    // A mark at `from` that no other mark met keeps the text it had.
    if (atFrom.size() == 1 && splitMarkInfors_[atFrom.front()]->markTime() == from)
        placements[atFrom.front()].second.representation =
            splitMarkInfors_[atFrom.front()]->markRepresentation();
    placeMarks(placements, std::make_shared<ParkedMarks>());
}

// Shifts the marks strictly after the insertion point. Inserting 5 s at 10 moves a mark at 12 to
// 17, while one at exactly 10 stays. The negated comparisons also turn away a length or time that
// is not a number.
void SplitMarkInforManager::moveMarksForInsertionAtTime(double time, double length) {
    if (!(length > 0)) return;
    Placements placements = currentPlacements();
    bool moved = false;
    for (auto& [markID, placement] : placements) {
        if (!(placement.time > time)) continue;
        placement.time += length;
        placement.representation = SplitMarkInformation::stringOfTime(placement.time);
        moved = true;
    }
    if (moved) placeMarks(placements, std::make_shared<ParkedMarks>());
}

// Makes the list hold exactly the marks named in the placements, at the given times and with the
// given texts. Marks are taken from the current list and from parked; those no longer wanted move
// to parked, so undo brings back the same objects with their tags. Undo is this function called
// with the earlier placements, which registers its own reverse in turn.
void SplitMarkInforManager::placeMarks(const Placements& placements,
                                       const std::shared_ptr<ParkedMarks>& parked) {
    // Taken before any mark moves, because it is the state that undo returns to. The same parked
    // store is shared by the step and its reverse.
    const Placements before = currentPlacements();
    if (undoManager_)
        undoManager_->registerUndoWithTarget(
            this, [this, before, parked] { placeMarks(before, parked); });
    // Points into placements, which must stay unchanged until the marks have been restored below.
    QHash<QString, const Placement*> wanted;
    wanted.reserve(qsizetype(placements.size()));
    for (const auto& [markID, placement] : placements)
        wanted.insert(markID, &placement);
    std::vector<std::unique_ptr<SplitMarkInformation>> placed;
    placed.reserve(placements.size());
    // Sorts out both stores in the same way: wanted marks go to placed, the others stay in their
    // store. An id found in neither store is simply left out.
    for (auto* source : {&splitMarkInfors_, parked.get()}) {
        ParkedMarks rest;
        for (auto& mark : *source) {
            if (wanted.contains(mark->markID()))
                placed.push_back(std::move(mark));
            else
                rest.push_back(std::move(mark));
        }
        *source = std::move(rest);
    }
    // What the edit took away waits in `parked` for its undo.
    for (auto& mark : splitMarkInfors_)
        parked->push_back(std::move(mark));
    // Time and text are restored together, so a text the user typed comes back as it was and is
    // not formatted anew from the time.
    for (auto& mark : placed) {
        const Placement* placement = wanted.value(mark->markID());
        mark->restoreMarkValue(placement->time, placement->representation);
    }
    splitMarkInfors_ = std::move(placed);
    sortSplitMarkInfors();
    // Runs for undo and redo as well, since both come through here, so the views follow without
    // separate calls.
    if (delegate_) {
        delegate_->updateSplitMarksForTableView();
        delegate_->updateAudioPreivewView();
    }
}

// Takes ownership of the mark and gives it the next default title, replacing any it had. The
// counter only grows here, so a number is not used again after its mark is removed. A null mark is
// ignored.
void SplitMarkInforManager::insertSplitMarkInfor(std::unique_ptr<SplitMarkInformation> mark) {
    if (!mark) return;
    mark->setMarkCustomTitle(tr("Mark%1").arg(staticMarkIndex_));
    ++staticMarkIndex_;
    splitMarkInfors_.push_back(std::move(mark));
    sortSplitMarkInfors();
    if (delegate_) {
        delegate_->updateSplitMarksForTableView();
        delegate_->updateAudioPreivewView();
    }
    emit marksEdited();
}

// Puts a whole new set in place of the current marks. Titles are taken as they come, and an empty
// set clears the list.
void SplitMarkInforManager::replaceSplitMarks(
    std::vector<std::unique_ptr<SplitMarkInformation>> marks) {
    // Sorting and lookups dereference each element, so null entries must go first.
    std::erase(marks, nullptr);
    const bool hadMarks = !splitMarkInfors_.empty();
    splitMarkInfors_ = std::move(marks);
    sortSplitMarkInfors();
    if (delegate_) {
        delegate_->updateSplitMarksForTableView();
        delegate_->updateAudioPreivewView();
        // The chosen mark may be gone: the start segment is shown, as after removing each.
        if (hadMarks) {
            delegate_->didChooseToSplitMarkInformationByID(QString());
            delegate_->didClickSplitMarkID(kStartSplitMark);
        }
    }
    emit marksEdited();
}

// Adds several marks as a single undo step. Since the snapshot placeMarks() takes does not name
// them yet, undoing moves them back to parked.
void SplitMarkInforManager::addSplitMarks(
    std::vector<std::unique_ptr<SplitMarkInformation>> marks) {
    std::erase(marks, nullptr);
    if (marks.empty()) return;
    Placements placements = currentPlacements();
    // The new marks wait in `parked`, where placing takes them from, and go back there on undo.
    auto parked = std::make_shared<ParkedMarks>();
    for (auto& mark : marks) {
        // Only untitled marks use up a number: with the counter at 4, one titled and two untitled
        // marks become the given title, "Mark4" and "Mark5".
        if (mark->markCustomTitle().isEmpty())
            mark->setMarkCustomTitle(tr("Mark%1").arg(staticMarkIndex_++));
        // The mark's values are read before it is moved into parked, after which the local pointer
        // is empty.
        placements.emplace_back(mark->markID(),
                                Placement{mark->markTime(), mark->markRepresentation()});
        parked->push_back(std::move(mark));
    }
    // A step of the undo stack, which tells the document's change itself: not marksEdited, or
    // a sheet opened whole would count as the user's work.
    placeMarks(placements, parked);
}

void SplitMarkInforManager::removeSplitMarkByMarkID(const QString& markID) {
    const qsizetype index = indexOfMarkID(markID);
    if (index < 0) return;
    // Read now, because the mark leaves the list when the new placements are applied.
    const double time = splitMarkInfors_[size_t(index)]->markTime();
    Placements placements = currentPlacements();
    placements.erase(placements.begin() + index);
    // As an undo step, which brings the mark back with its tags.
    placeMarks(placements, std::make_shared<ParkedMarks>());
    emit marksEdited();
    showSegmentAfterRemovalAtTime(time);
}

// Moves one mark and sorts the list again, since it may have passed its neighbours. An unknown id
// or an unchanged time does nothing, so no edit is reported.
void SplitMarkInforManager::changeMarkTimeToByMarkID(double time, const QString& markID) {
    SplitMarkInformation* mark = SplitMarkInformationByMarkID(markID);
    if (!mark) return;
    if (mark->markTime() == time) return;
    mark->updateMarkValue(time);
    sortSplitMarkInfors();
    if (delegate_) {
        delegate_->updateSplitMarksForTableView();
        delegate_->updateAudioPreivewView();
    }
    emit marksEdited();
}

// Connects by signature text because the object is known only as a QObject. The result is false
// for null or when the object has no such signal. Call it once for each object: a second
// connection would run the slot twice per signal.
bool SplitMarkInforManager::addObserverForObject(QObject* object) {
    if (!object) return false;
    return bool(connect(object, SIGNAL(DeleteFromTableView(QVariantMap)), this,
                        SLOT(deleteFromTableView(QVariantMap))));
}

// The row is read from the table at the moment of deletion. It is checked against the list, since
// nothing may be selected and removeSplitMarkAtIndex() does no checking.
void SplitMarkInforManager::deleteFromTableView(const QVariantMap& userInfo) {
    const SplitTableView* tableView = userInfo.value(kKeyOfTableView).value<SplitTableView*>();
    if (!tableView) return;
    const qsizetype row = tableView->selectedRow();
    if (row < 0 || row >= countOfSplitMarks()) return;
    const double time = removeSplitMarkAtIndex(row);
    showSegmentAfterRemovalAtTime(time);
    showSegmentAfterRemovalAtTime(time);
}

// Gives a null string for an index out of range, which tableViewSelectionDidChange() takes as
// nothing selected.
QString SplitMarkInforManager::splitMarkIDAtIndex(qsizetype index) const {
    const SplitMarkInformation* mark = SplitMarkInformationByIndex(index);
    return mark ? mark->markID() : QString();
}

// Does the range check for the lookups built on it, so the -1 of indexOfMarkID() comes out as
// null. The pointer survives sorting, because the list holds pointers, but not the destruction of
// the mark.
SplitMarkInformation* SplitMarkInforManager::SplitMarkInformationByIndex(qsizetype index) const {
    if (index < 0 || index >= countOfSplitMarks()) return nullptr;
    return splitMarkInfors_[size_t(index)].get();
}

SplitMarkInformation*
SplitMarkInforManager::SplitMarkInformationByMarkID(const QString& markID) const {
    return SplitMarkInformationByIndex(indexOfMarkID(markID));
}

// An unknown id gives 0.0, which cannot be told from a mark at 0; check the id first where that
// matters.
double SplitMarkInforManager::splitMarkTimeByMarkID(const QString& markID) const {
    const SplitMarkInformation* mark = SplitMarkInformationByMarkID(markID);
    return mark ? mark->markTime() : 0.0;
}

double SplitMarkInforManager::timeOfMarkLineByMarkID(const QString& markID) const {
    return splitMarkTimeByMarkID(markID);
}

// The start mark is not in the list, so its id is answered separately.
ID3Information* SplitMarkInforManager::ID3InformationByMarkID(const QString& markID) const {
    if (markID == kStartSplitMark) return startSplitMarkInformation_->ID3Infor();
    const SplitMarkInformation* mark = SplitMarkInformationByMarkID(markID);
    return mark ? mark->ID3Infor() : nullptr;
}

// Prefers a mark exactly at the time, then the latest one before it. With marks at 10 and 20, 20
// gives the second, 15 the first, and 5 a null string.
QString SplitMarkInforManager::validSplitIDOfTime(double time) const {
    for (const auto& mark : splitMarkInfors_) {
        if (mark->markTime() == time) return mark->markID();
    }
    const SplitMarkInformation* below = nullptr;
    for (const auto& mark : splitMarkInfors_) {
        if (mark->markTime() < time) below = mark.get();
    }
    return below ? below->markID() : QString();
}

// Strictly before the time: with marks at 10 and 20, asking at 20 gives 10, and asking at 10 gives
// 0, the start.
double SplitMarkInforManager::selfValidLineValueOfTime(double time) const {
    for (auto it = splitMarkInfors_.rbegin(); it != splitMarkInfors_.rend(); ++it) {
        if ((*it)->markTime() < time) return (*it)->markTime();
    }
    return 0.0;
}

// With marks at 10, 20 and 30, asking at 25 passes 20 and returns 10. At 15 only one mark lies
// below, so the result is 0.
double SplitMarkInforManager::lastValidLineValueOfTime(double time) const {
    // The first mark below `time` (from the end) starts the segment holding it; the second
    // starts the one before.
    int below = 0;
    for (auto it = splitMarkInfors_.rbegin(); it != splitMarkInfors_.rend(); ++it) {
        if ((*it)->markTime() < time && ++below == 2) return (*it)->markTime();
    }
    return 0.0;
}

// After the last mark the end of the data is the next line, or 0.0 when no delegate is set.
double SplitMarkInforManager::nextValidLineValueOfTime(double time) const {
    for (const auto& mark : splitMarkInfors_) {
        if (mark->markTime() > time) return mark->markTime();
    }
    return lengthOfDataSource();
}

// Lists the marks that begin a segment, the start mark first. With a length of 30 and marks at 0,
// 10, 10 and 30 the result is the start mark and the first mark at 10. An unknown or zero length
// gives an empty list.
std::vector<const SplitMarkInformation*> SplitMarkInforManager::getExportSplitMarkInfors() const {
    std::vector<const SplitMarkInformation*> marks;
    const double length = lengthOfDataSource();
    if (!(length > 0.0)) return marks;
    marks.push_back(startSplitMarkInformation_.get());
    // Starts at 0 so that a mark at 0 is skipped, as the start mark already begins there. Marks
    // sharing a time are reduced to the first for the same reason: the others would begin empty
    // segments.
    double lastTime = 0.0;
    for (const auto& mark : splitMarkInfors_) {
        // A mark at the very end would begin an empty file.
        if (mark->markTime() >= length) break;
        if (mark->markTime() > lastTime) {
            marks.push_back(mark.get());
            lastTime = mark->markTime();
        }
    }
    return marks;
}

// Gives a mark's number, the count and the bounds of its segment. With marks at 10 and 20 and a
// length of 30, the mark at 10 yields number 2 of 3, from 10 to 20, and the last one ends at 30. A
// mark that export skips, or an unknown id, yields a default Segment.
SplitMarkInforManager::Segment
SplitMarkInforManager::exportSegmentOfMarkID(const QString& markID) const {
    const std::vector<const SplitMarkInformation*> marks = getExportSplitMarkInfors();
    const SplitMarkInformation* wanted = markID == kStartSplitMark
                                             ? startSplitMarkInformation_.get()
                                             : SplitMarkInformationByMarkID(markID);
    const auto it = std::find(marks.begin(), marks.end(), wanted);
    if (!wanted || it == marks.end()) return {};
    const auto next = it + 1;
    return {qsizetype(it - marks.begin()) + 1, qsizetype(marks.size()), (*it)->markTime(),
            next == marks.end() ? lengthOfDataSource() : (*next)->markTime()};
}

// A time exactly on a mark belongs to the segment that begins there. Times before the first mark,
// or an empty export list, give the start mark.
QString SplitMarkInforManager::segmentMarkIDAtTime(double time) const {
    const SplitMarkInformation* start = startSplitMarkInformation_.get();
    const SplitMarkInformation* found = start;
    for (const SplitMarkInformation* mark : getExportSplitMarkInfors())
        if (mark->markTime() <= time) found = mark;
    return found == start ? kStartSplitMark : found->markID();
}

double SplitMarkInforManager::lengthOfDataSource() const {
    return delegate_ ? delegate_->lengthOfDataSource() : 0.0;
}

qsizetype SplitMarkInforManager::numberOfRowsInTableView(const SplitTableView*) const {
    return countOfSplitMarks();
}

// An invalid QVariant answers a row out of range, an unknown column or a title that was never set.
QVariant SplitMarkInforManager::tableViewObjectValueForTableColumnRow(const SplitTableView*,
                                                                      const QString& column,
                                                                      qsizetype row) const {
    const SplitMarkInformation* mark = SplitMarkInformationByIndex(row);
    if (!mark) return {};
    if (column == kColumnMarkRepresentation) return mark->markRepresentation();
    if (column == kColumnMarkCustomTitle && !mark->markCustomTitle().isNull())
        return mark->markCustomTitle();
    return {};
}

// Returns true only if the value was stored. A title is taken as it is, while a time text that
// updateRepresentation() turns down leaves the mark and the list order alone.
bool SplitMarkInforManager::tableViewSetObjectValueForTableColumnRow(SplitTableView*,
                                                                     const QVariant& value,
                                                                     const QString& column,
                                                                     qsizetype row) {
    SplitMarkInformation* mark = SplitMarkInformationByIndex(row);
    if (!mark) return false;
    if (column == kColumnMarkCustomTitle) {
        mark->setMarkCustomTitle(value.isValid() ? value.toString() : QString());
        emit marksEdited();
        return true;
    }
    if (column != kColumnMarkRepresentation || !mark->updateRepresentation(value.toString()))
        return false;
    if (delegate_) delegate_->didChooseToSplitMarkInformationByID(mark->markID());
    // The new time may change the mark's row. The mark pointer stays good through the sort, so its
    // id still finds the new index for the delegate.
    sortSplitMarkInfors();
    if (delegate_) {
        delegate_->updateTableViewChoosenIndex(indexOfMarkID(mark->markID()));
        delegate_->updateAudioPreivewView();
    }
    emit marksEdited();
    return true;
}

void SplitMarkInforManager::tableViewSelectionDidChange(const SplitTableView* tableView) {
    if (!tableView) return;
    const QString markID = splitMarkIDAtIndex(tableView->selectedRow());
    // Losing the selection, as when the table is reloaded, chooses nothing new and leaves the
    // present choice standing.
    if (markID.isNull() || !delegate_) return;
    delegate_->didChooseToSplitMarkInformationByID(markID);
    delegate_->didClickSplitMarkID(markID);
}

// Must follow each change of times or membership. std::sort may reorder equal elements, so marks
// at the same time are ordered by id to keep their rows steady.
void SplitMarkInforManager::sortSplitMarkInfors() {
    std::sort(splitMarkInfors_.begin(), splitMarkInfors_.end(), [](const auto& a, const auto& b) {
        if (a->markTime() != b->markTime()) return a->markTime() < b->markTime();
        return a->markID() < b->markID();
    });
}

// Answers from a cache that no editing method has to clear: a hit counts only if the mark at that
// index still has the id. After a sort or removal the first mismatch rebuilds the whole table in
// one pass. An id that is not in the list causes a rebuild at each call.
qsizetype SplitMarkInforManager::indexOfMarkID(const QString& markID) const {
    if (markID.isNull()) return -1;
    // The views look each mark they draw up by id: a search of the list would make every paint
    // quadratic in the number of marks.
    const auto isAt = [&](qsizetype index) {
        return index < countOfSplitMarks() && splitMarkInfors_[size_t(index)]->markID() == markID;
    };
    auto found = indexOfMarkIDCache_.constFind(markID);
    if (found != indexOfMarkIDCache_.constEnd() && isAt(*found)) return *found;
    indexOfMarkIDCache_.clear();
    indexOfMarkIDCache_.reserve(countOfSplitMarks());
    for (qsizetype i = 0; i < countOfSplitMarks(); ++i)
        indexOfMarkIDCache_.insert(splitMarkInfors_[size_t(i)]->markID(), i);
    found = indexOfMarkIDCache_.constFind(markID);
    return found != indexOfMarkIDCache_.constEnd() ? *found : -1;
}

// The index must be valid, as deleteFromTableView() makes sure. The time is read before the erase
// so that the caller can find the segment that held the mark.
double SplitMarkInforManager::removeSplitMarkAtIndex(qsizetype index) {
    const double time = splitMarkInfors_[size_t(index)]->markTime();
    splitMarkInfors_.erase(splitMarkInfors_.begin() + index);
    if (delegate_) {
        delegate_->updateSplitMarksForTableView();
        delegate_->updateAudioPreivewView();
    }
    emit marksEdited();
    return time;
}

// Call it once the mark is gone, as it looks only at those left: after removing 30 from marks at
// 10 and 30, the mark at 10 becomes the chosen one.
void SplitMarkInforManager::showSegmentAfterRemovalAtTime(double time) {
    if (!delegate_) return;
    delegate_->didChooseToSplitMarkInformationByID(QString());
    // The segment that held the removed mark now begins at an earlier mark. With marks left but
    // none at or before its time nothing is chosen (none); only with no marks left is the start
    // mark's segment shown.
    const QString markID = splitMarkInfors_.empty() ? kStartSplitMark : validSplitIDOfTime(time);
    delegate_->didClickSplitMarkID(markID);
}
