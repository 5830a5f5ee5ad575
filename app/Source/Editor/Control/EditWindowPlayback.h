#pragma once

#include "AudioData/AudioWaveDataSourceDelegate.h"

#include <QObject>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class AudioDataItem;
class AudioEditController;
class AudioEditViewController;
class AudioPlayManager;
class EditDocumentHost;
class QTimer;

// The editor window's playback: play and pause from the edit line on the chosen channels, the
// loop over the current segment, the split seeks, the play timer that moves the edit line, and
// the answer to the playback source. Owned by the window; the pane, the channels and the play
// manager are the window's and outlive it.
//
// Threads: everything runs on the UI thread except mediaSourceAtTime, which the playback thread
// (and the export thread) calls. It reads only the channels' frozen playback lists, the movie's
// export flag and the edit channel fixed at the start of playback, never the overlay.
class EditWindowPlayback : public QObject, public AudioWaveDataSourceDelegate {
    Q_OBJECT
public:
    EditWindowPlayback(EditDocumentHost& host, AudioEditViewController& pane,
                       AudioEditController& left, AudioEditController& right,
                       AudioPlayManager& playManager, QObject* parent = nullptr);
    ~EditWindowPlayback() override;

    // Plays when idle, pauses when playing.
    void playOrStopAction();
    // Both do nothing but in the status they leave: idle, playing.
    void startPlayingAction();
    void pausePlayingAction();
    // The loop toggle changed.
    void setPlayLoop(bool loop);
    bool isPlayLoop() const { return loop_; }
    void seekToLastSplitAction();
    void seekToNextSplitAction();
    void updateRunLoopLineEndValue();
    // Playback goes on from the edit line.
    void seekOnceWhenPlaying();
    // The play timer's action.
    void updatePlayInformation();

    // Seconds: where the run started, the last position the timer saw, the segment's end.
    double recordStart() const { return recordStart_; }
    double tempRecordLineTime() const { return tempRecordLineTime_; }
    double runLoopEndLineValue() const { return runLoopEndLineValue_; }
    bool isPlayTimerRunning() const;

    // Called on the playback (or export) thread: never waits for the UI thread.
    void mediaSourceAtTime(double time, std::vector<AudioSourceItem>& items) override;

    // An effect's preview: plays seconds `from`..`to` of the edit channel `editType` through the
    // normal player with each channel's gain times `gains` (left, right), without touching the
    // document or the lines; it ends by itself at `to`. False when nothing can play now.
    bool startPreview(double from, double to, int editType, std::array<float, 2> gains);
    // Heard from the player's next read on.
    void setPreviewGains(std::array<float, 2> gains);
    // Audio made for the preview (a cleaned stretch) plays instead of the document's from the
    // next read on: its first channel for the first channel played, its second for the second;
    // null goes back to the document's. Cleared when the preview ends.
    void setPreviewAudio(std::shared_ptr<const AudioDataItem> audio);
    void stopPreview();
    bool isPreviewing() const { return previewing_.load(); }

signals:
    // Playback started (true) or paused (false): the window's buttons follow.
    void playingChanged(bool playing);
    void previewEnded();

private:
    // Both for the channels the edit channel chooses, left first.
    void forPlayedChannels(const std::function<void(AudioEditController&)>& action);

    EditDocumentHost& host_;
    AudioEditViewController& pane_;
    AudioEditController& left_;
    AudioEditController& right_;
    AudioPlayManager& playManager_;

    double recordStart_ = 0.0;
    double tempRecordLineTime_ = 0.0;
    double runLoopEndLineValue_ = 0.0;
    bool loop_ = false;
    QTimer* playTimer_ = nullptr;
    // The edit channel playback reads; fixed while playing, so the playback thread never reads
    // the overlay.
    std::atomic<int> playEditType_{2};
    // Set on the UI thread, read by the playback thread.
    std::atomic<bool> previewing_{false};
    std::atomic<float> previewGains_[2] = {1.0f, 1.0f};
    double previewEnd_ = 0.0; // seconds
    std::atomic<double> previewStart_{0.0};
    // Copied under the lock by either thread, never read or built while held.
    std::mutex previewAudioMutex_;
    std::shared_ptr<const AudioDataItem> previewAudio_;
    double previewSelection_[2] = {0.0, 0.0};
};
