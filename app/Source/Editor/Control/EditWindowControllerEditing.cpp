// The editing commands. Each is one user action: all it registers forms one step of the
// window's undo stack, so undo and redo take back or repeat the whole command.
#include "Editor/Control/EditWindowController.h"

#include "AudioData/AudioDataManager.h"
#include "Editor/Control/AudioEditController.h"
#include "Editor/Control/AudioEditPasteboard.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/InsertMuteWindowController.h"
#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/Model/AudioReferenceList.h"
#include "Editor/Model/AudioReferenceListItem.h"
#include "Editor/Model/FadeRatioReferenceList.h"
#include "Editor/Model/FadeRatioReferenceListItem.h"
#include "Editor/Model/UndoManager.h"
#include "WndController/PromptHook.h"

#include <algorithm>
#include <optional>

namespace {

// The same copy again, as independent items: what a channel missing from the clipboard gets.
AudioEditChannelCopy duplicateChannelCopy(const AudioEditChannelCopy& copy) {
    AudioEditChannelCopy duplicate;
    // The serialized items are rebuilt into lists first, because duplicating a time range is
    // something the lists do, not the raw items.
    const auto audio =
        AudioReferenceList::baseReferenceListWithSerializedListItems(copy.audioReferenceListItems);
    const auto fade = FadeRatioReferenceList::baseReferenceListWithSerializedListItems(
        copy.fadeRatioReferenceListItems);
    // The audio's length sets the range for both lists, so the fade copy covers the same time as
    // the audio. If no audio list can be built the length is 0, and the audio items stay empty.
    const double length = audio ? audio->getAbsoluteTimeLength() : 0.0;
    if (audio) duplicate.audioReferenceListItems = audio->duplicationFromTo(0.0, length);
    if (fade) duplicate.fadeRatioReferenceListItems = fade->duplicationFromTo(0.0, length);
    return duplicate;
}

} // namespace

void EditWindowController::forEditChannels(const std::function<void(AudioEditController&)>& edit) {
    // Edit type 0 is the left channel, 1 the right and 2 both, with left edited first. Every
    // per-channel branch in these commands uses the same numbers.
    const int type = audioEditViewController_->getCurrentAudioReferenceEditType();
    if (type == 0 || type == 2) edit(*leftAudioEditController_);
    if (type == 1 || type == 2) edit(*rightAudioEditController_);
}

// Called before and after an edit that can change the length. Undo takes entries back in reverse
// order, so the entries registered first refresh the view at the end of an undo, and those
// registered last do so at the end of a redo.
void EditWindowController::registerRefreshForUndo() {
    AudioEditViewController* pane = audioEditViewController_.get();
    pane->updateBackgroundViewForUndo();
    pane->updatePreivewFrameForUndo();
    pane->updatePreviewForUndo();
    pane->correctBackgroundViewSizeForUndo();
}

// The shorter form for edits that keep the length: the preview frame and background size are left
// out.
void EditWindowController::registerShortRefreshForUndo() {
    audioEditViewController_->updateBackgroundViewForUndo();
    audioEditViewController_->updatePreviewForUndo();
}

void EditWindowController::refreshAfterEdit(bool clear) {
    AudioEditViewController* pane = audioEditViewController_.get();
    // The size is corrected first because the edit may have changed the length, and the background
    // is redrawn last so that it shows the new size and the cleared selection.
    pane->correctBackgroundViewSize();
    pane->updatePreview();
    pane->updatePreivewFrame();
    if (clear) pane->clearAction();
    pane->updateBackgroundView();
}

void EditWindowController::copyAction() {
    if (operationStatus() != DocumentStatus::Idle) return;
    double from = 0, to = 0;
    audioEditViewController_->getEditLineOfTimeFromTimeTo(&from, &to);
    // Written as a negation so that an empty or reversed range, and one holding NaN, is turned
    // away. The clipboard then keeps what it had.
    if (!(from < to)) return;
    const int type = audioEditViewController_->getCurrentAudioReferenceEditType();
    // Only the channels being edited are filled. With type 0 the record has no right channel, and
    // insertAction later makes up for the missing side.
    AudioEditPasteboard::Record record;
    if (type == 0 || type == 2)
        record.left = leftAudioEditController_->copyFromTimeToTime(from, to);
    if (type == 1 || type == 2)
        record.right = rightAudioEditController_->copyFromTimeToTime(from, to);
    AudioEditPasteboard::writeRecord(record);
}

void EditWindowController::cutAction() {
    if (operationStatus() != DocumentStatus::Idle) return;
    // Copying must come first, because deleteAction removes the audio and clears the selection.
    // Copying registers nothing for undo, so the group opened in deleteAction covers the whole
    // cut.
    copyAction();
    deleteAction();
}

void EditWindowController::deleteAction() {
    if (operationStatus() != DocumentStatus::Idle) return;
    double from = 0, to = 0;
    audioEditViewController_->getEditLineOfTimeFromTimeTo(&from, &to);
    if (!(from < to)) return;
    // The group lasts until the method returns, so everything registered below, the equalising
    // included, becomes one undo step.
    const UndoManager::Group group(*undoManager_);
    registerRefreshForUndo();
    forEditChannels([&](AudioEditController& channel) { channel.deleFromTimeToTime(from, to); });
    // Both channels share the split marks, so they shift only when both lose the time. After a
    // deletion in one channel the other still plays at its old times, and the marks stay with it.
    if (audioEditViewController_->getCurrentAudioReferenceEditType() == 2)
        audioEditViewController_->splitMarkInforManager()->moveMarksForDeletionFromTo(from, to);
    registerRefreshForUndo();
    // A deletion in one channel leaves it shorter than the other. The lengths are made equal
    // before the refresh, which sizes the view.
    equalLeftAndRightAudioListLength();
    refreshAfterEdit(true);
}

bool EditWindowController::storeHoldsAudioOf(const AudioEditPasteboard::Record& record) const {
    for (const auto* copy : {&record.left, &record.right}) {
        if (!*copy) continue;
        for (const auto& item : (*copy)->audioReferenceListItems) {
            // Only references to stored audio can fail the test: silence needs no stored data, and
            // items of another type are passed over. With no audioDataManager_ any real audio
            // counts as missing.
            const auto* audio = dynamic_cast<const AudioReferenceListItem*>(item.get());
            if (audio && !audio->isSilence() &&
                !(audioDataManager_ && audioDataManager_->findAudioDataItem(audio->nameID())))
                return false;
        }
    }
    return true;
}

void EditWindowController::insertAction() {
    if (operationStatus() != DocumentStatus::Idle) return;
    AudioEditViewController* pane = audioEditViewController_.get();
    // Read before deleteAction can run below, so clearing the selection there does not affect
    // where the paste goes.
    const double t = pane->getEditInsertingLineOfTime();
    if (!AudioEditPasteboard::hasAudioEditData()) return;
    // A foreign or damaged record, or one without audio, is refused before anything changes.
    const std::optional<AudioEditPasteboard::Record> record = AudioEditPasteboard::readRecord();
    // From here at least one channel is present, which lets case 2 dereference the other side when
    // one is missing.
    if (!record || (!record->left && !record->right)) return;
    // Copied in another running instance: audio this store lacks would paste as silence.
    if (record->foreign && !storeHoldsAudioOf(*record)) {
        PromptHook::tell(window(), PromptHook::alert(tr("The copied audio cannot be pasted here"),
                                                     tr("It was copied in another Tessaro "
                                                        "window whose audio this one cannot "
                                                        "read. Open the file here instead.")));
        return;
    }
    // Opened before the deletion, so replacing a selection is undone in one step with the paste.
    const UndoManager::Group group(*undoManager_);
    if (pane->canCutCopyDeleteFade()) deleteAction();

    registerRefreshForUndo();
    double lengthL = 0, lengthR = 0;
    switch (pane->getCurrentAudioReferenceEditType()) {
    case 2: {
        // A record with one channel goes into both: the missing side gets its own duplicate of the
        // side that is there.
        const AudioEditChannelCopy left =
            record->left ? *record->left : duplicateChannelCopy(*record->right);
        const AudioEditChannelCopy right =
            record->right ? *record->right : duplicateChannelCopy(*record->left);
        lengthL = leftAudioEditController_->insertAtTime(&left, t);
        lengthR = rightAudioEditController_->insertAtTime(&right, t);
        // Marks move only when both channels do; a paste into one channel leaves the other's
        // timing, and so the marks, in place.
        pane->splitMarkInforManager()->moveMarksForInsertionAtTime(t, lengthL);
        break;
    }
    case 1: {
        const auto& copy = record->right ? record->right : record->left;
        // Prefers the matching side of the record and falls back to the other. Both lengths are
        // set although one channel changes: for a 3 s paste the minimum taken at the end is 3,
        // where a length left at 0 would make it 0.
        if (copy) lengthL = lengthR = rightAudioEditController_->insertAtTime(&*copy, t);
        break;
    }
    default: {
        const auto& copy = record->left ? record->left : record->right;
        if (copy) lengthL = lengthR = leftAudioEditController_->insertAtTime(&*copy, t);
        break;
    }
    }
    registerRefreshForUndo();
    equalLeftAndRightAudioListLength();
    refreshAfterEdit(true);
    // Comes after the refresh, which clears the old selection. The shorter insertion counts, so
    // 3.0 s on the left and 2.5 s on the right give a range of 2.5 s.
    pane->updateEditRangeLength(std::min(lengthL, lengthR));
}

void EditWindowController::fadeInAction() {
    // The false keeps the selection after a fade, so another edit can be applied to the same span;
    // muting passes true and clears it.
    editSelectedSpan([](AudioEditController& channel, double from,
                        double to) { channel.fadeInFromTimeToTime(from, to); },
                     false);
}

void EditWindowController::fadeOutAction() {
    editSelectedSpan([](AudioEditController& channel, double from,
                        double to) { channel.fadeOutFromTimeToTime(from, to); },
                     false);
}

void EditWindowController::becomeMuteAction() {
    editSelectedSpan([](AudioEditController& channel, double from,
                        double to) { channel.muteFromTimeToTime(from, to); },
                     true);
}

// The shared course of fades and muting. These edits change the sound inside the span but not its
// length, so no marks move, the channels need no equalising and the shorter undo refresh is
// enough.
void EditWindowController::editSelectedSpan(
    const std::function<void(AudioEditController&, double, double)>& edit, bool clearSelection) {
    if (operationStatus() != DocumentStatus::Idle) return;
    double from = 0, to = 0;
    audioEditViewController_->getEditLineOfTimeFromTimeTo(&from, &to);
    if (!(from < to)) return;
    const UndoManager::Group group(*undoManager_);
    registerShortRefreshForUndo();
    forEditChannels([&](AudioEditController& channel) { edit(channel, from, to); });
    registerShortRefreshForUndo();
    AudioEditViewController* pane = audioEditViewController_.get();
    pane->updatePreview();
    pane->updatePreivewFrame();
    if (clearSelection) pane->clearAction();
    pane->updateBackgroundView();
}

void EditWindowController::insertMuteAction() {
    if (operationStatus() != DocumentStatus::Idle) return;
    insertMuteWndController_->showInsertMuteDialog(window());
    // The length is read once the dialog has returned.
    insertMuteOfLength(insertMuteWndController_->timeLength());
}

void EditWindowController::insertMuteOfLength(double length) {
    // Adjusted before the test below, so a length that comes out as 0 inserts nothing, and the
    // audio and the marks use the same figure.
    length = AudioEditViewController::onWholeFrame(length);
    // The dialog ran an event loop: the document may have started playing meanwhile.
    if (operationStatus() != DocumentStatus::Idle || !(length > 0)) return;
    AudioEditViewController* pane = audioEditViewController_.get();
    const double t = pane->getEditInsertingLineOfTime();
    const UndoManager::Group group(*undoManager_);
    registerRefreshForUndo();
    forEditChannels([&](AudioEditController& channel) {
        // Built inside the callback, so with both channels edited each gets a silence list of its
        // own.
        const AudioReferenceListItem silence(QString(), 0.0, length);
        const auto list = AudioReferenceList::baseReferenceListWithHeadItem(&silence);
        channel.insertExistedAudioListRangeLengthAtTime(list.get(), length, t);
    });
    if (pane->getCurrentAudioReferenceEditType() == 2)
        pane->splitMarkInforManager()->moveMarksForInsertionAtTime(t, length);
    // With both channels edited each grew by the same length; only an insertion into one channel
    // can leave them unequal.
    if (pane->getCurrentAudioReferenceEditType() != 2) equalLeftAndRightAudioListLength();
    updateResizeRatio();
    refreshAfterEdit(false);
    registerRefreshForUndo();
}

void EditWindowController::splitAction() {
    audioEditViewController_->addSplitMarkLine();
}

void EditWindowController::selectAllAction() {
    if (operationStatus() != DocumentStatus::Idle) return;
    audioEditViewController_->selectAllContents();
}

void EditWindowController::returnToOriginAction() {
    if (operationStatus() != DocumentStatus::Idle) return;
    audioEditViewController_->returnToOrigin();
}

void EditWindowController::equalLeftAndRightAudioListLength() {
    AudioReferenceList* leftAudio = leftAudioEditController_->audioReferenceList();
    AudioReferenceList* rightAudio = rightAudioEditController_->audioReferenceList();
    // Returns before anything is registered, so equal channels add no entries to the caller's undo
    // step.
    if (leftAudio->getAbsoluteTimeLength() == rightAudio->getAbsoluteTimeLength()) return;
    registerRefreshForUndo();
    // The channel with the longer available length sets the target; on a tie it is the right one.
    const bool leftIsReference =
        leftAudio->getAvailableTimeLength() > rightAudio->getAvailableTimeLength();
    AudioEditController* reference =
        leftIsReference ? leftAudioEditController_.get() : rightAudioEditController_.get();
    AudioEditController* other =
        leftIsReference ? rightAudioEditController_.get() : leftAudioEditController_.get();
    // Both channels are brought to L, the reference too, since its absolute length can differ from
    // its available one. With L = 8, a channel of 5 s gets 3 s of silence at 5, and one of 10 s
    // loses the part from 8 to 10.
    const double L = reference->audioReferenceList()->getAvailableTimeLength();
    for (AudioEditController* channel : {reference, other}) {
        AudioReferenceList* audio = channel->audioReferenceList();
        FadeRatioReferenceList* fade = channel->fadeRatioReferenceList();
        const double A = audio->getAbsoluteTimeLength();
        if (A < L) {
            SerializedListItems silence;
            silence.append(std::make_unique<AudioReferenceListItem>(QString(), 0.0, L - A));
            audio->insertSerializedListItemsAtTime(silence, A);
            SerializedListItems unity;
            // The fade list has to cover the same time as the audio list, so it grows by the same
            // L - A; a ratio of 1.0 at both ends leaves the level unchanged.
            unity.append(std::make_unique<FadeRatioReferenceListItem>(0.0, L - A, 1.0, 1.0));
            fade->insertSerializedListItemsAtTime(unity, A);
        } else if (A > L) {
            audio->deleteFromTo(L, A);
            fade->deleteFromTo(L, A);
        }
        // The lists were edited directly here, so the channel's playback lists have to be renewed
        // afterwards.
        channel->refreshPlaybackLists();
    }
    registerRefreshForUndo();
}
