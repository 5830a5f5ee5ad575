#pragma once

#include <QStringList>

#include <cstdio>

class FormatInfo;

// `tessaro --convert ...`: the batch converter without a window, for scripts and servers.
// Runs before any QGuiApplication exists, so it needs no display.
class BatchCommandLine {
public:
    enum ExitCode {
        kAllWritten = 0,
        kSomeFailed = 1, // a file was skipped or could not be written
        kUsage = 2,      // bad arguments; nothing converted
    };

    BatchCommandLine() = delete;

    // True when the arguments (without the program name) ask for the command line.
    static bool wantsCommandLine(const QStringList& arguments);
    static bool wantsHelp(const QStringList& arguments);
    static QString helpText(const FormatInfo& formats);

    // Converts as asked; written paths go to `out`, messages and progress to `err` (progress
    // only when `err` is a terminal).
    static int run(const QStringList& arguments, const FormatInfo& formats, FILE* out, FILE* err);
};
