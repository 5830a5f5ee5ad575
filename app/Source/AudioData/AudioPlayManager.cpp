/*
 * Drives a movie that pulls its sound from the source owned here, opened once at construction and
 * closed before either is destroyed. The play state records the last command given, not what the
 * movie reports.
 */
#include "AudioData/AudioPlayManager.h"

#include "AudioData/AudioWaveDataSource.h"

#include "CVFFMovie.h"

AudioPlayManager::AudioPlayManager()
    : source_(std::make_unique<AudioWaveDataSource>()), movie_(std::make_unique<CVFFMovie>()) {
    movie_->openSource(*source_);
}

AudioPlayManager::~AudioPlayManager() {
    // The player thread pulls from the source: stop it before either goes.
    movie_->close();
}

void AudioPlayManager::play() {
    playState_ = Playing;
    movie_->play();
}

void AudioPlayManager::pause() {
    playState_ = Paused;
    movie_->pause();
}

void AudioPlayManager::stop() {
    playState_ = Stopped;
    movie_->pause();
    // Comes after the pause, so playback does not run on from 0.
    setCurrentTime(0.0);
}

double AudioPlayManager::currentTime() const {
    return cv_ff_time_to_double(movie_->currentTime());
}

void AudioPlayManager::setCurrentTime(double seconds) {
    movie_->setCurrentTime(cv_double_to_ff_time(seconds));
}
