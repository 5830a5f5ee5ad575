#pragma once

#include <QCoreApplication>

#include "Editor/Control/EffectLevels.h"
#include "Editor/Model/EditEffect.h"

#include <QString>

#include <vector>

// The gain a level effect gives each chosen channel, decided from what the span measures.
// Pure; any thread.
class EffectGain {
    Q_DECLARE_TR_FUNCTIONS(EffectGain)

public:
    struct Plan {
        std::vector<double> ratios; // linear, one per channel measured; empty: refused
        QString refusal;            // why nothing is applied
        QString note;               // what the user should know about what is applied
        bool limited = false;       // Gain: held back so that the peak stays at 0 dBFS
        double appliedDb = 0.0;     // the gain of the loudest channel's change, in dB
    };

    EffectGain() = delete;

    // The level effects only (Gain, NormalizePeak, NormalizeLoudness).
    static Plan forEffect(const EditEffect& effect, const EffectLevels::Levels& levels);
    // Whether forEffect needs the loudness measured.
    static bool needsLoudness(const EditEffect& effect) {
        return effect.kind == EditEffect::Kind::NormalizeLoudness;
    }

    static double ratioOfDb(double db);
    static double dbOfRatio(double ratio);
    // "-3.5 dBFS"; "-inf dBFS" for silence.
    static QString dbfsText(double linear);
};
