/*
 * Measures the contrast of each foreground and background pair the converter paints, in the light,
 * dark and high contrast palettes, and requires at least the ratio set for text or for graphics.
 * Both colours of a pair are functions of the palette, so one table serves all three. A new
 * painted colour is covered once it has an entry in that table.
 */
#include "BatchConverter/BCView/ConverterColors.h"

#include "View/ThemeColors.h"

#include <gtest/gtest.h>

#include <functional>

// Every colour the converter paints that the palette has no role for, against what it is drawn
// on, in each palette the desktop may give.
TEST(ConverterColors, EveryNamedPairKeepsItsContrastInEveryPalette) {
    using Pick = std::function<QColor(const QPalette&)>;
    struct Pair {
        const char* name;
        Pick foreground, background;
        double ratio;
    };
    // Turns a plain palette role into a function of the palette. The role is captured by value
    // because the returned lambda outlives the call.
    const auto role = [](QPalette::ColorRole r) {
        return [r](const QPalette& p) { return p.color(r); };
    };
    const double text = ThemeColors::kTextContrast, graphics = ThemeColors::kGraphicsContrast;
    // The row's background runs between two colours, so its title is checked against both ends.
    // The format buttons are checked against darker(110), which divides the colour's brightness by
    // 1.1, and not against the plain role.
    const Pair pairs[] = {
        {"row title on the row's light end", ConverterColors::rowText, ConverterColors::rowTop,
         text},
        {"row title on the row's dark end", ConverterColors::rowText, ConverterColors::rowBottom,
         text},
        {"selected row title", role(QPalette::HighlightedText), role(QPalette::Highlight), text},
        {"row edge on the list", ConverterColors::rowEdge, role(QPalette::Base), graphics},
        {"Failed on a row",
         [](const QPalette& p) {
             // The mark's colour is worked out from the background passed in, so that background
             // must be the same one the pair is measured against.
             return ConverterColors::failedMark(p, ConverterColors::rowTop(p));
         },
         ConverterColors::rowTop, text},
        {"Failed on a selected row",
         [](const QPalette& p) {
             // The same mark on the highlight colour, which may need another shade than on an
             // unselected row.
             return ConverterColors::failedMark(p, p.color(QPalette::Highlight));
         },
         role(QPalette::Highlight), text},
        {"empty list's hint",
         [](const QPalette& p) { return ConverterColors::suggestion(p, false); },
         role(QPalette::Base), text},
        {"hint while files are dragged in",
         [](const QPalette& p) { return ConverterColors::suggestion(p, true); },
         role(QPalette::Base), text},
        {"insert line", ConverterColors::insertLine, role(QPalette::Base), graphics},
        {"outline of buttons, boxes and the bar", ConverterColors::controlOutline,
         role(QPalette::Window), graphics},
        {"progress bar's fill", ConverterColors::progressFill, role(QPalette::Window), graphics},
        {"format button title", role(QPalette::ButtonText),
         [](const QPalette& p) { return p.color(QPalette::Button).darker(110); }, text},
        {"chosen format button title", role(QPalette::HighlightedText),
         [](const QPalette& p) { return p.color(QPalette::Highlight).darker(110); }, text},
    };
    const std::pair<const char*, QPalette> palettes[] = {
        {"light", ThemeColors::lightPalette()},
        {"dark", ThemeColors::darkPalette()},
        {"high contrast", ThemeColors::highContrastPalette()},
    };
    // EXPECT keeps going after a failure, so one run lists every pair that falls short, each with
    // its palette.
    for (const auto& [paletteName, palette] : palettes)
        for (const Pair& pair : pairs)
            EXPECT_GE(
                ThemeColors::contrastRatio(pair.foreground(palette), pair.background(palette)),
                pair.ratio)
                << pair.name << " in the " << paletteName << " palette";
}
