/*
 * Translates between reference list items and plain value records, and checks a list's inner
 * structure. Tests describe items with small builder functions, turn them into real items and
 * lists, edit those, and read them back as records to compare. Equality and stream output on the
 * records let GoogleTest compare whole vectors and print the differences. The invariant check
 * stands apart from this: it reads the links, the container and the time cache directly and
 * reports the first disagreement.
 */
#pragma once

#include "Editor/Model/AudioReferenceList.h"
#include "Editor/Model/BaseReferenceList.h"
#include "Editor/Model/FadeRatioReferenceList.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <ostream>
#include <typeinfo>
#include <vector>

namespace modeltest {

// One item's fields, compared exactly.
struct ItemFields {
    // The item's archive class name; makeItem also chooses the class to build by it.
    QString kind;
    double startPoint = 0.0;
    double rangeLength = 0.0;
    QString nameID;
    // Only audio items set this. Fade and base items keep the default on both sides of a
    // comparison, so it never tells them apart.
    bool silence = true;
    double startValue = 0.0;
    double endValue = 0.0;

    // Plain double equality without tolerance, so undo has to restore the same bits; tests that
    // expect rounding compare field by field instead.
    bool operator==(const ItemFields& other) const {
        return kind == other.kind && startPoint == other.startPoint &&
               rangeLength == other.rangeLength && nameID == other.nameID &&
               silence == other.silence && startValue == other.startValue &&
               endValue == other.endValue;
    }
};

// Seventeen significant digits tell any two different doubles apart, so values that fail the exact
// comparison do not print alike: 0.1 shows as 0.10000000000000001.
inline std::ostream& operator<<(std::ostream& out, const ItemFields& f) {
    out.precision(17);
    out << f.kind.toStdString() << "(" << f.startPoint << ", " << f.rangeLength;
    if (f.kind == QLatin1String("AudioReferenceListItem"))
        out << ", " << (f.silence ? std::string("silence") : f.nameID.toStdString());
    if (f.kind == QLatin1String("FadeRatioReferenceListItem"))
        out << ", " << f.startValue << " -> " << f.endValue;
    return out << ")";
}

// The casts fill in what only one subclass has. Fields that do not apply keep their defaults, the
// same ones the builders below leave, so whole records can be compared.
inline ItemFields fieldsOf(const BaseReferenceListItem& item) {
    ItemFields f;
    f.kind = item.archiveClassName();
    f.startPoint = item.startPoint();
    f.rangeLength = item.rangeLength();
    if (const auto* audio = dynamic_cast<const AudioReferenceListItem*>(&item)) {
        f.nameID = audio->nameID();
        f.silence = audio->isSilence();
    }
    if (const auto* fade = dynamic_cast<const FadeRatioReferenceListItem*>(&item)) {
        f.startValue = fade->startValue();
        f.endValue = fade->endValue();
    }
    return f;
}

// The list's items in list order, walking the links (not the cache).
inline std::vector<ItemFields> fieldsOf(const BaseReferenceList& list) {
    std::vector<ItemFields> fields;
    for (const BaseReferenceListItem* item = list.listHead(); item; item = item->nextListItem())
        fields.push_back(fieldsOf(*item));
    return fields;
}

inline std::vector<ItemFields> fieldsOf(const SerializedListItems& items) {
    std::vector<ItemFields> fields;
    for (const auto& item : items)
        fields.push_back(fieldsOf(*item));
    return fields;
}

// A null name makes a silent item: nameID stays a null string and silence stays true.
inline ItemFields audio(const char* name, double start, double length) {
    ItemFields f;
    f.kind = QStringLiteral("AudioReferenceListItem");
    f.startPoint = start;
    f.rangeLength = length;
    if (name) {
        f.nameID = QString::fromLatin1(name);
        f.silence = false;
    }
    return f;
}

inline ItemFields silence(double start, double length) {
    return audio(nullptr, start, length);
}

// The length comes first and the start is last and optional, unlike in audio, silence and base.
inline ItemFields ramp(double length, double startValue, double endValue, double start = 0.0) {
    ItemFields f;
    f.kind = QStringLiteral("FadeRatioReferenceListItem");
    f.startPoint = start;
    f.rangeLength = length;
    f.startValue = startValue;
    f.endValue = endValue;
    return f;
}

inline ItemFields base(double start, double length) {
    ItemFields f;
    f.kind = QStringLiteral("BaseReferenceListItem");
    f.startPoint = start;
    f.rangeLength = length;
    return f;
}

// Any kind other than the two named ones gives a plain base item. Silence is passed on as a null
// name, whatever nameID holds.
inline std::unique_ptr<BaseReferenceListItem> makeItem(const ItemFields& f) {
    if (f.kind == QLatin1String("AudioReferenceListItem"))
        return std::make_unique<AudioReferenceListItem>(f.silence ? QString() : f.nameID,
                                                        f.startPoint, f.rangeLength);
    if (f.kind == QLatin1String("FadeRatioReferenceListItem"))
        return std::make_unique<FadeRatioReferenceListItem>(f.startPoint, f.rangeLength,
                                                            f.startValue, f.endValue);
    return std::make_unique<BaseReferenceListItem>(f.startPoint, f.rangeLength);
}

// Builds new items on each call, in the order of the records, so two lists made from the same
// records share none.
inline SerializedListItems itemsOf(const std::vector<ItemFields>& fields) {
    SerializedListItems items;
    for (const auto& f : fields)
        items.append(makeItem(f));
    return items;
}

// An empty record list takes the default constructor instead of the factory. No undo manager is
// attached here; tests that need one set it afterwards.
template <class List> std::unique_ptr<List> makeList(const std::vector<ItemFields>& fields) {
    if (fields.empty()) return std::make_unique<List>();
    return List::baseReferenceListWithSerializedListItems(itemsOf(fields));
}

// The four invariants every public operation keeps.
inline ::testing::AssertionResult invariantsHold(const BaseReferenceList& list) {
    const auto& container = list.listItemsContainer();
    // The walk below could not name this case as clearly: a head left behind after the last item
    // was removed.
    if (container.empty() && list.listHead())
        return ::testing::AssertionFailure() << "empty container with a head";
    std::vector<const BaseReferenceListItem*> order;
    const BaseReferenceListItem* previous = nullptr;
    for (const BaseReferenceListItem* item = list.listHead(); item; item = item->nextListItem()) {
        // Bounds the walk if the links form a ring: with 2 items in the container it gives up at
        // the fourth node at the latest.
        if (order.size() > container.size())
            return ::testing::AssertionFailure() << "links longer than the container (cycle?)";
        // For the head, previous is still null, so the first item must have no predecessor.
        if (item->lastListItem() != previous)
            return ::testing::AssertionFailure()
                   << "last link does not mirror next link at " << order.size();
        if (!list.containsListItem(item))
            return ::testing::AssertionFailure()
                   << "linked item not in the container at " << order.size();
        order.push_back(item);
        previous = item;
    }
    // Each linked item was found in the container above, so a larger container means it holds
    // items that the links do not reach.
    if (order.size() != container.size())
        return ::testing::AssertionFailure()
               << "container holds " << container.size() << " items, links reach " << order.size();
    const auto& cache = list.listItemsTimeCache();
    if (cache.size() != order.size())
        return ::testing::AssertionFailure() << "cache has " << cache.size() << " entries";
    // Each start is compared with the end stored in the entry before it, not with a separate sum,
    // so exact comparison works even where lengths round. Lengths 2 and 3 must give entries 0 to 2
    // and 2 to 5.
    double expectedStart = 0.0;
    for (size_t k = 0; k < cache.size(); ++k) {
        if (cache[k].listItem() != order[k])
            return ::testing::AssertionFailure() << "cache entry " << k << " out of list order";
        if (cache[k].listStartPoint() != expectedStart)
            return ::testing::AssertionFailure() << "cache entry " << k << " does not start where "
                                                 << "the previous one ends";
        // The end must be this one addition, bit for bit; the same total summed in another order
        // could differ in the last digit.
        if (cache[k].listEndPoint() != cache[k].listStartPoint() + order[k]->rangeLength())
            return ::testing::AssertionFailure() << "cache entry " << k << " has the wrong end";
        expectedStart = cache[k].listEndPoint();
    }
    // An empty list has length 0, since there is no last entry to ask.
    if (list.getAbsoluteTimeLength() != (cache.empty() ? 0.0 : cache.back().listEndPoint()))
        return ::testing::AssertionFailure() << "length is not the end of the last entry";
    return ::testing::AssertionSuccess();
}

} // namespace modeltest
