// The editor window's set-up, its life (closing, the questions before it) and the document
// status the coordinators share through EditDocumentHost.
#include "Editor/Control/EditWindowController.h"

#include "AudioData/AudioDataManager.h"
#include "AudioData/AudioPlayManager.h"
#include "AudioData/AudioRecordControl.h"
#include "Editor/Control/AudioEditController.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/EditWindowEffects.h"
#include "Editor/Control/EditWindowSession.h"
#include "Editor/Control/EditWindowSpectrogram.h"
#include "Editor/Control/InsertMuteWindowController.h"
#include "Editor/Control/RecordDataProvider.h"
#include "Editor/Control/SilenceMarksWindowController.h"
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

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>

namespace {

// Shared by every editor window of the process and only ever counted up, without a lock, so
// windows must be created on the UI thread. It starts at 0, so the first title is "Audio Edit
// Window 0".
qint64 Static_WindowIndex = 0;

} // namespace

// Builds from the inside out: channels and managers first, then the pane, then the coordinators
// that hold references to them, then the session and the controls. `dataManager` is not owned and
// may be null; the workspace path handed on is then empty.
EditWindowController::EditWindowController(const QString& windowNibName,
                                           AudioDataManager* dataManager)
    : FunctionWndController(tr("Audio Edit Window"), nullptr), audioDataManager_(dataManager),
      undoManager_(std::make_unique<UndoManager>()) {
    mainWindow()->setObjectName(windowNibName);
    leftAudioEditController_ = AudioEditController::audioEditControllerWithID(QStringLiteral("_0"));
    rightAudioEditController_ =
        AudioEditController::audioEditControllerWithID(QStringLiteral("_1"));
    audioPlayManager_ = std::make_unique<AudioPlayManager>();
    // Both channels get the same play manager and the same undo manager, so one undo step can
    // cover an edit of left and right together.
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
    silenceMarksWndController_ = std::make_unique<SilenceMarksWindowController>();
    audioEditViewController_ = std::make_unique<AudioEditViewController>();
    audioEditViewController_->setDelegate(this);
    audioEditViewController_->setUndoManager(undoManager_.get());
    // Must come after the pane, the channels, the record control and the providers, which it
    // dereferences unchecked, and before the session's wiring below, which needs opening_.
    makeCoordinators();
    session_ = std::make_unique<EditWindowSession>(
        *this, *audioEditViewController_, *leftAudioEditController_, *rightAudioEditController_,
        *undoManager_, audioDataManager_,
        audioDataManager_ ? audioDataManager_->workspacePath() : QString());
    connect(session_.get(), &EditWindowSession::modifiedChanged, this,
            &EditWindowController::updateWindowTitle);
    connect(audioEditViewController_->splitMarkInforManager(), &SplitMarkInforManager::marksEdited,
            session_.get(), &EditWindowSession::noteMarksEdited);
    // The callback uses session_ without a null check. The destructor resets opening_ before
    // session_, so that order has to stay.
    opening_->setSessionOpener(
        [this](const QString& path) { return session_->openSessionFile(path); });
    // The delegate is looked up when the signal arrives, not now, so one set after construction is
    // still found. Without a delegate the request is dropped.
    connect(session_.get(), &EditWindowSession::openInNewWindow, this, [this](const QString& path) {
        if (delegate_) delegate_->openSessionInNewWindow(path);
    });
    connect(session_.get(), &EditWindowSession::autosaveFailed, this,
            [this](const QString& message) { mainWindow()->statusBar()->showMessage(message); });
    connect(audioEditViewController_.get(), &AudioEditViewController::resizeRatioChanged, this,
            &EditWindowController::updateResizeRatio);

    // The shared menus ask again whenever an answer of validateMenuCommand may have changed.
    QUndoStack* stack = undoManager_->undoStack();
    // The two signals share one signature, which lets a single loop connect them; the bool they
    // carry is dropped, as listeners ask for the state themselves.
    for (auto signal : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
        connect(stack, signal, this, &FunctionWndController::menuValidationChanged);
    // Needed besides the two above: going from three undoable steps to two moves the index but
    // leaves canUndo true.
    connect(stack, &QUndoStack::indexChanged, this, &FunctionWndController::menuValidationChanged);
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this,
                &FunctionWndController::menuValidationChanged);
    // The buttons follow the same answers as the menus, at the same moments.
    connect(this, &FunctionWndController::menuValidationChanged, this,
            &EditWindowController::updateControlAvailability);

    // Makes the control bar and gives the views their sources, so the spectrograms are built last,
    // on a pane that is already set up.
    windowDidLoad();
    spectrogram_ = std::make_unique<EditWindowSpectrogram>(
        *audioEditViewController_, *leftAudioEditController_, *rightAudioEditController_,
        audioDataManager_, mainWindow());
}

// Takes the parts down by hand because work has to happen in between, such as pausing playback and
// emptying the undo stack. The channels, the undo manager and the play manager outlive this body
// and go with the members.
EditWindowController::~EditWindowController() {
    // Nothing asks the shared menus again while the window comes apart.
    blockSignals(true);
    // Emptying the stack further down changes its index and its undo state, which would otherwise
    // be signalled to listeners in the middle of the teardown.
    undoManager_->undoStack()->blockSignals(true);
    // A running export reads the channels through the playback source: it ends first.
    audioExportController_.reset();
    opening_.reset();
    // Goes through playback_ without a null check, so it has to run before the reset below.
    stopPlaying();
    // The playback source stops asking the channels.
    playback_.reset();
    recording_.reset();
    // The stack is emptied while the pane and the channels still exist, so no recorded action
    // outlives what it may refer to.
    undoManager_->removeAllActions();
    // Its autosave goes with the window; the stack must not ask for another meanwhile.
    session_.reset();
    for (AudioEditController* channel :
         {leftAudioEditController_.get(), rightAudioEditController_.get()})
        channel->setUndoManager(nullptr);
    // It was built on references to the pane and the channels, so it goes before the pane does.
    spectrogram_.reset();
    // The views point at the pane and the channels: they go first, with the window's content.
    audioEditViewController_->setDelegate(nullptr);
    audioEditViewController_.reset();
    // takeCentralWidget passes ownership to the caller, so the widget must be deleted here. If
    // there is none it returns null, and deleting null does nothing.
    delete mainWindow()->takeCentralWidget();
}

// The order matters: opening_ and effects_ are handed the playback pointer, and fillingWaveform_ a
// reference to opening_, so each must exist by then. All but the last receive this window as their
// EditDocumentHost.
void EditWindowController::makeCoordinators() {
    AudioEditViewController& pane = *audioEditViewController_;
    AudioEditController& left = *leftAudioEditController_;
    AudioEditController& right = *rightAudioEditController_;
    playback_ = std::make_unique<EditWindowPlayback>(*this, pane, left, right, *audioPlayManager_);
    connect(playback_.get(), &EditWindowPlayback::playingChanged, this,
            &EditWindowController::setPlayButtonPlaying);
    // Parts is filled by position, so these values must stay in the order of its fields. Without a
    // data manager the workspace path is empty.
    recording_ = std::make_unique<EditWindowRecording>(
        *this, EditWindowRecording::Parts{
                   pane, left, right, *leftRecordDataProvider_, *rightRecordDataProvider_,
                   *audioRecordControl_, *undoManager_, audioDataManager_,
                   audioDataManager_ ? audioDataManager_->workspacePath() : QString()});
    connect(recording_.get(), &EditWindowRecording::audioDevicesChanged, this,
            &EditWindowController::showAudioDevices);
    // The delegate hears about undo protection before the buttons change. The buttons follow the
    // recording even when no delegate is set.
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
                                                   audioDataManager_, playback_.get());
    // The same slot as the recording's loadingChanged: one progress display serves both jobs.
    connect(opening_.get(), &EditWindowOpening::decodingChanged, this,
            &EditWindowController::showOpeningProgress);
    effects_ = std::make_unique<EditWindowEffects>(*this, pane, left, right, *undoManager_,
                                                   audioDataManager_, playback_.get());
    fillingWaveform_ = std::make_unique<FillingWaveformController>(pane, *opening_);
}

// The number the next window will take, which is also how many have been loaded so far: after
// windows 0 and 1 it answers 2.
qint64 EditWindowController::staticWindowIndex() {
    return Static_WindowIndex;
}

// Called once from the constructor, when the session exists but the spectrograms do not. The
// controls are made first, since the refreshes further down write into them.
void EditWindowController::windowDidLoad() {
    QMainWindow* window = mainWindow();
    // The window starts fully transparent and nothing in this method changes that, so showing it
    // is not enough: its opacity has to be raised as well.
    window->setWindowOpacity(0.0);
    // The title takes the counter's value before the increment. Calling this method a second time
    // would use up another number and rename the window.
    windowTitle_ = tr("Audio Edit Window %1").arg(Static_WindowIndex++);
    updateWindowTitle();

    makeControlBar();
    makeExportController();

    // The meter pulls its level from this window through getCurrentIndicatorDisplayRatio.
    levelBuiltInAudio_->setDataSource(this);
    levelBuiltInAudio_->updateIndicationActionEnableness(true);
    fillAudioDevices();

    AudioEditViewController* pane = audioEditViewController_.get();
    // Each waveform view has two sources: the channel for the edited audio, and the record
    // provider for audio coming in during a recording.
    pane->leftAudioWaveformView()->setDataSource(leftAudioEditController_.get());
    pane->leftAudioWaveformView()->setRecordSource(leftRecordDataProvider_.get());
    pane->rightAudioWaveformView()->setDataSource(rightAudioEditController_.get());
    pane->rightAudioWaveformView()->setRecordSource(rightRecordDataProvider_.get());
    // Goes to the pane directly instead of through setOperationStatus, so menuValidationChanged is
    // not emitted half way through set-up. The controls are brought up to date once, by
    // updateControlAvailability below.
    pane->updateOperationStatus(DocumentStatus::Idle);
    pane->updatePreview();
    updateResizeRatio();
    updateCurremtTime();
    updateControlAvailability();
    resultLine_ = new ResultLineView(window);
    resultLine_->setObjectName(QStringLiteral("resultLine"));
    // A permanent widget is not hidden by the temporary messages of showMessage, so the last
    // result stays visible beside them. The status bar takes ownership.
    window->statusBar()->addPermanentWidget(resultLine_, 1);
    // Tall enough for the Splits & Tags panel's fields down to the cover, on screens that
    // have the room.
    const QScreen* screen = window->screen();
    // Keeps 60 pixels of the screen free, then holds the height between 600 and 680: 1040
    // available gives 680, 700 gives 640, and 600 gives 540, raised to 600. Without a screen it is
    // 680.
    const int room = screen ? screen->availableGeometry().height() - 60 : 680;
    window->resize(1040, std::max(600, std::min(680, room)));
}

// Asks in a fixed order: recording, export, unsaved changes. Decoding is cancelled only once
// nothing else keeps the window open, so a refused close leaves a file being opened alone.
bool EditWindowController::canCloseWindow() {
    if (operationStatus() == DocumentStatus::Recording) {
        // Not blocking: the recording goes on behind it.
        PromptHook::tell(
            window(),
            PromptHook::alert(tr("If you want to close window, please stop recording first")));
        return false;
    }
    if (isExporting()) {
        // Already stopping: the window closes when the export has ended.
        if (closeAfterExport_) return false;
        // The answer is false whichever way the user decides, because cancelling only asks the
        // export to stop. The wish to close is kept in closeAfterExport_ until the export has
        // ended.
        if (PromptHook::ask(window(), ClosingQuestions::stopExporting({windowTitle_})) ==
            ClosingQuestions::StopExporting)
            stopExporting(true);
        return false;
    }
    if (hasUnsavedChanges() && !discardConfirmed_) {
        const int answer =
            PromptHook::ask(window(), ClosingQuestions::discardChanges({windowTitle_}));
        // Save lets the window close only if the session was really written; a save that fails or
        // is called off keeps it open. Any answer other than Save or Discard counts as Cancel.
        if (answer == ClosingQuestions::Save && !session_->saveSessionAction()) return false;
        if (answer != ClosingQuestions::Save && answer != ClosingQuestions::Discard) return false;
    }
    // A long file being decoded stops at once instead of holding the window.
    opening_->cancelOpening();
    return true;
}

// The session is null early in construction and late in destruction; the document then counts as
// unchanged.
bool EditWindowController::hasUnsavedChanges() const {
    return session_ && session_->isModified();
}

void EditWindowController::updateWindowTitle() {
    QMainWindow* window = mainWindow();
    // Qt replaces "[*]" with an asterisk while the window is marked modified, and removes it
    // otherwise.
    window->setWindowTitle(windowTitle_ + QStringLiteral("[*]"));
    const bool modified = session_ && session_->isModified();
    window->setWindowModified(modified);
    // The window's own title view is given finished text without the placeholder, so the star is
    // added by hand: "Audio Edit Window 2*".
    titleView()->setWndTitle(modified ? windowTitle_ + QLatin1Char('*') : windowTitle_);
}

bool EditWindowController::isExporting() const {
    return audioExportController_ && audioExportController_->isExporting();
}

// A wish to close is never withdrawn by a later call: true followed by false stays true. The flag
// is set before cancelling, so it is already there if the export ends at once. With no export
// running nothing is remembered.
void EditWindowController::stopExporting(bool closeAfter) {
    if (!isExporting()) return;
    closeAfterExport_ = closeAfterExport_ || closeAfter;
    audioExportController_->cancelExport();
}

// Leaves the decision to the window delegate; canCloseWindow is not called here. Without a
// delegate the window may close.
bool EditWindowController::windowShouldClose() {
    return windowDelegate_ ? windowDelegate_->windowShouldClose(window()) : true;
}

// Only watches: each event still goes on to the base class, whose answer decides whether it is
// consumed.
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

// A focused text field uses up Space itself, so typing there does not start playback.
void EditWindowController::keyDown(int key) {
    if (key == Qt::Key_Space) playback_->playOrStopAction();
}

// --- state ---------------------------------------------------------------------------------

DocumentStatus EditWindowController::operationStatus() const {
    return audioEditViewController_->operationStatus();
}

void EditWindowController::setOperationStatus(DocumentStatus status) {
    // The pane must hold the new status before the signal goes out, because listeners read it back
    // through operationStatus while the signal is being delivered.
    audioEditViewController_->updateOperationStatus(status);
    emit menuValidationChanged();
}

double EditWindowController::lengthOfDataSource() const {
    // The right channel is not looked at, so this is the document's length only while edits keep
    // both channels equally long.
    return leftAudioEditController_->lengthOfDataSource();
}

// Runs each time the window is activated, so the protection follows the window in front. Start or
// End may be sent several times in a row; the delegate must not count on pairs.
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

// Each view that asks gets the same built-in input level, and 0.0 when there is no recording
// coordinator.
double EditWindowController::getCurrentIndicatorDisplayRatio(IndicatorView* view) {
    (void)view;
    // The meter may still ask while the window comes apart.
    return recording_ ? recording_->builtInLevel() : 0.0;
}

void EditWindowController::availabilityChanged() {
    emit menuValidationChanged();
}

void EditWindowController::closeSplitAndID3Panel() {
    // showSplitID3OrNot toggles, so without this check a hidden panel would be opened.
    if (isShowingSplitAndID3_) showSplitID3OrNot();
}

void EditWindowController::reportNoSoundServer() {
    // The stored text doubles as the mark that it was already said, so later calls return here.
    if (!soundServerMessage_.isEmpty()) return;
    soundServerMessage_ = tr("No sound server could be reached: nothing can be heard "
                             "or recorded.");
    mainWindow()->statusBar()->showMessage(soundServerMessage_);
}

void EditWindowController::showStateMessage(const QString& text) {
    QStatusBar* status = mainWindow()->statusBar();
    status->showMessage(text);
    // Said by a screen reader as it appears, not only when the user goes looking for it.
    status->setAccessibleName(tr("Status"));
    // The description is set before the event is sent, so a screen reader that reacts to the event
    // reads the new text.
    status->setAccessibleDescription(text);
    QAccessibleEvent described(status, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
}

QWidget* EditWindowController::documentWindow() const {
    return window();
}

// --- pane delegate -------------------------------------------------------------------------

void EditWindowController::updateDataSourceLengthValidation() {
    emit menuValidationChanged();
}

// What the pane passes is what canCutCopyDeleteFade asks it again.
void EditWindowController::updateFadeValidation(bool) {
    emit menuValidationChanged();
}

// An empty document has nothing to play, so besides the availability the button's pictures go back
// to Play.
void EditWindowController::lengthOfDataSourceIsZero() {
    emit menuValidationChanged();
    setButtonImages(btnPlayOrStop_, QStringLiteral("Play1.png"), QStringLiteral("Play2.png"));
}

void EditWindowController::updateCurremtTime() {
    tldCurrentTime_->setText(audioEditViewController_->getStringRecordLineOfTime());
    // 0 is left and 1 is right. For any other value the label is emptied and hidden.
    const int channel = audioEditViewController_->getCurrentAudioReferenceEditType();
    lblEditChannel_->setText(channel == 0   ? tr("Left channel")
                             : channel == 1 ? tr("Right channel")
                                            : QString());
    lblEditChannel_->setVisible(channel == 0 || channel == 1);
}

// Brings the window forward so the drop target can be seen. An active window is left alone, and
// the desktop may decline the activation.
void EditWindowController::didDraggingEntered() {
    QWidget* w = window();
    if (!w->isActiveWindow()) {
        w->raise();
        w->activateWindow();
    }
}
