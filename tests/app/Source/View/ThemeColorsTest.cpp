/*
 * Tests the colour arithmetic and the palettes that the views' colours rest on. Known contrast
 * figures come first, since the later tests use contrastRatio() as their measure. Then come the
 * text roles of the light, dark and high contrast palettes, the choice among candidate colours,
 * and the outlines computed from an adjusted palette.
 */
#include "View/ThemeColors.h"

#include <gtest/gtest.h>

// Black on white is (1 + 0.05) / (0 + 0.05) = 21, and equal colours give 1. Each case is also
// measured with its colours swapped, as callers may pass the lighter one on either side.
TEST(ThemeColors, ContrastMatchesTheWcagFigures) {
    struct Case {
        QColor a, b;
        double ratio;
    };
    const Case cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::white, 1.0},
        {QColor(118, 118, 118), Qt::white, 4.54},  // the lightest grey that passes for text
        {QColor(0, 0, 255), Qt::white, 8.59},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ThemeColors::contrastRatio(c.a, c.b), c.ratio, 0.01) << c.a.name().toStdString();
        EXPECT_NEAR(ThemeColors::contrastRatio(c.b, c.a), c.ratio, 0.01);
    }
}

TEST(ThemeColors, EveryPaletteKeepsItsTextReadable) {
    const std::pair<const char*, QPalette> palettes[] = {
        {"light", ThemeColors::lightPalette()},
        {"dark", ThemeColors::darkPalette()},
        {"high contrast", ThemeColors::highContrastPalette()},
    };
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::WindowText, QPalette::Window},  {QPalette::Text, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button},  {QPalette::HighlightedText, QPalette::Highlight},
        {QPalette::ToolTipText, QPalette::ToolTipBase}, {QPalette::Link, QPalette::Base},
    };
    for (const auto& [name, p] : palettes)
        for (const auto& [fg, bg] : pairs)
            EXPECT_GE(ThemeColors::contrastRatio(p.color(fg), p.color(bg)), ThemeColors::kTextContrast)
                << name << " role " << fg << " on " << bg;
    EXPECT_FALSE(ThemeColors::isDark(ThemeColors::lightPalette()));
    EXPECT_TRUE(ThemeColors::isDark(ThemeColors::darkPalette()));
    EXPECT_TRUE(ThemeColors::isDark(ThemeColors::highContrastPalette()));
}

TEST(ThemeColors, ReadableOnTakesTheFirstCandidateThatPassesElseTheClosest) {
    const QColor amber(217, 160, 58), darkAmber(140, 90, 0);
    EXPECT_EQ(ThemeColors::readableOn(QColor(42, 42, 42), {amber, darkAmber}, 4.5), amber);
    EXPECT_EQ(ThemeColors::readableOn(Qt::white, {amber, darkAmber}, 4.5), darkAmber);
    // Nothing given passes on mid grey: black does better than either.
    EXPECT_EQ(ThemeColors::readableOn(QColor(128, 128, 128), {QColor(140, 140, 140)}, 4.5),
              QColor(Qt::black));
}

TEST(ThemeColors, OutlinedControlsReachGraphicsContrastOnEveryPalette) {
    for (const auto& [name, p] :
         {std::pair{"light", ThemeColors::lightPalette()}, std::pair{"dark", ThemeColors::darkPalette()},
          std::pair{"high contrast", ThemeColors::highContrastPalette()}}) {
        // The outline comes from the adjusted palette but is measured against the Base and Window
        // of the original `p`, the field inside it and the window around it.
        const QPalette outlined = ThemeColors::outlinedControlPalette(p);
        // Colour groups are stored separately in a palette, so an outline that passes in the
        // active window proves nothing for one that has lost the focus.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const QColor outline = ThemeColors::fusionOutline(outlined, group);
            EXPECT_GE(ThemeColors::contrastRatio(outline, p.color(group, QPalette::Base)),
                      ThemeColors::kGraphicsContrast)
                << name;
            EXPECT_GE(ThemeColors::contrastRatio(outline, p.color(group, QPalette::Window)),
                      ThemeColors::kGraphicsContrast)
                << name;
        }
        // Disabled outlines may be faint, but are there.
        EXPECT_GT(ThemeColors::contrastRatio(ThemeColors::fusionOutline(outlined, QPalette::Disabled),
                                             p.color(QPalette::Disabled, QPalette::Window)),
                  1.5)
            << name;
        // The adjustment must leave WindowText alone, or labels drawn with the adjusted palette
        // would change colour along with the outlines.
        EXPECT_EQ(outlined.color(QPalette::WindowText), p.color(QPalette::WindowText)) << name;
    }
}
