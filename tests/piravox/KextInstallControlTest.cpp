/*
 * Checks that the application can find and record the monitor of the default sink, and that its
 * separate helper program confirms such a source in a property-list request file. The tests that
 * need sound share one private server per process and skip, or fail under CI, when it cannot
 * start. The helper runs as a child process, so its exit status and the contents of its directory
 * afterwards are all that these tests judge it by.
 */
#include "KextInstallControl.h"
#include "AudioRecorder.h"
#include "PrivatePulseServer.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

using testsupport::PrivatePulseServer;

namespace {
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The path goes in without XML escaping, so it must not contain characters such as an ampersand or
// a less-than sign.
std::string request(const std::string& audioPath) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\"><dict>"
           "<key>bundleIdentifier</key><string>org.tessaro.Tessaro</string>"
           "<key>AudioPathKey</key><string>" +
           audioPath + "</string></dict></plist>\n";
}

// The search for the true element begins at the key, so a true value earlier in the text does not
// count.
bool saysOK(const std::string& xml) {
    const auto key = xml.find("<key>AudioPathOKKey</key>");
    return key != std::string::npos && xml.find("<true/>", key) != std::string::npos;
}
} // namespace

TEST(KextInstallControlWithoutServer, OffersNoComputerAudio) {
    testsupport::NoSoundServer noServer;
    EXPECT_FALSE(KextInstallControl::isExist());
    EXPECT_FALSE(KextInstallControl::isStartCaptureSystemAudio());
    EXPECT_EQ(KextInstallControl::captureSystemAudioPath(), "");
}

TEST(KextInstallControl, FindsTheMonitorOfTheDefaultSinkAndSeesWhenItIsRecorded) {
    PrivatePulseServer* server = PrivatePulseServer::instance();
    TESSARO_REQUIRE_SOUND_SERVER(server);
    EXPECT_TRUE(KextInstallControl::isExist());
    EXPECT_EQ(KextInstallControl::captureSystemAudioPath(), "tessaro_null.monitor");
    // Checked before recording starts, so that the true result below can be put down to the
    // recorder.
    EXPECT_FALSE(KextInstallControl::isStartCaptureSystemAudio());

    testsupport::TempDir dir;
    AudioRecorder recorder;
    recorder.configComputerAudioDevice();
    recorder.setOutputPath(dir.file("computer.wav"));
    ASSERT_TRUE(recorder.start());
    EXPECT_TRUE(KextInstallControl::isStartCaptureSystemAudio());
    recorder.stop();
}

TEST(KextInstallControl, BuildPutsTheHelperWhereTheApplicationLooks) {
    const std::filesystem::path helper = KextInstallControl::appHelperBuildPath();
    EXPECT_EQ(helper.filename(), KextInstallControl::appHelperName());
    EXPECT_TRUE(std::filesystem::exists(helper)) << helper;
}

struct HelperCase {
    const char* name;
    bool withServer;
    std::string fileContent;
    // Zero also selects the checks for a confirmed request; any other value demands an unchanged
    // file.
    int exitStatus;
};

class AppHelper : public testing::TestWithParam<HelperCase> {};

// The helper confirms only a source the server lets us record, and otherwise leaves the request
// exactly as it was.
TEST_P(AppHelper, AddsTheOKKeyOnlyWhenTheSourceCanBeRecorded) {
    const HelperCase& c = GetParam();
    PrivatePulseServer* server = PrivatePulseServer::instance();
    TESSARO_REQUIRE_SOUND_SERVER(server);
    std::optional<testsupport::NoSoundServer> noServer;
    // This must follow instance(), whose first call sets PULSE_SERVER and would overwrite the dead
    // address. The helper inherits the environment as it stands when run() spawns it.
    if (!c.withServer) noServer.emplace();
    testsupport::TempDir dir;
    const std::string path = dir.file("00temp-File-Pathrequest");
    testsupport::writeFile(path, c.fileContent);

    EXPECT_EQ(server->run({KextInstallControl::appHelperBuildPath(), path}), c.exitStatus);
    const std::string after = readText(path);
    if (c.exitStatus == 0) {
        EXPECT_TRUE(saysOK(after)) << after;
        EXPECT_NE(after.find("org.tessaro.Tessaro"), std::string::npos);
    } else {
        EXPECT_EQ(after, c.fileContent);
    }
    // Only the request itself may remain, so a temporary file left beside it by the helper fails
    // the test.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// The lambda turns each case name into the test's suffix, so names must be unique and free of
// spaces and dashes.
INSTANTIATE_TEST_SUITE_P(
    Requests, AppHelper,
    testing::Values(HelperCase{"NamedMonitor", true, request("tessaro_null.monitor"), 0},
                    HelperCase{"NoPathMeansDefaultMonitor", true, request(""), 0},
                    HelperCase{"UnknownSource", true, request("no_such_source"), 1},
                    HelperCase{"NotAPropertyList", true, "hello", 1},
                    HelperCase{"NoSoundServer", false, request("tessaro_null.monitor"), 1}),
    [](const auto& info) { return std::string(info.param.name); });
