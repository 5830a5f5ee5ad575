#include "WndController/AudioConvertWindowController.h"

#include "View/MainTopBackView.h"

#include <QMainWindow>
#include <QVBoxLayout>

namespace {

QWidget* makeBody() {
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new MainTopBackView(body);
    top->setFixedHeight(64);
    layout->addWidget(top);
    layout->addStretch(1);
    return body;
}

} // namespace

AudioConvertWindowController::AudioConvertWindowController()
    : FunctionWndController(QStringLiteral("Batch Files Converter"), makeBody()) {
    mainWindow()->resize(760, 480);
}

void AudioConvertWindowController::showGuideWnd() {
    if (delegate_) delegate_->showGuideWnd();
}

bool AudioConvertWindowController::windowShouldClose() {
    showGuideWnd();
    return true;
}
