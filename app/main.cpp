#include "AppDelegate.h"
#include "AudioData/RecordCommandLine.h"
#include "BatchConverter/BCControl/BatchCommandLine.h"
#include "BatchConverter/BCControl/FormatInfo.h"
#include "Control/Translations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QProcessEnvironment>

#include <csignal>
#include <cstdio>

namespace {

bool isCommandLine(const QStringList& arguments) {
    return RecordCommandLine::wantsRecord(arguments) ||
           !BatchCommandLine::unknownOption(arguments).isEmpty() ||
           BatchCommandLine::wantsHelp(arguments) || RecordCommandLine::wantsListSources(arguments) ||
           BatchCommandLine::wantsVersion(arguments) ||
           BatchCommandLine::wantsListFormats(arguments) ||
           BatchCommandLine::wantsCommandLine(arguments);
}

int runCommandLine(const QStringList& arguments) {
    // The recorder's options are its own; it checks them itself.
    if (RecordCommandLine::wantsRecord(arguments) && !BatchCommandLine::wantsHelp(arguments))
        return RecordCommandLine::run(arguments, stdout, stderr);
    if (const QString unknown = BatchCommandLine::unknownOption(arguments); !unknown.isEmpty()) {
        // Not translated: the prefix and the option name are what scripts read
        std::fputs(QStringLiteral("tessaro: %1\n")
                       .arg(QCoreApplication::translate("main", "unknown option %1").arg(unknown))
                       .toLocal8Bit(),
                   stderr);
        return BatchCommandLine::kUsage;
    }
    if (BatchCommandLine::wantsHelp(arguments)) {
        std::fputs(BatchCommandLine::helpText(FormatInfo::fromResource()).toLocal8Bit(), stdout);
        return 0;
    }
    if (RecordCommandLine::wantsListSources(arguments))
        return RecordCommandLine::listSources(stdout, stderr);
    if (BatchCommandLine::wantsVersion(arguments)) {
        std::fputs(BatchCommandLine::versionText().toLocal8Bit(), stdout);
        return 0;
    }
    if (BatchCommandLine::wantsListFormats(arguments)) {
        std::fputs(BatchCommandLine::listFormatsText(FormatInfo::fromResource()).toLocal8Bit(),
                   stdout);
        return 0;
    }
    return BatchCommandLine::run(arguments, FormatInfo::fromResource(), stdout, stderr);
}

} // namespace

int main(int argc, char* argv[]) {
    // Past a file-size limit a write fails (EFBIG) and is told like a full disk, instead of the
    // signal ending the process with the file half written.
    std::signal(SIGXFSZ, SIG_IGN);
    // The command line runs without a display, so it is decided before any GUI application
    // object would try to reach one.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    BatchCommandLine::installLogging(BatchCommandLine::verbosityOf(arguments));
    if (isCommandLine(arguments)) {
        QCoreApplication core(argc, argv);
        Translations::install(QProcessEnvironment::systemEnvironment(), false);
        return runCommandLine(arguments);
    }

    QApplication app(argc, argv);
    // Not translated: the application's name, also its settings' folder
    QApplication::setApplicationName(QStringLiteral("Tessaro"));
    // Not translated: a name
    QApplication::setApplicationDisplayName(QStringLiteral("Tessaro"));
    QApplication::setOrganizationDomain(QStringLiteral("tessaro.org"));
    QApplication::setDesktopFileName(QStringLiteral("org.tessaro.Tessaro"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.tessaro.Tessaro.svg")));
    // The launcher hides while a function window is up; only Quit ends the application.
    QApplication::setQuitOnLastWindowClosed(false);

    Translations::install(QProcessEnvironment::systemEnvironment(), true);
    AppDelegate::applyDesktopLook();
    AppDelegate delegate;
    delegate.applicationDidFinishLaunching();
    delegate.openFilesInEditor(BatchCommandLine::filesToOpen(arguments));
    return app.exec();
}
