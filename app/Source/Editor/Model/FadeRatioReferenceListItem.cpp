/*
 * Holds one linear gain ramp whose end gains stay within 0..kHighestGain. The constructor and the
 * decoder both store through the setters, where the clamp sits; duplication writes the fields
 * directly because its source is already in range. Encoding adds the two gains to the base item's
 * fields, and decoding needs both keys back or refuses the item.
 */
#include "Editor/Model/FadeRatioReferenceListItem.h"

#include "Editor/Model/ReferenceListArchive.h"

#include <QCborMap>

namespace {
// Infinity becomes kHighestGain, -0.5 becomes 0, and 2.0 stays 2.0, since amplified gains are
// allowed.
double clampedGain(double value) {
    if (!(value >= 0.0)) // NaN as well
        return 0.0;
    return value > FadeRatioReferenceListItem::kHighestGain
               ? FadeRatioReferenceListItem::kHighestGain
               : value;
}
} // namespace

FadeRatioReferenceListItem::FadeRatioReferenceListItem(double startPoint, double rangeLength,
                                                       double startValue, double endValue)
    : BaseReferenceListItem(startPoint, rangeLength) {
    setStartValue(startValue);
    setEndValue(endValue);
}

std::unique_ptr<FadeRatioReferenceListItem>
FadeRatioReferenceListItem::fadeRatioReferenceListItemWithStartPointRangeLengthStartValueEndValue(
    double startPoint, double rangeLength, double startValue, double endValue) {
    return std::make_unique<FadeRatioReferenceListItem>(startPoint, rangeLength, startValue,
                                                        endValue);
}

std::unique_ptr<BaseReferenceListItem>
FadeRatioReferenceListItem::duplicationOfReferenceListItem() const {
    auto copy = std::make_unique<FadeRatioReferenceListItem>();
    copyBaseFieldsTo(*copy);
    copy->startValue_ = startValue_;
    copy->endValue_ = endValue_;
    return copy;
}

void FadeRatioReferenceListItem::encodeWithCoder(QCborMap& coder) const {
    BaseReferenceListItem::encodeWithCoder(coder);
    coder.insert(QStringLiteral("ItemStartValue"), startValue_);
    coder.insert(QStringLiteral("ItemEndValue"), endValue_);
}

bool FadeRatioReferenceListItem::initWithCoder(const QCborMap& coder) {
    double startValue = 0.0;
    double endValue = 0.0;
    // The gains go into locals and the base is decoded last, so a missing or unusable gain refuses
    // the item before any field of it has changed.
    if (!ReferenceListArchive::decodeGain(coder, QStringLiteral("ItemStartValue"), &startValue) ||
        !ReferenceListArchive::decodeGain(coder, QStringLiteral("ItemEndValue"), &endValue) ||
        !BaseReferenceListItem::initWithCoder(coder))
        return false;
    setStartValue(startValue);
    setEndValue(endValue);
    return true;
}

QString FadeRatioReferenceListItem::archiveClassName() const {
    return QStringLiteral("FadeRatioReferenceListItem");
}

QString FadeRatioReferenceListItem::description() const {
    // Three decimals only: a gain of 0.0004 prints as 0.000, so this text can't stand in for the
    // encoded values.
    return QString::asprintf("Length:%7.3f\t\tStartValue:%7.3f\t\tEndValue:%7.3f\n", rangeLength(),
                             startValue_, endValue_);
}

void FadeRatioReferenceListItem::setStartValue(double value) {
    startValue_ = clampedGain(value);
}

void FadeRatioReferenceListItem::setEndValue(double value) {
    endValue_ = clampedGain(value);
}
