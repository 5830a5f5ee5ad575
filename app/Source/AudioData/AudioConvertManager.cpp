#include "AudioData/AudioConvertManager.h"

#include "BatchConverter/BCControl/LoudnessGain.h"
#include "BatchConverter/BCControl/LoudnessMeter.h"
#include "BatchConverter/BCControl/LoudnessPass.h"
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
#include <chrono>
#include <limits>
#include <thread>

namespace {

constexpr int kProgressIntervalMs = 100;

} // namespace

struct AudioConvertManager::SegmentJob {
    enum State : int { Pending = 0, Running = 1, Done = 2 };

    int32_t index = 0;
    double left = 0.0, right = 0.0; // seconds of the intermediate file
    const ID3Information* tags = nullptr;
    // A converter of its own, so its progress starts at 0 whoever reads it.
    std::unique_ptr<MusicConverter> converter = std::make_unique<MusicConverter>();
    std::atomic<int> state{Pending};
    // Passes finished before the running one (the measuring pass, when normalising).
    std::atomic<int> passesDone{0};
    LoudnessPass pass;
    std::atomic<double> measuringSeconds{0.0}; // the length the pass measures
    QString writtenPath;                       // empty when nothing was written
    QString error; // why it was not, or is incomplete, or came without its tags
    QString note;  // from the loudness target
};

AudioConvertManager::AudioConvertManager()
    : converter_(std::make_unique<MusicConverter>()), movieFormat_(MusicConverter::defaultFormat()),
      formatInfo_(FormatInfo::fromResource()),
      encodesInParallel_(
          UserDefaultControl::preferenceValueForKeyDefault(kEncodeSegmentsInParallelKey, true)
              .toBool()),
      maxParallelEncodes_(std::max(1, int(std::thread::hardware_concurrency()))) {
    // The render keeps the document's full resolution, so 24-bit and float outputs are cut
    // from float samples rather than from 16-bit ones.
    CVFFMovieFileOutputFormat render = MusicConverter::defaultFormat();
    render.audio_codec = cv_get_codec_id_by_name("float");
    converter_->setMovieFormat(render);
}

AudioConvertManager::~AudioConvertManager() = default;

void AudioConvertManager::startGetConverterProgress() {
    converterType_ = Idle;
    currentNum_ = 0;
    splitCounts_ = 0;
    {
        std::lock_guard lock(jobsMutex_);
        reportedProgress_ = 0.0f;
        errors_.clear();
        cancelled_ = false;
        converter_->resetCancel();
    }
    if (!timerProgress_) {
        timerProgress_ = std::make_unique<QTimer>();
        timerProgress_->setInterval(kProgressIntervalMs);
        QObject::connect(timerProgress_.get(), &QTimer::timeout, [this] { converterProgress(); });
    }
    timerProgress_->start();
}

void AudioConvertManager::startExportAudioMovie(const QString& path, CVFFMovie* movie) {
    const double length = getAudioLength();
    {
        std::lock_guard lock(jobsMutex_);
        errors_.clear();
    }
    // A stale fraction of the last export must not show while this one opens its file.
    converter_->setConvertingTime(0.0);
    converter_->setTotalTime(0.0);
    converterType_ = Rendering;
    // The movie belongs to the playback manager; the converter only borrows it.
    const std::shared_ptr<CVFFMovie> borrowed(movie, [](CVFFMovie*) {});
    converter_->startConverterMusicLeftTrimTimeRightTrimTimeFadeInTimeFadeOutTimeExportPath(
        movie ? borrowed : nullptr, 0.0, length, 0.0, 0.0, path);
    const QString error = converter_->errorString();
    if (!error.isEmpty() && !cancelled_) {
        std::lock_guard lock(jobsMutex_);
        errors_.append(converter_->exportedPath().isEmpty()
                           ? ToolControl::couldNotWriteMessage(path, error)
                           : error);
    }
}

QList<QUrl> AudioConvertManager::startSplitAudioExportPath(const QString& path,
                                                           const QString& folder) {
    const QString extension = getExportType(exportFormatNum_);
    const Lirotag::FileType tagType =
        formatInfo_.tagFileTypeWithFormat(formatInfo_.editorFormatForNumber(exportFormatNum_));
    const std::vector<AudioExportMark> marks = getExportSplitMarkInfors();
    const auto movie = std::make_shared<CVFFMovie>();
    // An unknown format writes nothing rather than guess one.
    const bool opened = !extension.isEmpty() && movie->open(path.toStdString());
    const double duration = opened ? cv_ff_time_to_double(movie->duration()) : 0.0;
    movie->close();

    {
        std::lock_guard lock(jobsMutex_);
        jobs_.clear();
        if (extension.isEmpty())
            errors_.append(QStringLiteral("Unknown export format %1").arg(exportFormatNum_));
        for (size_t i = 0; opened && i < marks.size(); ++i) {
            auto job = std::make_unique<SegmentJob>();
            job->index = int32_t(i);
            job->left = marks[i].markTime;
            // Past the rendered end there is nothing to cut but silence.
            job->right =
                std::min(duration, i + 1 < marks.size() ? marks[i + 1].markTime : duration);
            job->tags = &marks[i].ID3Infor;
            jobs_.push_back(std::move(job));
        }
    }
    currentNum_ = 0;
    splitCounts_ = opened ? marks.size() : 0;
    converterType_ = Splitting;

    encodeSegments(path, folder, extension, tagType);

    QList<QUrl> results;
    {
        std::lock_guard lock(jobsMutex_);
        for (const auto& job : jobs_) {
            if (!job->writtenPath.isEmpty()) results.append(QUrl::fromLocalFile(job->writtenPath));
            if (!job->error.isEmpty() && !cancelled_) errors_.append(job->error);
            // The tags point into `marks`, which goes with this call.
            job->tags = nullptr;
        }
    }
    stopProgressTimer();
    converterType_ = Finished;
    return results;
}

void AudioConvertManager::encodeSegments(const QString& path, const QString& folder,
                                         const QString& extension, Lirotag::FileType tagType) {
    size_t count = 0;
    {
        std::lock_guard lock(jobsMutex_);
        count = jobs_.size();
    }
    const size_t workers =
        std::min(count, encodesInParallel_ ? size_t(maxParallelEncodes_) : size_t(1));
    std::atomic<size_t> next{0};
    auto work = [&] {
        // A movie of its own per worker: a movie has one read position.
        const auto movie = std::make_shared<CVFFMovie>();
        if (!movie->open(path.toStdString())) return;
        for (size_t i = next++; i < count && !cancelled_; i = next++) {
            SegmentJob* job = nullptr;
            {
                std::lock_guard lock(jobsMutex_);
                job = jobs_[i].get();
            }
            encodeSegment(*job, movie, folder, extension, tagType);
        }
        movie->close();
    };
    std::vector<std::thread> threads;
    for (size_t i = 1; i < workers; ++i)
        threads.emplace_back(work);
    if (workers > 0) work();
    for (auto& thread : threads)
        thread.join();
}

void AudioConvertManager::encodeSegment(SegmentJob& job, const std::shared_ptr<CVFFMovie>& movie,
                                        const QString& folder, const QString& extension,
                                        Lirotag::FileType tagType) {
    job.state = SegmentJob::Running;
    // Reversed or empty times would only make a file without audio.
    if (job.right > job.left && !cancelled_) {
        const QString target = QDir(folder).filePath(
            exportFileName(QDateTime::currentDateTime(), job.index, extension));
        MusicConverter& converter = *job.converter;
        converter.setMovieFormat(movieFormat_);
        converter.setCommit(CVOutputFile::Commit::NoReplace, CVOutputFile::Suffix::Numbered);
        if (tagType != Lirotag::FileType::None) {
            const ID3Information* tags = job.tags;
            converter.setBeforeCommit([tags, tagType](const QString& temporaryPath) {
                return changeMusicID3ID3Info(temporaryPath, tags, tagType);
            });
        }
        converter.setGain(loudness_.normalises() ? measureGain(job, movie, target) : 1.0f);
        // The export would clear a cancel that came during the measuring pass.
        if (!job.pass.wasCancelled())
            converter.startConverterMusicLeftTrimTimeRightTrimTimeFadeInTimeFadeOutTimeExportPath(
                movie, job.left, job.right, 0.0, 0.0, target);
        job.writtenPath = converter.exportedPath();
        job.error = converter.errorString();
        if (job.writtenPath.isEmpty() && !job.error.isEmpty())
            job.error = ToolControl::couldNotWriteMessage(target, job.error);
        if (!job.writtenPath.isEmpty() && !converter.beforeCommitError().isEmpty()) {
            const QString tags = QStringLiteral("%1 was written without its tags: %2")
                                     .arg(job.writtenPath, converter.beforeCommitError());
            job.error = job.error.isEmpty() ? tags : job.error + QStringLiteral("; ") + tags;
        }
    }
    job.state = SegmentJob::Done;
    ++currentNum_;
}

float AudioConvertManager::measureGain(SegmentJob& job, const std::shared_ptr<CVFFMovie>& movie,
                                       const QString& target) {
    MusicConverterItem item; // as the segment's file will be written
    item.movie = movie;
    item.start = job.left;
    item.duration = std::max(0.0, double(job.right) - job.left);
    job.measuringSeconds = item.duration;
    const LoudnessMeter::Measurement m = job.pass.run(target, movieFormat_, item);
    // The writing pass's share starts where the measuring one ended.
    job.passesDone = 1;
    if (job.pass.wasCancelled() || m.seconds <= 0.0) return 1.0f;
    const LoudnessGain::Decision decision = LoudnessGain::forTarget(m, loudness_.targetLufs);
    job.note = decision.note;
    return decision.apply ? LoudnessGain::linear(decision.gainDb) : 1.0f;
}

QStringList AudioConvertManager::loudnessNotes() const {
    QStringList notes;
    std::lock_guard lock(jobsMutex_);
    for (const auto& job : jobs_)
        if (!job->note.isEmpty() && !job->writtenPath.isEmpty())
            notes << QStringLiteral("%1: %2").arg(QFileInfo(job->writtenPath).fileName(),
                                                  job->note);
    return notes;
}

QString AudioConvertManager::changeMusicID3ID3Info(const QString& path, const ID3Information* info,
                                                   Lirotag::FileType type) {
    if (!info)
        return Lirotag::clearMp3MusicTagFromPath(path, type)
                   ? QString()
                   : QStringLiteral("the tags could not be cleared");
    // What the encoder wrote goes, the segment's tags come in its place: one rewrite of the file.
    Lirotag tag;
    tag.setMp3MusicPath_(path, type);
    tag.initAllData();
    // Empty texts are none; numbers are the leading digits of what was typed, 0 for none.
    tag.setTagTitle(info->id3Title());
    tag.setTagArtist(info->id3Artist());
    tag.setTagAlbum(info->id3Album());
    tag.setTagComposer(info->id3Composer());
    tag.setTagGenreName(info->id3Genre());
    tag.setTagComments(info->id3Comments());
    tag.setTagYear(Lirotag::tagNumberOfText(info->id3Year()));
    tag.setTagTrack(Lirotag::tagNumberOfText(info->id3TrackOf()));
    tag.setTagTotalTracks(Lirotag::tagNumberOfText(info->id3Track()));
    tag.setTagDisk(Lirotag::tagNumberOfText(info->id3DiskOf()));
    tag.setTagTotalDisks(Lirotag::tagNumberOfText(info->id3Disk()));
    tag.setImageCover(info->thumbnailImage());
    return tag.replaceMp3Tag() ? QString() : QStringLiteral("the tags could not be written");
}

void AudioConvertManager::fillEmptyID3InfoFromFile(const QString& path, Lirotag::FileType type,
                                                   ID3Information* info) {
    if (!info || type == Lirotag::FileType::None) return;
    Lirotag tag;
    if (!tag.loadAlldataFromMusicPath(path, type)) return;
    const auto number = [](int32_t n) { return n > 0 ? QString::number(n) : QString(); };
    using Getter = const QString& (ID3Information::*)() const;
    using Setter = void (ID3Information::*)(const QString&);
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

QString AudioConvertManager::getExportType(int32_t number) const {
    return formatInfo_.pathExtentionWithFormat(formatInfo_.editorFormatForNumber(number));
}

bool AudioConvertManager::carriesTags(int32_t number) const {
    return formatInfo_.tagFileTypeWithFormat(formatInfo_.editorFormatForNumber(number)) !=
           Lirotag::FileType::None;
}

QString AudioConvertManager::exportFileName(const QDateTime& time, int32_t index,
                                            const QString& extension) {
    return QStringLiteral("ExportAudio%1_%2.%3")
        .arg(time.toString(QStringLiteral("yyyy-MM-dd HH_mm_ss")))
        .arg(index)
        .arg(extension);
}

QString AudioConvertManager::intermediatePathInFolder(const QString& folder) {
    return QDir(folder).filePath(
        QStringLiteral("audiotemp_%1.wav").arg(ToolControl::monotonicTick()));
}

quint64 AudioConvertManager::renderBytesForLength(double seconds) {
    const CVFFMovieFileOutputFormat render = MusicConverter::defaultFormat();
    const double bytesPerSecond = double(render.sample_rate) *
                                  cv_get_channel_layout_nb_channels(render.channel_layout) *
                                  sizeof(float);
    constexpr double kMargin = 1 << 20; // header, RF64 tables, one chunk in flight
    const double bytes = std::max(seconds, 0.0) * bytesPerSecond + kMargin;
    return bytes >= 1.8e19 ? std::numeric_limits<quint64>::max() : quint64(bytes);
}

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

double AudioConvertManager::segmentsDone() const {
    double done = 0.0;
    for (const auto& job : jobs_) {
        const int state = job->state;
        if (state == SegmentJob::Done)
            done += 1.0;
        else if (state == SegmentJob::Running) {
            const bool measuring = loudness_.normalises() && job->passesDone == 0;
            const double running = measuring ? job->pass.measuredSeconds() /
                                                   std::max(job->measuringSeconds.load(), 1.0)
                                             : job->converter->progress();
            done += (job->passesDone + std::clamp(running, 0.0, 1.0)) /
                    (loudness_.normalises() ? 2.0 : 1.0);
        }
    }
    return done;
}

float AudioConvertManager::currentProgress() {
    std::lock_guard lock(jobsMutex_);
    const int32_t phase = converterType_;
    const double render = phase == Rendering ? std::clamp(converter_->progress(), 0.0, 1.0) : 0.0;
    const double done = phase == Splitting ? segmentsDone() : 0.0;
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

QStringList AudioConvertManager::errors() const {
    std::lock_guard lock(jobsMutex_);
    return errors_;
}

void AudioConvertManager::cancelExport() {
    std::lock_guard lock(jobsMutex_);
    cancelled_ = true;
    converter_->cancel();
    for (const auto& job : jobs_)
        job->converter->cancel();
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
    QMetaObject::invokeMethod(
        timer, [timer] { timer->stop(); }, Qt::QueuedConnection);
}
