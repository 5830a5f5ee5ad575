#pragma once

#include <QColor>
#include <QPalette>

// The colours of the editor pane's drawings for one palette: the waveform field, the lines and
// marks over it, the rulers, the overview's frame and the focus frame. Taken from the palette's
// roles where it has one; the others are chosen with ThemeColors so that lines and shapes keep
// 3:1 and text 4.5:1 against what they are drawn on, on light, dark and high-contrast palettes
// alike. Cheap enough to make at every paint.
class PaneColors {
public:
    explicit PaneColors(const QPalette& palette);

    // The field behind the waveforms and the rulers, and the lower half of each channel.
    QColor background;
    QColor backgroundAlternate;
    QColor waveform;
    // The zero line of each channel.
    QColor middleLine;
    // Translucent, over the waveform.
    QColor selection;
    QColor editLine;
    QColor recordLine;
    QColor markLine;
    QColor chosenMarkLine;
    // The rulers' ticks and numbers, the frequency axis.
    QColor rulerText;
    // Over an empty document.
    QColor hint;
    // The overview's frame around the part in view, and its translucent inside.
    QColor overviewFrame;
    QColor overviewInside;
    QColor focusFrame;

    // What a translucent colour gives over an opaque one.
    static QColor composite(const QColor& over, const QColor& under);
};
