/*
 * Shows a controller's window and builds property animations that report their end to the
 * controller. An animation is returned stopped and without end values;
 * WindowControlling::fadeWindow can supply them and start it.
 */
#include "Window/ToolControlWindow.h"

#include "Window/WindowControlling.h"

#include <QPropertyAnimation>
#include <QWidget>

void ToolControlWindow::showWindowNib(WindowControlling* controller) {
    if (!controller || !controller->window()) return;
    QWidget* window = controller->window();
    if (window->isVisible()) {
        controller->showWindow();
        return;
    }
    window->show();
    window->raise();
    window->activateWindow();
}

QPropertyAnimation* ToolControlWindow::setDurationForWindowAnimationDurationKey(
    QWidget* window, double duration, const QString& key, WindowControlling* controller) {
    if (!window || key.isEmpty()) return nullptr;
    // Callers speak of the window's "alphaValue"; in Qt that is the window opacity.
    const QByteArray property =
        key == QLatin1String("alphaValue") ? QByteArray("windowOpacity") : key.toLatin1();
    auto* animation = new QPropertyAnimation(window, property, window);
    animation->setObjectName(QStringLiteral("windowAnimation:") + key);
    // Seconds become whole milliseconds: 0.25 gives 250, and a negative duration gives 0.
    animation->setDuration(qMax(0, qRound(duration * 1000.0)));
    if (controller) {
        // An animation stopped early does not emit finished, so this reports natural ends only.
        // The controller is captured as a bare pointer and must still exist then.
        QObject::connect(animation, &QAbstractAnimation::finished, window, [controller, animation] {
            controller->animationDidStopFinished(animation, true);
        });
    }
    return animation;
}
