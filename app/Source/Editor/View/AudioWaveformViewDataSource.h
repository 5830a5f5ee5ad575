#pragma once

// Where a waveform view gets its levels: the channel's edit controller answers the document
// queries, the channel's record provider answers recordDataAtTime. Times are seconds; levels
// lie between 0 and 1. UI thread.
class AudioWaveformViewDataSource {
public:
    virtual ~AudioWaveformViewDataSource() = default;

    virtual double lengthOfDataSource() const { return 0.0; }
    // The level at document time `time`, gain applied.
    virtual double audioDataAtTime(double time) const {
        (void)time;
        return 0.0;
    }
    // The level `time` seconds after the running recording's start.
    virtual double recordDataAtTime(double time) const {
        (void)time;
        return 0.0;
    }
};
