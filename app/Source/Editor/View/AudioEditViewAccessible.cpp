/*
 * Puts the waveform pane into Qt's accessibility tree. The installed factory wraps an
 * AudioEditView and answers null for other objects; text queries are then passed to the pane, so
 * no state is cached here.
 */
#include "Editor/View/AudioEditViewAccessible.h"

#include "Editor/View/AudioEditView.h"

namespace {

QAccessibleInterface* makeInterface(const QString& className, QObject* object) {
    // Not translated: a class name.
    if (className != QLatin1String("AudioEditView")) return nullptr;
    auto* view = qobject_cast<AudioEditView*>(object);
    return view ? new AudioEditViewAccessible(view) : nullptr;
}

} // namespace

AudioEditViewAccessible::AudioEditViewAccessible(AudioEditView* view)
    : QAccessibleWidget(view, QAccessible::Graphic) {}

AudioEditView* AudioEditViewAccessible::view() const {
    // The constructor takes only an AudioEditView, so the static cast names the right type.
    return static_cast<AudioEditView*>(widget());
}

QString AudioEditViewAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Description:
    case QAccessible::Value:
        return view()->stateDescription();
    case QAccessible::Help:
        return AudioEditView::usageHint();
    default:
        return QAccessibleWidget::text(t);
    }
}

void AudioEditViewAccessible::install() {
    // The static's initialiser runs once, so repeated calls add no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
