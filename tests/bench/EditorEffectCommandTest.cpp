// The effect commands of `tessaro-bench editor`: the lines they print are what scripts rely on.
#include "EditorDriverRun.h"
#include "Fixtures.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using benchtest::EditorRun;
using benchtest::runEditor;
using benchtest::tone;

// Every effect command here prints one line, so the nine expected lines pair off with the nine
// gain, repeat and normalize commands in script order. Opening, selecting, muting and rendering
// print nothing. An effect that is unavailable does not stop the script, which is why the exit
// code is still 0 after five refusals.
TEST(BenchEditorEffectTest, EachEffectSaysWhetherItWasAppliedAndWhyNot) {
    testsupport::TempDir dir;
    const std::string script = "gain 6\n"
                               "repeat\n"
                               "open " +
                               tone() +
                               "\n"
                               "repeat\n"
                               "select 1 2 2\n"
                               "gain 60\n"
                               "gain 3\n"
                               "select 3 4 0\n"
                               "repeat\n"
                               "normalize peak -1 each\n"
                               "mute\n"
                               "select 3 4 0\n"
                               "normalize peak -1\n"
                               "selectall\n"
                               "normalize loudness -16\n"
                               "render " +
                               dir.file("out.wav") + "\n";
    const EditorRun run = runEditor(script);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The first two refusals come before the file is opened, the third because repeat has nothing
    // to go back to. Gain 60 is over the +40 dB limit, and gain 3 then goes through on the same
    // selection. Muting is what makes the later peak normalize fail, as a silent stretch has no
    // peak to scale from.
    const QStringList expected = {
        "unavailable gain: the document is empty",
        "unavailable repeat: the document is empty",
        "unavailable repeat: no effect has been applied yet",
        "unavailable gain: the gain must lie between -40 and +40 dB",
        "applied gain",
        "applied repeat",
        "applied normalize peak",
        "unavailable normalize peak: the selection is silent, there is no peak to bring up",
        "applied normalize loudness",
    };
    EXPECT_EQ(run.lines.join('\n').toStdString(), expected.join('\n').toStdString())
        << run.err.toStdString();
    // The printed line only claims success, so the rendered file is measured too: its integrated
    // loudness has to lie within 0.3 of the -16 asked for.
    const auto measured = testsupport::ffmpegEbur128({dir.file("out.wav")});
    EXPECT_NEAR(measured.integrated, -16, 0.3);
}

// Learning has to come before reducing, so the first reduce is refused. The 0.05 s selection is
// under the 0.1 s minimum. Moving the edit line drops the selection, and learning then takes in
// the whole document.
TEST(BenchEditorEffectTest, NoiseIsLearnedThenReducedOnTheWorker) {
    const std::string script = "open " + tone() +
                               "\n"
                               "noise reduce 12\n"
                               "select 0 0.05 2\n"
                               "noise learn\n"
                               "line 0\n"
                               "noise learn\n" // nothing selected: the whole document
                               "select 0 1 2\n"
                               "noise learn\n"
                               "select 2 4 2\n"
                               "noise reduce 12\n"
                               "select 1 2 0\n"
                               "repeat\n"
                               "length\n";
    const EditorRun run = runEditor(script);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The closing length shows that neither the reduction nor its repeat on another stretch made
    // the document longer or shorter than its 5 s.
    const QStringList expected = {
        "unavailable noise reduce: learn the noise from a stretch of pure noise first",
        "unavailable noise learn: the selection is shorter than 0.1 s",
        "applied noise learn",
        "applied noise learn",
        "applied noise reduce",
        "applied repeat",
        "length 5.000 5.000",
    };
    EXPECT_EQ(run.lines.join('\n').toStdString(), expected.join('\n').toStdString())
        << run.err.toStdString();
}

// A full disk (here a file-size limit the channel files fit under and the cleaned audio does
// not) is told, and the document stays as it was.
TEST(BenchEditorEffectTest, CleanedAudioThatCannotBeWrittenIsToldAndChangesNothing) {
    // The length after the undo is the real check. Had the failed reduction left an undo step, the
    // undo would take back that step and the length would still be 5.000.
    const std::string script = "open " + tone() +
                               "\n"
                               "select 0 1 2\n"
                               "noise learn\n"
                               "line 0\n"
                               "noise reduce 12\n"
                               "undo\n"
                               "length\n";
    // Five seconds at 44100 Hz are 220500 samples a channel. At 4 bytes a sample, one channel
    // takes 882000 bytes and fits under the limit of 1000000, while two channels together take
    // 1764000 and do not.
    const EditorRun run = runEditor(script, {}, {}, 1000000);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The size is asserted because the checks below index the lines directly, and a shorter list
    // must end the test first.
    ASSERT_EQ(run.lines.size(), 3) << run.lines.join('\n').toStdString();
    EXPECT_EQ(run.lines[0], "applied noise learn");
    EXPECT_TRUE(run.lines[1].startsWith(
        "unavailable noise reduce: the cleaned audio could not be written: Not enough space in "))
        << run.lines[1].toStdString();
    // The undo takes back the opening: the noise reduction left no step of its own.
    EXPECT_EQ(run.lines[2], "length 0.000 0.000");
}

// The process is started by hand because runEditor always puts the editor command first, and this
// is a different one.
TEST(BenchEffectBenchTest, PrintsTheDenoiseSpeed) {
    QProcess tool;
    tool.start(QStringLiteral(TESSARO_BENCH),
               {QStringLiteral("effect-bench"), QString::fromStdString(tone())});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    // The newline in front means the speed cannot be the first thing printed, and the end anchor
    // keeps other text from following it. A line such as "denoise 41.3x real time" matches, with
    // exactly one decimal.
    static const QRegularExpression line(QStringLiteral("\\ndenoise \\d+\\.\\dx real time\\n$"));
    const QString out = QString::fromUtf8(tool.readAllStandardOutput());
    EXPECT_TRUE(line.match(out).hasMatch()) << out.toStdString();
}

// No document is opened, so a line accepted by mistake would print an "unavailable" message and
// end with 0, as in the first test. Status 2 with no output shows that the words of the line are
// checked before the state of the document.
TEST(BenchEditorEffectTest, AMalformedEffectLineStopsTheScript) {
    for (const char* line :
         {"gain", "gain loud", "gain 3 4", "normalize", "normalize peak", "normalize rms -3",
          "repeat 2", "noise", "noise reduce", "noise learn 3", "noise reduce much"}) {
        SCOPED_TRACE(line);
        const EditorRun run = runEditor(std::string(line) + "\n");
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.lines.isEmpty());
    }
}

} // namespace
