#pragma once

// Reads the WAV files the recorder writes (32-bit float, any channel count) the way a tolerant
// decoder would after a crash: the header's data size, capped by the bytes really present.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testsupport {

struct RecordedWav {
    bool valid = false;
    int formatTag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    uint32_t declaredDataBytes = 0;
    uint32_t declaredRiffBytes = 0;
    uint64_t fileBytes = 0;
    uint64_t dataOffset = 0;
    std::vector<float> samples; // interleaved

    int64_t frames() const { return channels ? int64_t(samples.size()) / channels : 0; }
    double seconds() const { return sampleRate ? double(frames()) / sampleRate : 0.0; }
    float sample(int64_t frame, int channel = 0) const {
        return samples[size_t(frame * channels + channel)];
    }

    static RecordedWav read(const std::string& path) {
        RecordedWav wav;
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        wav.fileBytes = bytes.size();
        auto u32 = [&](size_t at) {
            uint32_t v = 0;
            std::memcpy(&v, bytes.data() + at, 4);
            return v;
        };
        auto u16 = [&](size_t at) {
            uint16_t v = 0;
            std::memcpy(&v, bytes.data() + at, 2);
            return v;
        };
        if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 ||
            bytes.compare(8, 4, "WAVE") != 0)
            return wav;
        wav.declaredRiffBytes = u32(4);
        size_t at = 12;
        bool haveFormat = false;
        while (at + 8 <= bytes.size()) {
            const std::string id = bytes.substr(at, 4);
            const uint32_t size = u32(at + 4);
            at += 8;
            if (id == "fmt " && at + 16 <= bytes.size()) {
                wav.formatTag = u16(at);
                wav.channels = u16(at + 2);
                wav.sampleRate = int(u32(at + 4));
                wav.bitsPerSample = u16(at + 14);
                haveFormat = true;
            } else if (id == "data") {
                if (!haveFormat || wav.formatTag != 3 || wav.bitsPerSample != 32 ||
                    wav.channels == 0)
                    return wav;
                wav.declaredDataBytes = size;
                wav.dataOffset = at;
                const uint64_t available = std::min<uint64_t>(size, bytes.size() - at);
                const uint64_t count = available / 4 / wav.channels * wav.channels;
                wav.samples.resize(count);
                if (count > 0) std::memcpy(wav.samples.data(), bytes.data() + at, count * 4);
                wav.valid = true;
                return wav;
            }
            at += size + (size & 1);
        }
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
    if (crossings < 2) return 0.0;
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
            last = i + 1;
        }
    }
    return first < 0 ? std::pair<int64_t, int64_t>{0, 0} : std::pair<int64_t, int64_t>{first, last};
}

} // namespace testsupport
