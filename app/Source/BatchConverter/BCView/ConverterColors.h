#pragma once

#include <QColor>
#include <QPalette>

// The colours the converter's painted views need that a palette has no role for, each chosen
// from the palette they are drawn with, so that text keeps 4.5:1 and marks and outlines 3:1
// against what they are drawn on in the light, dark and high-contrast palettes alike.
class ConverterColors {
public:
    ConverterColors() = delete;

    // A list row: its fill (a slight gradient between the two), title and length, and the edge
    // that sets it off the list's base.
    static QColor rowTop(const QPalette& palette);
    static QColor rowBottom(const QPalette& palette);
    static QColor rowText(const QPalette& palette);
    static QColor rowEdge(const QPalette& palette);
    // The red edge and word of a row whose last conversion failed, on `background`.
    static QColor failedMark(const QPalette& palette, const QColor& background);
    // The empty list's hint and its frame; brighter while files are dragged over it.
    static QColor suggestion(const QPalette& palette, bool draggedIn);
    // Where dropped or moved rows will go.
    static QColor insertLine(const QPalette& palette);
    // Outlines of controls on the window: format buttons, check boxes, the progress bar.
    static QColor controlOutline(const QPalette& palette);
    // The progress bar's filled part on the window.
    static QColor progressFill(const QPalette& palette);
};
