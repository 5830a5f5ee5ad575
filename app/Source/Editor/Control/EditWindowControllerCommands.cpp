// What the editor window offers at each moment, and its menu commands: the shared menus and the
// window's own buttons ask the same questions, so a button and its menu item always agree.
#include "Editor/Control/EditWindowController.h"

#include "Editor/Control/AudioEditPasteboard.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/EditWindowSession.h"
#include "Editor/Model/UndoManager.h"
#include "Editor/View/AudioEditView.h"

#include <QPushButton>
#include <QSlider>

#include <array>

// Decides from the window's status, the document's length, the selection and the clipboard what
// may be done now, and carries menu commands out. The can… questions feed validateMenuCommand for
// the menus and isControlAvailable for the window's buttons, and updateControlAvailability puts
// the latter's answers on the widgets. performMenuCommand offers a command to the effect handler
// first, then to the matching action, and last to the base class. It ends by emitting
// menuValidationChanged, so that listeners ask again. Several cases run without asking again, so
// callers should validate a command before performing it.
bool EditWindowController::canStartRecord() const {
    return operationStatus() == DocumentStatus::Idle && !isOpeningFile() && recording_ &&
           recording_->hasInputDevice();
}

// The status is tested first, so recording_ is touched only while Recording, a status that
// presupposes the object exists. Once the recording is finishing the answer is no, and stop is not
// offered twice.
bool EditWindowController::canStopRecord() const {
    return operationStatus() == DocumentStatus::Recording && !recording_->isFinishing();
}

// Needs the pane to exist: validateMenuCommand tests that before it gets here, and a new caller
// must do the same.
bool EditWindowController::canCutCopyDeleteFade() const {
    return operationStatus() == DocumentStatus::Idle &&
           audioEditViewController_->canCutCopyDeleteFade();
}

// A yes does not promise a paste: insertAction still reads the record and may refuse it.
bool EditWindowController::canPaste() const {
    return operationStatus() == DocumentStatus::Idle && AudioEditPasteboard::hasAudioEditData();
}

bool EditWindowController::canSelectAllReturnToOrigin() const {
    return operationStatus() == DocumentStatus::Idle && lengthOfDataSource() != 0;
}

bool EditWindowController::canOpen() const {
    return operationStatus() == DocumentStatus::Idle && !isOpeningFile();
}

// Playing counts as well as Idle, so playback does not block an export, but recording, a running
// export or a file being opened does.
bool EditWindowController::canExport() const {
    const DocumentStatus status = operationStatus();
    return (status == DocumentStatus::Playing || status == DocumentStatus::Idle) &&
           lengthOfDataSource() != 0 && !isOpeningFile();
}

// Depends on the length alone, so a split mark can be added during playback too.
bool EditWindowController::canSplit() const {
    return lengthOfDataSource() != 0;
}

// Playing is included because one button both starts and stops playback and must stay enabled to
// stop it.
bool EditWindowController::canPlay() const {
    const DocumentStatus status = operationStatus();
    return (status == DocumentStatus::Idle || status == DocumentStatus::Playing) &&
           lengthOfDataSource() != 0;
}

// Fades, split and export take the menu's answer. ShowID3AndSplit goes the other way:
// validateMenuCommand asks here for SplitsAndTags, so this case must answer from the status
// itself, or the two methods would call each other without end.
bool EditWindowController::isControlAvailable(Control control) const {
    const DocumentStatus status = operationStatus();
    switch (control) {
    case Control::RecordOrStop:
        // At most one of the two can hold, since starting needs Idle and stopping needs Recording.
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
    // makeExportController calls this during setup; without the pane or the record button it
    // leaves the widgets as they are.
    if (!audioEditViewController_ || !btnRecordOrStop_) return;
    struct Entry {
        Control control;
        std::array<QWidget*, 3> widgets; // unused places stay null
    };
    // Built anew on each call from the current pointers, so a button made later joins in once it
    // exists. An entry such as {btnExport_} fills one place and leaves two null; Zoom fills all
    // three.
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
    // The return value says only whether this is an effect command; the answer is in available. An
    // unavailable effect therefore returns false here and does not reach the default below, which
    // would say true.
    if (bool available = false; validateEffectCommand(command, &available)) return available;
    switch (command) {
    case MenuCommand::Open:
    case MenuCommand::OpenSession:
        return canOpen();
    case MenuCommand::SaveSession:
        return status != DocumentStatus::Recording;
    case MenuCommand::Undo:
        // Undo and redo stay available during playback, unlike the edit commands, which need Idle.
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
    case MenuCommand::AddSplitMarksAtSilences:
        return canSelectAllReturnToOrigin();
    case MenuCommand::Split:
        return canSplit();
    case MenuCommand::StartRecording:
        return canStartRecord();
    case MenuCommand::StopRecording:
        return canStopRecord();
    case MenuCommand::Export:
        return canExport();
    case MenuCommand::SplitsAndTags:
        return isControlAvailable(Control::ShowID3AndSplit);
    case MenuCommand::NextSplitMark:
        // An empty ID means there is no mark in that direction. performMenuCommand looks the ID up
        // again when it runs.
        return status == DocumentStatus::Idle &&
               !audioEditViewController_->nextSplitMarkID().isEmpty();
    case MenuCommand::PreviousSplitMark:
        return status == DocumentStatus::Idle &&
               !audioEditViewController_->previousSplitMarkID().isEmpty();
    case MenuCommand::DeleteSplitMark:
        return !audioEditViewController_->splitMarkIDToDelete().isEmpty();
    case MenuCommand::LeftChannel:
    case MenuCommand::RightChannel:
    case MenuCommand::BothChannels:
        return canSelectAllReturnToOrigin();
    default:
        // New, Mute, InsertSilence and commands not named here are offered in every status. The
        // Mute and InsertSilence actions test for Idle themselves and otherwise do nothing.
        return true;
    }
}

void EditWindowController::performMenuCommand(MenuCommand command) {
    // True also covers an effect command that was unavailable and did nothing; it must not go on
    // to the base class, but listeners are still told to ask again.
    if (performEffectCommand(command)) {
        emit menuValidationChanged();
        return;
    }
    switch (command) {
    case MenuCommand::New:
        newDocument();
        break;
    case MenuCommand::Open:
        opening_->openAction();
        break;
    case MenuCommand::SaveSession:
        session_->saveSessionAction();
        break;
    case MenuCommand::OpenSession:
        // Asked again here, so a request that skipped validation does not open a session while the
        // window is busy.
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
    case MenuCommand::AddSplitMarksAtSilences:
        addSplitMarksAtSilencesAction();
        break;
    case MenuCommand::Export:
        exportAudioAction();
        break;
    case MenuCommand::SplitsAndTags:
        splitsAndTagsAction();
        break;
    case MenuCommand::StartRecording:
        // Relies on canStartRecord having been asked, as that is where recording_ is tested for
        // null.
        recording_->startRecordingAction();
        break;
    case MenuCommand::StopRecording:
        recording_->stopRecordingAction();
        break;
    case MenuCommand::NextSplitMark:
        audioEditViewController_->chooseSplitMark(audioEditViewController_->nextSplitMarkID());
        break;
    case MenuCommand::PreviousSplitMark:
        audioEditViewController_->chooseSplitMark(audioEditViewController_->previousSplitMarkID());
        break;
    case MenuCommand::DeleteSplitMark:
        audioEditViewController_->deleteSplitMark();
        break;
    case MenuCommand::LeftChannel:
        // The same question as in validateMenuCommand: the channel changes only in an idle window
        // with a document that is not empty.
        if (canSelectAllReturnToOrigin())
            audioEditViewController_->chooseEditType(AudioEditView::LeftChannel);
        break;
    case MenuCommand::RightChannel:
        if (canSelectAllReturnToOrigin())
            audioEditViewController_->chooseEditType(AudioEditView::RightChannel);
        break;
    case MenuCommand::BothChannels:
        if (canSelectAllReturnToOrigin())
            audioEditViewController_->chooseEditType(AudioEditView::BothChannels);
        break;
    default:
        FunctionWndController::performMenuCommand(command);
        break;
    }
    // Sent after the command because it may have changed the selection, clipboard, undo stack or
    // status; the effect buttons renew their enabled state on this signal.
    emit menuValidationChanged();
}
