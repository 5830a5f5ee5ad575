#include "BatchConverter/BCControl/BatchConvertOperation.h"

#include "BatchConverter/BCControl/MusicConverter.h"

#include "CVFFMovie.h"
#include "CVMetadata.h"
#include "Lirotag.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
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

} // namespace

BatchConvertOperation::BatchConvertOperation(std::vector<Source> sources,
                                             const CVFFMovieFileOutputFormat& format,
                                             const QString& outputFolder, const QString& extension,
                                             int jobs)
    : sources_(std::move(sources)), format_(format), folder_(outputFolder), extension_(extension),
      formats_(FormatInfo::fromResource()) {
    const int count = std::clamp(jobs, 1, std::max<int>(1, static_cast<int>(sources_.size())));
    for (int i = 0; i < count; ++i)
        converters_.push_back(std::make_unique<MusicConverter>());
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
    next_ = 0;
    finishedCount_ = 0;
    doneTime_ = 0.0;
    shownProgress_ = 0.0;

    std::vector<std::thread> helpers;
    for (size_t w = 1; w < converters_.size(); ++w)
        helpers.emplace_back([this, w] { workerLoop(*converters_[w]); });
    workerLoop(*converters_[0]);
    for (std::thread& t : helpers)
        t.join();
}

void BatchConvertOperation::workerLoop(MusicConverter& converter) {
    for (;;) {
        if (cancelled_) return;
        const int index = next_++;
        if (index >= static_cast<int>(sources_.size())) return;
        convertOne(converter, index);
    }
}

void BatchConvertOperation::convertOne(MusicConverter& converter, int index) {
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
            return cancelled_ ? QString()
                              : carryCover(source.path, sourceType, temporaryPath, outputType);
        });
        converter.startConverterMusicLeftTrimTimeRightTrimTimeFadeInTimeFadeOutTimeExportPath(
            movie, 0.0, source.seconds, 0.0, 0.0, result.outputPath);
        const QString exported = converter.exportedPath();
        // A cancel that came just before this file's export began was cleared by it; the file
        // is ours (never a replaced one), so it goes.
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
    if (!cancelled_) {
        atomicAdd(doneTime_, source.seconds);
        ++finishedCount_;
    }
    {
        std::lock_guard lock(resultsMutex_);
        results_[index] = result;
    }
    if (onFileFinished) onFileFinished(index, result);
}

void BatchConvertOperation::cancel() {
    cancelled_ = true;
    for (auto& converter : converters_)
        converter->cancel();
}

double BatchConvertOperation::progress() const {
    const double total = totalTime_;
    if (total <= 0.0) return shownProgress_;
    double running = 0.0;
    for (const auto& converter : converters_)
        running += converter->convertingTime();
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
