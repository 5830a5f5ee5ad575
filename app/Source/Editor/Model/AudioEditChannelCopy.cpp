/*
 * Turns a copied span into a CBOR map and back, with one entry per item list. Empty lists are left
 * out when writing, and a missing entry reads back as an empty list, so the two directions agree.
 * Reading is all or nothing: one present entry that fails to decode rejects the whole map.
 */
#include "Editor/Model/AudioEditChannelCopy.h"

#include "Editor/Model/AudioReferenceListItem.h"
#include "Editor/Model/FadeRatioReferenceListItem.h"
#include "Editor/Model/ReferenceListArchive.h"

#include <QCborArray>

QCborMap AudioEditChannelCopy::archivedMap() const {
    QCborMap map;
    // With both lists empty the result is an empty map, which fromArchivedMap accepts as a copy
    // without items.
    if (!audioReferenceListItems.isEmpty())
        map.insert(TSRKeyOfAudioReferenceList,
                   ReferenceListArchive::encodeSerializedListItems(audioReferenceListItems));
    if (!fadeRatioReferenceListItems.isEmpty())
        map.insert(TSRKeyOfFadeRatioReferenceList,
                   ReferenceListArchive::encodeSerializedListItems(fadeRatioReferenceListItems));
    return map;
}

std::optional<AudioEditChannelCopy> AudioEditChannelCopy::fromArchivedMap(const QCborValue& value) {
    if (!value.isMap()) return std::nullopt;
    const QCborMap map = value.toMap();
    AudioEditChannelCopy copy;
    if (map.contains(TSRKeyOfAudioReferenceList)) {
        auto items = ReferenceListArchive::decodeSerializedListItemsOf<AudioReferenceListItem>(
            map.value(TSRKeyOfAudioReferenceList));
        if (!items) return std::nullopt;
        copy.audioReferenceListItems = std::move(*items);
    }
    if (map.contains(TSRKeyOfFadeRatioReferenceList)) {
        auto items = ReferenceListArchive::decodeSerializedListItemsOf<FadeRatioReferenceListItem>(
            map.value(TSRKeyOfFadeRatioReferenceList));
        if (!items) return std::nullopt;
        copy.fadeRatioReferenceListItems = std::move(*items);
    }
    return copy;
}
