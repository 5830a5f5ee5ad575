/*
 * Turns levels into opaque colours. levelColors builds a table with one entry per level code, so a
 * drawer can look a code up instead of computing it; for each entry it places the level in the
 * visible range and lets colorAt pick the colour. The name functions convert a kind to text and
 * back.
 */
#include "AudioData/SpectrogramColorMap.h"

#include "AudioData/SpectrumTransform.h"

#include <algorithm>
#include <cmath>

namespace {

// Nine evenly spaced stops of each map; between them the colour is interpolated.
constexpr uint32_t kViridis[] = {0x440154, 0x472d7b, 0x3b528b, 0x2c728e, 0x21918c,
                                 0x28ae80, 0x5ec962, 0xaddc30, 0xfde725};
constexpr uint32_t kMagma[] = {0x000004, 0x1c1044, 0x4f127b, 0x812581, 0xb5367a,
                               0xe55064, 0xfb8761, 0xfec287, 0xfcfdbf};

// Nine stops leave eight intervals. A fraction of 0.5 gives at = 4 and f = 0, which is stop 4
// itself; a fraction of 1 gives at = 8, and the cap at 7 with f = 1 lands on the last stop without
// reading past the table.
uint32_t interpolate(const uint32_t (&stops)[9], double fraction) {
    const double at = fraction * 8;
    const int i = std::min(7, int(at));
    const double f = at - i;
    uint32_t rgb = 0;
    for (int shift : {16, 8, 0}) {
        const double a = (stops[i] >> shift) & 0xff, b = (stops[i + 1] >> shift) & 0xff;
        rgb |= uint32_t(std::lround(a + f * (b - a))) << shift;
    }
    return 0xff000000u | rgb;
}

} // namespace

uint32_t SpectrogramColorMap::colorAt(Kind kind, double fraction) {
    // Infinite and NaN fractions become the darkest colour; interpolate relies on a value within 0
    // to 1 for its index.
    fraction = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
    switch (kind) {
    case Kind::Viridis:
        return interpolate(kViridis, fraction);
    case Kind::Magma:
        return interpolate(kMagma, fraction);
    case Kind::Grey:
        break;
    }
    const uint32_t v = uint32_t(std::lround(fraction * 255));
    return 0xff000000u | (v << 16) | (v << 8) | v;
}

std::array<uint32_t, 256> SpectrogramColorMap::levelColors(Kind kind, double floorDb,
                                                           double gainDb) {
    std::array<uint32_t, 256> colors{};
    // A floor at or above the top would leave no range; keep at least 1 dB.
    const double span = std::max(1.0, SpectrumTransform::kTopDb - floorDb);
    for (int code = 0; code < 256; ++code) {
        // Code 0 also stands for anything quieter than the scale, so it stays darkest whatever the
        // gain.
        const double db = code == 0 ? -1e9 : SpectrumTransform::dbOfCode(code) + gainDb;
        // With a floor of -100 dB and no gain, code 155 is -50 dB and gives (-50 + 100) / 100 =
        // 0.5.
        colors[size_t(code)] = colorAt(kind, (db - (SpectrumTransform::kTopDb - span)) / span);
    }
    return colors;
}

QString SpectrogramColorMap::nameOfKind(Kind kind) {
    switch (kind) {
    case Kind::Viridis:
        return QStringLiteral("viridis");
    case Kind::Magma:
        return QStringLiteral("magma");
    case Kind::Grey:
        return QStringLiteral("grey");
    }
    return QStringLiteral("viridis");
}

SpectrogramColorMap::Kind SpectrogramColorMap::kindOfName(const QString& name, bool* known) {
    const QString n = name.trimmed().toLower();
    if (known) *known = true;
    if (n == QLatin1String("viridis")) return Kind::Viridis;
    if (n == QLatin1String("magma")) return Kind::Magma;
    if (n == QLatin1String("grey") || n == QLatin1String("gray")) return Kind::Grey;
    if (known) *known = false;
    return Kind::Viridis;
}
