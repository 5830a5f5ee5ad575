/*
 * Turns list items and whole lists into CBOR maps and back. Encoding stores the class name and
 * lets the object add its own fields; decoding makes an empty object from that name and has it
 * fill itself through initWithCoder. Raw bytes are first walked as a stream, and a value tree is
 * built from them only if that walk succeeds. A failure at any level drops what was decoded so far
 * and reaches the caller as a null pointer, nullopt or an undefined value.
 */
#include "Editor/Model/ReferenceListArchive.h"

#include "Editor/Model/AudioReferenceList.h"
#include "Editor/Model/BaseReferenceList.h"
#include "Editor/Model/FadeRatioReferenceList.h"

#include <QCborArray>
#include <QCborStreamReader>

#include <cmath>

namespace {
// Nesting deeper than any archive we write; refusing it before QCborValue builds the tree keeps
// hostile bytes from recursing deeply.
constexpr int kMaxArchiveDepth = 16;

// The names must equal what each class returns from archiveClassName; a new item kind needs a line
// here or its archives decode to nullptr.
std::unique_ptr<BaseReferenceListItem> makeListItemOfClass(const QString& name) {
    if (name == QLatin1String("AudioReferenceListItem"))
        return std::make_unique<AudioReferenceListItem>();
    if (name == QLatin1String("FadeRatioReferenceListItem"))
        return std::make_unique<FadeRatioReferenceListItem>();
    if (name == QLatin1String("BaseReferenceListItem"))
        return std::make_unique<BaseReferenceListItem>();
    return nullptr;
}

std::unique_ptr<BaseReferenceList> makeListOfClass(const QString& name) {
    if (name == QLatin1String("AudioReferenceList")) return std::make_unique<AudioReferenceList>();
    if (name == QLatin1String("FadeRatioReferenceList"))
        return std::make_unique<FadeRatioReferenceList>();
    if (name == QLatin1String("BaseReferenceList")) return std::make_unique<BaseReferenceList>();
    return nullptr;
}

// An integer field is accepted too, so 3 reads as 3.0. The output may already be overwritten when
// this returns false, as with infinity, so callers must not use it then.
bool decodeNumber(const QCborMap& coder, const QString& key, double* value) {
    const QCborValue field = coder.value(key);
    if (field.isDouble())
        *value = field.toDouble();
    else if (field.isInteger())
        *value = double(field.toInteger());
    else
        return false;
    return std::isfinite(*value);
}

// Walks one CBOR value without building it; false when it nests too deeply or is malformed.
bool skipValueWithinDepth(QCborStreamReader& reader, int depth) {
    // The outermost value has depth 0: a number inside 16 nested arrays passes, inside 17 it is
    // refused.
    if (depth > kMaxArchiveDepth) return false;
    if (reader.isArray() || reader.isMap()) {
        if (!reader.enterContainer()) return false;
        while (reader.lastError() == QCborError::NoError && reader.hasNext())
            if (!skipValueWithinDepth(reader, depth + 1)) return false;
        // A parse error also ends the loop, so it has to be told apart from the container's real
        // end.
        return reader.lastError() == QCborError::NoError && reader.leaveContainer();
    }
    if (reader.isTag()) {
        // This steps over the tag alone; the value it applies to follows and counts one level
        // deeper, which bounds chains of tags as well.
        if (!reader.next()) return false;
        return skipValueWithinDepth(reader, depth + 1);
    }
    return reader.next();
}
} // namespace

bool ReferenceListArchive::decodeSeconds(const QCborMap& coder, const QString& key, double* value) {
    // The limit is on the magnitude: -5 passes here, -2e9 does not.
    return decodeNumber(coder, key, value) && std::fabs(*value) <= kMaxArchivedSeconds;
}

bool ReferenceListArchive::decodeGain(const QCborMap& coder, const QString& key, double* value) {
    // There is no range check: 1.5 comes back unchanged, and the ramp's setters bring it to 1.
    return decodeNumber(coder, key, value);
}

QCborMap ReferenceListArchive::encodeListItem(const BaseReferenceListItem& item) {
    QCborMap coder;
    coder.insert(kClassKey, item.archiveClassName());
    // The item writes into the same map, so a field stored under kClassKey would replace the class
    // name.
    item.encodeWithCoder(coder);
    return coder;
}

std::unique_ptr<BaseReferenceListItem>
ReferenceListArchive::decodeListItem(const QCborValue& value) {
    if (!value.isMap()) return nullptr;
    const QCborMap coder = value.toMap();
    const QCborValue kind = coder.value(kClassKey);
    if (!kind.isString()) return nullptr;
    std::unique_ptr<BaseReferenceListItem> item = makeListItemOfClass(kind.toString());
    if (!item || !item->initWithCoder(coder)) return nullptr;
    return item;
}

QCborArray ReferenceListArchive::encodeSerializedListItems(const SerializedListItems& items) {
    QCborArray array;
    for (const auto& item : items)
        array.append(encodeListItem(*item));
    return array;
}

std::optional<SerializedListItems>
ReferenceListArchive::decodeSerializedListItems(const QCborValue& value) {
    return decodeSerializedListItems(value, nullptr);
}

std::optional<SerializedListItems>
ReferenceListArchive::decodeSerializedListItems(const QCborValue& value,
                                                const std::type_info* requiredKind) {
    if (!value.isArray()) return std::nullopt;
    const QCborArray array = value.toArray();
    // Checked before the loop, so an oversized array creates no items.
    if (array.size() > kMaxArchivedListItems) return std::nullopt;
    SerializedListItems items;
    for (const QCborValue& element : array) {
        std::unique_ptr<BaseReferenceListItem> item = decodeListItem(element);
        // typeid compares the exact class, so a subclass of the required kind is refused too. One
        // bad element refuses the whole array.
        if (!item || (requiredKind && typeid(*item) != *requiredKind)) return std::nullopt;
        items.append(std::move(item));
    }
    return items;
}

QCborMap ReferenceListArchive::encodeReferenceList(const BaseReferenceList& list) {
    QCborMap coder;
    coder.insert(kClassKey, list.archiveClassName());
    list.encodeWithCoder(coder);
    return coder;
}

std::unique_ptr<BaseReferenceList>
ReferenceListArchive::decodeReferenceList(const QCborValue& value) {
    if (!value.isMap()) return nullptr;
    const QCborMap coder = value.toMap();
    const QCborValue kind = coder.value(kClassKey);
    if (!kind.isString()) return nullptr;
    std::unique_ptr<BaseReferenceList> list = makeListOfClass(kind.toString());
    if (!list || !list->initWithCoder(coder)) return nullptr;
    return list;
}

QByteArray ReferenceListArchive::archivedDataWithRootObject(const QCborValue& root) {
    return root.toCbor();
}

QCborValue ReferenceListArchive::unarchiveObjectWithData(const QByteArray& data) {
    QCborStreamReader reader(data);
    if (!skipValueWithinDepth(reader, 0) || reader.lastError() != QCborError::NoError ||
        reader.currentOffset() != data.size())
        return QCborValue();
    QCborParserError error;
    QCborValue value = QCborValue::fromCbor(data, &error);
    if (error.error != QCborError::NoError) return QCborValue();
    return value;
}
