#pragma once

#include "Editor/Model/BaseReferenceListItem.h"

#include <QString>

// A stretch of one channel of one loaded audio file, or silence when it has no name.
// nameID is the data item's identifier followed by "_0" (left) or "_1" (right); a null QString
// means none (silence). startPoint is the source time in that channel.
class AudioReferenceListItem : public BaseReferenceListItem {
public:
    explicit AudioReferenceListItem(const QString& nameID = QString(), double startPoint = 0.0,
                                    double rangeLength = 0.0);

    static std::unique_ptr<AudioReferenceListItem>
    audioReferenceListItemWithNameIDStartPointRangeLength(const QString& nameID, double startPoint,
                                                          double rangeLength);

    std::unique_ptr<BaseReferenceListItem> duplicationOfReferenceListItem() const override;
    void encodeWithCoder(QCborMap& coder) const override;
    bool initWithCoder(const QCborMap& coder) override;
    QString archiveClassName() const override;
    QString description() const override;

    const QString& nameID() const { return nameID_; }
    void setNameID(const QString& nameID) { nameID_ = nameID; }
    bool isSilence() const { return nameID_.isNull(); }

private:
    QString nameID_;
};
