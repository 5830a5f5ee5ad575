/*
 * Creates, copies and archives stretches of audio or silence, with a null name as the mark of
 * silence. Archiving keeps null and empty names apart: a null name writes no entry, while an entry
 * holding a string, even an empty one, reads back as a name.
 */
#include "Editor/Model/AudioReferenceListItem.h"

#include <QCborMap>

namespace {
const QString kNameIDKey = QStringLiteral("ItemAudioNameID");
}

AudioReferenceListItem::AudioReferenceListItem(const QString& nameID, double startPoint,
                                               double rangeLength)
    : BaseReferenceListItem(startPoint, rangeLength), nameID_(nameID) {}

std::unique_ptr<AudioReferenceListItem>
AudioReferenceListItem::audioReferenceListItemWithNameIDStartPointRangeLength(const QString& nameID,
                                                                              double startPoint,
                                                                              double rangeLength) {
    return std::make_unique<AudioReferenceListItem>(nameID, startPoint, rangeLength);
}

std::unique_ptr<BaseReferenceListItem>
AudioReferenceListItem::duplicationOfReferenceListItem() const {
    auto copy = std::make_unique<AudioReferenceListItem>(nameID_);
    copyBaseFieldsTo(*copy);
    return copy;
}

void AudioReferenceListItem::encodeWithCoder(QCborMap& coder) const {
    BaseReferenceListItem::encodeWithCoder(coder);
    if (!nameID_.isNull()) coder.insert(kNameIDKey, nameID_);
}

bool AudioReferenceListItem::initWithCoder(const QCborMap& coder) {
    const QCborValue name = coder.value(kNameIDKey);
    // The name's type is checked before the base class reads its fields, so a wrong type leaves
    // this item unchanged.
    if (!name.isUndefined() && !name.isNull() && !name.isString()) return false;
    if (!BaseReferenceListItem::initWithCoder(coder)) return false;
    // An empty name is still a name; only an absent one is silence.
    nameID_ = name.isString() ? name.toString() : QString();
    // Should toString give a null string for empty text, a non-null empty one replaces it;
    // otherwise isSilence would report silence.
    if (name.isString() && nameID_.isNull()) nameID_ = QString::fromLatin1("", 0);
    return true;
}

QString AudioReferenceListItem::archiveClassName() const {
    return QStringLiteral("AudioReferenceListItem");
}

QString AudioReferenceListItem::description() const {
    // Both times are source times: start 1.5 with length 2 prints 1.500 and 3.500.
    return (nameID_.isNull() ? QStringLiteral("(null)") : nameID_) +
           QString::asprintf("\tStart:%7.3f\tEnd:%7.3f", startPoint(),
                             startPoint() + rangeLength());
}
