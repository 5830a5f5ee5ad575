#pragma once

#include "Editor/Model/BaseReferenceListItem.h"

// A linear gain ramp from startValue to endValue over rangeLength seconds. Gains lie in 0..1
// (1 unchanged, 0 silent); startPoint carries no meaning for a ramp.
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

    // Clamped to 0..1 (NaN is stored as 0).
    double startValue() const { return startValue_; }
    void setStartValue(double value);
    double endValue() const { return endValue_; }
    void setEndValue(double value);

private:
    double startValue_ = 0.0;
    double endValue_ = 0.0;
};
