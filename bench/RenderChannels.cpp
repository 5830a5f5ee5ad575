/*
 * Renders two edited channels in memory and saves them as one interleaved stereo file. Each
 * channel is walked from frame zero, asking its controller which item covers the current frame and
 * copying a block from it. Both are rendered to the longer length, so the shorter one ends in
 * silence.
 */
#include "RenderChannels.h"

#include "AudioData/AudioSourceItem.h"
#include "Editor/Control/AudioEditController.h"

#include "CVWavFileWriter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr int kRate = AudioSourceItem::kSampleRate;

std::vector<float> renderChannel(const AudioEditController& controller, int64_t frames) {
    std::vector<float> out(size_t(frames), 0.0f);
    // Two floats for each of up to 1024 frames; only the first of each pair is kept.
    std::vector<float> buffer(2 * 1024);
    int64_t frame = 0;
    while (frame < frames) {
        const std::optional<AudioSourceItem> item =
            controller.mediaSourceAtTime(double(frame) / kRate);
        // Past the last item the rest stays at the zeros it was created with.
        if (!item) break;
        const auto wanted = int32_t(std::min<int64_t>(1024, frames - frame));
        int32_t n = item->readStartFrame(buffer.data(), frame, wanted);
        // The frame must advance even when nothing was read, or the loop would never end, hence
        // the lower bound of 1.
        if (n > 0) {
            for (int32_t i = 0; i < n; ++i)
                out[size_t(frame + i)] = buffer[2 * size_t(i)];
        } else {
            // Silence, or audio that cannot be read: the stretch passes as zeros.
            n = int32_t(std::clamp<int64_t>(item->total_frames(), 1, wanted));
        }
        frame += n;
    }
    return out;
}

} // namespace

bool renderChannelsToWav(const AudioEditController& left, const AudioEditController& right,
                         const QString& path) {
    const double length = std::max(left.lengthOfDataSource(), right.lengthOfDataSource());
    const auto frames = int64_t(std::llround(length * kRate));
    const std::vector<float> l = renderChannel(left, frames);
    const std::vector<float> r = renderChannel(right, frames);
    std::vector<float> interleaved(size_t(frames) * 2);
    for (size_t i = 0; i < size_t(frames); ++i) {
        interleaved[2 * i] = l[i];
        interleaved[2 * i + 1] = r[i];
    }
    CVWavFileWriter writer;
    // A failed step skips those after it.
    return writer.open(path.toStdString(), CVWavFileWriter::Encoding::Float, 2, kRate, 32) &&
           writer.write(interleaved.data(), interleaved.size() * sizeof(float)) && writer.close();
}
