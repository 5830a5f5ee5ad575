// Runs the built tessaro-bench: its one final line and exit status are what scripts rely on.
#include "Fixtures.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace {

struct ToolRun {
    // Stays -1 unless the tool ran to a normal end, so it cannot be mistaken for a status the tool
    // returned.
    int exitCode = -1;
    QString out;
    QString err;
};

ToolRun runTool(const QStringList& args) {
    QProcess tool;
    tool.start(QStringLiteral(TESSARO_BENCH), args);
    ToolRun run;
    // Covers a tool that cannot be started, one that takes over 60 seconds and one that crashes.
    // Both texts stay empty then, so a failing test shows -1 and no message.
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit) return run;
    run.exitCode = tool.exitCode();
    run.out = QString::fromUtf8(tool.readAllStandardOutput());
    run.err = QString::fromUtf8(tool.readAllStandardError());
    return run;
}

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// The length is passed as text so that it reaches the ffmpeg arguments exactly as written, such as
// "0.5".
std::string tone(const std::string& name, int rate, int channels, const char* seconds) {
    return testsupport::fixture(
        name, "-f lavfi -i sine=frequency=440:sample_rate=" + std::to_string(rate) +
                  ":duration=" + seconds + " -ac " + std::to_string(channels));
}

TEST(BenchDecodeTest, PrintsTheFramesAt44100AsItsOneLine) {
    // Resampled sources come out at exactly their length in 44100 Hz frames.
    struct Case {
        std::string file;
        // Counted at 44100 Hz whatever the source rate: half a second at 48000 Hz is 24000 source
        // frames but 22050 here.
        long long frames;
    } cases[] = {
        {tone("tone-440-stereo-44100-1s.wav", 44100, 2, "1"), 44100},
        {tone("tone-440-mono-22050-1s.wav", 22050, 1, "1"), 44100},
        {tone("tone-440-stereo-48000-0.5s.flac", 48000, 2, "0.5"), 22050},
    };
    // Only the frame count is captured. The time taken differs from run to run, so just its form
    // is checked.
    static const QRegularExpression line(
        QStringLiteral("^decoded (\\d+) frames in \\d+\\.\\d+ s\\n$"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const ToolRun run = runTool({QStringLiteral("decode"), q(c.file)});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QRegularExpressionMatch match = line.match(run.out);
        ASSERT_TRUE(match.hasMatch()) << run.out.toStdString();
        EXPECT_EQ(match.captured(1).toLongLong(), c.frames);
    }
}

TEST(BenchDecodeTest, RefusesASourceWithoutUsableAudio) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("text.mp3"), "not audio at all\n");
    // A sound file in every way but one: it has a picture stream and no audio, so opening it
    // succeeds and the refusal has to come later.
    const std::string video = testsupport::fixture(
        "video-only.mp4", "-f lavfi -i testsrc=size=64x48:rate=10:duration=1 -c:v mpeg4");
    for (const std::string& path : {dir.file("text.mp3"), video, dir.file("missing.wav")}) {
        SCOPED_TRACE(path);
        const ToolRun run = runTool({QStringLiteral("decode"), q(path)});
        EXPECT_EQ(run.exitCode, 1);
        // Nothing may reach standard output on failure, as a script would take it for the result.
        // The message must name the file.
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(q(path))) << run.err.toStdString();
    }
}

// The lists clamp the times and apply the equal-times rule; the tool must not refuse them.
TEST(BenchEditTest, PassesTimesToTheListsUnchanged) {
    const std::string source = tone("tone-440-stereo-44100-5s.wav", 44100, 2, "5");
    struct Case {
        const char* edit;
        // Length of each channel after editing 5 s. Equal times delete from there to the end,
        // leaving 3.5. A start of -1 counts as 0, so 1 s goes and 4 remain. An end of 100 counts
        // as 5, which shortens the first channel alone. Reversed times delete nothing, and the
        // silence adds 1 s to the second channel.
        const char* length;
    } cases[] = {
        {"delete 3.5 3.5 2", "length 3.500000 3.500000"},
        {"delete -1 1 2", "length 4.000000 4.000000"},
        {"delete 4 100 0", "length 4.000000 5.000000"},
        {"delete 3 1 2", "length 5.000000 5.000000"},
        {"silence -2 1 1", "length 5.000000 6.000000"},
    };
    testsupport::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        const std::string script = dir.file("script.txt");
        // Each run starts from an empty edit, so the script inserts the source first. Its closing
        // length command prints the one line compared below.
        testsupport::writeFile(script, "insert " + source + " 0\n" + c.edit + "\nlength\n");
        const ToolRun run = runTool({QStringLiteral("edit"), q(script)});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out.trimmed(), QLatin1String(c.length));
    }
}

} // namespace
