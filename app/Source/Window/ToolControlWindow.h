#pragma once

#include <QString>

class QPropertyAnimation;
class QWidget;
class WindowControlling;

// The window operations shared by several windows; the rest of ToolControl needs no widgets.
class ToolControlWindow {
public:
    ToolControlWindow() = delete;

    // Shows the controller's window and brings it to the front.
    static void showWindowNib(WindowControlling* controller);
    // Makes a fade of `duration` seconds for the window property named by `key` ("alphaValue"
    // is the window opacity); the window owns it, and its end is reported to `controller`.
    static QPropertyAnimation*
    setDurationForWindowAnimationDurationKey(QWidget* window, double duration, const QString& key,
                                             WindowControlling* controller);
};
