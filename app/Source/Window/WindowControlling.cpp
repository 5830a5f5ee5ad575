/*
 * Brings a controller's window forward and restarts its opacity fade.
 */
#include "Window/WindowControlling.h"

#include <QPropertyAnimation>
#include <QWidget>

void WindowControlling::showWindow() {
    QWidget* w = window();
    w->show();
    w->raise();
    w->activateWindow();
}

void WindowControlling::fadeWindow(QPropertyAnimation* animation, float alpha) {
    QWidget* w = window();
    if (!animation || !w) return;
    if (animation->state() != QAbstractAnimation::Stopped) {
        animation->stop();
        animationDidStopFinished(animation, false);
    }
    // Starting from the present opacity avoids a jump when a fade is reversed halfway. The target
    // is clamped, so 1.5 becomes 1.
    animation->setStartValue(w->windowOpacity());
    animation->setEndValue(qBound(0.0, double(alpha), 1.0));
    animation->start();
}
