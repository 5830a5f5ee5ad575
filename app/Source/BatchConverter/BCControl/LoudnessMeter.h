#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// Integrated loudness (ITU-R BS.1770-4 with gating, in LUFS) and true peak of one stream of
// interleaved float frames, measured by libebur128. One object per stream and thread; several
// finished meters can be measured together as one album.
class LoudnessMeter {
public:
    struct Measurement {
        // None when no gating block passed: silence, or less than 0.4 s of audio.
        std::optional<double> integratedLufs;
        double truePeak = 0.0; // linear, 1.0 = full scale
        double seconds = 0.0;
    };

    // Fewer than 0.4 s of audio hold no gating block, so they have no integrated loudness.
    static constexpr double kShortestMeasurable = 0.4; // seconds

    // Channels in the FFmpeg order (of six, the fourth is the LFE of 5.1, left out).
    LoudnessMeter(int channels, int sampleRate);
    ~LoudnessMeter();
    LoudnessMeter(LoudnessMeter&&) noexcept;
    LoudnessMeter& operator=(LoudnessMeter&&) noexcept;
    LoudnessMeter(const LoudnessMeter&) = delete;
    LoudnessMeter& operator=(const LoudnessMeter&) = delete;

    // False when the channels or rate cannot be measured; such a meter ignores its frames.
    bool isValid() const;
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }

    void addFrames(const float* interleaved, int64_t frames);
    Measurement measurement() const;

    // The meters' frames measured as one stream (gating over all of them, the highest true
    // peak, the seconds added up). Null entries and invalid meters are skipped.
    static Measurement measurementOf(const std::vector<const LoudnessMeter*>& meters);
    // Its loudness alone: none when no block of any meter passed.
    static std::optional<double> albumLoudness(const std::vector<const LoudnessMeter*>& meters);

private:
    struct State;
    std::unique_ptr<State> state_;
    int channels_ = 0;
    int sampleRate_ = 0;
    int64_t frames_ = 0;
};
