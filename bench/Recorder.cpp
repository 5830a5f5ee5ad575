// tessaro-bench recorder SECONDS --source mic|computer|both|app:NAME --format MP3|M4A|WAV
//     [--auto-split MS] [--filter S] [--keep-each] [--folder DIR] [--name NAME]
// Drives the recorder window offscreen with the clicks a user would make: records for SECONDS,
// stops, waits for the conversions and prints each saved file, then the processor time the
// window took while recording (meters and capture running) as a share of one core. app:NAME
// records that playing application alone ("An application…").

#include "BenchCommand.h"
#include "RecorderWindowDriver.h"

#include "AppDelegate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {
// Shared by fail() and the registration below, so the usage error and the registered help text
// can't drift apart.
const char* const kUsage = "SECONDS --source mic|computer|both|app:NAME --format MP3|M4A|WAV "
                           "[--auto-split MS] [--filter S] [--keep-each] [--folder DIR] "
                           "[--name NAME]";

// The command line as parsed. Values stay as text because configure() matches them against menu
// titles; an empty string means the option was not given.
struct Options {
    double seconds = 0;
    QString source, format, autoSplit, filter, folder, name;
    bool keepEach = false;
};

// Returns 2 for a bad command line, so callers can tell it from the 1 that run() returns when the
// window refuses the setup or a conversion fails.
int fail(const char* message) {
    std::fprintf(stderr, "recorder: %s\nusage: tessaro-bench recorder %s\n", message, kUsage);
    return 2;
}

// Stops at the first problem and leaves its message in `error`. A repeated option overwrites the
// earlier value.
bool parse(const std::vector<std::string>& args, Options* o, const char** error) {
    if (args.empty()) return (*error = "SECONDS is missing"), false;
    char* end = nullptr;
    o->seconds = std::strtod(args[0].c_str(), &end);
    // The first two tests refuse text with no number and trailing characters such as "10s"; !(x >
    // 0) also catches NaN. The one-day limit keeps the milliseconds in runEventsFor() within an
    // int: 86400 s is 86,400,000 ms.
    if (end == args[0].c_str() || *end || !(o->seconds > 0) || o->seconds > 24 * 3600.0)
        return (*error = "SECONDS must be a positive number"), false;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--keep-each") {
            o->keepEach = true;
            continue;
        }
        // Selects the field to fill, so that the value check and the assignment below are written
        // once for all the options that take a value.
        QString* value = a == "--source"       ? &o->source
                         : a == "--format"     ? &o->format
                         : a == "--auto-split" ? &o->autoSplit
                         : a == "--filter"     ? &o->filter
                         : a == "--folder"     ? &o->folder
                         : a == "--name"       ? &o->name
                                               : nullptr;
        if (!value) return (*error = "unknown option"), false;
        // Steps onto the value, which is taken as it stands even when it starts with dashes:
        // "--name --keep-each" names the recording "--keep-each".
        if (++i == args.size()) return (*error = "an option lacks its value"), false;
        *value = QString::fromStdString(args[i]);
    }
    // "app:" is four characters long, so a size above 4 requires at least one character of name.
    if (o->source != "mic" && o->source != "computer" && o->source != "both" &&
        !(o->source.startsWith("app:") && o->source.size() > 4))
        return (*error = "--source must be mic, computer, both or app:NAME"), false;
    if (o->format != "MP3" && o->format != "M4A" && o->format != "WAV")
        return (*error = "--format must be MP3, M4A or WAV"), false;
    if (!o->autoSplit.isEmpty() && o->source != "computer")
        return (*error = "--auto-split works with --source computer only"), false;
    return true;
}

// Sets the window up with clicks and menu choices; false with `error` set when it refuses.
bool configure(RecorderWindowDriver& w, const Options& o, const char** error) {
    using D = RecorderWindowDriver;
    // For app:NAME both flags are true; the microphone is switched off again further down.
    const bool mic = o.source != "computer", computer = o.source != "mic";
    D::setChecked(w.btnChooseRecordBuilt(), true); // never pass through "no source"
    D::setChecked(w.btnChooseRecordComputerAudio(), computer);
    // The click may not take effect, so the box is read back instead of assuming that capture is
    // available.
    if (computer && !w.btnChooseRecordComputerAudio()->isChecked())
        return (*error = "computer audio cannot be captured here"), false;
    // Comes after the computer source is settled, so turning the microphone off leaves another
    // source on.
    D::setChecked(w.btnChooseRecordBuilt(), mic && !o.source.startsWith("app:"));
    if (o.source.startsWith("app:")) {
        // Waits up to 60 × 0.05 s = 3 s for the application to appear, running events so that the
        // list can be filled meanwhile.
        const QString application = o.source.mid(4);
        // The list is filled from a thread of its own, about once a second.
        for (int i = 0; i < 60 && w.popApplications()->findData(application) < 0; ++i)
            D::runEventsFor(0.05);
        const int index = w.popApplications()->findData(application);
        if (index < 0) return (*error = "no such application is playing"), false;
        D::choose(w.popComputerSource(), QStringLiteral("An application…"));
        // The entry was found by its data, not its title, so choose() doesn't fit here.
        // setCurrentIndex() does not emit activated(), hence the explicit emit that stands for the
        // user's pick.
        w.popApplications()->setCurrentIndex(index);
        emit w.popApplications()->activated(index);
    }
    D::choose(w.popAudioFormat(), o.format);
    D::setChecked(w.btnChooseAutoSplit(), !o.autoSplit.isEmpty());
    // The match is on the menu's text, not on the number: "0200" is refused although 200 is
    // offered.
    if (!o.autoSplit.isEmpty() && !D::choose(w.popSplitTimeMS(), o.autoSplit))
        return (*error = "--auto-split MS must be one of 100, 200, 300, 500, 1000, 2000"), false;
    D::setChecked(w.btnAutoFilter(), !o.filter.isEmpty());
    if (!o.filter.isEmpty() && !D::choose(w.popFilterTime(), o.filter))
        return (*error = "--filter S must be one of 0.5, 1, 2, 3, 5, 10, 30"), false;
    D::setChecked(w.btnKeepEachSource(), o.keepEach);
    D::setChecked(w.btnShowInFinder(), false);
    if (!o.folder.isEmpty()) w.setAudioSavePath(o.folder);
    if (!o.name.isEmpty()) w.lblName()->setText(o.name);
    return true;
}

// User plus system time of the whole process, all threads included, so work off the window's
// thread counts too and the share can exceed 100 %.
double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

int run(const std::vector<std::string>& args) {
    Options options;
    const char* error = nullptr;
    if (!parse(args, &options, &error)) return fail(error);
    AppDelegate::applyDesktopLook();
    const std::unique_ptr<RecorderWindowDriver> window = RecorderWindowDriver::make();
    if (!configure(*window, options, &error)) {
        std::fprintf(stderr, "recorder: %s\n", error);
        return 1;
    }
    QStringList saved, problems;
    // Connected before recording starts, so that a conversion finishing early is not missed. Paths
    // from a failed result are kept as well, since some files may have been saved before the
    // error.
    QObject::connect(window.get(), &AudioRecordWndController::conversionFinished,
                     [&](const RecordConvertResult& result) {
                         saved << result.savedPaths;
                         if (!result.succeeded()) problems << result.errorString;
                     });
    window->mainWindow()->show();
    RecorderWindowDriver::runEventsFor(0.3); // settle the first paint out of the measurement

    window->btnStartRecord()->click();
    // Read after the click returns, which leaves the work done inside the click out of the figure.
    const double cpuStart = processorSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    RecorderWindowDriver::runEventsFor(options.seconds);
    // Taken before the stop click, so stopping and the conversions that follow it don't count as
    // recording cost.
    const double cpu = processorSeconds() - cpuStart;
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // Back at kReady means that no recording is running, so the window's own message is printed.
    // The same button starts and stops, and a click now would begin a new recording.
    if (window->stateType() == AudioRecordWndController::kReady)
        std::fprintf(stderr, "recorder: %s\n", qPrintable(window->lblRecordState()->text()));
    else
        window->btnStartRecord()->click();
    // The event loop has to keep running here for conversionFinished to arrive; there is no time
    // limit.
    while (window->pendingConversions() > 0)
        RecorderWindowDriver::runEventsFor(0.05);

    for (const QString& path : saved)
        std::printf("%s\n", qPrintable(path));
    for (const QString& problem : problems)
        std::fprintf(stderr, "recorder: %s\n", qPrintable(problem));
    // Divided by the measured time, not the requested one, since the loop may overrun: 0.6 s of
    // processor time over 10 s prints 6.0 %.
    std::printf("cpu %.1f %% of one core\n", 100.0 * cpu / wall);
    std::printf("saved %lld files\n", static_cast<long long>(saved.size()));
    return problems.isEmpty() ? 0 : 1;
}

// The initialiser runs at program start and does the registering; the constant itself is not read.
const bool registered = registerBenchCommand({"recorder", kUsage, run, true});
} // namespace
