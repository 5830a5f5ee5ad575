/*
 * Brings windows to the front and builds the property animations that fade them. A caller first
 * gets a configured animation that has not started, then passes it to fadeWindow, which sets both
 * end values and starts it. The controller hears of the end through animationDidStopFinished: true
 * after a full run, false when a new fade cuts it short.
 */
#include "Control/ToolControl.h"
#include "Control/WindowControlling.h"

#include <QPropertyAnimation>
#include <QWidget>

void WindowControlling::showWindow() {
    QWidget* w = window();
    w->show();
    w->raise();
    w->activateWindow();
}

void ToolControl::showWindowNib(WindowControlling* controller) {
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

QPropertyAnimation* ToolControl::setDurationForWindowAnimationDurationKey(
    QWidget* window, double duration, const QString& key, WindowControlling* controller) {
    if (!window || key.isEmpty()) return nullptr;
    // Callers speak of the window's "alphaValue"; in Qt that is the window opacity.
    const QByteArray property =
        key == QLatin1String("alphaValue") ? QByteArray("windowOpacity") : key.toLatin1();
    // The window is also the parent, so the animation is deleted with it.
    auto* animation = new QPropertyAnimation(window, property, window);
    animation->setObjectName(QStringLiteral("windowAnimation:") + key);
    // Seconds become whole milliseconds: 0.25 gives 250, a negative duration 0.
    animation->setDuration(qMax(0, qRound(duration * 1000.0)));
    if (controller) {
        QObject::connect(animation, &QAbstractAnimation::finished, window, [controller, animation] {
            controller->animationDidStopFinished(animation, true);
        });
    }
    return animation;
}

void WindowControlling::fadeWindow(QPropertyAnimation* animation, float alpha) {
    QWidget* w = window();
    if (!animation || !w) return;
    // QAbstractAnimation does not emit finished when stopped early, so the interrupted run is
    // reported by hand.
    if (animation->state() != QAbstractAnimation::Stopped) {
        animation->stop();
        animationDidStopFinished(animation, false);
    }
    animation->setStartValue(w->windowOpacity());
    animation->setEndValue(qBound(0.0, double(alpha), 1.0));
    animation->start();
}
