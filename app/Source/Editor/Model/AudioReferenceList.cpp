#include "Editor/Model/AudioReferenceList.h"

#include <QtGlobal>

#include <typeinfo>

BaseReferenceListItem*
AudioReferenceList::getBaseReferenceListItemWhichContainsTheTime(double time) const {
    BaseReferenceListItem* item =
        BaseReferenceList::getBaseReferenceListItemWhichContainsTheTime(time);
    return item && typeid(*item) == typeid(AudioReferenceListItem) ? item : nullptr;
}

double AudioReferenceList::getAvailableTimeLength() const {
    double length = getAbsoluteTimeLength();
    if (listItemsContainer().empty()) return length;
    // Walks back over the trailing silence. The result is taken from the cache (the start of the
    // first trailing silence item) rather than by subtracting lengths, so that it is exactly a
    // boundary of the list and a copy up to it cuts nothing.
    const std::vector<BaseReferenceTimeCache>& cache = listItemsTimeCache();
    for (auto entry = cache.rbegin(); entry != cache.rend(); ++entry) {
        const auto* item = dynamic_cast<const AudioReferenceListItem*>(entry->listItem());
        if (!item || !item->isSilence()) break;
        length = entry->listStartPoint();
        if (length < 0.0) {
            qWarning("Wrong In GetAvailableTimeLength");
            return 0.0;
        }
    }
    return length;
}

SerializedListItems AudioReferenceList::availableDuplication() {
    return duplicationFromTo(0.0, getAvailableTimeLength());
}

QString AudioReferenceList::archiveClassName() const {
    return QStringLiteral("AudioReferenceList");
}

bool AudioReferenceList::acceptsListItem(const BaseReferenceListItem& item) const {
    return typeid(item) == typeid(AudioReferenceListItem);
}
