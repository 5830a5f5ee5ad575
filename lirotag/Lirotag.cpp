#include "Lirotag.h"

#include "TagAPI.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

constexpr int kJpegQuality = 90;
constexpr int kFrontCover = 3; // ID3 and FLAC picture type "Cover (front)"

std::string nativePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

QString textOf(const std::optional<std::string>& text) {
    return text ? QString::fromStdString(*text) : QString();
}

// JPEG has no transparency: see-through parts are laid on white rather than left to turn black.
QByteArray jpegOf(const QImage& image) {
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kJpegQuality);
    return writer.write(flat) ? bytes : QByteArray();
}

// TagLib edits a file in place and moves its audio when a tag grows, so a write that fails part
// way would leave neither the old file nor the new one. The change is made to a copy beside the
// file, which takes the file's place only once every write went through.
bool changeThroughCopy(const QString& path, const std::function<bool(const std::string&)>& change) {
    const QFileInfo info(path);
    if (!info.isFile()) return false;
    QFile original(path);
    if (!original.open(QIODevice::ReadOnly)) return false;
    QTemporaryFile copy(info.dir().filePath(QStringLiteral(".lirotag-XXXXXX")));
    if (!copy.open()) return false;
    constexpr qint64 kChunk = 1 << 20;
    for (QByteArray chunk; !(chunk = original.read(kChunk)).isEmpty();)
        if (copy.write(chunk) != chunk.size()) return false;
    if (original.error() != QFileDevice::NoError || !copy.flush()) return false;
    if (!change(nativePath(copy.fileName()))) return false;
    if (::fsync(copy.handle()) != 0 || !copy.setPermissions(original.permissions())) return false;
    if (std::rename(QFile::encodeName(copy.fileName()).constData(),
                    QFile::encodeName(path).constData()) != 0)
        return false;
    copy.setAutoRemove(false);
    return true;
}

} // namespace

Lirotag::FileType Lirotag::fileTypeNamed(const QString& name) {
    static const std::pair<const char*, FileType> kNames[] = {
        {"mpeg", FileType::Mpeg},     {"aiff", FileType::Aiff}, {"flac", FileType::Flac},
        {"ogg", FileType::OggVorbis}, {"mp4", FileType::Mp4},   {"asf", FileType::Asf},
    };
    for (const auto& [text, type] : kNames)
        if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0) return type;
    return FileType::None;
}

const std::array<const char*, 4> Lirotag::kReplayGainKeys = {
    "REPLAYGAIN_TRACK_GAIN", "REPLAYGAIN_TRACK_PEAK", "REPLAYGAIN_ALBUM_GAIN",
    "REPLAYGAIN_ALBUM_PEAK"};

std::array<QString*, 4> Lirotag::replayGainFields() {
    return {&tagReplayGainTrackGain_, &tagReplayGainTrackPeak_, &tagReplayGainAlbumGain_,
            &tagReplayGainAlbumPeak_};
}

Lirotag::Lirotag() {
    setMp3MusicPath_(QString());
}

Lirotag::~Lirotag() = default;

void Lirotag::setMp3MusicPath_(const QString& path, FileType type) {
    strMp3MusicPath_ = path;
    fileType_ = type;
    if (path.isEmpty())
        initAllData();
    else
        loadAlldataFromMusicPath(path, type);
}

void Lirotag::initAllData() {
    tagTitle_.clear();
    tagArtist_.clear();
    tagAlbum_.clear();
    tagComposer_.clear();
    tagGenreName_.clear();
    tagComments_.clear();
    imageCover_ = QImage();
    for (QString* text : replayGainFields())
        text->clear();
    tagYear_ = tagTrack_ = tagTotalTracks_ = tagDisk_ = tagTotalDisks_ = 0;
}

bool Lirotag::loadAlldataFromMusicPath(const QString& path, FileType type) {
    initAllData();
    TagAPI api;
    if (!api.examineFile(nativePath(path), type)) return false;
    tagTitle_ = textOf(api.getTitle());
    tagArtist_ = textOf(api.getArtist());
    tagAlbum_ = textOf(api.getAlbum());
    tagComposer_ = textOf(api.getComposer());
    tagComments_ = textOf(api.getComments());
    tagYear_ = api.getYear();
    tagTrack_ = api.getTrack();
    tagTotalTracks_ = api.getTotalNumberTracks();
    tagDisk_ = api.getDisk();
    tagTotalDisks_ = api.getTotalNumberDisks();
    const std::vector<std::string> genres = api.getGenreNames();
    if (!genres.empty()) tagGenreName_ = QString::fromStdString(genres.front());
    const auto fields = replayGainFields();
    for (size_t i = 0; i < fields.size(); ++i)
        *fields[i] = textOf(api.getReplayGain(kReplayGainKeys[i]));
    const std::vector<TagPicture> pictures = api.getImage();
    if (!pictures.empty()) {
        const std::string& data = pictures.front().data;
        imageCover_ =
            QImage::fromData(reinterpret_cast<const uchar*>(data.data()), int(data.size()));
    }
    return true;
}

bool Lirotag::updateMp3Tag() {
    if (strMp3MusicPath_.isEmpty()) return false;
    // Not worth a copy when the file cannot take the tags at all.
    if (!TagAPI().examineFile(nativePath(strMp3MusicPath_), fileType_)) return false;
    return changeThroughCopy(strMp3MusicPath_,
                             [this](const std::string& copy) { return writeFieldsInto(copy); });
}

bool Lirotag::replaceMp3Tag() {
    if (strMp3MusicPath_.isEmpty()) return false;
    if (!TagAPI().examineFile(nativePath(strMp3MusicPath_), fileType_)) return false;
    return changeThroughCopy(strMp3MusicPath_, [this](const std::string& copy) {
        return dropTagsOf(copy, fileType_) && writeFieldsInto(copy);
    });
}

bool Lirotag::writeFieldsInto(const std::string& path) {
    TagAPI api;
    if (!api.examineFile(path, fileType_)) return false;
    setFieldsOn(api);
    return api.updateFile();
}

bool Lirotag::dropTagsOf(const std::string& path, FileType type) {
    TagAPI api;
    return api.examineFile(path, type) && api.dropTag();
}

bool Lirotag::updateMp3TagInBytes(QByteArray& bytes) {
    TagAPI api;
    if (!api.examineBytes({bytes.constData(), size_t(bytes.size())}, fileType_)) return false;
    setFieldsOn(api);
    if (!api.updateFile()) return false;
    const std::string_view tagged = api.bytes();
    bytes = QByteArray(tagged.data(), qsizetype(tagged.size()));
    return true;
}

void Lirotag::setFieldsOn(TagAPI& api) {
    const std::pair<const QString&, void (TagAPI::*)(const std::string&)> texts[] = {
        {tagTitle_, &TagAPI::setTitle},       {tagArtist_, &TagAPI::setArtist},
        {tagAlbum_, &TagAPI::setAlbum},       {tagComposer_, &TagAPI::setComposer},
        {tagComments_, &TagAPI::setComments},
    };
    for (const auto& [text, set] : texts)
        if (!text.isEmpty()) (api.*set)(utf8(text));
    if (!tagGenreName_.isEmpty()) api.setGenreName({utf8(tagGenreName_)});
    if (tagYear_ > 0) api.setYear(tagYear_);
    // A number stands without its total ("track 3"); a total without a number says nothing.
    if (tagTrack_ > 0) api.setTrackTotalTracks(tagTrack_, std::max(tagTotalTracks_, 0));
    if (tagDisk_ > 0) api.setDiskTotalDisks(tagDisk_, std::max(tagTotalDisks_, 0));
    if (!imageCover_.isNull()) {
        const QByteArray jpeg = jpegOf(imageCover_);
        if (!jpeg.isEmpty())
            api.setImages({{jpeg.toStdString(), "image/jpeg", kFrontCover, "", imageCover_.width(),
                            imageCover_.height()}});
    }
    const auto fields = replayGainFields();
    for (size_t i = 0; i < fields.size(); ++i)
        if (!fields[i]->isEmpty()) api.setReplayGain(kReplayGainKeys[i], utf8(*fields[i]));
}

bool Lirotag::clearMp3MusicTagFromPath(const QString& path, FileType type) {
    if (!TagAPI().examineFile(nativePath(path), type)) return false;
    return changeThroughCopy(path,
                             [type](const std::string& copy) { return dropTagsOf(copy, type); });
}

int32_t Lirotag::tagNumberOfText(const QString& text) {
    int64_t value = 0;
    for (QChar c : QStringView(text).trimmed()) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
        value = std::min<int64_t>(value * 10 + (c.unicode() - '0'), INT32_MAX);
    }
    return int32_t(value);
}
