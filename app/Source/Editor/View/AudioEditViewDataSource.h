#pragma once

// What the edit overlay asks its owner (the editor pane). UI thread.
class AudioEditViewDataSource {
public:
    virtual ~AudioEditViewDataSource() = default;
    // The document length in seconds.
    virtual double lengthOfDataSource() const { return 0.0; }
};
