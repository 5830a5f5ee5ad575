// The effect commands of `tessaro-bench editor`: the lines they print are what scripts rely on.
#include "EditorDriverRun.h"
#include "Fixtures.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using benchtest::EditorRun;
using benchtest::runEditor;
using benchtest::tone;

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
    const auto measured = testsupport::ffmpegEbur128({dir.file("out.wav")});
    EXPECT_NEAR(measured.integrated, -16, 0.3);
}

TEST(BenchEditorEffectTest, AMalformedEffectLineStopsTheScript) {
    for (const char* line : {"gain", "gain loud", "gain 3 4", "normalize", "normalize peak",
                             "normalize rms -3", "repeat 2"}) {
        SCOPED_TRACE(line);
        const EditorRun run = runEditor(std::string(line) + "\n");
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.lines.isEmpty());
    }
}

} // namespace
