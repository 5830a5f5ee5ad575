// Runs `tessaro-bench editor`: the lines it prints and its exit status are what scripts rely on.
#include "EditorDriverRun.h"
#include "Fixtures.h"
#include "Probe.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using benchtest::EditorRun;
using benchtest::runEditor;
using benchtest::tone;

TEST(BenchEditorTest, RunsTheWindowsCommandsAndPrintsWhatIsAsked) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("notes.txt"), "not audio\n");
    const std::string script = "length\n"
                               "copy\n"
                               "open " +
                               tone() +
                               "\n"
                               "open " +
                               dir.file("notes.txt") +
                               "\n"
                               "line 2\n"
                               "split\n"
                               "select 1 2 0\n"
                               "cut\n"
                               "length\n"
                               "drop " +
                               tone() +
                               " 4.5\n"
                               "length\n"
                               "undo\n"
                               "undo\n"
                               "length\n"
                               "marks\n"
                               "render " +
                               dir.file("out.wav") + "\n";
    const EditorRun run = runEditor(script);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList expected = {
        "length 0.000 0.000",
        "unavailable copy", // nothing selected in an empty document
        QString::fromStdString("refused " + dir.file("notes.txt")),
        "length 5.000 5.000", // a cut from the left channel alone keeps both at 5 s
        "length 10.000 10.000",
        "length 5.000 5.000",
        "marks 2.000",
    };
    EXPECT_EQ(run.lines, expected);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(dir.file("out.wav"))));
}

// Undo and redo through the window, judged by what the document sounds like: each edit of the
// span 1 s to 2 s is rendered, undone and redone, and the renders are compared with the source
// as ffmpeg decodes it, changed by hand the way the edit should change it. The source swells on
// one channel and fades on the other: steady tones repeat every quarter second, so audio put
// back a quarter second late would sound the same.
struct UndoCase {
    const char* command;
    int channel; // 0 left, 1 right, 2 both
    // The edited channel's sample at frame i of the result, from the source's channel.
    std::function<float(const std::vector<float>& source, size_t i)> edited;
    bool shortens; // the span is taken out of the edited channels
};

void PrintTo(const UndoCase& c, std::ostream* os) {
    *os << c.command << " " << c.channel;
}

constexpr size_t kSpanStart = 44100, kSpanEnd = 88200; // frames of 1 s and 2 s

float removed(const std::vector<float>& source, size_t i) {
    const size_t from = i < kSpanStart ? i : i + (kSpanEnd - kSpanStart);
    return from < source.size() ? source[from] : 0.0f; // the shorter channel is padded
}
float fadedOut(const std::vector<float>& source, size_t i) {
    if (i < kSpanStart || i >= kSpanEnd) return source[i];
    return source[i] * float(double(kSpanEnd - i) / double(kSpanEnd - kSpanStart));
}
float muted(const std::vector<float>& source, size_t i) {
    return i < kSpanStart || i >= kSpanEnd ? source[i] : 0.0f;
}

std::string undoCaseName(const testing::TestParamInfo<UndoCase>& info) {
    static const char* const sides[] = {"Left", "Right", "Both"};
    return std::string(info.param.command) + sides[info.param.channel];
}

class BenchEditorUndoTest : public testing::TestWithParam<UndoCase> {};

TEST_P(BenchEditorUndoTest, UndoRestoresAndRedoRepeatsWhatIsHeard) {
    const UndoCase& c = GetParam();
    const std::string source = testsupport::fixture(
        "swell-440-left-fade-1000-right-float-5s.wav",
        "-f lavfi -i 'aevalsrc=0.1*t*sin(2*PI*440*t)|0.05*(5-t)*sin(2*PI*1000*t):s=44100:d=5' "
        "-c:a pcm_f32le");
    testsupport::TempDir dir;
    const std::string script = "open " + source + "\nrender " + dir.file("before.wav") +
                               "\nselect 1 2 " + std::to_string(c.channel) + "\n" + c.command +
                               "\nrender " + dir.file("after.wav") + "\nundo\nrender " +
                               dir.file("undone.wav") + "\nredo\nrender " + dir.file("redone.wav") +
                               "\n";
    const EditorRun run = runEditor(script);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    // The source as another decoder reads it, one channel per vector.
    const std::vector<float> interleaved = testsupport::ffmpegDecode(source);
    ASSERT_EQ(interleaved.size(), 2u * 5 * 44100);
    std::vector<float> channels[2];
    for (size_t i = 0; i < interleaved.size(); ++i)
        channels[i % 2].push_back(interleaved[i]);
    const size_t length = c.shortens && c.channel == 2 ? 4 * 44100 : 5 * 44100;
    std::vector<float> expected(2 * length);
    for (size_t i = 0; i < length; ++i)
        for (int side = 0; side < 2; ++side) {
            const bool edited = c.channel == 2 || c.channel == side;
            expected[2 * i + size_t(side)] =
                edited ? c.edited(channels[side], i) : channels[side][i];
        }
    auto maxDifference = [](const std::vector<float>& a, const std::vector<float>& b) {
        if (a.size() != b.size()) return INFINITY;
        float most = 0;
        for (size_t i = 0; i < a.size(); ++i)
            most = std::max(most, std::fabs(a[i] - b[i]));
        return most;
    };
    const std::vector<float> before = testsupport::ffmpegDecode(dir.file("before.wav"));
    const std::vector<float> after = testsupport::ffmpegDecode(dir.file("after.wav"));
    EXPECT_LT(maxDifference(before, interleaved), 1e-6f);
    EXPECT_LT(maxDifference(after, expected), 1e-4f) << "the edit itself";
    EXPECT_LT(maxDifference(testsupport::ffmpegDecode(dir.file("undone.wav")), before), 1e-6f)
        << "undo";
    EXPECT_LT(maxDifference(testsupport::ffmpegDecode(dir.file("redone.wav")), after), 1e-6f)
        << "redo";
}

INSTANTIATE_TEST_SUITE_P(
    Edits, BenchEditorUndoTest,
    testing::Values(UndoCase{"cut", 0, removed, true}, UndoCase{"cut", 2, removed, true},
                    UndoCase{"delete", 1, removed, true}, UndoCase{"delete", 2, removed, true},
                    UndoCase{"fadeout", 0, fadedOut, false},
                    UndoCase{"fadeout", 2, fadedOut, false}, UndoCase{"mute", 1, muted, false},
                    UndoCase{"mute", 2, muted, false}),
    undoCaseName);

TEST(BenchEditorTest, PlaySeeksAndRecordSayWhyNothingIsHeardWithoutAServer) {
    const std::string script = "open " + tone() +
                               "\n"
                               "line 1\nsplit\nline 3\nsplit\n"
                               "line 2\nnext\nplay 0.2\n"
                               "previous\nloop on\nplay 0.2\nloop off\n"
                               "line 5\nplay 0.2\n"
                               "record 0.2\nlength\n";
    const EditorRun run =
        runEditor(script, {}, {QStringLiteral("PULSE_SERVER=unix:/nonexistent/no-server")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    ASSERT_FALSE(run.lines.isEmpty());
    const QString said = run.lines.front();
    EXPECT_TRUE(said.contains(QStringLiteral("sound server"))) << said.toStdString();
    const QStringList expected = {
        said, // once
        "played to 3.000",
        "played to 0.000",    // back to the start of the segment before
        "played to 5.000",    // nothing to play at the end
        "unavailable record", // no server, so no input to record from
        "length 5.000 5.000",
    };
    EXPECT_EQ(run.lines, expected);
}

TEST(BenchEditorTest, TimingPrintsOneLineACommand) {
    const EditorRun run =
        runEditor("open " + tone() + "\nselectall\nfadein\n", {QStringLiteral("--timing")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    static const QRegularExpression took(
        QStringLiteral("^(open|selectall|fadein) took \\d+\\.\\d+ ms$"));
    ASSERT_EQ(run.lines.size(), 3);
    for (const QString& line : run.lines)
        EXPECT_TRUE(took.match(line).hasMatch()) << line.toStdString();
}

TEST(BenchEditorTest, StopsAtABadLineWithStatusTwo) {
    const char* bad[] = {"frobnicate\n", "select 1 x 2\n", "select 1 2 3\n", "zoom\n",
                         "line 1 2\n",   "copy now\n",     "drop 4\n",       "play\n",
                         "play x\n",     "loop maybe\n",   "record\n",       "next 1\n"};
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        const EditorRun run = runEditor(std::string("length\n") + line + "length\n");
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.lines, QStringList{"length 0.000 0.000"}); // nothing after the bad line
        EXPECT_TRUE(run.err.contains(":2:")) << run.err.toStdString();
    }
}

} // namespace

// A line between two frames (a click or a key step lands anywhere) edits at the nearest frame
// boundary: no frame is lost or doubled, the last one included.
TEST(BenchEditorTest, EditsBetweenFramesKeepEveryOtherFrameOnce) {
    const std::string source = testsupport::fixture(
        "frame-count-float-2s.wav",
        "-f lavfi -i 'aevalsrc=n/1048576|n/1048576:s=44100:d=2' -c:a pcm_f32le");
    testsupport::TempDir dir;
    const EditorRun run =
        runEditor("open " + source + "\nselect 0.14718 0.500011 2\ncut\nline 1.0000113\n" +
                  "silence 0.00012345\nrender " + dir.file("out.wav") + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const std::vector<float> out = testsupport::ffmpegDecode(dir.file("out.wav"));
    // Kept: frames 0..6490 and 22051..88199, with 5 frames of silence at 1 s (44100) between.
    std::vector<float> expected;
    auto keep = [&](int from, int to) {
        for (int n = from; n < to; ++n)
            expected.insert(expected.end(), 2, float(n) / 1048576.0f);
    };
    keep(0, 6491);
    keep(22050, 22050 + (44100 - 6491));
    expected.insert(expected.end(), 2 * 5, 0.0f);
    keep(22050 + (44100 - 6491), 88200);
    ASSERT_EQ(out.size(), expected.size());
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_EQ(out[i], expected[i]) << "frame " << i / 2;
}
