#pragma once

#include "AudioData/SpectrogramScale.h"
#include "Editor/View/AudioSpectrogramViewDataSource.h"

class AudioDataManager;
class AudioEditController;

// The spectrogram of one document channel for its view: each time is looked up in the
// channel's lists, and the column is the audio item's own, with the channel's gain at that time
// as a level offset. So an edit moves what is drawn and computes nothing. UI thread.
class ChannelSpectrogramSource : public AudioSpectrogramViewDataSource {
public:
    // Both non-owning; `store` may be null (everything reads as silence).
    ChannelSpectrogramSource(const AudioEditController& channel, AudioDataManager* store);

    void setWindowSize(int frames) { windowSize_ = frames; }
    int windowSize() const { return windowSize_; }
    void setScale(SpectrogramScale::Kind kind) { scale_ = SpectrogramScale(kind); }
    const SpectrogramScale& scale() const { return scale_; }

    double lengthOfDataSource() const override;
    bool spectrumAtTime(double time, double secondsPerColumn,
                        SpectrogramViewColumn& column) override;
    double frequencyOfPosition(double position) const override;
    double levelOfCode(int code) const override;

private:
    const AudioEditController& channel_;
    AudioDataManager* store_;
    int windowSize_ = 2048;
    SpectrogramScale scale_;
};
