// show-silence-dialog: the insert-silence dialog as a sheet on an editor window, for looking
// at it by eye; prints the length it closed with.
#include "BenchCommand.h"

#include "AppDelegate.h"
#include "Editor/Control/EditWindowController.h"
#include "Editor/Control/InsertMuteWindowController.h"

#include <QApplication>
#include <QRadioButton>
#include <QTimer>

#include <cstdio>

namespace {

int run(const std::vector<std::string>& args) {
    const bool secondsStyle = !args.empty() && args[0] == "--seconds";
    AppDelegate::applyDesktopLook();
    EditWindowController editor(QStringLiteral("EditWindow"), nullptr);
    editor.window()->show();
    InsertMuteWindowController dialog;
    QTimer::singleShot(300, [&] {
        dialog.beginInsertMuteDialog(editor.window(), [](double length) {
            std::printf("%.6g\n", length);
            QApplication::quit();
        });
        if (secondsStyle) dialog.onlySecondStyle()->click();
    });
    return QApplication::exec();
}

const bool registered = registerBenchCommand({"show-silence-dialog", "[--seconds]", run, true});

} // namespace
