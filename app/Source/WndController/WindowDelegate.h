#pragma once

class QWidget;

// Asked before a window closes at the user's request.
class WindowDelegate {
public:
    virtual ~WindowDelegate() = default;
    // false keeps the window open.
    virtual bool windowShouldClose(QWidget* window) {
        (void)window;
        return true;
    }
};
