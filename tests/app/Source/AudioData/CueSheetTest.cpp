/*
 * Checks that the bytes of a cue sheet become tracks with start positions, audio paths and tags,
 * and that a bad sheet gives one exact line of error. Most tests go through parse(), which works
 * on bytes in memory with a fixed folder and sheet name, so the audio they name need not exist.
 * The last two write real files into a temporary folder, because CueSheet::read also looks at the
 * sheet and its audio on disk. Starts are counted in frames of 1/75 second from the beginning of
 * the audio file that holds the track. Error texts are compared whole, so rewording a message
 * means changing it here too.
 */
#include "AudioData/CueSheet.h"

#include "Editor/Model/ID3Information.h"

#include "Fixtures.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

#include <map>

namespace {

// Accents in every text a sheet carries; the encodings below must all give them back.
const char* const kSheet = "REM GENRE \"Chanson française\"\n"
                           "REM DATE 1998\n"
                           "REM COMMENT \"Ripped with care\"\n"
                           "REM DISCNUMBER 2\n"
                           "REM TOTALDISCS 3\n"
                           "PERFORMER \"Zoë Brûlé\"\n"
                           "SONGWRITER \"Anaïs\"\n"
                           "TITLE \"Café Noël\"\n"
                           "FILE \"image.flac\" WAVE\n"
                           "  TRACK 01 AUDIO\n"
                           "    TITLE \"Été\"\n"
                           "    INDEX 01 00:00:00\n"
                           "  TRACK 02 AUDIO\n"
                           "    TITLE \"Deux à deux\"\n"
                           "    PERFORMER \"Müller\"\n"
                           "    REM COMMENT \"live\"\n"
                           "    INDEX 00 00:01:00\n"
                           "    INDEX 01 00:01:37\n"
                           "  TRACK 03 AUDIO\n"
                           "    TITLE \"Œuvre – fin\"\n"
                           "    INDEX 01 00:03:01\n";

// Gives the bytes a file in the named encoding would hold. Three names return early; whatever is
// left is taken as UTF-16, big-endian unless the name is exactly "utf-16le bom", so a misspelt
// name yields big-endian bytes and no error.
QByteArray encoded(const QString& text, const char* encoding) {
    const std::string name = encoding;
    if (name == "utf-8") return text.toUtf8();
    if (name == "utf-8 bom") return "\xef\xbb\xbf" + text.toUtf8();
    if (name == "windows-1252") {
        // Every character of the sheet is in the code page: Latin-1 but for Œ and –.
        QByteArray bytes;
        // The cast keeps only the low byte of a character, which is right for é (0xE9 stays 0xE9)
        // but not above 0xFF. A new character in kSheet from beyond Latin-1 needs its own case
        // here, as the two below have.
        for (QChar c : text)
            bytes.append(c == QChar(0x152)    ? '\x8c'
                         : c == QChar(0x2013) ? '\x96'
                                              : char(c.unicode()));
        return bytes;
    }
    const bool little = name == "utf-16le bom";
    // The encoder writes no byte order mark unless told to by a flag, so the mark is put in front
    // by hand below, in the same byte order.
    QStringEncoder encoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    return QByteArray(little ? "\xff\xfe" : "\xfe\xff") + QByteArray(encoder(text));
}

// Parses with a fixed folder and sheet name: relative FILE names come back under /music, and every
// error starts with "Cannot use album.cue". Nothing is read from disk for the sheet itself.
bool parse(const QByteArray& bytes, CueSheet* sheet, QString* error) {
    return CueSheet::parse(bytes, QStringLiteral("/music"), QStringLiteral("album.cue"), sheet,
                           error);
}

// Runs the same text through five encodings with two line endings each and expects identical
// results from all ten. The trace names the failing combination, since the checks inside are the
// same each time.
TEST(CueSheetTest, ReadsEveryEncodingAndLineEndingAlike) {
    for (const char* encoding :
         {"utf-8", "utf-8 bom", "utf-16le bom", "utf-16be bom", "windows-1252"}) {
        for (bool crlf : {false, true}) {
            SCOPED_TRACE(std::string(encoding) + (crlf ? " crlf" : " lf"));
            QString text = QString::fromUtf8(kSheet);
            // The line ends are changed in the text, before it is encoded, so that in UTF-16 the
            // added CR is a full two-byte unit like its neighbours.
            if (crlf) text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
            CueSheet sheet;
            QString error;
            ASSERT_TRUE(parse(encoded(text, encoding), &sheet, &error)) << error.toStdString();
            ASSERT_EQ(sheet.tracks().size(), 3u);
            // INDEX 01, never the pregap's INDEX 00.
            EXPECT_EQ(sheet.tracks()[1].start, 75 + 37);
            // 00:03:01 is three seconds of 75 frames and one more, 226 frames.
            EXPECT_EQ(sheet.tracks()[2].start, 3 * 75 + 1);
            EXPECT_EQ(sheet.tracks()[0].path, QStringLiteral("/music/image.flac"));
            ASSERT_EQ(sheet.pieces().size(), 1u);

            // What a track does not say comes from the head of the sheet: tracks 1 and 3 have no
            // PERFORMER and take "Zoë Brûlé", while track 2 keeps its own "Müller" and its own
            // comment "live". The composer is the sheet's SONGWRITER, and the total is the number
            // of tracks, 3.
            const std::map<int, std::vector<QString>> expected = {
                // title, artist, album, composer, year, genre, number, total, disc, discs, comment
                {0,
                 {"Été", "Zoë Brûlé", "Café Noël", "Anaïs", "1998", "Chanson française", "1", "3",
                  "2", "3", "Ripped with care"}},
                {1,
                 {"Deux à deux", "Müller", "Café Noël", "Anaïs", "1998", "Chanson française", "2",
                  "3", "2", "3", "live"}},
                {2,
                 {"Œuvre – fin", "Zoë Brûlé", "Café Noël", "Anaïs", "1998", "Chanson française",
                  "3", "3", "2", "3", "Ripped with care"}},
            };
            for (const auto& [index, fields] : expected) {
                ID3Information tags;
                sheet.fillID3Information(size_t(index), &tags);
                // The order must match the expected rows. Mind the names: id3TrackOf and id3DiskOf
                // give the number of the track or disc, id3Track and id3Disk the totals.
                const std::vector<QString> got = {
                    tags.id3Title(),  tags.id3Artist(), tags.id3Album(),   tags.id3Composer(),
                    tags.id3Year(),   tags.id3Genre(),  tags.id3TrackOf(), tags.id3Track(),
                    tags.id3DiskOf(), tags.id3Disk(),   tags.id3Comments()};
                EXPECT_EQ(got, fields) << "track " << index + 1;
            }
        }
    }
}

TEST(CueSheetTest, EachTrackStartsInTheFileOfItsIndex01) {
    // The second file's pregap ends the first file (as gap-appended rips keep it), the third's
    // starts its own file: either way the track starts where its INDEX 01 is.
    const QByteArray text = "FILE \"one.wav\" WAVE\n"
                            "  TRACK 01 AUDIO\n"
                            "    INDEX 01 00:00:00\n"
                            "  TRACK 02 AUDIO\n"
                            "    INDEX 00 00:04:00\n"
                            "FILE \"two.wav\" WAVE\n"
                            "    INDEX 01 00:00:00\n"
                            "  TRACK 03 AUDIO\n"
                            "    INDEX 01 00:02:00\n"
                            "FILE \"sub/three.wav\" APE\n" // a type libcue does not know
                            "  TRACK 04 AUDIO\n"
                            "    INDEX 00 00:00:00\n"
                            "    INDEX 01 00:00:30\n";
    CueSheet sheet;
    QString error;
    ASSERT_TRUE(parse(text, &sheet, &error)) << error.toStdString();
    ASSERT_EQ(sheet.pieces().size(), 3u);
    const std::vector<std::pair<QString, std::vector<int>>> pieces = {
        {"/music/one.wav", {0}}, {"/music/two.wav", {1, 2}}, {"/music/sub/three.wav", {3}}};
    // A piece gathers the tracks that start in one audio file, as indexes from 0. Track 2 is
    // announced under one.wav but belongs to two.wav, so one.wav keeps index 0 alone.
    for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(sheet.pieces()[i].path, pieces[i].first);
        EXPECT_EQ(sheet.pieces()[i].tracks, pieces[i].second);
    }
    // Starts count from the beginning of the track's own file, not of the album: 00:02:00 in
    // two.wav is 2 * 75 = 150, whatever the length of one.wav.
    EXPECT_EQ(sheet.tracks()[1].start, 0);
    EXPECT_EQ(sheet.tracks()[2].start, 150);
    EXPECT_EQ(sheet.tracks()[3].start, 30);

    // Lengths in seconds, each beyond the last start in its file: 150 frames are 2.0 s against 2.5
    // s, and 30 frames are 0.4 s against 0.5 s.
    const std::map<QString, double> lengths = {
        {"/music/one.wav", 5.0}, {"/music/two.wav", 2.5}, {"/music/sub/three.wav", 0.5}};
    EXPECT_TRUE(sheet.fitsLengths([&](const QString& path) { return lengths.at(path); }, &error));
    // Now two.wav lasts exactly 2.0 s, the very moment track 3 starts. A start at the end is
    // refused like one after it, since nothing would be left to play. The message counts tracks
    // from 1 and names the file without its folder.
    EXPECT_FALSE(sheet.fitsLengths(
        [&](const QString& path) { return path.endsWith("two.wav") ? 2.0 : 5.0; }, &error));
    EXPECT_EQ(error.toStdString(), "Cannot use album.cue: track 3 starts after the end of two.wav");
}

TEST(CueSheetTest, ABadSheetIsRefusedInOneLineSayingWhy) {
    const QByteArray head = "FILE \"album.flac\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n";
    // Starts must rise strictly: 00:08:74 is 8 * 75 + 74 = 674 frames, one short of the 675 of
    // 00:09:00, and an equal start is refused too. Times are tried at the first value out of
    // range, 60 seconds and 75 frames. The NUL case passes its length, 18, because a QByteArray
    // made from the bare literal would end at the NUL.
    const struct {
        const char* what;
        QByteArray text;
        const char* line;
    } cases[] = {
        {"empty", "\xef\xbb\xbf \r\n", "Cannot use album.cue: it is empty"},
        {"garbage",
         "\x7f"
         "ELF\x02\x01\x01 binary junk\n",
         "Cannot use album.cue: it is not a cue sheet"},
        {"a NUL inside", head + QByteArray("  TRACK 02 AUDIO\0\n", 18),
         "Cannot use album.cue: line 4 is not part of a cue sheet"},
        {"no tracks", "TITLE \"x\"\nFILE \"album.flac\" WAVE\n",
         "Cannot use album.cue: it names no tracks"},
        {"no file", "TRACK 01 AUDIO\n  INDEX 01 00:00:00\n",
         "Cannot use album.cue: track 1 names no audio file"},
        {"out of order",
         head + "  TRACK 02 AUDIO\n    INDEX 01 00:09:00\n"
                "  TRACK 03 AUDIO\n    INDEX 01 00:08:74\n",
         "Cannot use album.cue: track 3 does not start after track 2"},
        {"at the same time", head + "  TRACK 02 AUDIO\n    INDEX 01 00:00:00\n",
         "Cannot use album.cue: track 2 does not start after track 1"},
        {"seconds past 59", head + "  TRACK 02 AUDIO\n    INDEX 01 01:60:00\n",
         "Cannot use album.cue: track 2 has an impossible time 01:60:00"},
        {"frames past 74", head + "  TRACK 02 AUDIO\n    INDEX 01 01:00:75\n",
         "Cannot use album.cue: track 2 has an impossible time 01:00:75"},
        {"no INDEX 01", head + "  TRACK 02 AUDIO\n    INDEX 00 00:05:00\n",
         "Cannot use album.cue: track 2 has no INDEX 01"},
        {"pregap after the start",
         head + "  TRACK 02 AUDIO\n    INDEX 00 00:06:00\n"
                "    INDEX 01 00:05:00\n",
         "Cannot use album.cue: track 2's INDEX 00 comes after its INDEX 01"},
        {"a stray line", head + "  TRACK 02 AUDIO\n    TITEL \"x\"\n",
         "Cannot use album.cue: line 5 is not part of a cue sheet"},
        {"a quote left open", head + "  TRACK 02 AUDIO\n    TITLE \"x\n    INDEX 01 00:05:00\n",
         "Cannot use album.cue: line 5 is not part of a cue sheet"},
        {"a track without its number", head + "  TRACK AUDIO\n",
         "Cannot use album.cue: line 4 is not a TRACK nn TYPE"},
        {"an index before any track", "FILE \"a.wav\" WAVE\nINDEX 01 00:00:00\n",
         "Cannot use album.cue: line 2 is not an INDEX nn mm:ss:ff of a track"},
        {"a data track", head + "  TRACK 02 MODE1/2352\n    INDEX 01 00:05:00\n",
         "Cannot use album.cue: track 2 is not audio"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CueSheet sheet;
        QString error;
        EXPECT_FALSE(parse(c.text, &sheet, &error));
        EXPECT_EQ(error.toStdString(), c.line);
        // Even when the fault is in a later track, the good ones before it are not handed out.
        EXPECT_TRUE(sheet.tracks().empty());
    }
}

// A sheet naming the WAV a ripper wrote finds the file it was encoded to, when there is one.
TEST(CueSheetTest, AMissingFileIsFoundUnderAnotherExtension) {
    testsupport::TempDir dir;
    const std::string sheet = "FILE \"album.wav\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n";
    testsupport::writeFile(dir.file("album.cue"), sheet);
    // Shares the sheet's base name but must not count as a candidate: with the log counted, the
    // first read below would have two to choose from and fail.
    testsupport::writeFile(dir.file("album.log"), "rip log");
    testsupport::writeFile(dir.file("album.flac"), "audio");
    CueSheet read;
    QString error;
    ASSERT_TRUE(CueSheet::read(QString::fromStdString(dir.file("album.cue")), &read, &error))
        << error.toStdString();
    EXPECT_EQ(read.pieces().front().path.toStdString(), dir.file("album.flac"));
    EXPECT_EQ(read.tracks().front().path.toStdString(), dir.file("album.flac"));
    // Two candidates: neither is guessed.
    testsupport::writeFile(dir.file("album.ape"), "audio");
    // The error names the file as the sheet wrote it, album.wav, not the two candidates found in
    // its place.
    EXPECT_FALSE(CueSheet::read(QString::fromStdString(dir.file("album.cue")), &read, &error));
    EXPECT_EQ(error.toStdString(), "Cannot use album.cue: album.wav does not exist");
}

TEST(CueSheetTest, ReadingChecksTheFileAndTheAudioItNames) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("album.cue"),
                           "FILE \"gone.flac\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n");
    testsupport::writeFile(dir.file("dir.cue"),
                           "FILE \"sub\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n");
    std::filesystem::create_directory(dir.path() / "sub");
    std::filesystem::create_directory(dir.path() / "folder.cue");
    // One byte over the limit. It is all blanks, so the expected line also shows that the size is
    // reported rather than the sheet being called empty.
    testsupport::writeFile(dir.file("huge.cue"), std::string(CueSheet::kLargestSheet + 1, ' '));
    // The line starts with the sheet's name, but the reason may lie in either file: dir.cue is
    // readable and its audio "sub" is a folder, while folder.cue is itself a folder.
    const std::pair<const char*, const char*> cases[] = {
        {"album.cue", "Cannot use album.cue: gone.flac does not exist"},
        {"dir.cue", "Cannot use dir.cue: sub is not a regular file"},
        {"folder.cue", "Cannot use folder.cue: it is not a regular file"},
        {"missing.cue", "Cannot use missing.cue: it does not exist"},
        {"huge.cue", "Cannot use huge.cue: it is too large for a cue sheet"},
    };
    for (const auto& [name, line] : cases) {
        CueSheet sheet;
        QString error;
        EXPECT_FALSE(CueSheet::read(QString::fromStdString(dir.file(name)), &sheet, &error));
        EXPECT_EQ(error.toStdString(), line);
    }
}

} // namespace
