#include "Editor/Control/EditWindowController.h"

#include "AudioData/AudioDataManager.h"
#include "AudioData/AudioPlayManager.h"
#include "AudioData/AudioRecordControl.h"
#include "BatchConverter/BCControl/FormatInfo.h"
#include "Control/FileManagerReveal.h"
#include "Control/ToolControl.h"
#include "Editor/Control/AudioEditController.h"
#include "Editor/Control/AudioEditPasteboard.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/AudioExportController.h"
#include "Editor/Control/EditWindowSession.h"
#include "Editor/Control/InsertMuteWindowController.h"
#include "Editor/Control/RecordDataProvider.h"
#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/Model/SplitMarkInformation.h"
#include "Editor/Model/UndoManager.h"
#include "Editor/View/AudioWaveformView.h"
#include "View/IndicatorView.h"
#include "View/ResultLineView.h"
#include "View/WndTitleBackView.h"
#include "WndController/ClosingQuestions.h"
#include "WndController/PromptHook.h"
#include "WndController/WindowDelegate.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <array>

namespace {

qint64 Static_WindowIndex = 0;

} // namespace

EditWindowController::EditWindowController(const QString& windowNibName,
                                           AudioDataManager* dataManager)
    : FunctionWndController(QStringLiteral("Audio Edit Window"), nullptr),
      audioDataManager_(dataManager), undoManager_(std::make_unique<UndoManager>()) {
    mainWindow()->setObjectName(windowNibName);
    leftAudioEditController_ = AudioEditController::audioEditControllerWithID(QStringLiteral("_0"));
    rightAudioEditController_ =
        AudioEditController::audioEditControllerWithID(QStringLiteral("_1"));
    audioPlayManager_ = std::make_unique<AudioPlayManager>();
    for (AudioEditController* channel :
         {leftAudioEditController_.get(), rightAudioEditController_.get()}) {
        channel->setDataManager(audioDataManager_);
        channel->setPlayManager(audioPlayManager_.get());
        channel->setUndoManager(undoManager_.get());
    }
    audioRecordControl_ = std::make_unique<AudioRecordControl>();
    audioRecordControl_->setDelegate(this);
    leftRecordDataProvider_ = std::make_unique<RecordDataProvider>();
    rightRecordDataProvider_ = std::make_unique<RecordDataProvider>();
    leftRecordDataProvider_->setAudioRecordControl(audioRecordControl_.get());
    rightRecordDataProvider_->setAudioRecordControl(audioRecordControl_.get());
    insertMuteWndController_ = std::make_unique<InsertMuteWindowController>();
    audioEditViewController_ = std::make_unique<AudioEditViewController>();
    audioEditViewController_->setDelegate(this);
    audioEditViewController_->setUndoManager(undoManager_.get());
    makeCoordinators();
    session_ = std::make_unique<EditWindowSession>(
        *this, *audioEditViewController_, *leftAudioEditController_, *rightAudioEditController_,
        *undoManager_, audioDataManager_,
        audioDataManager_ ? audioDataManager_->workspacePath() : QString());
    connect(session_.get(), &EditWindowSession::modifiedChanged, this,
            &EditWindowController::updateWindowTitle);
    connect(audioEditViewController_->splitMarkInforManager(), &SplitMarkInforManager::marksEdited,
            session_.get(), &EditWindowSession::noteMarksEdited);
    opening_->setSessionOpener(
        [this](const QString& path) { return session_->openSessionFile(path); });
    connect(session_.get(), &EditWindowSession::openInNewWindow, this, [this](const QString& path) {
        if (delegate_) delegate_->openSessionInNewWindow(path);
    });
    connect(session_.get(), &EditWindowSession::autosaveFailed, this,
            [this](const QString& message) { mainWindow()->statusBar()->showMessage(message); });
    connect(audioEditViewController_.get(), &AudioEditViewController::resizeRatioChanged, this,
            &EditWindowController::updateResizeRatio);

    // The shared menus ask again whenever an answer of validateMenuCommand may have changed.
    QUndoStack* stack = undoManager_->undoStack();
    for (auto signal : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
        connect(stack, signal, this, &FunctionWndController::menuValidationChanged);
    connect(stack, &QUndoStack::indexChanged, this, &FunctionWndController::menuValidationChanged);
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this,
                &FunctionWndController::menuValidationChanged);
    // The buttons follow the same answers as the menus, at the same moments.
    connect(this, &FunctionWndController::menuValidationChanged, this,
            &EditWindowController::updateControlAvailability);

    windowDidLoad();
}

EditWindowController::~EditWindowController() {
    // Nothing asks the shared menus again while the window comes apart.
    blockSignals(true);
    undoManager_->undoStack()->blockSignals(true);
    // A running export reads the channels through the playback source: it ends first.
    audioExportController_.reset();
    opening_.reset();
    stopPlaying();
    // The playback source stops asking the channels.
    playback_.reset();
    recording_.reset();
    undoManager_->removeAllActions();
    // Its autosave goes with the window; the stack must not ask for another meanwhile.
    session_.reset();
    for (AudioEditController* channel :
         {leftAudioEditController_.get(), rightAudioEditController_.get()})
        channel->setUndoManager(nullptr);
    // The views point at the pane and the channels: they go first, with the window's content.
    audioEditViewController_->setDelegate(nullptr);
    audioEditViewController_.reset();
    delete mainWindow()->takeCentralWidget();
}

void EditWindowController::makeCoordinators() {
    AudioEditViewController& pane = *audioEditViewController_;
    AudioEditController& left = *leftAudioEditController_;
    AudioEditController& right = *rightAudioEditController_;
    playback_ = std::make_unique<EditWindowPlayback>(*this, pane, left, right, *audioPlayManager_);
    connect(playback_.get(), &EditWindowPlayback::playingChanged, this,
            &EditWindowController::setPlayButtonPlaying);
    recording_ = std::make_unique<EditWindowRecording>(
        *this, EditWindowRecording::Parts{
                   pane, left, right, *leftRecordDataProvider_, *rightRecordDataProvider_,
                   *audioRecordControl_, *undoManager_, audioDataManager_,
                   audioDataManager_ ? audioDataManager_->workspacePath() : QString()});
    connect(recording_.get(), &EditWindowRecording::audioDevicesChanged, this,
            &EditWindowController::showAudioDevices);
    connect(recording_.get(), &EditWindowRecording::recordingChanged, this, [this](bool on) {
        if (delegate_) {
            if (on)
                delegate_->editWindowControllerStartUndoProtection();
            else
                delegate_->editWindowControllerEndUndoProtection();
        }
        setRecordingButtons(on);
    });
    connect(recording_.get(), &EditWindowRecording::loadingChanged, this,
            &EditWindowController::showOpeningProgress);
    opening_ = std::make_unique<EditWindowOpening>(*this, pane, left, right, *undoManager_,
                                                   audioDataManager_);
    connect(opening_.get(), &EditWindowOpening::decodingChanged, this,
            &EditWindowController::showOpeningProgress);
}

qint64 EditWindowController::staticWindowIndex() {
    return Static_WindowIndex;
}

void EditWindowController::windowDidLoad() {
    QMainWindow* window = mainWindow();
    window->setWindowOpacity(0.0);
    windowTitle_ = QStringLiteral("Audio Edit Window %1").arg(Static_WindowIndex++);
    updateWindowTitle();

    makeControlBar();
    makeExportController();

    levelBuiltInAudio_->setDataSource(this);
    levelBuiltInAudio_->updateIndicationActionEnableness(true);
    fillAudioDevices();

    AudioEditViewController* pane = audioEditViewController_.get();
    pane->leftAudioWaveformView()->setDataSource(leftAudioEditController_.get());
    pane->leftAudioWaveformView()->setRecordSource(leftRecordDataProvider_.get());
    pane->rightAudioWaveformView()->setDataSource(rightAudioEditController_.get());
    pane->rightAudioWaveformView()->setRecordSource(rightRecordDataProvider_.get());
    pane->updateOperationStatus(DocumentStatus::Idle);
    pane->updatePreview();
    updateResizeRatio();
    updateCurremtTime();
    updateControlAvailability();
    resultLine_ = new ResultLineView(window);
    window->statusBar()->addPermanentWidget(resultLine_, 1);
    window->resize(1040, 600);
}

bool EditWindowController::canCloseWindow() {
    if (operationStatus() == DocumentStatus::Recording) {
        // Not blocking: the recording goes on behind it.
        PromptHook::tell(window(),
                         PromptHook::alert(QStringLiteral(
                             "If you want to close window, please stop recording first")));
        return false;
    }
    if (isExporting()) {
        // Already stopping: the window closes when the export has ended.
        if (closeAfterExport_) return false;
        if (PromptHook::ask(window(), ClosingQuestions::stopExporting({windowTitle_})) ==
            ClosingQuestions::StopExporting)
            stopExporting(true);
        return false;
    }
    if (hasUnsavedChanges() && !discardConfirmed_) {
        const int answer =
            PromptHook::ask(window(), ClosingQuestions::discardChanges({windowTitle_}));
        if (answer == ClosingQuestions::Save && !session_->saveSessionAction()) return false;
        if (answer != ClosingQuestions::Save && answer != ClosingQuestions::Discard) return false;
    }
    // A long file being decoded stops at once instead of holding the window.
    opening_->cancelOpening();
    return true;
}

bool EditWindowController::hasUnsavedChanges() const {
    return session_ && session_->isModified();
}

void EditWindowController::updateWindowTitle() {
    QMainWindow* window = mainWindow();
    window->setWindowTitle(windowTitle_ + QStringLiteral("[*]"));
    const bool modified = session_ && session_->isModified();
    window->setWindowModified(modified);
    titleView()->setWndTitle(modified ? windowTitle_ + QLatin1Char('*') : windowTitle_);
}

bool EditWindowController::isExporting() const {
    return audioExportController_ && audioExportController_->isExporting();
}

void EditWindowController::stopExporting(bool closeAfter) {
    if (!isExporting()) return;
    closeAfterExport_ = closeAfterExport_ || closeAfter;
    audioExportController_->cancelExport();
}

bool EditWindowController::windowShouldClose() {
    return windowDelegate_ ? windowDelegate_->windowShouldClose(window()) : true;
}

bool EditWindowController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mainWindow()) {
        if (event->type() == QEvent::WindowActivate) {
            updateRecordStatusToDelegate();
        } else if (event->type() == QEvent::KeyPress) {
            // Only keys no control took reach the window.
            keyDown(static_cast<QKeyEvent*>(event)->key());
        }
    }
    return FunctionWndController::eventFilter(watched, event);
}

void EditWindowController::keyDown(int key) {
    if (key == Qt::Key_Space) playOrStopAction();
}

// --- state ---------------------------------------------------------------------------------

DocumentStatus EditWindowController::operationStatus() const {
    return audioEditViewController_->operationStatus();
}

void EditWindowController::setOperationStatus(DocumentStatus status) {
    audioEditViewController_->updateOperationStatus(status);
    emit menuValidationChanged();
}

double EditWindowController::lengthOfDataSource() const {
    return leftAudioEditController_->lengthOfDataSource();
}

void EditWindowController::updateRecordStatusToDelegate() {
    if (!delegate_) return;
    const DocumentStatus status = operationStatus();
    if (status == DocumentStatus::Recording || status == DocumentStatus::Exporting)
        delegate_->editWindowControllerStartUndoProtection();
    else
        delegate_->editWindowControllerEndUndoProtection();
}

void EditWindowController::newDocument() {
    if (delegate_) delegate_->newDocumentEditAudio();
}

double EditWindowController::getCurrentIndicatorDisplayRatio(IndicatorView* view) {
    (void)view;
    // The meter may still ask while the window comes apart.
    return recording_ ? recording_->builtInLevel() : 0.0;
}

void EditWindowController::availabilityChanged() {
    emit menuValidationChanged();
}

void EditWindowController::closeSplitAndID3Panel() {
    if (isShowingSplitAndID3_) showSplitID3OrNot();
}

void EditWindowController::reportNoSoundServer() {
    if (!soundServerMessage_.isEmpty()) return;
    soundServerMessage_ = QStringLiteral("No sound server could be reached: nothing can be heard "
                                         "or recorded.");
    mainWindow()->statusBar()->showMessage(soundServerMessage_);
}

void EditWindowController::showStateMessage(const QString& text) {
    mainWindow()->statusBar()->showMessage(text);
}

QWidget* EditWindowController::documentWindow() const {
    return window();
}

// --- availability --------------------------------------------------------------------------

bool EditWindowController::canStartRecord() const {
    return operationStatus() == DocumentStatus::Idle && !isOpeningFile() && recording_ &&
           recording_->hasInputDevice();
}

bool EditWindowController::canStopRecord() const {
    return operationStatus() == DocumentStatus::Recording && !recording_->isFinishing();
}

bool EditWindowController::canCutCopyDeleteFade() const {
    return operationStatus() == DocumentStatus::Idle &&
           audioEditViewController_->canCutCopyDeleteFade();
}

bool EditWindowController::canPaste() const {
    return operationStatus() == DocumentStatus::Idle && AudioEditPasteboard::hasAudioEditData();
}

bool EditWindowController::canSelectAllReturnToOrigin() const {
    return operationStatus() == DocumentStatus::Idle && lengthOfDataSource() != 0;
}

bool EditWindowController::canOpen() const {
    return operationStatus() == DocumentStatus::Idle && !isOpeningFile();
}

bool EditWindowController::canExport() const {
    const DocumentStatus status = operationStatus();
    return (status == DocumentStatus::Playing || status == DocumentStatus::Idle) &&
           lengthOfDataSource() != 0 && !isOpeningFile();
}

bool EditWindowController::canSplit() const {
    return lengthOfDataSource() != 0;
}

bool EditWindowController::canPlay() const {
    const DocumentStatus status = operationStatus();
    return (status == DocumentStatus::Idle || status == DocumentStatus::Playing) &&
           lengthOfDataSource() != 0;
}

bool EditWindowController::isControlAvailable(Control control) const {
    const DocumentStatus status = operationStatus();
    switch (control) {
    case Control::RecordOrStop:
        return canStartRecord() || canStopRecord();
    case Control::PlayOrStop:
    case Control::SeekToLastSplit:
    case Control::SeekToNextSplit:
    case Control::PlayLoop:
        return canPlay();
    case Control::FadeIn:
        return validateMenuCommand(MenuCommand::FadeIn);
    case Control::FadeOut:
        return validateMenuCommand(MenuCommand::FadeOut);
    case Control::AddSplit:
        return validateMenuCommand(MenuCommand::Split);
    case Control::ShowID3AndSplit:
        return status == DocumentStatus::Idle;
    case Control::Zoom:
        return status != DocumentStatus::Exporting;
    case Control::Export:
        return validateMenuCommand(MenuCommand::Export);
    }
    return false;
}

void EditWindowController::updateControlAvailability() {
    if (!audioEditViewController_ || !btnRecordOrStop_) return;
    struct Entry {
        Control control;
        std::array<QWidget*, 3> widgets; // unused places stay null
    };
    const Entry entries[] = {
        {Control::RecordOrStop, {btnRecordOrStop_}},
        {Control::PlayOrStop, {btnPlayOrStop_}},
        {Control::SeekToLastSplit, {btnSeekToLastSplit_}},
        {Control::SeekToNextSplit, {btnSeekToNextSplit_}},
        {Control::PlayLoop, {btnPlayLoop_}},
        {Control::FadeIn, {btnFadeIn_}},
        {Control::FadeOut, {btnFadeOut_}},
        {Control::AddSplit, {btnAddSplit_}},
        {Control::ShowID3AndSplit, {btnShowID3AndSplit_}},
        {Control::Zoom, {sldResizeRatio_, btnZoomInResizeRatio_, btnZoomOutResizeRatio_}},
        {Control::Export, {btnExport_}},
    };
    for (const Entry& entry : entries) {
        const bool available = isControlAvailable(entry.control);
        for (QWidget* widget : entry.widgets)
            if (widget) widget->setEnabled(available);
    }
}

bool EditWindowController::validateMenuCommand(MenuCommand command) const {
    // Asked by the shared menus while the window is being torn down (its focus moves).
    if (!audioEditViewController_) return false;
    const DocumentStatus status = operationStatus();
    switch (command) {
    case MenuCommand::Open:
    case MenuCommand::OpenSession:
        return canOpen();
    case MenuCommand::SaveSession:
        return status != DocumentStatus::Recording;
    case MenuCommand::Undo:
        return status != DocumentStatus::Recording && status != DocumentStatus::Exporting &&
               undoManager_->canUndo();
    case MenuCommand::Redo:
        return status != DocumentStatus::Recording && status != DocumentStatus::Exporting &&
               undoManager_->canRedo();
    case MenuCommand::Cut:
    case MenuCommand::Copy:
    case MenuCommand::Delete:
    case MenuCommand::FadeIn:
    case MenuCommand::FadeOut:
        return canCutCopyDeleteFade();
    case MenuCommand::Paste:
        return canPaste();
    case MenuCommand::SelectAll:
    case MenuCommand::ReturnToOrigin:
        return canSelectAllReturnToOrigin();
    case MenuCommand::Split:
        return canSplit();
    case MenuCommand::StartRecording:
        return canStartRecord();
    case MenuCommand::StopRecording:
        return canStopRecord();
    case MenuCommand::Export:
        return canExport();
    default:
        return true;
    }
}

void EditWindowController::performMenuCommand(MenuCommand command) {
    switch (command) {
    case MenuCommand::New:
        newDocument();
        break;
    case MenuCommand::Open:
        openAction();
        break;
    case MenuCommand::SaveSession:
        session_->saveSessionAction();
        break;
    case MenuCommand::OpenSession:
        if (canOpen()) session_->openSessionAction();
        break;
    case MenuCommand::Undo:
        undoManager_->undo();
        break;
    case MenuCommand::Redo:
        undoManager_->redo();
        break;
    case MenuCommand::Cut:
        cutAction();
        break;
    case MenuCommand::Copy:
        copyAction();
        break;
    case MenuCommand::Paste:
        insertAction();
        break;
    case MenuCommand::Delete:
        deleteAction();
        break;
    case MenuCommand::SelectAll:
        selectAllAction();
        break;
    case MenuCommand::ReturnToOrigin:
        returnToOriginAction();
        break;
    case MenuCommand::FadeIn:
        fadeInAction();
        break;
    case MenuCommand::FadeOut:
        fadeOutAction();
        break;
    case MenuCommand::Mute:
        becomeMuteAction();
        break;
    case MenuCommand::InsertSilence:
        insertMuteAction();
        break;
    case MenuCommand::Split:
        splitAction();
        break;
    case MenuCommand::Export:
        exportAudioAction();
        break;
    case MenuCommand::StartRecording:
        startRecording();
        break;
    case MenuCommand::StopRecording:
        stopRecording();
        break;
    default:
        FunctionWndController::performMenuCommand(command);
        break;
    }
    emit menuValidationChanged();
}

// --- pane delegate -------------------------------------------------------------------------

void EditWindowController::updateDataSourceLengthValidation() {
    emit menuValidationChanged();
}

// What the pane passes is what canCutCopyDeleteFade asks it again.
void EditWindowController::updateFadeValidation(bool) {
    emit menuValidationChanged();
}

void EditWindowController::lengthOfDataSourceIsZero() {
    emit menuValidationChanged();
    setButtonImages(btnPlayOrStop_, QStringLiteral("Play1.png"), QStringLiteral("Play2.png"));
}

void EditWindowController::updateCurremtTime() {
    tldCurrentTime_->setText(audioEditViewController_->getStringRecordLineOfTime());
    const int channel = audioEditViewController_->getCurrentAudioReferenceEditType();
    lblEditChannel_->setText(channel == 0   ? QStringLiteral("Left channel")
                             : channel == 1 ? QStringLiteral("Right channel")
                                            : QString());
    lblEditChannel_->setVisible(channel == 0 || channel == 1);
}

void EditWindowController::didDraggingEntered() {
    QWidget* w = window();
    if (!w->isActiveWindow()) {
        w->raise();
        w->activateWindow();
    }
}

// --- zoom ----------------------------------------------------------------------------------

double EditWindowController::sliderValue() const {
    return double(sldResizeRatio_->value()) / kSliderSteps;
}

void EditWindowController::setSliderValue(double value) {
    // Only the user's moves zoom: a value written here must not come back as a zoom request.
    const QSignalBlocker blocker(sldResizeRatio_);
    sldResizeRatio_->setValue(int(std::lround(std::clamp(value, 0.0, 1.0) * kSliderSteps)));
}

void EditWindowController::updateResizeRatio() {
    setSliderValue(1.0 - audioEditViewController_->resizeRatioToSliderRatio());
}

void EditWindowController::adjustResizeRatio() {
    AudioEditViewController* pane = audioEditViewController_.get();
    pane->updateResizeRatio(pane->sliderRatioToResizeRatio(1.0 - sliderValue()));
    pane->updatePreivewFrame();
}

void EditWindowController::zoomInResize() {
    const double s = sliderValue();
    if (!(s < 1.0)) return;
    setSliderValue(std::min(s + 0.02, 1.0));
    adjustResizeRatio();
}

void EditWindowController::zoomOutResize() {
    const double s = sliderValue();
    if (!(s > 0.0)) return;
    setSliderValue(std::max(s - 0.02, 0.0));
    adjustResizeRatio();
}

void EditWindowController::showSplitID3OrNot() {
    if (operationStatus() != DocumentStatus::Idle) return;
    isShowingSplitAndID3_ = !isShowingSplitAndID3_;
    if (isShowingSplitAndID3_)
        audioEditViewController_->openSplitAndID3Management();
    else
        audioEditViewController_->closeSplitAndID3Management();
}

// --- playback and recording: their controls ----------------------------------------------

void EditWindowController::setPlayButtonPlaying(bool playing) {
    btnPlayOrStop_->setToolTip(playing ? QStringLiteral("Pause") : QStringLiteral("Play"));
    if (playing)
        setButtonImages(btnPlayOrStop_, QStringLiteral("Pause1.png"), QStringLiteral("Pause2.png"));
    else
        setButtonImages(btnPlayOrStop_, QStringLiteral("Play1.png"), QStringLiteral("Play2.png"));
    emit menuValidationChanged();
}

void EditWindowController::setRecordingButtons(bool recording) {
    btnRecordOrStop_->setToolTip(recording ? QStringLiteral("Stop Record")
                                           : QStringLiteral("Start Record"));
    setButtonImages(btnRecordOrStop_,
                    recording ? QStringLiteral("StopRecord.png") : QStringLiteral("Record.png"),
                    QString());
    emit menuValidationChanged();
}

double EditWindowController::recordStart() const {
    return operationStatus() == DocumentStatus::Recording ? recording_->recordStart()
                                                          : playback_->recordStart();
}

double EditWindowController::tempRecordLineTime() const {
    return operationStatus() == DocumentStatus::Recording ? recording_->tempRecordLineTime()
                                                          : playback_->tempRecordLineTime();
}

void EditWindowController::selectAudioDevice() {
    recording_->selectAudioDevice(popAudioDevices_->currentIndex());
}

void EditWindowController::setRecordAudioVolume() {
    const int value = sldRecordAudioVolume_->value();
    lblRecordAudioVolume_->setText(QString::asprintf("%d%%", value));
    recording_->setRecordAudioVolume(value);
}

// --- export: the window's answers to AudioExportController ---------------------------------

void EditWindowController::makeExportController() {
    audioExportController_ = std::make_unique<AudioExportController>(
        FormatInfo::fromResource(),
        audioDataManager_ ? audioDataManager_->workspacePath() : QString());
    audioExportController_->setDelegate(this);

    auto* row = new QHBoxLayout(accessoryView_);
    row->setContentsMargins(0, 0, 0, 0);
    btnExport_ = new QPushButton(QStringLiteral("Export…"), accessoryView_);
    btnExport_->setToolTip(QStringLiteral("Export the document, one file per segment"));
    // The space bar belongs to the window (play and pause), not to the last button clicked.
    btnExport_->setFocusPolicy(Qt::NoFocus);
    row->addWidget(btnExport_);
    connect(btnExport_, &QPushButton::clicked, this, &EditWindowController::exportAudioAction);
    updateControlAvailability();
    connect(audioExportController_.get(), &AudioExportController::exportEnded, this,
            &EditWindowController::exportDidEnd);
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

double EditWindowController::getAudioLength() {
    return lengthOfDataSource();
}

void EditWindowController::willStartExporting() {
    setOperationStatus(DocumentStatus::Exporting);
    if (delegate_) delegate_->editWindowControllerStartUndoProtection();
}

void EditWindowController::willEndExporting() {
    setOperationStatus(DocumentStatus::Idle);
    if (delegate_) delegate_->editWindowControllerEndUndoProtection();
}

ResultLineView* EditWindowController::exportResultLine() {
    return resultLine_;
}

void EditWindowController::exportDidEnd() {
    if (delegate_) delegate_->editWindowControllerDidEndExport();
    if (closeAfterExport_) {
        closeAfterExport_ = false;
        QWidget* w = window();
        QTimer::singleShot(0, w, [w] { w->close(); });
    }
}
