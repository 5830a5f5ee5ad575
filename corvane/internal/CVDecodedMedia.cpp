/*
 * Pulls blocks of native samples from a subclass, resamples them to interleaved float and queues
 * them in a fifo from which callers read. A seek clears the resampler, the queue and the skip
 * counters, then asks the subclass to restart at or before the target. The next read uses that
 * first block's start to work out how much input and output to drop, or how much silence to
 * insert. Reading moves both the queue's head and the position, which counts output frames at the
 * current output rate.
 */
#include "CVDecodedMedia.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace cv {

namespace {
// Longest gap filled with silence when a stream restarts later than the asked time.
constexpr int64_t kMaxGapSeconds = 60;
} // namespace

CVDecodedMedia::CVDecodedMedia() {
    output_.sample_fmt = AV_SAMPLE_FMT_FLT;
    output_.channel_layout = AV_CH_LAYOUT_STEREO;
    output_.sample_rate = 44100;
}

CVDecodedMedia::~CVDecodedMedia() {
    av_channel_layout_uninit(&swrInLayout_);
}

// A rate of 0 or less falls back to the native rate, then to 44100. The position is counted in
// frames of the old rate, so it is turned into a time before the seek counts it in the new one:
// frame 44100 at 44100 Hz becomes frame 48000 at 48000 Hz.
void CVDecodedMedia::configOutputFormat(const CVAudioFormat& format) {
    const int64_t oldRate = output_.sample_rate;
    const bool started = position_ > 0 || bufferedFrames() > 0 || ended_;
    output_.sample_fmt = AV_SAMPLE_FMT_FLT;
    output_.channel_layout = format.channel_layout ? format.channel_layout : AV_CH_LAYOUT_STEREO;
    output_.sample_rate = format.sample_rate > 0 ? format.sample_rate : native_.sample_rate;
    if (output_.sample_rate <= 0) output_.sample_rate = 44100;
    outputChannels_ = cv_get_channel_layout_nb_channels(output_.channel_layout);
    swr_.reset();
    // Whatever was converted in the old format is useless: restart at the same time.
    if (started) seek(av_rescale(position_, AV_TIME_BASE, oldRate));
}

// The position moves to the target at once, but alignment waits for the next read, which finds
// seekTarget_ set. When the restart fails, ended_ makes later reads return 0 until another seek
// succeeds.
bool CVDecodedMedia::seek(CVTime time) {
    time = std::max<CVTime>(time, 0);
    swr_.reset();
    fifo_.clear();
    head_ = 0;
    ended_ = false;
    skip_ = 0;
    inputSkip_ = 0;
    seekTarget_ = av_rescale(time, output_.sample_rate, AV_TIME_BASE);
    position_ = seekTarget_;
    if (!restartAt(time)) {
        ended_ = true;
        return false;
    }
    return true;
}

int CVDecodedMedia::bufferedFrames() const {
    // head_ counts samples, not frames, so the division by channels comes after the subtraction.
    return static_cast<int>((fifo_.size() - head_) / static_cast<size_t>(outputChannels_));
}

bool CVDecodedMedia::ensureResampler(const Block& block) {
    if (swr_ && swrInFormat_ == block.sampleFormat && swrInRate_ == block.sampleRate &&
        av_channel_layout_compare(&swrInLayout_, block.layout) == 0)
        return true;

    av_channel_layout_uninit(&swrInLayout_);
    if (av_channel_layout_copy(&swrInLayout_, block.layout) < 0) return false;
    // Going through the mask gives an unordered layout the default order of its channel count,
    // which the resampler can mix from.
    AVChannelLayout in = layoutFromMask(maskFromLayout(*block.layout), block.layout->nb_channels);
    AVChannelLayout out = layoutFromMask(output_.channel_layout);
    SwrContext* raw = nullptr;
    int ret = swr_alloc_set_opts2(&raw, &out, AV_SAMPLE_FMT_FLT, output_.sample_rate, &in,
                                  static_cast<AVSampleFormat>(block.sampleFormat), block.sampleRate,
                                  0, nullptr);
    swr_.reset(raw);
    if (ret >= 0 && in.nb_channels == 1 && out.nb_channels >= 2) {
        // A mono source plays at full level on both sides rather than 3 dB down.
        std::vector<double> matrix(static_cast<size_t>(out.nb_channels), 0.0);
        // One row per output channel and one column for the single input: the first two outputs
        // get the source at gain 1, the others stay silent. The matrix has to be set before
        // swr_init.
        matrix[0] = matrix[1] = 1.0;
        ret = swr_set_matrix(raw, matrix.data(), 1);
    }
    if (ret >= 0) ret = swr_init(raw);
    av_channel_layout_uninit(&in);
    av_channel_layout_uninit(&out);
    if (ret < 0) {
        swr_.reset();
        return false;
    }
    swrInFormat_ = block.sampleFormat;
    swrInRate_ = block.sampleRate;
    return true;
}

// A null block drains what the resampler still holds at the end of the stream. Input frames are
// dropped before resampling and output frames after it; both counters may span several blocks.
void CVDecodedMedia::convert(const Block* block) {
    Block trimmed;
    if (block && inputSkip_ > 0) {
        const int64_t drop = std::min<int64_t>(inputSkip_, block->frames);
        inputSkip_ -= drop;
        if (drop == block->frames) return;
        trimmed = *block;
        trimmed.frames -= static_cast<int>(drop);
        const auto format = static_cast<AVSampleFormat>(block->sampleFormat);
        const bool planar = av_sample_fmt_is_planar(format);
        const int planes = planar ? block->layout->nb_channels : 1;
        // Bytes to advance in each plane. Dropping 120 frames of 16-bit stereo moves 480 bytes
        // when interleaved, but 240 in each of two planes when planar.
        const int64_t step =
            drop * av_get_bytes_per_sample(format) * (planar ? 1 : block->layout->nb_channels);
        planes_.resize(static_cast<size_t>(planes));
        for (int i = 0; i < planes; ++i)
            planes_[i] = block->data[i] + step;
        trimmed.data = planes_.data();
        block = &trimmed;
    }
    if (block && !ensureResampler(*block)) return;
    if (!swr_) return;
    // Consumed samples are erased only once they fill half the queue, so small reads don't shift
    // the remainder each time.
    if (head_ > 0 && head_ * 2 >= fifo_.size()) {
        fifo_.erase(fifo_.begin(), fifo_.begin() + static_cast<ptrdiff_t>(head_));
        head_ = 0;
    }
    // This is an upper bound that includes delayed samples, so the queue is grown to it and then
    // cut to what was really converted.
    const int capacity = swr_get_out_samples(swr_.get(), block ? block->frames : 0);
    if (capacity <= 0) return;
    const size_t old = fifo_.size();
    fifo_.resize(old + static_cast<size_t>(capacity) * outputChannels_);
    auto* out = reinterpret_cast<uint8_t*>(fifo_.data() + old);
    const int got = swr_convert(swr_.get(), &out, capacity,
                                block ? const_cast<const uint8_t**>(block->data) : nullptr,
                                block ? block->frames : 0);
    const int kept = std::max(got, 0);
    fifo_.resize(old + static_cast<size_t>(kept) * outputChannels_);
    if (skip_ > 0 && kept > 0) {
        const int64_t drop = std::min<int64_t>(skip_, kept);
        fifo_.erase(fifo_.begin() + static_cast<ptrdiff_t>(old),
                    fifo_.begin() + static_cast<ptrdiff_t>(old + drop * outputChannels_));
        skip_ -= drop;
    }
}

int CVDecodedMedia::read(float* interleaved, int frames) {
    if (frames <= 0) return 0;
    while (bufferedFrames() < frames && !ended_) {
        Block block;
        if (!nextBlock(block)) {
            // The resampler's delayed tail has to be queued before the end is declared, or the
            // last frames would be lost.
            convert(nullptr);
            ended_ = true;
            break;
        }
        if (seekTarget_ >= 0) {
            // Align the first block after a seek: drop what precedes the target, or fill a gap.
            if (block.startFrame >= 0 && block.sampleRate > 0) {
                // Resampling restarts on a native frame that falls on the output grid, so the
                // frames after a seek are the same samples a straight read gives.
                const int64_t period =
                    block.sampleRate / std::gcd<int64_t>(block.sampleRate, output_.sample_rate);
                // From 48000 to 44100 Hz the period is 48000 / 300 = 160. A block starting at 1000
                // is 40 past a multiple, so 120 frames are dropped and frame 1120 maps exactly to
                // output frame 1029.
                inputSkip_ = (period - block.startFrame % period) % period;
                const int64_t start = av_rescale(block.startFrame + inputSkip_, output_.sample_rate,
                                                 block.sampleRate);
                // With a target of 4410 and a start of 1029, 3381 converted frames are dropped. A
                // negative result means the stream restarts after the target, and silence fills
                // the gap.
                skip_ = seekTarget_ - start;
                if (skip_ < 0) {
                    const int64_t gap =
                        std::min<int64_t>(-skip_, kMaxGapSeconds * output_.sample_rate);
                    fifo_.insert(fifo_.end(), static_cast<size_t>(gap) * outputChannels_, 0.0f);
                    skip_ = 0;
                }
            }
            // Cleared even when the block's start is unknown; its first frame then counts as the
            // target.
            seekTarget_ = -1;
        }
        convert(&block);
    }
    const int n = std::min(frames, bufferedFrames());
    // An empty fifo may have no storage at all, and memcpy takes no null pointer.
    if (n > 0)
        std::memcpy(interleaved, fifo_.data() + head_,
                    static_cast<size_t>(n) * outputChannels_ * sizeof(float));
    head_ += static_cast<size_t>(n) * outputChannels_;
    if (head_ == fifo_.size()) {
        fifo_.clear();
        head_ = 0;
    }
    position_ += n;
    return n;
}

} // namespace cv
