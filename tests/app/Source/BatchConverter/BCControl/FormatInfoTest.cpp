/*
 * Checks how FormatInfo turns a property-list table of audio formats into lists of choices,
 * numeric values and filled output records, and how it answers when the table or the question is
 * wrong. The fixture tests parse kTable, a small table with known and partly malformed entries, so
 * expected numbers can be read off it. The load test feeds unreadable input and expects an empty
 * table that still answers queries. The resource tests read the bundled table and check its data:
 * defaults, options, short names, tag kinds and editor numbers. Throughout, a failed lookup shows
 * as an empty string, an empty list, an invalid value or zero.
 */
#include "BatchConverter/BCControl/FormatInfo.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

// Every kind of value the table may hold: integers, reals, numeric texts, a text with a unit,
// a format without a bit rate and one whose default names no option.
const char kTable[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>Lossy(*.lsy)</key>
  <dict>
    <key>SampleRate</key>
    <dict>
      <key>ValueArray</key>
      <array>
        <dict><key>Show</key><string>44100 Hz</string>
              <key>Value</key><integer>44100</integer></dict>
        <dict><key>Show</key><string>Odd</string><key>Value</key><real>44100.9</real></dict>
        <dict><key>Show</key><string>Text</string><key>Value</key><string>22050.7</string></dict>
        <dict><key>Show</key><string>Unit</string><key>Value</key><string> 32000 Hz</string></dict>
        <dict><key>Show</key><string>Junk</string><key>Value</key><string>fast</string></dict>
        <dict><key>Show</key><string>Negative</string>
              <key>Value</key><integer>-8000</integer></dict>
        <dict><key>Show</key><string>Huge</string><key>Value</key><real>1e30</real></dict>
        <dict><key>Show</key><string>Odd</string><key>Value</key><integer>8000</integer></dict>
      </array>
      <key>Default</key>
      <string>44100 Hz</string>
    </dict>
    <key>Channel</key>
    <dict>
      <key>ValueArray</key>
      <array>
        <dict><key>Show</key><string>Mono</string><key>Value</key><string>mono</string></dict>
        <dict><key>Show</key><string>Stereo</string><key>Value</key><string>stereo</string></dict>
        <dict><key>Show</key><string>Number</string><key>Value</key><integer>2</integer></dict>
      </array>
      <key>Default</key>
      <string>Stereo</string>
    </dict>
    <key>BitRate</key>
    <dict>
      <key>ValueArray</key>
      <array>
        <dict><key>Show</key><string>128 kbps</string><key>Value</key><integer>128</integer></dict>
        <dict><key>Show</key><string>320 kbps</string><key>Value</key><string>320</string></dict>
        <dict><key>Show</key><string>Fraction</string><key>Value</key><real>0.0015</real></dict>
        <dict><key>Show</key><string>Missing</string></dict>
      </array>
      <key>Default</key>
      <string>128 kbps</string>
    </dict>
    <key>Codec</key>
    <dict><key>Default</key><string>mp3</string></dict>
    <key>PathExtention</key>
    <string>lsy</string>
  </dict>
  <key>Lossless(*.lls)</key>
  <dict>
    <key>SampleRate</key>
    <dict>
      <key>ValueArray</key>
      <array>
        <dict><key>Show</key><string>48000 Hz</string>
              <key>Value</key><integer>48000</integer></dict>
      </array>
      <key>Default</key>
      <string>96000 Hz</string>
    </dict>
    <key>Channel</key>
    <dict>
      <key>ValueArray</key>
      <array>
        <dict><key>Show</key><string>Mono</string><key>Value</key><string>mono</string></dict>
      </array>
      <key>Default</key>
      <string>Mono</string>
    </dict>
    <key>Codec</key>
    <dict><key>Default</key><string>flac</string></dict>
    <key>PathExtention</key>
    <string>lls</string>
  </dict>
  <key>Broken(*.brk)</key>
  <string>not an entry</string>
  <key>Damaged(*.dmg)</key>
  <dict>
    <key>SampleRate</key>
    <array><string>44100</string></array>
    <key>Channel</key>
    <dict>
      <key>ValueArray</key>
      <array>
        <string>Stereo</string>
        <dict><key>Show</key><string>Mono</string><key>Value</key><string>mono</string></dict>
      </array>
    </dict>
    <key>BitRate</key>
    <dict><key>ValueArray</key><string>128</string></dict>
    <key>Codec</key>
    <string>mp3</string>
    <key>PathExtention</key>
    <integer>3</integer>
  </dict>
</dict>
</plist>
)";

// These must match the keys in kTable character for character, since the fixture tests look
// formats up by the full name, pattern included.
const QString kLossy = "Lossy(*.lsy)";
const QString kLossless = "Lossless(*.lls)";
const QString kDamaged = "Damaged(*.dmg)";

class FormatInfoTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for every test, so the table is parsed afresh each
    // time and no test sees another's state.
    FormatInfo info = FormatInfo::fromBytes(QByteArray(kTable));
};

TEST_F(FormatInfoTest, KeepsTableOrderAndSkipsEntriesThatAreNotDictionaries) {
    // The comparison depends on order. The table has Lossy, Lossless, Broken, Damaged; sorted keys
    // would put Damaged first and fail here. Broken drops out because its value is a string, not a
    // dictionary.
    EXPECT_EQ(info.formatNames(), QStringList({kLossy, kLossless, kDamaged}));
    EXPECT_FALSE(info.hasFormat("Broken(*.brk)"));
}

TEST_F(FormatInfoTest, PartsOfTheWrongTypeReadAsMissing) {
    // In the Damaged entry the codec is a bare string instead of a dictionary with a default, and
    // the extension is an integer instead of a string. Neither is converted; both read as empty.
    EXPECT_TRUE(info.getCodecWithFormat(kDamaged).isEmpty());
    EXPECT_TRUE(info.pathExtentionWithFormat(kDamaged).isEmpty());
    // The sample rate is an array where a dictionary belongs. The bit rate below is a dictionary,
    // but its ValueArray is a string, so the type has to be checked at both levels.
    EXPECT_TRUE(info.getResultsDicFor("SampleRate", kDamaged).array.isEmpty());
    EXPECT_TRUE(info.getResultsDicFor("BitRate", kDamaged).array.isEmpty());
    // A bad element costs only itself: the bare string "Stereo" is skipped and the dictionary
    // after it still gives "Mono". This part has no Default key, so the default title is empty.
    const FormatInfo::Choices channels = info.getResultsDicFor("Channel", kDamaged);
    EXPECT_EQ(channels.array, QStringList({"Mono"}));
    EXPECT_TRUE(channels.defaultSelect.isEmpty());
    // With no default title there is no option to look up, so the layout stays 0 although "Mono"
    // is on offer.
    EXPECT_EQ(info.defaultMovieFormatFor(kDamaged).channel_layout, 0u);
}

TEST_F(FormatInfoTest, ChoicesListTitlesInOrderWithTheDefault) {
    const FormatInfo::Choices channels = info.getResultsDicFor("Channel", kLossy);
    EXPECT_EQ(channels.array, QStringList({"Mono", "Stereo", "Number"}));
    EXPECT_EQ(channels.defaultSelect, "Stereo");

    // Three ways to get an empty list: the format has no such part, the part has a default but no
    // ValueArray, and the format itself is unknown.
    EXPECT_TRUE(info.getResultsDicFor("BitRate", kLossless).array.isEmpty());
    EXPECT_TRUE(info.getResultsDicFor("Codec", kLossy).array.isEmpty());
    EXPECT_TRUE(info.getResultsDicFor("SampleRate", "Nope").array.isEmpty());
}

// Two options are titled "Odd", 44100.9 and later 8000, so the expected 44100 proves both the
// truncation and that the first match is taken. Text is read up to where the number ends:
// "22050.7" gives 22050 and " 32000 Hz" gives 32000. Text without a number, a negative rate and
// 1e30, which does not fit in 32 bits, all give 0.
TEST_F(FormatInfoTest, SampleRateIsTheFloatValueTruncated) {
    const struct {
        const char* title;
        int32_t hz;
    } cases[] = {
        {"44100 Hz", 44100}, {"Odd", 44100},  // first option with the title wins
        {"Text", 22050},     {"Unit", 32000}, // numeric text, leading spaces and a unit
        {"Junk", 0},         {"Negative", 0}, {"Huge", 0}, {"No such title", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(info.sampleRateFor(kLossy, c.title), c.hz) << c.title;
}

// "Fraction" holds 0.0015, and 0.0015 × 1000 = 1.5, which becomes 1. Truncating before multiplying
// would give 0 and rounding would give 2, so this case fixes the order of the steps. The value 320
// is stored as text and must scale like the integer 128. An option without a value and a format
// without bit rates both give 0.
TEST_F(FormatInfoTest, BitRateIsKilobitsTimesAThousandTruncated) {
    const struct {
        QString format;
        const char* title;
        int32_t bps;
    } cases[] = {
        {kLossy, "128 kbps", 128000}, {kLossy, "320 kbps", 320000}, {kLossy, "Fraction", 1},
        {kLossy, "Missing", 0},       {kLossless, "128 kbps", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(info.bitRateFor(c.format, c.title), c.bps) << c.title;
}

TEST_F(FormatInfoTest, ChannelIsALayoutNameOnly) {
    EXPECT_EQ(info.channelLayoutNameFor(kLossy, "Stereo"), "stereo");
    // "Number" is an existing option, but its value is the integer 2. It is not turned into the
    // text "2", so the answer is the same as for a title that is not in the list.
    EXPECT_TRUE(info.channelLayoutNameFor(kLossy, "Number").isEmpty());
    EXPECT_TRUE(info.channelLayoutNameFor(kLossy, "Quad").isEmpty());
}

TEST_F(FormatInfoTest, ValueLookupAnswersNoneForOtherKeys) {
    // Codec and PathExtention are present in this format, yet they hold no list of options to
    // search. "Missing" below is a listed bit rate title whose entry has no value.
    EXPECT_FALSE(info.getValueWithTypeFormat("Codec", kLossy, "mp3").isValid());
    EXPECT_FALSE(info.getValueWithTypeFormat("PathExtention", kLossy, "lsy").isValid());
    EXPECT_FALSE(info.getValueWithTypeFormat("BitRate", kLossy, "Missing").isValid());
}

TEST_F(FormatInfoTest, MovieFormatFromChosenTitles) {
    // The three titles are resolved separately, and none of them is the format's default, so a
    // record filled from the defaults would fail. "Text" stands for "22050.7" and arrives as
    // 22050.
    const CVFFMovieFileOutputFormat record =
        info.movieFormatFor(kLossy, "Text", "Mono", "320 kbps");
    EXPECT_EQ(record.audio_codec, cv_get_codec_id_by_name("mp3"));
    // The equality above would also hold if both sides were 0, so this shows that the codec was
    // really found.
    EXPECT_NE(record.audio_codec, 0);
    EXPECT_EQ(record.sample_rate, 22050);
    EXPECT_EQ(record.channel_layout, cv_get_channel_layout_by_name("mono"));
    EXPECT_EQ(record.audio_bitrate, 320000);
    // The table says nothing about video, so these fields must come out as zero rather than
    // uninitialised.
    EXPECT_EQ(record.width, 0);
    EXPECT_EQ(record.framerate, 0);
}

TEST_F(FormatInfoTest, DefaultsThatNameNoOptionGiveNothing) {
    // A default that names no option is not replaced by the first one: 48000 is offered, yet the
    // rate is 0. The other parts are still filled in, so one bad default does not empty the whole
    // record.
    const CVFFMovieFileOutputFormat record = info.defaultMovieFormatFor(kLossless);
    EXPECT_EQ(record.audio_codec, cv_get_codec_id_by_name("flac"));
    EXPECT_EQ(record.sample_rate, 0); // "96000 Hz" is not among the options
    EXPECT_EQ(record.channel_layout, cv_get_channel_layout_by_name("mono"));
    EXPECT_EQ(record.audio_bitrate, 0); // no "BitRate" at all
}

TEST_F(FormatInfoTest, UnknownFormatGivesNothing) {
    EXPECT_TRUE(info.getCodecWithFormat("Nope").isEmpty());
    EXPECT_TRUE(info.pathExtentionWithFormat("Nope").isEmpty());
    // An unknown format still yields a record, with these fields zero, so a caller has to look at
    // the fields to notice the failure.
    const CVFFMovieFileOutputFormat record = info.defaultMovieFormatFor("Nope");
    EXPECT_EQ(record.audio_codec, 0);
    EXPECT_EQ(record.sample_rate, 0);
    EXPECT_EQ(record.channel_layout, 0u);
    EXPECT_EQ(record.audio_bitrate, 0);
}

TEST(FormatInfoLoadTest, UnreadableTablesAreEmpty) {
    testsupport::TempDir dir;
    const std::string truncated = dir.file("truncated.plist");
    // Half of the text leaves elements open, so the XML is not well formed. The result must be
    // empty, not whatever was read before the cut.
    testsupport::writeFile(truncated, std::string(kTable, sizeof kTable / 2));
    const std::string arrayRoot = dir.file("array.plist");
    // This one is well-formed XML, but its root is an array, so it has no format names to look up.
    testsupport::writeFile(arrayRoot, "<?xml version=\"1.0\"?><plist version=\"1.0\"><array>"
                                      "<string>x</string></array></plist>");
    const std::string binaryJunk = dir.file("junk.plist");
    // The text begins with the binary property-list signature, followed by bytes that are not a
    // valid body. The length 19 is given because the data contains a zero byte, at which a plain C
    // string would end: 8 for the signature, 4 escaped bytes and 7 letters.
    testsupport::writeFile(binaryJunk, std::string("bplist00\xff\xff\x00\x01garbage", 19));

    // Besides the three written files, the list has a path that does not exist and the temporary
    // folder itself, which exists but cannot be read as a file.
    const QString paths[] = {QString::fromStdString(dir.file("absent.plist")),
                             QString::fromStdString(truncated), QString::fromStdString(arrayRoot),
                             QString::fromStdString(binaryJunk),
                             QString::fromStdString(dir.path().string())};
    for (const QString& path : paths) {
        const FormatInfo info = FormatInfo::fromFile(path);
        EXPECT_TRUE(info.isEmpty()) << path.toStdString();
        // An empty table must still answer queries, here with the names and titles that work on
        // the intact kTable.
        EXPECT_TRUE(info.getCodecWithFormat(kLossy).isEmpty());
        EXPECT_EQ(info.bitRateFor(kLossy, "128 kbps"), 0);
        EXPECT_TRUE(info.getResultsDicFor("SampleRate", kLossy).array.isEmpty());
    }
    EXPECT_TRUE(FormatInfo::fromBytes(QByteArray()).isEmpty());
}

// The bundled table: the seven button formats exist, and every format's defaults name real
// options, a codec the media layer knows and a layout it can parse.
TEST(FormatInfoResourceTest, EveryFormatHasUsableDefaults) {
    const FormatInfo info = FormatInfo::fromResource();
    for (const char* name :
         {"M4A - MPEG-4 Audio(*.m4a)", "MP3 - MPEG Layer-3 Audio(*.mp3)",
          "AAC - Advanced Audio Coding(*.aac)", "M4R - MPEG-4 Audio(*.m4r)",
          "WMA - Windows Media Audio(*.wma)", "FLAC - Raw Audio(*.flac)", "Audio IFF(*.aiff)"})
        EXPECT_TRUE(info.hasFormat(name)) << name;

    // Both sets are filled as the loop runs, so a repeated name is reported at its second
    // appearance.
    QSet<QString> seen, shortNames;
    for (const QString& format : info.formatNames()) {
        SCOPED_TRACE(format.toStdString());
        EXPECT_FALSE(seen.contains(format));
        seen.insert(format);
        const QString shortName = info.shortNameWithFormat(format);
        EXPECT_FALSE(shortName.isEmpty());
        // Short names have to be unique because formatForName maps them back to one format; with a
        // duplicate, the round trip two lines below could not hold for both.
        EXPECT_FALSE(shortNames.contains(shortName)) << shortName.toStdString();
        shortNames.insert(shortName);
        EXPECT_EQ(info.formatForName(shortName.toUpper()), format);
        EXPECT_FALSE(info.pathExtentionWithFormat(format).isEmpty());
        // The extension is stored without its dot.
        EXPECT_FALSE(info.pathExtentionWithFormat(format).startsWith('.'));
        for (const char* key : {"SampleRate", "Channel", "BitRate"}) {
            const FormatInfo::Choices choices = info.getResultsDicFor(key, format);
            // Sample rate and channel must have a default that is among their options. A format
            // may have no bit rates at all, but if it lists some, the same rule applies. The keys
            // are C strings, so they are compared by text and not by pointer.
            if (qstrcmp(key, "BitRate") != 0 || !choices.array.isEmpty()) {
                EXPECT_TRUE(choices.array.contains(choices.defaultSelect)) << key;
            }
        }
        const CVFFMovieFileOutputFormat record = info.defaultMovieFormatFor(format);
        EXPECT_NE(record.audio_codec, 0);
        EXPECT_GT(record.sample_rate, 0);
        EXPECT_NE(record.channel_layout, 0u);
        // The default record has a bit rate exactly when the format offers a choice of them. The
        // test fails both for a listed default that cannot be read and for a rate that appears
        // without any options.
        const bool hasBitRate = !info.getResultsDicFor("BitRate", format).array.isEmpty();
        EXPECT_EQ(record.audio_bitrate > 0, hasBitRate);
        // Every option, not only the defaults, must be readable.
        for (const QString& title : info.getResultsDicFor("SampleRate", format).array)
            EXPECT_GT(info.sampleRateFor(format, title), 0) << title.toStdString();
        // Each title goes through two steps, title to layout name and name to layout, and a break
        // in either ends in 0. The temporary from toUtf8 lives until the whole expression ends, so
        // the pointer stays valid during the call.
        for (const QString& title : info.getResultsDicFor("Channel", format).array)
            EXPECT_NE(cv_get_channel_layout_by_name(
                          info.channelLayoutNameFor(format, title).toUtf8().constData()),
                      0u)
                << title.toStdString();
        for (const QString& title : info.getResultsDicFor("BitRate", format).array)
            EXPECT_GT(info.bitRateFor(format, title), 0) << title.toStdString();
    }
}

// Typed names: full names as written, short names in any case; the extension m4a is shared,
// and the short name settles it. Tag kinds and the editor's numbers come from the same table.
TEST(FormatInfoResourceTest, ShortNamesTagKindsAndEditorNumbers) {
    const FormatInfo info = FormatInfo::fromResource();
    using T = Lirotag::FileType;
    // Each row gives the typed name, the full format name expected for it, and that format's tag
    // kind. An empty format means the typed name is not recognised. A tag kind of None does not
    // mean that: wav and opus are known formats that have no tag kind.
    const struct {
        const char* typed;
        const char* format;
        T tags;
    } cases[] = {
        {"m4a", "M4A - MPEG-4 Audio(*.m4a)", T::Mp4},
        {"M4A", "M4A - MPEG-4 Audio(*.m4a)", T::Mp4},
        {"alac", "ALAC - Apple Lossless Audio(*.m4a)", T::Mp4},
        {"Mp3", "MP3 - MPEG Layer-3 Audio(*.mp3)", T::Mpeg},
        {"MP3 - MPEG Layer-3 Audio(*.mp3)", "MP3 - MPEG Layer-3 Audio(*.mp3)", T::Mpeg},
        {"aiff", "Audio IFF(*.aiff)", T::Aiff},
        {"ogg", "OGG - Ogg Vorbis Audio(*.ogg)", T::OggVorbis},
        {"wma", "WMA - Windows Media Audio(*.wma)", T::Asf},
        {"wav", "WAV - Waveform Audio(*.wav)", T::None},
        {"opus", "OPUS - Opus Audio(*.opus)", T::None},
        {"mp3 - mpeg layer-3 audio(*.mp3)", "", T::None}, // full names are not case-folded
        {"vorbis", "", T::None},
        {"", "", T::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(info.formatForName(c.typed), c.format) << c.typed;
        // The tag kind is looked up from the expected name, not from the result of the line above,
        // so an error in name matching does not show up here as well. Rows with an empty format
        // also check that an unknown format has no tag kind.
        EXPECT_EQ(info.tagFileTypeWithFormat(c.format), c.tags) << c.typed;
    }
    // For a path the extension decides, in any letter case. The extensions .M4B and .aif get the
    // kinds used for m4a and aiff, while a path with no extension gets None.
    EXPECT_EQ(info.tagFileTypeForPath("/music/a.M4B"), T::Mp4);
    EXPECT_EQ(info.tagFileTypeForPath("/music/a.aif"), T::Aiff);
    EXPECT_EQ(info.tagFileTypeForPath("/music/a.flac"), T::Flac);
    EXPECT_EQ(info.tagFileTypeForPath("/music/a.wav"), T::None);
    EXPECT_EQ(info.tagFileTypeForPath("/music/noextension"), T::None);

    // This is an ASSERT because the loop below indexes the list up to 10; a shorter list must end
    // the test here.
    ASSERT_EQ(FormatInfo::editorShortNames().size(), 11);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(info.shortNameWithFormat(info.editorFormatForNumber(i)),
                  FormatInfo::editorShortNames()[i]);
    // Valid numbers run from 0 to 10, so 11 and -1 are the nearest values outside on either side.
    EXPECT_TRUE(info.editorFormatForNumber(11).isEmpty());
    EXPECT_TRUE(info.editorFormatForNumber(-1).isEmpty());
    // The number 0 is in range, but a default-constructed FormatInfo has no table in which to find
    // its format.
    EXPECT_TRUE(FormatInfo().editorFormatForNumber(0).isEmpty());
}

} // namespace
