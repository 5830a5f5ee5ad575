#pragma once

#include <QCoreApplication>

#include <QStringList>

#include <cstdio>

class FormatInfo;

// The command line of `tessaro`: --convert (the batch converter without a window, for scripts
// and servers), --help, --version and --list-formats, which all run before any
// QGuiApplication exists and so need no display, and the files named to open in the editor.
// Every line Tessaro itself writes on standard error starts with "tessaro: ".
class BatchCommandLine {
    Q_DECLARE_TR_FUNCTIONS(BatchCommandLine)
public:
    enum ExitCode {
        kAllWritten = 0,
        kSomeFailed = 1, // a file was skipped or could not be written
        kUsage = 2,      // bad arguments; nothing converted
    };

    // What goes to standard error: errors only; errors, warnings and progress; all that and
    // FFmpeg's own messages.
    enum class Verbosity { Quiet, Normal, Verbose };

    BatchCommandLine() = delete;

    // Each asks the options, the words before "--": after it every word is a file.
    // True when the arguments (without the program name) ask for the command line.
    static bool wantsCommandLine(const QStringList& arguments);
    static bool wantsHelp(const QStringList& arguments);
    static bool wantsVersion(const QStringList& arguments);
    static bool wantsListFormats(const QStringList& arguments);
    static Verbosity verbosityOf(const QStringList& arguments);
    // The words before "--" that start with "-", without the values of the options that take
    // one. Single-dash words other than -h are left to Qt ("-style fusion").
    static QStringList optionWords(const QStringList& arguments);
    // The first "--word" that is none of Tessaro's options; empty when there is none. Told
    // before anything starts, so a typo never opens a window (or needs a display).
    static QString unknownOption(const QStringList& arguments);
    // The files to open in the editor, one window each: every argument that is not an option.
    static QStringList filesToOpen(const QStringList& arguments);

    static QString helpText(const FormatInfo& formats);
    // "tessaro VERSION".
    static QString versionText();
    // One line per format: short name, full name, default sample rate, channels and bit rate.
    static QString listFormatsText(const FormatInfo& formats);

    // Routes FFmpeg's log (shown only when verbose) and Qt's messages (errors only when quiet)
    // to standard error after "tessaro: ". Once, before anything else runs.
    static void installLogging(Verbosity verbosity);

    // Converts as asked; written paths go to `out`, messages and progress to `err` (progress
    // only when `err` is a terminal).
    static int run(const QStringList& arguments, const FormatInfo& formats, FILE* out, FILE* err);
};
