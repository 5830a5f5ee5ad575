/*
 * Supplies factories that return a list as its own class instead of as the base. Each one
 * default-constructs a Derived, hands it to a fill helper and passes ownership to the caller only
 * if the helper succeeds, so callers must check for null.
 */
#pragma once

#include "Editor/Model/BaseReferenceList.h"

#include <memory>

// Gives a list class the class operations of BaseReferenceList creating lists of its own class:
//   class AudioReferenceList : public ReferenceListClass<AudioReferenceList> { ... };
//   std::unique_ptr<AudioReferenceList> l =
//   AudioReferenceList::baseReferenceListWithHeadItem(item);
template <class Derived> class ReferenceListClass : public BaseReferenceList {
public:
    static std::unique_ptr<Derived>
    baseReferenceListWithHeadItem(const BaseReferenceListItem* item) {
        auto list = std::make_unique<Derived>();
        // std::move is required: inside a conditional expression the local is not moved
        // implicitly, and a unique_ptr cannot be copied.
        return fillWithHeadItem(*list, item) ? std::move(list) : nullptr;
    }

    static std::unique_ptr<Derived>
    baseReferenceListWithSerializedListItems(const SerializedListItems& items) {
        auto list = std::make_unique<Derived>();
        return fillWithSerializedListItems(*list, items) ? std::move(list) : nullptr;
    }

    static std::unique_ptr<Derived>
    duplicationOfBaseReferenceListWithHeadItemToEndItem(const BaseReferenceListItem* first,
                                                        const BaseReferenceListItem* end) {
        auto list = std::make_unique<Derived>();
        return fillWithChain(*list, first, end) ? std::move(list) : nullptr;
    }
};
