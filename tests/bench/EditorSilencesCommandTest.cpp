// `silences` in `tessaro-bench editor`: marks at the middle of known gaps, one undo step, and
// the window's words when nothing was added.
#include "EditorDriverRun.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using benchtest::EditorRun;
using benchtest::runEditor;

// 60 s of tone with gaps of 2 s at 20, 3.5 s at 41 and 0.8 s at 50.
std::string gaps() {
    // Each not(between(...)) factor is 0 inside its gap and 1 elsewhere, so the product cuts the
    // tone to digital silence there. The middles the tests expect follow from these limits: 21,
    // 42.75 and 50.4 s.
    return testsupport::fixture(
        "tone-440-stereo-44100-60s-gaps-20-41-50.wav",
        "-f lavfi -i \"aevalsrc='0.5*sin(2*PI*440*t)*not(between(t,20,22))*"
        "not(between(t,41,44.5))*not(between(t,50,50.8))':s=44100:d=60\" -ac 2");
}

// The first word is the command's own name and is skipped, so a bare "marks" line gives an empty
// list.
std::vector<double> marksOf(const QString& line) {
    std::vector<double> times;
    const QStringList words = line.split(' ', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < words.size(); ++i)
        times.push_back(words[i].toDouble());
    return times;
}

// The failed size assertion leaves only this helper, not the calling test, but it keeps the loop
// from reading past the shorter list.
void expectNear(const QString& line, const std::vector<double>& middles) {
    SCOPED_TRACE(line.toStdString());
    const std::vector<double> got = marksOf(line);
    ASSERT_EQ(got.size(), middles.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], middles[i], 0.05) << i;
}

// With a minimum of 1.5 s the 0.8 s gap is passed over. Lowering it to 0.5 s adds just that one,
// as the other two gaps already have marks. The two undos then take back both searches, so the
// search from 30 s starts without marks.
TEST(BenchEditorSilencesTest, MarksTheMiddleOfEachGapAsOneUndoStep) {
    const EditorRun run =
        runEditor("open " + gaps() + "\n" + "silences -50 1.5\nmarks\nundo\nmarks\nredo\nmarks\n" +
                  "silences -50 0.5 5\nmarks\n" + // the short gap too
                  "undo\nundo\nselect 30 60 2\nsilences -50 0.5 5\nmarks\n");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    ASSERT_EQ(run.lines.size(), 8) << run.lines.join('\n').toStdString();
    EXPECT_EQ(run.lines[0], "added 2 marks");
    expectNear(run.lines[1], {21, 42.75});
    EXPECT_EQ(run.lines[2], "marks");
    expectNear(run.lines[3], {21, 42.75});
    EXPECT_EQ(run.lines[4], "added 1 marks");
    expectNear(run.lines[5], {21, 42.75, 50.4});
    // Only the selection from 30 s is searched.
    EXPECT_EQ(run.lines[6], "added 2 marks");
    expectNear(run.lines[7], {42.75, 50.4});
    EXPECT_TRUE(run.err.contains("prompt: Added 2 split marks\n")) << run.err.toStdString();
}

// The longest gap is 3.5 s, so a minimum of 5 s finds nothing. With segments of at least 30 s, a
// mark at 21 would leave 21 s before it and one at 42.75 only 17.25 s after it. The malformed last
// line gives status 2, yet the lines printed before it remain.
TEST(BenchEditorSilencesTest, SaysWhyNoMarkWasAdded) {
    const EditorRun run = runEditor("silences -50 1.5\nopen " + gaps() +
                                    "\nsilences -50 5\nsilences -50 1.5 30\nmarks\n"
                                    "silences -50 x\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.lines,
              QStringList({"unavailable silences", "added 0 marks", "added 0 marks", "marks"}));
    EXPECT_TRUE(run.err.contains("prompt: No split marks were added\n  No silence below -50 "
                                 "dBFS lasts 5 s or more between two sounds.\n"))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("  Each silence found would leave a segment shorter than 30 s, "
                                 "or has a split mark already.\n"))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("\"x\" is not a number")) << run.err.toStdString();
}

} // namespace
