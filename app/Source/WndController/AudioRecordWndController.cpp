#include "WndController/AudioRecordWndController.h"

#include "View/AudioRecordBackView.h"
#include "View/IndicatorView.h"
#include "View/NSBoxForBack.h"
#include "View/ShowRecordTimerView.h"

#include <QMainWindow>
#include <QVBoxLayout>

AudioRecordWndController::AudioRecordWndController(AudioRecordWndControllerDelegate* delegate)
    : FunctionWndController(QStringLiteral("Audio Recorder"), new AudioRecordBackView),
      delegate_(delegate) {
    QWidget* back = mainWindow()->centralWidget()->layout()->itemAt(1)->widget();
    auto* layout = new QVBoxLayout(back);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(12);
    showRecordTimerView_ = new ShowRecordTimerView(back);
    showRecordTimerView_->setFixedSize(showRecordTimerView_->sizeHint());
    layout->addWidget(showRecordTimerView_, 0, Qt::AlignHCenter);
    auto* meters = new NSBoxForBack(back);
    auto* meterLayout = new QVBoxLayout(meters);
    meterLayout->setContentsMargins(16, 14, 16, 14);
    meterLayout->setSpacing(10);
    levelBuiltInAudio_ = new IndicatorView(meters);
    levelComputerAudio_ = new IndicatorView(meters);
    meterLayout->addWidget(levelBuiltInAudio_);
    meterLayout->addWidget(levelComputerAudio_);
    layout->addWidget(meters);
    layout->addStretch(1);
    mainWindow()->resize(520, 360);
}

void AudioRecordWndController::showGuideWnd() {
    if (delegate_) delegate_->showGuideWnd();
}

bool AudioRecordWndController::windowShouldClose() {
    showGuideWnd();
    return true;
}
