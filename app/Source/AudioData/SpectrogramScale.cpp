/*
 * Maps frequencies to heights in the spectrogram and back, and supplies the ruler's tick
 * frequencies and labels. The two mapping methods are inverses of each other within the displayed
 * range, so a change to a formula in one needs the matching change in the other. Neither clamps
 * its result to 0 to 1.
 */
#include "AudioData/SpectrogramScale.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// hzOfMel undoes this formula and has to share its constants.
double melOf(double hz) {
    return 2595.0 * std::log10(1.0 + hz / 700.0);
}

double hzOfMel(double mel) {
    return 700.0 * (std::pow(10.0, mel / 2595.0) - 1.0);
}

} // namespace

double SpectrogramScale::positionOfFrequency(double hz) const {
    switch (kind_) {
    case Kind::Linear:
        return hz / kNyquist;
    case Kind::Logarithmic:
        // Equal ratios take equal heights: 20 Hz gives 0, about 664 Hz gives 0.5 and 22050 Hz
        // gives 1. The tiny minimum keeps the logarithm finite at 0 Hz; frequencies below
        // kLogLowest come out negative.
        return std::log(std::max(hz, 1e-9) / kLogLowest) / std::log(kNyquist / kLogLowest);
    case Kind::Mel:
        return melOf(std::max(hz, 0.0)) / melOf(kNyquist);
    }
    return 0.0;
}

double SpectrogramScale::frequencyOfPosition(double position) const {
    switch (kind_) {
    case Kind::Linear:
        return position * kNyquist;
    case Kind::Logarithmic:
        return kLogLowest * std::pow(kNyquist / kLogLowest, position);
    case Kind::Mel:
        return hzOfMel(position * melOf(kNyquist));
    }
    return 0.0;
}

std::vector<std::vector<double>> SpectrogramScale::tickSets() const {
    std::vector<std::vector<double>> sets;
    if (kind_ == Kind::Linear) {
        for (double step : {1000.0, 2000.0, 5000.0, 10000.0}) {
            sets.emplace_back();
            // The Nyquist frequency itself gets no tick, so the coarsest set is 10000 and 20000.
            for (double f = step; f < kNyquist; f += step)
                sets.back().push_back(f);
        }
        return sets;
    }
    // 50, 100, 200, 500, 1k, ... then 100, 500, 1k, 5k, ... then the decades.
    for (const std::vector<double>& steps :
         {std::vector<double>{1, 2, 5}, std::vector<double>{1, 5}, std::vector<double>{1}}) {
        sets.emplace_back();
        for (double decade = 10; decade <= 10000; decade *= 10)
            for (double m : steps) {
                const double f = m * decade;
                // The lower bound drops 10 and 20, the upper one 50000; the coarsest set is left
                // with 100, 1000 and 10000.
                if (f >= 50 && f < kNyquist) sets.back().push_back(f);
            }
    }
    return sets;
}

QString SpectrogramScale::labelOfFrequency(double hz) {
    if (hz < 1000) return QString::number(int(std::lround(hz)));
    // Shown in the window: the locale's decimal point.
    return QLocale().toString(hz / 1000.0, 'g', 3) + QLatin1Char('k');
}

QString SpectrogramScale::nameOfKind(Kind kind) {
    switch (kind) {
    case Kind::Linear:
        return QStringLiteral("linear");
    case Kind::Logarithmic:
        return QStringLiteral("log");
    case Kind::Mel:
        return QStringLiteral("mel");
    }
    return QStringLiteral("mel");
}

SpectrogramScale::Kind SpectrogramScale::kindOfName(const QString& name, bool* known) {
    const QString n = name.trimmed().toLower();
    if (known) *known = true;
    if (n == QLatin1String("linear")) return Kind::Linear;
    if (n == QLatin1String("log") || n == QLatin1String("logarithmic")) return Kind::Logarithmic;
    if (n == QLatin1String("mel")) return Kind::Mel;
    if (known) *known = false;
    return Kind::Mel;
}
