// The editor window's part in an export: the Export command, what AudioExportController asks of
// the window, and the status and undo protection while it runs. The export itself, and telling
// its outcome, are AudioExportController's.
#include "Editor/Control/EditWindowController.h"

#include "AudioData/AudioDataManager.h"
#include "AudioData/AudioPlayManager.h"
#include "BatchConverter/BCControl/FormatInfo.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Model/SplitMarkInformation.h"

#include <QHBoxLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

// Creates the export controller and its button, and answers what the controller asks of the window
// through the delegate set here. Starting and ending an export switch the window's status and the
// undo protection as a pair, and the exportEnded signal leads to exportDidEnd, which also carries
// out a close that was put off until then.
void EditWindowController::makeExportController() {
    audioExportController_ = std::make_unique<AudioExportController>(
        FormatInfo::fromResource(),
        audioDataManager_ ? audioDataManager_->workspacePath() : QString());
    audioExportController_->setDelegate(this);

    auto* row = new QHBoxLayout(accessoryView_);
    row->setContentsMargins(0, 0, 0, 0);
    btnExport_ = new QPushButton(tr("Export…"), accessoryView_);
    btnExport_->setObjectName(QStringLiteral("exportButton"));
    btnExport_->setToolTip(tr("Export the document, one file per segment"));
    btnExport_->setAccessibleName(tr("Export"));
    btnExport_->setAccessibleDescription(btnExport_->toolTip());
    // The space bar belongs to the window (play and pause), not to the last button clicked.
    btnExport_->setFocusPolicy(Qt::NoFocus);
    row->addWidget(btnExport_);
    connect(btnExport_, &QPushButton::clicked, this, &EditWindowController::exportAudioAction);
    updateControlAvailability();
    connect(audioExportController_.get(), &AudioExportController::exportEnded, this,
            &EditWindowController::exportDidEnd);
}

void EditWindowController::exportAudioAction() {
    // The button is connected straight to this method, past the menu validation, so the question
    // is asked here.
    if (!canExport()) return;
    audioExportController_->exportAudio();
}

QWidget* EditWindowController::exportWindow() {
    return mainWindow();
}

CVFFMovie* EditWindowController::exportMovie() {
    return audioPlayManager_->movie();
}

std::vector<AudioExportMark> EditWindowController::getExportSplitMarkInfors() {
    std::vector<AudioExportMark> copies;
    for (const SplitMarkInformation* mark : audioEditViewController_->getExportSplitMarkInfors())
        copies.push_back({mark->markTime(), *mark->ID3Infor()});
    return copies;
}

double EditWindowController::getAudioLength() {
    return lengthOfDataSource();
}

void EditWindowController::willStartExporting() {
    setOperationStatus(DocumentStatus::Exporting);
    if (delegate_) delegate_->editWindowControllerStartUndoProtection();
}

void EditWindowController::willEndExporting() {
    // The status becomes Idle even if the export was started during playback.
    setOperationStatus(DocumentStatus::Idle);
    if (delegate_) delegate_->editWindowControllerEndUndoProtection();
}

ResultLineView* EditWindowController::exportResultLine() {
    return resultLine_;
}

void EditWindowController::exportDidEnd() {
    if (delegate_) delegate_->editWindowControllerDidEndExport();
    if (closeAfterExport_) {
        // Reset before the close, so the request is carried out once.
        closeAfterExport_ = false;
        QWidget* w = window();
        // The close waits for the event loop, so the controller's signal has returned before the
        // window goes. With w as context, the call is dropped if the window is destroyed first.
        QTimer::singleShot(0, w, [w] { w->close(); });
    }
}
