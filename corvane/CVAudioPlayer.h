#pragma once

#include "CVTypes.h"

#include <memory>

class CVFFMovie;

// Plays a movie through the default PulseAudio sink (PipeWire's pulse server too), pulling
// 2-channel float frames at 44100 Hz with CVFFMovie::readSample on a thread of its own, the
// sound server's event loop. Without a reachable sound server play() answers false and
// nothing else happens; the next play() tries again.
// All methods are called from one controlling thread (the UI thread), never with the movie's
// lock held.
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
    // queued and count the heard time from there. Positions the movie once more with the pulls
    // held off, so a pull racing the first positioning cannot shift the clock.
    void seek(CVTime time);
    // Times the server ran out of data since the player was made (for tests and benchmarks).
    int underflowCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};
