#pragma once

#include "AudioData/AudioDataManager.h"
#include "AudioData/AudioSourceItem.h"
#include "AudioData/AudioWaveDataSourceDelegate.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace audiotest {

// A 2-channel 32-bit float WAV file holding exactly `interleaved`.
inline void writeFloatWav(const std::string& path, const std::vector<float>& interleaved,
                          int rate = 44100) {
    auto le32 = [](std::string& s, uint32_t v) { s.append(reinterpret_cast<const char*>(&v), 4); };
    auto le16 = [](std::string& s, uint16_t v) { s.append(reinterpret_cast<const char*>(&v), 2); };
    const auto data = static_cast<uint32_t>(interleaved.size() * sizeof(float));
    std::string bytes = "RIFF";
    le32(bytes, 36 + data);
    bytes += "WAVEfmt ";
    le32(bytes, 16);
    le16(bytes, 3); // IEEE float
    le16(bytes, 2);
    le32(bytes, static_cast<uint32_t>(rate));
    le32(bytes, static_cast<uint32_t>(rate) * 8);
    le16(bytes, 8);
    le16(bytes, 32);
    bytes += "data";
    le32(bytes, data);
    bytes.append(reinterpret_cast<const char*>(interleaved.data()), data);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Stereo frames made by `sample(frame, channel)`.
inline std::vector<float> makeFrames(int64_t frames,
                                     const std::function<float(int64_t, int)>& sample) {
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    for (int64_t i = 0; i < frames; ++i) {
        out[2 * i] = sample(i, 0);
        out[2 * i + 1] = sample(i, 1);
    }
    return out;
}

// Answers with stretches made by a function; runs on whichever thread pulls.
class FunctionDelegate : public AudioWaveDataSourceDelegate {
public:
    using Make = std::function<void(double, std::vector<AudioSourceItem>&)>;
    explicit FunctionDelegate(Make make) : make_(std::move(make)) {}
    void mediaSourceAtTime(double time, std::vector<AudioSourceItem>& items) override {
        make_(time, items);
    }

private:
    Make make_;
};

// A stretch of `channel` of `data` that plays the item's own time `time` at timeline `time`,
// up to the item's end.
inline AudioSourceItem followingStretch(std::shared_ptr<const AudioDataItem> data, int channel,
                                        double time, double end) {
    AudioSourceItem item(std::move(data), channel, time);
    item.setPlayStartTime(time);
    item.setPlayEndTime(end);
    return item;
}

} // namespace audiotest
