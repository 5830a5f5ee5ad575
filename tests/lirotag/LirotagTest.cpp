/*
 * Writes tags into one-second tones of six formats and checks the result three ways: read back
 * through another Lirotag, inspected with TagLib, and listed by ffprobe. A test copies a tone into
 * its own temporary directory, gives path and type to setMp3MusicPath_, sets fields and then
 * updates, replaces or clears. setEveryField and expectEveryField share one set of values, so a
 * change to one needs the same change in the other. Some tests cap the file size to make writes
 * fail, then judge the returned outcome, the bytes and the directory's contents.
 */
#include "Lirotag.h"

#include "FileSizeLimit.h"
#include "Fixtures.h"
#include "Probe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <taglib/aifffile.h>
#include <taglib/asffile.h>
#include <taglib/attachedpictureframe.h>
#include <taglib/flacfile.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/textidentificationframe.h>
#include <taglib/vorbisfile.h>
#include <taglib/xiphcomment.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <tuple>

namespace {

using testsupport::TempDir;

// The trailing space matters: toneIn appends the codec options directly to this text.
const char* const kTone = "-f lavfi -i sine=frequency=440:duration=1 -ac 2 -ar 44100 ";

// A fresh copy of a one-second stereo tone in the format of `ext`, ffmpeg's own tags included.
std::string toneIn(const TempDir& dir, const std::string& ext) {
    // The keys double as file extensions, and typeOf has to know the same six. at() throws for an
    // extension that is not listed.
    const std::map<std::string, std::string> codec = {
        {"mp3", "-c:a libmp3lame -b:a 128k"}, {"flac", "-c:a flac"},
        {"ogg", "-c:a libvorbis -q:a 3"},     {"m4a", "-c:a aac -b:a 128k"},
        {"wma", "-c:a wmav2 -b:a 128k"},      {"aiff", "-c:a pcm_s16be"}};
    const std::string source =
        testsupport::fixture("tone-440-stereo-1s." + ext, kTone + codec.at(ext));
    const std::string copy = dir.file("tone." + ext);
    // Tests change the copy, so the file that fixture() returned stays as it was. copy_file throws
    // when the target exists, so a directory can take just one tone of each extension.
    std::filesystem::copy_file(source, copy);
    return copy;
}

Lirotag::FileType typeOf(const std::string& ext) {
    const std::map<std::string, Lirotag::FileType> types = {
        {"mp3", Lirotag::FileType::Mpeg},      {"flac", Lirotag::FileType::Flac},
        {"ogg", Lirotag::FileType::OggVorbis}, {"m4a", Lirotag::FileType::Mp4},
        {"wma", Lirotag::FileType::Asf},       {"aiff", Lirotag::FileType::Aiff}};
    return types.at(ext);
}

// A file that cannot be opened gives an empty string and no error.
// AFileThatCannotTakeTheTagsIsUntouchedEitherWay relies on this for its missing file, which
// compares as empty before and after.
std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The length 3 is passed explicitly because the marker is raw bytes, not text. The size check asks
// for more than the marker alone.
bool isJpeg(const TagLib::ByteVector& data) {
    return data.size() > 3 && data.startsWith(TagLib::ByteVector("\xFF\xD8\xFF", 3));
}

// Red with a see-through left half, so a cover that is not written as JPEG would show.
QImage coverWithAlpha() {
    QImage image(64, 48, QImage::Format_ARGB32);
    image.fill(QColor(220, 20, 20));
    // Columns 0 to 31 become transparent black over the red fill. If the alpha were simply dropped
    // they would come out black, with lightness 0, which expectEveryField tells apart from the
    // white it wants.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < 32; ++x)
            image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return image;
}

// The title mixes Latin-1 letters with characters outside Latin-1, so an encoding that cannot hold
// them shows. The numbers 3, 12, 1 and 2 all differ, so a swap of track and disk, or of number and
// total, shows too. The ReplayGain fields are not set here.
void setEveryField(Lirotag& tag) {
    tag.setTagTitle(QStringLiteral("Grüße – 東京"));
    tag.setTagArtist(QStringLiteral("Artist"));
    tag.setTagAlbum(QStringLiteral("Album"));
    tag.setTagComposer(QStringLiteral("Composer"));
    tag.setTagYear(1999);
    tag.setTagTrack(3);
    tag.setTagTotalTracks(12);
    tag.setTagDisk(1);
    tag.setTagTotalDisks(2);
    tag.setTagGenreName(QStringLiteral("Jazz"));
    tag.setTagComments(QStringLiteral("A comment"));
    tag.setImageCover(coverWithAlpha());
}

// The ASSERT on the cover size leaves only this helper, before the pixels are sampled; the calling
// test carries on with its next line.
void expectEveryField(const Lirotag& tag) {
    EXPECT_EQ(tag.tagTitle(), QStringLiteral("Grüße – 東京"));
    EXPECT_EQ(tag.tagArtist(), QStringLiteral("Artist"));
    EXPECT_EQ(tag.tagAlbum(), QStringLiteral("Album"));
    EXPECT_EQ(tag.tagComposer(), QStringLiteral("Composer"));
    EXPECT_EQ(tag.tagYear(), 1999);
    EXPECT_EQ(tag.tagTrack(), 3);
    EXPECT_EQ(tag.tagTotalTracks(), 12);
    EXPECT_EQ(tag.tagDisk(), 1);
    EXPECT_EQ(tag.tagTotalDisks(), 2);
    EXPECT_EQ(tag.tagGenreName(), QStringLiteral("Jazz"));
    EXPECT_EQ(tag.tagComments(), QStringLiteral("A comment"));
    // JPEG has no alpha: the see-through half comes back white, the rest red.
    ASSERT_EQ(tag.imageCover().size(), QSize(64, 48));
    EXPECT_FALSE(tag.imageCover().hasAlphaChannel());
    // Both samples lie 24 columns from the edge at x = 32, one on each side, so JPEG smearing
    // around the edge does not reach them. The limits are loose because JPEG does not keep colours
    // exactly.
    const QColor clear = tag.imageCover().pixelColor(8, 24);
    const QColor red = tag.imageCover().pixelColor(56, 24);
    EXPECT_GT(clear.lightness(), 240);
    EXPECT_GT(red.red(), 180);
    EXPECT_LT(red.green(), 60);
}

// A text counts as missing when it is empty and a number when it is 0. The ReplayGain texts are
// included although setEveryField leaves them out, so tests that did set them need their own
// checks.
void expectEmptyFields(const Lirotag& tag) {
    for (const QString& text :
         {tag.tagTitle(), tag.tagArtist(), tag.tagAlbum(), tag.tagComposer(), tag.tagGenreName(),
          tag.tagComments(), tag.tagReplayGainTrackGain(), tag.tagReplayGainTrackPeak(),
          tag.tagReplayGainAlbumGain(), tag.tagReplayGainAlbumPeak()})
        EXPECT_TRUE(text.isEmpty()) << text.toStdString();
    for (int number :
         {tag.tagYear(), tag.tagTrack(), tag.tagTotalTracks(), tag.tagDisk(), tag.tagTotalDisks()})
        EXPECT_EQ(number, 0);
    EXPECT_TRUE(tag.imageCover().isNull());
}

// What the file itself holds, seen through TagLib directly: the forms other players read.
void expectStoredForm(const std::string& path, const std::string& ext) {
    SCOPED_TRACE("stored form");
    if (ext == "mp3" || ext == "aiff") {
        // Both readers open the same path, and only the one matching the extension is asked. The
        // tag pointer below belongs to its file object, so both objects have to live until the end
        // of this branch.
        TagLib::MPEG::File mpeg(path.c_str());
        TagLib::RIFF::AIFF::File aiff(path.c_str());
        ASSERT_TRUE(ext == "mp3" ? mpeg.hasID3v2Tag() : aiff.hasID3v2Tag());
        EXPECT_FALSE(ext == "mp3" && mpeg.hasID3v1Tag());
        TagLib::ID3v2::Tag* tag = ext == "mp3" ? mpeg.ID3v2Tag() : aiff.tag();
        EXPECT_EQ(tag->header()->majorVersion(), 3u);
        // TagLib shows a 2.3 year frame as its 2.4 form once read, so look at the bytes.
        const std::string bytes = bytesOf(path);
        // In an AIFF file the tag sits inside a chunk and not at offset 0, hence the search for
        // its marker. Cutting at the complete tag size keeps audio bytes, which could hold the
        // same letters by chance, out of the two frame name searches.
        const std::string head = bytes.substr(bytes.find("ID3"), tag->header()->completeTagSize());
        EXPECT_NE(head.find("TYER"), std::string::npos);
        EXPECT_EQ(head.find("TDRC"), std::string::npos);
        // ID3v2 keeps number and total in one text with a slash between them; the Xiph branch
        // below finds them in two separate fields.
        EXPECT_EQ(tag->frameList("TRCK").front()->toString(), "3/12");
        EXPECT_EQ(tag->frameList("TPOS").front()->toString(), "1/2");
        const TagLib::ID3v2::FrameList pictures = tag->frameList("APIC");
        // Exactly one picture: a second would mean the cover was added beside another instead of
        // taking its place. The ASSERT also guards the front() call that follows.
        ASSERT_EQ(pictures.size(), 1u);
        auto* apic = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame*>(pictures.front());
        ASSERT_TRUE(apic);
        EXPECT_EQ(apic->type(), TagLib::ID3v2::AttachedPictureFrame::FrontCover);
        EXPECT_EQ(apic->mimeType(), "image/jpeg");
        EXPECT_EQ(apic->description(), "");
        EXPECT_TRUE(isJpeg(apic->picture()));
    } else if (ext == "flac" || ext == "ogg") {
        // As above, one reader fits the file and the other is ignored. A FLAC file and an Ogg
        // Vorbis file share the comment format, so the field checks serve both.
        TagLib::FLAC::File flac(path.c_str());
        TagLib::Ogg::Vorbis::File vorbis(path.c_str());
        TagLib::Ogg::XiphComment* comment = ext == "flac" ? flac.xiphComment() : vorbis.tag();
        ASSERT_TRUE(comment);
        const TagLib::Ogg::FieldListMap fields = comment->fieldListMap();
        EXPECT_EQ(fields["TRACKNUMBER"].toString(), "3");
        EXPECT_EQ(fields["TRACKTOTAL"].toString(), "12");
        EXPECT_EQ(fields["DISCNUMBER"].toString(), "1");
        EXPECT_EQ(fields["DISCTOTAL"].toString(), "2");
        EXPECT_EQ(fields["DATE"].toString(), "1999");
        // The FLAC cover is looked for in the file's own picture blocks, the Ogg cover inside the
        // comment.
        const TagLib::List<TagLib::FLAC::Picture*> pictures =
            ext == "flac" ? flac.pictureList() : comment->pictureList();
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures.front()->type(), TagLib::FLAC::Picture::FrontCover);
        EXPECT_EQ(pictures.front()->mimeType(), "image/jpeg");
        EXPECT_TRUE(isJpeg(pictures.front()->data()));
    } else if (ext == "wma") {
        TagLib::ASF::File file(path.c_str());
        const TagLib::ASF::AttributeList pictures = file.tag()->attribute("WM/Picture");
        ASSERT_EQ(pictures.size(), 1u);
        const TagLib::ASF::Picture picture = pictures.front().toPicture();
        EXPECT_EQ(picture.type(), TagLib::ASF::Picture::FrontCover);
        EXPECT_EQ(picture.mimeType(), "image/jpeg");
        EXPECT_TRUE(isJpeg(picture.picture()));
    } else {
        // Every extension not named above lands here, which for the formats under test means m4a.
        // MP4 stores number and total as a pair of integers, first the number and then the total.
        TagLib::MP4::File file(path.c_str());
        TagLib::MP4::Tag* tag = file.tag();
        ASSERT_TRUE(tag);
        EXPECT_EQ(tag->item("trkn").toIntPair().first, 3);
        EXPECT_EQ(tag->item("trkn").toIntPair().second, 12);
        EXPECT_EQ(tag->item("disk").toIntPair().first, 1);
        EXPECT_EQ(tag->item("disk").toIntPair().second, 2);
        const TagLib::MP4::CoverArtList covers = tag->item("covr").toCoverArtList();
        ASSERT_EQ(covers.size(), 1u);
        EXPECT_EQ(covers.front().format(), TagLib::MP4::CoverArt::JPEG);
        EXPECT_TRUE(isJpeg(covers.front().data()));
    }
}

// Output that is not valid JSON becomes an empty object. Lookups in it give empty strings and
// zeros, so a failed probe shows up as failed expectations in the calling test.
QJsonObject ffprobe(const std::string& path) {
    return QJsonDocument::fromJson(
               QByteArray::fromStdString(testsupport::ffprobe(
                   path, "-of json -show_entries "
                         "format_tags:stream=codec_name:stream_tags:stream_disposition")))
        .object();
}

// ffprobe spells some keys in upper case for Vorbis comments.
QString tagOf(const QJsonObject& tags, const QString& key) {
    // The first key that matches without regard to case wins. A key that is not there gives an
    // empty string, which the clearing test uses to show that the title is gone.
    for (auto it = tags.begin(); it != tags.end(); ++it)
        if (it.key().compare(key, Qt::CaseInsensitive) == 0) return it.value().toString();
    return {};
}

// The parameter is the file extension, which selects the fixture, the Lirotag type and the branch
// in expectStoredForm.
class LirotagFormatTest : public testing::TestWithParam<std::string> {};

// The writer lives in an inner block and a second object does the reading, so the compared values
// come from the file and not from what the setters left in memory.
TEST_P(LirotagFormatTest, EveryFieldRoundTrips) {
    const std::string ext = GetParam();
    TempDir dir;
    const std::string path = toneIn(dir, ext);
    {
        Lirotag tag;
        tag.setMp3MusicPath_(QString::fromStdString(path), typeOf(ext));
        setEveryField(tag);
        EXPECT_TRUE(tag.updateMp3Tag());
    }
    Lirotag read;
    read.setMp3MusicPath_(QString::fromStdString(path), typeOf(ext));
    expectEveryField(read);
    expectStoredForm(path, ext);

    const QJsonObject probe = ffprobe(path);
    // ffprobe lists the tags of an Ogg file under its audio stream and those of the other formats
    // under the container.
    const QJsonObject tags =
        ext == "ogg" ? probe["streams"][0]["tags"].toObject() : probe["format"]["tags"].toObject();
    EXPECT_EQ(tagOf(tags, "title"), QStringLiteral("Grüße – 東京"));
    EXPECT_EQ(tagOf(tags, "genre"), QStringLiteral("Jazz"));
    // Only the start is compared, because a date may carry more than the year, just as the track
    // below may read "3" or "3/12".
    const QString year = ext == "wma" ? tagOf(tags, "WM/Year") : tagOf(tags, "date");
    EXPECT_TRUE(year.startsWith("1999")) << year.toStdString();
    EXPECT_TRUE(tagOf(tags, "track").startsWith("3")) << tagOf(tags, "track").toStdString();
    // The cover shows as an attached picture stream, named by its type where the format has one.
    QJsonObject cover;
    // With no such stream `cover` stays an empty object, and the codec check below then fails on
    // an empty name.
    for (const QJsonValue stream : probe["streams"].toArray())
        if (stream["disposition"]["attached_pic"].toInt() == 1) cover = stream.toObject();
    EXPECT_EQ(cover["codec_name"].toString(), QStringLiteral("mjpeg"));
    if (ext != "m4a") {
        EXPECT_EQ(tagOf(cover["tags"].toObject(), "comment"), QStringLiteral("Cover (front)"));
    }
}

// The file first gets every field and a cover, so that clearing has something to remove beyond
// what ffmpeg wrote.
TEST_P(LirotagFormatTest, ClearingLeavesNoTagsAndTheAudio) {
    const std::string ext = GetParam();
    TempDir dir;
    const std::string path = toneIn(dir, ext);
    {
        Lirotag tag;
        tag.setMp3MusicPath_(QString::fromStdString(path), typeOf(ext));
        setEveryField(tag);
        tag.updateMp3Tag();
    }
    EXPECT_TRUE(Lirotag::clearMp3MusicTagFromPath(QString::fromStdString(path), typeOf(ext)));
    Lirotag read;
    read.setMp3MusicPath_(QString::fromStdString(path), typeOf(ext));
    expectEmptyFields(read);
    // Empty fields could also come from a tag that is present but holds nothing, so for these two
    // formats the tag itself has to be gone.
    if (ext == "mp3") {
        TagLib::MPEG::File file(path.c_str());
        EXPECT_FALSE(file.hasID3v2Tag());
        EXPECT_FALSE(file.hasID3v1Tag());
    } else if (ext == "aiff") {
        EXPECT_FALSE(TagLib::RIFF::AIFF::File(path.c_str()).hasID3v2Tag());
    }
    const QJsonObject probe = ffprobe(path);
    // An embedded cover would count as a second stream, so exactly one means that the audio is
    // still there and the picture is not.
    EXPECT_EQ(probe["streams"].toArray().size(), 1);
    EXPECT_TRUE(tagOf(probe["format"]["tags"].toObject(), "title").isEmpty());
}

// Replacing drops everything the file carried (ffmpeg's own tags, a cover) before the new
// fields go in, as a clear then an update would.
TEST_P(LirotagFormatTest, ReplacingLeavesOnlyTheNewFields) {
    const std::string ext = GetParam();
    TempDir dir;
    const QString path = QString::fromStdString(toneIn(dir, ext));
    {
        Lirotag tag;
        tag.setMp3MusicPath_(path, typeOf(ext));
        setEveryField(tag);
        ASSERT_TRUE(tag.updateMp3Tag());
    }
    {
        Lirotag tag;
        tag.setMp3MusicPath_(path, typeOf(ext));
        // The order counts. Giving the path loads what the file holds, and initAllData stands
        // between that and the new album so that the album is the one field left to write.
        tag.initAllData();
        tag.setTagAlbum(QStringLiteral("Only this"));
        ASSERT_TRUE(tag.replaceMp3Tag());
    }
    Lirotag read;
    read.setMp3MusicPath_(path, typeOf(ext));
    EXPECT_EQ(read.tagAlbum(), QStringLiteral("Only this"));
    // This empties the album in memory only, as no update follows. It lets expectEmptyFields check
    // all the remaining fields at once.
    read.setTagAlbum(QString());
    expectEmptyFields(read);
    EXPECT_EQ(ffprobe(path.toStdString())["streams"].toArray().size(), 1); // the audio alone
}

// The converter adds ReplayGain to a file that already carries its tags, and may write the
// values twice (track, then album): the other tags stay and no value is doubled.
TEST_P(LirotagFormatTest, ReplayGainIsWrittenBesideTheOtherTags) {
    const std::string ext = GetParam();
    TempDir dir;
    const std::string path = toneIn(dir, ext);
    const QString file = QString::fromStdString(path);
    {
        Lirotag tag;
        tag.setMp3MusicPath_(file, typeOf(ext));
        setEveryField(tag);
        ASSERT_TRUE(tag.updateMp3Tag());
    }
    // The track gain differs between the two rounds while the other three values stay the same.
    // The second value has to replace the first, so -3.21 dB is expected below and -1.00 dB must
    // be gone.
    for (const char* gain : {"-1.00 dB", "-3.21 dB"}) {
        Lirotag tag;
        tag.setMp3MusicPath_(file, typeOf(ext));
        // Only ReplayGain values are set after this, yet expectEveryField must still pass at the
        // end: an update leaves the stored fields it was given no value for, where a replace drops
        // them.
        tag.initAllData();
        tag.setTagReplayGainTrackGain(QString::fromLatin1(gain));
        tag.setTagReplayGainTrackPeak(QStringLiteral("0.912345"));
        tag.setTagReplayGainAlbumGain(QStringLiteral("-2.50 dB"));
        tag.setTagReplayGainAlbumPeak(QStringLiteral("0.990000"));
        ASSERT_TRUE(tag.updateMp3Tag());
    }
    Lirotag read;
    read.setMp3MusicPath_(file, typeOf(ext));
    expectEveryField(read);
    EXPECT_EQ(read.tagReplayGainTrackGain(), QStringLiteral("-3.21 dB"));
    EXPECT_EQ(read.tagReplayGainTrackPeak(), QStringLiteral("0.912345"));
    EXPECT_EQ(read.tagReplayGainAlbumGain(), QStringLiteral("-2.50 dB"));
    EXPECT_EQ(read.tagReplayGainAlbumPeak(), QStringLiteral("0.990000"));

    SCOPED_TRACE("stored form");
    // Reading through Lirotag could hide a doubled value, so three formats are also inspected
    // directly. The others rest on the read back above.
    if (ext == "mp3") {
        TagLib::MPEG::File mpeg(path.c_str());
        int found = 0;
        // TXXX frames are told apart by their description, so there may be many of them. The count
        // catches a second frame for the same gain.
        for (TagLib::ID3v2::Frame* frame : mpeg.ID3v2Tag()->frameList("TXXX")) {
            auto* txxx = dynamic_cast<TagLib::ID3v2::UserTextIdentificationFrame*>(frame);
            if (txxx && txxx->description() == "REPLAYGAIN_TRACK_GAIN") {
                ++found;
                // TagLib puts the description first in a TXXX field list and the values after it,
                // so the last entry is the gain.
                EXPECT_EQ(txxx->fieldList().back(), "-3.21 dB");
            }
        }
        EXPECT_EQ(found, 1);
    } else if (ext == "flac") {
        const TagLib::Ogg::FieldListMap fields =
            TagLib::FLAC::File(path.c_str()).xiphComment()->fieldListMap();
        // Comparing with a list of one entry also fails when the field holds two values, which
        // looking at the text of the first would not show.
        EXPECT_EQ(fields["REPLAYGAIN_TRACK_GAIN"], TagLib::StringList("-3.21 dB"));
    } else if (ext == "m4a") {
        TagLib::MP4::File mp4(path.c_str());
        EXPECT_EQ(mp4.tag()->item("----:com.apple.iTunes:replaygain_track_gain").toStringList(),
                  TagLib::StringList("-3.21 dB"));
    }
}

// Tags that do not fit (the disk fills as they grow the file) are a failure the caller sees, and
// the file stays as it was; tags that fit in the room the file keeps for them are written.
TEST_P(LirotagFormatTest, AFullDiskFailsTheWriteAndLeavesTheFile) {
    const std::string ext = GetParam();
    TempDir dir;
    const std::string path = toneIn(dir, ext);
    const std::string original = bytesOf(path);
    bool updated = true;
    {
        // The cap equals the size of the untagged tone, so any growth fails while a rewrite inside
        // the present size still succeeds. It ends with the block.
        testsupport::FileSizeLimit limit(original.size());
        Lirotag tag;
        tag.setMp3MusicPath_(QString::fromStdString(path), typeOf(ext));
        setEveryField(tag);
        updated = tag.updateMp3Tag();
    }
    // Both results are accepted, as whether the tags fit depends on the format. What is not
    // accepted is a reported success with fields missing, or a reported failure with changed
    // bytes.
    if (updated) {
        Lirotag read;
        read.setMp3MusicPath_(QString::fromStdString(path), typeOf(ext));
        expectEveryField(read);
    } else {
        EXPECT_EQ(bytesOf(path), original);
    }
    // The tone is the only file that was put into this directory, so a second entry can only be a
    // leftover of the write.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
        << "a copy left behind";
}

// Noise, so that its JPEG is far larger than any room a file keeps for its tags.
QImage noiseCover() {
    QImage image(512, 512, QImage::Format_RGB32);
    // The fixed seed gives the same picture on every call. AWriteTellsWhatBecameOfTheFile needs
    // that, since it measures the tagged size once and derives a byte-exact limit from it.
    uint32_t state = 12345;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The unsigned arithmetic wraps at 32 bits by design, which is well defined in C++.
            state = state * 1664525u + 1013904223u;
            // The low bits of such a generator repeat after short periods, so the lowest eight are
            // dropped. The remaining 24 fill red, green and blue.
            image.setPixel(x, y, state >> 8);
        }
    return image;
}

// Tells whether a path still leads to the same file or to another one put in its place. The answer
// is 0 when the file cannot be examined.
ino_t inodeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// A write in place tells a file that is as it was from one a failed write left damaged; a write
// through a copy never damages the file, and the copy that replaces it has its permissions. The
// disk has room for everything, for nothing, or for all of the tagged file but its last byte.
TEST_P(LirotagFormatTest, AWriteTellsWhatBecameOfTheFile) {
    using W = Lirotag::Write;
    using O = Lirotag::Outcome;
    enum class Room { Enough, None, AllButTheLastByte };
    struct Case {
        const char* what;
        W write;
        Room room;
        O outcome;
    };
    // With no room the first write already fails and the file keeps its bytes. A byte short,
    // nearly all of the tagged file has been written before the failure, so in place the file is
    // damaged. Through a copy, both failures hit the copy and the file itself is untouched.
    const Case cases[] = {
        {"in place", W::InPlace, Room::Enough, O::Written},
        {"in place, no room", W::InPlace, Room::None, O::Untouched},
        {"in place, a byte short", W::InPlace, Room::AllButTheLastByte, O::Damaged},
        {"through a copy", W::ThroughCopy, Room::Enough, O::Written},
        {"through a copy, no room", W::ThroughCopy, Room::None, O::Untouched},
        {"through a copy, a byte short", W::ThroughCopy, Room::AllButTheLastByte, O::Untouched},
    };
    using P = std::filesystem::perms;
    // This is mode 0640, which differs from the 0644 a new file usually gets and from the 0600
    // usual for temporary files, so a copy that did not take over the permissions would show.
    const auto kMode = P::owner_read | P::owner_write | P::group_read;
    const std::string ext = GetParam();
    // The noise cover is set after setEveryField and so replaces its small one. `error` may be
    // null, as in the sizing run.
    const auto tagged = [&](const std::string& path, W write, QString* error) {
        Lirotag tag;
        tag.setMp3MusicPath_(QString::fromStdString(path), typeOf(ext));
        setEveryField(tag);
        tag.setImageCover(noiseCover());
        return tag.updateMp3Tag(write, error);
    };
    // An unlimited run on a separate tone finds the size of the tagged file. It holds for the
    // cases below because tone, fields and cover are the same in each.
    TempDir sizing;
    const std::string whole = toneIn(sizing, ext);
    ASSERT_EQ(tagged(whole, W::InPlace, nullptr), O::Written);
    const auto taggedSize = std::filesystem::file_size(whole);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = toneIn(dir, ext);
        const std::string original = bytesOf(path);
        // The file has to grow, otherwise a limit of taggedSize - 1 would not necessarily stop any
        // write.
        ASSERT_GT(taggedSize, original.size());
        std::filesystem::permissions(path, kMode);
        const ino_t inode = inodeOf(path);
        QString error;
        O outcome = O::Written;
        {
            // The optional stays empty when there is room enough. A limit set here is gone at the
            // end of the block, before the file is examined.
            std::optional<testsupport::FileSizeLimit> limit;
            if (c.room == Room::None) limit.emplace(0);
            if (c.room == Room::AllButTheLastByte) limit.emplace(taggedSize - 1);
            outcome = tagged(path, c.write, &error);
        }
        EXPECT_EQ(outcome, c.outcome) << error.toStdString();
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
            << "a copy left behind";
        EXPECT_EQ(std::filesystem::status(path).permissions(), kMode);
        if (outcome == O::Written) {
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
            Lirotag read;
            read.setMp3MusicPath_(QString::fromStdString(path), typeOf(ext));
            EXPECT_EQ(read.tagTitle(), QStringLiteral("Grüße – 東京"));
            EXPECT_EQ(read.imageCover().size(), QSize(512, 512));
            // In place, the file itself took the tags; through a copy, the copy took its place.
            EXPECT_EQ(inodeOf(path) == inode, c.write == W::InPlace);
        } else {
            // The message has to carry both the recorder of the failure's own words and the
            // system's text for a file that hit its size limit.
            EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot write"))) << error.toStdString();
            EXPECT_TRUE(error.contains(QStringLiteral("File too large"))) << error.toStdString();
            // After a failure the path still leads to the same file, through a copy as well: an
            // unfinished copy must not take its place.
            EXPECT_EQ(inodeOf(path), inode);
        }
        if (outcome == O::Untouched) {
            // Compared inside EXPECT_TRUE so that a mismatch prints this short text and not the
            // bytes of two whole files.
            EXPECT_TRUE(bytesOf(path) == original) << "the file changed";
        }
    }
}

// The values have to be keys of the maps in toneIn and typeOf, as both throw on an unknown one.
INSTANTIATE_TEST_SUITE_P(Formats, LirotagFormatTest,
                         testing::Values("mp3", "flac", "ogg", "m4a", "wma", "aiff"));

// In the second case the year text gives 1999 and is written, while track 0 of 5 is not, so track
// and total both read back as 0. In the fourth, year -4 and track -1 count as not set, and the
// total 5 goes with the track, but disk 1 of 1 is kept.
TEST(LirotagTest, OnlySetFieldsAndNumbersAreWrittenWithOrWithoutTheirTotals) {
    struct Case {
        int year, track, tracks, disk, disks;
        bool yearWritten, trackWritten, diskWritten;
    };
    // A number stands alone ("track 3"); a total without its number is not written.
    const Case cases[] = {
        {0, 3, 0, 1, 2, false, true, true},
        {Lirotag::tagNumberOfText("1999abc"), 0, 5, 0, 0, true, false, false},
        {Lirotag::tagNumberOfText(""), 3, 12, 2, 0, false, true, true},
        {-4, -1, 5, 1, 1, false, false, true},
    };
    for (const std::string ext : {"mp3", "flac", "ogg", "m4a", "wma", "aiff"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(ext + " year " + std::to_string(c.year) + " track " +
                         std::to_string(c.track) + "/" + std::to_string(c.tracks));
            // A directory for each case, because toneIn cannot copy over a tone that is already
            // there.
            TempDir dir;
            const std::string path = toneIn(dir, ext);
            // ffmpeg's own tags are removed first, so that whatever is read back was written by
            // the update below.
            Lirotag::clearMp3MusicTagFromPath(QString::fromStdString(path), typeOf(ext));
            Lirotag tag;
            tag.setMp3MusicPath_(QString::fromStdString(path), typeOf(ext));
            tag.setTagArtist(QStringLiteral("Only the artist"));
            tag.setTagYear(c.year);
            tag.setTagTrack(c.track);
            tag.setTagTotalTracks(c.tracks);
            tag.setTagDisk(c.disk);
            tag.setTagTotalDisks(c.disks);
            EXPECT_TRUE(tag.updateMp3Tag());

            Lirotag read;
            read.setMp3MusicPath_(QString::fromStdString(path), typeOf(ext));
            EXPECT_EQ(read.tagArtist(), QStringLiteral("Only the artist"));
            EXPECT_TRUE(read.tagTitle().isEmpty());
            EXPECT_TRUE(read.tagGenreName().isEmpty());
            EXPECT_TRUE(read.imageCover().isNull());
            // Only one case writes a year, and it is 1999, so the constant is enough here.
            EXPECT_EQ(read.tagYear(), c.yearWritten ? 1999 : 0);
            EXPECT_EQ(read.tagTrack(), c.trackWritten ? c.track : 0);
            EXPECT_EQ(read.tagTotalTracks(), c.trackWritten ? c.tracks : 0);
            EXPECT_EQ(read.tagDisk(), c.diskWritten ? c.disk : 0);
            EXPECT_EQ(read.tagTotalDisks(), c.diskWritten ? c.disks : 0);
            // Other programs read the number as written, with no "/0" after it.
            const QJsonObject probe = ffprobe(path);
            const QString track = tagOf(ext == "ogg" ? probe["streams"][0]["tags"].toObject()
                                                     : probe["format"]["tags"].toObject(),
                                        "track");
            // For track 3 with total 0 the text must be "3", and for total 12 it may be "3/12";
            // both start with the number.
            if (c.trackWritten) {
                EXPECT_TRUE(track.startsWith(QString::number(c.track))) << track.toStdString();
                EXPECT_FALSE(track.contains(QStringLiteral("/0"))) << track.toStdString();
            }
        }
    }
}

TEST(LirotagTest, NumbersOfTypedTexts) {
    // Spaces around the number are ignored and reading stops at the first character that is no
    // digit, so "3/12" gives 3. A negative number or a text without digits gives 0, and a value
    // too large for an int is held at INT32_MAX.
    const std::pair<QString, int> cases[] = {
        {"1999abc", 1999},          {"", 0}, {"abc", 0}, {" 7 ", 7}, {"-5", 0}, {"3/12", 3},
        {"99999999999", INT32_MAX},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(Lirotag::tagNumberOfText(text), number) << text.toStdString();
}

TEST(LirotagTest, OnlyTheFirstGenreIsRead) {
    TempDir dir;
    const std::string path = toneIn(dir, "mp3");
    {
        TagLib::MPEG::File file(path.c_str());
        // The tag takes ownership of the frame through addFrame, so it is not deleted here.
        auto* frame = new TagLib::ID3v2::TextIdentificationFrame("TCON", TagLib::String::UTF8);
        frame->setText(TagLib::StringList(TagLib::String("Jazz")).append("Blues"));
        file.ID3v2Tag(true)->addFrame(frame);
        // ID3v2.4 allows several strings in one text frame, so both genres stay separate entries.
        // Stripping the other tag kinds leaves this frame as the only place a genre can come from.
        ASSERT_TRUE(
            file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripOthers, TagLib::ID3v2::v4));
    }
    Lirotag read;
    read.setMp3MusicPath_(QString::fromStdString(path));
    EXPECT_EQ(read.tagGenreName(), QStringLiteral("Jazz"));
}

TEST(LirotagTest, APathGivenAndTakenAway) {
    TempDir dir;
    const std::string tagged = toneIn(dir, "mp3");
    {
        Lirotag tag;
        tag.setMp3MusicPath_(QString::fromStdString(tagged));
        setEveryField(tag);
        tag.updateMp3Tag();
    }
    Lirotag tag;
    expectEmptyFields(tag);
    tag.setMp3MusicPath_(QString::fromStdString(tagged));
    EXPECT_EQ(tag.tagTitle(), QStringLiteral("Grüße – 東京"));
    // An empty path must also drop the fields loaded from the previous file, or they could end up
    // in the next one.
    tag.setMp3MusicPath_(QString());
    EXPECT_TRUE(tag.mp3MusicPath_().isEmpty());
    expectEmptyFields(tag);
    tag.setTagTitle(QStringLiteral("Nowhere to go"));
    EXPECT_FALSE(tag.updateMp3Tag()); // no path: nothing happens
    // Giving the path again loads the file afresh, so the title set in between is replaced by the
    // stored one.
    tag.setMp3MusicPath_(QString::fromStdString(tagged));
    EXPECT_EQ(tag.tagTitle(), QStringLiteral("Grüße – 東京"));
}

TEST(LirotagTest, FilesThatAreNotTaggableAreLeftAlone) {
    TempDir dir;
    const std::string mp3 = bytesOf(toneIn(dir, "mp3"));
    using T = Lirotag::FileType;
    // tone.wav holds the bytes of a real MP3 tone under type None, so it is the type that gets it
    // refused and not its content. The other entries claim a type that their bytes do not fulfil.
    const std::tuple<std::string, std::string, T> files[] = {
        {"notes.mp3", "just some text, not audio\n", T::Mpeg},
        {"empty.flac", "", T::Flac},
        {"truncated.m4a", bytesOf(toneIn(dir, "m4a")).substr(0, 64), T::Mp4},
        {"truncated.mp3", mp3.substr(0, 100), T::Mpeg},
        {"tone.wav", mp3, T::None},
    };
    for (const auto& [name, bytes, type] : files) {
        SCOPED_TRACE(name);
        const std::string path = dir.file(name);
        testsupport::writeFile(path, bytes);
        Lirotag tag;
        tag.setMp3MusicPath_(QString::fromStdString(path), type);
        expectEmptyFields(tag);
        setEveryField(tag);
        // Update and clear both run before anything is compared, so for the text file typed as MP3
        // the bytes have to be back to what they were after the pair.
        const bool updated = tag.updateMp3Tag();
        const bool cleared = Lirotag::clearMp3MusicTagFromPath(QString::fromStdString(path), type);
        // TagLib takes any bytes for an MP3 file: a tag is added and cleared again.
        if (type != T::Mpeg) {
            EXPECT_FALSE(updated);
            EXPECT_FALSE(cleared);
        }
        // The cut tone begins with ffmpeg's own tag, so clearing it need not give back the bytes
        // it started with.
        if (name != "truncated.mp3") {
            EXPECT_EQ(bytesOf(path), bytes);
        }
    }
    // Neither loading from nor writing to a path that does not exist may create the file.
    Lirotag missing;
    missing.setMp3MusicPath_(QString::fromStdString(dir.file("missing.mp3")));
    expectEmptyFields(missing);
    EXPECT_FALSE(missing.updateMp3Tag());
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing.mp3")));
}

// A file that cannot take the tags is left as it was, in place as through a copy, and that is no
// write error: the caller tells it in its own words.
TEST(LirotagTest, AFileThatCannotTakeTheTagsIsUntouchedEitherWay) {
    TempDir dir;
    using T = Lirotag::FileType;
    // Two real files are given a type they are not, and the third does not exist. None of them is
    // a failed write, so the outcome is Untouched with no message.
    const std::pair<std::string, T> files[] = {
        {toneIn(dir, "m4a"), T::Flac},
        {toneIn(dir, "flac"), T::Mp4},
        {dir.file("missing.ogg"), T::OggVorbis},
    };
    for (const auto& [path, type] : files) {
        const std::string original = bytesOf(path);
        for (const Lirotag::Write write : {Lirotag::Write::InPlace, Lirotag::Write::ThroughCopy}) {
            SCOPED_TRACE(path + (write == Lirotag::Write::InPlace ? " in place" : " copied"));
            Lirotag tag;
            tag.setMp3MusicPath_(QString::fromStdString(path), type);
            setEveryField(tag);
            // The text starts out filled, so finding it empty proves that the call cleared it.
            QString error = QStringLiteral("not cleared");
            EXPECT_EQ(tag.updateMp3Tag(write, &error), Lirotag::Outcome::Untouched);
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
            EXPECT_EQ(tag.replaceMp3Tag(write), Lirotag::Outcome::Untouched);
            EXPECT_EQ(Lirotag::clearMp3MusicTagFromPath(QString::fromStdString(path), type, write),
                      Lirotag::Outcome::Untouched);
            EXPECT_TRUE(bytesOf(path) == original);
        }
    }
    // The two are the m4a and flac tones: no copy is left over, and the missing ogg file was not
    // created.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

// The type is the caller's word, not the name's: a file under a temporary name is tagged as
// what it is, and a file that is not what it is said to be is refused untouched.
TEST(LirotagTest, TheTypeGivenDecidesNotTheName) {
    TempDir dir;
    // The name ends in neither .flac nor any other known extension, so only the type passed in can
    // lead to the right format.
    const std::string hidden = dir.file(".tone.flac.Ab12cd");
    std::filesystem::rename(toneIn(dir, "flac"), hidden);
    {
        Lirotag tag;
        tag.setMp3MusicPath_(QString::fromStdString(hidden), Lirotag::FileType::Flac);
        setEveryField(tag);
        EXPECT_TRUE(tag.updateMp3Tag());
    }
    Lirotag read;
    read.setMp3MusicPath_(QString::fromStdString(hidden), Lirotag::FileType::Flac);
    expectEveryField(read);

    const std::string m4a = toneIn(dir, "m4a");
    const std::string before = bytesOf(m4a);
    Lirotag wrong;
    wrong.setMp3MusicPath_(QString::fromStdString(m4a), Lirotag::FileType::Flac);
    wrong.setTagTitle(QStringLiteral("Not a FLAC file"));
    EXPECT_FALSE(wrong.updateMp3Tag());
    EXPECT_EQ(bytesOf(m4a), before);

    // Upper and lower case are treated alike, and a name that stands for no taggable format gives
    // None.
    const std::pair<const char*, Lirotag::FileType> names[] = {
        {"mpeg", Lirotag::FileType::Mpeg},
        {"MP4", Lirotag::FileType::Mp4},
        {"ogg", Lirotag::FileType::OggVorbis},
        {"wav", Lirotag::FileType::None},
        {"", Lirotag::FileType::None}};
    for (const auto& [name, type] : names)
        EXPECT_EQ(Lirotag::fileTypeNamed(QString::fromLatin1(name)), type) << name;
}

} // namespace
