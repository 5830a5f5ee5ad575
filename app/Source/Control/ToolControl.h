#pragma once

#include <QCoreApplication>

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstdint>

// Class operations shared by several windows.
class ToolControl {
    Q_DECLARE_TR_FUNCTIONS(ToolControl)
public:
    ToolControl() = delete;

    // The kernel's release numbers ("6.1.0-18-amd64" gives 6, 1, 0).
    static bool getSystemVersionMajorMinorBugFix(uint32_t* major, uint32_t* minor,
                                                 uint32_t* bugFix);
    // "hh:mm:ss"; hours grow past 24 ("100:00:00"); negative seconds count as 0.
    static QString getTimeString(int64_t seconds);
    static QRectF sizeInMidSourceRectDestRect(const QRectF& rect, const QSizeF& size);
    static QString pathForApplicationSupport();
    static QString audioPathForAppHelper();
    // Made with mkstemp: the returned file exists (empty), so the name cannot be taken by
    // anyone else before it is used. Empty when no file could be made.
    static QString tempFilePath();
    // Names of temporary files: a nanosecond tick that only grows and is never handed out
    // twice, even to two threads asking at the same nanosecond.
    static int64_t monotonicTick();
    // A path as the user reads it: the home folder as "~".
    static QString displayPath(const QString& path);
    // A size as the user reads it, in decimal units as disk tools show them: "27 GB", "9.4 GB".
    static QString displaySize(quint64 bytes);
    // "Could not write 'NAME' in FOLDER: REASON" for the file at `path`; REASON is the system's
    // words at the end of `error` (after its last ": "), or all of it; a writer's "Not enough
    // space in FOLDER" says the system's "No space left on device" rather than name FOLDER twice.
    static QString couldNotWriteMessage(const QString& path, const QString& error);
    static bool resultISOKForPath(const QString& path);
    // Blocks the calling (UI) thread for about a second at most while the helper answers.
    static bool startCaptureSystemAudio();
    // Clears the process-wide started and written flags; for tests only.
    static void resetCaptureSystemAudioStateForTests();
};
