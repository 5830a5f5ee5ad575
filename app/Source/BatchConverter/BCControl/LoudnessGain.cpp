/*
 * Turns a loudness measurement into one constant gain for a whole stream, and into the texts that
 * go with it. forTarget aims at the target first, then lowers the gain when the amplified peak
 * would pass the ceiling. Nothing is kept between calls.
 */
#include "BatchConverter/BCControl/LoudnessGain.h"

#include "BatchConverter/BCControl/LoudnessSettings.h"

#include <cmath>

LoudnessGain::Decision LoudnessGain::forTarget(const LoudnessMeter::Measurement& m,
                                               double targetLufs) {
    Decision d;
    if (!m.integratedLufs) {
        d.note = LoudnessGain::tr("left as it is: %1").arg(unmeasurableReason(m));
        return d;
    }
    d.apply = true;
    // A stream at -20 LUFS with a target of -14 gets +6 dB.
    d.gainDb = targetLufs - *m.integratedLufs;
    // A zero peak has no logarithm to compare.
    if (m.truePeak > 0.0) {
        const double peakDb = 20.0 * std::log10(m.truePeak);
        // One constant gain and no limiter: a loud peak lowers the whole stream instead.
        if (peakDb + d.gainDb > LoudnessSettings::kTruePeakCeiling) {
            // Puts the peak exactly on the ceiling, which may take a negative gain.
            d.gainDb = LoudnessSettings::kTruePeakCeiling - peakDb;
            d.heldBack = true;
        }
    }
    d.resultLufs = *m.integratedLufs + d.gainDb;
    if (d.heldBack)
        d.note = LoudnessGain::tr("%1 LUFS: held back by the true-peak ceiling")
                     .arg(d.resultLufs, 0, 'f', 1);
    return d;
}

float LoudnessGain::linear(double db) {
    return float(std::pow(10.0, db / 20.0));
}

QString LoudnessGain::unmeasurableReason(const LoudnessMeter::Measurement& m) {
    if (m.integratedLufs) return {};
    if (m.seconds < LoudnessMeter::kShortestMeasurable)
        return LoudnessGain::tr("shorter than 0.4 s, too short to measure");
    return LoudnessGain::tr("silent, nothing to measure");
}

double LoudnessGain::replayGainDb(double lufs) {
    return LoudnessSettings::kReplayGainReference - lufs;
}

QString LoudnessGain::gainText(double db) {
    // No "-0.00 dB".
    const double rounded = std::round(db * 100.0) / 100.0;
    // -0.004 rounds to negative zero, which equals 0.0 and so prints as "0.00 dB".
    return QStringLiteral("%1 dB").arg(rounded == 0.0 ? 0.0 : rounded, 0, 'f', 2);
}

QString LoudnessGain::peakText(double linearPeak) {
    return QString::number(linearPeak, 'f', 6);
}
