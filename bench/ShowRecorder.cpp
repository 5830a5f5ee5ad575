// tessaro-bench show-recorder [--source mic|computer|both] [--application NAME] [--start-at HH:MM]
// [--record] [--waiting LONG.wav] [--seconds S] Shows the recorder window (private settings) for
// S seconds (default 60), for looking at it: idle, recording (--record), or converting a copy of
// LONG.wav as a long recording (--waiting: the waiting dialog of a recording of 320 s or more).
// --application chooses "An application…" and that one as the computer audio; --start-at turns
// the timer on (with --record the window then waits for that time). Outputs go to a temporary
// folder removed at the end.

#include "BenchCommand.h"
#include "RecorderWindowDriver.h"

#include "AppDelegate.h"
#include "View/RecordTimerOptionsView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QMainWindow>
#include <QPushButton>
#include <QTimeEdit>

#include <cstdio>

namespace {
int run(const std::vector<std::string>& args) {
    bool record = false;
    std::string source = "mic";
    QString waitingSource, application, startAt;
    double seconds = 60;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--record")
            record = true;
        else if (args[i] == "--source" && i + 1 < args.size())
            source = args[++i];
        else if (args[i] == "--application" && i + 1 < args.size())
            application = QString::fromStdString(args[++i]);
        else if (args[i] == "--start-at" && i + 1 < args.size())
            startAt = QString::fromStdString(args[++i]);
        else if (args[i] == "--waiting" && i + 1 < args.size())
            waitingSource = QString::fromStdString(args[++i]);
        else if (args[i] == "--seconds" && i + 1 < args.size())
            seconds = std::atof(args[++i].c_str());
        else {
            std::fprintf(stderr,
                         "usage: tessaro-bench show-recorder [--source mic|computer|both] "
                         "[--application NAME] [--start-at HH:MM] [--record] [--waiting LONG.wav] "
                         "[--seconds S]\n");
            return 2;
        }
    }
    AppDelegate::applyDesktopLook();
    QTemporaryDir outputs;
    const std::unique_ptr<RecorderWindowDriver> window = RecorderWindowDriver::make();
    window->setAudioSavePath(outputs.path());
    RecorderWindowDriver::setChecked(window->btnShowInFinder(), false);
    RecorderWindowDriver::setChecked(window->btnChooseRecordComputerAudio(), source != "mic");
    RecorderWindowDriver::setChecked(window->btnChooseRecordBuilt(), source != "computer");
    window->mainWindow()->move(40, 40);
    window->mainWindow()->show();
    RecorderWindowDriver::runEventsFor(0.5);
    if (!application.isEmpty()) {
        RecorderWindowDriver::setChecked(window->btnChooseRecordComputerAudio(), true);
        // The list comes from a watcher thread: wait for the application to show in it.
        for (int i = 0; i < 40 && window->popApplications()->findData(application) < 0; ++i)
            RecorderWindowDriver::runEventsFor(0.05);
        window->popComputerSource()->setCurrentIndex(1);
        window->popApplications()->setCurrentIndex(
            std::max(0, window->popApplications()->findData(application)));
        window->chooseComputerSource();
    }
    if (!startAt.isEmpty()) {
        RecorderWindowDriver::setChecked(window->timerOptions()->startAt(), true);
        window->timerOptions()->startAtTime()->setTime(
            QTime::fromString(startAt, QStringLiteral("HH:mm")));
    }
    if (record) window->btnStartRecord()->click();
    if (!waitingSource.isEmpty()) {
        // A long recording as the recorder leaves it: a hidden WAV in the save folder, the
        // elapsed time shown, the window ready again.
        const QString copy = outputs.filePath(QStringLiteral(".audioBuiltInShow.wav"));
        if (!QFile::copy(waitingSource, copy)) {
            std::fprintf(stderr, "show-recorder: cannot copy %s\n", qPrintable(waitingSource));
            return 1;
        }
        window->showRecordTime(400.0f);
        window->exportAudioFromPathPath2ExportPath(copy, QString(),
                                                   outputs.filePath(QStringLiteral("Long.mp3")));
    }
    RecorderWindowDriver::runEventsFor(seconds);
    if (window->stateType() == AudioRecordWndController::kRecording)
        window->btnStartRecord()->click();
    while (window->pendingConversions() > 0)
        RecorderWindowDriver::runEventsFor(0.05);
    return 0;
}

const bool registered = registerBenchCommand(
    {"show-recorder",
     "[--source mic|computer|both] [--application NAME] [--start-at HH:MM] [--record] "
     "[--waiting LONG.wav] [--seconds S]",
     run, true});
} // namespace
