/*
 * Checks which archived values AudioEditChannelCopy::fromArchivedMap accepts and which entries
 * archivedMap writes. The arrays are encoded by ReferenceListArchive from lists of one item, so
 * the swapped cases fail because of the key an array sits under, not its encoding.
 */
#include "Editor/Model/AudioEditChannelCopy.h"

#include "Editor/Model/AudioReferenceListItem.h"
#include "Editor/Model/FadeRatioReferenceListItem.h"
#include "Editor/Model/ReferenceListArchive.h"

#include <QCborArray>
#include <QCborMap>

#include <gtest/gtest.h>

namespace {

SerializedListItems oneAudioItem() {
    SerializedListItems items;
    items.append(std::make_unique<AudioReferenceListItem>(QStringLiteral("a_0"), 0.0, 1.0));
    return items;
}

SerializedListItems oneRampItem() {
    SerializedListItems items;
    items.append(std::make_unique<FadeRatioReferenceListItem>(0.0, 1.0, 0.0, 1.0));
    return items;
}

} // namespace

TEST(AudioEditChannelCopyTest, ArchiveRefusesForeignContents) {
    const QCborArray fadeItems = ReferenceListArchive::encodeSerializedListItems(oneRampItem());
    const QCborArray audio = ReferenceListArchive::encodeSerializedListItems(oneAudioItem());
    struct Case {
        const char* what;
        QCborValue value;
        bool accepted;
    };
    // Each entry may be missing, so an empty map is accepted. An entry that is present must be an
    // array whose items are of the kind its key stands for; one wrong entry refuses the whole
    // value.
    const Case cases[] = {
        {"both entries",
         QCborMap{{AudioEditChannelCopy::TSRKeyOfAudioReferenceList, audio},
                  {AudioEditChannelCopy::TSRKeyOfFadeRatioReferenceList, fadeItems}},
         true},
        {"no entries", QCborMap{}, true},
        {"not a map", QCborValue(QStringLiteral("x")), false},
        {"gains under the audio key",
         QCborMap{{AudioEditChannelCopy::TSRKeyOfAudioReferenceList, fadeItems}}, false},
        {"audio under the gain key",
         QCborMap{{AudioEditChannelCopy::TSRKeyOfFadeRatioReferenceList, audio}}, false},
        {"not an array", QCborMap{{AudioEditChannelCopy::TSRKeyOfAudioReferenceList, 7}}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AudioEditChannelCopy::fromArchivedMap(c.value).has_value(), c.accepted) << c.what;

    // The gain list stays empty, and its key is then left out instead of holding an empty array.
    // Reading accepts such a map, as the cases above show.
    AudioEditChannelCopy onlyAudio;
    onlyAudio.audioReferenceListItems = oneAudioItem();
    const QCborMap map = onlyAudio.archivedMap();
    EXPECT_TRUE(map.contains(AudioEditChannelCopy::TSRKeyOfAudioReferenceList));
    EXPECT_FALSE(map.contains(AudioEditChannelCopy::TSRKeyOfFadeRatioReferenceList));
}
