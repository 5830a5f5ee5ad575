#pragma once

#include "CVFFmpeg.h"
#include "CVMedia.h"

#include <vector>

namespace cv {

// Turns blocks of a stream's native samples into the configured output format, with exact
// seeking: after seek(t) the first frame read is the output frame of t, whatever packet
// boundary the source had to restart from.
class CVDecodedMedia : public CVMedia {
public:
    CVDecodedMedia();
    ~CVDecodedMedia() override;

    CVAudioFormat nativeFormat() const override { return native_; }
    void configOutputFormat(const CVAudioFormat& format) override;
    CVAudioFormat outputFormat() const override { return output_; }
    bool seek(CVTime time) override;
    int64_t position() const override { return position_; }
    int read(float* interleaved, int frames) override;

protected:
    struct Block {
        const uint8_t* const* data = nullptr; // per plane, or one plane when interleaved
        int frames = 0;
        int sampleFormat = 0; // AVSampleFormat
        const AVChannelLayout* layout = nullptr;
        int sampleRate = 0;
        int64_t startFrame = -1; // in native frames from the stream start; -1 unknown
    };
    // Produces the next block; false at the end of the stream. The block's memory stays valid
    // until the next call.
    virtual bool nextBlock(Block& block) = 0;
    // Restarts the stream at or before `time` (in media time).
    virtual bool restartAt(CVTime time) = 0;

    CVAudioFormat native_;

private:
    bool ensureResampler(const Block& block);
    void convert(const Block* block);
    int bufferedFrames() const;

    CVAudioFormat output_;
    int outputChannels_ = 2;
    SwrPtr swr_;
    int swrInFormat_ = -1;
    int swrInRate_ = 0;
    AVChannelLayout swrInLayout_{};
    std::vector<float> fifo_; // interleaved output frames; head_ samples already consumed
    size_t head_ = 0;
    int64_t position_ = 0;    // output frames from the stream start
    int64_t seekTarget_ = -1; // output frame awaiting alignment after a seek
    int64_t skip_ = 0;        // converted frames still to drop to reach the target
    int64_t inputSkip_ = 0;   // native frames still to drop to land on the output grid
    std::vector<const uint8_t*> planes_;
    bool ended_ = false;
};

} // namespace cv
