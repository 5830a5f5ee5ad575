/*
 * Measures the colours that the effect dialog and the image preview derive from a palette, along
 * with plain palette roles, against the backgrounds they are drawn on. The first test crosses a
 * table of pairs with the light, dark and high contrast palettes; a row holds functions rather
 * than colours, so it is worked out afresh for each palette and compared with its own minimum. The
 * second test looks at the warning's hue, which a contrast figure can't tell.
 */
#include "Editor/View/EffectSettingsDialog.h"
#include "Editor/View/ImagePreviewView.h"
#include "View/ThemeColors.h"

#include <QPalette>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Palette {
    const char* name;
    QPalette palette;
};

struct Pair {
    const char* name;
    std::function<QColor(const QPalette&)> foreground;
    std::function<QColor(const QPalette&)> background;
    double needed;
};

// Reads the active group, so the table's roles are those of a window in use, not of an inactive or
// disabled one.
QColor role(const QPalette& p, QPalette::ColorRole r) {
    return p.color(QPalette::Active, r);
}

} // namespace

// The colours the editor's dialogs and panel draw, each against what it is drawn on.
TEST(EditorDialogColours, EveryNamedPairReadsOnEveryPalette) {
    const Palette palettes[] = {{"light", ThemeColors::lightPalette()},
                                {"dark", ThemeColors::darkPalette()},
                                {"high contrast", ThemeColors::highContrastPalette()}};
    const Pair pairs[] = {
        {"effect warning on the dialog", &EffectSettingsDialog::warningColour,
         [](const QPalette& p) { return role(p, QPalette::Window); }, ThemeColors::kTextContrast},
        {"cover well outline on the panel", &ImagePreviewView::outlineColour,
         [](const QPalette& p) { return role(p, QPalette::Window); },
         ThemeColors::kGraphicsContrast},
        {"panel labels on the panel",
         [](const QPalette& p) { return role(p, QPalette::WindowText); },
         [](const QPalette& p) { return role(p, QPalette::Window); }, ThemeColors::kTextContrast},
        {"Loop on: its text on the highlight",
         [](const QPalette& p) { return role(p, QPalette::HighlightedText); },
         [](const QPalette& p) { return role(p, QPalette::Highlight); },
         ThemeColors::kTextContrast},
        {"tag field text on the field", [](const QPalette& p) { return role(p, QPalette::Text); },
         [](const QPalette& p) { return role(p, QPalette::Base); }, ThemeColors::kTextContrast},
    };
    for (const Palette& palette : palettes)
        for (const Pair& pair : pairs) {
            const double ratio = ThemeColors::contrastRatio(pair.foreground(palette.palette),
                                                            pair.background(palette.palette));
            // EXPECT rather than ASSERT lets the remaining pairs be measured after a failure, and
            // the message names both halves of the combination.
            EXPECT_GE(ratio, pair.needed) << pair.name << " on the " << palette.name << " palette";
        }
}

// The warning keeps its amber where amber reads, rather than falling back to plain text.
TEST(EditorDialogColours, TheWarningStaysAmberOnLightAndDark) {
    for (const QPalette& palette : {ThemeColors::lightPalette(), ThemeColors::darkPalette()}) {
        const QColor warning = EffectSettingsDialog::warningColour(palette);
        // Amber has more red than blue, while in a grey the two are equal, so a neutral fallback
        // fails here. The next check also refuses the palette's own text colour, should that be
        // warm.
        EXPECT_GT(warning.red(), warning.blue()) << warning.name().toStdString();
        EXPECT_NE(warning, palette.color(QPalette::WindowText));
    }
}
