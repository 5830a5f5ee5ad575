#pragma once

#include <QRectF>
#include <QString>

class QPainter;

// The converter views' shared text helpers. UI thread only.
class BCHelperFunc {
public:
    BCHelperFunc() = delete;

    // One line in the system font of `fontSize`, in the painter's pen, shortened in the middle when
    // too long.
    static void drawTitleAtRectWithStringFontSize(QPainter& painter, const QRectF& rect,
                                                  const QString& text, int fontSize);
    // "hh:mm:ss" of whole seconds; hours are not capped at two digits.
    static QString timeStrFromSecond(float seconds);
};
