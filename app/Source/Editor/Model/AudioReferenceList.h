#pragma once

#include "Editor/Model/AudioReferenceListItem.h"
#include "Editor/Model/ReferenceListClass.h"

// What one channel of a document plays: stretches of loaded audio and of silence, end to end.
class AudioReferenceList : public ReferenceListClass<AudioReferenceList> {
public:
    // Finds only items that are exactly AudioReferenceListItems (silence included).
    BaseReferenceListItem* getBaseReferenceListItemWhichContainsTheTime(double time) const override;

    // The length without the trailing silence (seconds); 0 for silence only or an empty list.
    double getAvailableTimeLength() const;
    // Copies of the items from 0 to the available length; empty when there is no audio.
    SerializedListItems availableDuplication();

    QString archiveClassName() const override;
    bool acceptsListItem(const BaseReferenceListItem& item) const override;
};
