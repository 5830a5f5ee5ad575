/*
 * Reads and writes tags and covers of six kinds of audio file through TagLib, behind one set of
 * getters and setters. Examining a file opens it and reads its tag into a property map, which the
 * text getters and setters work on. New pictures, and ReplayGain values for MP4 and ASF, wait
 * beside that map. updateFile pushes the pending state into the format's own tag and saves it;
 * dropTag strips the file without looking at that state. Either one succeeds only when both TagLib
 * and the checked stream under it report no failure.
 */
#include "TagAPI.h"

#include "CheckedFileStream.h"

#include <taglib/aifffile.h>
#include <taglib/asffile.h>
#include <taglib/asfpicture.h>
#include <taglib/attachedpictureframe.h>
#include <taglib/flacfile.h>
#include <taglib/flacpicture.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/tpropertymap.h>
#include <taglib/vorbisfile.h>
#include <taglib/xiphcomment.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <limits>
#include <map>
#include <string_view>

namespace {

using Kind = Lirotag::FileType;

// The encoding has to be named: TagLib takes a std::string as Latin-1 by default, which would turn
// the two UTF-8 bytes of "é" into two characters.
TagLib::String fromUtf8(const std::string& text) {
    return TagLib::String(text, TagLib::String::UTF8);
}

// The length is passed along because picture data holds zero bytes, at which a plain C string
// would end.
TagLib::ByteVector bytesOf(const std::string& data) {
    return TagLib::ByteVector(data.data(), unsigned(data.size()));
}

std::string stringOf(const TagLib::ByteVector& bytes) {
    return std::string(bytes.data(), bytes.size());
}

// The number the text starts with ("1999-05-01" is 1999, "3/12" is 3); 0 without one.
int leadingNumber(const std::string& text) {
    // Wider than int, so that the next digit can be added before the clamp: at most INT_MAX * 10 +
    // 9, which fits. "99999999999" ends as INT_MAX instead of overflowing.
    long long value = 0;
    for (char c : text) {
        // The first character that is no digit ends the number, so a leading space or minus sign
        // gives 0.
        if (c < '0' || c > '9') break;
        value = std::min<long long>(value * 10 + (c - '0'), INT_MAX);
    }
    return int(value);
}

// The number after the slash of "3/12"; 0 without one.
int numberAfterSlash(const std::string& text) {
    const auto slash = text.find('/');
    // For "3/12" the slash is at 1 and the text from 2 on is "12". For "3/" that text is empty,
    // which substr allows, and the result is 0.
    return slash == std::string::npos ? 0 : leadingNumber(text.substr(slash + 1));
}

// MP3 and MP4 keep a position and its total in one "3/12" value; Vorbis comments in two keys.
constexpr const char* totalKeyOf(const char* key) {
    // The string_view compares characters; == on two plain pointers would compare addresses. Any
    // key but TRACKNUMBER is taken for the disc one.
    return std::string_view(key) == "TRACKNUMBER" ? "TRACKTOTAL" : "DISCTOTAL";
}

std::string lowered(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// MP4 keeps ReplayGain in freeform atoms, by convention under iTunes' mean and in lower case.
TagLib::String mp4FreeformName(const std::string& key) {
    // A key REPLAYGAIN_TRACK_GAIN becomes "----:com.apple.iTunes:replaygain_track_gain". Reading
    // and writing both build the name here, so they reach the same atom.
    return fromUtf8("----:com.apple.iTunes:" + lowered(key));
}

TagPicture pictureOf(const TagLib::FLAC::Picture& p) {
    // The values are in the order of TagPicture's fields. to8Bit(true) asks for UTF-8; without the
    // argument TagLib would give Latin-1 and lose other characters.
    return {stringOf(p.data()), p.mimeType().to8Bit(true),
            int(p.type()),      p.description().to8Bit(true),
            p.width(),          p.height()};
}

// Returns a new object that the caller must hand on: addPicture, of a FLAC file or of a Vorbis
// comment, takes ownership and frees it later.
TagLib::FLAC::Picture* flacPictureOf(const TagPicture& p) {
    auto* picture = new TagLib::FLAC::Picture;
    picture->setType(TagLib::FLAC::Picture::Type(p.type));
    picture->setMimeType(fromUtf8(p.mimeType));
    picture->setDescription(fromUtf8(p.description));
    picture->setWidth(p.width);
    picture->setHeight(p.height);
    // TagPicture gets no colour depth in pictureOf, so a picture that is read and written back
    // carries 24 whatever it had before.
    picture->setColorDepth(24);
    picture->setData(bytesOf(p.data));
    return picture;
}

std::string mimeOf(TagLib::MP4::CoverArt::Format format) {
    switch (format) {
    case TagLib::MP4::CoverArt::JPEG:
        return "image/jpeg";
    case TagLib::MP4::CoverArt::PNG:
        return "image/png";
    case TagLib::MP4::CoverArt::BMP:
        return "image/bmp";
    case TagLib::MP4::CoverArt::GIF:
        return "image/gif";
    default:
        // An unknown format gives an empty type, which formatOf turns into JPEG when the picture
        // is written back.
        return {};
    }
}

// Goes by the type text alone, compared exactly, and never looks at the picture data.
// "image/jpeg", an empty text and "IMAGE/PNG" all end as JPEG.
TagLib::MP4::CoverArt::Format formatOf(const std::string& mime) {
    if (mime == "image/png") return TagLib::MP4::CoverArt::PNG;
    if (mime == "image/bmp") return TagLib::MP4::CoverArt::BMP;
    if (mime == "image/gif") return TagLib::MP4::CoverArt::GIF;
    return TagLib::MP4::CoverArt::JPEG;
}

} // namespace

// Everything known about one examined file. It is replaced as a whole for each new file and after
// a failed open, so no value of an earlier file can linger.
struct TagAPI::Impl {
    // Decides which class the static_casts below turn `file` into, so it must match the object
    // there. It stays None until a file has opened as valid.
    Kind kind = Kind::None;
    // The file on disk; declared first so that it outlives `file`.
    std::unique_ptr<CheckedFileStream> fileStream;
    // Reads and writes through `fileStream` without owning it, as TagLib leaves a stream passed by
    // pointer to its caller.
    std::unique_ptr<TagLib::File> file;
    TagLib::PropertyMap properties; // as read, then with the sets applied
    // Without a value the file's pictures stay as they are; an empty list removes them.
    std::optional<std::vector<TagPicture>> pictures;
    // ReplayGain values to set in MP4 and ASF files, which keep them outside the property map.
    std::map<std::string, std::string> replayGain;

    // MP3 and AIFF: an AIFF file always has its (maybe empty) tag.
    TagLib::ID3v2::Tag* id3v2(bool create) const {
        if (kind == Kind::Aiff) return static_cast<TagLib::RIFF::AIFF::File*>(file.get())->tag();
        // Null is possible when `create` is false and the MP3 has no ID3v2 tag; with true TagLib
        // makes an empty one, which the file object owns.
        return static_cast<TagLib::MPEG::File*>(file.get())->ID3v2Tag(create);
    }
    // `create` matters for FLAC only, where the comment may be absent; an Ogg Vorbis file hands
    // out the comment it has.
    TagLib::Ogg::XiphComment* xiph(bool create) const {
        if (kind == Kind::Flac)
            return static_cast<TagLib::FLAC::File*>(file.get())->xiphComment(create);
        return static_cast<TagLib::Ogg::Vorbis::File*>(file.get())->tag();
    }
    TagLib::MP4::Tag* mp4() const { return static_cast<TagLib::MP4::File*>(file.get())->tag(); }
    TagLib::ASF::Tag* asf() const { return static_cast<TagLib::ASF::File*>(file.get())->tag(); }

    TagLib::PropertyMap read() const;
    std::optional<std::string> text(const char* key) const;
    int position(const char* key) const;
    int total(const char* key) const;
    void setText(const char* key, const std::string& text);
    void setPair(const char* key, int number, int total);
    std::vector<TagPicture> readPictures() const;
    void writePictures();
    void writeReplayGain();
};

// Asks for tags without creating them, and a missing one reads as an empty map. For an MP3 the
// ID3v2 tag alone counts, so a file with just an ID3v1 tag gives no texts.
TagLib::PropertyMap TagAPI::Impl::read() const {
    switch (kind) {
    case Kind::Mpeg:
    case Kind::Aiff:
        if (auto* tag = id3v2(false)) return tag->properties();
        return {};
    case Kind::Flac:
    case Kind::OggVorbis:
        if (auto* tag = xiph(false)) return tag->properties();
        return {};
    case Kind::Mp4:
        return mp4()->properties();
    case Kind::Asf:
        return asf()->properties();
    case Kind::None:
        break;
    }
    return {};
}

// Gives the first of several values. No value means that the key is absent or its list is empty; a
// stored empty text still comes back as a text.
std::optional<std::string> TagAPI::Impl::text(const char* key) const {
    const auto it = properties.find(key);
    if (it == properties.end() || it->second.isEmpty()) return std::nullopt;
    return it->second.front().to8Bit(true);
}

int TagAPI::Impl::position(const char* key) const {
    const auto value = text(key);
    return value ? leadingNumber(*value) : 0;
}

int TagAPI::Impl::total(const char* key) const {
    const auto value = text(key);
    // A slash settles it: "3/12" gives 12 and "3/" gives 0, without a look at the separate total
    // key. That key is read for a plain "3".
    if (value && value->find('/') != std::string::npos) return numberAfterSlash(*value);
    const auto separate = text(totalKeyOf(key));
    return separate ? leadingNumber(*separate) : 0;
}

// An empty value erases the key, so that the save drops the field instead of storing a blank one.
// Otherwise the new value replaces every earlier value of the key.
void TagAPI::Impl::setText(const char* key, const std::string& value) {
    if (value.empty())
        properties.erase(key);
    else
        properties.replace(key, TagLib::StringList(fromUtf8(value)));
}

// A total of 0 is none: "3", never "3/0".
void TagAPI::Impl::setPair(const char* key, int number, int totalNumber) {
    const std::string total = totalNumber > 0 ? std::to_string(totalNumber) : std::string();
    // Track 3 of 12 becomes TRACKNUMBER "3" and TRACKTOTAL "12" here, and the single value "3/12"
    // in the other formats.
    if (kind == Kind::Flac || kind == Kind::OggVorbis) {
        setText(key, std::to_string(number));
        // Called for an empty total too, since that erases the old total key; otherwise a stale
        // total would stay beside the new number.
        setText(totalKeyOf(key), total);
    } else {
        setText(key, std::to_string(number) + (total.empty() ? "" : "/" + total));
    }
}

TagAPI::TagAPI() : d_(std::make_unique<Impl>()) {}

TagAPI::~TagAPI() = default;

// Drops the file examined before, with any sets not yet saved, even when the new file turns out
// unreadable.
bool TagAPI::examineFile(const std::string& path, Lirotag::FileType kind) {
    d_ = std::make_unique<Impl>();
    d_->fileStream = std::make_unique<CheckedFileStream>(path);
    if (!d_->fileStream->isOpen()) {
        // Back to the state without a file or stream: writeError then answers 0, changedFile
        // false, and updateFile fails without touching anything.
        d_ = std::make_unique<Impl>();
        return false;
    }
    return open(d_->fileStream.get(), kind);
}

// Picks the TagLib class by `kind` alone, never by a file name. On failure it resets the whole
// state, which also frees the stream examineFile passed in, so `where` must not be used after a
// false.
bool TagAPI::open(TagLib::IOStream* where, Lirotag::FileType kind) {
    auto* frames = TagLib::ID3v2::FrameFactory::instance(); // what the path ones use
    switch (kind) {
    case Kind::Mpeg:
        d_->file = std::make_unique<TagLib::MPEG::File>(where, frames);
        break;
    case Kind::Flac:
        d_->file = std::make_unique<TagLib::FLAC::File>(where, frames);
        break;
    case Kind::OggVorbis:
        d_->file = std::make_unique<TagLib::Ogg::Vorbis::File>(where);
        break;
    case Kind::Mp4:
        d_->file = std::make_unique<TagLib::MP4::File>(where);
        break;
    case Kind::Asf:
        d_->file = std::make_unique<TagLib::ASF::File>(where);
        break;
    case Kind::Aiff:
        d_->file = std::make_unique<TagLib::RIFF::AIFF::File>(where);
        break;
    case Kind::None:
        d_ = std::make_unique<Impl>();
        return false;
    }
    // TagLib's constructors report a file they cannot parse through isValid, not by an exception.
    if (!d_->file->isValid()) {
        d_ = std::make_unique<Impl>();
        return false;
    }
    // Has to come before read, which switches on it and would return an empty map for None.
    d_->kind = kind;
    d_->properties = d_->read();
    return true;
}

std::optional<std::string> TagAPI::getTitle() const {
    return d_->text("TITLE");
}

std::optional<std::string> TagAPI::getArtist() const {
    return d_->text("ARTIST");
}

std::optional<std::string> TagAPI::getAlbum() const {
    return d_->text("ALBUM");
}

std::optional<std::string> TagAPI::getComposer() const {
    return d_->text("COMPOSER");
}

std::optional<std::string> TagAPI::getComments() const {
    return d_->text("COMMENT");
}

int TagAPI::getYear() const {
    // A full date such as "1999-05-01" is cut to its year, 1999.
    return d_->position("DATE");
}

int TagAPI::getTrack() const {
    return d_->position("TRACKNUMBER");
}

int TagAPI::getTotalNumberTracks() const {
    return d_->total("TRACKNUMBER");
}

int TagAPI::getDisk() const {
    return d_->position("DISCNUMBER");
}

int TagAPI::getTotalNumberDisks() const {
    return d_->total("DISCNUMBER");
}

// Returns every stored genre in order, unlike the text getters, which stop at the first value.
std::vector<std::string> TagAPI::getGenreNames() const {
    std::vector<std::string> names;
    const auto it = d_->properties.find("GENRE");
    if (it != d_->properties.end())
        for (const TagLib::String& name : it->second)
            names.push_back(name.to8Bit(true));
    return names;
}

// Reads from the file's tag and not from the pending list, so pictures given to setImages do not
// show here before updateFile has put them in.
std::vector<TagPicture> TagAPI::getImage() const {
    return d_->readPictures();
}

void TagAPI::setTitle(const std::string& text) {
    d_->setText("TITLE", text);
}

void TagAPI::setArtist(const std::string& text) {
    d_->setText("ARTIST", text);
}

void TagAPI::setAlbum(const std::string& text) {
    d_->setText("ALBUM", text);
}

void TagAPI::setComposer(const std::string& text) {
    d_->setText("COMPOSER", text);
}

void TagAPI::setComments(const std::string& text) {
    d_->setText("COMMENT", text);
}

// Takes the number as it comes: a year of 0 would be stored as "0", so a caller that means none
// must not call this.
void TagAPI::setYear(int year) {
    d_->setText("DATE", std::to_string(year));
}

void TagAPI::setTrackTotalTracks(int track, int totalTracks) {
    d_->setPair("TRACKNUMBER", track, totalTracks);
}

void TagAPI::setDiskTotalDisks(int disk, int totalDisks) {
    d_->setPair("DISCNUMBER", disk, totalDisks);
}

// Empty names are skipped. If none is left the genre is erased, so {""} acts like an empty list.
void TagAPI::setGenreName(const std::vector<std::string>& names) {
    TagLib::StringList list;
    for (const std::string& name : names)
        if (!name.empty()) list.append(fromUtf8(name));
    if (list.isEmpty())
        d_->properties.erase("GENRE");
    else
        d_->properties.replace("GENRE", list);
}

void TagAPI::setImages(const std::vector<TagPicture>& pictures) {
    // Even an empty list counts as a value here, and makes the next save remove the pictures.
    d_->pictures = pictures;
}

std::optional<std::string> TagAPI::getReplayGain(const std::string& key) const {
    // For MP4 and ASF this reads the file's tag, so a value just passed to setReplayGain does not
    // show until updateFile; in the other formats it shows at once through the property map.
    switch (d_->kind) {
    case Kind::Mp4: {
        const TagLib::String name = mp4FreeformName(key);
        if (!d_->mp4()->contains(name)) return std::nullopt;
        const TagLib::StringList values = d_->mp4()->item(name).toStringList();
        if (values.isEmpty()) return std::nullopt;
        return values.front().to8Bit(true);
    }
    case Kind::Asf: {
        const TagLib::ASF::AttributeList values = d_->asf()->attribute(fromUtf8(key));
        if (values.isEmpty()) return std::nullopt;
        return values.front().toString().to8Bit(true);
    }
    default:
        return d_->text(key.c_str());
    }
}

void TagAPI::setReplayGain(const std::string& key, const std::string& value) {
    // An empty value is kept in the map as well, because writeReplayGain takes it as the order to
    // remove the entry.
    if (d_->kind == Kind::Mp4 || d_->kind == Kind::Asf)
        d_->replayGain[key] = value;
    else
        d_->setText(key.c_str(), value); // ID3v2 turns unknown keys into TXXX frames
}

// Touches just the keys that were set; other ReplayGain entries are left alone here. saveTags runs
// it after setProperties, so the values set here have the last word.
void TagAPI::Impl::writeReplayGain() {
    for (const auto& [key, value] : replayGain) {
        if (kind == Kind::Mp4) {
            const TagLib::String name = mp4FreeformName(key);
            if (value.empty())
                mp4()->removeItem(name);
            else
                mp4()->setItem(name, TagLib::StringList(fromUtf8(value)));
        } else if (kind == Kind::Asf) {
            if (value.empty())
                asf()->removeItem(fromUtf8(key));
            else
                asf()->setAttribute(fromUtf8(key), TagLib::ASF::Attribute(fromUtf8(value)));
        }
    }
}

bool TagAPI::updateFile() {
    // The order matters: the stream can only tell about failed writes once the save has run.
    // TagLib's stream writes return nothing, so save may answer true although a write failed.
    return saveTags() && writesWentThrough();
}

bool TagAPI::dropTag() {
    // The property map keeps what was read, so an updateFile on the same object after this would
    // write those texts back.
    return stripTags() && writesWentThrough();
}

// The stream's error code, or 0 when there is no stream, as after a failed examineFile. A 0
// therefore does not prove that the update succeeded.
int TagAPI::writeError() const {
    return d_->fileStream ? d_->fileStream->error() : 0;
}

bool TagAPI::changedFile() const {
    return d_->fileStream && d_->fileStream->changed();
}

bool TagAPI::writesWentThrough() const {
    return !(d_->fileStream && d_->fileStream->failed());
}

// Each case fills the tag in memory, texts first and then pictures, and ends with the save that
// writes it out. The tags are fetched with true where they may be missing, so the pointers can be
// used unchecked.
bool TagAPI::saveTags() {
    switch (d_->kind) {
    case Kind::Mpeg: {
        d_->id3v2(true)->setProperties(d_->properties);
        d_->writePictures();
        // ID3v2.3: the version every player, phone and file manager reads, covers included.
        auto* mpeg = static_cast<TagLib::MPEG::File*>(d_->file.get());
        // StripOthers removes ID3v1 and APE tags, which would otherwise keep the old texts.
        // DoNotDuplicate stops TagLib from filling empty ID3v2 fields from an ID3v1 tag, which
        // could bring back a title the caller had cleared.
        return mpeg->save(TagLib::MPEG::File::ID3v2, TagLib::File::StripOthers, TagLib::ID3v2::v3,
                          TagLib::File::DoNotDuplicate);
    }
    case Kind::Aiff:
        d_->id3v2(true)->setProperties(d_->properties);
        d_->writePictures();
        // The version is given because a plain save would write ID3v2.4.
        return static_cast<TagLib::RIFF::AIFF::File*>(d_->file.get())->save(TagLib::ID3v2::v3);
    case Kind::Flac:
    case Kind::OggVorbis:
        d_->xiph(true)->setProperties(d_->properties);
        d_->writePictures();
        return d_->file->save();
    case Kind::Mp4:
        d_->mp4()->setProperties(d_->properties);
        d_->writePictures();
        d_->writeReplayGain();
        return d_->file->save();
    case Kind::Asf:
        d_->asf()->setProperties(d_->properties);
        d_->writePictures();
        d_->writeReplayGain();
        return d_->file->save();
    case Kind::None:
        break;
    }
    return false;
}

// The formats differ in when the file changes: for MP3 and MP4 strip itself writes, while the
// other cases clear the tag in memory and need the save that follows.
bool TagAPI::stripTags() {
    switch (d_->kind) {
    case Kind::Mpeg:
        return static_cast<TagLib::MPEG::File*>(d_->file.get())->strip(TagLib::MPEG::File::AllTags);
    case Kind::Flac: {
        auto* flac = static_cast<TagLib::FLAC::File*>(d_->file.get());
        flac->strip(TagLib::FLAC::File::AllTags);
        // FLAC pictures are metadata blocks of their own, outside the tags that strip removes.
        flac->removePictures();
        return flac->save();
    }
    case Kind::OggVorbis:
        d_->xiph(true)->removeAllFields();
        d_->xiph(true)->removeAllPictures();
        return d_->file->save();
    case Kind::Mp4:
        return static_cast<TagLib::MP4::File*>(d_->file.get())->strip();
    case Kind::Aiff: {
        // Saved empty, the tag's chunk goes.
        TagLib::ID3v2::Tag* tag = d_->id3v2(true);
        // Walks a copy of the list, since removeFrame takes the frame out of the tag's own list
        // and deletes it, which would break a loop over that list.
        for (TagLib::ID3v2::Frame* frame : TagLib::ID3v2::FrameList(tag->frameList()))
            tag->removeFrame(frame);
        return d_->file->save();
    }
    case Kind::Asf: {
        TagLib::ASF::Tag* tag = d_->asf();
        // A copy again, because removeItem erases from the map being walked.
        for (const auto& [name, values] : TagLib::ASF::AttributeListMap(tag->attributeListMap()))
            tag->removeItem(name);
        tag->setProperties({}); // the title, artist and comment live outside the attributes
        return d_->file->save();
    }
    case Kind::None:
        break;
    }
    return false;
}

std::vector<TagPicture> TagAPI::Impl::readPictures() const {
    std::vector<TagPicture> found;
    switch (kind) {
    case Kind::Mpeg:
    case Kind::Aiff:
        // The cast skips an APIC frame that TagLib holds as some other class, such as one it could
        // not decode.
        if (auto* tag = id3v2(false))
            for (TagLib::ID3v2::Frame* frame : tag->frameList("APIC"))
                if (auto* apic = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame*>(frame))
                    found.push_back({stringOf(apic->picture()), apic->mimeType().to8Bit(true),
                                     int(apic->type()), apic->description().to8Bit(true)});
        break;
    case Kind::Flac:
        for (const TagLib::FLAC::Picture* p :
             static_cast<TagLib::FLAC::File*>(file.get())->pictureList())
            found.push_back(pictureOf(*p));
        break;
    case Kind::OggVorbis:
        if (auto* tag = xiph(false))
            for (const TagLib::FLAC::Picture* p : tag->pictureList())
                found.push_back(pictureOf(*p));
        break;
    case Kind::Mp4:
        // A cover atom has neither picture type nor description, so each cover is reported as type
        // 3, the front cover, with an empty description.
        if (mp4()->contains("covr"))
            for (const TagLib::MP4::CoverArt& art : mp4()->item("covr").toCoverArtList())
                found.push_back({stringOf(art.data()), mimeOf(art.format()), 3, {}});
        break;
    case Kind::Asf:
        for (const TagLib::ASF::Attribute& attribute : asf()->attribute("WM/Picture")) {
            const TagLib::ASF::Picture p = attribute.toPicture();
            // An attribute of this name whose content does not parse as a picture is left out of
            // the result.
            if (p.isValid())
                found.push_back({stringOf(p.picture()), p.mimeType().to8Bit(true), int(p.type()),
                                 p.description().to8Bit(true)});
        }
        break;
    case Kind::None:
        break;
    }
    return found;
}

void TagAPI::Impl::writePictures() {
    // setImages was not called, so the file keeps its pictures.
    if (!pictures) return;
    switch (kind) {
    case Kind::Mpeg:
    case Kind::Aiff: {
        TagLib::ID3v2::Tag* tag = id3v2(true);
        // The old frames go first; addFrame only appends, and the old covers would stay beside the
        // new ones.
        tag->removeFrames("APIC");
        for (const TagPicture& p : *pictures) {
            auto* frame = new TagLib::ID3v2::AttachedPictureFrame;
            frame->setMimeType(fromUtf8(p.mimeType));
            frame->setType(TagLib::ID3v2::AttachedPictureFrame::Type(p.type));
            frame->setDescription(fromUtf8(p.description));
            frame->setPicture(bytesOf(p.data));
            // The tag takes ownership of the frame, so it is not deleted here.
            tag->addFrame(frame);
        }
        break;
    }
    case Kind::Flac: {
        auto* flac = static_cast<TagLib::FLAC::File*>(file.get());
        flac->removePictures();
        for (const TagPicture& p : *pictures)
            flac->addPicture(flacPictureOf(p));
        break;
    }
    case Kind::OggVorbis: {
        TagLib::Ogg::XiphComment* tag = xiph(true);
        tag->removeAllPictures();
        for (const TagPicture& p : *pictures)
            tag->addPicture(flacPictureOf(p)); // stored as METADATA_BLOCK_PICTURE
        break;
    }
    case Kind::Mp4: {
        // Only the format and the bytes can be stored here; picture type, description and size are
        // dropped.
        TagLib::MP4::CoverArtList covers;
        for (const TagPicture& p : *pictures)
            covers.append(TagLib::MP4::CoverArt(formatOf(p.mimeType), bytesOf(p.data)));
        // With no covers the atom is removed instead of being stored as an empty list.
        if (covers.isEmpty())
            mp4()->removeItem("covr");
        else
            mp4()->setItem("covr", covers);
        break;
    }
    case Kind::Asf: {
        TagLib::ASF::AttributeList attributes;
        for (const TagPicture& p : *pictures) {
            TagLib::ASF::Picture picture;
            picture.setType(TagLib::ASF::Picture::Type(p.type));
            picture.setMimeType(fromUtf8(p.mimeType));
            picture.setDescription(fromUtf8(p.description));
            picture.setPicture(bytesOf(p.data));
            attributes.append(TagLib::ASF::Attribute(picture));
        }
        // setAttribute replaces the whole list under the name, so old pictures need no removal of
        // their own unless the new list is empty.
        if (attributes.isEmpty())
            asf()->removeItem("WM/Picture");
        else
            asf()->setAttribute("WM/Picture", attributes);
        break;
    }
    case Kind::None:
        break;
    }
}
