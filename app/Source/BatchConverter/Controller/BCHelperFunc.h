#pragma once

#include <QRectF>
#include <QString>

class AudioConvertWindowController;
class BCConvertViewController;
class BCFormatViewController;
class BCSourceViewController;
class QPainter;

// How the converter's panes and views find each other, and their shared text helpers.
// UI thread only.
class BCHelperFunc {
public:
    BCHelperFunc() = delete;

    // The one converter window of the process; null before it is made and after it is gone.
    static AudioConvertWindowController* convertWindowController();
    static void setConvertWindowController(AudioConvertWindowController* controller);
    static BCSourceViewController* sourceViewController();
    static BCFormatViewController* formatViewController();
    static BCConvertViewController* convertViewController();

    // One line in the system font of `fontSize`, black, shortened in the middle when too long.
    static void drawTitleAtRectWithStringFontSize(QPainter& painter, const QRectF& rect,
                                                  const QString& text, int fontSize);
    // "hh:mm:ss" of whole seconds; hours are not capped at two digits.
    static QString timeStrFromSecond(float seconds);
};
