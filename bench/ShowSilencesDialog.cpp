// show-silences-dialog: the Add Split Marks at Silences dialog over an editor window, for
// looking at it by eye; prints the choices it closed with ("cancelled" when cancelled).
#include "BenchCommand.h"

#include "AppDelegate.h"
#include "Editor/Control/EditWindowController.h"
#include "Editor/Control/SilenceMarksWindowController.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

int run(const std::vector<std::string>&) {
    AppDelegate::applyDesktopLook();
    EditWindowController editor(QStringLiteral("EditWindow"), nullptr);
    editor.window()->show();
    SilenceMarksWindowController dialog;
    QTimer::singleShot(300, [&] {
        SilenceSplitter::Settings settings;
        if (dialog.askSettings(editor.window(), &settings))
            std::printf("%g dBFS, %g s, %g s, every %g min\n", settings.thresholdDb,
                        settings.shortestSilence, settings.shortestSegment, settings.everyMinutes);
        else
            std::printf("cancelled\n");
        QApplication::quit();
    });
    return QApplication::exec();
}

const bool registered = registerBenchCommand({"show-silences-dialog", "", run, true});

} // namespace
