/*
 * Exercises the static ToolControl helpers, from time and size strings to starting the capture of
 * system audio. The plain tests compare return values only. The fixture tests also look at files:
 * they point TMPDIR at a folder of their own and XDG_DATA_HOME at one folder shared by the
 * process, then check what was written or left behind. Capture keeps state between calls, so
 * SetUp() resets it and deletes the request file before a test begins.
 */
#include "Control/ToolControl.h"

#include "AudioRecorder.h"
#include "Fixtures.h"
#include "PrivatePulseServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <limits>

#include <cstdlib>
#include <optional>
#include <sys/stat.h>
#include <sys/utsname.h>

using testsupport::PrivatePulseServer;

namespace {
// One private home per process: the user's real data folder is never touched.
const testsupport::TempDir& privateHome() {
    // Built on the first call and kept until the process ends, so files written under it by one
    // test are still there for the next.
    static testsupport::TempDir home;
    return home;
}

class ToolControlTest : public testing::Test {
protected:
    // The order matters: the data home and application name are part of the path that
    // audioPathForAppHelper() returns, so both must be set before the last line removes that file.
    // Without the reset, a capture started by an earlier test would be answered at once and no
    // request would be written.
    void SetUp() override {
        setenv("XDG_DATA_HOME", privateHome().file("data").c_str(), 1);
        QCoreApplication::setApplicationName("TessaroToolControlTest");
        QCoreApplication::setOrganizationName("");
        tmpdir_.emplace("TMPDIR", tmp_.path().string());
        ToolControl::resetCaptureSystemAudioStateForTests();
        QFile::remove(ToolControl::audioPathForAppHelper());
    }
    // Ends the TMPDIR override while the folder it names still exists.
    void TearDown() override { tmpdir_.reset(); }

    // Hidden entries are listed too, so a leftover dot file also counts; "." and ".." are left
    // out, so an empty folder gives an empty list.
    QStringList tempEntries() const {
        return QDir(QString::fromStdString(tmp_.path().string()))
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    // A file that can't be opened reads as empty, so a test that must know the file exists needs a
    // positive contains() check as well.
    static QByteArray readAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A failed ASSERT leaves only this helper, and the calling test goes on. The file is closed on
    // return, so the bytes are on hand for the next reader.
    static void writeAll(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    testsupport::TempDir tmp_;
    std::optional<testsupport::ScopedEnvironment> tmpdir_;
};

QByteArray plistDict(const QByteArray& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body +
           "</dict></plist>\n";
}
} // namespace

TEST(ToolControlTimeString, FormatsHoursMinutesSeconds) {
    // Hours don't wrap at a day: 360000 / 3600 gives 100. Negative seconds read as zero.
    const struct {
        int64_t seconds;
        const char* text;
    } cases[] = {{0, "00:00:00"},     {59, "00:00:59"},      {60, "00:01:00"}, {3661, "01:01:01"},
                 {86399, "23:59:59"}, {360000, "100:00:00"}, {-5, "00:00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(ToolControl::getTimeString(c.seconds), QString(c.text)) << c.seconds;
}

TEST(ToolControlDisplaySize, DecimalUnitsWithOneDecimalBelowTen) {
    // The unit is chosen after rounding: 999,999 bytes would round to 1000 kB, so it reads 1.0 MB.
    // Likewise 9.96 GB rounds to 10 and loses its decimal.
    const std::pair<quint64, const char*> cases[] = {
        {0, "0 bytes"},
        {999, "999 bytes"},
        {1000, "1.0 kB"},
        {999'999, "1.0 MB"},
        {9'400'000'000, "9.4 GB"},
        {9'960'000'000, "10 GB"},
        {27'000'000'000, "27 GB"},
        {352'800'000'000'000, "353 TB"},
        {std::numeric_limits<quint64>::max(), "18 EB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(ToolControl::displaySize(bytes), QString::fromLatin1(text)) << bytes;
}

TEST(ToolControlGeometry, CentresASizeInARectangle) {
    // The origin moves by half the spare room: x = 10 + (100 - 40) / 2 = 40 and y = 20 + (50 - 10)
    // / 2 = 40. A size larger than the rectangle isn't clipped but sticks out equally on both
    // sides, so (10 - 20) / 2 gives x = -5.
    const struct {
        QRectF rect;
        QSizeF size;
        QRectF centred;
    } cases[] = {{{10, 20, 100, 50}, {40, 10}, {40, 40, 40, 10}},
                 {{0, 0, 10, 10}, {10, 10}, {0, 0, 10, 10}},
                 {{0, 0, 10, 10}, {20, 30}, {-5, -10, 20, 30}},
                 {{5, 5, 0, 0}, {0, 0}, {5, 5, 0, 0}}};
    for (const auto& c : cases)
        EXPECT_EQ(ToolControl::sizeInMidSourceRectDestRect(c.rect, c.size), c.centred);
}

TEST(ToolControlSystemVersion, ReadsTheKernelReleaseAndAllowsMissingReferences) {
    utsname name{};
    ASSERT_EQ(uname(&name), 0);
    unsigned expected[3] = {};
    // The comparison needs a kernel release that starts with three dotted numbers; the test stops
    // here on any other form.
    ASSERT_EQ(std::sscanf(name.release, "%u.%u.%u", &expected[0], &expected[1], &expected[2]), 3);
    // 99 is only a marker that shows whether the call wrote its results.
    uint32_t major = 99, minor = 99, bugFix = 99;
    ASSERT_TRUE(ToolControl::getSystemVersionMajorMinorBugFix(&major, &minor, &bugFix));
    EXPECT_EQ(major, expected[0]);
    EXPECT_EQ(minor, expected[1]);
    EXPECT_EQ(bugFix, expected[2]);
    uint32_t onlyMinor = 99;
    EXPECT_TRUE(ToolControl::getSystemVersionMajorMinorBugFix(nullptr, &onlyMinor, nullptr));
    EXPECT_EQ(onlyMinor, expected[1]);
}

TEST_F(ToolControlTest, TempFilePathsAreFreshPrivateFilesInTheTempFolder) {
    const QString first = ToolControl::tempFilePath();
    const QString second = ToolControl::tempFilePath();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_NE(first, second);
    for (const QString& path : {first, second}) {
        const QFileInfo info(path);
        EXPECT_TRUE(info.fileName().startsWith("00temp-File-Path")) << path.toStdString();
        EXPECT_EQ(info.absolutePath(),
                  QDir(QString::fromStdString(tmp_.path().string())).absolutePath());
        // The stat() call also proves that the file already exists, not just its name. The 0777
        // mask drops the file type bits, leaving read and write for the owner alone.
        struct stat st {};
        ASSERT_EQ(stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
}

TEST_F(ToolControlTest, ApplicationSupportFolderIsCreatedOnDemand) {
    const QString folder = ToolControl::pathForApplicationSupport();
    EXPECT_EQ(folder,
              QString::fromStdString(privateHome().file("data")) + "/TessaroToolControlTest");
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(ToolControl::audioPathForAppHelper(), folder + "/audio_path.xml");
}

TEST_F(ToolControlTest, ResultIsOKOnlyForATrueEntryInADictionary) {
    // A readable property list isn't enough: the root must be a dictionary and the entry a real
    // boolean, so the string "true" is refused.
    const struct {
        const char* name;
        QByteArray content; // empty: no file
        bool ok;
    } cases[] = {
        {"missing file", {}, false},
        {"not a property list", "hello", false},
        {"array", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><true/></array></plist>",
         false},
        {"no entry", plistDict("<key>AudioPathKey</key><string>x</string>"), false},
        {"false", plistDict("<key>AudioPathOKKey</key><false/>"), false},
        {"string", plistDict("<key>AudioPathOKKey</key><string>true</string>"), false},
        {"true",
         plistDict("<key>AudioPathKey</key><string>x</string><key>AudioPathOKKey</key><true/>"),
         true},
    };
    for (const auto& c : cases) {
        // The case name doubles as the file name, so names must stay distinct and free of slashes.
        const QString path = QString::fromStdString(tmp_.file(c.name));
        if (!c.content.isEmpty()) writeAll(path, c.content);
        EXPECT_EQ(ToolControl::resultISOKForPath(path), c.ok) << c.name;
    }
    EXPECT_FALSE(ToolControl::resultISOKForPath(QString()));
}

TEST_F(ToolControlTest, CaptureWithoutSoundServerFailsWritesTheRequestOnceAndCleansUp) {
    testsupport::NoSoundServer noServer;
    EXPECT_FALSE(ToolControl::startCaptureSystemAudio());
    const QByteArray request = readAll(ToolControl::audioPathForAppHelper());
    EXPECT_TRUE(request.contains("<key>bundleIdentifier</key>"));
    EXPECT_TRUE(request.contains("<key>AudioPathKey</key>"));
    // AudioPathOKKey is the entry resultISOKForPath() looks for, so a request must not carry it.
    EXPECT_FALSE(request.contains("AudioPathOKKey"));
    EXPECT_TRUE(tempEntries().isEmpty()) << tempEntries().join(' ').toStdString();

    // With the file gone, a second write would show. The repeated call still fails, but leaves no
    // new request.
    QFile::remove(ToolControl::audioPathForAppHelper());
    EXPECT_FALSE(ToolControl::startCaptureSystemAudio());
    EXPECT_FALSE(QFile::exists(ToolControl::audioPathForAppHelper()));
    EXPECT_TRUE(tempEntries().isEmpty());
}

TEST_F(ToolControlTest, CaptureStartsThroughTheHelperAndThenAnswersAtOnce) {
    PrivatePulseServer* server = PrivatePulseServer::instance();
    TESSARO_REQUIRE_SOUND_SERVER(server);
    EXPECT_TRUE(ToolControl::startCaptureSystemAudio());
    const QByteArray request = readAll(ToolControl::audioPathForAppHelper());
    EXPECT_TRUE(request.contains("<string>tessaro_null.monitor</string>"));
    EXPECT_TRUE(tempEntries().isEmpty()) << tempEntries().join(' ').toStdString();

    // Nothing is written or asked again: no request file, no temp file, no sound server.
    QFile::remove(ToolControl::audioPathForAppHelper());
    // Declared only now, because the first start above needs the running server.
    testsupport::NoSoundServer noServer;
    EXPECT_TRUE(ToolControl::startCaptureSystemAudio());
    EXPECT_FALSE(QFile::exists(ToolControl::audioPathForAppHelper()));
    EXPECT_TRUE(tempEntries().isEmpty());
}

TEST_F(ToolControlTest, CaptureAlreadyRunningNeedsNoRequest) {
    PrivatePulseServer* server = PrivatePulseServer::instance();
    TESSARO_REQUIRE_SOUND_SERVER(server);
    AudioRecorder recorder;
    recorder.configComputerAudioDevice();
    recorder.setOutputPath(tmp_.file("computer.wav"));
    ASSERT_TRUE(recorder.start());
    // The recorder writes its own file to the temp folder, so the listing is compared with this
    // one instead of with an empty folder.
    const QStringList before = tempEntries();
    EXPECT_TRUE(ToolControl::startCaptureSystemAudio());
    EXPECT_FALSE(QFile::exists(ToolControl::audioPathForAppHelper()));
    EXPECT_EQ(tempEntries(), before);
    recorder.stop();
}
