#include "AppDelegate.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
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
    return app.exec();
}
