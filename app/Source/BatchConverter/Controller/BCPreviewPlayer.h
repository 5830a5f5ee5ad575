#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class CVFFMovie;
struct MediaData;
class PlayPauseView;

// The converter's preview: plays one record from its start through the sound server and
// counts it down on its row's play/pause control. One record plays at a time: starting one
// stops the other. UI thread only.
class BCPreviewPlayer : public QObject {
    Q_OBJECT
public:
    static constexpr int kTickMs = 100;

    // `controlOf` finds the control of a record's row; it may answer null (no row).
    explicit BCPreviewPlayer(std::function<PlayPauseView*(const MediaData*)> controlOf);
    ~BCPreviewPlayer() override;

    // The record that plays; null when none does.
    MediaData* playingMedia() const { return media_; }
    // Open only while a record plays.
    const CVFFMovie* movie() const { return movie_.get(); }
    bool isTimerRunning() const { return timer_.isActive(); }
    // Seconds left in the countdown.
    float currentPlayTime() const { return playTime_; }

    void play(MediaData* media);
    void stop();
    // Stops `media` when it is the one playing.
    void stop(const MediaData* media);
    // A click on a row's control: that record plays, or stops when it played.
    void playOrStop(MediaData* media);
    // Space: the preview stops, or the first selected record plays; false when there is none.
    bool playPauseSelection(const std::vector<std::shared_ptr<MediaData>>& records);
    // One countdown step of kTickMs; the preview stops at its end.
    void tick();

private:
    std::function<PlayPauseView*(const MediaData*)> controlOf_;
    MediaData* media_ = nullptr;
    std::unique_ptr<CVFFMovie> movie_;
    QTimer timer_;
    float endingAngle_ = 0.0f; // degrees
    float playTime_ = 0.0f;    // seconds left
};
