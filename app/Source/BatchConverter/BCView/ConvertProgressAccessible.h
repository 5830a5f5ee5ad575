#pragma once

#include <QAccessibleWidget>

class ConvertProgressView;

// The batch's progress bar for a screen reader: a progress bar whose value is the percentage
// done, from 0 to 100.
class ConvertProgressAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ConvertProgressAccessible(ConvertProgressView* view);

    void* interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {} // shown, not set
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};
