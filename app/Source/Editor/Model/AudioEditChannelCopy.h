#pragma once

#include "Editor/Model/SerializedListItems.h"

#include <QCborMap>
#include <QCborValue>
#include <QString>

#include <optional>

// What copying a span of one channel yields and pasting consumes: the serialized items of the
// channel's audio reference list and of its fade ratio list covering the span. An empty list of
// items stands for an absent entry (that list gave nothing for the span).
class AudioEditChannelCopy {
public:
    static inline const QString TSRKeyOfAudioReferenceList =
        QStringLiteral("TSRKeyOfAudioReferenceList");
    static inline const QString TSRKeyOfFadeRatioReferenceList =
        QStringLiteral("TSRKeyOfFadeRatioReferenceList");

    // AudioReferenceListItems.
    SerializedListItems audioReferenceListItems;
    // FadeRatioReferenceListItems.
    SerializedListItems fadeRatioReferenceListItems;

    // The keyed archive: a map with an entry under each key whose items are not empty.
    QCborMap archivedMap() const;
    // Refuses (nullopt) anything but a map whose present entries hold items of the right kind;
    // the bytes may come from the clipboard.
    static std::optional<AudioEditChannelCopy> fromArchivedMap(const QCborValue& value);
};
