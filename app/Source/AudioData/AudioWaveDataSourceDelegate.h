#pragma once

#include "AudioData/AudioSourceItem.h"

#include <vector>

// Answers which stretches play at a timeline time. Called on the playback thread (or the
// export thread) while the UI thread runs: answer from the edit lists without waiting for it.
class AudioWaveDataSourceDelegate {
public:
    virtual ~AudioWaveDataSourceDelegate() = default;

    // Fills `items` (handed in empty, its storage reused between calls) with the stretch of the
    // left output channel, optionally followed by the right one's; nothing plays when left empty.
    virtual void mediaSourceAtTime(double time, std::vector<AudioSourceItem>& items) {
        (void)time;
        (void)items;
    }
};
