/*
 * Turns a cue sheet, a FLAC cue sheet block or a chapter list into numbered tracks with start
 * times, and writes sheet text for a list of starts. Text goes through decodeText, then LineScan,
 * which checks it line by line and collects raw fields, then parse, which checks the tracks
 * against each other and groups neighbours on one file into pieces. read and parseEmbedded wrap
 * parse for a sheet file and for a text stored in audio. Pieces hold indices into the track list
 * and both carry the path, so a path changed in one has to be changed in the other.
 */
#include "AudioData/CueSheet.h"

#include "Editor/Model/ID3Information.h"

#include "CVRegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

// The bytes 0x80..0x9f of Windows-1252; the rest of the code page is Latin-1.
constexpr char16_t kWindows1252High[32] = {
    0x20ac, 0xfffd, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xfffd, 0x017d, 0xfffd, 0xfffd, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
    0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0xfffd, 0x017e, 0x0178};

QString fromWindows1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text.append(byte >= 0x80 && byte < 0xa0 ? QChar(kWindows1252High[byte - 0x80])
                                                : QChar(byte));
    }
    return text;
}

// The words of one sheet line; a quoted word keeps its spaces.
QStringList wordsOf(const QString& line) {
    QStringList words;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        while (i < n && line[i].isSpace())
            ++i;
        if (i >= n) break;
        QString word;
        // TITLE "A B" gives the words TITLE and A B, without the quotes. A quote opens a quoted
        // word just at the start of a word; inside a bare word it is an ordinary character. An
        // empty pair of quotes gives an empty word, which still counts in the number of words.
        if (line[i] == QLatin1Char('"')) {
            const qsizetype end = line.indexOf(QLatin1Char('"'), i + 1);
            word = line.mid(i + 1, (end < 0 ? n : end) - i - 1);
            i = end < 0 ? n : end + 1;
        } else {
            while (i < n && !line[i].isSpace())
                word.append(line[i++]);
        }
        words << word;
    }
    return words;
}

// "mm:ss:ff" in frames; -1 when it is no such time or a field is out of range.
qint64 framesOf(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 3) return -1;
    qint64 values[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        values[i] = parts[i].toLongLong(&ok);
        // Six characters a field keep the product below far inside 64 bits. Minutes have no other
        // upper limit, so a long single file can pass 99.
        if (!ok || values[i] < 0 || parts[i].isEmpty() || parts[i].size() > 6) return -1;
    }
    if (values[1] >= 60 || values[2] >= CueSheet::kFramesPerSecond) return -1;
    // 03:25:40 is (3 * 60 + 25) * 75 + 40 = 15415, at the 75 frames a second of cue sheets.
    return (values[0] * 60 + values[1]) * CueSheet::kFramesPerSecond + values[2];
}

// The sheet as its lines say it: the sheet's fields until the first TRACK, then each track's.
struct LineScan {
    struct Fields {
        QString title, performer, songwriter, genre, date, comment;
    };
    // Times are in frames, -1 while the sheet has given none. The two indices keep a file each,
    // because a FILE line may stand between a track's INDEX 00 and INDEX 01: the pregap then ends
    // one file and the track starts the next.
    struct Track {
        QString file; // the file of its INDEX 01
        QString index0File;
        qint64 index0 = -1;
        qint64 index1 = -1;
        bool audio = true;
        Fields fields;
    };
    Fields sheet;
    QString discNumber;
    QString discTotal;
    std::vector<Track> tracks;
    // A FILE line was seen: the text is a sheet, even if one without tracks.
    bool namesFile = false;
    QString error;

    // Reads the text in one pass, carrying the current FILE name from line to line. It stops at
    // the first line it cannot accept, with the reason in error; what was collected until then
    // stays, so the fields count only after true.
    bool scan(const QString& text) {
        // Read for what they say of the disc, or not at all.
        static const QStringList kIgnored = {
            QStringLiteral("CATALOG"),  QStringLiteral("CDTEXTFILE"), QStringLiteral("FLAGS"),
            QStringLiteral("ISRC"),     QStringLiteral("PREGAP"),     QStringLiteral("POSTGAP"),
            QStringLiteral("ARRANGER"), QStringLiteral("MESSAGE"),    QStringLiteral("UPC_EAN"),
            QStringLiteral("DISC_ID"),  QStringLiteral("TOC_INFO1"),  QStringLiteral("TOC_INFO2"),
            QStringLiteral("SIZE_INFO")};
        QString file;
        int lineNumber = 0;
        bool anyLine = false;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            // Counted before blank lines are skipped, so the number in a message is the one an
            // editor shows.
            ++lineNumber;
            const QStringList words = wordsOf(line);
            if (words.isEmpty()) continue;
            const QString keyword = words[0].toUpper();
            // Chosen afresh for each line: a TRACK line appends to tracks, which may move the
            // elements and leave an older reference dangling.
            Fields& fields = tracks.empty() ? sheet : tracks.back().fields;
            const bool controls = std::any_of(line.begin(), line.end(), [](QChar c) {
                return c.category() == QChar::Other_Control && c != QLatin1Char('\t');
            });
            // A quote left open would swallow the rest of the line.
            const bool shaped = !controls && line.count(QLatin1Char('"')) % 2 == 0;
            auto stray = [&] {
                return fail(anyLine
                                ? QCoreApplication::translate("CueSheet",
                                                              "line %1 is not part of a cue sheet")
                                      .arg(lineNumber)
                                : QCoreApplication::translate("CueSheet", "it is not a cue sheet"));
            };
            if (!shaped) return stray();
            if (keyword == QLatin1String("REM")) {
                // value() answers an empty string for a bare REM, which then matches no field.
                // Joining the words again keeps an unquoted comment whole.
                const QString field = words.value(1).toUpper();
                const QString value = words.mid(2).join(QLatin1Char(' ')).trimmed();
                if (field == QLatin1String("COMMENT")) fields.comment = value;
                if (field == QLatin1String("GENRE")) fields.genre = value;
                if (field == QLatin1String("DATE")) fields.date = value;
                if (field == QLatin1String("DISCNUMBER") && tracks.empty()) discNumber = value;
                if (field == QLatin1String("TOTALDISCS") && tracks.empty()) discTotal = value;
            } else if (kIgnored.contains(keyword)) {
            } else if (words.size() < 2) {
                // The keywords below read words[1]. The ignored ones are matched before this test,
                // so they pass even with nothing after them.
                return stray();
            } else if (keyword == QLatin1String("TITLE")) {
                fields.title = words[1].trimmed();
            } else if (keyword == QLatin1String("PERFORMER")) {
                fields.performer = words[1].trimmed();
            } else if (keyword == QLatin1String("SONGWRITER") ||
                       keyword == QLatin1String("COMPOSER")) {
                // SONGWRITER wins whichever of the two comes first: COMPOSER fills an empty field,
                // SONGWRITER overwrites.
                if (keyword == QLatin1String("SONGWRITER") || fields.songwriter.isEmpty())
                    fields.songwriter = words[1].trimmed();
            } else if (keyword == QLatin1String("FILE")) {
                // The type that follows is not read: the audio is known by its content.
                file = words[1];
                namesFile = true;
                if (file.isEmpty())
                    return fail(QCoreApplication::translate("CueSheet", "line %1 names no file")
                                    .arg(lineNumber));
            } else if (keyword == QLatin1String("TRACK")) {
                bool numbered = false;
                // The word count is tested before words[1] and words[2] are read. The number is
                // checked for 1 to 99 and then dropped; parse numbers the tracks by position.
                const int number = words.size() == 3 ? words[1].toInt(&numbered) : 0;
                if (!numbered || number < 1 || number > 99)
                    return fail(
                        QCoreApplication::translate("CueSheet", "line %1 is not a TRACK nn TYPE")
                            .arg(lineNumber));
                Track track;
                // Provisional until INDEX 01 arrives. A track that gets none still has a file
                // here, so parse complains of the missing index and not of a missing file.
                track.file = file;
                track.audio = words[2].toUpper() == QLatin1String("AUDIO");
                tracks.push_back(std::move(track));
            } else if (keyword == QLatin1String("INDEX")) {
                bool numbered = false;
                const int number = words.size() == 3 ? words[1].toInt(&numbered) : -1;
                if (!numbered || number < 0 || number > 99 || tracks.empty())
                    return fail(QCoreApplication::translate(
                                    "CueSheet", "line %1 is not an INDEX nn mm:ss:ff of a track")
                                    .arg(lineNumber));
                const qint64 frames = framesOf(words[2]);
                if (frames < 0)
                    return fail(QCoreApplication::translate("CueSheet",
                                                            "track %1 has an impossible time %2")
                                    .arg(tracks.size())
                                    .arg(words[2]));
                // A later INDEX 00 replaces an earlier one, while for INDEX 01 the first counts.
                // Indices from 2 up are checked and not kept.
                if (number == 0) {
                    tracks.back().index0 = frames;
                    tracks.back().index0File = file;
                }
                if (number == 1 && tracks.back().index1 < 0) {
                    tracks.back().index1 = frames;
                    tracks.back().file = file;
                }
            } else {
                return stray();
            }
            anyLine = true;
        }
        return true;
    }

    bool fail(const QString& why) {
        error = why;
        return false;
    }
};

} // namespace

bool CueSheet::isCueSheetPath(const QString& path) {
    return path.endsWith(QLatin1String(".cue"), Qt::CaseInsensitive);
}

// A byte order mark decides first. Without one the bytes are tried as UTF-8, which plain ASCII
// also is, and then as Windows-1252, which has a character for any byte and so cannot fail.
QString CueSheet::decodeText(const QByteArray& bytes) {
    if (bytes.startsWith("\xef\xbb\xbf")) return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff")) {
        QStringDecoder decoder(bytes.startsWith("\xff\xfe") ? QStringConverter::Utf16LE
                                                            : QStringConverter::Utf16BE);
        return decoder.decode(bytes.mid(2));
    }
    // Stateless makes a sequence cut off at the end an error as well. Byte 0xe9 before a space, a
    // Latin-1 e acute, is invalid UTF-8 and leads to the fallback.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    return fromWindows1252(bytes);
}

QString CueSheet::sameNameBeside(const QString& path) {
    // A ripper's sheet names the WAV it wrote, which was then encoded to another format.
    const QFileInfo named(path);
    const QStringList beside = named.dir().entryList(
        {named.completeBaseName() + QStringLiteral(".*")}, QDir::Files | QDir::Readable);
    QStringList audio;
    for (const QString& name : beside) {
        // The pattern Album.* also lets through Album.live.flac; comparing the complete base
        // names, Album against Album.live, drops it.
        const QString suffix = QFileInfo(name).suffix().toLower();
        if (suffix != QLatin1String("cue") && suffix != QLatin1String("log") &&
            suffix != QLatin1String("txt") && suffix != QLatin1String("m3u") &&
            QFileInfo(name).completeBaseName() == named.completeBaseName())
            audio << named.dir().filePath(name);
    }
    return audio.size() == 1 ? audio.front() : QString();
}

QString CueSheet::fileName(const QString& path) {
    return QFileInfo(path).fileName();
}

QString CueSheet::refusal(const QString& why) const {
    //: %1 is a file or "the cue sheet in FILE", %2 the reason, e.g. "it is empty".
    return tr("Cannot use %1: %2").arg(name_, why);
}

// error must not be null. parse fills sheet before the audio files are looked up, so after a false
// answer its content does not count.
bool CueSheet::read(const QString& path, CueSheet* sheet, QString* error) {
    const QString name = fileName(path);
    auto refuse = [&](const QString& why) {
        *error = tr("Cannot use %1: %2").arg(name, why);
        return false;
    };
    if (!QFileInfo::exists(path)) return refuse(tr("it does not exist"));
    if (CVRegularFile::isRefused(path.toStdString())) return refuse(tr("it is not a regular file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(tr("it cannot be read (%1)").arg(file.errorString()));
    if (file.size() > kLargestSheet) return refuse(tr("it is too large for a cue sheet"));
    // One byte past the limit: a file that grew after the test above then fails the size test in
    // parse instead of being cut short unnoticed.
    const QByteArray bytes = file.read(kLargestSheet + 1);
    if (file.error() != QFileDevice::NoError)
        return refuse(tr("it cannot be read (%1)").arg(file.errorString()));
    if (!parse(bytes, QFileInfo(path).absolutePath(), name, sheet, error)) return false;
    for (Piece& piece : sheet->pieces_) {
        if (!QFileInfo::exists(piece.path)) {
            const QString found = sameNameBeside(piece.path);
            if (found.isEmpty()) return refuse(tr("%1 does not exist").arg(fileName(piece.path)));
            for (int index : piece.tracks)
                sheet->tracks_[size_t(index)].path = found;
            piece.path = found;
        }
        if (CVRegularFile::isRefused(piece.path.toStdString()))
            return refuse(tr("%1 is not a regular file").arg(fileName(piece.path)));
    }
    return true;
}

// Works on a local sheet and moves it out at the end, so a refusal leaves *sheet as it was.
// Relative FILE names start from folder; whether the audio files exist is not looked at here.
bool CueSheet::parse(const QByteArray& bytes, const QString& folder, const QString& name,
                     CueSheet* sheet, QString* error) {
    CueSheet parsed;
    parsed.name_ = name;
    auto refuse = [&](const QString& why) {
        *error = parsed.refusal(why);
        return false;
    };
    if (bytes.size() > kLargestSheet) return refuse(tr("it is too large for a cue sheet"));
    QString text = decodeText(bytes);
    // Pairs first: if lone carriage returns were replaced first, each CRLF would become two line
    // ends and the line numbers in messages would be wrong.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.trimmed().isEmpty()) return refuse(tr("it is empty"));
    LineScan lines;
    if (!lines.scan(text)) return refuse(lines.error);
    if (lines.tracks.empty())
        return refuse(lines.namesFile ? tr("it names no tracks") : tr("it is not a cue sheet"));
    parsed.title_ = lines.sheet.title;
    parsed.performer_ = lines.sheet.performer;
    parsed.songwriter_ = lines.sheet.songwriter;
    parsed.genre_ = lines.sheet.genre;
    parsed.date_ = lines.sheet.date;
    parsed.comment_ = lines.sheet.comment;
    parsed.discNumber_ = lines.discNumber;
    parsed.discTotal_ = lines.discTotal;

    const QDir base(folder);
    for (int i = 1; i <= int(lines.tracks.size()); ++i) {
        const LineScan::Track& line = lines.tracks[size_t(i - 1)];
        if (!line.audio) return refuse(tr("track %1 is not audio").arg(i));
        if (line.file.isEmpty()) return refuse(tr("track %1 names no audio file").arg(i));
        if (line.index1 < 0) return refuse(tr("track %1 has no INDEX 01").arg(i));
        // In one file an INDEX 00 after its INDEX 01 is no pregap.
        if (line.index0 > line.index1 && line.index0File == line.file)
            return refuse(tr("track %1's INDEX 00 comes after its INDEX 01").arg(i));
        Track parsedTrack;
        parsedTrack.number = i;
        // An absolute FILE name is kept, a relative one goes under folder. cleanPath folds dot
        // parts, so sub/../a.wav and a.wav compare equal below.
        parsedTrack.path = QDir::cleanPath(base.absoluteFilePath(line.file));
        parsedTrack.start = line.index1;
        parsedTrack.at = seconds(line.index1);
        parsedTrack.title = line.fields.title;
        parsedTrack.performer = line.fields.performer;
        parsedTrack.songwriter = line.fields.songwriter;
        parsedTrack.genre = line.fields.genre;
        parsedTrack.date = line.fields.date;
        parsedTrack.comment = line.fields.comment;
        // A piece is a run of neighbouring tracks on one path. Tracks on a, a, b give a piece a
        // with indices 0 and 1 and a piece b with 2; a return to a later on opens a third piece.
        if (parsed.pieces_.empty() || parsed.pieces_.back().path != parsedTrack.path) {
            parsed.pieces_.push_back({parsedTrack.path, {}});
        } else {
            // A piece gets its first track in the same pass that creates it, so tracks.back()
            // exists. Equal starts are refused as well, since the earlier track would have no
            // length.
            const Track& previous = parsed.tracks_[size_t(parsed.pieces_.back().tracks.back())];
            if (parsedTrack.start <= previous.start)
                return refuse(
                    tr("track %1 does not start after track %2").arg(i).arg(previous.number));
        }
        // The size before the append is the index the new track gets, so this has to come before
        // the push_back below.
        parsed.pieces_.back().tracks.push_back(int(parsed.tracks_.size()));
        parsed.tracks_.push_back(std::move(parsedTrack));
    }
    *sheet = std::move(parsed);
    return true;
}

// The text sits inside audioPath, so whatever single file it names is replaced by that path in the
// piece and in each track. The names serve just to tell one file from several. error must not be
// null.
bool CueSheet::parseEmbedded(const QByteArray& bytes, const QString& audioPath, CueSheet* sheet,
                             QString* error) {
    const QString name = tr("the cue sheet in %1").arg(fileName(audioPath));
    CueSheet parsed;
    if (!parse(bytes, QFileInfo(audioPath).absolutePath(), name, &parsed, error)) return false;
    if (parsed.pieces_.size() != 1) {
        *error = parsed.refusal(tr("it names several files"));
        return false;
    }
    parsed.pieces_.front().path = audioPath;
    for (Track& track : parsed.tracks_)
        track.path = audioPath;
    parsed.ownFile_ = true;
    *sheet = std::move(parsed);
    return true;
}

// Answers false, without a reason text, when the file is no FLAC, is cut short or holds fewer than
// two usable tracks; *sheet then stays as it was.
bool CueSheet::readFlacCueSheetBlock(const QString& path, CueSheet* sheet) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(4) != "fLaC") return false;
    quint32 rate = 0;
    QByteArray block;
    // Metadata blocks: a type, a last flag and a 24-bit length each; pictures are skipped over.
    for (bool last = false; !last && block.isEmpty();) {
        const QByteArray header = file.read(4);
        if (header.size() != 4) return false;
        last = (uchar(header[0]) & 0x80) != 0;
        const int type = uchar(header[0]) & 0x7f;
        const qint64 length =
            (qint64(uchar(header[1])) << 16) | (qint64(uchar(header[2])) << 8) | uchar(header[3]);
        // Type 0 is STREAMINFO, type 5 CUESHEET. STREAMINFO comes first in a FLAC file, so the
        // rate is known by the time the loop ends at the cue sheet.
        if (type == 0 || type == 5) {
            const QByteArray body = file.read(length);
            if (body.size() != length) return false;
            // The rate is the 20 bits from byte 10 on. 44100 is 0x0ac44: the bytes 0a and c4 and
            // the upper half of the third, 4, give 0xa000 + 0xc40 + 4.
            if (type == 0 && body.size() >= 13)
                rate = (quint32(uchar(body[10])) << 12) | (quint32(uchar(body[11])) << 4) |
                       (uchar(body[12]) >> 4);
            if (type == 5) block = body;
        } else if (!file.seek(file.pos() + length)) {
            return false;
        }
    }
    // Catalog (128), lead-in (8), flags and reserved (259), then the tracks.
    constexpr qsizetype kHead = 128 + 8 + 259;
    if (rate == 0 || block.size() <= kHead) return false;
    // Reads eight bytes without a bounds test, so the size checks in the loop have to come before
    // each use.
    const auto u64 = [&](qsizetype at) { return qFromBigEndian<quint64>(block.constData() + at); };
    CueSheet made;
    made.name_ = tr("the cue sheet in %1").arg(fileName(path));
    made.ownFile_ = true;
    made.titlesOnly_ = true;
    made.pieces_.push_back({path, {}});
    const int tracks = uchar(block[kHead]);
    qsizetype at = kHead + 1;
    for (int t = 0; t < tracks; ++t) {
        constexpr qsizetype kTrackHead = 8 + 1 + 12 + 1 + 13 + 1;
        if (at + kTrackHead > block.size()) return false;
        const quint64 offset = u64(at);
        const int number = uchar(block[at + 8]);
        const int indices = uchar(block[at + kTrackHead - 1]);
        at += kTrackHead;
        if (at + qsizetype(indices) * 12 > block.size()) return false;
        qint64 start = -1;
        // An index entry takes 12 bytes: an offset relative to the track's, then the index number
        // at byte 8. The loop head moves at on, so a track skipped below has already been stepped
        // over.
        for (int i = 0; i < indices; ++i, at += 12)
            if (uchar(block[at + 8]) == 1) start = qint64(offset + u64(at));
        // The lead-out (170 on a CD, 255 otherwise) starts nothing.
        if (number == 170 || number == 255 || start < 0) continue;
        Track track;
        track.number = int(made.tracks_.size()) + 1;
        track.path = path;
        // Offsets are in samples: 1323000 at 44100 Hz is 30 s, frame 2250. at keeps the sample's
        // time, start is rounded to the nearest frame.
        track.at = double(start) / rate;
        track.start = std::llround(track.at * kFramesPerSecond);
        made.pieces_.front().tracks.push_back(int(made.tracks_.size()));
        made.tracks_.push_back(std::move(track));
    }
    if (made.tracks_.size() < 2) return false;
    *sheet = std::move(made);
    return true;
}

// Builds the same kind of sheet as the FLAC block does: one piece, with titles as the only tag.
// Fewer than two chapters are refused; their order and times are taken as given.
bool CueSheet::ofChapters(const QString& audioPath, const std::vector<CVChapter>& chapters,
                          CueSheet* sheet) {
    if (chapters.size() < 2) return false;
    CueSheet made;
    made.name_ = tr("the chapters of %1").arg(fileName(audioPath));
    made.ownFile_ = true;
    made.titlesOnly_ = true;
    made.pieces_.push_back({audioPath, {}});
    for (const CVChapter& chapter : chapters) {
        Track track;
        track.number = int(made.tracks_.size()) + 1;
        track.path = audioPath;
        track.at = chapter.start;
        track.start = qint64(std::llround(chapter.start * kFramesPerSecond));
        track.title = QString::fromStdString(chapter.title).trimmed();
        made.pieces_.front().tracks.push_back(int(made.tracks_.size()));
        made.tracks_.push_back(std::move(track));
    }
    *sheet = std::move(made);
    return true;
}

void CueSheet::fillID3Information(size_t index, ID3Information* info) const {
    if (!info || index >= tracks_.size()) return;
    const Track& track = tracks_[index];
    auto set = [info](void (ID3Information::*setter)(const QString&), const QString& own,
                      const QString& sheet = {}) {
        // The track's own value wins over the sheet's; when both are empty the setter is not
        // called and info keeps what it had.
        const QString value = own.isEmpty() ? sheet : own;
        if (!value.isEmpty()) (info->*setter)(value);
    };
    set(&ID3Information::setId3Title, track.title);
    // Sheets made from a FLAC block or from chapters carry no artist, album or disc fields, so
    // what info already holds for these stays, its track number included.
    if (titlesOnly_) return;
    set(&ID3Information::setId3Artist, track.performer, performer_);
    set(&ID3Information::setId3Album, title_);
    set(&ID3Information::setId3Composer, track.songwriter, songwriter_);
    set(&ID3Information::setId3Year, track.date, date_);
    set(&ID3Information::setId3Genre, track.genre, genre_);
    // The model keeps the number in the "Of" field and the total in the other.
    set(&ID3Information::setId3TrackOf, QString::number(track.number));
    set(&ID3Information::setId3Track, QString::number(tracks_.size()));
    set(&ID3Information::setId3DiskOf, discNumber_);
    set(&ID3Information::setId3Disk, discTotal_);
    set(&ID3Information::setId3Comments, track.comment, comment_);
}

namespace {

// A value in double quotes, which CDRWIN texts cannot escape: a quote inside becomes a
// typographic one, line breaks spaces.
QString quoted(const QString& text) {
    QString value = text;
    value.replace(QLatin1Char('"'), QChar(0x201d));
    // A line break left in would split the value over two lines with one quote on each, which scan
    // refuses.
    value.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QLatin1Char('"') + value + QLatin1Char('"');
}

QString timeOf(double seconds) {
    // Rounded once as a whole, so a carry reaches seconds and minutes: 59.999 s is 4499.925, so
    // frame 4500, and gives 01:00:00 rather than 00:59:75. Negative times become 0.
    const qint64 frames = std::max<qint64>(0, std::llround(seconds * CueSheet::kFramesPerSecond));
    const qint64 f = frames % CueSheet::kFramesPerSecond;
    const qint64 s = frames / CueSheet::kFramesPerSecond % 60;
    const qint64 m = frames / CueSheet::kFramesPerSecond / 60;
    return QStringLiteral("%1:%2:%3")
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(s, 2, 10, QLatin1Char('0'))
        .arg(f, 2, 10, QLatin1Char('0'));
}

} // namespace

// tags[i] belongs to starts[i], which is in seconds; tags may be shorter, and missing ones count
// as empty. The first entry also supplies the sheet's own genre, date, performer and album title.
QByteArray CueSheet::textFor(const QString& fileName, const std::vector<double>& starts,
                             const std::vector<ID3Information>& tags) {
    QStringList lines;
    const ID3Information first = tags.empty() ? ID3Information() : tags.front();
    auto add = [&](const QString& indent, const QString& keyword, const QString& value) {
        // A blank value writes no line. An empty text put through quoted is a pair of quotes and
        // no longer blank, so an empty tag has to be passed unquoted to be left out.
        if (!value.trimmed().isEmpty()) lines << indent + keyword + QLatin1Char(' ') + value;
    };
    // Not translated: cue sheet syntax.
    add({}, QStringLiteral("REM GENRE"),
        first.id3Genre().isEmpty() ? QString() : quoted(first.id3Genre()));
    // Not translated: cue sheet syntax.
    add({}, QStringLiteral("REM DATE"), first.id3Year());
    add({}, QStringLiteral("PERFORMER"),
        first.id3Artist().isEmpty() ? QString() : quoted(first.id3Artist()));
    add({}, QStringLiteral("TITLE"),
        first.id3Album().isEmpty() ? QString() : quoted(first.id3Album()));
    // MP3 is the one compressed type the syntax names; players take WAVE for any other.
    const bool mp3 = fileName.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive);
    // Both values go in with one arg call, so a %2 in the file name is not taken for a place
    // marker.
    lines << QStringLiteral("FILE %1 %2")
                 .arg(quoted(fileName), mp3 ? QStringLiteral("MP3") : QStringLiteral("WAVE"));
    // Track numbers have two digits, so starts after the 99th are left out.
    for (size_t i = 0; i < starts.size() && i < 99; ++i) {
        const ID3Information info = i < tags.size() ? tags[i] : ID3Information();
        const QString indent = QStringLiteral("    ");
        // Not translated: cue sheet syntax.
        lines << QStringLiteral("  TRACK %1 AUDIO").arg(int(i + 1), 2, 10, QLatin1Char('0'));
        add(indent, QStringLiteral("TITLE"),
            info.id3Title().isEmpty() ? QString() : quoted(info.id3Title()));
        // The sheet's PERFORMER already stands for tracks with the same artist as the first;
        // fillID3Information falls back on it.
        if (info.id3Artist() != first.id3Artist())
            add(indent, QStringLiteral("PERFORMER"), quoted(info.id3Artist()));
        add(indent, QStringLiteral("SONGWRITER"),
            info.id3Composer().isEmpty() ? QString() : quoted(info.id3Composer()));
        lines << indent + QStringLiteral("INDEX 01 ") + timeOf(starts[i]);
    }
    // The mark in front lets decodeText take the text as UTF-8 without trying encodings.
    return "\xef\xbb\xbf" + lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}
