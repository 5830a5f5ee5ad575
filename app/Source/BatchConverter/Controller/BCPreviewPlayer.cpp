/*
 * Plays a record and animates its row's control from a timer. play() ends any earlier preview, and
 * tick() counts down until stop() releases the movie. The record is held by raw pointer, so it
 * must be stopped before it is destroyed; the control is looked up at each use because the row may
 * be gone.
 */
#include "BatchConverter/Controller/BCPreviewPlayer.h"

#include "BatchConverter/BCControl/MediaData.h"
#include "BatchConverter/BCView/PlayPauseView.h"

#include "CVFFMovie.h"

BCPreviewPlayer::BCPreviewPlayer(std::function<PlayPauseView*(const MediaData*)> controlOf)
    : controlOf_(std::move(controlOf)) {
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, &BCPreviewPlayer::tick);
}

BCPreviewPlayer::~BCPreviewPlayer() {
    if (movie_) movie_->stop();
}

void BCPreviewPlayer::play(MediaData* media) {
    if (!media) return;
    stop();
    media_ = media;
    movie_ = std::make_unique<CVFFMovie>();
    movie_->open(media->path.toStdString());
    // A cue sheet's track plays from its start in the file, for its own length.
    movie_->setCurrentTime(media->isTrack ? cv_double_to_ff_time(media->trackStart) : 0);
    movie_->play();
    endingAngle_ = PlayPauseView::kStartAngle;
    playTime_ = static_cast<float>(media->seconds());
    timer_.start();
    if (PlayPauseView* control = controlOf_(media)) control->showPlaying(true, endingAngle_);
}

void BCPreviewPlayer::stop() {
    // Keeps a copy, since the control can only be reset after media_ is cleared.
    MediaData* media = media_;
    media_ = nullptr;
    timer_.stop();
    if (movie_) {
        movie_->stop();
        movie_->setCurrentTime(0);
        movie_.reset();
    }
    if (PlayPauseView* control = media ? controlOf_(media) : nullptr) control->showPlaying(false);
}

void BCPreviewPlayer::stop(const MediaData* media) {
    if (media && media == media_) stop();
}

void BCPreviewPlayer::playOrStop(MediaData* media) {
    if (media == media_)
        stop();
    else
        play(media);
}

bool BCPreviewPlayer::playPauseSelection(const std::vector<std::shared_ptr<MediaData>>& records) {
    if (media_) {
        stop();
        return true;
    }
    for (const auto& media : records)
        if (media->isSelected && controlOf_(media.get())) {
            play(media.get());
            return true;
        }
    return false;
}

void BCPreviewPlayer::tick() {
    if (!media_) return;
    // One tick in seconds; it has to match kTickMs.
    playTime_ -= 0.1f;
    const double length = media_->seconds();
    // A 60-second record moves 360 / 60 * 0.1 = 0.6 degrees per tick.
    const float step = length > 0 ? static_cast<float>(360.0 / length * 0.1) : 360.0f;
    endingAngle_ -= step;
    if (endingAngle_ <= 0) endingAngle_ += 360;
    // The countdown ends the preview, which also stops a cue sheet's track inside a longer file.
    if (playTime_ <= 0.1f) {
        stop();
        return;
    }
    if (PlayPauseView* control = controlOf_(media_)) control->showPlaying(true, endingAngle_);
}
