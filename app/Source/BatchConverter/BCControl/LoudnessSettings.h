#pragma once

#include <array>

// What a conversion does about loudness: nothing, one constant gain to a target, or ReplayGain
// tags that leave the audio as it is.
struct LoudnessSettings {
    enum class Mode { Off, Normalise, ReplayGain };

    static constexpr double kLowestTarget = -40.0;        // LUFS
    static constexpr double kHighestTarget = -5.0;        // LUFS
    static constexpr double kTruePeakCeiling = -1.0;      // dBTP
    static constexpr double kReplayGainReference = -18.0; // LUFS, ReplayGain 2.0
    // Broadcast, podcasts, music streaming.
    static constexpr std::array<int, 3> kPresetTargets = {-23, -16, -14};

    Mode mode = Mode::Off;
    double targetLufs = -16.0; // with Normalise
    bool album = false;        // with ReplayGain: album gain over the whole batch too

    bool normalises() const { return mode == Mode::Normalise; }
    bool writesReplayGain() const { return mode == Mode::ReplayGain; }
};
