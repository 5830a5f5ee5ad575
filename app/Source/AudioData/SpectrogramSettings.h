#pragma once

#include "AudioData/SpectrogramColorMap.h"
#include "AudioData/SpectrogramScale.h"

// How spectrograms are drawn; kept in the user defaults.
struct SpectrogramSettings {
    static constexpr int kWindowSizes[] = {512, 1024, 2048, 4096};
    // dB: the floor's range, and the gain's.
    static constexpr double kLowestFloor = -120.0;
    static constexpr double kHighestFloor = -20.0;
    static constexpr double kMaxGain = 40.0;

    int windowSize = 2048; // frames
    SpectrogramScale::Kind scale = SpectrogramScale::Kind::Mel;
    double floorDb = -100.0; // the darkest level
    double gainDb = 0.0;     // added to every level
    SpectrogramColorMap::Kind colorMap = SpectrogramColorMap::Kind::Viridis;

    // Values out of range are pulled into it; an unknown window size becomes 2048.
    SpectrogramSettings clamped() const;
    static SpectrogramSettings fromUserDefaults();
    void saveToUserDefaults() const;

    bool operator==(const SpectrogramSettings&) const = default;
};
