#pragma once

#include <QString>

#include <array>
#include <cstdint>

// Colours for levels: two perceptually uniform maps, dark to bright, and grey for printing.
class SpectrogramColorMap {
public:
    enum class Kind { Viridis, Magma, Grey };

    // 0xffRRGGBB of a fraction 0 (quietest) .. 1 (loudest).
    static uint32_t colorAt(Kind kind, double fraction);
    // The colour of each level code of SpectrumTransform, with `gainDb` added and the range
    // from `floorDb` (darkest) to 0 dB (brightest).
    static std::array<uint32_t, 256> levelColors(Kind kind, double floorDb, double gainDb);

    // "viridis", "magma", "grey".
    static QString nameOfKind(Kind kind);
    // Viridis for anything unknown.
    static Kind kindOfName(const QString& name, bool* known = nullptr);
};
