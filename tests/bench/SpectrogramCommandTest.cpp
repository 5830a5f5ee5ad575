// The spectrogram's commands of tessaro-bench: their printed lines and exit statuses are what
// scripts rely on.
#include "EditorDriverRun.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Only the last two lines are checked, so the command may print others before them. The times
// depend on the machine and are matched by shape, not by value.
TEST(BenchDrawSpectrogramTest, PrintsTheFrameTimesThenThePrecompute) {
    QProcess tool;
    tool.start(QStringLiteral(TESSARO_BENCH),
               {QStringLiteral("draw-spectrogram"), QStringLiteral("60"), QStringLiteral("300"),
                QStringLiteral("3"), QStringLiteral("2")});
    ASSERT_TRUE(tool.waitForFinished(120000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    const QStringList lines =
        QString::fromUtf8(tool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Stops the test before the indexing below could reach in front of the first line.
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("^spectrogram frame median \\d+\\.\\d+ ms, max \\d+\\.\\d+ ms$"))
                    .match(lines[lines.size() - 2])
                    .hasMatch())
        << lines[lines.size() - 2].toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^precomputed in \\d+\\.\\d+ s$"))
                    .match(lines.back())
                    .hasMatch())
        << lines.back().toStdString();

    // Left without its arguments, the command has to print its usage on standard error and end
    // with 2 instead of drawing with defaults.
    QProcess usage;
    usage.start(QStringLiteral(TESSARO_BENCH), {QStringLiteral("draw-spectrogram")});
    ASSERT_TRUE(usage.waitForFinished(60000));
    EXPECT_EQ(usage.exitCode(), 2);
    EXPECT_TRUE(usage.readAllStandardError().contains("usage: tessaro-bench draw-spectrogram"));
}

// A view change that succeeds prints nothing, so the only line is the length, which also shows
// that the script got past all three changes.
TEST(BenchEditorViewTest, ChoosesWhatTheChannelsShowAndRefusesAnythingElse) {
    const auto run = benchtest::runEditor("open " + benchtest::tone() +
                                          "\nview spectrogram\nview both\nview waveform\nlength\n");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.lines, QStringList{QStringLiteral("length 5.000 5.000")});

    // The three lines cover an unknown word, a missing word and one word too many. No file is
    // opened, so the refusal concerns the wording and not the document.
    for (const char* line : {"view sideways", "view", "view both spectrogram"}) {
        SCOPED_TRACE(line);
        const auto refused = benchtest::runEditor(std::string(line) + "\n");
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_TRUE(refused.err.contains(QStringLiteral("usage: view spectrogram|both|waveform")))
            << refused.err.toStdString();
    }
}

} // namespace
