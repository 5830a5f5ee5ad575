#include "BatchConverter/BCControl/BatchConvertOperation.h"

#include "BatchConverter/BCControl/LoudnessGain.h"
#include "BatchConverter/BCControl/LoudnessMeter.h"
#include "BatchConverter/BCControl/LoudnessPass.h"
#include "BatchConverter/BCControl/MusicConverter.h"

#include "CVFFMovie.h"
#include "CVMetadata.h"
#include "CVOutputFile.h"
#include "Lirotag.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <thread>

const QString BatchConvertOperation::kCDFormatName = QStringLiteral("CD");

namespace {

void atomicAdd(std::atomic<double>& value, double add) {
    double old = value.load();
    while (!value.compare_exchange_weak(old, old + add)) {
    }
}

// FFmpeg carries only the text tags; the cover goes through the tag library, into the formats
// it writes (the others are left as they are), while the output still has its temporary name.
// The output's own fields are cleared first so that only the picture is written over the tags
// FFmpeg put there. The error, or an empty text.
QString carryCover(const QString& source, Lirotag::FileType sourceType, const QString& output,
                   Lirotag::FileType outputType) {
    if (sourceType == Lirotag::FileType::None || outputType == Lirotag::FileType::None) return {};
    Lirotag tag;
    tag.loadAlldataFromMusicPath(source, sourceType);
    const QImage cover = tag.imageCover();
    if (cover.isNull()) return {};
    tag.setMp3MusicPath_(output, outputType);
    tag.initAllData();
    tag.setImageCover(cover);
    return tag.updateMp3Tag() ? QString() : QStringLiteral("the cover could not be written");
}

// The tags of a placed file are rewritten in memory and written whole into a copy beside it,
// which replaces it only once every byte is on disk: a full disk half-way leaves the finished
// file exactly as it was. Why it could not be done, or an empty text.
QString retagPlacedFile(const QString& path, Lirotag& tag) {
    QFile placed(path);
    if (!placed.open(QIODevice::ReadOnly))
        return QStringLiteral("the file cannot be read: %1").arg(placed.errorString());
    QByteArray bytes = placed.readAll();
    if (placed.error() != QFileDevice::NoError || bytes.size() != placed.size())
        return QStringLiteral("the file cannot be read: %1").arg(placed.errorString());
    placed.close();
    if (!tag.updateMp3TagInBytes(bytes)) return QStringLiteral("the file did not take them");
    const std::string target = QFile::encodeName(path).toStdString();
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0)
        return QStringLiteral("the file is gone: %1").arg(QString::fromLocal8Bit(strerror(errno)));
    CVOutputFile copy(target, CVOutputFile::Commit::Replace);
    copy.setKeepUncommitted(false);
    bool written = copy.create() && copy.writeAll(bytes.constData(), size_t(bytes.size()));
    if (written && ::fchmod(copy.fd(), info.st_mode & 07777) != 0) {
        copy.discard();
        return QStringLiteral("the copy's permissions cannot be set: %1")
            .arg(QString::fromLocal8Bit(strerror(errno)));
    }
    // commit() makes the copy durable before the rename, and removes it when that fails.
    if (written) written = copy.commit();
    copy.discard();
    return written ? QString() : QString::fromStdString(copy.errorString());
}

void appendNote(QString& notes, const QString& note) {
    if (note.isEmpty()) return;
    if (!notes.isEmpty()) notes += QStringLiteral("; ");
    notes += note;
}

} // namespace

// One engine and the seconds of the current source it has already passed through in earlier
// passes, for the progress.
struct BatchConvertOperation::Worker {
    MusicConverter converter;
    // Measures the source before `converter` writes it, or reads the written file back for
    // ReplayGain while `converter` waits for its commit.
    LoudnessPass pass;
    std::atomic<double> passedSeconds{0.0};
};

BatchConvertOperation::BatchConvertOperation(std::vector<Source> sources,
                                             const CVFFMovieFileOutputFormat& format,
                                             const QString& outputFolder, const QString& extension,
                                             int jobs)
    : sources_(std::move(sources)), format_(format), folder_(outputFolder), extension_(extension),
      formats_(FormatInfo::fromResource()) {
    const int count = std::clamp(jobs, 1, std::max<int>(1, static_cast<int>(sources_.size())));
    for (int i = 0; i < count; ++i)
        workers_.push_back(std::make_unique<Worker>());
    double total = 0.0;
    for (const Source& s : sources_)
        total += s.seconds;
    totalTime_ = total;
}

BatchConvertOperation::~BatchConvertOperation() = default;

QString BatchConvertOperation::outputFolderFor(const QString& formatName,
                                               const QString& chosenFolder,
                                               const QString& workspace) {
    if (formatName != kCDFormatName) return chosenFolder;
    const QString folder = QDir(workspace).filePath(QStringLiteral("TempAudioConverter"));
    QDir().mkpath(folder);
    return folder;
}

QString BatchConvertOperation::getOutputPathWithFormat(const QString& baseName) {
    const QString dotExt = extension_.isEmpty() ? QString() : QStringLiteral(".") + extension_;
    QString candidate = QDir(folder_).filePath(baseName + dotExt);
    for (int n = 1; QFileInfo::exists(candidate) || usedPaths_.contains(candidate); ++n)
        candidate = QDir(folder_).filePath(QStringLiteral("%1_%2").arg(baseName).arg(n) + dotExt);
    usedPaths_.append(candidate);
    return candidate;
}

void BatchConvertOperation::run() {
    usedPaths_.clear();
    {
        std::lock_guard lock(resultsMutex_);
        results_.assign(sources_.size(), Result{});
        for (size_t i = 0; i < sources_.size(); ++i)
            results_[i].outputPath =
                getOutputPathWithFormat(QFileInfo(sources_[i].name).completeBaseName());
    }
    meters_.clear();
    meters_.resize(sources_.size());
    next_ = 0;
    finishedCount_ = 0;
    doneTime_ = 0.0;
    shownProgress_ = 0.0;

    std::vector<std::thread> helpers;
    for (size_t w = 1; w < workers_.size(); ++w)
        helpers.emplace_back([this, w] { workerLoop(*workers_[w]); });
    workerLoop(*workers_[0]);
    for (std::thread& t : helpers)
        t.join();
    if (loudness_.writesReplayGain() && loudness_.album && !cancelled_) tagAlbum();
}

void BatchConvertOperation::workerLoop(Worker& worker) {
    for (;;) {
        if (cancelled_) return;
        const int index = next_++;
        if (index >= static_cast<int>(sources_.size())) return;
        convertOne(worker, index);
    }
}

void BatchConvertOperation::convertOne(Worker& worker, int index) {
    MusicConverter& converter = worker.converter;
    const Source& source = sources_[index];
    Result result;
    {
        std::lock_guard lock(resultsMutex_);
        result = results_[index];
    }
    auto movie = std::make_shared<CVFFMovie>();
    if (!movie->open(source.path.toStdString()) || movie->audios().empty()) {
        result.error = QStringLiteral("\"%1\" cannot be opened or holds no audio").arg(source.path);
    } else {
        converter.setMovieFormat(format_);
        converter.setMetadata(cv::readTextTags(source.path.toStdString()));
        converter.setCommit(CVOutputFile::Commit::NoReplace, CVOutputFile::Suffix::Underscore);
        const Lirotag::FileType sourceType = formats_.tagFileTypeForPath(source.path);
        const Lirotag::FileType outputType = formats_.tagFileTypeForPath(result.outputPath);
        converter.setBeforeCommit([&](const QString& temporaryPath) {
            if (cancelled_) return QString();
            const QString coverError =
                carryCover(source.path, sourceType, temporaryPath, outputType);
            if (loudness_.writesReplayGain())
                tagTrack(worker, index, temporaryPath, outputType, result);
            return coverError;
        });
        const double seconds = source.seconds;
        const float gain =
            loudness_.normalises() ? measureGain(worker, movie, seconds, result) : 1.0f;
        QString exported;
        if (!cancelled_) {
            converter.setGain(gain);
            converter.startConverterMusicLeftTrimTimeRightTrimTimeFadeInTimeFadeOutTimeExportPath(
                movie, 0.0, seconds, 0.0, 0.0, result.outputPath);
            converter.setGain(1.0f);
            exported = converter.exportedPath();
        }
        converter.setBeforeCommit({});
        // A cancel that came as this file was finishing: the file is ours (never a replaced
        // one), so it goes.
        if (cancelled_ && !exported.isEmpty()) QFile::remove(exported);
        result.written = !cancelled_ && !exported.isEmpty();
        if (result.written) result.outputPath = exported;
        if (!cancelled_) {
            result.error = converter.errorString();
            result.endedEarlyAt = converter.endedEarlyAt();
        }
        if (result.written) result.warning = converter.beforeCommitError();
    }
    movie.reset();
    converter.setConvertingTime(0.0);
    worker.pass.resetMeasuredSeconds();
    worker.passedSeconds = 0.0;
    if (!cancelled_) {
        atomicAdd(doneTime_, source.seconds * passes());
        ++finishedCount_;
    }
    {
        std::lock_guard lock(resultsMutex_);
        results_[index] = result;
    }
    if (onFileFinished) onFileFinished(index, result);
}

float BatchConvertOperation::measureGain(Worker& worker, const std::shared_ptr<CVFFMovie>& movie,
                                         double seconds, Result& result) {
    MusicConverterItem item; // what the conversion below will write
    item.movie = movie;
    item.duration = std::max(0.0, seconds);
    const LoudnessMeter::Measurement m = worker.pass.run(result.outputPath, format_, item);
    // The writing pass's progress starts where this one ended, so the bar does not fall back.
    worker.passedSeconds = item.duration;
    worker.pass.resetMeasuredSeconds();
    if (cancelled_ || worker.pass.wasCancelled() || m.seconds <= 0.0) return 1.0f;
    const LoudnessGain::Decision decision = LoudnessGain::forTarget(m, loudness_.targetLufs);
    result.note = decision.note;
    return decision.apply ? LoudnessGain::linear(decision.gainDb) : 1.0f;
}

// ReplayGain describes the file as players decode it: a lossy encoder's filters move its
// loudness a little from what it was fed, so the written file itself is measured, under its
// temporary name while the converter waits to move it into place.
void BatchConvertOperation::tagTrack(Worker& worker, int index, const QString& temporaryPath,
                                     Lirotag::FileType type, Result& result) {
    MusicConverterItem item;
    item.movie = std::make_shared<CVFFMovie>();
    LoudnessMeter::Measurement m;
    if (item.movie->open(temporaryPath.toStdString())) {
        item.duration = cv_ff_time_to_double(item.movie->duration());
        // The planned path names the format; the temporary one is only read.
        m = worker.pass.run(result.outputPath, format_, item);
        meters_[index] = worker.pass.takeMeters();
    }
    if (cancelled_) return;
    if (!m.integratedLufs) {
        appendNote(result.note,
                   QStringLiteral("no track gain: %1").arg(LoudnessGain::unmeasurableReason(m)));
        return;
    }
    if (type == Lirotag::FileType::None) {
        appendNote(result.note, QStringLiteral("ReplayGain tags not written: this format keeps "
                                               "no tags"));
        result.replayGainFailed = true;
        return;
    }
    Lirotag tag;
    tag.setMp3MusicPath_(temporaryPath, type);
    tag.initAllData(); // only the ReplayGain values are written over what the file holds
    tag.setTagReplayGainTrackGain(
        LoudnessGain::gainText(LoudnessGain::replayGainDb(*m.integratedLufs)));
    tag.setTagReplayGainTrackPeak(LoudnessGain::peakText(m.truePeak));
    if (!tag.updateMp3Tag()) {
        appendNote(result.note, QStringLiteral("ReplayGain tags not written: the file did not "
                                               "take them"));
        result.replayGainFailed = true;
    }
}

void BatchConvertOperation::tagAlbum() {
    std::vector<Result> results;
    {
        std::lock_guard lock(resultsMutex_);
        results = results_;
    }
    std::vector<const LoudnessMeter*> meters;
    for (size_t i = 0; i < results.size(); ++i)
        if (results[i].written)
            for (const auto& meter : meters_[i])
                meters.push_back(meter.get());
    const LoudnessMeter::Measurement albumMeasurement = LoudnessMeter::measurementOf(meters);
    const std::optional<double> album = albumMeasurement.integratedLufs;
    const double peak = albumMeasurement.truePeak;
    for (Result& result : results) {
        const Lirotag::FileType type = formats_.tagFileTypeForPath(result.outputPath);
        // A format without tags was told about with its track values.
        if (!result.written || type == Lirotag::FileType::None) continue;
        if (!album) {
            appendNote(result.note, QStringLiteral("no album gain: the album is silent"));
            continue;
        }
        Lirotag tag;
        tag.setMp3MusicPath_(QString(), type);
        tag.setTagReplayGainAlbumGain(LoudnessGain::gainText(LoudnessGain::replayGainDb(*album)));
        tag.setTagReplayGainAlbumPeak(LoudnessGain::peakText(peak));
        const QString error = retagPlacedFile(result.outputPath, tag);
        if (!error.isEmpty()) {
            appendNote(result.note,
                       QStringLiteral("ReplayGain album tags not written: %1").arg(error));
            result.replayGainFailed = true;
        }
    }
    std::lock_guard lock(resultsMutex_);
    for (size_t i = 0; i < results.size(); ++i) {
        results_[i].note = results[i].note;
        results_[i].replayGainFailed = results[i].replayGainFailed;
    }
}

void BatchConvertOperation::cancel() {
    cancelled_ = true;
    for (auto& worker : workers_) {
        worker->converter.cancel();
        worker->pass.cancel();
    }
}

double BatchConvertOperation::progress() const {
    const double total = totalTime_ * passes();
    if (total <= 0.0) return shownProgress_;
    double running = 0.0;
    for (const auto& worker : workers_)
        running += worker->passedSeconds + worker->converter.convertingTime() +
                   worker->pass.measuredSeconds();
    const double now = std::min(1.0, (doneTime_ + running) / total);
    double shown = shownProgress_.load();
    while (now > shown && !shownProgress_.compare_exchange_weak(shown, now)) {
    }
    return std::max(now, shown);
}

std::vector<BatchConvertOperation::Result> BatchConvertOperation::results() const {
    std::lock_guard lock(resultsMutex_);
    return results_;
}
