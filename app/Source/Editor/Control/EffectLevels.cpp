/*
 * Renders the span chunk by chunk from each channel, keeps the highest absolute sample per channel
 * and, if asked, feeds the same samples interleaved to one loudness meter. Memory use therefore
 * does not grow with the span.
 */
#include "Editor/Control/EffectLevels.h"

#include "AudioData/AudioSourceItem.h"
#include "Editor/Control/AudioEditController.h"

#include <algorithm>
#include <cmath>

EffectLevels::Levels EffectLevels::measure(const std::vector<const AudioEditController*>& channels,
                                           int64_t from, int64_t to, bool loudness,
                                           const std::atomic<bool>* cancel,
                                           std::atomic<double>* progress) {
    Levels levels;
    levels.peaks.assign(channels.size(), 0.0);
    const auto count = int(channels.size());
    std::optional<LoudnessMeter> meter;
    if (loudness && count > 0) meter.emplace(count, AudioSourceItem::kSampleRate);

    // 65536 frames, about 1.5 s, is also the step at which cancelling and progress are handled.
    constexpr int64_t kChunk = 1 << 16;
    std::vector<std::vector<float>> rendered(channels.size(), std::vector<float>(kChunk));
    std::vector<float> interleaved(meter ? size_t(kChunk) * size_t(count) : 0);
    for (int64_t at = from; at < to; at += kChunk) {
        if (cancel && cancel->load()) {
            // The peaks cover only the chunks done so far and the loudness stays unset, so a
            // cancelled result is not a measurement of the span.
            levels.cancelled = true;
            return levels;
        }
        // The last chunk may be shorter: 100000 frames go as 65536 and 34464.
        const int64_t n = std::min(kChunk, to - at);
        for (int c = 0; c < count; ++c) {
            float* samples = rendered[size_t(c)].data();
            channels[size_t(c)]->renderFramesFromFrame(samples, at, n);
            double& peak = levels.peaks[size_t(c)];
            for (int64_t i = 0; i < n; ++i)
                peak = std::max(peak, double(std::fabs(samples[i])));
        }
        // With two channels, frame 3 of the second lands at 3 * 2 + 1 = 7.
        if (meter) {
            for (int64_t i = 0; i < n; ++i)
                for (int c = 0; c < count; ++c)
                    interleaved[size_t(i * count + c)] = rendered[size_t(c)][size_t(i)];
            meter->addFrames(interleaved.data(), n);
        }
        if (progress) progress->store(double(at + n - from) / double(to - from));
    }
    if (meter) levels.loudness = meter->measurement();
    return levels;
}
