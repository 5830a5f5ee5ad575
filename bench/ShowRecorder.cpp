// tessaro-bench show-recorder [--source mic|computer|both] [--record] [--waiting LONG.wav]
// [--seconds S] Shows the recorder window (private settings) for S seconds (default 60), for
// looking at it: idle, recording (--record), or converting a copy of LONG.wav as a long recording
// (--waiting: the waiting dialog of a recording of 320 s or more). Outputs go to a temporary
// folder removed at the end.

#include "BenchCommand.h"
#include "RecorderWindowDriver.h"

#include "AppDelegate.h"

#include <QCheckBox>
#include <QFile>
#include <QMainWindow>
#include <QPushButton>

#include <cstdio>

namespace {
int run(const std::vector<std::string>& args) {
    bool record = false;
    std::string source = "mic";
    QString waitingSource;
    double seconds = 60;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--record")
            record = true;
        else if (args[i] == "--source" && i + 1 < args.size())
            source = args[++i];
        else if (args[i] == "--waiting" && i + 1 < args.size())
            waitingSource = QString::fromStdString(args[++i]);
        else if (args[i] == "--seconds" && i + 1 < args.size())
            seconds = std::atof(args[++i].c_str());
        else {
            std::fprintf(
                stderr,
                "usage: tessaro-bench show-recorder [--source mic|computer|both] [--record] "
                "[--waiting LONG.wav] [--seconds S]\n");
            return 2;
        }
    }
    AppDelegate::applyDarkLook();
    QTemporaryDir outputs;
    const std::unique_ptr<RecorderWindowDriver> window = RecorderWindowDriver::make();
    window->setAudioSavePath(outputs.path());
    RecorderWindowDriver::setChecked(window->btnShowInFinder(), false);
    RecorderWindowDriver::setChecked(window->btnChooseRecordComputerAudio(), source != "mic");
    RecorderWindowDriver::setChecked(window->btnChooseRecordBuilt(), source != "computer");
    window->mainWindow()->move(40, 40);
    window->mainWindow()->show();
    RecorderWindowDriver::runEventsFor(0.5);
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
    {"show-recorder", "[--source mic|computer|both] [--record] [--waiting LONG.wav] [--seconds S]",
     run, true});
} // namespace
