// The editor window's playback: play and pause from the edit line on the chosen channels, the
// loop over the current segment, the split seeks, and the play timer that moves the edit line.
#include "Editor/Control/EditWindowController.h"

#include "AudioData/AudioPlayManager.h"
#include "Editor/Control/AudioEditController.h"
#include "Editor/Control/AudioEditViewController.h"

#include "CVFFMovie.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace {

// Moves the window between Idle and Playing and keeps the pane's edit line and the sound at the
// same position. Starting copies the line into recordStart_ and seeks the channels there, each
// timer tick writes the player's time back to the line, and a seek moves the line first and the
// sound after it. runLoopEndLineValue_ holds the end of the segment being played, so it has to be
// renewed whenever the line jumps. In the other direction, mediaSourceAtTime hands out the
// channels' audio items for a given time.
constexpr int kPlayTimerInterval = 1000 / 30;

} // namespace

// Has to run before playback starts, since it creates playTimer_, which the window then owns. The
// loop button uses toggled, which also fires when code changes its checked state.
void EditWindowController::connectPlaybackControls() {
    playTimer_ = new QTimer(this);
    playTimer_->setInterval(kPlayTimerInterval);
    connect(playTimer_, &QTimer::timeout, this, &EditWindowController::updatePlayInformation);
    connect(btnPlayOrStop_, &QPushButton::clicked, this, &EditWindowController::playOrStopAction);
    connect(btnPlayLoop_, &QPushButton::toggled, this, &EditWindowController::playLoopAction);
    connect(btnSeekToLastSplit_, &QPushButton::clicked, this,
            &EditWindowController::seekToLastSplitAction);
    connect(btnSeekToNextSplit_, &QPushButton::clicked, this,
            &EditWindowController::seekToNextSplitAction);
}

void EditWindowController::playOrStopAction() {
    const int status = operationStatus();
    if (status == Idle)
        startPlayingAction();
    else if (status == Playing)
        pausePlayingAction();
}

void EditWindowController::startPlaying() {
    if (operationStatus() == Idle) startPlayingAction();
}

void EditWindowController::stopPlaying() {
    if (operationStatus() == Playing) pausePlayingAction();
}

void EditWindowController::startOrPausePlaying() {
    if (isPlayTimerRunning())
        pausePlayingAction();
    else
        startPlayingAction();
}

// With the loop off, playback runs past segment ends and leaves runLoopEndLineValue_ behind. If
// that end is 5 s and playback is at 7 s, switching the loop on without this renewal would wrap at
// the next tick.
void EditWindowController::playLoopAction() {
    const int status = operationStatus();
    if (status == Playing || status == Idle) updateRunLoopLineEndValue();
}

void EditWindowController::seekToLastSplitAction() {
    if (operationStatus() == Recording) return;
    audioEditViewController_->seekToLastSplit();
    // The sound follows only while Playing, and only after the pane has moved, because
    // seekOnceWhenPlaying reads the new position back from the pane.
    if (operationStatus() == Playing) seekOnceWhenPlaying();
}

void EditWindowController::seekToNextSplitAction() {
    if (operationStatus() == Recording) return;
    audioEditViewController_->seekToNextSplit();
    if (operationStatus() == Playing) seekOnceWhenPlaying();
}

bool EditWindowController::isPlayLoop() const {
    return btnPlayLoop_->isChecked();
}

bool EditWindowController::isPlayTimerRunning() const {
    return playTimer_ && playTimer_->isActive();
}

void EditWindowController::setPlayButtonPlaying(bool playing) {
    btnPlayOrStop_->setToolTip(playing ? QStringLiteral("Pause") : QStringLiteral("Play"));
    if (playing)
        setButtonImages(btnPlayOrStop_, QStringLiteral("Pause1.png"), QStringLiteral("Pause2.png"));
    else
        setButtonImages(btnPlayOrStop_, QStringLiteral("Play1.png"), QStringLiteral("Play2.png"));
    btnRecordOrStop_->setEnabled(!playing);
    btnShowID3AndSplit_->setEnabled(!playing);
}

void EditWindowController::startPlayingAction() {
    if (operationStatus() == Playing) return;
    const double length = lengthOfDataSource();
    if (length == 0) return;
    AudioEditViewController* pane = audioEditViewController_.get();
    // At the end there is nothing to play unless the last segment loops.
    if (pane->getRecordLineOfTime() >= length && !isPlayLoop()) return;
    if (isShowingSplitAndID3_) showSplitID3OrNot();

    setPlayButtonPlaying(true);
    updateRunLoopLineEndValue();
    // Has to be set before the sound check below: pausePlayingAction returns at once in any other
    // status, which would leave the timer running and the button on Pause.
    setOperationStatus(Playing);
    leftAudioEditController_->clearPlayConfiguration();
    rightAudioEditController_->clearPlayConfiguration();
    recordStart_ = pane->getRecordLineOfTime();
    // A pause before the first tick writes this value to the line, so it must not keep the
    // position of an earlier run.
    tempRecordLineTime_ = recordStart_;
    // Fixes the channel choice for this run. mediaSourceAtTime reads this copy and not the pane,
    // so it is stored before the channels seek and start.
    playEditType_.store(pane->getCurrentAudioReferenceEditType());
    forEditChannels(
        [this](AudioEditController& channel) { channel.seekPlayingAtTime(recordStart_); });
    forEditChannels([](AudioEditController& channel) { channel.startPlaying(); });
    playTimer_->start();

    if (!audioPlayManager_->movie()->isPlay()) {
        // No sound server: say why nothing is heard instead of pretending to play.
        reportNoSoundServer();
        pausePlayingAction();
    }
}

void EditWindowController::pausePlayingAction() {
    if (operationStatus() != Playing) return;
    setPlayButtonPlaying(false);
    playTimer_->stop();
    leftAudioEditController_->pausePlaying();
    rightAudioEditController_->pausePlaying();
    AudioEditViewController* pane = audioEditViewController_.get();
    pane->updateRecordLineValue(tempRecordLineTime_);
    pane->updatePreivewFrame();
    setOperationStatus(Idle);
}

void EditWindowController::updateRunLoopLineEndValue() {
    runLoopEndLineValue_ = audioEditViewController_->nextValidLineValue();
}

void EditWindowController::updatePlayInformation() {
    if (operationStatus() != Playing) return;
    AudioEditViewController* pane = audioEditViewController_.get();
    const double t = audioPlayManager_->currentTime();
    bool wrap = false;
    bool finish = false;
    // Passing the segment's end matters only when looping or at the end of the document. With an
    // end at 5 s in a 12 s document, t = 5.02 wraps if the loop is on; if it is off, playback goes
    // on and finishes once t reaches 12.
    if (t > runLoopEndLineValue_) {
        if (isPlayLoop())
            wrap = true;
        else if (t >= lengthOfDataSource())
            finish = true;
    }
    tempRecordLineTime_ = t;
    pane->updateRecordLineValue(t);
    pane->updatePreivewFrame();
    tldCurrentTime_->setText(pane->getStringRecordLineOfTime());
    if (wrap) {
        // To the segment's end, then back to its start: the segment repeats.
        pane->updateRecordLineValue(runLoopEndLineValue_);
        // lastValidLineValue takes no position, so the line has to be put on the segment's end
        // first: t already lies beyond it.
        pane->updateRecordLineValue(pane->lastValidLineValue());
        seekOnceWhenPlaying();
        pane->updatePreivewFrame();
        tldCurrentTime_->setText(pane->getStringRecordLineOfTime());
    }
    if (finish) pausePlayingAction();
}

// Expects the pane's line to stand at the target already. It renews the start, the last known time
// and the segment end from there, then seeks the channels and clears the playing item on both
// sides.
void EditWindowController::seekOnceWhenPlaying() {
    if (operationStatus() != Playing) return;
    recordStart_ = audioEditViewController_->getRecordLineOfTime();
    tempRecordLineTime_ = recordStart_;
    updateRunLoopLineEndValue();
    forEditChannels(
        [this](AudioEditController& channel) { channel.seekPlayingAtTime(recordStart_); });
    leftAudioEditController_->setPlayingAudioReferenceListItem(nullptr);
    rightAudioEditController_->setPlayingAudioReferenceListItem(nullptr);
}

void EditWindowController::reportNoSoundServer() {
    // Playback and recording share this message, and once it is set, further failed attempts do
    // not show it again.
    if (!soundServerMessage_.isEmpty()) return;
    soundServerMessage_ = QStringLiteral("No sound server could be reached: nothing can be heard "
                                         "or recorded.");
    mainWindow()->statusBar()->showMessage(soundServerMessage_);
}

void EditWindowController::mediaSourceAtTime(double time, std::vector<AudioSourceItem>& items) {
    // An export always reads both channels; playback the ones chosen when it started.
    const int type = audioPlayManager_->movie()->exportMovie() ? 2 : playEditType_.load();
    // 0 selects the left channel, 1 the right and 2 both. Items are appended, left first, and a
    // channel without an item at that time adds none.
    if (type == 0 || type == 2) {
        if (std::optional<AudioSourceItem> item = leftAudioEditController_->mediaSourceAtTime(time))
            items.push_back(std::move(*item));
    }
    if (type == 1 || type == 2) {
        if (std::optional<AudioSourceItem> item =
                rightAudioEditController_->mediaSourceAtTime(time))
            items.push_back(std::move(*item));
    }
}
