#include "BatchConverter/BCControl/BatchConvertOperation.h"

#include "Lirotag.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

const QString BatchConvertOperation::kCDFormatName = QStringLiteral("CD");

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
    std::vector<EncodeJob> jobs;
    {
        std::lock_guard lock(resultsMutex_);
        results_.assign(sources_.size(), Result{});
        for (size_t i = 0; i < sources_.size(); ++i) {
            const Source& source = sources_[i];
            Result& result = results_[i];
            result.outputPath = getOutputPathWithFormat(QFileInfo(source.name).completeBaseName());
            EncodeJob job;
            job.sourcePath = source.path;
            job.seconds = source.seconds;
            MusicConverterItem whole;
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
            job.keepsSourceTextTags = true;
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
    queue_.onJobFinished = [this](int index, const EncodeResult& encoded) {
        Result result;
        {
            std::lock_guard lock(resultsMutex_);
            result = results_[size_t(index)];
            result.written = encoded.written();
            if (result.written) result.outputPath = encoded.path;
            result.error = errorOf(sources_[size_t(index)], encoded);
            result.endedEarlyAt = encoded.endedEarlyAt;
            result.replayGainFailed = encoded.replayGainFailed;
            result.note = encoded.note;
            if (result.written && encoded.tagsFailed)
                result.warning = QStringLiteral("the cover could not be written");
            results_[size_t(index)] = result;
        }
        if (onFileFinished) onFileFinished(index, result);
    };
    queue_.run();
    // The album values came after each file was told about.
    const std::vector<EncodeResult> encoded = queue_.results();
    std::lock_guard lock(resultsMutex_);
    for (size_t i = 0; i < encoded.size() && i < results_.size(); ++i) {
        results_[i].note = encoded[i].note;
        results_[i].replayGainFailed = encoded[i].replayGainFailed;
    }
}

QString BatchConvertOperation::errorOf(const Source& source, const EncodeResult& encoded) const {
    if (queue_.isCancelled()) return {};
    if (!encoded.opened)
        return QStringLiteral("\"%1\" cannot be opened or holds no audio").arg(source.path);
    return encoded.error;
}

std::vector<BatchConvertOperation::Result> BatchConvertOperation::results() const {
    std::lock_guard lock(resultsMutex_);
    return results_;
}
