#pragma once

#include "CVMedia.h"

#include <memory>
#include <string>

// A media file on disk. createMedias decodes it with FFmpeg (the best audio stream);
// open/readWav read a 32-bit float or 16-bit integer WAV or RF64 file of one or two channels
// directly, at random positions: the data store keeps one mono file per channel.
class CVMediaSource : public CVSource {
public:
    static std::shared_ptr<CVMediaSource> mediaWithPath(const std::string& path);
    explicit CVMediaSource(std::string path);
    ~CVMediaSource() override;

    const std::string& path() const { return path_; }

    CVMediaList createMedias() override;

    // Opens the file as a mono or stereo float or 16-bit WAV for readWav; false when it is not
    // one.
    bool open();
    // Copies frames [start, start + frames) into buffer as stereo (2 floats a frame; a mono
    // file's sample goes to both sides); answers the frames copied, fewer at the end of the
    // data. Thread-safe, never blocks on anything but the file read: called on the playback
    // thread.
    int32_t readWav(float* buffer, int64_t start, int32_t frames) const;
    int64_t wavFrameCount() const { return wavFrames_; }
    int wavChannels() const { return channels_; }

private:
    std::string path_;
    int fd_ = -1;
    int64_t dataOffset_ = 0; // bytes
    int64_t wavFrames_ = 0;
    int channels_ = 0;
    int sampleBytes_ = 4;
};
