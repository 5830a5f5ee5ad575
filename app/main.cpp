#include "AppDelegate.h"
#include "AudioData/RecordCommandLine.h"
#include "BatchConverter/BCControl/BatchCommandLine.h"
#include "BatchConverter/BCControl/FormatInfo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>

#include <csignal>
#include <cstdio>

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
    // The recorder's options are its own; it checks them itself.
    if (RecordCommandLine::wantsRecord(arguments) && !BatchCommandLine::wantsHelp(arguments)) {
        QCoreApplication core(argc, argv);
        return RecordCommandLine::run(arguments, stdout, stderr);
    }
    if (const QString unknown = BatchCommandLine::unknownOption(arguments); !unknown.isEmpty()) {
        std::fputs(QStringLiteral("tessaro: unknown option %1\n").arg(unknown).toLocal8Bit(),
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
    if (BatchCommandLine::wantsCommandLine(arguments)) {
        QCoreApplication core(argc, argv);
        return BatchCommandLine::run(arguments, FormatInfo::fromResource(), stdout, stderr);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaro"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tessaro"));
    QApplication::setOrganizationDomain(QStringLiteral("tessaro.org"));
    QApplication::setDesktopFileName(QStringLiteral("org.tessaro.Tessaro"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.tessaro.Tessaro.svg")));
    // The launcher hides while a function window is up; only Quit ends the application.
    QApplication::setQuitOnLastWindowClosed(false);

    AppDelegate::applyDarkLook();
    AppDelegate delegate;
    delegate.applicationDidFinishLaunching();
    delegate.openFilesInEditor(BatchCommandLine::filesToOpen(arguments));
    return app.exec();
}
