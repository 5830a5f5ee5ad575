/*
 * Holds the two values of a list item, its source start and its length in seconds, and copies,
 * archives and prints them. The constructor and the decoder both store through the setters, so no
 * negative or NaN value gets in that way. Links and owner fields are untouched here; they belong
 * to the list.
 */
#include "Editor/Model/BaseReferenceListItem.h"

#include "Editor/Model/ReferenceListArchive.h"

#include <QCborMap>

BaseReferenceListItem::BaseReferenceListItem(double startPoint, double rangeLength) {
    setStartPoint(startPoint);
    setRangeLength(rangeLength);
}

BaseReferenceListItem::~BaseReferenceListItem() = default;

std::unique_ptr<BaseReferenceListItem>
BaseReferenceListItem::referenceListItemWithStartPointRangeLength(double startPoint,
                                                                  double rangeLength) {
    return std::make_unique<BaseReferenceListItem>(startPoint, rangeLength);
}

std::unique_ptr<BaseReferenceListItem>
BaseReferenceListItem::duplicationOfReferenceListItem() const {
    auto copy = std::make_unique<BaseReferenceListItem>();
    copyBaseFieldsTo(*copy);
    return copy;
}

// Assigns the fields directly, since the source's values have already been through the setters.
void BaseReferenceListItem::copyBaseFieldsTo(BaseReferenceListItem& copy) const {
    copy.startPoint_ = startPoint_;
    copy.rangeLength_ = rangeLength_;
}

void BaseReferenceListItem::encodeWithCoder(QCborMap& coder) const {
    coder.insert(QStringLiteral("BRLI_ItemStartPoint"), startPoint_);
    coder.insert(QStringLiteral("BRLI_ItemRangeLength"), rangeLength_);
}

// Both values are decoded into locals first, so a refused archive leaves the item as it was.
bool BaseReferenceListItem::initWithCoder(const QCborMap& coder) {
    double startPoint = 0.0;
    double rangeLength = 0.0;
    if (!ReferenceListArchive::decodeSeconds(coder, QStringLiteral("BRLI_ItemStartPoint"),
                                             &startPoint) ||
        !ReferenceListArchive::decodeSeconds(coder, QStringLiteral("BRLI_ItemRangeLength"),
                                             &rangeLength))
        return false;
    setStartPoint(startPoint);
    setRangeLength(rangeLength);
    return true;
}

QString BaseReferenceListItem::archiveClassName() const {
    return QStringLiteral("BaseReferenceListItem");
}

// The end is source time, not timeline time: start 2 and length 1.5 print as 2.000 and 3.500.
QString BaseReferenceListItem::description() const {
    return QString::asprintf("Start:%7.3f\tEnd:%7.3f", startPoint_, startPoint_ + rangeLength_);
}

void BaseReferenceListItem::setStartPoint(double startPoint) {
    // Written so that NaN, which compares false, is stored as 0 as well.
    startPoint_ = startPoint >= 0.0 ? startPoint : 0.0;
}

void BaseReferenceListItem::setRangeLength(double rangeLength) {
    rangeLength_ = rangeLength >= 0.0 ? rangeLength : 0.0;
}
