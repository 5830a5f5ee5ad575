#pragma once

#include "CVMedia.h"

// A pull source: the framework asks it for bytes of an endless 2-channel 32-bit float stream
// at 44100 Hz; byte offset 0 is time 0 and a frame is 8 bytes.
// The source must outlive every movie opened on it.
class CVWavSource : public CVSource {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kBytesPerFrame = 8;

    ~CVWavSource() override = default;

    // Fills at most `size` bytes of `buffer` with the stream from byte `offset`; answers the
    // bytes supplied. Called on the playback thread (or the thread running an export).
    virtual int32_t readData(uint8_t* buffer, int64_t offset, int32_t size) = 0;

    CVMediaList createMedias() override;
};
