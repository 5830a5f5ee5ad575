/*
 * Turns sources, each a whole audio file or one stretch of a file, into encode jobs, runs them on
 * a queue and keeps one result per source. Sources come from a cue sheet or from opened media;
 * run() then picks every output path before the first job starts, because two sources may want the
 * same name. Sources, jobs and results share one index, which is how a finished job finds its
 * source. results_ is guarded by resultsMutex_, so results() can be called while run() is busy.
 * Dates and cover images are dealt with last, once the queue has finished.
 */
#include "BatchConverter/BCControl/BatchConvertOperation.h"

#include "AudioData/AudioConvertManager.h"
#include "AudioData/CueSheet.h"
#include "BatchConverter/BCControl/MediaData.h"
#include "Editor/Model/ID3Information.h"

#include "CVMetadata.h"
#include "Lirotag.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

const QString BatchConvertOperation::kCDFormatName = QStringLiteral("CD");

namespace {

// The pattern's fields from a source's tags as FFmpeg reads them, whatever the container calls
// them; "3/12" gives the track 3 of 12, a date its year.
QHash<QString, QString> fieldsOf(const CVTextTags& tags) {
    // insert() replaces, so when two tags map to the same field, such as "date" and "year", the
    // later one in the list wins.
    QHash<QString, QString> fields;
    for (const auto& [key, text] : tags) {
        const QString name = QString::fromStdString(key).toLower();
        const QString value = QString::fromStdString(text).trimmed();
        const auto pair = [&](const QString& number, const QString& total) {
            const qsizetype slash = value.indexOf(QLatin1Char('/'));
            // Without a slash indexOf() gives -1 and left(-1) is the whole text, so "7" sets the
            // number and leaves the total alone. "3/12" has its slash at 1: left(1) is "3" and
            // mid(2) is "12".
            fields.insert(number, value.left(slash).trimmed());
            if (slash >= 0) fields.insert(total, value.mid(slash + 1).trimmed());
        };
        if (name == QLatin1String("track") || name == QLatin1String("tracknumber"))
            pair(QStringLiteral("track"), QStringLiteral("tracktotal"));
        else if (name == QLatin1String("disc") || name == QLatin1String("discnumber"))
            pair(QStringLiteral("disc"), QStringLiteral("disctotal"));
        else if (name == QLatin1String("date") || name == QLatin1String("year"))
            fields.insert(QStringLiteral("year"), value.left(4));
        else if (name == QLatin1String("album_artist") || name == QLatin1String("albumartist"))
            fields.insert(QStringLiteral("albumartist"), value);
        else if (name == QLatin1String("tracktotal") || name == QLatin1String("totaltracks"))
            fields.insert(QStringLiteral("tracktotal"), value);
        else if (name == QLatin1String("disctotal") || name == QLatin1String("totaldiscs"))
            fields.insert(QStringLiteral("disctotal"), value);
        else if (NamePattern::knownFields().contains(name))
            fields.insert(name, value);
    }
    return fields;
}

// Why the output could not take the source's date, or an empty text; the file itself is whole
// either way.
QString keepDateOf(const QString& source, const QString& output) {
    struct stat info {};
    // The lambda runs only after stat() has succeeded, so the times it passes on are filled in.
    // Both the access and the modification time are carried over.
    if (::stat(QFile::encodeName(source).constData(), &info) != 0 || [&] {
            const struct timespec times[2] = {info.st_atim, info.st_mtim};
            return ::utimensat(AT_FDCWD, QFile::encodeName(output).constData(), times, 0);
        }() != 0)
        return BatchConvertOperation::tr("could not give %1 the date of %2: %3")
            .arg(output, source, QString::fromLocal8Bit(std::strerror(errno)));
    return {};
}

} // namespace

// Works in two passes: first the length of each file the sheet names, then one Source per track,
// since the last track of a file has no end of its own in the sheet. An empty list means failure.
// `error` is written through without a check, so it must not be null.
std::vector<BatchConvertOperation::Source>
BatchConvertOperation::tracksOfCueSheet(const QString& path, QString* error) {
    CueSheet sheet;
    if (!CueSheet::read(path, &sheet, error)) return {};
    QHash<QString, double> lengths;
    for (const CueSheet::Piece& piece : sheet.pieces()) {
        // Several pieces may name the same file; it is opened and measured once.
        if (lengths.contains(piece.path)) continue;
        const std::unique_ptr<MediaData> media = MediaData::createMediaByPath(piece.path, false);
        if (!media) {
            *error = BatchConvertOperation::tr("Cannot use %1: %2 cannot be read or holds no audio")
                         .arg(sheet.name(), QFileInfo(piece.path).fileName());
            return {};
        }
        lengths.insert(piece.path, media->seconds());
    }
    if (!sheet.fitsLengths([&](const QString& file) { return lengths.value(file); }, error))
        return {};
    std::vector<Source> sources;
    for (const CueSheet::Piece& piece : sheet.pieces())
        for (size_t i = 0; i < piece.tracks.size(); ++i) {
            // piece.tracks holds indexes into sheet.tracks(), and the end is looked up within the
            // piece because the sheet's next track may lie in another file. With tracks at 0 and
            // 200 in a file of 500 seconds, the first lasts 200 and the second 500 - 200 = 300.
            const CueSheet::Track& track = sheet.tracks()[size_t(piece.tracks[i])];
            // A track ends where the next in its file starts (its pregap with it), or with the
            // file.
            const double end = i + 1 < piece.tracks.size()
                                   ? sheet.tracks()[size_t(piece.tracks[i + 1])].at
                                   : lengths.value(piece.path);
            ID3Information info;
            sheet.fillID3Information(size_t(piece.tracks[i]), &info);
            Source source;
            source.path = piece.path;
            // Track 3 titled "Intro" becomes "03 · Intro", and just "03" without a title. The
            // number is filled in first, so a "%1" inside a title stays plain text.
            source.name = track.title.isEmpty()
                              ? QStringLiteral("%1").arg(track.number, 2, 10, QLatin1Char('0'))
                              : QStringLiteral("%1 · %2")
                                    .arg(track.number, 2, 10, QLatin1Char('0'))
                                    .arg(track.title);
            source.isTrack = true;
            source.start = track.at;
            source.seconds = end - source.start;
            // The tags come from the sheet, as those of the audio file would describe the whole
            // file; run() uses them for isTrack sources instead of reading the file.
            source.tags = AudioConvertManager::textTagsOf(info);
            sources.push_back(std::move(source));
        }
    return sources;
}

// A track's length is its own stretch: trackStart 60 and trackEnd 200 give 140 seconds. Other
// media report the length of the whole file.
BatchConvertOperation::Source BatchConvertOperation::sourceOf(const MediaData& media) {
    Source source;
    source.path = media.path;
    source.name = media.name;
    source.seconds = media.isTrack ? media.trackEnd - media.trackStart : media.seconds();
    source.isTrack = media.isTrack;
    source.start = media.trackStart;
    source.tags = media.trackTags;
    source.relativeFolder = media.relativeFolder;
    return source;
}

// The worker count is kept between 1 and the number of sources: 8 jobs for 3 sources become 3, and
// 0 becomes 1. The inner max keeps the upper bound at 1 for an empty list, as std::clamp needs
// bounds in order. It reads sources_, not the parameter, which has been moved from by then, so
// sources_ must stay declared before jobs_.
BatchConvertOperation::BatchConvertOperation(std::vector<Source> sources,
                                             const CVFFMovieFileOutputFormat& format,
                                             const QString& outputFolder, const QString& extension,
                                             int jobs)
    : sources_(std::move(sources)), format_(format), folder_(outputFolder), extension_(extension),
      formats_(FormatInfo::fromResource()),
      jobs_(std::clamp(jobs, 1, std::max<int>(1, static_cast<int>(sources_.size())))) {
    double total = 0.0;
    for (const Source& s : sources_)
        total += s.seconds;
    totalTime_ = total;
}

BatchConvertOperation::~BatchConvertOperation() = default;

QString BatchConvertOperation::outputFolderFor(const QString& formatName,
                                               const QString& chosenFolder,
                                               const QString& workspace) {
    // The comparison is case-sensitive. For the CD format the chosen folder is ignored, and the
    // working folder is created here, so this call touches the disk.
    if (formatName != kCDFormatName) return chosenFolder;
    const QString folder = QDir(workspace).filePath(QStringLiteral("TempAudioConverter"));
    QDir().mkpath(folder);
    return folder;
}

// Picks a free path and reserves it. Song.flac and Song.wav both going to mp3 give Song.mp3 and
// Song_1.mp3: the first is not on disk yet when the second is named, so usedPaths_ has to be asked
// as well. Each try starts again from baseName, so numbers don't pile up as in Song_1_2.
QString BatchConvertOperation::getOutputPathWithFormat(const QString& baseName) {
    const QString dotExt = extension_.isEmpty() ? QString() : QStringLiteral(".") + extension_;
    QString candidate = QDir(folder_).filePath(baseName + dotExt);
    for (int n = 1; QFileInfo::exists(candidate) || usedPaths_.contains(candidate); ++n)
        candidate = QDir(folder_).filePath(QStringLiteral("%1_%2").arg(baseName).arg(n) + dotExt);
    usedPaths_.append(candidate);
    return candidate;
}

void BatchConvertOperation::run() {
    // Reservations last for one run; files written by an earlier run are still avoided because
    // they exist on disk.
    usedPaths_.clear();
    // Also without a pattern: a source's own name with a ":" cannot be written to a FAT stick.
    const bool restrictive = NamePattern::refusesMoreCharacters(fileSystemTypeOf_(folder_));
    std::vector<EncodeJob> jobs;
    {
        std::lock_guard lock(resultsMutex_);
        results_.assign(sources_.size(), Result{});
        for (size_t i = 0; i < sources_.size(); ++i) {
            const Source& source = sources_[i];
            Result& result = results_[i];
            // Read here only when the name is made from them; the encoder then takes them too.
            // Otherwise each worker reads its source's as it starts it.
            const CVTextTags tags = source.isTrack ? source.tags
                                    : namePattern_ ? cv::readTextTags(source.path.toStdString())
                                                   : CVTextTags();
            result.outputPath = getOutputPathWithFormat(
                baseNameFor(source, tags, namePattern_ ? &*namePattern_ : nullptr, keepsFolders_,
                            extension_, restrictive));
            EncodeJob job;
            job.sourcePath = source.path;
            job.seconds = source.seconds;
            MusicConverterItem whole;
            whole.start = source.start;
            // A negative length, as when a track's end lies before its start, becomes an empty
            // stretch.
            whole.duration = std::max(0.0, source.seconds);
            job.stretches = {whole};
            job.format = format_;
            job.loudness = loudness_;
            job.target = result.outputPath;
            job.commit = CVOutputFile::Commit::NoReplace;
            job.suffix = CVOutputFile::Suffix::Underscore;
            job.tagType = formats_.tagFileTypeForPath(result.outputPath);
            // FFmpeg carries the text tags; the cover goes through the tag library, into the
            // formats it writes.
            const QString path = source.path;
            const Lirotag::FileType sourceType = formats_.tagFileTypeForPath(path);
            job.metadata = tags;
            // True only for a whole file named without a pattern, whose tags were not read above.
            // With a pattern they are already in job.metadata, and for a track the file's own text
            // would replace what the sheet says.
            job.keepsSourceTextTags = !namePattern_ && !source.isTrack;
            if (sourceType != Lirotag::FileType::None)
                job.fillTags = [path, sourceType](Lirotag& tag) {
                    Lirotag source;
                    source.loadAlldataFromMusicPath(path, sourceType);
                    tag.setImageCover(source.imageCover());
                    return !source.imageCover().isNull();
                };
            jobs.push_back(std::move(job));
        }
    }
    queue_.setWorkers(jobs_);
    queue_.setJobs(std::move(jobs));
    // Set before the queue runs, so no finished job is missed. The index is that of sources_,
    // since the jobs were added in the same order.
    queue_.onJobFinished = [this](int index, const EncodeResult& encoded) {
        Result result;
        {
            std::lock_guard lock(resultsMutex_);
            result = results_[size_t(index)];
            result.written = encoded.written();
            // The file may have ended up under another name than the one picked before encoding,
            // so the encoder's path replaces it. An unwritten file keeps the planned path.
            if (result.written) result.outputPath = encoded.path;
            result.error = errorOf(sources_[size_t(index)], encoded);
            result.endedEarlyAt = encoded.endedEarlyAt;
            result.replayGainFailed = encoded.replayGainFailed;
            result.note = encoded.note;
            // A failed cover leaves the audio written, so it is a warning and not an error.
            if (result.written && encoded.tagsFailed)
                result.warning = BatchConvertOperation::tr("the cover could not be written");
            results_[size_t(index)] = result;
        }
        // Called with a copy after the lock is released, so the receiver may call results()
        // without a deadlock.
        if (onFileFinished) onFileFinished(index, result);
    };
    queue_.run();
    // The album values came after each file was told about.
    const std::vector<EncodeResult> encoded = queue_.results();
    // Held to the end of run(), copyCovers() included; results() called from another thread waits
    // until the dates and covers are done.
    std::lock_guard lock(resultsMutex_);
    finishingErrors_.clear();
    for (size_t i = 0; i < encoded.size() && i < results_.size(); ++i) {
        results_[i].note = encoded[i].note;
        results_[i].replayGainFailed = encoded[i].replayGainFailed;
        // After the album values, whose rewrite would date the file again.
        if (keepsDates_ && results_[i].written) {
            const QString error = keepDateOf(sources_[i].path, results_[i].outputPath);
            if (!error.isEmpty()) finishingErrors_ << error;
        }
    }
    // Cancelling skips the covers, while files already written have still been given their dates
    // above.
    if (copiesCovers_ && !queue_.isCancelled()) copyCovers();
}

// Reads results_ without locking, since run() already holds resultsMutex_; taking it here again
// would deadlock.
void BatchConvertOperation::copyCovers() {
    static const QStringList kCoverNames = {
        QStringLiteral("cover.jpg"), QStringLiteral("folder.jpg"), QStringLiteral("front.jpg")};
    QSet<QString> done; // "source folder -> output folder" pairs already seen
    for (size_t i = 0; i < results_.size(); ++i) {
        if (!results_[i].written) continue;
        const QDir from = QFileInfo(sources_[i].path).dir();
        const QDir to = QFileInfo(results_[i].outputPath).dir();
        // Twelve songs going from one folder to one other need a single look. Both folders count,
        // because the songs of one source folder may be written to different places.
        const QString pair = from.absolutePath() + QLatin1Char('\n') + to.absolutePath();
        if (done.contains(pair)) continue;
        done.insert(pair);
        for (const QString& name : kCoverNames) {
            const QString cover = from.filePath(name);
            const QString target = to.filePath(name);
            // An image already at the target stays as it is, which also covers output written
            // beside its sources, where cover and target are the same file.
            if (!QFileInfo(cover).isFile() || QFileInfo::exists(target)) continue;
            QFile file(cover);
            // QFile::copy writes a temporary file and never replaces one that exists.
            if (!file.copy(target))
                finishingErrors_ << BatchConvertOperation::tr("could not copy %1 to %2: %3")
                                        .arg(cover, to.absolutePath(), file.errorString());
        }
    }
}

// The result has no extension and may hold slashes: with folders kept, "Song.flac" from
// "Rock/Live" becomes "Rock/Live/Song". An empty relativeFolder adds nothing. It uses no member
// state, only its arguments.
QString BatchConvertOperation::baseNameFor(const Source& source, const CVTextTags& textTags,
                                           const NamePattern* pattern, bool keepsFolders,
                                           const QString& extension, bool restrictive) {
    const QString fileName = QFileInfo(source.name).completeBaseName();
    QString kept;
    if (keepsFolders)
        for (const QString& part :
             source.relativeFolder.split(QLatin1Char('/'), Qt::SkipEmptyParts))
            kept += NamePattern::safePart(part, restrictive) + QLatin1Char('/');
    // A cue sheet's track is "NN - TITLE" unless a pattern names it.
    static const std::optional<NamePattern> kTrackPattern =
        NamePattern::parse(QStringLiteral("{track:02}[ - {title}]"), nullptr);
    // A pattern from the caller wins. The built-in one is static, so the pointer stays valid.
    if (!pattern && source.isTrack && kTrackPattern) pattern = &*kTrackPattern;
    if (!pattern) return kept + (restrictive ? NamePattern::safePart(fileName, true) : fileName);
    const QHash<QString, QString> tags = fieldsOf(textTags);
    // The three fields that don't come from tags are answered first, so a tag of the same name
    // can't replace them. Album artist falls back to the artist when it is missing or empty, and
    // any other absent field gives an empty text.
    const auto value = [&](const QString& field) {
        if (field == QLatin1String("filename")) return fileName;
        if (field == QLatin1String("folder")) return QFileInfo(source.path).dir().dirName();
        if (field == QLatin1String("format")) return extension;
        if (field == QLatin1String("albumartist") && tags.value(field).isEmpty())
            return tags.value(QStringLiteral("artist"));
        return tags.value(field);
    };
    return kept + pattern->expand(value, QString(), fileName, restrictive);
}

// The order matters: after a cancel no file gets an error text, even one that was never opened.
// Next comes the failure to open, and otherwise the encoder's own text is passed on.
QString BatchConvertOperation::errorOf(const Source& source, const EncodeResult& encoded) const {
    if (queue_.isCancelled()) return {};
    if (!encoded.opened)
        return BatchConvertOperation::tr("\"%1\" cannot be opened or holds no audio")
            .arg(source.path);
    return encoded.error;
}

// Returns a copy in the order of the sources, so the caller can read it while jobs go on changing
// results_. Entries not finished yet hold just their planned path.
std::vector<BatchConvertOperation::Result> BatchConvertOperation::results() const {
    std::lock_guard lock(resultsMutex_);
    return results_;
}
