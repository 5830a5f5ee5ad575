/*
 * Keeps a flat run of owned items whose copies are deep, each item duplicating itself through a
 * virtual call so that its kind survives.
 */
#include "Editor/Model/SerializedListItems.h"

#include <utility>

SerializedListItems::SerializedListItems(const SerializedListItems& other) {
    items_.reserve(other.items_.size());
    for (const auto& item : other.items_)
        items_.push_back(item->duplicationOfReferenceListItem());
}

SerializedListItems& SerializedListItems::operator=(const SerializedListItems& other) {
    if (this != &other) {
        // Copying first keeps the old items intact if a duplication throws.
        SerializedListItems copy(other);
        items_ = std::move(copy.items_);
    }
    return *this;
}

double SerializedListItems::totalRangeLength() const {
    double sum = 0.0;
    for (const auto& item : items_)
        sum += item->rangeLength();
    return sum;
}

void SerializedListItems::append(std::unique_ptr<BaseReferenceListItem> item) {
    // Dropping nulls here lets the loops above dereference items unchecked.
    if (!item) return;
    item->setLastListItem(nullptr);
    item->setNextListItem(nullptr);
    items_.push_back(std::move(item));
}

std::vector<std::unique_ptr<BaseReferenceListItem>> SerializedListItems::takeItems() {
    // Ownership passes to the caller, and this object is left empty.
    return std::exchange(items_, {});
}
