/*
 * Loads and stores the drawing settings and pulls them into their valid ranges. Both
 * fromUserDefaults and saveToUserDefaults go through clamped, so values out of range neither come
 * in from the store nor get written to it.
 */
#include "AudioData/SpectrogramSettings.h"

#include "Control/UserDefaultControl.h"

#include <algorithm>
#include <cmath>

SpectrogramSettings SpectrogramSettings::clamped() const {
    SpectrogramSettings s = *this;
    if (std::find(std::begin(kWindowSizes), std::end(kWindowSizes), s.windowSize) ==
        std::end(kWindowSizes))
        s.windowSize = 2048;
    // Finiteness is tested first because std::clamp would let a NaN through.
    s.floorDb =
        std::isfinite(s.floorDb) ? std::clamp(s.floorDb, kLowestFloor, kHighestFloor) : -100.0;
    s.gainDb = std::isfinite(s.gainDb) ? std::clamp(s.gainDb, -kMaxGain, kMaxGain) : 0.0;
    return s;
}

SpectrogramSettings SpectrogramSettings::fromUserDefaults() {
    using D = UserDefaultControl;
    // The fresh object's member values serve as the fallbacks for keys without a stored value.
    SpectrogramSettings s;
    s.windowSize =
        D::preferenceValueForKeyDefault(D::kSpectrogramWindowSizeKey, s.windowSize).toInt();
    s.scale = SpectrogramScale::kindOfName(
        D::preferenceValueForKeyDefault(D::kSpectrogramScaleKey, QString()).toString());
    s.floorDb = D::preferenceValueForKeyDefault(D::kSpectrogramFloorKey, s.floorDb).toDouble();
    s.gainDb = D::preferenceValueForKeyDefault(D::kSpectrogramGainKey, s.gainDb).toDouble();
    s.colorMap = SpectrogramColorMap::kindOfName(
        D::preferenceValueForKeyDefault(D::kSpectrogramColorMapKey, QString()).toString());
    // A window size that is not a number reads as 0, which clamped turns into 2048.
    return s.clamped();
}

void SpectrogramSettings::saveToUserDefaults() const {
    using D = UserDefaultControl;
    const SpectrogramSettings s = clamped();
    D::setPreferenceValueForKey(s.windowSize, D::kSpectrogramWindowSizeKey);
    // Kinds are stored by name, so reordering the enum does not change what a stored setting
    // means.
    D::setPreferenceValueForKey(SpectrogramScale::nameOfKind(s.scale), D::kSpectrogramScaleKey);
    D::setPreferenceValueForKey(s.floorDb, D::kSpectrogramFloorKey);
    D::setPreferenceValueForKey(s.gainDb, D::kSpectrogramGainKey);
    D::setPreferenceValueForKey(SpectrogramColorMap::nameOfKind(s.colorMap),
                                D::kSpectrogramColorMapKey);
}
