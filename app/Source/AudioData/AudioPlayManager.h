#pragma once

#include <cstdint>
#include <memory>

class AudioWaveDataSource;
class CVFFMovie;

// Plays the edited audio: a movie opened on the pull source, played through the sound server.
// Without a reachable server play changes the state but nothing is heard.
// UI thread only.
class AudioPlayManager {
public:
    enum PlayState : int32_t { Stopped = 0, Playing = 1, Paused = 2 };

    AudioPlayManager();
    ~AudioPlayManager();
    AudioPlayManager(const AudioPlayManager&) = delete;
    AudioPlayManager& operator=(const AudioPlayManager&) = delete;

    void play();
    void pause();
    // Pauses and returns to time 0.
    void stop();
    int32_t playState() const { return playState_; }

    // Seconds of the timeline being heard now; while paused, where playing resumes.
    double currentTime() const;
    void setCurrentTime(double seconds);

    AudioWaveDataSource* source() const { return source_.get(); }
    CVFFMovie* movie() const { return movie_.get(); }

private:
    int32_t playState_ = Stopped;
    // Declared first: the movie reads the source until it is gone.
    std::unique_ptr<AudioWaveDataSource> source_;
    std::unique_ptr<CVFFMovie> movie_;
};
