// Runs `tessaro-bench editor`: the lines it prints and its exit status are what scripts rely on.
#include "EditorDriverRun.h"
#include "Fixtures.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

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
