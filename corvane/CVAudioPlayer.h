#pragma once

#include "CVTypes.h"

#include <memory>

class CVFFMovie;

// Plays a movie through the default PulseAudio sink, pulling 2-channel float frames at
// 44100 Hz with CVFFMovie::readSample on a thread of its own. Without a reachable sound
// server play() answers false and nothing else happens.
// All methods are called from one controlling thread (the UI thread).
class CVAudioPlayer {
public:
    explicit CVAudioPlayer(CVFFMovie& movie);
    ~CVAudioPlayer();
    CVAudioPlayer(const CVAudioPlayer&) = delete;
    CVAudioPlayer& operator=(const CVAudioPlayer&) = delete;

    bool play();
    void pause();
    bool isPlaying() const;
    // Media time of what is being heard now (the server's latency taken off);
    // while paused or stopped, the position playback resumes from.
    CVTime heardTime() const;
    // The movie has just been positioned at `time` (CVFFMovie::setCurrentTime): drop what is
    // queued and count the heard time from there.
    void seek(CVTime time);

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};
