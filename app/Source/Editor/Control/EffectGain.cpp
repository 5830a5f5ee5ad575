/*
 * Turns an effect's settings and the measured levels of a span into one linear ratio per channel.
 * forEffect picks the calculation by the effect's kind; each one checks its setting first and
 * returns either a refusal with no ratios, or the ratios with the gain in dB. The levels must be
 * measured beforehand, including the loudness for NormalizeLoudness.
 */
#include "Editor/Control/EffectGain.h"

#include "BatchConverter/BCControl/LoudnessGain.h"
#include "BatchConverter/BCControl/LoudnessSettings.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// A peak brought to full scale by 1/peak can round a hair above 1.0 in float; this keeps it
// at or below, and is far below anything heard (1e-6 dB).
constexpr double kBelowFullScale = 1.0 - 1.2e-7;

// No channels count as silence: amplify then has nothing to limit, and normalizePeak refuses.
double highestOf(const std::vector<double>& peaks) {
    return peaks.empty() ? 0.0 : *std::max_element(peaks.begin(), peaks.end());
}

EffectGain::Plan amplify(const EditEffect& effect, const std::vector<double>& peaks) {
    EffectGain::Plan plan;
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too. The other two effects check their settings the same way.
    if (!(effect.gainDb >= EditEffect::kLowestGain && effect.gainDb <= EditEffect::kHighestGain)) {
        plan.refusal = EffectGain::tr("the gain must lie between -40 and +40 dB");
        return plan;
    }
    double ratio = EffectGain::ratioOfDb(effect.gainDb);
    const double peak = highestOf(peaks);
    // With a peak of 0.8 and +6 dB the ratio 1.995 would give 1.596, so it is cut to about 1.25,
    // or 1.94 dB. A peak already above full scale is brought down even at 0 dB: 2.0 gives about
    // 0.5.
    if (!effect.allowClipping && peak > 0.0 && peak * ratio > 1.0) {
        ratio = kBelowFullScale / peak;
        plan.limited = true;
        plan.note = EffectGain::tr("limited to %1 dB so that the peak stays at 0 dBFS")
                        .arg(QLocale().toString(EffectGain::dbOfRatio(ratio), 'f', 2));
    }
    // One ratio for all channels, set by the loudest, keeps the balance between them.
    plan.ratios.assign(peaks.size(), ratio);
    plan.appliedDb = EffectGain::dbOfRatio(ratio);
    return plan;
}

EffectGain::Plan normalizePeak(const EditEffect& effect, const std::vector<double>& peaks) {
    EffectGain::Plan plan;
    if (!(effect.peakDbfs >= -60.0 && effect.peakDbfs <= 0.0)) {
        plan.refusal = EffectGain::tr("the peak level must lie between -60 and 0 dBFS");
        return plan;
    }
    const double peak = highestOf(peaks);
    if (!(peak > 0.0)) {
        plan.refusal = EffectGain::tr("the selection is silent, there is no peak to bring up");
        return plan;
    }
    // At 0 dBFS the ratio is 1.0, and the cap takes it just below.
    const double target = std::min(EffectGain::ratioOfDb(effect.peakDbfs), kBelowFullScale);
    for (double channelPeak : peaks) {
        // For peaks 0.5 and 0.25 and a target near 1.0, the ratios are about 2 and 2 together, but
        // 2 and 4 with eachChannel.
        const double reference = effect.eachChannel ? channelPeak : peak;
        // A silent channel of its own keeps its gain.
        plan.ratios.push_back(reference > 0.0 ? target / reference : 1.0);
    }
    plan.appliedDb = EffectGain::dbOfRatio(target / peak);
    return plan;
}

EffectGain::Plan normalizeLoudness(const EditEffect& effect, const EffectLevels::Levels& levels) {
    EffectGain::Plan plan;
    if (!(effect.targetLufs >= LoudnessSettings::kLowestTarget &&
          effect.targetLufs <= LoudnessSettings::kHighestTarget)) {
        plan.refusal = EffectGain::tr("the target must lie between -40 and -5 LUFS");
        return plan;
    }
    if (!levels.loudness) {
        plan.refusal = EffectGain::tr("the loudness was not measured");
        return plan;
    }
    if (const QString why = LoudnessGain::unmeasurableReason(*levels.loudness); !why.isEmpty()) {
        plan.refusal = EffectGain::tr("the selection is %1").arg(why);
        return plan;
    }
    const LoudnessGain::Decision decision =
        LoudnessGain::forTarget(*levels.loudness, effect.targetLufs);
    if (!decision.apply) {
        plan.refusal = decision.note;
        return plan;
    }
    // The loudness was measured over the channels together, so they share one gain.
    plan.ratios.assign(levels.peaks.size(), EffectGain::ratioOfDb(decision.gainDb));
    plan.appliedDb = decision.gainDb;
    plan.limited = decision.heldBack;
    if (decision.heldBack)
        plan.note = EffectGain::tr("%1 LUFS: held back by the -1 dBTP true-peak ceiling")
                        .arg(QLocale().toString(decision.resultLufs, 'f', 1));
    return plan;
}

} // namespace

EffectGain::Plan EffectGain::forEffect(const EditEffect& effect,
                                       const EffectLevels::Levels& levels) {
    // ReduceNoise leaves the switch and gets the refusal below.
    switch (effect.kind) {
    case EditEffect::Kind::Gain:
        return amplify(effect, levels.peaks);
    case EditEffect::Kind::NormalizePeak:
        return normalizePeak(effect, levels.peaks);
    case EditEffect::Kind::NormalizeLoudness:
        return normalizeLoudness(effect, levels);
    case EditEffect::Kind::ReduceNoise:
        break;
    }
    Plan plan;
    plan.refusal = EffectGain::tr("not a level effect");
    return plan;
}

// Decibels of amplitude, hence 20 and not 10: -20 dB gives 0.1, +6 dB about 1.995.
double EffectGain::ratioOfDb(double db) {
    return std::pow(10.0, db / 20.0);
}

// Needs a ratio above zero for a finite result; zero gives minus infinity.
double EffectGain::dbOfRatio(double ratio) {
    return 20.0 * std::log10(ratio);
}

QString EffectGain::dbfsText(double linear) {
    if (!(linear > 0.0)) return EffectGain::tr("-inf dBFS");
    // No "-0.0 dBFS" for a peak a hair below full scale.
    const double rounded = std::round(dbOfRatio(linear) * 10.0) / 10.0;
    // The locale's decimal point in the windows; the C locale's elsewhere.
    return QStringLiteral("%1 dBFS").arg(
        QLocale().toString(rounded == 0.0 ? 0.0 : rounded, 'f', 1));
}
