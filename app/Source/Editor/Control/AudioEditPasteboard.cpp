/*
 * Turns a record of copied channels into clipboard data and back. Writing goes from the record to
 * a CBOR map with one entry per side present, then to archived bytes, then to a QMimeData that
 * also carries this process's id. Reading checks for the payload type first, decodes, and compares
 * that id to tell whether the copy came from elsewhere.
 */
#include "Editor/Control/AudioEditPasteboard.h"

#include "Editor/Model/ReferenceListArchive.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

namespace {

QClipboard* clipboardOr(QClipboard* clipboard) {
    return clipboard ? clipboard : QGuiApplication::clipboard();
}

} // namespace

QByteArray AudioEditPasteboard::archivedDataOfRecord(const Record& record) {
    QCborMap map;
    if (record.left) map.insert(TSRKeyOfDoubleLeftTypeValue, record.left->archivedMap());
    if (record.right) map.insert(TSRKeyOfDoubleRightTypeValue, record.right->archivedMap());
    return ReferenceListArchive::archivedDataWithRootObject(map);
}

std::optional<AudioEditPasteboard::Record>
AudioEditPasteboard::recordFromArchivedData(const QByteArray& data) {
    const QCborValue root = ReferenceListArchive::unarchiveObjectWithData(data);
    if (!root.isMap()) return std::nullopt;
    const QCborMap map = root.toMap();
    Record record;
    for (const auto& [key, slot] : {std::pair{TSRKeyOfDoubleLeftTypeValue, &record.left},
                                    std::pair{TSRKeyOfDoubleRightTypeValue, &record.right}}) {
        // A missing side is allowed and stays empty, so a map with neither key still yields a
        // record; only a present entry that fails to decode refuses everything.
        if (!map.contains(key)) continue;
        *slot = AudioEditChannelCopy::fromArchivedMap(map.value(key));
        if (!*slot) return std::nullopt;
    }
    return record;
}

QMimeData* AudioEditPasteboard::mimeDataOfRecord(const Record& record) {
    auto* data = new QMimeData;
    // This type is only a marker with no bytes; hasAudioEditData and readRecord look at the next
    // one.
    data->setData(TSRAudioEditDataPboardType, QByteArray());
    data->setData(TSRAudioEditDataType, archivedDataOfRecord(record));
    data->setData(TSRAudioEditOriginType, QByteArray::number(QCoreApplication::applicationPid()));
    return data;
}

void AudioEditPasteboard::writeRecord(const Record& record, QClipboard* clipboard) {
    if (QClipboard* board = clipboardOr(clipboard)) board->setMimeData(mimeDataOfRecord(record));
}

bool AudioEditPasteboard::hasAudioEditData(QClipboard* clipboard) {
    QClipboard* board = clipboardOr(clipboard);
    const QMimeData* data = board ? board->mimeData() : nullptr;
    return data && data->hasFormat(TSRAudioEditDataType);
}

std::optional<AudioEditPasteboard::Record> AudioEditPasteboard::readRecord(QClipboard* clipboard) {
    if (!hasAudioEditData(clipboard)) return std::nullopt;
    const QMimeData* data = clipboardOr(clipboard)->mimeData();
    std::optional<Record> record = recordFromArchivedData(data->data(TSRAudioEditDataType));
    // A clipboard without an origin entry gives empty bytes here, which never equal an id, so such
    // a record counts as foreign.
    if (record)
        record->foreign = data->data(TSRAudioEditOriginType) !=
                          QByteArray::number(QCoreApplication::applicationPid());
    return record;
}
