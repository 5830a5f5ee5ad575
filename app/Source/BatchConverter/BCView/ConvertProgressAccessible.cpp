/*
 * Presents the progress bar to assistive technology, reading both the text and the number from the
 * view at the moment of the query, so no second copy can fall behind.
 */
#include "BatchConverter/BCView/ConvertProgressAccessible.h"

#include "BatchConverter/BCView/ConvertProgressView.h"

ConvertProgressAccessible::ConvertProgressAccessible(ConvertProgressView* view)
    : QAccessibleWidget(view, QAccessible::ProgressBar) {}

void* ConvertProgressAccessible::interface_cast(QAccessible::InterfaceType t) {
    // The value interface is a second base class, so the cast must happen before the pointer
    // becomes void*.
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString ConvertProgressAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) return static_cast<ConvertProgressView*>(widget())->percentText();
    return QAccessibleWidget::text(t);
}

QVariant ConvertProgressAccessible::currentValue() const {
    return static_cast<ConvertProgressView*>(widget())->percent();
}
