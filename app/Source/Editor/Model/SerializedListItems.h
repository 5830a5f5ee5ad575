#pragma once

#include "Editor/Model/BaseReferenceListItem.h"

#include <memory>
#include <vector>

// The flat form in which lists are copied, archived and pasted: detached items (empty links)
// in list order. It owns its items; copying it copies every item, so it can be kept in undo
// actions and clipboard records as a plain value.
class SerializedListItems {
public:
    SerializedListItems() = default;
    SerializedListItems(const SerializedListItems& other);
    SerializedListItems& operator=(const SerializedListItems& other);
    SerializedListItems(SerializedListItems&&) noexcept = default;
    SerializedListItems& operator=(SerializedListItems&&) noexcept = default;
    ~SerializedListItems() = default;

    qsizetype count() const { return qsizetype(items_.size()); }
    bool isEmpty() const { return items_.empty(); }
    BaseReferenceListItem* at(qsizetype index) const { return items_.at(size_t(index)).get(); }
    // Sum of the items' lengths in seconds.
    double totalRangeLength() const;

    void append(std::unique_ptr<BaseReferenceListItem> item);
    std::vector<std::unique_ptr<BaseReferenceListItem>> takeItems();

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<std::unique_ptr<BaseReferenceListItem>> items_;
};
