/*
 * Reads the program's arguments and runs a batch conversion from them without a window. Static
 * queries built on optionWords tell which mode, help or verbosity was asked for; run then parses
 * the words strictly, resolves the format and its titles, gathers the sources and hands them to a
 * BatchConvertOperation. Written paths go to the output stream and all messages to the error
 * stream, with one mutex keeping the progress line and the per-file reports apart. Problems with
 * single files are remembered in a flag that sets the exit status, while the rest of the batch
 * goes on.
 */
#include "BatchConverter/BCControl/BatchCommandLine.h"

#include "AudioData/CueSheet.h"

#include "BatchConverter/BCControl/BatchConvertOperation.h"
#include "BatchConverter/BCControl/FormatInfo.h"
#include "BatchConverter/BCControl/LoudnessSettings.h"
#include "BatchConverter/BCControl/MediaData.h"
#include "BatchConverter/BCControl/MediaFolderScan.h"
#include "BatchConverter/BCControl/MusicConverter.h"
#include "BatchConverter/BCControl/NamePattern.h"

#include "CVRegularFile.h"
#include "CVTypes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

// These two stand above kFlagOptions because it copies them, and statics of one source file are
// set up in the order they are written.
const QString kVerbose = QStringLiteral("--verbose");
const QString kQuiet = QStringLiteral("--quiet");
// Options followed by a value, which is never taken for an option or a file itself.
const QStringList kValueOptions = {
    QStringLiteral("--format"),   QStringLiteral("--sample-rate"), QStringLiteral("--channels"),
    QStringLiteral("--bitrate"),  QStringLiteral("--output"),      QStringLiteral("--jobs"),
    QStringLiteral("--loudness"), QStringLiteral("--replaygain"),  QStringLiteral("--name")};
// Options that stand alone. unknownOption reports whatever is in neither list, so a new option has
// to be entered in one of them; one that takes a value belongs in kValueOptions, or optionWords
// would look at its value as a word of its own.
const QStringList kFlagOptions = {QStringLiteral("--convert"),
                                  QStringLiteral("--help"),
                                  QStringLiteral("--version"),
                                  QStringLiteral("--list-formats"),
                                  QStringLiteral("--list-sources"),
                                  QStringLiteral("--record"),
                                  QStringLiteral("--keep-dates"),
                                  QStringLiteral("--keep-folders"),
                                  QStringLiteral("--copy-covers"),
                                  kVerbose,
                                  kQuiet};

// Set by installLogging and read in the message handler; atomic because Qt calls the handler on
// whichever thread logs.
std::atomic<BatchCommandLine::Verbosity> g_verbosity{BatchCommandLine::Verbosity::Normal};

void printMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // Wayland lets no client set its window's opacity: the window fades do not show there, and
    // Qt would say so at every step of every fade.
    // Not translated: Qt's own words, matched.
    if (text == QLatin1String("This plugin does not support setting window opacity")) return;
    using V = BatchCommandLine::Verbosity;
    // Errors are shown at every level. Normal adds warnings and information, and only Verbose lets
    // debug messages through.
    const V verbosity = g_verbosity;
    const bool error = type == QtCriticalMsg || type == QtFatalMsg;
    const bool shown = error || verbosity == V::Verbose ||
                       (verbosity == V::Normal && (type == QtWarningMsg || type == QtInfoMsg));
    if (shown) std::fprintf(stderr, "tessaro: %s\n", text.toLocal8Bit().constData());
    if (type == QtFatalMsg) std::abort();
}

// What parse found, mostly as typed. run later replaces the format by its full name and fills each
// empty title with the format's default, so the strings mean something else before and after those
// steps.
struct Options {
    QString format;
    QString sampleRate, channels, bitRate; // shown titles; empty: the format's default
    // 0 means not given: run then takes the number of cores. parse refuses a typed 0.
    int jobs = 0;
    LoudnessSettings loudness;
    std::optional<NamePattern> name;
    bool keepDates = false;
    bool keepFolders = false;
    bool copyCovers = false;
    QString output;
    QStringList files;
    bool quiet = false;
};

// Flushed at once, because standard output to a pipe is otherwise held back in a buffer and a
// script would not see a path when its file is done.
void print(FILE* to, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fflush(to);
}

// A message after the prefix that every line Tessaro writes on standard error starts with.
void tell(FILE* to, const QString& message) {
    print(to, QStringLiteral("tessaro: ") + message + QLatin1Char('\n'));
}

// Returns false every time, so that a parser can report the clash and fail in one statement.
bool excludeEachOther(FILE* err) {
    tell(err, BatchCommandLine::tr("--loudness and --replaygain exclude each other"));
    return false;
}

// Whichever of the two options comes second reports the clash, as each parser looks for the mode
// the other one sets. Giving --loudness twice is no clash: the later target replaces the earlier.
bool parseLoudness(const QString& value, LoudnessSettings& loudness, FILE* err) {
    if (loudness.writesReplayGain()) return excludeEachOther(err);
    bool ok = false;
    const double lufs = value.toDouble(&ok);
    if (!ok ||
        !(lufs >= LoudnessSettings::kLowestTarget && lufs <= LoudnessSettings::kHighestTarget)) {
        tell(err, BatchCommandLine::tr(R"(--loudness needs a target from -40 to -5 LUFS, not "%1")")
                      .arg(value));
        return false;
    }
    loudness.mode = LoudnessSettings::Mode::Normalise;
    loudness.targetLufs = lufs;
    return true;
}

bool parseReplayGain(const QString& value, LoudnessSettings& loudness, FILE* err) {
    if (loudness.normalises()) return excludeEachOther(err);
    if (value != QStringLiteral("track") && value != QStringLiteral("album")) {
        tell(err, BatchCommandLine::tr("--replaygain needs track or album, not \"%1\"").arg(value));
        return false;
    }
    loudness.mode = LoudnessSettings::Mode::ReplayGain;
    // The mode is the same for both words; this flag alone makes run wait for the album's notes at
    // the end.
    loudness.album = value == QStringLiteral("album");
    return true;
}

// Null with a message on `err` when the arguments cannot be used.
std::optional<Options> parse(const QStringList& args, FILE* err) {
    // The words must come without the program's own name, which would be counted as a file here.
    Options o;
    bool filesOnly = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Only two dashes make an option in this loop; anything else, and every word after "--",
        // is a file.
        if (filesOnly || !a.startsWith(QStringLiteral("--"))) {
            o.files << a;
            continue;
        }
        if (a == QStringLiteral("--")) {
            filesOnly = true;
            continue;
        }
        // Nothing to store for these: --convert only chooses this mode, and verbosityOf looks for
        // --verbose by itself.
        if (a == QStringLiteral("--convert") || a == kVerbose) continue;
        if (a == kQuiet) {
            o.quiet = true;
            continue;
        }
        if (a == QStringLiteral("--keep-dates")) {
            o.keepDates = true;
            continue;
        }
        if (a == QStringLiteral("--keep-folders")) {
            o.keepFolders = true;
            continue;
        }
        if (a == QStringLiteral("--copy-covers")) {
            o.copyCovers = true;
            continue;
        }
        // Options whose value needs no check here write straight into the result. The formats and
        // titles among them are checked in run, where the format table is at hand.
        QString* target = a == QStringLiteral("--format")        ? &o.format
                          : a == QStringLiteral("--sample-rate") ? &o.sampleRate
                          : a == QStringLiteral("--channels")    ? &o.channels
                          : a == QStringLiteral("--bitrate")     ? &o.bitRate
                          : a == QStringLiteral("--output")      ? &o.output
                                                                 : nullptr;
        // Values that must be checked or converted land in these locals first. They are new for
        // each word, and comparing target with their addresses below tells which option is being
        // read.
        QString jobs, loudness, replayGain, name;
        if (a == QStringLiteral("--name")) target = &name;
        if (a == QStringLiteral("--jobs")) target = &jobs;
        if (a == QStringLiteral("--loudness")) target = &loudness;
        if (a == QStringLiteral("--replaygain")) target = &replayGain;
        // Known options that have no part in a conversion end here too: --record beside --convert
        // is reported as unknown.
        if (!target) {
            tell(err, BatchCommandLine::tr("unknown option %1").arg(a));
            return std::nullopt;
        }
        // The next word is taken whatever it looks like: "--output --quiet" names a folder
        // "--quiet". optionWords skips values in the same way, so both agree on what is an option.
        if (i + 1 >= args.size()) {
            tell(err, BatchCommandLine::tr("%1 needs a value").arg(a));
            return std::nullopt;
        }
        *target = args[++i];
        if (target == &jobs) {
            bool ok = false;
            // toInt gives 0 with ok false for text or a number too large for an int, so neither
            // gets past the check.
            o.jobs = jobs.toInt(&ok);
            if (!ok || o.jobs < 1) {
                tell(err, BatchCommandLine::tr("--jobs needs a number of 1 or more"));
                return std::nullopt;
            }
        }
        if (target == &name) {
            QString why;
            // parse gives an empty optional and fills why when the pattern is bad, so a pattern
            // kept in the options has been accepted once already.
            o.name = NamePattern::parse(name, &why);
            if (!o.name) {
                tell(err, BatchCommandLine::tr("bad --name: %1").arg(why));
                return std::nullopt;
            }
        }
        if (target == &loudness && !parseLoudness(loudness, o.loudness, err)) return std::nullopt;
        if (target == &replayGain && !parseReplayGain(replayGain, o.loudness, err))
            return std::nullopt;
    }
    // Looks at the values, not at whether the options were typed, so an empty one (--output "")
    // counts as missing.
    if (o.format.isEmpty() || o.output.isEmpty() || o.files.isEmpty()) {
        tell(err, BatchCommandLine::tr(
                      "--convert needs --format, --output and at least one file (see tessaro "
                      "--help)"));
        return std::nullopt;
    }
    return o;
}

// The chosen title of one parameter, or its default; false when the format has no such title.
bool chooseTitle(const FormatInfo& formats, const QString& format, const QString& key,
                 const QString& option, QString& title, FILE* err) {
    // The choices depend on the format, so this needs the full name that run resolved, not the
    // short one typed.
    const FormatInfo::Choices choices = formats.getResultsDicFor(key, format);
    if (title.isEmpty()) {
        title = choices.defaultSelect;
        return true;
    }
    // The match is exact, letter case and unit included: "192 kbps" passes where the format offers
    // it, "192" does not.
    if (choices.array.contains(title)) return true;
    tell(err, BatchCommandLine::tr(R"(%1 "%2" is not offered for this format; choose one of: %3)")
                  .arg(option, title,
                       choices.array.isEmpty() ? QStringLiteral("(none)")
                                               : choices.array.join(QStringLiteral(", "))));
    return false;
}

// Every file under `folder` that holds audio, in name order; what holds none is counted, not
// named (a library's folders hold covers, cue sheets and notes). False when none holds audio.
bool addFolder(const QString& folder, std::vector<BatchConvertOperation::Source>& sources,
               bool quiet, FILE* err) {
    // Starts from what the scan itself left out and adds the files that turn out to hold no audio,
    // so the summary counts both. With 10 files scanned, 2 of them without audio, and 3 left out
    // by the scan, it is given 8 and 5.
    const MediaFolderScan::Result scan = MediaFolderScan::expand({folder});
    int added = 0;
    int leftOut = scan.leftOut;
    for (const MediaFolderScan::File& file : scan.files) {
        const std::unique_ptr<MediaData> media = MediaData::createMediaByPath(file.path, false);
        if (!media) {
            ++leftOut;
            continue;
        }
        // Set before sourceOf gets the media, since nothing later tells the source which folder
        // below FOLDER it came from.
        media->relativeFolder = file.relativeFolder();
        sources.push_back(BatchConvertOperation::sourceOf(*media));
        ++added;
    }
    if (added == 0) {
        tell(err, BatchCommandLine::tr("%1 holds no file with audio").arg(folder));
        return false;
    }
    // Goes to the error stream although it is no error, so that the output stream carries nothing
    // but written paths.
    if (!quiet)
        tell(err, QStringLiteral("%1: %2").arg(folder, MediaFolderScan::summary(added, leftOut)));
    return true;
}

// Runs the operation to its end, on this thread when there is no progress to draw, else on a
// worker while this thread redraws one line. Either way it returns only after run has, so the
// caller can read the results without a lock.
void runWithProgress(BatchConvertOperation& operation, FILE* err, bool quiet,
                     std::mutex& printing) {
    // The line is drawn with control codes, which would only litter a log file or a pipe.
    if (quiet || !::isatty(::fileno(err))) {
        operation.run();
        return;
    }
    std::mutex m;
    std::condition_variable done;
    bool finished = false;
    // The flag is set under the mutex so that the end cannot slip in between the waiting thread's
    // test and its sleep, which would delay the return until the next timeout.
    std::thread worker([&] {
        operation.run();
        std::lock_guard lock(m);
        finished = true;
        done.notify_one();
    });
    std::unique_lock lock(m);
    // False means that 200 ms went by without the end, so each pass of the loop draws the line
    // once; a wake-up without the flag set just goes on waiting.
    while (!done.wait_for(lock, std::chrono::milliseconds(200), [&] { return finished; })) {
        // Taken while m is held. That cannot lock up: the worker takes m only after run has
        // returned, when it no longer needs the printing mutex.
        std::lock_guard p(printing);
        // Back to the start of the line and clear it, with no newline at the end, so the next
        // drawing or report replaces this one. The share is cut, not rounded: 0.426 shows as 42%.
        print(err, QStringLiteral("\r\033[Ktessaro: ") +
                       BatchCommandLine::tr("converting: %1% (%2 of %3 files done)")
                           .arg(static_cast<int>(operation.progress() * 100))
                           .arg(operation.finishedCount())
                           .arg(operation.sources().size()));
    }
    lock.unlock();
    // The worker uses m, done and finished by reference, so it has to be over before they go; a
    // std::thread destroyed unjoined would end the program.
    worker.join();
    std::lock_guard p(printing);
    print(err, QStringLiteral("\r\033[K"));
}

} // namespace

// Goes through optionWords, so a file or a value that happens to be called "--convert" does not
// start a conversion.
bool BatchCommandLine::wantsCommandLine(const QStringList& arguments) {
    return optionWords(arguments).contains(QStringLiteral("--convert"));
}

bool BatchCommandLine::wantsHelp(const QStringList& arguments) {
    const QStringList options = optionWords(arguments);
    // The one single-dash option looked for in these queries; optionWords keeps such words for
    // this.
    return options.contains(QStringLiteral("--help")) || options.contains(QStringLiteral("-h"));
}

bool BatchCommandLine::wantsVersion(const QStringList& arguments) {
    return optionWords(arguments).contains(QStringLiteral("--version"));
}

bool BatchCommandLine::wantsListFormats(const QStringList& arguments) {
    return optionWords(arguments).contains(QStringLiteral("--list-formats"));
}

// Quiet wins when both are given, whatever their order.
BatchCommandLine::Verbosity BatchCommandLine::verbosityOf(const QStringList& arguments) {
    const QStringList options = optionWords(arguments);
    if (options.contains(kQuiet)) return Verbosity::Quiet;
    if (options.contains(kVerbose)) return Verbosity::Verbose;
    return Verbosity::Normal;
}

// Picks out the words that act as options: it stops at "--", passes over files and a lone "-", and
// steps over the word after an option that takes a value. From "--output --help a.wav" it returns
// just "--output", since "--help" is the folder there. The queries above rely on this to agree
// with parse.
QStringList BatchCommandLine::optionWords(const QStringList& arguments) {
    QStringList options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QStringLiteral("--")) break;
        if (!a.startsWith('-') || a == QStringLiteral("-")) continue;
        options << a;
        if (kValueOptions.contains(a)) ++i;
    }
    return options;
}

// Returns the first unknown word, or an empty string when all are known. Words with a single dash
// are let through.
QString BatchCommandLine::unknownOption(const QStringList& arguments) {
    for (const QString& option : optionWords(arguments))
        if (option.startsWith(QStringLiteral("--")) && !kValueOptions.contains(option) &&
            !kFlagOptions.contains(option))
            return option;
    return {};
}

// A lone "-" counts as a file, and after "--" so does every word, even one that begins with a
// dash. The program's own name must be left out of the list beforehand.
QStringList BatchCommandLine::filesToOpen(const QStringList& arguments) {
    QStringList files;
    bool filesOnly = false;
    for (const QString& a : arguments) {
        if (filesOnly || !a.startsWith('-') || a == QStringLiteral("-"))
            files << a;
        else if (a == QStringLiteral("--"))
            filesOnly = true;
    }
    return files;
}

QString BatchCommandLine::versionText() {
    return QStringLiteral("tessaro %1\n").arg(QStringLiteral(TESSARO_VERSION));
}

QString BatchCommandLine::listFormatsText(const FormatInfo& formats) {
    // A parameter without a default shows as "-", so every row keeps its five columns and can be
    // split by a script.
    auto defaultOf = [&](const char* key, const QString& format) {
        const QString title = formats.getResultsDicFor(QLatin1String(key), format).defaultSelect;
        return title.isEmpty() ? QStringLiteral("-") : title;
    };
    // The names are measured in a first pass so that the second can pad them all to one width; a
    // negative width in arg aligns to the left.
    qsizetype widest = 0;
    for (const QString& format : formats.formatNames())
        widest = std::max(widest, format.size());
    QString text;
    for (const QString& format : formats.formatNames())
        text += QStringLiteral("%1  %2  %3  %4  %5\n")
                    .arg(formats.shortNameWithFormat(format), -5)
                    .arg(format, -int(widest))
                    .arg(defaultOf("SampleRate", format), -8)
                    .arg(defaultOf("Channel", format), -6) // Not translated: key
                    .arg(defaultOf("BitRate", format));
    return text;
}

void BatchCommandLine::installLogging(Verbosity verbosity) {
    // Stored before the handler goes in, so that its first message is already judged by the chosen
    // level.
    g_verbosity = verbosity;
    cv_set_ffmpeg_log_shown(verbosity == Verbosity::Verbose, "tessaro: ffmpeg: ");
    qInstallMessageHandler(printMessage);
}

namespace {

// One option of the help: its names (never translated) and what it does, the description's
// lines laid out from `column` on, after the names or below them when they reach that far.
QString optionHelp(const QString& indent, const QString& names, const QString& description,
                   int column = 22) {
    QString text = indent + names;
    // Two spaces at least must stay between the names and the description. With column 22, "
    // --sample-rate SHOW" is 20 wide and just fits on the line; "  --replaygain track|album" is
    // 26, so its description starts on the next line.
    if (text.size() + 2 <= column)
        text = text.leftJustified(column);
    else
        text += QLatin1Char('\n') + QString(column, QLatin1Char(' '));
    return text +
           description.split(QLatin1Char('\n'))
               .join(QLatin1Char('\n') + QString(column, QLatin1Char(' '))) +
           QLatin1Char('\n');
}

} // namespace

// Puts the help together from pieces: the fixed syntax, one translated text per option laid out by
// optionHelp, and at the end the same table that --list-formats prints. Blank lines between
// sections are added outside the translated texts, so a translation cannot lose them.
QString BatchCommandLine::helpText(const FormatInfo& formats) {
    const QString two = QStringLiteral("  ");
    //: The start of the help. Every help text: keep the option names (--convert), the words in
    //: capitals that stand for values (FILE, DIR) and the fields in braces as they are, and keep
    //: each line within 80 columns.
    QString text = tr("Usage:") + QLatin1Char(' ');
    // Not translated: the options' syntax
    text += QStringLiteral(R"(tessaro [FILE...]
       tessaro --convert --format FORMAT [--sample-rate SHOW] [--channels SHOW]
               [--bitrate SHOW] [--jobs N] [--loudness LUFS | --replaygain track|album]
               [--name PATTERN] [--keep-folders] [--keep-dates] [--copy-covers]
               --output DIR FILE|FOLDER...
       tessaro --record --output DIR [--source mic|computer|both|app:NAME]
               [--format mp3|m4a|wav] [--bitrate KBPS] [--start-at HH:MM]
               [--for DURATION] [--split-every DURATION] [--split-at-silence SECONDS]
               [--stop-after-silence SECONDS] [--stop-at-mb MB]
       tessaro --list-sources | --list-formats | --version | --help

)");
    text +=
        tr(R"(Without options, the desktop application starts; each FILE opens in an Audio Editor
window of its own.
)") + QLatin1Char('\n');
    text +=
        tr(R"(--convert converts every FILE to one format into DIR, like the Batch Files Converter,
without a window (no display needed); a FOLDER gives every file under it that holds
audio, in name order (hidden files and folders left out), and a cue sheet (.cue)
one file per track, named "NN - TITLE" unless --name says otherwise and tagged from
its track:
)");
    text += optionHelp(two, QStringLiteral("--format FORMAT"), // Not translated: option
                       tr(R"(a short name (mp3, m4a, flac, alac, ...; any case) or a full
name, as --list-formats shows them)"));
    text += optionHelp(two, QStringLiteral("--sample-rate SHOW"), // Not translated: option
                       tr("a sample rate as the converter shows it (\"44100 Hz\")"));
    text += optionHelp(two, QStringLiteral("--channels SHOW"), // Not translated: option
                       tr("a channel choice as shown (\"Stereo\")"));
    text += optionHelp(two, QStringLiteral("--bitrate SHOW"), // Not translated: option
                       tr(R"(a bit rate as shown ("192 kbps")
each defaults to the format's own default)"));
    text += optionHelp(two, QStringLiteral("--jobs N"), // Not translated: option
                       tr("files converted at once (default: the number of cores)"));
    text += optionHelp(two, QStringLiteral("--loudness LUFS"), // Not translated: option
                       tr(R"(normalise each file to this integrated loudness, from -40 to -5
(-23 broadcast, -16 podcasts, -14 music streaming): each file is
measured first, then written with one gain that keeps its true
peak at or below -1 dBTP (quieter than asked when that ceiling
wins; no compression, no limiter))"));
    text += optionHelp(two, QStringLiteral("--replaygain track|album"), // Not translated: option
                       tr(R"(leave the audio as it is and write ReplayGain 2.0 tags (reference
-18 LUFS) into each output; album adds the gain of all the files
as one album. Excludes --loudness)"));
    text += optionHelp(two, QStringLiteral("--output DIR"), // Not translated: option
                       tr("the folder for the outputs; made when missing"));
    text += optionHelp(two, QStringLiteral("--name PATTERN"), // Not translated: option
                       tr(R"(name the outputs from tags, folders with /: {title} {artist}
{album} {albumartist} {composer} {genre} {year} {track}
{tracktotal} {disc} {disctotal} {comment} {filename} {folder}
{format}; {track:02} pads with zeros, [ ] drops its piece when a
field in it is empty: "{artist}/[{album}/]{track:02} {title}")"));
    text += optionHelp(two, QStringLiteral("--keep-folders"),
                       tr(R"(each output goes into the folder its source had below the FOLDER
it came from (files named one by one go to the top of DIR))"));
    text += optionHelp(two, QStringLiteral("--keep-dates"), // Not translated: option
                       tr("each output takes its source's modification time"));
    text += optionHelp(two, QStringLiteral("--copy-covers"), // Not translated: option
                       tr(R"(a cover.jpg, folder.jpg or front.jpg beside the sources is copied
beside their outputs)"));
    text +=
        tr(R"(Existing files are never overwritten: song.mp3 taken, the output becomes song_1.mp3.
Each written path is printed on standard output; progress goes to standard error when
it is a terminal. Files that cannot be read are skipped with a message; a file that
stops decoding part way is written as far as it decodes, with a message, and fails.
)") + QLatin1Char('\n');
    text +=
        tr(R"(Exit status: 0 every file written whole; 1 some file skipped, failed, ended early or
without the ReplayGain tags asked for; 2 bad arguments.
)") + QLatin1Char('\n');
    text += tr(R"(--record records into DIR without a window, like the Audio Recorder, until Ctrl+C,
SIGTERM or a stop rule; each file's path is printed when the file is complete:
)");
    // --format and --bitrate are described a second time because a recording takes other values
    // for them than a conversion does.
    text += optionHelp(two, QStringLiteral("--source"), // Not translated: option
                       tr(R"(mic (default), computer, both, or app:NAME for one
application's sound alone, as --list-sources names them)"));
    text += optionHelp(two, QStringLiteral("--format"), // Not translated: option
                       tr("mp3 (default), m4a or wav; --bitrate 192 (kbps, the default)"));
    text += optionHelp(two, QStringLiteral("--start-at HH:MM"), // Not translated: option
                       tr("waits for that time, today or tomorrow"));
    text += optionHelp(two, QStringLiteral("--for DURATION"), // Not translated: option
                       tr("stops after 90s, 45m, 1h30m, ..."));
    // A wider column than the usual 22 keeps the description beside these long names: "
    // --split-at-silence SECONDS" is 28 wide and needs exactly 30.
    text += optionHelp(two, QStringLiteral("--split-every DURATION"), // Not translated: option
                       tr("a new file every so long, named with its start time"), 30);
    text += optionHelp(two, QStringLiteral("--split-at-silence SECONDS"), // Not translated: option
                       tr("a new file when sound comes back after that silence"), 30);
    text += optionHelp(
        two,
        QStringLiteral("--stop-after-silence SECONDS, --stop-at-mb MB"), // Not translated: option
        tr("stop rules"), 49);
    text += tr(R"(The log "%1" in DIR keeps what happened. Exit status: 0
recorded; 1 could not record, or a file could not be written whole; 2 bad arguments.
)")
                // Not translated: the log's file name
                .arg(QStringLiteral("Tessaro recording log.txt")) +
            QLatin1Char('\n');
    // From here on the options stand at the left edge like the usage line's other forms, so 16
    // columns do: "--list-formats" with its two spaces fills them exactly.
    text += optionHelp(QString(), QStringLiteral("--list-sources"), // Not translated: option
                       tr(R"(the sources --record takes, one a line: its --source name, a tab, and
what it is; playing applications as app:NAME)"),
                       16);
    text += optionHelp(QString(), QStringLiteral("--list-formats"), // Not translated: option
                       tr(R"(one line per format: short name, full name, default sample rate,
channels and bit rate)"),
                       16);
    text += optionHelp(QString(), QStringLiteral("--version"), tr("prints the version"), 16);
    text +=
        optionHelp(QString(), QStringLiteral("--quiet"), tr("only errors on standard error"), 16);
    text +=
        optionHelp(QString(), QStringLiteral("--verbose"), tr("also FFmpeg's own messages"), 16);
    text += optionHelp(QString(), QStringLiteral("--"), // Not translated: option
                       tr("ends the options: every word after it is a file"), 16);
    text += QLatin1Char('\n') + tr("Formats:") + QLatin1Char('\n');
    return text + listFormatsText(formats);
}

// Returns kUsage when the arguments or the output folder cannot be used, kSomeFailed when any
// source was refused or any file failed, and kAllWritten otherwise. Everything that can end in
// kUsage is checked before the first source is opened.
int BatchCommandLine::run(const QStringList& arguments, const FormatInfo& formats, FILE* out,
                          FILE* err) {
    std::optional<Options> o = parse(arguments, err);
    if (!o) return kUsage;
    // Kept for the message below, because formatForName gives an empty name when it does not know
    // the word.
    const QString typed = o->format;
    o->format = formats.formatForName(typed);
    if (o->format.isEmpty()) {
        tell(err,
             BatchCommandLine::tr("unknown format \"%1\" (see tessaro --list-formats)").arg(typed));
        return kUsage;
    }
    // Not translated: the format table's keys and the options
    if (!chooseTitle(formats, o->format, QStringLiteral("SampleRate"),
                     QStringLiteral("--sample-rate"), o->sampleRate, err) ||
        // Not translated: a key
        !chooseTitle(formats, o->format, QStringLiteral("Channel"), QStringLiteral("--channels"),
                     o->channels, err) ||
        !chooseTitle(formats, o->format, QStringLiteral("BitRate"), QStringLiteral("--bitrate"),
                     o->bitRate, err))
        return kUsage;
    const QString folder = QFileInfo(o->output).absoluteFilePath();
    // mkpath also succeeds for a folder that is already there and makes missing parents, so an
    // existing folder is simply used.
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
        tell(err, BatchCommandLine::tr("cannot make the folder %1").arg(folder));
        return kUsage;
    }

    // Only ever goes from false to true. A source that cannot be used sets it and is left out, and
    // the others are still converted.
    bool failed = false;
    std::vector<BatchConvertOperation::Source> sources;
    for (const QString& file : o->files) {
        const QString path = QFileInfo(file).absoluteFilePath();
        // Folders are taken out before the check for regular files, which is meant for single
        // files. The name goes on as typed, so messages show what the user wrote.
        if (MediaFolderScan::isFolder(path)) {
            if (!addFolder(file, sources, o->quiet, err)) failed = true;
            continue;
        }
        // Before anything opens it: a FIFO would hold up the whole batch, a device never end.
        const std::string nonRegular = CVRegularFile::refusal(path.toStdString());
        if (!nonRegular.empty()) {
            tell(err, QStringLiteral("%1 %2").arg(file, QString::fromStdString(nonRegular)));
            failed = true;
            continue;
        }
        // One cue sheet can add many sources, so the number of sources, which the progress line
        // counts, may differ from the number of arguments.
        if (CueSheet::isCueSheetPath(path)) {
            QString why;
            std::vector<BatchConvertOperation::Source> tracks =
                BatchConvertOperation::tracksOfCueSheet(path, &why);
            if (tracks.empty()) {
                tell(err, why);
                failed = true;
            }
            for (BatchConvertOperation::Source& track : tracks)
                sources.push_back(std::move(track));
            continue;
        }
        std::unique_ptr<MediaData> media = MediaData::createMediaByPath(path, false);
        if (!media) {
            tell(err,
                 BatchCommandLine::tr("skipping %1: cannot be read or holds no audio").arg(file));
            failed = true;
            continue;
        }
        sources.push_back(BatchConvertOperation::sourceOf(*media));
    }
    // Each argument has already given its own message by now, so the status is all that is left to
    // tell.
    if (sources.empty()) return kSomeFailed;

    // hardware_concurrency may return 0 when the number of cores is unknown; max turns that into
    // one job.
    const int jobs = o->jobs > 0 ? o->jobs : std::max(1u, std::thread::hardware_concurrency());
    // The list is moved in here, so from now on names and counts come from operation.sources(),
    // whose positions match the index given to the callback.
    BatchConvertOperation operation(
        std::move(sources),
        formats.movieFormatFor(o->format, o->sampleRate, o->channels, o->bitRate), folder,
        formats.pathExtentionWithFormat(o->format), jobs);
    // All settings and the callback have to be in place before runWithProgress starts the
    // operation.
    operation.setLoudness(o->loudness);
    operation.setNamePattern(o->name);
    operation.setKeepsDates(o->keepDates);
    operation.setKeepsFolders(o->keepFolders);
    operation.setCopiesCovers(o->copyCovers);
    // Guards the two streams as well as failed and printedNotes while the operation runs, because
    // the progress line and the callback come from different threads.
    std::mutex printing;
    const bool terminal = ::isatty(::fileno(err));
    // Notes as far as they were printed, so the album's come after them without repeating them.
    std::vector<QString> printedNotes(operation.sources().size());
    // Prints only what was added since the last call for this file. After "a" was printed, a note
    // "a; b" leaves "; b", and without the separator just "b" is told; an unchanged note leaves
    // nothing. This counts on a later note beginning with the earlier one.
    auto printNote = [&](int index, const BatchConvertOperation::Result& result) {
        const QString& printed = printedNotes[size_t(index)];
        QString note = result.note.mid(printed.size());
        if (note.startsWith(QStringLiteral("; "))) note.remove(0, 2);
        printedNotes[size_t(index)] = result.note;
        // Tags asked for and missing are an error; the other notes are not.
        if (!note.isEmpty() && (!o->quiet || result.replayGainFailed))
            tell(err, QStringLiteral("%1: %2").arg(result.outputPath, note));
    };
    operation.onFileFinished = [&](int index, const BatchConvertOperation::Result& result) {
        std::lock_guard lock(printing);
        // Wipes the progress line first, or the report would be written over its remains; the next
        // drawing puts it back.
        if (terminal) print(err, QStringLiteral("\r\033[K"));
        const QString& source = operation.sources()[index].path;
        if (result.written) print(out, result.outputPath + QStringLiteral("\n"));
        failed = failed || result.failed();
        // A negative time means the source did not end early. An early end is told in place of the
        // general failure message, so a file gets one of the two, never both.
        if (result.endedEarlyAt >= 0.0)
            tell(err, BatchCommandLine::tr("%1").arg(
                          MusicConverter::endedEarlyMessage(source, result.endedEarlyAt)));
        else if (!result.written)
            tell(err, BatchCommandLine::tr("%1 was not converted: %2").arg(source, result.error));
        if (result.written && !result.warning.isEmpty() && !o->quiet)
            tell(err, QStringLiteral("%1: %2").arg(result.outputPath, result.warning));
        if (result.written) printNote(index, result);
    };
    runWithProgress(operation, err, o->quiet, printing);
    // Album tags are written once every file is: their notes come last.
    if (o->loudness.writesReplayGain() && o->loudness.album) {
        // No lock from here on: run has returned and the worker is joined, so no callback can
        // still be printing.
        const std::vector<BatchConvertOperation::Result> results = operation.results();
        for (size_t i = 0; i < results.size(); ++i)
            if (results[i].written) {
                printNote(int(i), results[i]);
                // Looked at again because writing the album tags can fail after the callback has
                // already reported the file as good.
                failed = failed || results[i].failed();
            }
    }
    // Every output is there; a cover or a date that did not follow is told, not a failed file.
    for (const QString& error : operation.finishingErrors())
        tell(err, BatchCommandLine::tr("%1").arg(error));
    return failed ? kSomeFailed : kAllWritten;
}
