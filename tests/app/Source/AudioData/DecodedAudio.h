/*
 * Decodes a whole audio file into memory and measures its left channel, so that a test can check
 * length, level and the strength of one tone. read() sets valid last, after the final block, so a
 * file that fails part way keeps its samples but stays invalid.
 */
#pragma once

#include "CVFFMovie.h"

#include <cmath>
#include <string>
#include <vector>

namespace audiotest {

// A file as the media framework decodes it: stereo float at 44100 Hz.
struct DecodedAudio {
    bool valid = false;
    std::vector<float> left;

    static DecodedAudio read(const std::string& path) {
        DecodedAudio audio;
        CVFFMovie movie;
        if (!movie.open(path)) return audio;
        // The added half rounds to the nearest frame instead of cutting down: 0.49999 s gives
        // 22050, not 22049.
        const auto frames = int64_t(cv_ff_time_to_double(movie.duration()) * 44100 + 0.5);
        std::vector<float> block(4096 * 2);
        for (int64_t done = 0; done < frames; done += 4096) {
            const int n = int(std::min<int64_t>(4096, frames - done));
            if (!movie.readSample(block.data(), n)) return audio;
            for (int i = 0; i < n; ++i)
                audio.left.push_back(block[size_t(2 * i)]);
        }
        audio.valid = true;
        return audio;
    }
    double seconds() const { return double(left.size()) / 44100.0; }
    double rms() const {
        double sum = 0;
        for (float s : left)
            sum += double(s) * s;
        return left.empty() ? 0.0 : std::sqrt(sum / double(left.size()));
    }
    // Amplitude of one frequency over the whole signal (Goertzel), as a ratio of full scale.
    double amplitudeAt(double hz) const {
        const double w = 2 * M_PI * hz / 44100.0, c = 2 * std::cos(w);
        double s1 = 0, s2 = 0;
        for (float x : left) {
            const double s0 = x + c * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        // Rounding can leave a tiny negative value here when the frequency is absent, hence the
        // clamp before the root below.
        const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
        return left.empty() ? 0.0 : 2 * std::sqrt(std::max(power, 0.0)) / double(left.size());
    }
};

} // namespace audiotest
