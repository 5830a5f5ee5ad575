#pragma once

#include "AudioData/AudioSourceItem.h"

#include "CVWavSource.h"

#include <atomic>
#include <vector>

class AudioWaveDataSourceDelegate;

// The pull source of the editor's playback and export: an endless 2-channel float stream at
// 44100 Hz made on demand from what the delegate says plays at each time. The left output
// channel comes from the first stretch, the right from the second when there is one.
class AudioWaveDataSource : public CVWavSource {
public:
    static constexpr int kMaxFrames = 1024;
    // Never answer less, so the player never sees the stream end.
    static constexpr int kMinFrames = 32;

    AudioWaveDataSource();
    ~AudioWaveDataSource() override;

    // Non-owning; set on the UI thread while nothing plays or exports.
    AudioWaveDataSourceDelegate* delegate() const { return delegate_.load(); }
    void setDelegate(AudioWaveDataSourceDelegate* delegate) { delegate_.store(delegate); }

    // Forwarded to the delegate; empty without one. Playback or export thread.
    void mediaSourceAtTime(double time, std::vector<AudioSourceItem>& items);

    // At most 1024 whole frames from the first frame at or after `offset`, placed after the
    // 0..7 bytes that lead up to it; 32 frames of silence where nothing plays; never more than
    // `size` bytes.
    // Called by one pulling thread at a time (the movie serialises its reads).
    int32_t readData(uint8_t* buffer, int64_t offset, int32_t size) override;

private:
    std::atomic<AudioWaveDataSourceDelegate*> delegate_{nullptr};
    std::vector<AudioSourceItem> items_;
    std::vector<float> scratch_;
};
