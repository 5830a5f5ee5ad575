#pragma once

#include <QCoreApplication>
#include <QString>

// One effect with its settings, as a dialog leaves it and Repeat Last Effect applies it again.
struct EditEffect {
    enum class Kind { Gain, NormalizePeak, NormalizeLoudness, ReduceNoise };

    static constexpr double kLowestGain = -40.0;      // dB
    static constexpr double kHighestGain = 40.0;      // dB
    static constexpr double kLowestReduction = 1.0;   // dB
    static constexpr double kHighestReduction = 60.0; // dB

    Kind kind = Kind::Gain;
    double gainDb = 0.0;        // Gain
    bool allowClipping = false; // Gain: off, the gain stops where the peak reaches 0 dBFS
    double peakDbfs = -1.0;     // NormalizePeak
    bool eachChannel = false;   // NormalizePeak: each chosen channel to the level on its own
    double targetLufs = -23.0;  // NormalizeLoudness
    double reductionDb = 12.0;  // ReduceNoise
    double sensitivity = 0.0;   // ReduceNoise: -1 (keeps more) .. 1 (removes more)
    double smoothing = 0.3;     // ReduceNoise: 0 (none) .. 1 (most), across frequencies

    // The name a script and a report use: "gain", "normalize peak", ...
    // Not translated: scripts read it.
    QString name() const {
        switch (kind) {
        case Kind::Gain:
            return QStringLiteral("gain");
        case Kind::NormalizePeak:
            return QStringLiteral("normalize peak"); // Not translated
        case Kind::NormalizeLoudness:
            return QStringLiteral("normalize loudness"); // Not translated
        case Kind::ReduceNoise:
            return QStringLiteral("noise reduce"); // Not translated
        }
        return {};
    }
    // The name the window shows.
    QString title() const {
        switch (kind) {
        case Kind::Gain:
            return QCoreApplication::translate("EditEffect", "Amplify");
        case Kind::NormalizePeak:
            return QCoreApplication::translate("EditEffect", "Normalise to a peak level");
        case Kind::NormalizeLoudness:
            return QCoreApplication::translate("EditEffect", "Normalise loudness");
        case Kind::ReduceNoise:
            return QCoreApplication::translate("EditEffect", "Reduce Noise");
        }
        return {};
    }
};
