#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Spectral noise reduction of one channel of float samples (FFmpeg's afftdn, run in a filter
// graph of its own on the calling thread only). Output follows input sample for sample: after
// finish() exactly as many samples came out as went in. One object per channel and thread.
class CVAudioDenoiser {
public:
    struct Settings {
        double reductionDb = 12.0; // how far what matches the noise is lowered, 0.01..97
        double noiseFloorDb = -50; // the noise's level in the filter's terms, -80..-20
        int gainSmoothing = 0;     // radius in frequency bins over which gains are smoothed, 0..50
    };

    CVAudioDenoiser(const Settings& settings, int sampleRate);
    ~CVAudioDenoiser();
    CVAudioDenoiser(const CVAudioDenoiser&) = delete;
    CVAudioDenoiser& operator=(const CVAudioDenoiser&) = delete;

    // False when the filter could not be set up; errorString says why.
    bool isValid() const;
    const std::string& errorString() const { return error_; }

    // Appends what the filter gives back for `count` more samples to `out` (possibly fewer
    // than went in: the filter works in windows). False on a filter error.
    bool process(const float* samples, int64_t count, std::vector<float>& out);
    // The rest; afterwards `out` has received as many samples as were processed in all (false,
    // with the reason, when the filter kept some back).
    bool finish(std::vector<float>& out);

private:
    struct Graph;
    bool drain(std::vector<float>& out);

    std::unique_ptr<Graph> graph_;
    std::string error_;
    int64_t samplesIn_ = 0;
    int64_t samplesOut_ = 0;
};
