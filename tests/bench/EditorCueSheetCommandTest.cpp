// Cue sheets opened in `tessaro-bench editor`: the marks land on each track's first sample, the
// segments export exactly the image's samples with the track's tags, and a bad sheet opens
// nothing and says why in one line.
#include "EditorDriverRun.h"
#include "Fixtures.h"
#include "Probe.h"

#include <QFile>
#include <QProcess>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace {

using benchtest::EditorRun;
using benchtest::runEditor;

// Noise, so that a segment one sample off never matches.
std::string image() {
    // The fixed seed makes the noise the same whenever the fixture is generated. FLAC is lossless,
    // so the decoded image can serve as the reference for the exported segments.
    return testsupport::fixture(
        "noise-pink-stereo-44100-4s.flac",
        "-f lavfi -i anoisesrc=d=4:c=pink:r=44100:a=0.3:seed=7 -ac 2 -c:a flac");
}

// The quotes belong to the script text: the format's name contains spaces and has to reach the
// export command as one argument.
const char* const kFlac = "\"FLAC - Raw Audio(*.flac)\"";

// Track 2 has a pregap that its start ignores, track 3 starts off a whole second.
QString sheetFor(const std::string& audio) {
    // Times are minutes, seconds and CD frames, 75 to a second, so 00:01:37 is 1 s plus 37 frames.
    // Tracks 1 and 3 name no performer of their own, which tests the fallback to the album's. The
    // accented letters make a wrongly guessed encoding visible in the tags.
    return QStringLiteral("REM GENRE \"Chanson française\"\n"
                          "REM DATE 1998\n"
                          "PERFORMER \"Zoë Brûlé\"\n"
                          "TITLE \"Café Noël\"\n"
                          "FILE \"%1\" WAVE\n"
                          "  TRACK 01 AUDIO\n"
                          "    TITLE \"Été\"\n"
                          "    INDEX 01 00:00:00\n"
                          "  TRACK 02 AUDIO\n"
                          "    TITLE \"Deux à deux\"\n"
                          "    PERFORMER \"Müller\"\n"
                          "    INDEX 00 00:01:00\n"
                          "    INDEX 01 00:01:37\n"
                          "  TRACK 03 AUDIO\n"
                          "    TITLE \"Fin\"\n"
                          "    INDEX 01 00:03:01\n")
        .arg(QString::fromStdString(audio));
}

// The ASSERT macros need a function returning void, and a failure here ends only this helper, not
// the test that called it. The file is opened without text mode, so byte order marks and line ends
// are written unchanged.
void writeBytes(const std::string& path, const QByteArray& bytes) {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Turns the sheet into the bytes of one named encoding. A name not matched by the earlier cases
// and not little-endian is written as big-endian UTF-16, so a new encoding needs its own branch.
QByteArray encoded(const QString& text, const std::string& encoding) {
    if (encoding == "utf-8") return text.toUtf8();
    if (encoding == "utf-8 bom") return "\xef\xbb\xbf" + text.toUtf8();
    if (encoding == "windows-1252") return text.toLatin1(); // the sheet is all Latin-1
    const bool little = encoding == "utf-16le bom";
    QStringEncoder encoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    // The encoder writes no byte order mark by default, so it is put in front by hand, in the byte
    // order of the text that follows.
    return QByteArray(little ? "\xff\xfe" : "\xfe\xff") + QByteArray(encoder(text));
}

// The file's tags as mutagen reads them, by lower-case key.
std::map<std::string, std::string> tagsOf(const QString& path) {
    QProcess python;
    // The path is passed as a separate argument with no shell between, so spaces in it need no
    // quoting. Only the first value of each tag is printed.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import mutagen, sys\n"
                                 "f = mutagen.File(sys.argv[1])\n"
                                 "for k, v in f.tags.items(): print(k.lower() + '=' + v[0])\n"),
                  path});
    // Waits at most 30 seconds. If Python fails or prints nothing, the map comes back empty and
    // the tag comparisons in the test fail.
    python.waitForFinished(30000);
    std::map<std::string, std::string> tags;
    // Splits at the first equals sign only, so a value may contain more of them: "title=a=b" gives
    // the key "title" and the value "a=b".
    for (const QString& line : QString::fromUtf8(python.readAllStandardOutput()).split('\n'))
        if (line.contains('='))
            tags[line.section('=', 0, 0).toStdString()] = line.section('=', 1).toStdString();
    return tags;
}

TEST(BenchEditorCueSheetTest, EveryEncodingOpensWithTracksExactToTheSampleAndTheirTags) {
    // The samples are interleaved stereo: two floats per frame. That is why the sizes below are
    // halved and the starts doubled.
    const std::vector<float> whole = testsupport::ffmpegDecode(image());
    ASSERT_FALSE(whole.empty());
    // Track starts in frames at 44100 Hz: CD frame f is sample f × 44100 / 75.
    const size_t starts[] = {0, (75 + 37) * 588, (3 * 75 + 1) * 588, whole.size() / 2};
    // Track 2 has its own performer; the other two inherit the album's.
    const std::map<std::string, std::string> expected[] = {
        {{"title", "Été"}, {"artist", "Zoë Brûlé"}, {"tracknumber", "1"}},
        {{"title", "Deux à deux"}, {"artist", "Müller"}, {"tracknumber", "2"}},
        {{"title", "Fin"}, {"artist", "Zoë Brûlé"}, {"tracknumber", "3"}},
    };
    for (const std::string encoding :
         {"utf-8", "utf-8 bom", "utf-16le bom", "utf-16be bom", "windows-1252"}) {
        SCOPED_TRACE(encoding);
        testsupport::TempDir dir;
        QString text = sheetFor(image());
        // Plain UTF-8 keeps bare line feeds while the other encodings get CR LF, so both kinds of
        // line end are read.
        if (encoding != "utf-8") text.replace("\n", "\r\n");
        writeBytes(dir.file("album.cue"), encoded(text, encoding));
        const EditorRun run = runEditor("open " + dir.file("album.cue") + "\nmarks\nexport " +
                                        dir.path().string() + " " + kFlac + "\n");
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        ASSERT_EQ(run.lines.size(), 5) << run.lines.join('\n').toStdString();
        // The first track starts at zero and gets no mark, so three tracks give two marks: 112 CD
        // frames are 65856 samples, or 1.493 s, and 226 are 132888 samples, or 3.013 s.
        EXPECT_EQ(run.lines[0], "marks 1.493 3.013");
        for (int track = 0; track < 3; ++track) {
            SCOPED_TRACE(track + 1);
            const QString path = run.lines[1 + track];
            const std::vector<float> got = testsupport::ffmpegDecode(path.toStdString());
            // Track 2 runs from frame 65856 to 132888, so 67032 frames or 134064 floats are
            // expected. The exact size also keeps the index into the whole image below within
            // range.
            ASSERT_EQ(got.size(), 2 * (starts[track + 1] - starts[track]));
            // The export writes 24 bits from floats: within one 16-bit step of the image, where
            // a segment a sample off is off by the noise itself.
            float worst = 0;
            for (size_t i = 0; i < got.size(); ++i)
                worst = std::max(worst, std::abs(got[i] - whole[2 * starts[track] + i]));
            EXPECT_LE(worst, 1.0f / 32768);
            std::map<std::string, std::string> tags = tagsOf(path);
            // Looking up a missing key in the map yields an empty string, so an absent tag is
            // reported as a mismatch.
            for (const auto& [key, value] : expected[track])
                EXPECT_EQ(tags[key], value) << key;
            EXPECT_EQ(tags["album"], "Café Noël");
            EXPECT_EQ(tags["genre"], "Chanson française");
            EXPECT_EQ(tags["date"], "1998");
            EXPECT_EQ(tags["tracktotal"], "3");
        }
    }
}

TEST(BenchEditorCueSheetTest, TheFilesOfASheetOpenOneAfterAnotherEachTrackInItsPlace) {
    testsupport::TempDir dir;
    const std::string one = testsupport::fixture(
        "tone-440-stereo-44100-3s.wav",
        "-f lavfi -i sine=frequency=440:duration=3:sample_rate=44100 -ac 2 -c:a pcm_s16le");
    // The two files differ in length, so a track placed from the wrong file's start would give
    // other marks.
    const std::string two = benchtest::tone(); // 5 s
    // Track 2's pregap ends the first file; track 3 begins 2 s into the second.
    testsupport::writeFile(dir.file("discs.cue"), "FILE \"" + one +
                                                      "\" WAVE\n"
                                                      "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                                                      "  TRACK 02 AUDIO\n    INDEX 00 00:02:00\n"
                                                      "FILE \"" +
                                                      two +
                                                      "\" WAVE\n"
                                                      "    INDEX 01 00:00:00\n"
                                                      "  TRACK 03 AUDIO\n    INDEX 01 00:02:15\n");
    const EditorRun run = runEditor("open " + dir.file("discs.cue") + "\nmarks\nlength\n");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Track 2's INDEX 01 is at the start of the second file, which is 3 s into the document. Track
    // 3 is 2 s and 15 of 75 frames further on, 3 + 2.2 = 5.2 s. The length is 3 + 5 = 8 s.
    EXPECT_EQ(run.lines, QStringList({"marks 3.000 5.200", "length 8.000 8.000"}));
}

TEST(BenchEditorCueSheetTest, ABadSheetOpensNothingAndSaysWhyInOneLine) {
    testsupport::TempDir dir;
    // A valid one-track start for the sheets that go wrong later, so the refusal must come from
    // the track added after it. The image lasts 4 s, so an index at 5 s is past its end, while
    // those at 2 s and 1 s are inside it but out of order.
    const std::string head =
        "FILE \"" + image() + "\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n";
    const struct {
        const char* name;
        std::string text;
        const char* line;
    } cases[] = {
        {"gone.cue", "FILE \"gone.flac\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n",
         "Cannot use gone.cue: gone.flac does not exist"},
        {"past.cue", head + "  TRACK 02 AUDIO\n    INDEX 01 00:05:00\n",
         "Cannot use past.cue: track 2 starts after the end of noise-pink-stereo-44100-4s.flac"},
        {"order.cue",
         head + "  TRACK 02 AUDIO\n    INDEX 01 00:02:00\n"
                "  TRACK 03 AUDIO\n    INDEX 01 00:01:00\n",
         "Cannot use order.cue: track 3 does not start after track 2"},
        {"garbage.cue", "\x01\x02 not a sheet at all",
         "Cannot use garbage.cue: it is not a cue sheet"},
        {"notaudio.cue",
         "FILE \"" + dir.file("notes.txt") + "\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n",
         "Cannot use notaudio.cue: notes.txt holds no audio Tessaro can read"},
    };
    // Has to exist before its sheet is opened; otherwise the refusal would be about a missing file
    // and not about its content.
    testsupport::writeFile(dir.file("notes.txt"), "just words\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::writeFile(dir.file(c.name), c.text);
        const EditorRun run = runEditor("open " + dir.file(c.name) + "\nlength\nmarks\n");
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // A refused sheet doesn't stop the script: the exit status stays 0 and the later commands
        // run, showing a document still empty, with zero length and no marks.
        EXPECT_EQ(run.lines, QStringList({QString::fromStdString("refused " + dir.file(c.name)),
                                          "length 0.000 0.000", "marks"}));
        // The line feed is part of the match, so the reason must end there, with nothing added on
        // the same line.
        EXPECT_TRUE(run.err.contains(QStringLiteral("prompt: %1\n").arg(QString::fromUtf8(c.line))))
            << run.err.toStdString();
    }
}

} // namespace
