#pragma once

#include "Editor/Model/FadeRatioReferenceListItem.h"
#include "Editor/Model/ReferenceListClass.h"

#include <optional>

// The gain envelope of one channel: linear ramps end to end on the channel's timeline. Cuts
// split a ramp at the gain it has there, joins restore it, so copies, deletes and inserts keep
// the envelope's shape at their edges. Neighbouring ramps are never merged.
class FadeRatioReferenceList : public ReferenceListClass<FadeRatioReferenceList> {
public:
    // Finds only items that are exactly FadeRatioReferenceListItems.
    BaseReferenceListItem* getBaseReferenceListItemWhichContainsTheTime(double time) const override;
    void cutAtTime(double time) override;
    // Does nothing at the start of the list, where there is no ramp to join to.
    void unDoCutAtTime(double time) override;

    // The gain at a list time; 1.0 where no ramp lies (an empty list, the list's length).
    // Above 1 where the span was amplified.
    double getFadeRatioAtTime(double time) const;
    // Replaces the gain of the span with one ramp 0 -> 1 (ascending) or 1 -> 0; registers undo.
    // Over a span amplified to one gain g the ramp runs 0 -> g or g -> 0 instead.
    void fadeFromToWithAscending(double from, double to, bool ascending);
    // Multiplies the gain of the span by `ratio` (a linear factor), so an earlier fade or gain
    // stays in it exactly; one undo step with the caller's group. Nothing for an empty span.
    void multiplyFromToByRatio(double from, double to, double ratio);
    SerializedListItems availableDuplicationOfAvailableLength(double length);

    QString archiveClassName() const override;
    bool acceptsListItem(const BaseReferenceListItem& item) const override;

private:
    // The one gain every ramp in [a, b) holds from end to end; none when they differ or slope.
    std::optional<double> constantGainFromTo(double a, double b) const;
};
