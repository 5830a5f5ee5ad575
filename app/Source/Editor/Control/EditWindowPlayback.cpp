/*
 * Drives playback of the edited document on two channels and supplies the audio source with the
 * pieces to play at a given time. A run fixes the channel choice, seeks those channels, starts
 * them and then starts a timer; each tick reads the player's time, moves the record line and
 * decides whether to wrap, finish or carry on. A preview takes the same route under the same
 * Playing status, but leaves the line alone and stops at its own end time. The values that
 * mediaSourceAtTime shares with the UI thread are atomics, or a pointer behind a mutex, because it
 * runs on another thread.
 */
#include "Editor/Control/EditWindowPlayback.h"

#include "AudioData/AudioDataItem.h"
#include "AudioData/AudioPlayManager.h"
#include "AudioData/AudioWaveDataSource.h"
#include "Editor/Control/AudioEditController.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/EditDocumentHost.h"
#include "Editor/View/AudioEditView.h"

#include "CVFFMovie.h"

#include <QTimer>

namespace {

// Integer division gives 33 ms, about 30 ticks a second, so a segment's or a preview's end is
// noticed up to roughly one tick late.
constexpr int kPlayTimerInterval = 1000 / 30;

} // namespace

EditWindowPlayback::EditWindowPlayback(EditDocumentHost& host, AudioEditViewController& pane,
                                       AudioEditController& left, AudioEditController& right,
                                       AudioPlayManager& playManager, QObject* parent)
    : QObject(parent), host_(host), pane_(pane), left_(left), right_(right),
      playManager_(playManager) {
    playTimer_ = new QTimer(this);
    playTimer_->setInterval(kPlayTimerInterval);
    connect(playTimer_, &QTimer::timeout, this, &EditWindowPlayback::updatePlayInformation);
    playManager_.source()->setDelegate(this);
}

EditWindowPlayback::~EditWindowPlayback() {
    // The source outlives this object and must not keep a pointer to it.
    playManager_.source()->setDelegate(nullptr);
}

void EditWindowPlayback::playOrStopAction() {
    if (host_.operationStatus() == DocumentStatus::Playing)
        pausePlayingAction();
    else
        startPlayingAction();
}

void EditWindowPlayback::setPlayLoop(bool loop) {
    loop_ = loop;
    const DocumentStatus status = host_.operationStatus();
    // Without the loop, playback runs past segment ends and this value stays behind. Switching the
    // loop on with a stale end would make the next tick wrap at once.
    if (status == DocumentStatus::Playing || status == DocumentStatus::Idle)
        updateRunLoopLineEndValue();
}

void EditWindowPlayback::seekToLastSplitAction() {
    if (host_.operationStatus() == DocumentStatus::Recording) return;
    pane_.seekToLastSplit();
    if (host_.operationStatus() == DocumentStatus::Playing) seekOnceWhenPlaying();
}

void EditWindowPlayback::seekToNextSplitAction() {
    if (host_.operationStatus() == DocumentStatus::Recording) return;
    pane_.seekToNextSplit();
    if (host_.operationStatus() == DocumentStatus::Playing) seekOnceWhenPlaying();
}

bool EditWindowPlayback::isPlayTimerRunning() const {
    return playTimer_->isActive();
}

void EditWindowPlayback::forPlayedChannels(
    const std::function<void(AudioEditController&)>& action) {
    // 0 is the left channel, 1 the right, 2 both; with another value the action runs on neither.
    const int type = playEditType_.load();
    if (type == 0 || type == 2) action(left_);
    if (type == 1 || type == 2) action(right_);
}

void EditWindowPlayback::startPlayingAction() {
    // Not while recording or exporting either.
    if (host_.operationStatus() != DocumentStatus::Idle) return;
    const double length = host_.lengthOfDataSource();
    if (length == 0) return;
    // At the end there is nothing to play unless the last segment loops.
    if (pane_.getRecordLineOfTime() >= length && !loop_) return;
    host_.closeSplitAndID3Panel();

    emit playingChanged(true);
    updateRunLoopLineEndValue();
    // Must come before the sound check below: pausePlayingAction returns early unless the status
    // is Playing.
    host_.setOperationStatus(DocumentStatus::Playing);
    left_.clearPlayConfiguration();
    right_.clearPlayConfiguration();
    recordStart_ = pane_.getRecordLineOfTime();
    tempRecordLineTime_ = recordStart_;
    // Stored before the channels are seeked and started, since forPlayedChannels picks them by
    // this value.
    playEditType_.store(pane_.getCurrentAudioReferenceEditType());
    forPlayedChannels(
        [this](AudioEditController& channel) { channel.seekPlayingAtTime(recordStart_); });
    forPlayedChannels([](AudioEditController& channel) { channel.startPlaying(); });
    playTimer_->start();

    if (!playManager_.movie()->isPlay()) {
        // No sound server: say why nothing is heard instead of pretending to play.
        host_.reportNoSoundServer();
        pausePlayingAction();
    }
}

void EditWindowPlayback::pausePlayingAction() {
    if (host_.operationStatus() != DocumentStatus::Playing) return;
    // A preview also has the status Playing, so a pause has to end it through stopPreview, which
    // restores the selection instead of moving the record line.
    if (previewing_.load()) return stopPreview();
    emit playingChanged(false);
    playTimer_->stop();
    left_.pausePlaying();
    right_.pausePlaying();
    pane_.updateRecordLineValue(tempRecordLineTime_);
    pane_.updatePreivewFrame();
    host_.setOperationStatus(DocumentStatus::Idle);
}

void EditWindowPlayback::updateRunLoopLineEndValue() {
    runLoopEndLineValue_ = pane_.nextValidLineValue();
}

bool EditWindowPlayback::startPreview(double from, double to, int editType,
                                      std::array<float, 2> gains) {
    // Written as a negation so that a NaN bound is refused along with an empty or reversed range.
    if (host_.operationStatus() != DocumentStatus::Idle || !(to > from)) return false;
    setPreviewGains(gains);
    // A change of status clears the selection; the preview gives it back when it ends.
    pane_.getEditLineOfTimeFromTimeTo(&previewSelection_[0], &previewSelection_[1]);
    // The start is stored before the flag, so a playback thread that sees the flag set also sees
    // this preview's start.
    previewStart_.store(from);
    previewing_.store(true);
    previewEnd_ = to;
    emit playingChanged(true);
    host_.setOperationStatus(DocumentStatus::Playing);
    left_.clearPlayConfiguration();
    right_.clearPlayConfiguration();
    playEditType_.store(editType);
    forPlayedChannels([from](AudioEditController& channel) { channel.seekPlayingAtTime(from); });
    forPlayedChannels([](AudioEditController& channel) { channel.startPlaying(); });
    playTimer_->start();
    if (!playManager_.movie()->isPlay()) {
        host_.reportNoSoundServer();
        // Undoes everything set above, so previewEnded is emitted on this path even though the
        // caller gets false.
        stopPreview();
        return false;
    }
    return true;
}

void EditWindowPlayback::setPreviewGains(std::array<float, 2> gains) {
    previewGains_[0].store(gains[0]);
    previewGains_[1].store(gains[1]);
}

void EditWindowPlayback::setPreviewAudio(std::shared_ptr<const AudioDataItem> audio) {
    // The lock is declared later and so released first; the old audio, if this was its last owner,
    // is freed after the mutex is free and the playback thread does not wait for that.
    std::shared_ptr<const AudioDataItem> replaced = std::move(audio);
    std::lock_guard lock(previewAudioMutex_);
    previewAudio_.swap(replaced);
}

void EditWindowPlayback::stopPreview() {
    if (!previewing_.load()) return;
    setPreviewAudio(nullptr);
    playTimer_->stop();
    left_.pausePlaying();
    right_.pausePlaying();
    previewing_.store(false);
    host_.setOperationStatus(DocumentStatus::Idle);
    AudioEditView* overlay = pane_.audioEditView();
    // Has to follow the change to Idle, because a status change clears the selection.
    overlay->setEditLineValue(previewSelection_[0]);
    overlay->setAssistLineValue(previewSelection_[1]);
    overlay->update();
    emit playingChanged(false);
    emit previewEnded();
}

void EditWindowPlayback::updatePlayInformation() {
    if (host_.operationStatus() != DocumentStatus::Playing) return;
    // A preview leaves the lines where the user put them.
    if (previewing_.load()) {
        if (playManager_.currentTime() >= previewEnd_) stopPreview();
        return;
    }
    const double t = playManager_.currentTime();
    bool wrap = false;
    bool finish = false;
    // With a segment end of 10.0 s and t at 10.02, the loop wraps. Without the loop, playback
    // crosses this end and finishes once t has also reached the document's length.
    if (t > runLoopEndLineValue_) {
        if (loop_)
            wrap = true;
        else if (t >= host_.lengthOfDataSource())
            finish = true;
    }
    // Saved before wrap and finish are acted on: pausePlayingAction puts the line at this value,
    // and seekOnceWhenPlaying replaces it with the segment's start.
    tempRecordLineTime_ = t;
    pane_.updateRecordLineValue(t);
    pane_.updatePreivewFrame();
    host_.updateCurremtTime();
    if (wrap) {
        // To the segment's end, then back to its start: the segment repeats.
        pane_.updateRecordLineValue(runLoopEndLineValue_);
        pane_.updateRecordLineValue(pane_.lastValidLineValue());
        seekOnceWhenPlaying();
        pane_.updatePreivewFrame();
        host_.updateCurremtTime();
    }
    if (finish) pausePlayingAction();
}

// Takes the new position from the pane, so callers move the record line first. The loop end is
// worked out again because the line may now be in another segment.
void EditWindowPlayback::seekOnceWhenPlaying() {
    if (host_.operationStatus() != DocumentStatus::Playing) return;
    recordStart_ = pane_.getRecordLineOfTime();
    tempRecordLineTime_ = recordStart_;
    updateRunLoopLineEndValue();
    forPlayedChannels(
        [this](AudioEditController& channel) { channel.seekPlayingAtTime(recordStart_); });
    left_.setPlayingAudioReferenceListItem(nullptr);
    right_.setPlayingAudioReferenceListItem(nullptr);
}

void EditWindowPlayback::mediaSourceAtTime(double time, std::vector<AudioSourceItem>& items) {
    // An export always reads both channels; playback the ones chosen when it started.
    const bool exporting = playManager_.movie()->exportMovie();
    const int type = exporting ? 2 : playEditType_.load();
    const bool previewing = !exporting && previewing_.load();
    std::shared_ptr<const AudioDataItem> previewAudio;
    if (previewing) {
        std::lock_guard lock(previewAudioMutex_);
        // The copy keeps the audio alive for this call even if the UI thread swaps in another
        // meanwhile.
        previewAudio = previewAudio_;
    }
    int played = 0;
    // `side` selects the gain, `played` the preview audio's channel. With only the right channel
    // playing, it takes the audio's first channel (0) but the right gain (1).
    const auto add = [&](const AudioEditController& channel, int side) {
        std::optional<AudioSourceItem> item;
        if (previewAudio) {
            // Document time becomes time within the preview audio: a start of 5.0 and a time of
            // 6.5 give 1.5. Outside the audio's length the channel adds no item.
            const double offset = time - previewStart_.load();
            if (offset >= 0.0 && offset < previewAudio->audioLength()) {
                item.emplace(previewAudio, played, time);
                item->setPlayStartTime(offset);
                item->setPlayEndTime(previewAudio->audioLength());
            }
            ++played;
        } else {
            item = channel.mediaSourceAtTime(time);
        }
        if (!item) return;
        if (previewing) {
            const float gain = previewGains_[side].load();
            // Scaling both ends keeps the fade's shape: 0 to 1 at gain 0.5 becomes 0 to 0.5.
            item->setFadeFromValue(item->fadeFromValue() * gain);
            item->setFadeToValue(item->fadeToValue() * gain);
        }
        items.push_back(std::move(*item));
    };
    if (type == 0 || type == 2) add(left_, 0);
    if (type == 1 || type == 2) add(right_, 1);
}
