#pragma once

#include "Editor/Model/SerializedListItems.h"

#include <QByteArray>
#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QString>

#include <memory>
#include <optional>
#include <typeinfo>

class BaseReferenceList;
class BaseReferenceListItem;

// The keyed archive of edit list items and lists, written as CBOR. Every item and list is a map
// holding its kind under "$class" and its fields under the keys its encodeWithCoder writes; an
// item decodes to the kind it was encoded from.
//
// The bytes may come from the clipboard, which can hold anything: decoding never trusts them.
// Wrong types, missing keys, values that are not finite or beyond kMaxArchivedSeconds, unknown
// kinds and arrays of more than kMaxArchivedListItems items refuse the whole value (nullptr or
// std::nullopt). Negative times are clamped to 0 and gains to 0..1, as the setters do.
class ReferenceListArchive {
public:
    ReferenceListArchive() = delete;

    static constexpr qsizetype kMaxArchivedListItems = 1'000'000;
    // About 31 years; keeps sums of lengths far from overflowing.
    static constexpr double kMaxArchivedSeconds = 1e9;
    static inline const QString kClassKey = QStringLiteral("$class");

    static QCborMap encodeListItem(const BaseReferenceListItem& item);
    static std::unique_ptr<BaseReferenceListItem> decodeListItem(const QCborValue& value);

    static QCborArray encodeSerializedListItems(const SerializedListItems& items);
    static std::optional<SerializedListItems> decodeSerializedListItems(const QCborValue& value);
    // As above, refusing any item that is not exactly an ItemClass.
    template <class ItemClass>
    static std::optional<SerializedListItems> decodeSerializedListItemsOf(const QCborValue& value) {
        return decodeSerializedListItems(value, &typeid(ItemClass));
    }

    static QCborMap encodeReferenceList(const BaseReferenceList& list);
    // A list of the archived class (base, audio or fade list) holding items of its own kind.
    static std::unique_ptr<BaseReferenceList> decodeReferenceList(const QCborValue& value);

    static QByteArray archivedDataWithRootObject(const QCborValue& root);
    // An undefined value for bytes that are not one well-formed CBOR value.
    static QCborValue unarchiveObjectWithData(const QByteArray& data);

    // Field readers for initWithCoder: false when the key is missing or its value unusable.
    static bool decodeSeconds(const QCborMap& coder, const QString& key, double* value);
    static bool decodeGain(const QCborMap& coder, const QString& key, double* value);

private:
    static std::optional<SerializedListItems>
    decodeSerializedListItems(const QCborValue& value, const std::type_info* requiredKind);
};
