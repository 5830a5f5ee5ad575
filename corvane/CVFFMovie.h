#pragma once

#include "CVMedia.h"
#include "CVTypes.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// A decoded movie: one audio media, or several mixed together (openMedias).
// Reading and seeking are serialised by a lock, so the player's thread can read while the
// controlling thread seeks. The controlling thread (the UI thread for a played movie) opens,
// closes, plays and seeks; another thread may read it (readSample, configOutputFormat,
// setReadPosition) as an export does, and then never touches the player.
class CVAudioPlayer;

class CVFFMovie {
public:
    CVFFMovie();
    ~CVFFMovie();
    CVFFMovie(const CVFFMovie&) = delete;
    CVFFMovie& operator=(const CVFFMovie&) = delete;

    // open = openSource on CVMediaSource::mediaWithPath(path).
    bool open(const std::string& path);
    // openMedias on the source's medias, then setDisableVideo(true).
    bool openSource(CVSource& source);
    // Several audio medias are delivered summed. False when none of them is audio.
    bool openMedias(const CVMediaList& medias);
    void close();

    const std::string& path() const { return path_; }
    CVMediaList audios() const;
    const CVMediaList& medias() const { return medias_; }
    void setDisableVideo(bool disable) { disableVideo_ = disable; }
    bool disableVideo() const { return disableVideo_; }

    CVTime duration() const;
    // Some audio media's file is cut off (CVMedia::isCut): what reads to its end is not all.
    bool isCut() const;
    // Controlling thread: what the player has reached, or the read position after a
    // setReadPosition that the player has not yet caught up with.
    CVTime currentTime() const;
    // Controlling thread: positions the medias and the player's clock.
    void setCurrentTime(CVTime time);
    // Any thread: positions the medias for a reader of its own (an export) without touching
    // the player, which takes up this position when it next plays.
    void setReadPosition(CVTime time);
    // Drops whatever was decoded ahead of the current position.
    void flushOperation();

    // 2-channel interleaved float at 44100 Hz, whatever the file holds.
    CVAudioFormat defaultOutputFormat() const;
    void configOutputFormat(const CVAudioFormat& format);
    CVAudioFormat outputFormat() const;
    // Fills `frames` whole frames in the output format, silence past the end;
    // false when no frame at all came from the medias.
    bool readSample(void* buffer, int frames);
    // The same, answering how many of the frames came from the medias: fewer than asked once
    // the longest of them has ended (or stopped decoding).
    int readFrames(void* buffer, int frames);
    // The same in `format` (interleaved float), which becomes the output format first when the
    // movie was last configured for another one: a reader with a fixed format (the player)
    // does not depend on what an export configured last.
    bool readSample(void* buffer, int frames, const CVAudioFormat& format);

    void play();
    void pause();
    void stop();
    bool isPlay() const { return playing_; }
    float volume() const { return volume_; }
    void setVolume(float volume) { volume_ = volume; }

    // A flag for pull sources: set while the movie is being exported rather than played.
    void setExportMovie(bool exporting) { exportMovie_ = exporting; }
    bool exportMovie() const { return exportMovie_; }

    // A video frame near `time`, or the file's embedded cover picture, scaled to fit
    // width × height with its aspect kept; null when the file has neither.
    CVImage thumbnailAtTime(CVTime time, int width, int height) const;

private:
    CVTime currentTimeOfMedias() const;
    void configOutputFormatLocked(const CVAudioFormat& format);
    int readSampleLocked(void* buffer, int frames);

    std::unique_ptr<CVAudioPlayer> player_;
    mutable std::mutex mutex_;
    std::string path_;
    CVMediaList medias_;
    CVMediaList audios_;
    CVAudioFormat outputFormat_;
    std::vector<float> mixScratch_;
    bool disableVideo_ = false;
    std::atomic<float> volume_{1.0f};
    std::atomic<bool> exportMovie_{false};
    std::atomic<bool> playing_{false};
    // Set by setReadPosition: the medias moved without the player knowing.
    std::atomic<bool> readPositionMoved_{false};
};
