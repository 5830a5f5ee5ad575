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

const QString kVerbose = QStringLiteral("--verbose");
const QString kQuiet = QStringLiteral("--quiet");
// Options followed by a value, which is never taken for an option or a file itself.
const QStringList kValueOptions = {
    QStringLiteral("--format"),   QStringLiteral("--sample-rate"), QStringLiteral("--channels"),
    QStringLiteral("--bitrate"),  QStringLiteral("--output"),      QStringLiteral("--jobs"),
    QStringLiteral("--loudness"), QStringLiteral("--replaygain"),  QStringLiteral("--name")};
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

std::atomic<BatchCommandLine::Verbosity> g_verbosity{BatchCommandLine::Verbosity::Normal};

void printMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    using V = BatchCommandLine::Verbosity;
    const V verbosity = g_verbosity;
    const bool error = type == QtCriticalMsg || type == QtFatalMsg;
    const bool shown = error || verbosity == V::Verbose ||
                       (verbosity == V::Normal && (type == QtWarningMsg || type == QtInfoMsg));
    if (shown) std::fprintf(stderr, "tessaro: %s\n", text.toLocal8Bit().constData());
    if (type == QtFatalMsg) std::abort();
}

struct Options {
    QString format;
    QString sampleRate, channels, bitRate; // shown titles; empty: the format's default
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

void print(FILE* to, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fflush(to);
}

bool excludeEachOther(FILE* err) {
    print(err, QStringLiteral("tessaro: --loudness and --replaygain exclude each other\n"));
    return false;
}

bool parseLoudness(const QString& value, LoudnessSettings& loudness, FILE* err) {
    if (loudness.writesReplayGain()) return excludeEachOther(err);
    bool ok = false;
    const double lufs = value.toDouble(&ok);
    if (!ok ||
        !(lufs >= LoudnessSettings::kLowestTarget && lufs <= LoudnessSettings::kHighestTarget)) {
        print(err, QStringLiteral("tessaro: --loudness needs a target from -40 to -5 LUFS, not "
                                  "\"%1\"\n")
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
        print(
            err,
            QStringLiteral("tessaro: --replaygain needs track or album, not \"%1\"\n").arg(value));
        return false;
    }
    loudness.mode = LoudnessSettings::Mode::ReplayGain;
    loudness.album = value == QStringLiteral("album");
    return true;
}

// Null with a message on `err` when the arguments cannot be used.
std::optional<Options> parse(const QStringList& args, FILE* err) {
    Options o;
    bool filesOnly = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (filesOnly || !a.startsWith(QStringLiteral("--"))) {
            o.files << a;
            continue;
        }
        if (a == QStringLiteral("--")) {
            filesOnly = true;
            continue;
        }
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
        QString* target = a == QStringLiteral("--format")        ? &o.format
                          : a == QStringLiteral("--sample-rate") ? &o.sampleRate
                          : a == QStringLiteral("--channels")    ? &o.channels
                          : a == QStringLiteral("--bitrate")     ? &o.bitRate
                          : a == QStringLiteral("--output")      ? &o.output
                                                                 : nullptr;
        QString jobs, loudness, replayGain, name;
        if (a == QStringLiteral("--name")) target = &name;
        if (a == QStringLiteral("--jobs")) target = &jobs;
        if (a == QStringLiteral("--loudness")) target = &loudness;
        if (a == QStringLiteral("--replaygain")) target = &replayGain;
        if (!target) {
            print(err, QStringLiteral("tessaro: unknown option %1\n").arg(a));
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            print(err, QStringLiteral("tessaro: %1 needs a value\n").arg(a));
            return std::nullopt;
        }
        *target = args[++i];
        if (target == &jobs) {
            bool ok = false;
            o.jobs = jobs.toInt(&ok);
            if (!ok || o.jobs < 1) {
                print(err, QStringLiteral("tessaro: --jobs needs a number of 1 or more\n"));
                return std::nullopt;
            }
        }
        if (target == &name) {
            QString why;
            o.name = NamePattern::parse(name, &why);
            if (!o.name) {
                print(err, QStringLiteral("tessaro: bad --name: %1\n").arg(why));
                return std::nullopt;
            }
        }
        if (target == &loudness && !parseLoudness(loudness, o.loudness, err)) return std::nullopt;
        if (target == &replayGain && !parseReplayGain(replayGain, o.loudness, err))
            return std::nullopt;
    }
    if (o.format.isEmpty() || o.output.isEmpty() || o.files.isEmpty()) {
        print(err, QStringLiteral("tessaro: --convert needs --format, --output and at least one "
                                  "file (see tessaro --help)\n"));
        return std::nullopt;
    }
    return o;
}

// The chosen title of one parameter, or its default; false when the format has no such title.
bool chooseTitle(const FormatInfo& formats, const QString& format, const QString& key,
                 const QString& option, QString& title, FILE* err) {
    const FormatInfo::Choices choices = formats.getResultsDicFor(key, format);
    if (title.isEmpty()) {
        title = choices.defaultSelect;
        return true;
    }
    if (choices.array.contains(title)) return true;
    print(err, QStringLiteral("tessaro: %1 \"%2\" is not offered for this format; choose one of: "
                              "%3\n")
                   .arg(option, title,
                        choices.array.isEmpty() ? QStringLiteral("(none)")
                                                : choices.array.join(QStringLiteral(", "))));
    return false;
}

// Every file under `folder` that holds audio, in name order; what holds none is counted, not
// named (a library's folders hold covers, cue sheets and notes). False when none holds audio.
bool addFolder(const QString& folder, std::vector<BatchConvertOperation::Source>& sources,
               bool quiet, FILE* err) {
    const MediaFolderScan::Result scan = MediaFolderScan::expand({folder});
    int added = 0;
    int leftOut = scan.leftOut;
    for (const MediaFolderScan::File& file : scan.files) {
        const std::unique_ptr<MediaData> media = MediaData::createMediaByPath(file.path, false);
        if (!media) {
            ++leftOut;
            continue;
        }
        media->relativeFolder = file.relativeFolder();
        sources.push_back(BatchConvertOperation::sourceOf(*media));
        ++added;
    }
    if (added == 0) {
        print(err, QStringLiteral("tessaro: %1 holds no file with audio\n").arg(folder));
        return false;
    }
    if (!quiet)
        print(err, QStringLiteral("tessaro: %1: %2\n")
                       .arg(folder, MediaFolderScan::summary(added, leftOut)));
    return true;
}

void runWithProgress(BatchConvertOperation& operation, FILE* err, bool quiet,
                     std::mutex& printing) {
    if (quiet || !::isatty(::fileno(err))) {
        operation.run();
        return;
    }
    std::mutex m;
    std::condition_variable done;
    bool finished = false;
    std::thread worker([&] {
        operation.run();
        std::lock_guard lock(m);
        finished = true;
        done.notify_one();
    });
    std::unique_lock lock(m);
    while (!done.wait_for(lock, std::chrono::milliseconds(200), [&] { return finished; })) {
        std::lock_guard p(printing);
        print(err, QStringLiteral("\r\033[Ktessaro: converting: %1% (%2 of %3 files done)")
                       .arg(static_cast<int>(operation.progress() * 100))
                       .arg(operation.finishedCount())
                       .arg(operation.sources().size()));
    }
    lock.unlock();
    worker.join();
    std::lock_guard p(printing);
    print(err, QStringLiteral("\r\033[K"));
}

} // namespace

bool BatchCommandLine::wantsCommandLine(const QStringList& arguments) {
    return optionWords(arguments).contains(QStringLiteral("--convert"));
}

bool BatchCommandLine::wantsHelp(const QStringList& arguments) {
    const QStringList options = optionWords(arguments);
    return options.contains(QStringLiteral("--help")) || options.contains(QStringLiteral("-h"));
}

bool BatchCommandLine::wantsVersion(const QStringList& arguments) {
    return optionWords(arguments).contains(QStringLiteral("--version"));
}

bool BatchCommandLine::wantsListFormats(const QStringList& arguments) {
    return optionWords(arguments).contains(QStringLiteral("--list-formats"));
}

BatchCommandLine::Verbosity BatchCommandLine::verbosityOf(const QStringList& arguments) {
    const QStringList options = optionWords(arguments);
    if (options.contains(kQuiet)) return Verbosity::Quiet;
    if (options.contains(kVerbose)) return Verbosity::Verbose;
    return Verbosity::Normal;
}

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

QString BatchCommandLine::unknownOption(const QStringList& arguments) {
    for (const QString& option : optionWords(arguments))
        if (option.startsWith(QStringLiteral("--")) && !kValueOptions.contains(option) &&
            !kFlagOptions.contains(option))
            return option;
    return {};
}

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
    auto defaultOf = [&](const char* key, const QString& format) {
        const QString title = formats.getResultsDicFor(QLatin1String(key), format).defaultSelect;
        return title.isEmpty() ? QStringLiteral("-") : title;
    };
    qsizetype widest = 0;
    for (const QString& format : formats.formatNames())
        widest = std::max(widest, format.size());
    QString text;
    for (const QString& format : formats.formatNames())
        text += QStringLiteral("%1  %2  %3  %4  %5\n")
                    .arg(formats.shortNameWithFormat(format), -5)
                    .arg(format, -int(widest))
                    .arg(defaultOf("SampleRate", format), -8)
                    .arg(defaultOf("Channel", format), -6)
                    .arg(defaultOf("BitRate", format));
    return text;
}

void BatchCommandLine::installLogging(Verbosity verbosity) {
    g_verbosity = verbosity;
    cv_set_ffmpeg_log_shown(verbosity == Verbosity::Verbose, "tessaro: ffmpeg: ");
    qInstallMessageHandler(printMessage);
}

QString BatchCommandLine::helpText(const FormatInfo& formats) {
    QString text = QStringLiteral(
        "Usage: tessaro [FILE...]\n"
        "       tessaro --convert --format FORMAT [--sample-rate SHOW] [--channels SHOW]\n"
        "               [--bitrate SHOW] [--jobs N] [--loudness LUFS | --replaygain track|album]\n"
        "               [--name PATTERN] [--keep-folders] [--keep-dates] [--copy-covers]\n"
        "               --output DIR FILE|FOLDER...\n"
        "       tessaro --record --output DIR [--source mic|computer|both|app:NAME]\n"
        "               [--format mp3|m4a|wav] [--bitrate KBPS] [--start-at HH:MM]\n"
        "               [--for DURATION] [--split-every DURATION] [--split-at-silence SECONDS]\n"
        "               [--stop-after-silence SECONDS] [--stop-at-mb MB]\n"
        "       tessaro --list-sources | --list-formats | --version | --help\n"
        "\n");
    text += QCoreApplication::translate(
        "BatchCommandLine",
        "Without options, the desktop application starts; each FILE opens in an Audio Editor\n"
        "window of its own.\n");
    text += QStringLiteral(
        "\n"
        "--convert converts every FILE to one format into DIR, like the Batch Files Converter,\n"
        "without a window (no display needed); a FOLDER gives every file under it that holds\n"
        "audio, in name order (hidden files and folders left out), and a cue sheet (.cue)\n"
        "one file per track, named \"NN - TITLE\" unless --name says otherwise and tagged from\n"
        "its track:\n"
        "  --format FORMAT     a short name (mp3, m4a, flac, alac, ...; any case) or a full\n"
        "                      name, as --list-formats shows them\n"
        "  --sample-rate SHOW  a sample rate as the converter shows it (\"44100 Hz\")\n"
        "  --channels SHOW     a channel choice as shown (\"Stereo\")\n"
        "  --bitrate SHOW      a bit rate as shown (\"192 kbps\")\n"
        "                      each defaults to the format's own default\n"
        "  --jobs N            files converted at once (default: the number of cores)\n"
        "  --loudness LUFS     normalise each file to this integrated loudness, from -40 to -5\n"
        "                      (-23 broadcast, -16 podcasts, -14 music streaming): each file is\n"
        "                      measured first, then written with one gain that keeps its true\n"
        "                      peak at or below -1 dBTP (quieter than asked when that ceiling\n"
        "                      wins; no compression, no limiter)\n"
        "  --replaygain track|album\n"
        "                      leave the audio as it is and write ReplayGain 2.0 tags (reference\n"
        "                      -18 LUFS) into each output; album adds the gain of all the files\n"
        "                      as one album. Excludes --loudness\n"
        "  --output DIR        the folder for the outputs; made when missing\n"
        "  --name PATTERN      name the outputs from tags, folders with /: {title} {artist}\n"
        "                      {album} {albumartist} {composer} {genre} {year} {track}\n"
        "                      {tracktotal} {disc} {disctotal} {comment} {filename} {folder}\n"
        "                      {format}; {track:02} pads with zeros, [ ] drops its piece when a\n"
        "                      field in it is empty: \"{artist}/[{album}/]{track:02} {title}\"\n"
        "  --keep-folders      each output goes into the folder its source had below the FOLDER\n"
        "                      it came from (files named one by one go to the top of DIR)\n"
        "  --keep-dates        each output takes its source's modification time\n"
        "  --copy-covers       a cover.jpg, folder.jpg or front.jpg beside the sources is copied\n"
        "                      beside their outputs\n"
        "Existing files are never overwritten: song.mp3 taken, the output becomes song_1.mp3.\n"
        "Each written path is printed on standard output; progress goes to standard error when\n"
        "it is a terminal. Files that cannot be read are skipped with a message; a file that\n"
        "stops decoding part way is written as far as it decodes, with a message, and fails.\n"
        "\n"
        "Exit status: 0 every file written whole; 1 some file skipped, failed, ended early or\n"
        "without the ReplayGain tags asked for; 2 bad arguments.\n"
        "\n"
        "--record records into DIR without a window, like the Audio Recorder, until Ctrl+C,\n"
        "SIGTERM or a stop rule; each file's path is printed when the file is complete:\n"
        "  --source            mic (default), computer, both, or app:NAME for one\n"
        "                      application's sound alone, as --list-sources names them\n"
        "  --format            mp3 (default), m4a or wav; --bitrate 192 (kbps, the default)\n"
        "  --start-at HH:MM    waits for that time, today or tomorrow\n"
        "  --for DURATION      stops after 90s, 45m, 1h30m, ...\n"
        "  --split-every DURATION      a new file every so long, named with its start time\n"
        "  --split-at-silence SECONDS  a new file when sound comes back after that silence\n"
        "  --stop-after-silence SECONDS, --stop-at-mb MB  stop rules\n"
        "The log \"Tessaro recording log.txt\" in DIR keeps what happened. Exit status: 0\n"
        "recorded; 1 could not record, or a file could not be written whole; 2 bad arguments.\n"
        "\n"
        "--list-sources  the sources --record takes, one a line: its --source name, a tab, and\n"
        "                what it is; playing applications as app:NAME\n"
        "--list-formats  one line per format: short name, full name, default sample rate,\n"
        "                channels and bit rate\n"
        "--version       prints the version\n"
        "--quiet         only errors on standard error\n"
        "--verbose       also FFmpeg's own messages\n"
        "--              ends the options: every word after it is a file\n"
        "\n"
        "Formats:\n");
    return text + listFormatsText(formats);
}

int BatchCommandLine::run(const QStringList& arguments, const FormatInfo& formats, FILE* out,
                          FILE* err) {
    std::optional<Options> o = parse(arguments, err);
    if (!o) return kUsage;
    const QString typed = o->format;
    o->format = formats.formatForName(typed);
    if (o->format.isEmpty()) {
        print(err, QStringLiteral("tessaro: unknown format \"%1\" (see tessaro --list-formats)\n")
                       .arg(typed));
        return kUsage;
    }
    if (!chooseTitle(formats, o->format, QStringLiteral("SampleRate"),
                     QStringLiteral("--sample-rate"), o->sampleRate, err) ||
        !chooseTitle(formats, o->format, QStringLiteral("Channel"), QStringLiteral("--channels"),
                     o->channels, err) ||
        !chooseTitle(formats, o->format, QStringLiteral("BitRate"), QStringLiteral("--bitrate"),
                     o->bitRate, err))
        return kUsage;
    const QString folder = QFileInfo(o->output).absoluteFilePath();
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
        print(err, QStringLiteral("tessaro: cannot make the folder %1\n").arg(folder));
        return kUsage;
    }

    bool failed = false;
    std::vector<BatchConvertOperation::Source> sources;
    for (const QString& file : o->files) {
        const QString path = QFileInfo(file).absoluteFilePath();
        if (MediaFolderScan::isFolder(path)) {
            if (!addFolder(file, sources, o->quiet, err)) failed = true;
            continue;
        }
        // Before anything opens it: a FIFO would hold up the whole batch, a device never end.
        const std::string nonRegular = CVRegularFile::refusal(path.toStdString());
        if (!nonRegular.empty()) {
            print(err,
                  QStringLiteral("tessaro: %1 %2\n").arg(file, QString::fromStdString(nonRegular)));
            failed = true;
            continue;
        }
        if (CueSheet::isCueSheetPath(path)) {
            QString why;
            std::vector<BatchConvertOperation::Source> tracks =
                BatchConvertOperation::tracksOfCueSheet(path, &why);
            if (tracks.empty()) {
                print(err, QStringLiteral("tessaro: %1\n").arg(why));
                failed = true;
            }
            for (BatchConvertOperation::Source& track : tracks)
                sources.push_back(std::move(track));
            continue;
        }
        std::unique_ptr<MediaData> media = MediaData::createMediaByPath(path, false);
        if (!media) {
            print(err, QStringLiteral("tessaro: skipping %1: cannot be read or holds no audio\n")
                           .arg(file));
            failed = true;
            continue;
        }
        sources.push_back(BatchConvertOperation::sourceOf(*media));
    }
    if (sources.empty()) return kSomeFailed;

    const int jobs = o->jobs > 0 ? o->jobs : std::max(1u, std::thread::hardware_concurrency());
    BatchConvertOperation operation(
        std::move(sources),
        formats.movieFormatFor(o->format, o->sampleRate, o->channels, o->bitRate), folder,
        formats.pathExtentionWithFormat(o->format), jobs);
    operation.setLoudness(o->loudness);
    operation.setNamePattern(o->name);
    operation.setKeepsDates(o->keepDates);
    operation.setKeepsFolders(o->keepFolders);
    operation.setCopiesCovers(o->copyCovers);
    std::mutex printing;
    const bool terminal = ::isatty(::fileno(err));
    // Notes as far as they were printed, so the album's come after them without repeating them.
    std::vector<QString> printedNotes(operation.sources().size());
    auto printNote = [&](int index, const BatchConvertOperation::Result& result) {
        const QString& printed = printedNotes[size_t(index)];
        QString note = result.note.mid(printed.size());
        if (note.startsWith(QStringLiteral("; "))) note.remove(0, 2);
        printedNotes[size_t(index)] = result.note;
        // Tags asked for and missing are an error; the other notes are not.
        if (!note.isEmpty() && (!o->quiet || result.replayGainFailed))
            print(err, QStringLiteral("tessaro: %1: %2\n").arg(result.outputPath, note));
    };
    operation.onFileFinished = [&](int index, const BatchConvertOperation::Result& result) {
        std::lock_guard lock(printing);
        if (terminal) print(err, QStringLiteral("\r\033[K"));
        const QString& source = operation.sources()[index].path;
        if (result.written) print(out, result.outputPath + QStringLiteral("\n"));
        failed = failed || result.failed();
        if (result.endedEarlyAt >= 0.0)
            print(err, QStringLiteral("tessaro: %1\n")
                           .arg(MusicConverter::endedEarlyMessage(source, result.endedEarlyAt)));
        else if (!result.written)
            print(err,
                  QStringLiteral("tessaro: %1 was not converted: %2\n").arg(source, result.error));
        if (result.written && !result.warning.isEmpty() && !o->quiet)
            print(err, QStringLiteral("tessaro: %1: %2\n").arg(result.outputPath, result.warning));
        if (result.written) printNote(index, result);
    };
    runWithProgress(operation, err, o->quiet, printing);
    // Album tags are written once every file is: their notes come last.
    if (o->loudness.writesReplayGain() && o->loudness.album) {
        const std::vector<BatchConvertOperation::Result> results = operation.results();
        for (size_t i = 0; i < results.size(); ++i)
            if (results[i].written) {
                printNote(int(i), results[i]);
                failed = failed || results[i].failed();
            }
    }
    // Every output is there; a cover or a date that did not follow is told, not a failed file.
    for (const QString& error : operation.finishingErrors())
        print(err, QStringLiteral("tessaro: %1\n").arg(error));
    return failed ? kSomeFailed : kAllWritten;
}
