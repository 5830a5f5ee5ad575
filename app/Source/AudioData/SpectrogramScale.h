#pragma once

#include <QString>

#include <vector>

// How the spectrogram spreads frequencies over its height: a position runs from 0 at the
// bottom (0 Hz, or kLogLowest on the logarithmic scale) to 1 at the top (the Nyquist
// frequency of the channel files' 44100 Hz).
class SpectrogramScale {
public:
    enum class Kind { Linear, Logarithmic, Mel };
    static constexpr double kNyquist = 22050.0; // Hz
    static constexpr double kLogLowest = 20.0;  // Hz

    explicit SpectrogramScale(Kind kind = Kind::Mel) : kind_(kind) {}
    Kind kind() const { return kind_; }

    double positionOfFrequency(double hz) const;
    double frequencyOfPosition(double position) const;

    // Sets of frequencies worth a label, each bottom to top, the finest set first: a ruler
    // takes the finest one whose labels do not crowd.
    std::vector<std::vector<double>> tickSets() const;
    // "500", "1k", "2.5k".
    static QString labelOfFrequency(double hz);

    // "linear", "log", "mel"; the names the user defaults and the bench use.
    static QString nameOfKind(Kind kind);
    // Mel for anything unknown.
    static Kind kindOfName(const QString& name, bool* known = nullptr);

private:
    Kind kind_;
};
