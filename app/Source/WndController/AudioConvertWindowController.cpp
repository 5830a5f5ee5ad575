/*
 * Sets up the converter window and, when it is asked to close, has the delegate show the guide
 * window before agreeing.
 */
#include "WndController/AudioConvertWindowController.h"

#include <QMainWindow>

AudioConvertWindowController::AudioConvertWindowController()
    : FunctionWndController(QStringLiteral("Batch Files Converter"), makeTopPanelBody()) {
    mainWindow()->resize(760, 480);
}

void AudioConvertWindowController::showGuideWnd() {
    if (delegate_) delegate_->showGuideWnd();
}

bool AudioConvertWindowController::windowShouldClose() {
    showGuideWnd();
    return true;
}
