/*
 * Declares the converter window and the delegate interface through which it asks for the guide
 * window.
 */
#pragma once

#include "WndController/FunctionWndController.h"

class AudioConvertWindowControllerDelegate {
public:
    virtual ~AudioConvertWindowControllerDelegate() = default;
    virtual void showGuideWnd() {}
};

// The Batch Files Converter window. Closing it brings the launcher back.
class AudioConvertWindowController : public FunctionWndController {
    Q_OBJECT
public:
    AudioConvertWindowController();

    AudioConvertWindowControllerDelegate* delegate() const { return delegate_; }
    // The delegate is not owned: it must outlive this controller or be reset to null, because
    // closing the window calls it.
    void setDelegate(AudioConvertWindowControllerDelegate* delegate) { delegate_ = delegate; }

    void showGuideWnd();

protected:
    bool windowShouldClose() override;

private:
    AudioConvertWindowControllerDelegate* delegate_ = nullptr;
};
