#include "Lirotag.h"

#include "TagAPI.h"

#include "CVOutputFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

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

// One pass of TagLib over a freshly examined file; false when it did not go through.
using Step = std::function<bool(TagAPI& api)>;

// What the steps did to one file, all of them on the same path.
struct Steps {
    bool done = true;
    bool changed = false; // some byte of the file was written
    int writeError = 0;   // errno of the first write that failed
};

// Each step gets the file examined anew (a step that saved changed what the next one reads);
// the first that fails ends the run.
Steps runSteps(const std::string& path, Lirotag::FileType type, const std::vector<Step>& steps) {
    Steps run;
    for (const Step& step : steps) {
        TagAPI api;
        const bool done = api.examineFile(path, type) && step(api);
        run.changed = run.changed || api.changedFile();
        if (run.writeError == 0) run.writeError = api.writeError();
        if (!done) {
            run.done = false;
            break;
        }
    }
    return run;
}

QString cannotWrite(const QString& path, int error) {
    return QStringLiteral("Cannot write \"%1\": %2")
        .arg(path, QString::fromLocal8Bit(std::strerror(error)));
}

// TagLib edits a file in place and moves its audio when a tag grows, so a write that fails part
// way would leave neither the old file nor the new one. Through a copy, the change is made to a
// copy beside the file, which takes the file's place only once every write went through.
Lirotag::Outcome changeFile(const QString& path, Lirotag::FileType type, Lirotag::Write write,
                            const std::vector<Step>& steps, QString* error) {
    using Outcome = Lirotag::Outcome;
    if (error) error->clear();
    const std::string native = nativePath(path);
    // Not worth a copy when the file cannot take the tags at all.
    if (path.isEmpty() || !TagAPI().examineFile(native, type)) return Outcome::Untouched;
    if (write == Lirotag::Write::InPlace) {
        const Steps run = runSteps(native, type, steps);
        if (run.done) return Outcome::Written;
        if (error && run.writeError != 0) *error = cannotWrite(path, run.writeError);
        return run.changed ? Outcome::Damaged : Outcome::Untouched;
    }
    int writeError = 0;
    std::string failure;
    const bool rewritten = CVOutputFile::rewrite(
        native,
        [&](const std::string& copy) {
            const Steps run = runSteps(copy, type, steps);
            writeError = run.writeError;
            return run.done;
        },
        &failure);
    if (rewritten) return Outcome::Written;
    if (error && !failure.empty())
        *error = QString::fromLocal8Bit(failure);
    else if (error && writeError != 0)
        *error = cannotWrite(path, writeError);
    return Outcome::Untouched;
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
    return updateMp3Tag(Write::ThroughCopy) == Outcome::Written;
}

Lirotag::Outcome Lirotag::updateMp3Tag(Write write, QString* error) {
    return changeFile(strMp3MusicPath_, fileType_, write, {[this](TagAPI& api) {
                          setFieldsOn(api);
                          return api.updateFile();
                      }},
                      error);
}

bool Lirotag::replaceMp3Tag() {
    return replaceMp3Tag(Write::ThroughCopy) == Outcome::Written;
}

Lirotag::Outcome Lirotag::replaceMp3Tag(Write write, QString* error) {
    return changeFile(strMp3MusicPath_, fileType_, write,
                      {[](TagAPI& api) { return api.dropTag(); },
                       [this](TagAPI& api) {
                           setFieldsOn(api);
                           return api.updateFile();
                       }},
                      error);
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
    return clearMp3MusicTagFromPath(path, type, Write::ThroughCopy) == Outcome::Written;
}

Lirotag::Outcome Lirotag::clearMp3MusicTagFromPath(const QString& path, FileType type, Write write,
                                                   QString* error) {
    return changeFile(path, type, write, {[](TagAPI& api) { return api.dropTag(); }}, error);
}

int32_t Lirotag::tagNumberOfText(const QString& text) {
    int64_t value = 0;
    for (QChar c : QStringView(text).trimmed()) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
        value = std::min<int64_t>(value * 10 + (c.unicode() - '0'), INT32_MAX);
    }
    return int32_t(value);
}
