#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tessaro");
    QApplication::setOrganizationDomain("tessaro.org");
    QApplication::setDesktopFileName("org.tessaro.Tessaro");
    QMainWindow window;
    window.setWindowTitle("Tessaro");
    window.resize(640, 400);
    window.show();
    return app.exec();
}
