#include "AudioData/AudioWaveDataSource.h"

#include "AudioData/AudioWaveDataSourceDelegate.h"

#include <algorithm>
#include <cstring>

AudioWaveDataSource::AudioWaveDataSource() : scratch_(2 * kMaxFrames) {
    items_.reserve(4);
}

AudioWaveDataSource::~AudioWaveDataSource() = default;

void AudioWaveDataSource::mediaSourceAtTime(double time, std::vector<AudioSourceItem>& items) {
    items.clear();
    if (AudioWaveDataSourceDelegate* d = delegate_.load()) d->mediaSourceAtTime(time, items);
}

int32_t AudioWaveDataSource::readData(uint8_t* buffer, int64_t offset, int32_t size) {
    if (!buffer || size <= 0 || offset < 0) return 0;
    std::memset(buffer, 0, static_cast<size_t>(size));
    const int64_t first = (offset + kBytesPerFrame - 1) / kBytesPerFrame;
    const int64_t last = (offset + size) / kBytesPerFrame;
    const auto count = static_cast<int32_t>(std::clamp<int64_t>(last - first, 0, kMaxFrames));
    const auto pad = static_cast<int32_t>(first * kBytesPerFrame - offset);

    mediaSourceAtTime(static_cast<double>(first) / kSampleRate, items_);
    // Frames start `pad` bytes in, so they may sit off float alignment: go through a copy.
    float* out = scratch_.data();
    int32_t left = 0;
    if (!items_.empty() && count > 0) {
        left = items_.front().readStartFrame(out, first, count);
        std::memcpy(buffer + pad, out, static_cast<size_t>(left) * kBytesPerFrame);
    }
    // Padding to 32 frames only where nothing plays: padding a stretch shorter than that would
    // put silence in place of the start of the stretch after it.
    int32_t n = left > 0 ? left : kMinFrames;
    if (items_.size() > 1 && count > 0) {
        // Only the frames the buffer holds: a short request must not be written past.
        const int32_t wanted = std::min(n, count);
        const int32_t right = items_.back().readStartFrame(out, first, wanted);
        for (int32_t i = 0; i < right; ++i)
            std::memcpy(buffer + pad + static_cast<size_t>(i) * kBytesPerFrame + sizeof(float),
                        &out[2 * i], sizeof(float));
        n = right > 0 ? right : std::min(n, kMinFrames);
    }
    items_.clear();
    return static_cast<int32_t>(
        std::min<int64_t>(static_cast<int64_t>(n) * kBytesPerFrame + pad, size));
}
