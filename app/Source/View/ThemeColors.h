#pragma once

#include <QColor>
#include <QPalette>

#include <initializer_list>

// The palettes Tessaro can be shown in, and the arithmetic that keeps a colour readable on
// them. Views draw from their widget's palette; where they need a colour the palette has no role
// for (a waveform, a meter's zones) they pick one per palette with readableOn(), so that it keeps
// the contrast WCAG asks for on light, dark and high-contrast backgrounds alike.
class ThemeColors {
public:
    ThemeColors() = delete;

    // WCAG 2 AA: 4.5:1 for text, 3:1 for graphics and the outlines of controls.
    static constexpr double kTextContrast = 4.5;
    static constexpr double kGraphicsContrast = 3.0;

    static QPalette lightPalette();
    static QPalette darkPalette();
    static QPalette highContrastPalette();

    // A palette is dark when its window is darker than its text.
    static bool isDark(const QPalette& palette);

    static double relativeLuminance(const QColor& color);
    static double contrastRatio(const QColor& a, const QColor& b);

    // `palette` for the controls Fusion outlines in their window colour made darker (check boxes,
    // radio buttons, line edits, spin boxes): a window colour whose outline reaches
    // kGraphicsContrast against both the field's base and the window behind it, so that an
    // unchecked box or an empty field never vanishes. They fill no background of their own.
    static QPalette outlinedControlPalette(const QPalette& palette);
    // The outline Fusion draws around a check box for `palette`'s window colour.
    static QColor fusionOutline(const QPalette& palette,
                                QPalette::ColorGroup group = QPalette::Active);

    // The first candidate that reaches minRatio against background; when none does, the one
    // that comes closest, or black or white when those do better still.
    static QColor readableOn(const QColor& background, std::initializer_list<QColor> candidates,
                             double minRatio);
};
