#pragma once

#include <cstdint>

// One column of a spectrogram as its data source hands it: a level code per frequency bin (bin
// k at k × binHz), to which levelOffset is added before colouring (the channel's gain).
struct SpectrogramViewColumn {
    const uint8_t* levels = nullptr; // valid until the next question to the data source
    int bins = 0;
    double binHz = 0.0;
    int levelOffset = 0;
    // Not computed yet; the view draws a placeholder and is redrawn when it is.
    bool pending = false;
};

// Where a spectrogram view gets its columns: the channel's spectrogram source. Times are
// seconds of the document; positions run from 0 at the bottom of the view to 1 at its top.
// UI thread.
class AudioSpectrogramViewDataSource {
public:
    virtual ~AudioSpectrogramViewDataSource() = default;

    virtual double lengthOfDataSource() const { return 0.0; }
    // The column nearest to `time` for view columns `secondsPerColumn` wide; false where no
    // audio lies (silence, outside the document).
    virtual bool spectrumAtTime(double time, double secondsPerColumn,
                                SpectrogramViewColumn& column) {
        (void)time;
        (void)secondsPerColumn;
        (void)column;
        return false;
    }
    // Hz at a height of the view.
    virtual double frequencyOfPosition(double position) const { return position * 22050.0; }
    // dB of a level code.
    virtual double levelOfCode(int code) const { return code; }
};
