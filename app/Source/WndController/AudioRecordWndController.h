#pragma once

#include "WndController/FunctionWndController.h"

class IndicatorView;
class ShowRecordTimerView;

class AudioRecordWndControllerDelegate {
public:
    virtual ~AudioRecordWndControllerDelegate() = default;
    virtual void showGuideWnd() {}
};

// The Audio Recorder window. Closing it brings the launcher back.
class AudioRecordWndController : public FunctionWndController {
    Q_OBJECT
public:
    explicit AudioRecordWndController(AudioRecordWndControllerDelegate* delegate = nullptr);

    AudioRecordWndControllerDelegate* delegate() const { return delegate_; }
    void setDelegate(AudioRecordWndControllerDelegate* delegate) { delegate_ = delegate; }

    void showGuideWnd();

protected:
    bool windowShouldClose() override;

private:
    AudioRecordWndControllerDelegate* delegate_ = nullptr;
    IndicatorView* levelBuiltInAudio_ = nullptr;
    IndicatorView* levelComputerAudio_ = nullptr;
    ShowRecordTimerView* showRecordTimerView_ = nullptr;
};
