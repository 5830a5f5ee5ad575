#include <QApplication>

#include <gtest/gtest.h>

// Widget tests need one QApplication for the whole run; it is made once tests start (not
// during static initialisation) and only when no other part of the run has made one.
namespace {

class QtTestEnvironment : public testing::Environment {
public:
    void SetUp() override {
        if (QCoreApplication::instance()) return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "test_ui";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Tessaro"));
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

private:
    QApplication* app_ = nullptr;
};

const testing::Environment* const g_qtEnvironment =
    testing::AddGlobalTestEnvironment(new QtTestEnvironment);

} // namespace
