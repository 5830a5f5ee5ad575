/*
 * Exports a document in two passes: startExportAudioMovie renders all of it to one float file,
 * then startSplitAudioExportPath cuts that file at the split marks or writes it as one file with
 * chapters and a cue sheet. Both describe their work as EncodeJobs and go through runPass, which
 * publishes the queue so that the progress timer and cancelExport can reach it.
 * startGetConverterProgress comes before them, as it clears what the last export left. passMutex_
 * guards the queue, the cancel flag, the messages and the reported progress, which may be read
 * while a pass runs. Marks and length come from the delegate; without one there are no marks and
 * the length is 0.
 */
#include "AudioData/AudioConvertManager.h"

#include "AudioData/CueSheet.h"
#include "AudioData/WavMarkers.h"
#include "BatchConverter/BCControl/EncodeQueue.h"
#include "BatchConverter/BCControl/MusicConverter.h"
#include "Control/ToolControl.h"
#include "Control/UserDefaultControl.h"
#include "Editor/Model/ID3Information.h"

#include "CVFFMovie.h"

#include "Lirotag.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <thread>

namespace {

constexpr int kProgressIntervalMs = 100;

} // namespace

// hardware_concurrency() returns 0 when the number of threads is unknown; max makes that one
// worker.
AudioConvertManager::AudioConvertManager()
    : movieFormat_(MusicConverter::defaultFormat()), formatInfo_(FormatInfo::fromResource()),
      encodesInParallel_(UserDefaultControl::preferenceValueForKeyDefault(
                             UserDefaultControl::kEncodeSegmentsInParallelKey, true)
                             .toBool()),
      maxParallelEncodes_(std::max(1, int(std::thread::hardware_concurrency()))) {}

AudioConvertManager::~AudioConvertManager() = default;

// Clears the last export and starts the regular reports. cancelled_ is reset here and not in the
// passes, so a cancel that falls between rendering and splitting still stops the second one.
void AudioConvertManager::startGetConverterProgress() {
    converterType_ = Idle;
    currentNum_ = 0;
    splitCounts_ = 0;
    {
        std::lock_guard lock(passMutex_);
        // currentProgress never lets this value fall, so a second export would otherwise start
        // with the bar where the first one ended.
        reportedProgress_ = 0.0f;
        errors_.clear();
        notes_.clear();
        cancelled_ = false;
        pass_.reset();
    }
    if (!timerProgress_) {
        timerProgress_ = std::make_unique<QTimer>();
        timerProgress_->setInterval(kProgressIntervalMs);
        QObject::connect(timerProgress_.get(), &QTimer::timeout, [this] { converterProgress(); });
    }
    timerProgress_->start();
}

// Returns when the queue has run to its end. The lock is dropped before run(), or currentProgress
// and cancelExport would wait for the whole pass. The raw pointer stays good because pass_ owns
// the queue until the next pass or reset replaces it.
void AudioConvertManager::runPass(std::unique_ptr<EncodeQueue> queue, int32_t phase) {
    EncodeQueue* running = queue.get();
    {
        // The phase and its queue change together, or the report would read one with the
        // other.
        std::lock_guard lock(passMutex_);
        converterType_ = phase;
        pass_ = std::move(queue);
        // A cancel that came before the queue was published had nothing to act on, so it is passed
        // on now.
        if (cancelled_) pass_->cancel();
    }
    running->run();
}

// Renders the whole length as a single job with one worker. Success or failure is not returned: a
// failure shows up in errors(), which is emptied first.
void AudioConvertManager::startExportAudioMovie(const QString& path, CVFFMovie* movie) {
    {
        std::lock_guard lock(passMutex_);
        errors_.clear();
    }
    EncodeJob render;
    // The movie belongs to the playback manager; the render only borrows it.
    render.openSource = [movie](QString*) {
        // The deleter does nothing, so letting go of the pointer leaves the movie alone. A null
        // movie gives a null source.
        return movie ? std::shared_ptr<CVFFMovie>(movie, [](CVFFMovie*) {}) : nullptr;
    };
    MusicConverterItem whole;
    whole.duration = std::max(0.0, getAudioLength());
    render.stretches = {whole};
    render.seconds = whole.duration;
    // The render keeps the document's full resolution, so 24-bit and float outputs are cut
    // from float samples rather than from 16-bit ones.
    render.format = MusicConverter::defaultFormat();
    render.format.audio_codec = cv_get_codec_id_by_name("float");
    render.target = path;
    // Overwrites a file already at path, unlike the exported files, which take a numbered name
    // instead.
    render.commit = CVOutputFile::Commit::Replace;
    auto queue = std::make_unique<EncodeQueue>();
    queue->setWorkers(1);
    queue->setJobs({render});
    runPass(std::move(queue), Rendering);

    std::lock_guard lock(passMutex_);
    // One job was queued, so there is one result and front() is valid.
    const EncodeResult result = pass_->results().front();
    if (!result.error.isEmpty() && !cancelled_)
        errors_.append(result.written() ? result.error
                                        : ToolControl::couldNotWriteMessage(path, result.error));
}

// Cuts the rendered file and returns the files written, the cue sheet included; jobs that fail
// leave their messages in errors_. With an unknown format no job is queued, yet the empty pass
// still runs through, so the timer stops and the phase ends as Finished.
QList<QUrl> AudioConvertManager::startSplitAudioExportPath(const QString& path,
                                                           const QString& folder) {
    const QString extension = getExportType(exportFormatNum_);
    const Lirotag::FileType tagType =
        formatInfo_.tagFileTypeWithFormat(formatInfo_.editorFormatForNumber(exportFormatNum_));
    const std::vector<AudioExportMark> marks = getExportSplitMarkInfors();
    CVFFMovie movie;
    // An unknown format writes nothing rather than guess one.
    const bool opened = !extension.isEmpty() && movie.open(path.toStdString());
    // The length is taken from the rendered file rather than the document, because the cuts are
    // made in that file. The movie can be closed right away: the jobs carry the path, not this
    // object.
    const double duration = opened ? cv_ff_time_to_double(movie.duration()) : 0.0;
    movie.close();

    if (extension.isEmpty()) {
        std::lock_guard lock(passMutex_);
        errors_.append(tr("Unknown export format %1").arg(exportFormatNum_));
    }
    std::vector<EncodeJob> jobs;
    int32_t empty = 0;
    // One time for the whole export, so the fallback names of all segments share it and differ
    // only in their index.
    const QDateTime now = QDateTime::currentDateTime();
    // Asked once for the folder instead of once per segment. Without a name pattern it does not
    // matter, as segmentFileName then returns the fallback unchanged.
    const bool restrictive = namePattern_ && NamePattern::refusesMoreCharacters(
                                                 NamePattern::fileSystemTypeOfFolder(folder));
    std::vector<double> starts; // of the chapters, when one file is written
    if (oneFileWithChapters_ && opened && !marks.empty()) {
        jobs.push_back(chapteredJob(path, marks, duration, extension, tagType, &starts));
        jobs.back().target = QDir(folder).filePath(
            segmentFileName(namePattern_ ? &*namePattern_ : nullptr, marks.front().ID3Infor, 0,
                            extension, exportFileName(now, 0, extension), restrictive));
    }
    for (size_t i = 0; opened && !oneFileWithChapters_ && i < marks.size(); ++i) {
        // A stretch runs from its mark to the next, the last one to the end of the file. Marks at
        // 0, 10 and 25 s in a file of 24 s give 0 to 10 and 10 to 24; the third would run from 25
        // back to 24 and is skipped. The negated comparison below also skips a mark time that is
        // not a number.
        const double left = marks[i].markTime;
        // Past the rendered end there is nothing to cut but silence.
        const double right =
            std::min(duration, i + 1 < marks.size() ? marks[i + 1].markTime : duration);
        // Reversed or empty times would only make a file without audio.
        if (!(right > left)) {
            ++empty;
            continue;
        }
        EncodeJob job;
        job.sourcePath = path;
        MusicConverterItem stretch;
        stretch.start = left;
        stretch.duration = right - left;
        job.stretches = {stretch};
        job.seconds = stretch.duration;
        job.format = movieFormat_;
        if (loudness_.normalises()) job.loudness = loudness_;
        job.target = QDir(folder).filePath(
            segmentFileName(namePattern_ ? &*namePattern_ : nullptr, marks[i].ID3Infor, int(i),
                            extension, exportFileName(now, int32_t(i), extension), restrictive));
        job.commit = CVOutputFile::Commit::NoReplace;
        job.suffix = CVOutputFile::Suffix::Numbered;
        job.tagType = tagType;
        // What the encoder wrote goes, the segment's tags come in its place.
        job.replacesTags = true;
        // Copied so that each job carries its own tags and the workers share none.
        const ID3Information tags = marks[i].ID3Infor;
        job.fillTags = [tags](Lirotag& tag) {
            setTagFieldsFromInfo(tag, tags);
            return true;
        };
        jobs.push_back(std::move(job));
    }
    // Skipped segments count as done from the start. With 5 marks of which 2 are empty this begins
    // at 2, and the 3 jobs bring it to 5, the value of splitCounts_. With chapters the single file
    // is the only unit counted.
    currentNum_ = empty;
    splitCounts_ = opened ? (oneFileWithChapters_ ? jobs.size() : marks.size()) : 0;

    auto queue = std::make_unique<EncodeQueue>();
    queue->setWorkers(encodesInParallel_ ? maxParallelEncodes_ : 1);
    queue->onJobFinished = [this](int, const EncodeResult&) { ++currentNum_; };
    queue->setJobs(std::move(jobs));
    // runPass takes the queue over; this pointer is kept to read the results and jobs afterwards.
    EncodeQueue* pass = queue.get();
    runPass(std::move(queue), Splitting);

    QList<QUrl> results;
    // Results stand in the order of the jobs, whatever order the workers finished in, which is why
    // i can index pass->jobs() below.
    const std::vector<EncodeResult> encoded = pass->results();
    {
        std::lock_guard lock(passMutex_);
        for (size_t i = 0; i < encoded.size(); ++i) {
            const EncodeResult& result = encoded[i];
            if (result.written()) results.append(QUrl::fromLocalFile(result.path));
            if (!result.note.isEmpty() && result.written())
                notes_ << QStringLiteral("%1: %2").arg(QFileInfo(result.path).fileName(),
                                                       result.note);
            // After a cancel the files already finished are still returned, but no errors are
            // gathered: jobs that were cut short are what was asked for.
            if (cancelled_) continue;
            QString error = result.error;
            if (!result.written() && !error.isEmpty())
                error = ToolControl::couldNotWriteMessage(pass->jobs()[i].target, error);
            // A file can be written and still lack its tags. Both messages may apply, and they are
            // joined into one entry so that each file has at most one.
            if (result.written() && result.tagsFailed) {
                const QString tags = tr("%1 was written without its tags: the tags could not be "
                                        "written")
                                         .arg(result.path);
                error = error.isEmpty() ? tags : error + QStringLiteral("; ") + tags;
            }
            if (!error.isEmpty()) errors_.append(error);
        }
        if (oneFileWithChapters_ && !encoded.empty() && encoded.front().written() && !cancelled_) {
            // chapteredJob may have accepted fewer chapters than there are marks; stopping at
            // starts.size() keeps each start paired with its own tags.
            std::vector<ID3Information> tags;
            for (size_t i = 0; i < starts.size() && i < marks.size(); ++i)
                tags.push_back(marks[i].ID3Infor);
            QString error;
            const QString cue = writeCueSheetBeside(encoded.front().path, starts, tags, &error);
            if (!cue.isEmpty()) results.append(QUrl::fromLocalFile(cue));
            if (!error.isEmpty()) errors_.append(error);
        }
    }
    stopProgressTimer();
    // From here currentProgress gives 1.0, also for an export that was cancelled or had nothing to
    // write.
    converterType_ = Finished;
    return results;
}

namespace {

// "N/T" when both are there, N alone, or nothing.
std::string numberOf(const QString& number, const QString& total) {
    if (number.isEmpty()) return {};
    return (total.isEmpty() ? number : number + QLatin1Char('/') + total).toStdString();
}

} // namespace

// The keys are FFmpeg's generic metadata names, which its muxers translate to those of the
// container. Empty values are left out, so no blank tags are written.
CVTextTags AudioConvertManager::textTagsOf(const ID3Information& info) {
    CVTextTags tags;
    const std::pair<const char*, std::string> fields[] = {
        {"title", info.id3Title().toStdString()},
        {"artist", info.id3Artist().toStdString()},
        {"album", info.id3Album().toStdString()},
        {"composer", info.id3Composer().toStdString()},
        {"date", info.id3Year().toStdString()},
        {"genre", info.id3Genre().toStdString()},
        {"comment", info.id3Comments().toStdString()},
        // The model keeps the number in the "Of" field and the total in the other.
        {"track", numberOf(info.id3TrackOf(), info.id3Track())},
        {"disc", numberOf(info.id3DiskOf(), info.id3Disk())},
    };
    for (const auto& [key, value] : fields)
        if (!value.empty()) tags.emplace_back(key, value);
    return tags;
}

// The index counts from 0 and the title from 1, so an untitled second mark becomes "Chapter 2". A
// title of blanks alone counts as untitled.
QString AudioConvertManager::chapterTitle(const ID3Information& info, size_t index) {
    const QString title = info.id3Title().trimmed();
    return title.isEmpty() ? tr("Chapter %1").arg(index + 1) : title;
}

// Builds one job over the whole length and gives the chapters the form the format can hold: text
// fields for FLAC and Ogg, markers added to a finished WAV, chapters proper for the others. The
// starts of the accepted chapters are added to *starts for the cue sheet. marks must not be empty,
// since the first mark supplies the tags of the file.
EncodeJob AudioConvertManager::chapteredJob(const QString& path,
                                            const std::vector<AudioExportMark>& marks,
                                            double duration, const QString& extension,
                                            Lirotag::FileType tagType,
                                            std::vector<double>* starts) const {
    EncodeJob job;
    job.sourcePath = path;
    MusicConverterItem whole;
    whole.duration = duration;
    job.stretches = {whole};
    job.seconds = duration;
    job.format = movieFormat_;
    if (loudness_.normalises()) job.loudness = loudness_;
    job.commit = CVOutputFile::Commit::NoReplace;
    job.suffix = CVOutputFile::Suffix::Numbered;
    job.tagType = tagType;
    // Written by the encoder too: Matroska and others the tag library does not write keep them.
    job.metadata = textTagsOf(marks.front().ID3Infor);
    std::vector<WavMarkers::Marker> markers;
    for (size_t i = 0; i < marks.size(); ++i) {
        const double start = marks[i].markTime;
        const double end = i + 1 < marks.size() ? marks[i + 1].markTime : duration;
        // Ends the list at the first chapter that starts at or past the end or has no length.
        // starts, chapters and markers are filled together after this test, so they stay equally
        // long and in rising order.
        if (!(start < duration) || !(end > start)) break;
        starts->push_back(start);
        const QString title = chapterTitle(marks[i].ID3Infor, i);
        job.chapters.push_back({start, end, title.toStdString()});
        markers.push_back({start, title});
    }
    const QString ext = extension.toLower();
    // FFmpeg writes no chapters into Vorbis comments: they go as the CHAPTERnnn fields players
    // read.
    if (ext == QLatin1String("flac") || ext == QLatin1String("ogg") ||
        ext == QLatin1String("oga") || ext == QLatin1String("opus")) {
        for (size_t i = 0; i < job.chapters.size(); ++i) {
            // Numbers count from 1 with three digits. A second chapter at 3725.5 s gives
            // CHAPTER002 with 01:02:05.500, and its title goes into CHAPTER002NAME.
            const QString key = QStringLiteral("CHAPTER%1").arg(i + 1, 3, 10, QLatin1Char('0'));
            // Rounded to whole milliseconds before it is taken apart: 59.9996 s becomes 60000 ms
            // and so 00:01:00.000, where rounding the seconds alone could show 60.
            const qint64 ms = std::llround(job.chapters[i].start * 1000.0);
            job.metadata.emplace_back(key.toStdString(),
                                      QStringLiteral("%1:%2:%3.%4")
                                          .arg(ms / 3600000, 2, 10, QLatin1Char('0'))
                                          .arg(ms / 60000 % 60, 2, 10, QLatin1Char('0'))
                                          .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
                                          .arg(ms % 1000, 3, 10, QLatin1Char('0'))
                                          .toStdString());
            job.metadata.emplace_back((key + QStringLiteral("NAME")).toStdString(),
                                      job.chapters[i].title);
        }
        // They are in the metadata now; left here they would be given to the encoder a second
        // time.
        job.chapters.clear();
    }
    if (ext == QLatin1String("wav")) {
        job.chapters.clear();
        // The markers are captured by copy because the job runs after this method has returned and
        // its local list is gone.
        job.finishFile = [markers](const QString& temporaryPath) {
            return WavMarkers::append(temporaryPath, markers);
        };
    }
    // The chapters and markers stay: the first segment's tags go over what the encoder wrote.
    const ID3Information tags = marks.front().ID3Infor;
    job.fillTags = [tags](Lirotag& tag) {
        setTagFieldsFromInfo(tag, tags);
        return true;
    };
    return job;
}

// Names the sheet after the audio file: "Mix.flac" gets "Mix.cue" beside it, or a numbered name if
// that is taken. The path returned is therefore the committed one, not target. On failure the
// result is empty and *error is set, so error must not be null.
QString AudioConvertManager::writeCueSheetBeside(const QString& audioPath,
                                                 const std::vector<double>& starts,
                                                 const std::vector<ID3Information>& tags,
                                                 QString* error) {
    const QFileInfo audio(audioPath);
    const QString target = audio.dir().filePath(audio.completeBaseName() + QStringLiteral(".cue"));
    const QByteArray text = CueSheet::textFor(audio.fileName(), starts, tags);
    CVOutputFile file(target.toStdString(), CVOutputFile::Commit::NoReplace,
                      CVOutputFile::Suffix::Numbered);
    // The steps stop at the first that fails, so errorString() speaks of that one.
    if (!file.create() || !file.writeAll(text.constData(), size_t(text.size())) || !file.commit()) {
        *error =
            ToolControl::couldNotWriteMessage(target, QString::fromStdString(file.errorString()));
        return {};
    }
    return QString::fromStdString(file.committedPath());
}

QStringList AudioConvertManager::loudnessNotes() const {
    std::lock_guard lock(passMutex_);
    return notes_;
}

void AudioConvertManager::setTagFieldsFromInfo(Lirotag& tag, const ID3Information& info) {
    // Empty texts are none; numbers are the leading digits of what was typed, 0 for none.
    tag.setTagTitle(info.id3Title());
    tag.setTagArtist(info.id3Artist());
    tag.setTagAlbum(info.id3Album());
    tag.setTagComposer(info.id3Composer());
    tag.setTagGenreName(info.id3Genre());
    tag.setTagComments(info.id3Comments());
    // The model holds numbers as typed text: "2004-05" is stored as 2004.
    tag.setTagYear(Lirotag::tagNumberOfText(info.id3Year()));
    tag.setTagTrack(Lirotag::tagNumberOfText(info.id3TrackOf()));
    tag.setTagTotalTracks(Lirotag::tagNumberOfText(info.id3Track()));
    tag.setTagDisk(Lirotag::tagNumberOfText(info.id3DiskOf()));
    tag.setTagTotalDisks(Lirotag::tagNumberOfText(info.id3Disk()));
    tag.setImageCover(info.thumbnailImage());
}

// Fills gaps only: a field that already has text keeps it, and so does a cover already set. A null
// info, a format without tags or a file whose tags cannot be read changes nothing.
void AudioConvertManager::fillEmptyID3InfoFromFile(const QString& path, Lirotag::FileType type,
                                                   ID3Information* info) {
    if (!info || type == Lirotag::FileType::None) return;
    Lirotag tag;
    if (!tag.loadAlldataFromMusicPath(path, type)) return;
    // The tag gives numbers, the model holds text. Without this a missing year would fill its
    // field with "0".
    const auto number = [](int32_t n) { return n > 0 ? QString::number(n) : QString(); };
    using Getter = const QString& (ID3Information::*)() const;
    using Setter = void (ID3Information::*)(const QString&);
    // Each row ties the getter, the setter and the file's value of one field together, so a single
    // loop applies the same rule to all of them. A row that mixed two fields would test one and
    // overwrite the other.
    const struct {
        Getter get;
        Setter set;
        QString value;
    } fields[] = {
        {&ID3Information::id3Title, &ID3Information::setId3Title, tag.tagTitle()},
        {&ID3Information::id3Artist, &ID3Information::setId3Artist, tag.tagArtist()},
        {&ID3Information::id3Album, &ID3Information::setId3Album, tag.tagAlbum()},
        {&ID3Information::id3Composer, &ID3Information::setId3Composer, tag.tagComposer()},
        {&ID3Information::id3Year, &ID3Information::setId3Year, number(tag.tagYear())},
        {&ID3Information::id3TrackOf, &ID3Information::setId3TrackOf, number(tag.tagTrack())},
        {&ID3Information::id3Track, &ID3Information::setId3Track, number(tag.tagTotalTracks())},
        {&ID3Information::id3DiskOf, &ID3Information::setId3DiskOf, number(tag.tagDisk())},
        {&ID3Information::id3Disk, &ID3Information::setId3Disk, number(tag.tagTotalDisks())},
        {&ID3Information::id3Genre, &ID3Information::setId3Genre, tag.tagGenreName()},
        {&ID3Information::id3Comments, &ID3Information::setId3Comments, tag.tagComments()},
    };
    for (const auto& field : fields)
        if ((info->*field.get)().isEmpty() && !field.value.isEmpty())
            (info->*field.set)(field.value);
    if (info->thumbnailImage().isNull() && !tag.imageCover().isNull())
        info->setThumbnailImage(tag.imageCover());
}

// An empty result marks a number without a known format, which startSplitAudioExportPath reports
// as an error.
QString AudioConvertManager::getExportType(int32_t number) const {
    return formatInfo_.pathExtentionWithFormat(formatInfo_.editorFormatForNumber(number));
}

bool AudioConvertManager::carriesTags(int32_t number) const {
    return formatInfo_.tagFileTypeWithFormat(formatInfo_.editorFormatForNumber(number)) !=
           Lirotag::FileType::None;
}

// The time is written with underscores because Windows allows no colons in file names. Index 2
// with "mp3" makes the name end in "_2.mp3".
QString AudioConvertManager::exportFileName(const QDateTime& time, int32_t index,
                                            const QString& extension) {
    return QStringLiteral("ExportAudio%1_%2.%3")
        // Not translated: a date format for file names.
        .arg(time.toString(QStringLiteral("yyyy-MM-dd HH_mm_ss")))
        .arg(index)
        .arg(extension);
}

// Fills the pattern from one segment's tags; without a pattern the fallback is the name. The
// segment field counts from 1 while the fallback names count from 0, so the first file is segment
// 1 but falls back to a name ending in _0. A field not listed here gives empty text.
QString AudioConvertManager::segmentFileName(const NamePattern* pattern, const ID3Information& tags,
                                             int index, const QString& extension,
                                             const QString& fallback, bool restrictive) {
    if (!pattern) return fallback;
    const auto value = [&](const QString& field) -> QString {
        if (field == QLatin1String("title")) return tags.id3Title();
        if (field == QLatin1String("artist") || field == QLatin1String("albumartist"))
            return tags.id3Artist();
        if (field == QLatin1String("album")) return tags.id3Album();
        if (field == QLatin1String("composer")) return tags.id3Composer();
        if (field == QLatin1String("genre")) return tags.id3Genre();
        if (field == QLatin1String("year")) return tags.id3Year();
        if (field == QLatin1String("comment")) return tags.id3Comments();
        // The panel keeps the number in the "of" field and the count in the other.
        if (field == QLatin1String("track")) return tags.id3TrackOf();
        if (field == QLatin1String("tracktotal")) return tags.id3Track();
        if (field == QLatin1String("disc")) return tags.id3DiskOf();
        if (field == QLatin1String("disctotal")) return tags.id3Disk();
        if (field == QLatin1String("segment")) return QString::number(index + 1);
        if (field == QLatin1String("format")) return extension;
        return {};
    };
    // The extension is passed separately, so the fallback goes in without it.
    const QString fallbackBase = QFileInfo(fallback).completeBaseName();
    return pattern->expand(value, extension, fallbackBase, restrictive);
}

// The tick in the name keeps renders started at different times in one folder apart.
QString AudioConvertManager::intermediatePathInFolder(const QString& folder) {
    return QDir(folder).filePath(
        QStringLiteral("audiotemp_%1.wav").arg(ToolControl::monotonicTick()));
}

// Estimates the disk space the intermediate file needs, with the rate and channels
// startExportAudioMovie renders in and 4 bytes per float sample. If those were 44100 Hz and two
// channels, 60 s would take 44100 × 2 × 4 × 60 = 21168000 bytes, plus the margin of 1048576. A
// negative length counts as 0.
quint64 AudioConvertManager::renderBytesForLength(double seconds) {
    const CVFFMovieFileOutputFormat render = MusicConverter::defaultFormat();
    const double bytesPerSecond = double(render.sample_rate) *
                                  cv_get_channel_layout_nb_channels(render.channel_layout) *
                                  sizeof(float);
    constexpr double kMargin = 1 << 20; // header, RF64 tables, one chunk in flight
    const double bytes = std::max(seconds, 0.0) * bytesPerSecond + kMargin;
    // Converting a double too large for quint64 is undefined in C++, so huge lengths give the
    // largest value instead. The limit lies just below 2^64, which is about 1.845e19.
    return bytes >= 1.8e19 ? std::numeric_limits<quint64>::max() : quint64(bytes);
}

// Rendering fills the first half of the bar and splitting the second. With 2.5 of 4 segments done
// the result is 0.5 + 0.5 × 2.5 / 4 = 0.8125. A count of 0 is caught before the division.
double AudioConvertManager::overallProgress(int32_t phase, double renderProgress,
                                            double segmentsDone, uint64_t splitCounts) {
    switch (phase) {
    case Rendering:
        return renderProgress * 0.5;
    case Splitting:
        return splitCounts == 0 ? 0.0 : 0.5 + 0.5 * segmentsDone / double(splitCounts);
    case Finished:
        return 1.0;
    default:
        return 0.0;
    }
}

// Works out the progress from the fractions of the jobs in the current pass. Outside the splitting
// phase the count of segments plays no part, and rendering has a single job, so its fraction is
// the first.
float AudioConvertManager::currentProgress() {
    std::lock_guard lock(passMutex_);
    const int32_t phase = converterType_;
    const std::vector<double> jobs = pass_ ? pass_->jobProgress() : std::vector<double>{};
    const double render = phase == Rendering && !jobs.empty() ? jobs.front() : 0.0;
    double done = 0.0;
    if (phase == Splitting) {
        // The segments with nothing to write are done; the queue holds the others.
        done = double(splitCounts_) - double(jobs.size());
        // With 5 marks and 3 jobs the sum starts at 2; jobs at 1.0, 0.5 and 0 bring it to 3.5, and
        // the bar to 0.85.
        for (double fraction : jobs)
            done += fraction;
    }
    const auto progress = float(overallProgress(phase, render, done, splitCounts_));
    // Segments encoded at once finish out of order and a converter's fraction may step back
    // as it starts its file; the bar must not.
    reportedProgress_ = std::max(reportedProgress_, progress);
    return reportedProgress_;
}

void AudioConvertManager::converterProgress() {
    convertProgress(currentProgress());
}

void AudioConvertManager::convertProgress(float progress) {
    if (delegate_) delegate_->convertProgress(progress);
}

std::vector<AudioExportMark> AudioConvertManager::getExportSplitMarkInfors() {
    return delegate_ ? delegate_->getExportSplitMarkInfors() : std::vector<AudioExportMark>{};
}

double AudioConvertManager::getAudioLength() {
    return delegate_ ? delegate_->getAudioLength() : 0.0;
}

// Hands out a copy made under the lock, so the caller can read it while a pass is still adding
// messages.
QStringList AudioConvertManager::errors() const {
    std::lock_guard lock(passMutex_);
    return errors_;
}

// Only asks the running queue to stop and returns without waiting for it; the pass itself ends in
// runPass. The flag stays set until the next startGetConverterProgress.
void AudioConvertManager::cancelExport() {
    std::lock_guard lock(passMutex_);
    cancelled_ = true;
    if (pass_) pass_->cancel();
}

void AudioConvertManager::willStartExporting() {
    if (delegate_) delegate_->willStartExporting();
}

void AudioConvertManager::willEndExporting() {
    if (delegate_) delegate_->willEndExporting();
}

void AudioConvertManager::stopProgressTimer() {
    if (!timerProgress_) return;
    // The timer lives on the UI thread; stop it there.
    QTimer* timer = timerProgress_.get();
    // Queued, so the caller goes on without waiting and one more report may still arrive. The
    // timer is also the context of the call, so the call is dropped if the timer is destroyed
    // first.
    QMetaObject::invokeMethod(
        timer, [timer] { timer->stop(); }, Qt::QueuedConnection);
}
