/*
 * Turns a source that is read by byte offset into an endless run of equal stereo float blocks.
 * nextBlock fills one reused buffer and moves the frame counter on; restartAt only moves that
 * counter.
 */
#include "CVPullMedia.h"

#include "CVWavSource.h"

#include <cstring>

namespace cv {

namespace {
constexpr int kBlockFrames = 1024;
}

CVPullMedia::CVPullMedia(CVWavSource& source)
    : source_(source), buffer_(kBlockFrames * CVWavSource::kBytesPerFrame) {
    layout_ = AV_CHANNEL_LAYOUT_STEREO;
    native_.sample_fmt = AV_SAMPLE_FMT_FLT;
    native_.channel_layout = AV_CH_LAYOUT_STEREO;
    native_.sample_rate = CVWavSource::kSampleRate;
    planes_[0] = buffer_.data();
}

CVPullMedia::~CVPullMedia() = default;

bool CVPullMedia::nextBlock(Block& block) {
    const int32_t size = static_cast<int32_t>(buffer_.size());
    const int64_t offset = frame_ * CVWavSource::kBytesPerFrame;
    int32_t filled = 0;
    while (filled < size) {
        const int32_t got =
            source_.readData(buffer_.data() + filled, offset + filled, size - filled);
        if (got <= 0) break;
        filled += got;
    }
    // Missing data becomes zeros, silence in float samples, so a block keeps its full 1024 frames.
    if (filled < size) std::memset(buffer_.data() + filled, 0, static_cast<size_t>(size - filled));
    // The block points into buffer_, so the next call overwrites its samples.
    block.data = planes_;
    block.frames = kBlockFrames;
    block.sampleFormat = AV_SAMPLE_FMT_FLT;
    block.layout = &layout_;
    block.sampleRate = CVWavSource::kSampleRate;
    block.startFrame = frame_;
    frame_ += kBlockFrames;
    return true;
}

bool CVPullMedia::restartAt(CVTime time) {
    // Time counts in 1/AV_TIME_BASE seconds: 2000000 becomes 2 * kSampleRate frames.
    frame_ = av_rescale(time, CVWavSource::kSampleRate, AV_TIME_BASE);
    return true;
}

} // namespace cv
