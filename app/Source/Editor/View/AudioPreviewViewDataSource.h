#pragma once

// What the overview strip asks its owner (the editor pane). UI thread.
class AudioPreviewViewDataSource {
public:
    virtual ~AudioPreviewViewDataSource() = default;
    // The document length in seconds.
    virtual double lengthOfDataSource() const { return 0.0; }
};
