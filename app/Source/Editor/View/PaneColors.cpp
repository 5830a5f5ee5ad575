/*
 * Works out a full set of drawing colours in one constructor run, and the order of its steps
 * matters. The two backgrounds come first because the later contrast checks are made against them,
 * the selection is tested over the finished waveform colour, and the edit line is tested over the
 * finished selection. Candidates stand in order of preference, so the first with enough contrast
 * wins. Nothing follows the palette afterwards: a changed palette needs a new object.
 */
#include "Editor/View/PaneColors.h"

#include "View/ThemeColors.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Linear per channel, from a at 0 to b at 1. Alpha is neither read nor kept, so the result is
// opaque.
QColor mix(const QColor& a, const QColor& b, double amountOfB) {
    const auto channel = [&](double x, double y) {
        return int(std::lround(x * (1 - amountOfB) + y * amountOfB));
    };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()));
}

// The first candidate that keeps the ratio against both backgrounds, else whichever of them,
// black and white comes closest on the worse of the two.
QColor readableOnBoth(const QColor& a, const QColor& b, std::initializer_list<QColor> candidates,
                      double ratio) {
    const auto worst = [&](const QColor& c) {
        return std::min(ThemeColors::contrastRatio(c, a), ThemeColors::contrastRatio(c, b));
    };
    // Black is the colour to beat, so even an empty candidate list gives a usable result.
    QColor best = Qt::black;
    for (const QColor& c : candidates) {
        if (worst(c) >= ratio) return c;
        if (worst(c) > worst(best)) best = c;
    }
    return worst(QColor(Qt::white)) > worst(best) ? QColor(Qt::white) : best;
}

} // namespace

QColor PaneColors::composite(const QColor& over, const QColor& under) {
    const double a = over.alphaF();
    // The upper colour's alpha is its share of the mix: 200 at alpha 0.35 over 100 gives 65 + 70 =
    // 135. The lower colour's own alpha is ignored, hence it must be opaque.
    return mix(under, QColor(over.red(), over.green(), over.blue()), a);
}

PaneColors::PaneColors(const QPalette& palette) {
    using T = ThemeColors;
    background = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    // A step of 7% towards the text darkens a light field and lightens a dark one: white with
    // black text gives 237.
    backgroundAlternate = mix(background, text, 0.07);
    // Amber on dark fields, a deep brown-orange on light ones.
    waveform = readableOnBoth(background, backgroundAlternate,
                              {QColor(250, 184, 26), QColor(150, 84, 0), QColor(110, 60, 0), text},
                              T::kGraphicsContrast);
    middleLine = readableOnBoth(background, backgroundAlternate,
                                {palette.color(QPalette::Mid), palette.color(QPalette::Dark), text},
                                T::kGraphicsContrast);
    // As strong as it can be while the waveform under it keeps its contrast.
    const QColor highlight = palette.color(QPalette::Highlight);
    // Strongest first; if no alpha passes, the loop ends with the last one, 0.08, still set.
    for (double alpha : {0.35, 0.28, 0.2, 0.14, 0.08}) {
        selection = highlight;
        selection.setAlphaF(float(alpha));
        // The selection tints the waveform and the field alike, so both sides are composited
        // before they are compared.
        const bool keeps = std::min(T::contrastRatio(composite(selection, waveform),
                                                     composite(selection, background)),
                                    T::contrastRatio(composite(selection, waveform),
                                                     composite(selection, backgroundAlternate))) >=
                           T::kGraphicsContrast;
        if (keeps) break;
    }
    const QColor onSelection = composite(selection, background);
    // The edit line also stands inside the selection, at its left edge.
    editLine = readableOnBoth(background, onSelection,
                              {QColor(0, 220, 90), QColor(0, 120, 40), QColor(0, 90, 30), text},
                              T::kGraphicsContrast);
    recordLine = readableOnBoth(background, backgroundAlternate,
                                {QColor(255, 40, 80), QColor(200, 0, 40), QColor(150, 0, 30), text},
                                T::kGraphicsContrast);
    markLine = readableOnBoth(background, backgroundAlternate,
                              {QColor(255, 70, 70), QColor(200, 0, 0), QColor(150, 0, 0), text},
                              T::kGraphicsContrast);
    chosenMarkLine = readableOnBoth(
        background, backgroundAlternate,
        {QColor(90, 170, 255), QColor(0, 70, 200), QColor(0, 40, 140), text}, T::kGraphicsContrast);
    rulerText = T::readableOn(background, {text}, T::kTextContrast);
    hint = T::readableOn(background, {palette.color(QPalette::PlaceholderText), text},
                         T::kTextContrast);
    overviewFrame = readableOnBoth(background, backgroundAlternate, {text}, T::kGraphicsContrast);
    overviewInside = text;
    overviewInside.setAlphaF(0.12f);
    focusFrame = T::readableOn(background, {highlight, text}, T::kGraphicsContrast);
}
