#pragma once

class QPropertyAnimation;
class QWidget;

// What the shared window helpers need from a window's controller. The window itself stays a
// plain widget; the controller owns it and hears about its fades.
class WindowControlling {
public:
    virtual ~WindowControlling() = default;

    // The controller's top-level window; never null once the controller exists.
    virtual QWidget* window() const = 0;

    // Brings an already visible window forward.
    virtual void showWindow();

    // Animates the window's opacity from its current value to `alpha` (0..1).
    virtual void windowAnimationAlpha(float alpha) { (void)alpha; }

    // Called when a fade installed by ToolControlWindow::setDurationForWindowAnimationDurationKey
    // ends; `finished` is false when a newer fade cut it short.
    virtual void animationDidStopFinished(QPropertyAnimation* animation, bool finished) {
        (void)animation;
        (void)finished;
    }

protected:
    // Runs `animation` from the window's current opacity to `alpha`. A fade still running is
    // stopped first and reported as not finished, so its end is never taken for the new one's.
    void fadeWindow(QPropertyAnimation* animation, float alpha);
};
