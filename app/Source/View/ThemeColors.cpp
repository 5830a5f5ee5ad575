/*
 * Builds three complete palettes and measures colours against each other. Everything about
 * readability rests on relativeLuminance(): contrastRatio() compares two of its results,
 * readableOn() picks a colour by that ratio, and outlinedControlPalette() searches for a grey by
 * it. No state is kept, so each result depends on the arguments alone.
 */
#include "ThemeColors.h"

#include <algorithm>
#include <cmath>

namespace {
// Fusion outlines a check box and a radio button in the window colour made darker; roles that
// leave that outline, disabled text and placeholders visible are set for every palette.
void setDisabledText(QPalette& p, const QColor& disabled) {
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    // Placeholder text takes the disabled colour in every colour group, not just the disabled one.
    p.setColor(QPalette::PlaceholderText, disabled);
}
} // namespace

QPalette ThemeColors::lightPalette() {
    QPalette p;
    const QColor text(20, 20, 20);
    p.setColor(QPalette::Window, QColor(239, 239, 239));
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(245, 245, 245));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(232, 232, 232));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, QColor(227, 227, 227));
    p.setColor(QPalette::Mid, QColor(160, 160, 160));
    p.setColor(QPalette::Dark, QColor(118, 118, 118));
    p.setColor(QPalette::Shadow, QColor(70, 70, 70));
    p.setColor(QPalette::Highlight, QColor(31, 92, 160));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Link, QColor(0, 84, 166));
    // Must follow the text roles: setColor() without a group writes all groups and would overwrite
    // the disabled colours.
    setDisabledText(p, QColor(118, 118, 118));
    return p;
}

QPalette ThemeColors::darkPalette() {
    QPalette p;
    const QColor text(220, 220, 220);
    p.setColor(QPalette::Window, QColor(42, 42, 42));
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    p.setColor(QPalette::AlternateBase, QColor(38, 38, 38));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(53, 53, 53));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    // Fusion draws a check box's outline in the window colour made darker, which on a dark
    // window is the box's own colour: these keep frames and outlines visible.
    p.setColor(QPalette::Light, QColor(90, 90, 90));
    p.setColor(QPalette::Midlight, QColor(70, 70, 70));
    p.setColor(QPalette::Mid, QColor(120, 120, 120));
    // Mid and Dark are lighter than the window here, against their names: on grey 42 a darker line
    // would hardly show.
    p.setColor(QPalette::Dark, QColor(140, 140, 140));
    p.setColor(QPalette::Shadow, QColor(10, 10, 10));
    p.setColor(QPalette::Highlight, QColor(47, 111, 181));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(51, 51, 51));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Link, QColor(110, 180, 255));
    setDisabledText(p, QColor(140, 140, 140));
    // Etched disabled text reads as a double image on a dark background.
    p.setColor(QPalette::Disabled, QPalette::Light, Qt::transparent);
    return p;
}

QPalette ThemeColors::highContrastPalette() {
    QPalette p;
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::AlternateBase, QColor(25, 25, 25));
    p.setColor(QPalette::Text, Qt::white);
    // Buttons and fields are as black as the window, so only the white and light grey edge roles
    // set them apart from it.
    p.setColor(QPalette::Button, Qt::black);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::BrightText, Qt::yellow);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, QColor(200, 200, 200));
    p.setColor(QPalette::Mid, QColor(200, 200, 200));
    p.setColor(QPalette::Dark, Qt::white);
    p.setColor(QPalette::Shadow, Qt::white);
    p.setColor(QPalette::Highlight, QColor(255, 255, 0));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::ToolTipBase, Qt::black);
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Link, QColor(0, 255, 255));
    setDisabledText(p, QColor(170, 170, 170));
    p.setColor(QPalette::Disabled, QPalette::Light, Qt::transparent);
    return p;
}

// Compares the two colours with each other, not with a fixed limit, so it works for a palette from
// the system too. Equal luminance counts as light.
bool ThemeColors::isDark(const QPalette& palette) {
    return relativeLuminance(palette.color(QPalette::Window)) <
           relativeLuminance(palette.color(QPalette::WindowText));
}

// The sRGB channels are made linear before they are weighted, since stored values do not grow
// evenly with light. The weights add up to 1, so black gives 0 and white 1. Alpha is not taken
// into account.
double ThemeColors::relativeLuminance(const QColor& color) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

// The order of the arguments does not matter. The result runs from 1 for equal luminance to 1.05 /
// 0.05 = 21 for black and white; the added 0.05 also keeps the divisor above zero.
double ThemeColors::contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The order of the candidates is a preference: the first that is good enough is returned, even if
// a later one has more contrast.
QColor ThemeColors::readableOn(const QColor& background, std::initializer_list<QColor> candidates,
                               double minRatio) {
    QColor best;
    double bestRatio = 0;
    for (const QColor& c : candidates) {
        const double ratio = contrastRatio(c, background);
        if (ratio >= minRatio) return c;
        if (ratio > bestRatio) bestRatio = ratio, best = c;
    }
    // Reached only when no candidate passed. Black or white always reaches at least about 4.58:1,
    // the square root of 21, so a request for kTextContrast is always met. An empty candidate list
    // also ends here with a valid colour.
    for (const QColor& c : {QColor(Qt::black), QColor(Qt::white)}) {
        const double ratio = contrastRatio(c, background);
        if (ratio > bestRatio) bestRatio = ratio, best = c;
    }
    return best;
}

// Follows Qt's integer percentages: darker(140) divides the brightness by 1.4 and lighter(110)
// multiplies it by 1.1, so a window of grey 239 gives an outline of about 187.
QColor ThemeColors::fusionOutline(const QPalette& palette, QPalette::ColorGroup group) {
    // Fusion's outline; a check box draws it lighter(110), a field as it is.
    return palette.color(group, QPalette::Window).darker(140).lighter(110);
}

// Only the Window role changes. Contrast is measured against the palette passed in, because the
// new window colour is never painted, only used to derive the outline.
QPalette ThemeColors::outlinedControlPalette(const QPalette& palette) {
    QPalette outlined = palette;
    const bool dark = isDark(palette);
    // Both outline strengths must pass against both backgrounds. On a dark palette the plain one
    // is the harder case, on a light palette the lightened one.
    const auto reaches = [&](int grey, QPalette::ColorGroup group, double ratio) {
        const QColor field = QColor(grey, grey, grey).darker(140), box = field.lighter(110);
        for (const QColor& outline : {field, box})
            for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window})
                if (contrastRatio(outline, palette.color(group, role)) < ratio) return false;
        return true;
    };
    // The outline closest to the palette's own that still shows: from the window's own side.
    const auto greyFor = [&](QPalette::ColorGroup group, double ratio) {
        for (int step = 0; step <= 255; ++step) {
            // Dark palettes search upwards from black, light ones downwards from white. With a
            // window of grey 42 the search stops near 160, whose plain outline is about 115.
            const int grey = dark ? step : 255 - step;
            if (reaches(grey, group, ratio)) return grey;
        }
        // No grey reached the ratio: take the far end of the search.
        return dark ? 255 : 0;
    };
    // Each group is searched by itself, since its base and window colours may differ.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const int grey = greyFor(group, kGraphicsContrast);
        outlined.setColor(group, QPalette::Window, QColor(grey, grey, grey));
    }
    // A disabled control needs no contrast by WCAG, but must not vanish either.
    const int disabled = greyFor(QPalette::Disabled, 1.6);
    outlined.setColor(QPalette::Disabled, QPalette::Window, QColor(disabled, disabled, disabled));
    return outlined;
}
