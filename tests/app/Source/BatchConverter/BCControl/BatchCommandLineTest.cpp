#include "BatchConverter/BCControl/BatchCommandLine.h"

#include "BatchConverter/BCControl/FormatInfo.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using testsupport::TempDir;

namespace {

std::string readAll(FILE* f) {
    std::string text;
    std::rewind(f);
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, f))
        text.append(buf, n);
    return text;
}

} // namespace

TEST(BatchCommandLine, ExitCodesTellWhetherEveryFileWasWritten) {
    TempDir dir;
    const std::string good = testsupport::fixture(
        "tone-440-stereo-44100.wav", "-f lavfi -i sine=frequency=440:duration=1 -ac 2");
    testsupport::writeFile(dir.file("bad.mp3"), "not audio");
    const QString out = QString::fromStdString(dir.file("out"));
    const QString mp3 = QStringLiteral("MP3 - MPEG Layer-3 Audio(*.mp3)");
    const QString goodPath = QString::fromStdString(good);
    const QString badPath = QString::fromStdString(dir.file("bad.mp3"));
    struct Case {
        const char* what;
        QStringList args;
        int exitCode;
        int written; // lines on standard output
    };
    const QStringList base = {QStringLiteral("--convert"), QStringLiteral("--format"), mp3,
                              QStringLiteral("--output"), out};
    const Case cases[] = {
        {"all good", base + QStringList{goodPath}, 0, 1},
        {"one bad of two", base + QStringList{badPath, goodPath}, 1, 1},
        {"only bad", base + QStringList{badPath}, 1, 0},
        {"chosen options",
         base + QStringList{"--bitrate", "128 kbps", "--channels", "Mono", "--sample-rate",
                            "22050 Hz", "--jobs", "1", goodPath},
         0, 1},
        {"unknown format", {"--convert", "--format", "nope", "--output", out, goodPath}, 2, 0},
        {"no output", {"--convert", "--format", mp3, goodPath}, 2, 0},
        {"no files", base, 2, 0},
        {"title not offered", base + QStringList{"--bitrate", "999 kbps", goodPath}, 2, 0},
        {"jobs zero", base + QStringList{"--jobs", "0", goodPath}, 2, 0},
        {"unknown option", base + QStringList{"--loud", goodPath}, 2, 0},
    };
    const FormatInfo formats = FormatInfo::fromResource();
    for (const Case& c : cases) {
        FILE* stdoutFile = std::tmpfile();
        FILE* stderrFile = std::tmpfile();
        EXPECT_EQ(BatchCommandLine::run(c.args, formats, stdoutFile, stderrFile), c.exitCode)
            << c.what << ": " << readAll(stderrFile);
        const std::string printed = readAll(stdoutFile);
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), c.written) << c.what;
        std::fclose(stdoutFile);
        std::fclose(stderrFile);
    }
    // Four good runs, never overwriting: tone-440-stereo-44100.mp3, then _1, _2.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path() / "out"))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"tone-440-stereo-44100.mp3", "tone-440-stereo-44100_1.mp3",
                                        "tone-440-stereo-44100_2.mp3"}));
}

TEST(BatchCommandLine, HelpListsTheOptionsAndFormats) {
    const QString help = BatchCommandLine::helpText(FormatInfo::fromResource());
    for (const char* text : {"--convert", "--format", "--jobs", "--output", "Exit status",
                             "MP3 - MPEG Layer-3 Audio(*.mp3)"})
        EXPECT_TRUE(help.contains(QLatin1String(text))) << text;
    EXPECT_TRUE(BatchCommandLine::wantsCommandLine({"--convert", "x"}));
    EXPECT_FALSE(BatchCommandLine::wantsCommandLine({}));
}

// A source cut off part way is written as far as it decodes, and the run says so and fails.
TEST(BatchCommandLine, ASourceThatEndsEarlyIsReportedAndFails) {
    TempDir dir;
    const std::string whole =
        testsupport::fixture("tone-440-stereo-44100-10s.flac",
                             "-f lavfi -i sine=frequency=440:sample_rate=44100:duration=10 -ac 2");
    std::ifstream in(whole, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string cut = dir.file("cut.flac");
    testsupport::writeFile(cut, bytes.substr(0, bytes.size() / 2));

    FILE* stdoutFile = std::tmpfile();
    FILE* stderrFile = std::tmpfile();
    const QStringList args = {"--convert",
                              "--format",
                              "WAV - Waveform Audio(*.wav)",
                              "--output",
                              QString::fromStdString(dir.file("out")),
                              QString::fromStdString(cut)};
    EXPECT_EQ(BatchCommandLine::run(args, FormatInfo::fromResource(), stdoutFile, stderrFile), 1);
    const std::string printed = readAll(stdoutFile);
    const std::string errors = readAll(stderrFile);
    std::fclose(stdoutFile);
    std::fclose(stderrFile);
    EXPECT_EQ(printed, dir.file("out/cut.wav") + "\n");
    EXPECT_NE(errors.find("tessaro: " + cut + " ended early at 0:0"), std::string::npos) << errors;
    EXPECT_NE(errors.find("; the rest could not be read\n"), std::string::npos) << errors;
    EXPECT_TRUE(fs::exists(dir.file("out/cut.wav")));
}
