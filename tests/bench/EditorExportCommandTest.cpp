// Runs the export commands of `tessaro-bench editor`: tags and a cover on a segment, then the
// window's export, checked with ffprobe.
#include "EditorDriverRun.h"
#include "Fixtures.h"
#include "Probe.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace {

using benchtest::EditorRun;
using benchtest::runEditor;
using benchtest::tone;

std::string cover() {
    return testsupport::fixture("cover-red-16x16.png",
                                "-f lavfi -i color=c=red:s=16x16 -frames:v 1");
}

// One stream or format entry of the file, as ffprobe shows it.
QString probe(const QString& path, const QString& entry) {
    // Trimming removes the line end, so values compare directly with plain text. A tag that is
    // absent comes out as an empty string, which the check of the cleared artist relies on.
    return QString::fromStdString(
               testsupport::ffprobeEntry(path.toStdString(), entry.toStdString()))
        .trimmed();
}

// The inner quotes belong to the script: they keep a format title with spaces together as one
// argument. These are plain character pointers, so they can only be appended to something that is
// already a std::string.
const char* const kMp3 = "\"MP3 - MPEG Layer-3 Audio(*.mp3)\"";
const char* const kFlac = "\"FLAC - Raw Audio(*.flac)\"";

// Tags and covers go to the segment under the edit line, so the script moves the line to 3 s for
// the second segment and to 1 s for the first. A tag command without a value clears the tag.
// Refused covers and folders are printed and the script goes on, hence exit code 0.
TEST(BenchEditorExportTest, TagsTheSegmentAtTheEditLineAndExportsThroughTheWindow) {
    testsupport::TempDir out;
    testsupport::writeFile(out.file("notes.txt"), "not an image\n");
    const std::string folder = out.path().string();
    const std::string script =
        std::string("export ") + folder + " " + kMp3 + "\n" +       // empty document
        "open " + tone() + "\n" +                                   //
        "line 2\nsplit\nline 3\n" +                                 // the segment from 2 s
        "tag title Second part\n" +                                 //
        "tag artist Someone\n" + "tag artist\n" +                   // cleared again
        "tag year 1999abc\n" + "tag track 2\n" + "tag tracks 2\n" + //
        "cover " + cover() + "\n" +                                 //
        "cover " + out.file("notes.txt") + "\n" +                   //
        "line 1\ntag title First\n" +                               // the start segment
        "export " + folder + " " + kMp3 + " --bitrate \"128 kbps\" --sequential\n" + "export " +
        folder + " " + kFlac + " --sample-rate \"22050 Hz\"\n" + "export " + out.file("missing") +
        " " + kFlac + "\n";
    const EditorRun run = runEditor(script);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // In order: the export of the empty document, the refused cover, two MP3 paths with their
    // summary, two FLAC paths with theirs, and the refused folder. The fixed indexes below depend
    // on this layout.
    ASSERT_EQ(run.lines.size(), 9) << run.lines.join('\n').toStdString();
    EXPECT_EQ(run.lines[0], "unavailable export");
    EXPECT_EQ(run.lines[1], QString::fromStdString("refused " + out.file("notes.txt")));
    static const QRegularExpression summary(
        QStringLiteral("^exported 2 files in \\d+\\.\\d\\d s$"));
    EXPECT_TRUE(summary.match(run.lines[4]).hasMatch()) << run.lines[4].toStdString();
    EXPECT_TRUE(summary.match(run.lines[7]).hasMatch()) << run.lines[7].toStdString();
    EXPECT_EQ(run.lines[8], QString::fromStdString("refused " + out.file("missing")));
    // The first export wrote only its own two files; the second wrote two new ones.
    EXPECT_EQ(QDir(QString::fromStdString(folder)).entryList(QDir::Files).size(), 5);

    const QString mp3[] = {run.lines[2], run.lines[3]};
    const QString flac[] = {run.lines[5], run.lines[6]};
    // Missing files are caught here, so that the checks below do not mistake a file that was never
    // written for one with empty tags.
    for (const QString& file : {mp3[0], mp3[1], flac[0], flac[1]})
        ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    EXPECT_TRUE(mp3[1].endsWith("_1.mp3")) << mp3[1].toStdString();
    EXPECT_TRUE(flac[1].endsWith("_1.flac")) << flac[1].toStdString();

    EXPECT_EQ(probe(mp3[0], "format_tags=title"), "First");
    // Only the second segment was given the cover, year and track, so the second file of each
    // format is examined. Its artist was set and then cleared, and must come back empty.
    for (const QString& file : {mp3[1], flac[1]}) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_EQ(probe(file, "format_tags=title"), "Second part");
        EXPECT_EQ(probe(file, "format_tags=artist"), "");
        EXPECT_TRUE(probe(file, "format_tags=date").startsWith("1999"));
        EXPECT_TRUE(probe(file, "format_tags=track").startsWith("2"));
        // The cover comes as a picture stream.
        EXPECT_TRUE(probe(file, "stream=codec_type").contains("video"));
    }
    // The options are checked on the first segment's files, which were given no cover. The source
    // is at 44100 Hz, so 22050 can only come from the option.
    EXPECT_EQ(probe(mp3[0], "stream=bit_rate"), "128000");
    EXPECT_EQ(probe(flac[0], "stream=sample_rate"), "22050");
}

// The export's File names field, as a script types it: names and folders from each segment's
// tags, a clash numbered, and a pattern that is none refused before anything is written.
TEST(BenchEditorExportTest, NamesSegmentFilesFromAPattern) {
    // Both segments share a title, but only the first has an artist and a track. Square brackets
    // enclose parts that vanish when their field is empty, so the first file becomes A_B/01 -
    // Intro: "one".flac and the second just Intro: "one".flac. The slash in A/B turns into an
    // underscore and so does not open another folder level.
    testsupport::TempDir out;
    const std::string folder = out.path().string();
    const std::string script = "open " + tone() + "\n" +
                               "tag title Intro: \"one\"\ntag artist A/B\ntag track 1\n" +
                               "line 1\nsplit\ntag title Intro: \"one\"\n" +
                               "export " + folder + " " + kFlac +
                               " name [{artist}/][{track:02} - ]{title}\n" + "export " + folder +
                               " " + kFlac + " name {titel}\nlength\n";
    const EditorRun run = runEditor(script);
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    // Four lines also mean that the closing length command never ran: the refused pattern ended
    // the script with status 1.
    ASSERT_EQ(run.lines.size(), 4) << run.lines.join('\n').toStdString();
    EXPECT_EQ(run.lines[0], QString::fromStdString(folder + "/A_B/01 - Intro: \"one\".flac"));
    EXPECT_EQ(run.lines[1], QString::fromStdString(folder + "/Intro: \"one\".flac"));
    EXPECT_TRUE(run.lines[2].startsWith("exported 2 files in ")) << run.lines[2].toStdString();
    EXPECT_EQ(run.lines[3], "refused name: unknown field {titel}");
    EXPECT_EQ(probe(run.lines[0], "format_tags=title"), "Intro: \"one\"");
    // Only files directly in the folder are counted. The first segment's file is in the A_B
    // subfolder, which leaves the second segment's file alone here and shows that the refused
    // export added nothing.
    EXPECT_EQ(QDir(QString::fromStdString(folder)).entryList(QDir::Files).size(), 1);
}

// Status 2 stands for a line that cannot be read as a command, status 1 for a well-formed export
// that fails once its settings are applied.
TEST(BenchEditorExportTest, BadLinesStopTheScript) {
    testsupport::TempDir out;
    const std::string folder = out.path().string();
    const struct {
        std::string line;
        int status;
    } cases[] = {
        {"tag\n", 2},
        {"tag rating 5\n", 2},
        {"cover\n", 2},
        {"export " + folder + "\n", 2},
        {"export " + folder + " \"MP3\"\n", 2},
        {"export " + folder + " " + kMp3 + " --bitrate\n", 2},
        {"export " + folder + " " + kMp3 + " --speed fast\n", 2},
        {"export " + folder + " " + kMp3 + " name\n", 2},
        // A title the format does not offer is found only when the settings are chosen.
        {"export " + folder + " " + kFlac + " --bitrate \"128 kbps\"\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // A valid open comes first, so the failure can only come from the line under test. The
        // length command after it would print something if the script went on, which is why the
        // output has to be empty.
        const EditorRun run = runEditor("open " + tone() + "\n" + c.line + "length\n");
        EXPECT_EQ(run.exitCode, c.status) << run.err.toStdString();
        EXPECT_TRUE(run.lines.isEmpty()) << run.lines.join('\n').toStdString();
    }
    // All the cases share this folder, so one look at the end covers them all.
    EXPECT_TRUE(QDir(QString::fromStdString(folder)).isEmpty());
}

TEST(BenchEditorExportTest, AnExportThatCannotWriteSaysWhyAndFails) {
    testsupport::TempDir out;
    // A quarter second: its channel files fit under the limit, its stereo render does not.
    const std::string quarter = testsupport::fixture(
        "tone-440-stereo-44100-250ms.wav",
        "-f lavfi -i sine=frequency=440:sample_rate=44100:duration=0.25 -ac 2");
    const std::string script =
        "open " + quarter + "\nexport " + out.path().string() + " " + kFlac + "\nlength\n";
    // A quarter second is 11025 samples a channel. At 4 bytes each, one channel takes 44100 bytes
    // and fits under the limit of 57344, while the stereo render needs 88200.
    const EditorRun run = runEditor(script, {}, {}, 56 * 1024);
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    const QString printed = run.lines.join('\n');
    // The number in the temporary file's name and its folder change from run to run, so they are
    // matched loosely. The anchors apply to each printed line, because the list is filtered line
    // by line.
    const QRegularExpression failed(QStringLiteral(
        "^export failed: Could not write 'audiotemp_\\d+\\.wav' in .+: No space left on device$"));
    EXPECT_TRUE(run.lines.filter(failed).size() == 1) << printed.toStdString();
    // The window's alert, as the driver prints it.
    EXPECT_TRUE(run.err.contains(QStringLiteral("prompt: Could not write 'audiotemp_")))
        << run.err.toStdString();
    // The alert's detail is printed on its own line, indented by two spaces below the prompt.
    EXPECT_TRUE(run.err.contains(QStringLiteral("\n  No file was written.\n")))
        << run.err.toStdString();
    EXPECT_FALSE(run.lines.filter(QRegularExpression(QStringLiteral("^length"))).size())
        << "the script stops at the failure";
    // The failed export must not leave a partial file behind in the target folder.
    EXPECT_TRUE(QDir(QString::fromStdString(out.path().string())).isEmpty());
}

} // namespace
