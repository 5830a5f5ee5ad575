/*
 * Builds the editor pane's colours from the light, dark and high contrast palettes and measures
 * the drawn ones against what lies behind them. Rows of the table take a finished PaneColors, so a
 * row can read one field or mix two with composite() before the contrast is compared with the
 * row's minimum. A second test pins down composite() itself, on which the selection rows depend.
 */
#include "Editor/View/PaneColors.h"

#include "View/ThemeColors.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(PaneColorsTest, EveryDrawingKeepsItsContrastOnEveryPalette) {
    // Both sides are functions of the whole PaneColors, because a selected colour needs two of its
    // fields at once.
    struct Pair {
        const char* name;
        std::function<QColor(const PaneColors&)> foreground, background;
        double ratio;
    };
    using C = PaneColors;
    const auto field = [](const C& c) { return c.background; };
    const auto band = [](const C& c) { return c.backgroundAlternate; };
    // What lies behind a selected line is the mix of selection and field, not the raw selection
    // colour, so the mix is what gets measured.
    const auto selected = [](const C& c) { return C::composite(c.selection, c.background); };
    const double graphics = ThemeColors::kGraphicsContrast, text = ThemeColors::kTextContrast;
    // In the selected waveform rows the selection is laid over the waveform as well as over its
    // background. Tinting both sides can bring them closer together, so a waveform that passes
    // unselected still has to be measured selected.
    const Pair pairs[] = {
        {"waveform on background", [](const C& c) { return c.waveform; }, field, graphics},
        {"waveform on the lower band", [](const C& c) { return c.waveform; }, band, graphics},
        {"selected waveform on selection",
         [](const C& c) { return C::composite(c.selection, c.waveform); }, selected, graphics},
        {"selected waveform on the selected lower band",
         [](const C& c) { return C::composite(c.selection, c.waveform); },
         [](const C& c) { return C::composite(c.selection, c.backgroundAlternate); }, graphics},
        {"middle line on background", [](const C& c) { return c.middleLine; }, field, graphics},
        {"middle line on the lower band", [](const C& c) { return c.middleLine; }, band, graphics},
        {"edit line on background", [](const C& c) { return c.editLine; }, field, graphics},
        {"edit line on selection", [](const C& c) { return c.editLine; }, selected, graphics},
        {"record line on background", [](const C& c) { return c.recordLine; }, field, graphics},
        {"mark on background", [](const C& c) { return c.markLine; }, field, graphics},
        {"mark on the lower band", [](const C& c) { return c.markLine; }, band, graphics},
        {"chosen mark on background", [](const C& c) { return c.chosenMarkLine; }, field, graphics},
        {"chosen mark on the lower band", [](const C& c) { return c.chosenMarkLine; }, band,
         graphics},
        {"ruler numbers on ruler", [](const C& c) { return c.rulerText; }, field, text},
        {"empty document hint on background", [](const C& c) { return c.hint; }, field, text},
        {"overview frame on background", [](const C& c) { return c.overviewFrame; }, field,
         graphics},
        {"focus frame on background", [](const C& c) { return c.focusFrame; }, field, graphics},
    };
    const struct {
        const char* name;
        QPalette palette;
    } palettes[] = {{"light", ThemeColors::lightPalette()},
                    {"dark", ThemeColors::darkPalette()},
                    {"high contrast", ThemeColors::highContrastPalette()}};
    for (const auto& [paletteName, palette] : palettes) {
        const PaneColors colors(palette);
        for (const Pair& pair : pairs) {
            // The trace lasts until the end of this pass of the loop, so a failure names its
            // palette and pair.
            SCOPED_TRACE(std::string(paletteName) + ": " + pair.name);
            EXPECT_GE(ThemeColors::contrastRatio(pair.foreground(colors), pair.background(colors)),
                      pair.ratio);
        }
        // A chosen mark must read as other than the rest.
        EXPECT_NE(colors.chosenMarkLine, colors.markLine) << paletteName;
    }
}

// White at half opacity over black gives 255 × 0.5 = 127.5 in each channel, expected as 128, so
// the result must be rounded and not cut to 127. QColor's equality covers alpha too, so the mix
// has to come back opaque. Opaque red hides the black altogether.
TEST(PaneColorsTest, TranslucentColoursCompositeOverTheField) {
    QColor half(Qt::white);
    half.setAlphaF(0.5f);
    EXPECT_EQ(PaneColors::composite(half, Qt::black), QColor(128, 128, 128));
    EXPECT_EQ(PaneColors::composite(QColor(Qt::red), Qt::black), QColor(Qt::red));
}

} // namespace
