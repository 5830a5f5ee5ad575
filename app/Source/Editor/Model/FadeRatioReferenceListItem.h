#pragma once

#include "Editor/Model/BaseReferenceListItem.h"

// A linear gain ramp from startValue to endValue over rangeLength seconds. Gains are linear
// factors, 0 silent, 1 unchanged, above 1 louder (an amplified span); startPoint carries no
// meaning for a ramp.
class FadeRatioReferenceListItem : public BaseReferenceListItem {
public:
    explicit FadeRatioReferenceListItem(double startPoint = 0.0, double rangeLength = 0.0,
                                        double startValue = 0.0, double endValue = 0.0);

    static std::unique_ptr<FadeRatioReferenceListItem>
    fadeRatioReferenceListItemWithStartPointRangeLengthStartValueEndValue(double startPoint,
                                                                          double rangeLength,
                                                                          double startValue,
                                                                          double endValue);

    std::unique_ptr<BaseReferenceListItem> duplicationOfReferenceListItem() const override;
    void encodeWithCoder(QCborMap& coder) const override;
    bool initWithCoder(const QCborMap& coder) override;
    QString archiveClassName() const override;
    QString description() const override;

    // Amplifying twice by the most a dialog offers (+40 dB) stays inside; anything beyond is
    // not a gain a user asked for.
    static constexpr double kHighestGain = 1.0e6; // +120 dB

    // Clamped to 0..kHighestGain (NaN is stored as 0).
    double startValue() const { return startValue_; }
    void setStartValue(double value);
    double endValue() const { return endValue_; }
    void setEndValue(double value);

private:
    double startValue_ = 0.0;
    double endValue_ = 0.0;
};
