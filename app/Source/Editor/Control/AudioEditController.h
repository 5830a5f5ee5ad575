#pragma once

#include "AudioData/AudioSourceItem.h"
#include "Editor/Model/AudioEditChannelCopy.h"
#include "Editor/View/AudioWaveformViewDataSource.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class AudioDataManager;
class AudioPlayManager;
class AudioReferenceList;
class BaseReferenceListItem;
class FadeRatioReferenceList;
class UndoManager;

// One channel of an editor document ("_0" left, "_1" right): its audio reference list and its
// fade ratio list, changed together by the same span so that both keep the same length. Times
// are seconds on the channel's timeline.
//
// Threads: everything runs on the UI thread except mediaSourceAtTime, which the playback (or
// export) thread calls. That thread never touches the lists: it reads an immutable copy of their
// playable contents, which the UI thread replaces after every change (the controller's own edits,
// every step of the undo stack, clearPlayConfiguration). So an edit or an undo during playback
// is heard from the next request on instead of racing the reader. Whoever changes the lists
// directly without an undo manager calls refreshPlaybackLists afterwards.
class AudioEditController : public QObject, public AudioWaveformViewDataSource {
    Q_OBJECT
public:
    enum PlayState : int { Stopped = 0, Playing = 1, Paused = 2 };

    explicit AudioEditController(const QString& ID, QObject* parent = nullptr);
    ~AudioEditController() override;

    static std::unique_ptr<AudioEditController> audioEditControllerWithID(const QString& ID);

    const QString& ID() const { return ID_; }
    AudioReferenceList* audioReferenceList() const { return audioReferenceList_.get(); }
    FadeRatioReferenceList* fadeRatioReferenceList() const { return fadeRatioReferenceList_.get(); }

    // Non-owning. Asked for sample values (audioDataAtTime) and for the audio playback reads;
    // without one everything plays as silence.
    AudioDataManager* dataManager() const { return dataManager_; }
    void setDataManager(AudioDataManager* dataManager);
    // Non-owning; driven by the play operations.
    AudioPlayManager* playManager() const { return playManager_; }
    void setPlayManager(AudioPlayManager* playManager) { playManager_ = playManager; }
    // The editor window's undo stack, on which both lists register their inverses.
    void setUndoManager(UndoManager* undoManager);

    // --- editing (UI thread) ---
    // The lists end as they began (the copy cuts and joins them again).
    AudioEditChannelCopy copyFromTimeToTime(double from, double to);
    void deleFromTimeToTime(double from, double to);
    // Pastes the copy's audio without its trailing silence, with its gains; returns the length
    // inserted. Nothing for a null copy or one holding only silence.
    double insertAtTime(const AudioEditChannelCopy* channelCopy, double time);
    // Inserts the list's items and a unity gain ramp of `rangeLength`. A recording passes its
    // recorded length, which may exceed its audio item's.
    void insertExistedAudioListRangeLengthAtTime(const AudioReferenceList* list, double rangeLength,
                                                 double time);
    // Silence at unity gain over the span; the length stays.
    void muteFromTimeToTime(double from, double to);
    void fadeInFromTimeToTime(double from, double to);
    void fadeOutFromTimeToTime(double from, double to);
    // Multiplies the span's gain by `ratio` (linear); fades in it keep their shape.
    void amplifyFromTimeToTimeByRatio(double from, double to, double ratio);
    double lengthOfDataSource() const override;

    // --- reading (UI thread, except mediaSourceAtTime) ---
    // The source time behind a list time; 0 where no audio item lies.
    double audioReferenceTimeAtTime(double time) const;
    // The sample value (peak level) played at `time`, gain applied; 0 in silence.
    double audioDataAtTime(double time) const override;
    // The stored peaks heard from `from` to `to`, gain applied, `perSecond` of them a second:
    // one walk over the lists, where a call of audioDataAtTime per value would search them.
    std::vector<float> levelsFromTimeToTime(double from, double to, int perSecond) const;
    // The stretch that plays from `time` on: contiguous in its source, with one straight gain
    // ramp, up to the next boundary of either list. Silence comes without data. None outside
    // [0, length) and at the length itself.
    // Called on the playback thread (and the export thread); never blocks on the UI thread.
    std::optional<AudioSourceItem> mediaSourceAtTime(double time) const;
    // The channel as it plays, gains applied, from frame `start` (44100 Hz) into `out`, one float
    // a frame; silence and audio that cannot be read come as zeros, past the end too. Reads the
    // same frozen lists as mediaSourceAtTime, so any thread may call it.
    void renderFramesFromFrame(float* out, int64_t start, int64_t frames) const;
    // 1.0 without a data manager.
    float audioValueForIDStringTagatTime(const QString& idString, float time) const;
    void clearPlayConfiguration();
    // Rebuilds what mediaSourceAtTime reads from the lists. UI thread.
    void refreshPlaybackLists();

    // The items the last mediaSourceAtTime played, for identity only: they may have left the
    // lists since.
    const BaseReferenceListItem* playingAudioReferenceListItem() const {
        return playingAudioReferenceListItem_.load();
    }
    void setPlayingAudioReferenceListItem(const BaseReferenceListItem* item) {
        playingAudioReferenceListItem_.store(item);
    }
    const BaseReferenceListItem* playingFadeRatioReferenceListItem() const {
        return playingFadeRatioReferenceListItem_.load();
    }
    void setPlayingFadeRatioReferenceListItem(const BaseReferenceListItem* item) {
        playingFadeRatioReferenceListItem_.store(item);
    }

    // --- playback, forwarded to the play manager when there is one (UI thread) ---
    void play();
    void pause();
    void stop();
    void seekAtTime(double time);
    int playState() const;
    void startPlaying();
    void pausePlaying();
    void seekPlayingAtTime(double time);

private:
    struct PlaybackLists;

    QString ID_;
    std::unique_ptr<AudioReferenceList> audioReferenceList_;
    std::unique_ptr<FadeRatioReferenceList> fadeRatioReferenceList_;
    AudioDataManager* dataManager_ = nullptr;
    AudioPlayManager* playManager_ = nullptr;
    QMetaObject::Connection undoStackConnection_;

    std::shared_ptr<const PlaybackLists> playbackListsLocked() const;

    // Held by either thread only to copy or swap the pointer, never while building or reading.
    mutable std::mutex playbackListsMutex_;
    std::shared_ptr<const PlaybackLists> playbackLists_;
    mutable std::atomic<const BaseReferenceListItem*> playingAudioReferenceListItem_{nullptr};
    mutable std::atomic<const BaseReferenceListItem*> playingFadeRatioReferenceListItem_{nullptr};
};
