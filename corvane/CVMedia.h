#pragma once

#include "CVTypes.h"

#include <memory>
#include <vector>

// One decodable audio stream. A movie reads its medias; medias can be handed from one movie
// to another (openMedias), so the decoding state lives here, not in the movie.
// A media is read by one thread at a time.
class CVMedia {
public:
    virtual ~CVMedia() = default;

    virtual bool isAudio() const { return true; }
    virtual CVTime duration() const = 0;
    // True when the file ends before the audio its container announces (cut off): reading it
    // to its end does not give the whole.
    virtual bool isCut() const { return false; }
    // The stream's own rate and layout, delivered as interleaved float.
    virtual CVAudioFormat nativeFormat() const = 0;

    // Frames are delivered in this format (sample_fmt must be cv_get_default_sample_fmt).
    virtual void configOutputFormat(const CVAudioFormat& format) = 0;
    virtual CVAudioFormat outputFormat() const = 0;

    // Exact: the next read starts at the output frame of this time.
    virtual bool seek(CVTime time) = 0;
    // Output frames delivered so far from the start of the stream.
    virtual int64_t position() const = 0;
    // Fills up to `frames` output frames; answers how many, 0 at the end of the stream.
    virtual int read(float* interleaved, int frames) = 0;
};

using CVMediaList = std::vector<std::shared_ptr<CVMedia>>;

// Anything a movie can be opened on.
class CVSource {
public:
    virtual ~CVSource() = default;
    virtual CVMediaList createMedias() = 0;
};
