#include "AudioData/AudioSourceItem.h"

#include "AudioData/AudioDataItem.h"

#include "CVMediaSource.h"

#include <algorithm>
#include <cmath>

namespace {
// Truncates, but a time made from a frame number (frame / 44100.0) can land a hair below that
// frame; without the tolerance playback would read one frame early at such boundaries.
int64_t framesOf(double seconds) {
    return static_cast<int64_t>(std::floor(seconds * AudioSourceItem::kSampleRate + 1e-6));
}
} // namespace

AudioSourceItem::AudioSourceItem(std::shared_ptr<const AudioDataItem> data, int32_t channel,
                                 double baseTime)
    : data_(std::move(data)), channel_(channel), baseTime_(baseTime) {}

int64_t AudioSourceItem::base_frame() const {
    return framesOf(baseTime_);
}
int64_t AudioSourceItem::start_frame() const {
    return framesOf(playStartTime_);
}
int64_t AudioSourceItem::stop_frames() const {
    return framesOf(playEndTime_);
}
int64_t AudioSourceItem::total_frames() const {
    return std::max<int64_t>(stop_frames() - start_frame(), 0);
}
double AudioSourceItem::duration() const {
    return std::max(playEndTime_ - playStartTime_, 0.0);
}
int64_t AudioSourceItem::filesize() const {
    return static_cast<int64_t>(duration() * 352800);
}

bool AudioSourceItem::needFadeSample() const {
    // Exactly: a normalised stretch may differ from unity by a few hundredths of a dB.
    return fadeFromValue_ != 1.0f || fadeToValue_ != 1.0f;
}

const CVMediaSource* AudioSourceItem::source() const {
    if (!data_) return nullptr;
    return channel_ == 0 ? data_->source_channel_0() : data_->source_channel_1();
}

int32_t AudioSourceItem::readStartFrame(float* buffer, int64_t start, int32_t frames) const {
    if (!buffer || frames <= 0) return 0;
    const int64_t from = std::max<int64_t>(start - base_frame(), 0) + start_frame();
    const int64_t count = std::clamp<int64_t>(stop_frames() - from, 0, frames);
    if (count == 0) return 0;
    const CVMediaSource* reader = source();
    if (!reader) {
        // A stretch of silence (no data, or a channel file that was never written) plays as
        // silence for its whole length, so what follows it starts on its own frame.
        std::fill(buffer, buffer + 2 * count, 0.0f);
        return static_cast<int32_t>(count);
    }
    const int32_t n = reader->readWav(buffer, from, static_cast<int32_t>(count));
    if (n > 0 && needFadeSample()) {
        const double span = static_cast<double>(std::max<int64_t>(total_frames(), 1));
        const double slope = static_cast<double>(fadeToValue_) - fadeFromValue_;
        const int64_t offset = from - start_frame();
        for (int32_t i = 0; i < n; ++i) {
            const auto gain = static_cast<float>(fadeFromValue_ +
                                                 (static_cast<double>(offset + i) / span) * slope);
            buffer[2 * i] *= gain;
            buffer[2 * i + 1] *= gain;
        }
    }
    return n;
}
