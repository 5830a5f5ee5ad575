#pragma once

#include <QCoreApplication>

#include <QStringList>

#include <cstdio>
#include <optional>

struct UnattendedRecordingOptions;

// `tessaro --record` (an unattended recording without a window or a display) and
// `tessaro --list-sources`. Paths go to standard output one a line as each file is complete;
// everything else to standard error after "tessaro: ".
class RecordCommandLine {
    Q_DECLARE_TR_FUNCTIONS(RecordCommandLine)
public:
    enum ExitCode {
        kRecorded = 0,
        kCannotRecord = 1, // could not start, or a file could not be written whole
        kUsage = 2,
    };

    RecordCommandLine() = delete;

    static bool wantsRecord(const QStringList& arguments);
    static bool wantsListSources(const QStringList& arguments);

    // "90s", "45m", "1h30m", "2h", or plain seconds; nullopt for anything else or 0.
    static std::optional<double> parseDuration(const QString& text);
    // The options, or nullopt with the reason on `err`.
    static std::optional<UnattendedRecordingOptions> parse(const QStringList& arguments, FILE* err);

    // Records until a stop rule, SIGINT or SIGTERM; needs a QCoreApplication.
    static int run(const QStringList& arguments, FILE* out, FILE* err);
    static int listSources(FILE* out, FILE* err);
};
