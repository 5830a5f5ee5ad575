#include "Editor/Model/FadeRatioReferenceList.h"

#include <optional>
#include <tuple>
#include <typeinfo>

namespace {
FadeRatioReferenceListItem* asRamp(BaseReferenceListItem* item) {
    return item && typeid(*item) == typeid(FadeRatioReferenceListItem)
               ? static_cast<FadeRatioReferenceListItem*>(item)
               : nullptr;
}
} // namespace

BaseReferenceListItem*
FadeRatioReferenceList::getBaseReferenceListItemWhichContainsTheTime(double time) const {
    return asRamp(BaseReferenceList::getBaseReferenceListItemWhichContainsTheTime(time));
}

void FadeRatioReferenceList::cutAtTime(double time) {
    assertUiThread();
    const double t = safeOperationTimeOf(time);
    const bool cutExisted = isCutAlreadyAtTime(t);
    BaseReferenceList::cutAtTime(t);
    if (cutExisted) return;
    FadeRatioReferenceListItem* item =
        asRamp(getBaseReferenceListItemWhichContainsTheTime(boundaryTimeOf(t)));
    if (!item) return;
    FadeRatioReferenceListItem* previous = asRamp(item->lastListItem());
    if (!previous) return;
    // Both halves still carry the uncut ramp's values; split the line at the cut.
    const double slope = (item->endValue() - previous->startValue()) /
                         (previous->rangeLength() + item->rangeLength());
    const double gain = previous->startValue() + slope * previous->rangeLength();
    previous->setEndValue(gain);
    item->setStartValue(gain);
}

void FadeRatioReferenceList::unDoCutAtTime(double time) {
    const double t = boundaryTimeOf(time);
    FadeRatioReferenceListItem* item = asRamp(getBaseReferenceListItemWhichContainsTheTime(t));
    if (!item) return;
    FadeRatioReferenceListItem* previous = asRamp(item->lastListItem());
    if (!previous) return;
    previous->setEndValue(item->endValue());
    BaseReferenceList::unDoCutAtTime(t);
}

double FadeRatioReferenceList::getFadeRatioAtTime(double time) const {
    const double t = safeOperationTimeOf(time);
    const auto* item = asRamp(getBaseReferenceListItemWhichContainsTheTime(t));
    const BaseReferenceTimeCache* entry = getBaseReferenceTimeCacheOfListItem(item);
    if (!entry) return 1.0;
    // The item found contains t, so its length is above 0.
    return item->startValue() + (t - entry->listStartPoint()) *
                                    ((item->endValue() - item->startValue()) / item->rangeLength());
}

void FadeRatioReferenceList::fadeFromToWithAscending(double from, double to, bool ascending) {
    assertUiThread();
    double a = safeOperationTimeOf(from);
    double b = safeOperationTimeOf(to);
    if (!(b > a) || !getBaseReferenceListItemWhichContainsTheTime(a)) return;

    std::tie(a, b) = cutBothEndsRegisteringUndo(a, b);
    // Both ends on one boundary: a delete from a to a would reach to the end of the list.
    if (!(b > a)) return;

    // The span's length, b - a now that both ends are boundaries. Taken as the difference rather
    // than a sum of the items' lengths so that the ramp ends exactly where the span did and the
    // later boundaries keep their times bit for bit.
    const double span = b - a;
    // Over an amplified span the fade runs to that gain, so that it is the exact product of the
    // two and nothing jumps at its edge; any other gain there is replaced.
    const double top = constantGainFromTo(a, b).value_or(1.0);
    const FadeRatioReferenceListItem ramp(0.0, span, ascending ? 0.0 : top, ascending ? top : 0.0);

    deleteFromTo(a, b);
    const auto rampList = FadeRatioReferenceList::baseReferenceListWithHeadItem(&ramp);
    insertSerializedListItemsAtTime(serializedListItemsOfBaseReferenceList(rampList.get()), a);
}

std::optional<double> FadeRatioReferenceList::constantGainFromTo(double a, double b) const {
    std::optional<double> gain;
    for (const BaseReferenceTimeCache& entry : listItemsTimeCache()) {
        if (!(entry.listEndPoint() > a) || !(entry.listStartPoint() < b)) continue;
        const auto* piece = asRamp(entry.listItem());
        if (!piece || piece->startValue() != piece->endValue() ||
            (gain && *gain != piece->startValue()))
            return std::nullopt;
        gain = piece->startValue();
    }
    return gain;
}

void FadeRatioReferenceList::multiplyFromToByRatio(double from, double to, double ratio) {
    assertUiThread();
    double a = safeOperationTimeOf(from);
    double b = safeOperationTimeOf(to);
    if (!(b > a) || !(ratio >= 0.0) || !getBaseReferenceListItemWhichContainsTheTime(a)) return;
    // A copy of the span starts and ends with the envelope's gains there; a ramp times a constant
    // is still a ramp, so scaling both ends of each piece is the exact product.
    SerializedListItems scaled = duplicationFromTo(a, b);
    if (scaled.isEmpty()) return;
    for (const auto& item : scaled) {
        auto* piece = asRamp(item.get());
        if (!piece) continue;
        piece->setStartValue(piece->startValue() * ratio);
        piece->setEndValue(piece->endValue() * ratio);
    }
    std::tie(a, b) = cutBothEndsRegisteringUndo(a, b);
    if (!(b > a)) return;
    deleteFromTo(a, b);
    insertSerializedListItemsAtTime(scaled, a);
}

SerializedListItems FadeRatioReferenceList::availableDuplicationOfAvailableLength(double length) {
    return duplicationFromTo(0.0, length);
}

QString FadeRatioReferenceList::archiveClassName() const {
    return QStringLiteral("FadeRatioReferenceList");
}

bool FadeRatioReferenceList::acceptsListItem(const BaseReferenceListItem& item) const {
    return typeid(item) == typeid(FadeRatioReferenceListItem);
}
