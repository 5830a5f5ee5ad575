#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstdint>

class QPropertyAnimation;
class QWidget;
class WindowControlling;

// Class operations shared by several windows.
class ToolControl {
public:
    ToolControl() = delete;

    // Window helpers.
    static void showWindowNib(WindowControlling* controller);
    static QPropertyAnimation* setDurationForWindowAnimationDurationKey(
        QWidget* window, double duration, const QString& key, WindowControlling* controller);

    static bool getSystemVersionMajorMinorBugFix(uint32_t* major, uint32_t* minor,
                                                 uint32_t* bugFix);
    static QString getTimeString(int64_t seconds);
    static QRectF sizeInMidSourceRectDestRect(const QRectF& rect, const QSizeF& size);
    static QString pathForApplicationSupport();
    static QString audioPathForAppHelper();
    static QString tempFilePath();
    static bool resultISOKForPath(const QString& path);
    static bool startCaptureSystemAudio();
};
