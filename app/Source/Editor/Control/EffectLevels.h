#pragma once

#include "BatchConverter/BCControl/LoudnessMeter.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

class AudioEditController;

// What a span of the chosen channels measures as it plays (gains applied): the sample peak of
// each channel and, when asked, the loudness of the channels together (libebur128, as the
// converter measures). Any thread: it reads the channels' frozen playback lists only.
class EffectLevels {
public:
    struct Levels {
        std::vector<double> peaks; // linear, one per channel, in the order given
        std::optional<LoudnessMeter::Measurement> loudness;
        bool cancelled = false;
    };

    EffectLevels() = delete;

    // Frames at 44100 Hz, [from, to). `progress` goes 0..1 when given; a set `cancel` stops it.
    static Levels measure(const std::vector<const AudioEditController*>& channels, int64_t from,
                          int64_t to, bool loudness, const std::atomic<bool>* cancel = nullptr,
                          std::atomic<double>* progress = nullptr);
};
