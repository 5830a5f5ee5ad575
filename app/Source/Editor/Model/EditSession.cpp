/*
 * Writes an editing session as a CBOR map and reads it back, with every value checked on the way
 * in. EditSession::archivedData builds the map and fromArchivedData hands the bytes to a Decoder;
 * both use the same key strings and the same tag table, so the two directions have to change
 * together. Sources are decoded before channels, because an audio item refers to its source by
 * path and is checked against the paths read so far. Reading is all or nothing: the first refusal
 * supplies the reason and no session is returned. moveSources renames paths in a session in
 * memory, in the source table and in the audio items alike, since the two must keep matching.
 */
#include "Editor/Model/EditSession.h"

#include "Editor/Model/AudioReferenceListItem.h"
#include "Editor/Model/FadeRatioReferenceListItem.h"
#include "Editor/Model/ReferenceListArchive.h"

#include <QBuffer>
#include <QCborArray>
#include <QCborMap>
#include <QDir>
#include <QImage>

#include <QSet>
#include <cmath>
#include <limits>

namespace {

// These strings are the stored form. Renaming one makes sessions already saved unreadable, or
// silently drops the value where the key is optional (cover, channelFiles).
const QString kFormat = QStringLiteral("format");
const QString kVersion = QStringLiteral("version");
const QString kSources = QStringLiteral("sources");
const QString kPath = QStringLiteral("path");
const QString kSize = QStringLiteral("size");
const QString kModified = QStringLiteral("modified");
const QString kHeadHash = QStringLiteral("headHash");
const QString kChannelFiles = QStringLiteral("channelFiles");
const QString kChannelFrames = QStringLiteral("channelFrames");
const QString kChannels = QStringLiteral("channels");
const QString kAudio = QStringLiteral("audio");
const QString kFades = QStringLiteral("fades");
const QString kStartTags = QStringLiteral("startTags");
const QString kMarks = QStringLiteral("marks");
const QString kTime = QStringLiteral("time");
const QString kTitle = QStringLiteral("title");
const QString kTags = QStringLiteral("tags");
const QString kMarkIndex = QStringLiteral("markIndex");
const QString kZoom = QStringLiteral("zoom");
const QString kEditLine = QStringLiteral("editLine");
const QString kCover = QStringLiteral("cover");

// A channel's fade list is built to the length of its audio list; sums of the same lengths
// taken over different boundaries may differ in the last bits, nothing more.
constexpr double kLengthTolerance = 1e-6;

using Getter = const QString& (ID3Information::*)() const;
using Setter = void (ID3Information::*)(const QString&);
// One text tag: its key in the archive and the member functions that read and write it on an
// ID3Information.
struct TagField {
    const char* key;
    Getter get;
    Setter set;
};
// Drives both encodeTags and Decoder::tags, so a new row is written and read without further code.
// Sessions saved before the row existed still load, because a missing tag key is skipped.
const TagField kTagFields[] = {
    {"title", &ID3Information::id3Title, &ID3Information::setId3Title},
    {"artist", &ID3Information::id3Artist, &ID3Information::setId3Artist},
    {"album", &ID3Information::id3Album, &ID3Information::setId3Album},
    {"composer", &ID3Information::id3Composer, &ID3Information::setId3Composer},
    {"year", &ID3Information::id3Year, &ID3Information::setId3Year},
    {"track", &ID3Information::id3Track, &ID3Information::setId3Track},
    {"trackOf", &ID3Information::id3TrackOf, &ID3Information::setId3TrackOf},
    {"disk", &ID3Information::id3Disk, &ID3Information::setId3Disk},
    {"diskOf", &ID3Information::id3DiskOf, &ID3Information::setId3DiskOf},
    {"genre", &ID3Information::id3Genre, &ID3Information::setId3Genre},
    {"comments", &ID3Information::id3Comments, &ID3Information::setId3Comments},
};

// Empty tags are left out (reading takes a missing one as empty): a document with many marks,
// most of them untagged, would otherwise be mostly empty strings to write and read.
QCborMap encodeTags(const ID3Information& tags) {
    QCborMap map;
    for (const TagField& field : kTagFields)
        if (!(tags.*field.get)().isEmpty())
            map.insert(QLatin1String(field.key), (tags.*field.get)());
    // The picture travels inside the map as PNG bytes; without a picture the key is left out,
    // which reading accepts.
    if (!tags.thumbnailImage().isNull()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        tags.thumbnailImage().save(&buffer, "PNG");
        map.insert(kCover, png);
    }
    return map;
}

// "PATH_0" or "PATH_1" → "PATH"; a null string for anything else.
QString pathOfNameID(const QString& nameID) {
    // The size test comes first, as at(size - 2) needs two characters. Only the last two
    // characters are examined, so a path that itself ends like a suffix survives: "/a/x_0_1" gives
    // "/a/x_0".
    if (nameID.size() < 2 || nameID.at(nameID.size() - 2) != QLatin1Char('_') ||
        (nameID.back() != QLatin1Char('0') && nameID.back() != QLatin1Char('1')))
        return {};
    return nameID.chopped(2);
}

// Reads one session map; the first failure is kept as the reason and ends the reading.
class Decoder {
public:
    QString reason;
    // Looked up once per edit: a list of every source would make decoding quadratic.
    QSet<QString> sourcePaths;

    // The result is false in every case, so callers can write "return refuse(...)" or "check ||
    // refuse(...)".
    bool refuse(const QString& what) {
        if (reason.isEmpty()) reason = what;
        return false;
    }

    // Only an absent key is refused here. A CBOR null counts as present and is left to the
    // caller's type check.
    bool value(const QCborMap& map, const QString& key, QCborValue* out) {
        *out = map.value(key);
        return !out->isUndefined() || refuse(EditSession::tr("\"%1\" is missing").arg(key));
    }

    bool mapAt(const QCborMap& map, const QString& key, QCborMap* out) {
        QCborValue v;
        if (!value(map, key, &v)) return false;
        if (!v.isMap()) return refuse(EditSession::tr("\"%1\" is not a map").arg(key));
        *out = v.toMap();
        return true;
    }

    // maxCount itself is still allowed. The length is checked before the caller decodes a single
    // element.
    bool arrayAt(const QCborMap& map, const QString& key, qsizetype maxCount, QCborArray* out) {
        QCborValue v;
        if (!value(map, key, &v)) return false;
        if (!v.isArray()) return refuse(EditSession::tr("\"%1\" is not a list").arg(key));
        *out = v.toArray();
        return out->size() <= maxCount || refuse(EditSession::tr("\"%1\" is too long").arg(key));
    }

    bool stringAt(const QCborMap& map, const QString& key, QString* out) {
        QCborValue v;
        if (!value(map, key, &v)) return false;
        if (!v.isString()) return refuse(EditSession::tr("\"%1\" is not text").arg(key));
        *out = v.toString();
        return true;
    }

    // min is inclusive. A number stored as floating point is refused even when it is whole, such
    // as 1.0.
    bool integerAt(const QCborMap& map, const QString& key, qint64 min, qint64* out) {
        QCborValue v;
        if (!value(map, key, &v)) return false;
        if (!v.isInteger() || v.toInteger() < min)
            return refuse(EditSession::tr("\"%1\" is not a valid number").arg(key));
        *out = v.toInteger();
        return true;
    }

    // *out is compared only after decoding succeeded. Zero passes, so a caller that needs a
    // positive value has to test for it, as session does for the zoom.
    bool secondsAt(const QCborMap& map, const QString& key, double* out) {
        return (ReferenceListArchive::decodeSeconds(map, key, out) && *out >= 0) ||
               refuse(EditSession::tr("\"%1\" is not a valid time").arg(key));
    }

    bool tags(const QCborMap& map, ID3Information* tags) {
        for (const TagField& field : kTagFields) {
            const QCborValue v = map.value(QLatin1String(field.key));
            // An absent tag keeps the value the ID3Information already has, so callers pass a
            // fresh one.
            if (v.isUndefined()) continue;
            if (!v.isString())
                return refuse(
                    EditSession::tr("the tag \"%1\" is not text").arg(QLatin1String(field.key)));
            (tags->*field.set)(v.toString());
        }
        const QCborValue cover = map.value(kCover);
        if (cover.isUndefined()) return true;
        QImage image;
        // The type test runs first, and the format named is the one encodeTags writes. A picture
        // that cannot be loaded refuses the whole session instead of being dropped.
        if (!cover.isByteArray() || !image.loadFromData(cover.toByteArray(), "PNG"))
            return refuse(EditSession::tr("a cover picture is damaged"));
        tags->setThumbnailImage(image);
        return true;
    }

    bool source(const QCborValue& v, EditSession::Source* source) {
        if (!v.isMap()) return refuse(EditSession::tr("a source is not a map"));
        const QCborMap map = v.toMap();
        // The size must be 0 or more, while the modification time may be any 64-bit integer,
        // negative ones included.
        if (!stringAt(map, kPath, &source->path) || !integerAt(map, kSize, 0, &source->size) ||
            !integerAt(map, kModified, std::numeric_limits<qint64>::min(), &source->modifiedMs))
            return false;
        // A relative path would depend on the current directory of the process that opens the
        // session.
        if (!QDir::isAbsolutePath(source->path))
            return refuse(EditSession::tr("a source path is not absolute"));
        QCborValue hash;
        if (!value(map, kHeadHash, &hash)) return false;
        if (!hash.isByteArray() || hash.toByteArray().size() != EditSession::kHeadHashBytes)
            return refuse(EditSession::tr("a source's hash is damaged"));
        source->headHash = hash.toByteArray();
        return channelFiles(map, source);
    }

    // Optional: an autosave names the decoded copies of its sources.
    bool channelFiles(const QCborMap& map, EditSession::Source* source) {
        const QCborValue files = map.value(kChannelFiles);
        if (files.isUndefined()) return true;
        // toArray gives an empty array for a value of another type, so converting before the
        // isArray test does no harm.
        const QCborArray array = files.toArray();
        if (!files.isArray() || array.size() != 2)
            return refuse(EditSession::tr("a source's channel files are damaged"));
        for (const QCborValue& file : array) {
            if (!file.isString() || !QDir::isAbsolutePath(file.toString()))
                return refuse(EditSession::tr("a source's channel files are damaged"));
            source->channelFiles << file.toString();
        }
        // Once channel files are given, the frame count is required too and must be at least 1.
        return integerAt(map, kChannelFrames, 1, &source->channelFrames);
    }

    // ItemClass selects the kind of item to decode. The casts in channel and in moveSources rely
    // on the audio list holding AudioReferenceListItems.
    template <class ItemClass>
    bool items(const QCborMap& channel, const QString& key, SerializedListItems* out) {
        QCborValue v;
        if (!value(channel, key, &v)) return false;
        auto decoded = ReferenceListArchive::decodeSerializedListItemsOf<ItemClass>(v);
        if (!decoded) return refuse(EditSession::tr("an edit list is damaged"));
        *out = std::move(*decoded);
        return true;
    }

    bool channel(const QCborValue& v, EditSession::Channel* out) {
        if (!v.isMap()) return refuse(EditSession::tr("a channel is not a map"));
        if (!items<AudioReferenceListItem>(v.toMap(), kAudio, &out->audioItems) ||
            !items<FadeRatioReferenceListItem>(v.toMap(), kFades, &out->fadeItems))
            return false;
        for (const auto& item : out->audioItems) {
            const auto& audio = static_cast<const AudioReferenceListItem&>(*item);
            // pathOfNameID returns a null string for a malformed name, and that is never in the
            // set, which holds absolute paths only. One test therefore catches both bad names and
            // unlisted sources.
            if (!audio.isSilence() && !sourcePaths.contains(pathOfNameID(audio.nameID())))
                return refuse(EditSession::tr("an edit names audio the session does not list"));
        }
        const double audioLength = out->audioItems.totalRangeLength();
        const double fadeLength = out->fadeItems.totalRangeLength();
        // The tolerance grows with the length: 600 s of audio allows a difference of 0.6 ms, while
        // anything up to 1 s allows 1 µs. A NaN difference fails the comparison and is refused as
        // well.
        return std::fabs(audioLength - fadeLength) <=
                   kLengthTolerance * std::max(1.0, audioLength) ||
               refuse(EditSession::tr("a channel's gains do not cover its audio"));
    }

    bool mark(const QCborValue& v, EditSession::Mark* mark) {
        if (!v.isMap()) return refuse(EditSession::tr("a split mark is not a map"));
        const QCborMap map = v.toMap();
        QCborMap tagMap;
        return secondsAt(map, kTime, &mark->time) && stringAt(map, kTitle, &mark->customTitle) &&
               mapAt(map, kTags, &tagMap) && tags(tagMap, &mark->tags);
    }

    bool session(const QByteArray& data, EditSession* session) {
        // Checked before unarchiving, so oversized data is never parsed.
        if (data.size() > EditSession::kMaxSessionBytes)
            return refuse(EditSession::tr("it is too large"));
        const QCborValue root = ReferenceListArchive::unarchiveObjectWithData(data);
        if (!root.isMap() || root.toMap().value(kFormat).toString() != EditSession::kFormatName)
            return refuse(EditSession::tr("it is not a Tessaro session"));
        const QCborMap map = root.toMap();
        qint64 version = 0;
        // The version is settled before any other content is read, so a session in a newer format
        // is refused for that reason and not for some key that looks missing or wrong. Every
        // version from 1 up to the current one goes through the same code below.
        if (!integerAt(map, kVersion, 1, &version)) return false;
        if (version > EditSession::kFormatVersion)
            return refuse(
                EditSession::tr("it was saved by a newer Tessaro (format %1)").arg(version));

        QCborArray array;
        if (!arrayAt(map, kSources, EditSession::kMaxSources, &array)) return false;
        for (const QCborValue& v : array) {
            EditSession::Source decoded;
            if (!source(v, &decoded)) return false;
            // Audio items carry only the path, so two sources with the same path could not be told
            // apart.
            if (sourcePaths.contains(decoded.path))
                return refuse(EditSession::tr("a source is listed twice"));
            // The path has to be recorded before the move below empties decoded.
            sourcePaths.insert(decoded.path);
            session->sources.push_back(std::move(decoded));
        }
        if (!arrayAt(map, kChannels, 2, &array)) return false;
        // Three or more channels were already refused as too long; this catches none or one.
        if (array.size() != 2) return refuse(EditSession::tr("it does not hold two channels"));
        for (qsizetype c = 0; c < 2; ++c)
            if (!channel(array[c], &session->channels[size_t(c)])) return false;

        QCborMap tagMap;
        if (!mapAt(map, kStartTags, &tagMap) || !tags(tagMap, &session->startTags)) return false;
        if (!arrayAt(map, kMarks, EditSession::kMaxMarks, &array)) return false;
        // The count is at most kMaxMarks here, which bounds the allocation.
        session->marks.reserve(size_t(array.size()));
        for (const QCborValue& v : array) {
            EditSession::Mark decoded;
            if (!mark(v, &decoded)) return false;
            session->marks.push_back(std::move(decoded));
        }
        if (!integerAt(map, kMarkIndex, 0, &session->staticMarkIndex) ||
            !secondsAt(map, kZoom, &session->resizeRatio) ||
            !secondsAt(map, kEditLine, &session->editLine))
            return false;
        // secondsAt lets 0 through, but a zoom has to be greater than 0.
        return session->resizeRatio > 0 || refuse(EditSession::tr("the zoom is not valid"));
    }
};

} // namespace

QByteArray EditSession::archivedData() const {
    QCborMap map;
    map.insert(kFormat, kFormatName);
    map.insert(kVersion, kFormatVersion);
    QCborArray sourceArray;
    for (const Source& source : sources) {
        QCborMap sourceMap{{kPath, source.path},
                           {kSize, source.size},
                           {kModified, source.modifiedMs},
                           {kHeadHash, source.headHash}};
        // The file names and the frame count are written together or not at all, because
        // Decoder::channelFiles demands exactly two names and then the count.
        if (source.channelFiles.size() == 2) {
            sourceMap.insert(kChannelFiles, QCborArray::fromStringList(source.channelFiles));
            sourceMap.insert(kChannelFrames, source.channelFrames);
        }
        sourceArray.append(sourceMap);
    }
    map.insert(kSources, sourceArray);
    QCborArray channelArray;
    for (const Channel& channel : channels)
        channelArray.append(
            QCborMap{{kAudio, ReferenceListArchive::encodeSerializedListItems(channel.audioItems)},
                     {kFades, ReferenceListArchive::encodeSerializedListItems(channel.fadeItems)}});
    map.insert(kChannels, channelArray);
    // Written even when no tag is set, since reading refuses a session without this key.
    map.insert(kStartTags, encodeTags(startTags));
    QCborArray markArray;
    for (const Mark& mark : marks)
        markArray.append(QCborMap{
            {kTime, mark.time}, {kTitle, mark.customTitle}, {kTags, encodeTags(mark.tags)}});
    map.insert(kMarks, markArray);
    map.insert(kMarkIndex, staticMarkIndex);
    map.insert(kZoom, resizeRatio);
    map.insert(kEditLine, editLine);
    return ReferenceListArchive::archivedDataWithRootObject(map);
}

// The session is filled locally, so a half-read one never reaches the caller. reason may be null
// and is written only on failure.
std::optional<EditSession> EditSession::fromArchivedData(const QByteArray& data, QString* reason) {
    Decoder decoder;
    EditSession session;
    if (decoder.session(data, &session)) return session;
    if (reason) *reason = decoder.reason;
    return std::nullopt;
}

// index must be a valid position in sources. The temporary hash holds its own copy of the old
// path, so overwriting the source's path does not disturb the lookups.
void EditSession::moveSource(qsizetype index, const QString& path) {
    moveSources({{sources[size_t(index)].path, path}});
}

// Maps old paths to new ones. The new paths should be absolute and leave all sources distinct, or
// the archived session is refused when read back.
void EditSession::moveSources(const QHash<QString, QString>& moves) {
    if (moves.isEmpty()) return;
    // Each path is looked up once, by its old value, so moves do not chain: A to B together with B
    // to A swaps the two. A path without an entry stays as it is.
    for (Source& source : sources)
        source.path = moves.value(source.path, source.path);
    for (Channel& channel : channels)
        for (const auto& item : channel.audioItems) {
            auto& audio = static_cast<AudioReferenceListItem&>(*item);
            if (audio.isSilence()) continue;
            // Cuts off the channel suffix to get the old path; the line below puts the same suffix
            // back, so "/old/a.wav_1" becomes "/new/a.wav_1" and the item stays on its channel.
            const auto moved = moves.constFind(audio.nameID().chopped(2));
            if (moved != moves.constEnd()) audio.setNameID(*moved + audio.nameID().right(2));
        }
}
