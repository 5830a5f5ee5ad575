#pragma once

#include <cstdint>
#include <memory>

class AudioDataItem;
class CVMediaSource;

// One stretch of one channel of a loaded item, as playback reads it: the item's audio from
// playStartTime to playEndTime plays from the timeline time baseTime on, with a straight gain
// line from fadeFromValue to fadeToValue. Frames are at 44100 Hz, times in seconds.
// A plain value: made on the playback thread by whoever answers mediaSourceAtTime.
class AudioSourceItem {
public:
    static constexpr int kSampleRate = 44100;

    AudioSourceItem() = default;
    AudioSourceItem(std::shared_ptr<const AudioDataItem> data, int32_t channel, double baseTime);

    const std::shared_ptr<const AudioDataItem>& data() const { return data_; }
    void setData(std::shared_ptr<const AudioDataItem> data) { data_ = std::move(data); }
    int32_t channel() const { return channel_; }
    void setChannel(int32_t channel) { channel_ = channel; }
    double baseTime() const { return baseTime_; }
    void setBaseTime(double time) { baseTime_ = time; }
    double playStartTime() const { return playStartTime_; }
    void setPlayStartTime(double time) { playStartTime_ = time; }
    double playEndTime() const { return playEndTime_; }
    void setPlayEndTime(double time) { playEndTime_ = time; }
    float fadeFromValue() const { return fadeFromValue_; }
    void setFadeFromValue(float gain) { fadeFromValue_ = gain; }
    float fadeToValue() const { return fadeToValue_; }
    void setFadeToValue(float gain) { fadeToValue_ = gain; }

    int64_t base_frame() const;
    int64_t start_frame() const;
    int64_t stop_frames() const;
    int64_t total_frames() const;
    double duration() const;
    // Bytes of 2-channel float audio the stretch spans.
    int64_t filesize() const;
    // Gains within 0.01 of 1 are not applied.
    bool needFadeSample() const;
    // Reader of the channel file; null without data or when the file did not open.
    const CVMediaSource* source() const;

    // Writes up to `frames` interleaved 2-channel frames of the stretch for the timeline frames
    // from `start` on, gain applied frame by frame; answers the frames written. A start before
    // baseTime reads from playStartTime; past playEndTime nothing is read. Without data the
    // stretch is silence.
    // Safe on any thread (the playback thread reads here).
    int32_t readStartFrame(float* buffer, int64_t start, int32_t frames) const;

private:
    std::shared_ptr<const AudioDataItem> data_;
    int32_t channel_ = 0;
    double baseTime_ = 0.0;
    double playStartTime_ = 0.0;
    double playEndTime_ = 0.0;
    float fadeFromValue_ = 1.0f;
    float fadeToValue_ = 1.0f;
};
