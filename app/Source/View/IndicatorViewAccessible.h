#pragma once

#include <QAccessibleWidget>

class IndicatorView;

// A level meter as assistive technology sees it: a progress bar whose value is the level in
// dB of full scale, from kMinimumDb (silence and below) to 0, its description the same in
// words ("-12 dB", "clipped"). Values are read when asked; a meter moving twenty times a
// second announces nothing by itself.
class IndicatorViewAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    static constexpr double kMinimumDb = -60.0;

    explicit IndicatorViewAccessible(IndicatorView* view);

    // Installed once, by the first meter made.
    static void install();
    // The level for a display ratio of full scale (0..1).
    static double decibels(double ratio);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 0.0; }
    QVariant minimumValue() const override { return kMinimumDb; }
    QVariant minimumStepSize() const override { return 1.0; }

private:
    IndicatorView* view() const;
};
