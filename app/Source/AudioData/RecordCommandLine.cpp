/*
 * Turns the command line into recording options, runs the recording inside the Qt event loop and
 * lists what can be recorded. parse reports the first bad argument and gives up, so run starts
 * only with options that were all accepted. During a recording, signals connected to lambdas print
 * paths and messages, while SIGINT and SIGTERM pass through one global flag that a timer polls.
 * The exit status is kept in a local variable of run, not in the event loop's exit code.
 */
#include "AudioData/RecordCommandLine.h"

#include "AudioData/UnattendedRecording.h"
#include "AudioData/UnattendedRecordingOptions.h"

#include "PulseServerQuery.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTimer>

#include <csignal>
#include <set>

namespace {
// This is the type a signal handler may portably write. The handler only stores the number; the
// timer in run does the actual stopping.
volatile std::sig_atomic_t g_stopSignal = 0;

extern "C" void onStopSignal(int signal) {
    g_stopSignal = signal;
}

// Flushed at once, so a program reading through a pipe gets each path when it is printed and not
// when a buffer fills.
void print(FILE* to, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fflush(to);
}

// Returns false in every case, so a caller can report and fail in one expression, as in `ok =
// refuse(...)`.
bool refuse(FILE* err, const QString& why) {
    print(err, QStringLiteral("tessaro: %1\n").arg(why));
    return false;
}

// The options that consume the next argument, shared by hasWord and parse. A name added here
// without a branch of its own in parse would land in the final duration branch.
const QStringList kValueOptions = {QStringLiteral("--output"),
                                   QStringLiteral("--source"),
                                   QStringLiteral("--format"),
                                   QStringLiteral("--bitrate"),
                                   QStringLiteral("--start-at"),
                                   QStringLiteral("--for"),
                                   QStringLiteral("--split-every"),
                                   QStringLiteral("--split-at-silence"),
                                   QStringLiteral("--stop-after-silence"),
                                   QStringLiteral("--stop-at-mb")};

// Finds `word` only where an option can stand. In `--output --record` the second word is the value
// of the first and is skipped, and nothing after a bare `--` counts.
bool hasWord(const QStringList& arguments, const QString& word) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QStringLiteral("--")) return false;
        if (arguments[i] == word) return true;
        if (kValueOptions.contains(arguments[i])) ++i;
    }
    return false;
}

bool parseSeconds(const QString& option, const QString& value, double* seconds, FILE* err) {
    bool ok = false;
    *seconds = value.toDouble(&ok);
    if (ok && *seconds > 0 && *seconds < 1e7) return true;
    return refuse(err, RecordCommandLine::tr("%1 needs a number of seconds above 0, not \"%2\"")
                           .arg(option, value));
}

// Brings the accepted spellings to one form: "192", "192k" and "192 KBPS" all give "192 kbps",
// which RecordingConversion::audioBitrateForTitle can read. `title` is left alone on failure.
bool parseBitRate(const QString& value, QString* title, FILE* err) {
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d+)\\s*(k|kbps|kbit/s)?\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(value);
    // Text that does not match and a number too large for an int both become 0, which the range
    // check refuses.
    const int kbps = match.hasMatch() ? match.captured(1).toInt() : 0;
    if (kbps < 32 || kbps > 320)
        return refuse(err, RecordCommandLine::tr("--bitrate needs 32 to 320 kbps (\"192\" or \"192 "
                                                 "kbps\"), not \"%1\"")
                               .arg(value));
    *title = QStringLiteral("%1 kbps").arg(kbps);
    return true;
}
} // namespace

bool RecordCommandLine::wantsRecord(const QStringList& arguments) {
    return hasWord(arguments, QStringLiteral("--record"));
}

bool RecordCommandLine::wantsListSources(const QStringList& arguments) {
    return hasWord(arguments, QStringLiteral("--list-sources"));
}

std::optional<double> RecordCommandLine::parseDuration(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^(?:(\\d+)h)?(?:(\\d+)m)?(?:(\\d+(?:\\.\\d+)?)s)?$"));
    bool plain = false;
    const double seconds = text.toDouble(&plain);
    // A number without a unit is settled here, as the pattern below demands a unit after every
    // number. "90" gives 90, while "0" and "-5" give nullopt.
    if (plain) return seconds > 0 && seconds < 1e7 ? std::optional(seconds) : std::nullopt;
    const QRegularExpressionMatch match = form.match(text);
    // Every group in the pattern is optional, so empty text would match it and has to be excluded
    // separately.
    if (text.isEmpty() || !match.hasMatch()) return std::nullopt;
    // A group that is absent captures an empty string and counts as 0: "1h30m" is 3600 + 1800 + 0
    // = 5400.
    const double total = match.captured(1).toDouble() * 3600 + match.captured(2).toDouble() * 60 +
                         match.captured(3).toDouble();
    // Catches text that is well formed but adds up to nothing, such as "0h0m".
    if (!(total > 0) || total >= 1e7) return std::nullopt;
    return total;
}

std::optional<UnattendedRecordingOptions> RecordCommandLine::parse(const QStringList& arguments,
                                                                   FILE* err) {
    using S = UnattendedRecordingOptions::Source;
    UnattendedRecordingOptions o;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // These flags take no value and set no option; run looks for --quiet in the arguments
        // itself.
        if (a == QStringLiteral("--record") || a == QStringLiteral("--quiet") ||
            a == QStringLiteral("--verbose"))
            continue;
        if (!kValueOptions.contains(a)) {
            refuse(err, a.startsWith('-')
                            ? RecordCommandLine::tr("unknown option %1 for --record").arg(a)
                            : RecordCommandLine::tr("--record takes no files (\"%1\")").arg(a));
            return std::nullopt;
        }
        if (i + 1 >= arguments.size()) {
            refuse(err, RecordCommandLine::tr("%1 needs a value").arg(a));
            return std::nullopt;
        }
        // The next argument is taken as the value even if it starts with a dash, which matches how
        // hasWord skips values.
        const QString value = arguments[++i];
        bool ok = true;
        if (a == QStringLiteral("--output")) {
            o.folder = value;
        } else if (a == QStringLiteral("--source")) {
            if (value == QStringLiteral("mic"))
                o.source = S::Microphone;
            else if (value == QStringLiteral("computer"))
                o.source = S::Computer;
            else if (value == QStringLiteral("both"))
                o.source = S::Both;
            else if (value.startsWith(QStringLiteral("app:")) && value.size() > 4) {
                // The size check above refuses a bare "app:", so the name is never empty here;
                // "app:Player" gives "Player".
                o.source = S::Application;
                o.application = value.mid(4);
            } else
                ok = refuse(err,
                            RecordCommandLine::tr("--source needs mic, computer, both or app:NAME "
                                                  "(see tessaro --list-sources), not \"%1\"")
                                .arg(value));
        } else if (a == QStringLiteral("--format")) {
            // Lowered before the check, so "MP3" is accepted and stored as "mp3".
            o.extension = value.toLower();
            if (o.extension != QStringLiteral("mp3") && o.extension != QStringLiteral("m4a") &&
                o.extension != QStringLiteral("wav"))
                ok = refuse(
                    err,
                    RecordCommandLine::tr("--format needs mp3, m4a or wav, not \"%1\"").arg(value));
        } else if (a == QStringLiteral("--bitrate")) {
            ok = parseBitRate(value, &o.bitRateTitle, err);
        } else if (a == QStringLiteral("--start-at")) {
            // The single H accepts hours with or without a leading zero, so "9:05" and "21:30"
            // both work.
            o.startAt = QTime::fromString(value, QStringLiteral("H:mm"));
            if (!o.startAt->isValid())
                ok = refuse(err,
                            RecordCommandLine::tr("--start-at needs a time as HH:MM (21:30), not "
                                                  "\"%1\"")
                                .arg(value));
        } else if (a == QStringLiteral("--split-at-silence")) {
            ok = parseSeconds(a, value, &o.splitAtSilenceSeconds, err);
        } else if (a == QStringLiteral("--stop-after-silence")) {
            ok = parseSeconds(a, value, &o.stopAfterSilenceSeconds, err);
        } else if (a == QStringLiteral("--stop-at-mb")) {
            double mb = 0;
            ok = parseSeconds(a, value, &mb, err);
            // Megabytes are decimal here: 1.5 becomes 1500000 bytes.
            o.stopAtBytes = qint64(mb * 1000000);
        } else {
            // Only --for and --split-every get this far. They share the duration syntax, and the
            // conditional at the end of the branch selects the field that is assigned.
            const std::optional<double> seconds = parseDuration(value);
            if (!seconds)
                ok = refuse(err,
                            RecordCommandLine::tr("%1 needs a duration such as 90s, 45m or 1h30m, "
                                                  "not \"%2\"")
                                .arg(a, value));
            else
                (a == QStringLiteral("--for") ? o.stopAfterSeconds : o.splitEverySeconds) =
                    *seconds;
        }
        // The reason has already been printed by whichever check set `ok`.
        if (!ok) return std::nullopt;
    }
    // Checked after the loop because --output may stand anywhere among the arguments.
    if (o.folder.isEmpty()) {
        refuse(err, RecordCommandLine::tr("--record needs --output DIR (see tessaro --help)"));
        return std::nullopt;
    }
    return o;
}

int RecordCommandLine::run(const QStringList& arguments, FILE* out, FILE* err) {
    std::optional<UnattendedRecordingOptions> options = parse(arguments, err);
    if (!options) return kUsage;
    const bool quiet = arguments.contains(QStringLiteral("--quiet"));
    UnattendedRecording recording(*options);
    // Captured by reference in the `finished` handler, which can only change it to a failure. The
    // handler's exit(0) merely ends the event loop.
    int status = kRecorded;
    QObject::connect(&recording, &UnattendedRecording::fileFinished,
                     [out](const QString& path) { print(out, path + '\n'); });
    QObject::connect(&recording, &UnattendedRecording::noted, [err, quiet](const QString& line) {
        // --quiet silences these notes only; problems are still printed by the next connection.
        if (!quiet) print(err, QStringLiteral("tessaro: %1\n").arg(line));
    });
    QObject::connect(&recording, &UnattendedRecording::problem, [err](const QString& line) {
        print(err, QStringLiteral("tessaro: %1\n").arg(line));
    });
    QObject::connect(&recording, &UnattendedRecording::finished, [&status](bool allWritten) {
        if (!allWritten) status = kCannotRecord;
        QCoreApplication::exit(0);
    });

    // Installed before the start: a signal during it still ends the recording cleanly.
    g_stopSignal = 0;
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    QString why;
    if (!recording.start(&why)) {
        refuse(err, RecordCommandLine::tr("cannot record: %1").arg(why));
        return kCannotRecord;
    }
    // Qt calls are not safe inside a signal handler, so the flag is polled from the event loop
    // instead. A signal is noticed within about 50 ms while the loop is running.
    QTimer stopPoll;
    stopPoll.setInterval(50);
    QObject::connect(&stopPoll, &QTimer::timeout, [&] {
        if (!g_stopSignal) return;
        const int signal = std::exchange(g_stopSignal, 0);
        // Stopped before the recording is, so this handler asks for a stop only once; a further
        // signal just sets the flag again.
        stopPoll.stop();
        recording.stop(signal == SIGINT ? QStringLiteral("interrupted")
                                        : RecordCommandLine::tr("asked to stop (SIGTERM)"));
    });
    stopPoll.start();
    // The recording may already have finished during start. Its exit(0) would then have come
    // before exec and had no effect, leaving a loop that nothing ends.
    if (recording.phase() != UnattendedRecording::Phase::Finished) QCoreApplication::exec();
    return status;
}

int RecordCommandLine::listSources(FILE* out, FILE* err) {
    const PulseServerSnapshot server = PulseServerQuery::snapshot();
    if (!server.reachable) {
        refuse(err, RecordCommandLine::tr("cannot list the sources: there is no sound server"));
        return kCannotRecord;
    }
    // The server's internal name is the fallback, replaced by the readable description if the
    // source is found in the list.
    QString microphone = QString::fromStdString(server.defaultSourceName);
    QString computer;
    for (const PulseCaptureSource& source : server.sources) {
        if (source.name == server.defaultSourceName)
            microphone = QString::fromStdString(source.description);
        // Compares addresses, so it matches only the very element of this snapshot that
        // defaultSinkMonitor points to. Without a match `computer` stays empty and is printed as
        // "no output".
        if (&source == server.defaultSinkMonitor())
            computer = QString::fromStdString(source.description);
    }
    // Not translated: --list-sources is read by scripts, its descriptions included
    QString text = QStringLiteral("mic\tthe default input (%1)\n").arg(microphone);
    // Not translated: as above
    text += QStringLiteral("computer\tthe computer's audio (%1)\n")
                // Not translated: as above
                .arg(computer.isEmpty() ? QStringLiteral("no output") : computer);
    // Not translated: as above
    text += QStringLiteral("both\tthe default input and the computer's audio\n");
    std::set<std::string> listed;
    for (const PulsePlaybackStream& stream : PulseServerQuery::playbackStreams()) {
        // insert reports false for a name already in the set, so an application with several
        // streams gets one line, from its first stream.
        if (stream.applicationName.empty() || !listed.insert(stream.applicationName).second)
            continue;
        // A tab separates the value that --source takes from its description, as in the fixed
        // lines above.
        text +=
            QStringLiteral("app:%1\t%2\n")
                .arg(QString::fromStdString(stream.applicationName),
                     stream.mediaName.empty() ? QStringLiteral("playing")
                                              : QStringLiteral("playing \"%1\"")
                                                    .arg(QString::fromStdString(stream.mediaName)));
    }
    print(out, text);
    return kRecorded;
}
