/*
 * Answers accessibility queries about a meter in decibels. Once install() has registered the
 * factory, Qt uses it to build one of these for a meter it is asked about. No reading is stored:
 * number and words both come from the view's current ratio through decibels(), and a lit clip
 * light takes priority in the words even after the level has dropped.
 */
#include "View/IndicatorViewAccessible.h"

#include "View/IndicatorView.h"

#include <QLocale>

#include <cmath>

namespace {
QAccessibleInterface* factory(const QString&, QObject* object) {
    if (auto* view = qobject_cast<IndicatorView*>(object)) return new IndicatorViewAccessible(view);
    return nullptr;
}
} // namespace

IndicatorViewAccessible::IndicatorViewAccessible(IndicatorView* view)
    : QAccessibleWidget(view, QAccessible::ProgressBar) {}

void IndicatorViewAccessible::install() {
    static const bool installed = (QAccessible::installFactory(factory), true);
    Q_UNUSED(installed);
}

double IndicatorViewAccessible::decibels(double ratio) {
    // The negated test also catches NaN, along with zero and negatives, which have no usable
    // logarithm. Above zero, 0.5 gives about -6, 0.0001 gives -80 and is raised to -60, and 2.0
    // gives about +6 and is cut to 0.
    if (!(ratio > 0)) return kMinimumDb;
    return std::clamp(20.0 * std::log10(ratio), kMinimumDb, 0.0);
}

IndicatorView* IndicatorViewAccessible::view() const {
    return static_cast<IndicatorView*>(widget());
}

void* IndicatorViewAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast shifts the pointer to the value-interface base; a plain this passed through void*
    // would give Qt the wrong subobject.
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant IndicatorViewAccessible::currentValue() const {
    return std::round(decibels(view()->currentDisplayRatio()));
}

QString IndicatorViewAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && view()->accessibleName().isEmpty())
        return IndicatorView::tr("Input level");
    if (t == QAccessible::Value ||
        (t == QAccessible::Description && view()->accessibleDescription().isEmpty())) {
        if (view()->biggerThanMaxRatioOnce()) return IndicatorView::tr("clipped");
        if (!view()->isEnabled() || view()->currentDisplayRatio() <= 0)
            return IndicatorView::tr("silent");
        //: A level in decibels of full scale, as a meter shows it.
        return IndicatorView::tr("%1 dB").arg(
            QLocale().toString(currentValue().toDouble(), 'f', 0));
    }
    return QAccessibleWidget::text(t);
}
