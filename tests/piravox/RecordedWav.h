#pragma once

// Reads the WAV files the recorder writes (32-bit float, any channel count) the way a tolerant
// decoder would after a crash: the header's data size, capped by the bytes really present.

#include "CVWavHeader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace testsupport {

struct RecordedWav {
    bool valid = false;
    int formatTag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    bool rf64 = false;
    uint64_t declaredDataBytes = 0;
    uint64_t declaredRiffBytes = 0;
    uint64_t fileBytes = 0;
    uint64_t dataOffset = 0;
    std::vector<float> samples; // interleaved

    int64_t frames() const { return channels ? int64_t(samples.size()) / channels : 0; }
    double seconds() const { return sampleRate ? double(frames()) / sampleRate : 0.0; }
    // There is no bounds check: the caller keeps frame below frames() and channel below channels.
    // In stereo, frame 3 of channel 1 is samples[7].
    float sample(int64_t frame, int channel = 0) const {
        return samples[size_t(frame * channels + channel)];
    }

    static RecordedWav read(const std::string& path) {
        RecordedWav wav;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return wav;
        CVWavHeader header;
        const bool parsed = CVWavHeader::read(fd, header);
        ::close(fd);
        // The sizes are copied before the parse result is tested, so they are available even for a
        // rejected header. A negative size becomes 0 instead of wrapping to a huge unsigned value.
        wav.fileBytes = uint64_t(std::max<int64_t>(header.fileBytes, 0));
        wav.declaredRiffBytes = header.declaredRiffBytes;
        wav.rf64 = header.rf64;
        if (!parsed) return wav;
        wav.formatTag = header.formatTag;
        wav.channels = header.channels;
        wav.sampleRate = header.sampleRate;
        wav.bitsPerSample = header.bitsPerSample;
        // Format tag 3 is IEEE float. Other formats keep their descriptive fields but stay
        // invalid, and refusing zero channels also protects the division below.
        if (wav.formatTag != 3 || wav.bitsPerSample != 32 || wav.channels == 0) return wav;
        wav.declaredDataBytes = header.declaredDataBytes;
        wav.dataOffset = uint64_t(header.dataOffset);
        // Integer division drops a torn last frame: 30 bytes in stereo give 7 whole floats, then 3
        // frames, so 6 samples.
        const uint64_t count =
            uint64_t(header.availableDataBytes()) / 4 / wav.channels * wav.channels;
        wav.samples.resize(count);
        std::ifstream in(path, std::ios::binary);
        in.seekg(std::streamoff(wav.dataOffset));
        in.read(reinterpret_cast<char*>(wav.samples.data()), std::streamsize(count * 4));
        wav.valid = bool(in) || count == 0;
        return wav;
    }
};

// Frequency of a tone by counting rising zero crossings over [first, last) frames of a channel.
inline double zeroCrossingFrequency(const RecordedWav& wav, int64_t first, int64_t last,
                                    int channel = 0) {
    int64_t firstCross = -1;
    int64_t lastCross = -1;
    int64_t crossings = 0;
    for (int64_t i = first + 1; i < last; ++i) {
        if (wav.sample(i - 1, channel) < 0.0f && wav.sample(i, channel) >= 0.0f) {
            if (firstCross < 0) firstCross = i;
            lastCross = i;
            ++crossings;
        }
    }
    // A single crossing spans no period and would make the divisor below zero.
    if (crossings < 2) return 0.0;
    // N crossings enclose N - 1 periods: 5 crossings from frame 100 to frame 500 at 44100 Hz give
    // 4 * 44100 / 400 = 441 Hz.
    return double(crossings - 1) * wav.sampleRate / double(lastCross - firstCross);
}

// First and one past the last frame whose magnitude exceeds the threshold; {0, 0} if none.
inline std::pair<int64_t, int64_t> soundSpan(const RecordedWav& wav, float threshold,
                                             int channel = 0) {
    int64_t first = -1;
    int64_t last = -1;
    for (int64_t i = 0; i < wav.frames(); ++i) {
        if (std::fabs(wav.sample(i, channel)) > threshold) {
            if (first < 0) first = i;
            // Overwritten at each loud frame, so quiet gaps inside the sound remain part of the
            // span.
            last = i + 1;
        }
    }
    return first < 0 ? std::pair<int64_t, int64_t>{0, 0} : std::pair<int64_t, int64_t>{first, last};
}

// Amplitude of one frequency over [first, last) frames of a channel (Goertzel), as a ratio of
// full scale.
inline double amplitudeAt(const RecordedWav& wav, double hz, int64_t first, int64_t last,
                          int channel = 0) {
    const double w = 2 * M_PI * hz / wav.sampleRate, c = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (int64_t i = first; i < last; ++i) {
        const double s0 = wav.sample(i, channel) + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
    return last > first ? 2 * std::sqrt(std::max(power, 0.0)) / double(last - first) : 0.0;
}

// The longest run of frames at or below the threshold inside [first, last).
inline int64_t longestQuiet(const RecordedWav& wav, float threshold, int64_t first, int64_t last,
                            int channel = 0) {
    int64_t longest = 0, run = 0;
    for (int64_t i = first; i < last; ++i) {
        run = std::fabs(wav.sample(i, channel)) <= threshold ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

} // namespace testsupport
