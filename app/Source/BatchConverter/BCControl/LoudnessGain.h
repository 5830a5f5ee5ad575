#pragma once

#include <QCoreApplication>

#include "BatchConverter/BCControl/LoudnessMeter.h"

#include <QString>

// The decisions taken from a measurement: the one gain that brings a stream to a target
// without its true peak passing the ceiling, the ReplayGain values, and the notes the user
// reads about them. Pure functions; any thread.
class LoudnessGain {
    Q_DECLARE_TR_FUNCTIONS(LoudnessGain)
public:
    struct Decision {
        bool apply = false; // false: the audio is left as it is (see note)
        double gainDb = 0.0;
        double resultLufs = 0.0; // what the output measures after the gain
        bool heldBack = false;   // the ceiling, not the target, set the gain
        QString note;            // empty when the target was met
    };

    LoudnessGain() = delete;

    static Decision forTarget(const LoudnessMeter::Measurement& m, double targetLufs);
    static float linear(double db);

    // Why nothing could be measured; empty when something was.
    static QString unmeasurableReason(const LoudnessMeter::Measurement& m);

    // ReplayGain 2.0 texts: gain "-3.21 dB" (reference -18 LUFS), peak "0.912345" (linear).
    static double replayGainDb(double lufs);
    static QString gainText(double db);
    static QString peakText(double linearPeak);
};
