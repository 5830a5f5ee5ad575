// The editor window's side of the export: the Export button, the answers the export gives the
// engine, and the window's status and controls while it runs.
#include "Editor/Control/EditWindowController.h"

#include "AudioData/AudioPlayManager.h"
#include "BatchConverter/BCControl/FormatInfo.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/AudioExportController.h"
#include "Editor/Model/SplitMarkInformation.h"

#include <QHBoxLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QSlider>

void EditWindowController::makeExportController() {
    audioExportController_ = std::make_unique<AudioExportController>(FormatInfo::fromResource());
    audioExportController_->setDelegate(this);

    auto* row = new QHBoxLayout(accessoryView_);
    row->setContentsMargins(0, 0, 0, 0);
    btnExport_ = new QPushButton(QStringLiteral("Export…"), accessoryView_);
    btnExport_->setToolTip(QStringLiteral("Export the document, one file per segment"));
    // The space bar belongs to the window (play and pause), not to the last button clicked.
    btnExport_->setFocusPolicy(Qt::NoFocus);
    row->addWidget(btnExport_);
    connect(btnExport_, &QPushButton::clicked, this, &EditWindowController::exportAudioAction);
    // Every change that may make export available or not is announced to the menus.
    connect(this, &FunctionWndController::menuValidationChanged, btnExport_,
            [this] { btnExport_->setEnabled(canExport()); });
    btnExport_->setEnabled(false);
}

void EditWindowController::exportAudioAction() {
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

float EditWindowController::getAudioLength() {
    return float(lengthOfDataSource());
}

void EditWindowController::enableControlsAroundExport(bool enable) {
    for (QWidget* control : std::initializer_list<QWidget*>{
             btnRecordOrStop_, btnPlayOrStop_, btnSeekToLastSplit_, btnSeekToNextSplit_,
             btnPlayLoop_, btnAddSplit_, btnShowID3AndSplit_, sldResizeRatio_,
             btnZoomInResizeRatio_, btnZoomOutResizeRatio_})
        control->setEnabled(enable);
}

void EditWindowController::willStartExporting() {
    setOperationStatus(Exporting);
    if (delegate_) delegate_->editWindowControllerStartUndoProtection();
    enableControlsAroundExport(false);
}

void EditWindowController::willEndExporting() {
    setOperationStatus(Idle);
    if (delegate_) delegate_->editWindowControllerEndUndoProtection();
    enableControlsAroundExport(true);
}
