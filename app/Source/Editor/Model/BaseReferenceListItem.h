#pragma once

#include <QString>

#include <memory>

class BaseReferenceList;
class QCborMap;

// One stretch of a source (a range of an audio channel, a gain ramp) placed on a list's
// timeline. Times are seconds. Items are compared by identity only; the links are non-owning,
// the list that holds an item in its container owns it.
class BaseReferenceListItem {
public:
    explicit BaseReferenceListItem(double startPoint = 0.0, double rangeLength = 0.0);
    virtual ~BaseReferenceListItem();

    BaseReferenceListItem(const BaseReferenceListItem&) = delete;
    BaseReferenceListItem& operator=(const BaseReferenceListItem&) = delete;

    static std::unique_ptr<BaseReferenceListItem>
    referenceListItemWithStartPointRangeLength(double startPoint, double rangeLength);

    // A copy of the same kind with the same field values and empty links.
    virtual std::unique_ptr<BaseReferenceListItem> duplicationOfReferenceListItem() const;

    // Archive form. initWithCoder returns false and refuses the item when a key is missing or
    // holds something other than a plausible number; negative values are clamped by the setters.
    virtual void encodeWithCoder(QCborMap& coder) const;
    virtual bool initWithCoder(const QCborMap& coder);
    // The kind under which the archive records the item.
    virtual QString archiveClassName() const;

    virtual QString description() const;

    // Source time in seconds; values below 0 (and NaN) are stored as 0.
    double startPoint() const { return startPoint_; }
    void setStartPoint(double startPoint);
    // Length in seconds, also the item's length on the timeline; clamped like startPoint.
    double rangeLength() const { return rangeLength_; }
    void setRangeLength(double rangeLength);

    BaseReferenceListItem* lastListItem() const { return lastListItem_; }
    void setLastListItem(BaseReferenceListItem* item) { lastListItem_ = item; }
    BaseReferenceListItem* nextListItem() const { return nextListItem_; }
    void setNextListItem(BaseReferenceListItem* item) { nextListItem_ = item; }

protected:
    // Copies this item's field values (not its links) into a fresh item of the caller's kind.
    void copyBaseFieldsTo(BaseReferenceListItem& copy) const;

private:
    friend class BaseReferenceList;

    double startPoint_ = 0.0;
    double rangeLength_ = 0.0;
    BaseReferenceListItem* lastListItem_ = nullptr;
    BaseReferenceListItem* nextListItem_ = nullptr;

    // Bookkeeping of the owning list: membership without a search, and the item's time cache
    // entry (valid only while the list's cache is).
    const BaseReferenceList* ownerList_ = nullptr;
    qsizetype cacheIndex_ = -1;
    quint64 cacheEpoch_ = 0;
};
