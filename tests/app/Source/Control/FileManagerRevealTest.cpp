// Revealing files on a private session bus: through a file manager's ShowItems when one is on the
// bus, else by opening the folder.
#include "Control/FileManagerReveal.h"

#include "Fixtures.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Stands in for a desktop file manager. The class info sets the interface name under which Qt
// exports the slots, and it must match the one the caller addresses.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QStringList shown;
public slots:
    // The second argument is part of the call's signature, so the slot needs it for the call to
    // match, though its value is not used.
    void ShowItems(const QStringList& uris, const QString&) { shown = uris; }
};

class OpenedUrls : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

// The bus daemon and its address are shared by the whole suite, while the hooks and recorded
// folders are renewed for each test.
class FileManagerRevealTest : public ::testing::Test {
protected:
    // One bus for the process: the session bus connection is made once and kept.
    static void SetUpTestSuite() {
        if (!QCoreApplication::instance()) {
            // QCoreApplication keeps references to argc and argv for its whole life, so they are
            // static and outlast this function.
            static int argc = 1;
            static char name[] = "test_control";
            static char* argv[] = {name, nullptr};
            app_ = new QCoreApplication(argc, argv);
        }
        daemon_ = new QProcess;
        // --nofork keeps the daemon as this process's own child, so kill() reaches it later.
        // --print-address=1 writes the address to standard output, where the first line is read.
        daemon_->start(QStringLiteral("dbus-daemon"),
                       {"--session", "--nofork", "--nopidfile", "--print-address=1"});
        if (daemon_->waitForReadyRead(10000))
            address_ = QString::fromUtf8(daemon_->readLine()).trimmed();
        // The variable must be set before anything first uses the session bus, since that
        // connection is then kept. If no daemon started, the address stays empty and SetUp skips
        // each test.
        if (!address_.isEmpty()) setenv("DBUS_SESSION_BUS_ADDRESS", qPrintable(address_), 1);
    }
    static void TearDownTestSuite() {
        // The process is waited for after the kill, so the object is not deleted while its child
        // still runs.
        daemon_->kill();
        daemon_->waitForFinished();
        delete daemon_;
    }
    void SetUp() override {
        if (address_.isEmpty()) GTEST_SKIP() << "no dbus-daemon";
        // The hook answers at once with folderOpens_, so a test can choose whether opening the
        // folder succeeds. The value is read at call time, so it may be changed after SetUp.
        FileManagerReveal::setFolderOpener([this](const QString& folder, auto answered) {
            urls_.open(QUrl::fromLocalFile(folder));
            answered(folderOpens_);
        });
        FileManagerReveal::setUnansweredHandler(
            [this](const QString& folder) { unanswered_ << folder; });
    }
    void TearDown() override {
        FileManagerReveal::setFolderOpener({});
        FileManagerReveal::setUnansweredHandler({});
    }

    static inline QCoreApplication* app_ = nullptr;
    static inline QProcess* daemon_ = nullptr;
    static inline QString address_;
    OpenedUrls urls_;
    bool folderOpens_ = true;
    QStringList unanswered_;
    testsupport::TempDir dir_;
};

TEST_F(FileManagerRevealTest, AFileManagerOnTheBusShowsTheFilesSelected) {
    // The fake gets a connection of its own, so the call passes over the bus as it would to
    // another program.
    QDBusConnection fake = QDBusConnection::connectToBus(address_, QStringLiteral("fake"));
    FakeFileManager manager;
    // The object is registered before the service name, so a caller that finds the name also finds
    // the object behind it.
    ASSERT_TRUE(fake.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager,
                                    QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(fake.registerService(QStringLiteral("org.freedesktop.FileManager1")));

    const QList<QUrl> files = {QUrl::fromLocalFile(QString::fromStdString(dir_.file("a b.mp3"))),
                               QUrl::fromLocalFile(QString::fromStdString(dir_.file("c.mp3")))};
    EXPECT_EQ(FileManagerReveal::revealFiles(files), FileManagerReveal::Way::ShowItems);
    // The slot runs when the event loop delivers the message, so the result is polled for up to 5
    // seconds.
    QTRY_COMPARE_WITH_TIMEOUT(manager.shown.size(), 2, 5000);
    EXPECT_EQ(QUrl(manager.shown[0]), files[0]);
    // The files travel as encoded URIs, not plain paths: the space in "a b.mp3" arrives as %20.
    EXPECT_TRUE(manager.shown[0].contains("a%20b.mp3"));
    EXPECT_TRUE(urls_.opened.isEmpty());

    // The name is given up here, so later tests on the same bus find no file manager.
    fake.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
    QDBusConnection::disconnectFromBus(QStringLiteral("fake"));
}

TEST_F(FileManagerRevealTest, WithoutAFileManagerTheFolderOpens) {
    const QString file = QString::fromStdString(dir_.file("a.mp3"));
    EXPECT_EQ(FileManagerReveal::revealFiles({}), FileManagerReveal::Way::Nothing);
    EXPECT_EQ(FileManagerReveal::revealFiles({QUrl::fromLocalFile(file)}),
              FileManagerReveal::Way::OpenFolder);
    ASSERT_EQ(urls_.opened.size(), 1);
    // The URL names the file, but what opens is the folder that contains it.
    EXPECT_EQ(urls_.opened.front(),
              QUrl::fromLocalFile(QString::fromStdString(dir_.path().string())));
    EXPECT_TRUE(unanswered_.isEmpty());
}

TEST_F(FileManagerRevealTest, WhenNothingOpensTheFolderTheUserIsToldWhereTheFilesAre) {
    folderOpens_ = false;
    const QString folder = QString::fromStdString(dir_.path().string());
    FileManagerReveal::revealPaths({QString::fromStdString(dir_.file("a.mp3"))});
    FileManagerReveal::openFolder(folder);
    // The folder is reported twice, once for revealPaths, which derives it from the file, and once
    // for openFolder, which is given it directly.
    EXPECT_EQ(unanswered_, (QStringList{folder, folder}));
    EXPECT_EQ(FileManagerReveal::unansweredText(folder),
              QStringLiteral("No file manager answered. The files are in %1.").arg(folder));

    // The real opener: without xdg-open and a desktop to ask, nothing answers.
    FileManagerReveal::setFolderOpener({});
    unanswered_.clear();
    const QByteArray path = qgetenv("PATH");
    // PATH is narrowed to the test's own folder, which holds no programs, and put back right after
    // the call. The default opener may answer later, so the handler's result is polled for.
    qputenv("PATH", QFile::encodeName(folder));
    FileManagerReveal::openFolder(folder);
    qputenv("PATH", path);
    QTRY_COMPARE_WITH_TIMEOUT(unanswered_.size(), 1, 5000);
    EXPECT_EQ(unanswered_.front(), folder);
}

} // namespace

#include "FileManagerRevealTest.moc"
