/*
 * Derives the converter's colours from the palette passed in and keeps no state, so a change of
 * theme takes effect at the next paint. Apart from the two row fills, each colour comes from
 * ThemeColors::readableOn, which gets the background, a list of candidates and the contrast to
 * reach. The background named here must therefore be the one the caller really paints on.
 */
#include "BatchConverter/BCView/ConverterColors.h"

#include "View/ThemeColors.h"

// Scales the button colour's brightness by 1.06, while rowBottom divides by it: a grey of 200
// gives 212 here and about 189 there. Pure black stays black in both.
QColor ConverterColors::rowTop(const QPalette& palette) {
    return palette.color(QPalette::Button).lighter(106);
}

QColor ConverterColors::rowBottom(const QPalette& palette) {
    return palette.color(QPalette::Button).darker(106);
}

QColor ConverterColors::rowText(const QPalette& palette) {
    // Against the darker end for dark text, the lighter end for light text: both ends read.
    const QColor text = palette.color(QPalette::ButtonText);
    const QColor against = ThemeColors::isDark(palette) ? rowTop(palette) : rowBottom(palette);
    return ThemeColors::readableOn(against, {text, palette.color(QPalette::Text)},
                                   ThemeColors::kTextContrast);
}

QColor ConverterColors::rowEdge(const QPalette& palette) {
    return ThemeColors::readableOn(palette.color(QPalette::Base),
                                   {palette.color(QPalette::Mid), palette.color(QPalette::Dark),
                                    palette.color(QPalette::Text)},
                                   ThemeColors::kGraphicsContrast);
}

// These reds are fixed, not taken from the palette; they run from dark to pale so that light, dark
// and coloured backgrounds have a candidate. A selected row must pass its highlight as
// `background`, not its usual fill.
QColor ConverterColors::failedMark(const QPalette&, const QColor& background) {
    return ThemeColors::readableOn(background,
                                   {QColor(230, 70, 60), QColor(180, 20, 20), QColor(255, 130, 120),
                                    QColor(120, 0, 0), QColor(255, 190, 185)},
                                   ThemeColors::kTextContrast);
}

QColor ConverterColors::suggestion(const QPalette& palette, bool draggedIn) {
    const QColor base = palette.color(QPalette::Base);
    if (draggedIn)
        return ThemeColors::readableOn(base,
                                       {palette.color(QPalette::Highlight),
                                        palette.color(QPalette::Link),
                                        palette.color(QPalette::Text)},
                                       ThemeColors::kTextContrast);
    // The text limit applies here, not the lower graphics one, because the hint is words.
    return ThemeColors::readableOn(
        base, {palette.color(QPalette::PlaceholderText), palette.color(QPalette::Text)},
        ThemeColors::kTextContrast);
}

QColor ConverterColors::insertLine(const QPalette& palette) {
    return ThemeColors::readableOn(
        palette.color(QPalette::Base),
        {QColor(0, 200, 80), QColor(0, 130, 50), palette.color(QPalette::Highlight)},
        ThemeColors::kGraphicsContrast);
}

QColor ConverterColors::controlOutline(const QPalette& palette) {
    return ThemeColors::readableOn(palette.color(QPalette::Window),
                                   {palette.color(QPalette::Mid), palette.color(QPalette::Dark),
                                    palette.color(QPalette::WindowText)},
                                   ThemeColors::kGraphicsContrast);
}

QColor ConverterColors::progressFill(const QPalette& palette) {
    return ThemeColors::readableOn(
        palette.color(QPalette::Window),
        {palette.color(QPalette::Highlight), palette.color(QPalette::WindowText)},
        ThemeColors::kGraphicsContrast);
}
