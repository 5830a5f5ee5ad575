// tessaro-bench converter-window FILE... [--small] [--loudness -23|-16|-14|track|album]
//                                        [--pattern PATTERN] [--convert DIR] [--quit]
// Opens the Batch Files Converter with FILEs imported, prints how long the import took, and
// stays open for a look (set QT_QPA_PLATFORM=xcb to see it). --small switches to small rows,
// --convert starts a batch into DIR once the import is done, --quit ends when the import (or the
// batch) is over: the import benchmark. --loudness picks the format pane's loudness choice
// (a target, or ReplayGain tags for each track or as one album) for this run; --pattern types a
// naming pattern into the convert pane (not --name, which Qt takes on X11). A FILE may be a
// folder.
#include "BenchCommand.h"

#include "AppDelegate.h"
#include "BatchConverter/Controller/AudioConvertWindowController.h"
#include "BatchConverter/Controller/BCConvertViewController.h"
#include "BatchConverter/Controller/BCFormatViewController.h"
#include "BatchConverter/Controller/BCSourceViewController.h"
#include "Control/FileManagerReveal.h"
#include "View/NamePatternField.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>

#include <chrono>
#include <cstdio>

namespace {

int runConverterWindow(const std::vector<std::string>& args) {
    QStringList files;
    bool small = false, quit = false;
    QString convertTo, loudness, name;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--small")
            small = true;
        else if (args[i] == "--quit")
            quit = true;
        else if (args[i] == "--loudness" && i + 1 < args.size())
            loudness = QString::fromStdString(args[++i]);
        else if (args[i] == "--pattern" && i + 1 < args.size())
            name = QString::fromStdString(args[++i]);
        else if (args[i] == "--convert" && i + 1 < args.size())
            convertTo = QString::fromStdString(args[++i]);
        else
            files << QString::fromStdString(args[i]);
    }
    AppDelegate::applyDarkLook();
    AudioConvertWindowController window;
    window.mainWindow()->show();
    window.windowAnimationAlpha(1.0f);
    if (!convertTo.isEmpty()) window.convertViewController()->outputPathField()->setText(convertTo);
    FileManagerReveal::setShower([](const QList<QUrl>&) {});
    if (!name.isEmpty())
        window.convertViewController()->namePatternField()->patternEdit()->setText(name);
    if (!loudness.isEmpty()) {
        BCFormatViewController* format = window.formatViewController();
        const bool tags = loudness == "track" || loudness == "album";
        format->loudnessPopButton()->setCurrentIndex(
            tags ? 0 : std::max(0, format->loudnessPopButton()->findData(loudness.toInt())));
        format->replayGainCheckbox()->setChecked(tags);
        format->albumCheckbox()->setChecked(loudness == "album");
    }

    const auto start = std::chrono::steady_clock::now();
    QObject::connect(window.sourceViewController(), &BCSourceViewController::importFinished, [&] {
        const double took =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("imported %zu of %lld files in %.3f s\n",
                    window.sourceViewController()->sourceArray().size(),
                    static_cast<long long>(files.size()), took);
        std::fflush(stdout);
        if (small) window.smallMediaViewAction();
        if (!convertTo.isEmpty())
            window.convertViewController()->convertAction();
        else if (quit)
            QApplication::quit();
    });
    QObject::connect(window.convertViewController(), &BCConvertViewController::batchEnded, [&] {
        if (quit) QApplication::quit();
    });
    window.sourceViewController()->addFilesToSource(files);
    return QApplication::exec();
}

const bool registered = registerBenchCommand(
    {"converter-window",
     "FILE... [--small] [--loudness -23|-16|-14|track|album] [--pattern PATTERN] [--convert DIR] "
     "[--quit]",
     runConverterWindow, true});

} // namespace
