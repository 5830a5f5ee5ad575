#include "AudioData/RecordingConversion.h"

#include "BatchConverter/BCControl/MusicConverter.h"

#include "CVFFMovie.h"
#include "CVOutputFile.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {
constexpr int kMaxFreeNames = 1000;

std::shared_ptr<CVFFMovie> openMovie(const QString& path) {
    if (path.isEmpty()) return nullptr;
    auto movie = std::make_shared<CVFFMovie>();
    if (!movie->open(path.toStdString())) return nullptr;
    return movie;
}

// Both recordings summed, or the one that opened. A recording that was made but cannot be read
// is named in `unreadable`: the mix then lacks it and must not pass for the whole take.
std::shared_ptr<CVFFMovie> openMix(const RecordConvertJob& job, QString* unreadable) {
    std::shared_ptr<CVFFMovie> first = openMovie(job.inputPath1);
    std::shared_ptr<CVFFMovie> second = openMovie(job.inputPath2);
    if (!job.inputPath1.isEmpty() && !first)
        *unreadable = job.inputPath1;
    else if (!job.inputPath2.isEmpty() && !second)
        *unreadable = job.inputPath2;
    if (first && second) {
        CVMediaList medias = first->medias();
        medias.insert(medias.end(), second->medias().begin(), second->medias().end());
        if (!first->openMedias(medias)) return second;
    }
    return first ? first : second;
}

int32_t numberBeforeUnit(const QString& title, int unitLength) {
    if (title.size() <= unitLength) return 0;
    bool ok = false;
    const int value = title.left(title.size() - unitLength).trimmed().toInt(&ok);
    return ok && value > 0 ? value : 0;
}

// Writes one output without replacing anything; its path, or empty with `error` set.
QString writeOutput(const std::shared_ptr<CVFFMovie>& movie,
                    const CVFFMovieFileOutputFormat& format, const QString& target,
                    QString* error) {
    if (!movie) {
        *error = QStringLiteral("The recording could not be read");
        return {};
    }
    MusicConverter converter;
    converter.setMovieFormat(format);
    converter.setCommit(CVOutputFile::Commit::NoReplace, CVOutputFile::Suffix::Numbered);
    converter.startConverterMusicLeftTrimTimeRightTrimTimeFadeInTimeFadeOutTimeExportPath(
        movie, 0.0, cv_ff_time_to_double(movie->duration()), 0.0, 0.0, target);
    if (converter.exportedPath().isEmpty()) {
        *error = converter.errorString().isEmpty()
                     ? QStringLiteral("Nothing was written for \"%1\"").arg(target)
                     : converter.errorString();
    }
    return converter.exportedPath();
}

// Makes a recording the saved result when its conversion failed.
QString keepRecording(const QString& recording, const QString& visibleTarget) {
    const QString moved = RecordingConversion::moveToFreeName(recording, visibleTarget);
    return moved.isEmpty() ? recording : moved;
}
} // namespace

int32_t RecordingConversion::audioBitrateForTitle(const QString& title) {
    return numberBeforeUnit(title, 5) * 1000;
}

int32_t RecordingConversion::sampleRateForTitle(const QString& title) {
    return numberBeforeUnit(title, 3);
}

CVFFMovieFileOutputFormat RecordingConversion::movieFormatForJob(const RecordConvertJob& job) {
    CVFFMovieFileOutputFormat format = movieFileOutputFormatToDefaults();
    if (const int32_t bitrate = audioBitrateForTitle(job.bitRateTitle))
        format.audio_bitrate = bitrate;
    format.audio_codec = cv_get_codec_id_by_name(job.extension.toUtf8().constData());
    if (const int32_t rate = sampleRateForTitle(job.sampleRateTitle)) format.sample_rate = rate;
    return format;
}

QString RecordingConversion::companionPath(const QString& path, const QString& suffix,
                                           const QString& extension) {
    const QFileInfo info(path);
    return info.path() + '/' + info.completeBaseName() + '-' + suffix + '.' + extension;
}

QString RecordingConversion::moveToFreeName(const QString& from, const QString& target) {
    if (from.isEmpty() || target.isEmpty() || !QFileInfo::exists(from)) return {};
    for (int n = 1; n <= kMaxFreeNames; ++n) {
        const QString name = QString::fromStdString(
            CVOutputFile::candidateName(target.toStdString(), CVOutputFile::Suffix::Numbered, n));
        if (QFileInfo::exists(name) || QFileInfo(name).isSymLink()) continue;
        // QFile::rename never replaces an existing file.
        if (QFile::rename(from, name)) return name;
        if (!QFileInfo::exists(name)) return {}; // not a clash: the folder refuses
    }
    return {};
}

RecordConvertResult RecordingConversion::convert(const RecordConvertJob& job) {
    RecordConvertResult result;
    const CVFFMovieFileOutputFormat format = movieFormatForJob(job);
    QString error;
    QString unreadable;
    const QString mix = writeOutput(openMix(job, &unreadable), format, job.exportPath, &error);
    if (!mix.isEmpty())
        result.savedPaths << mix;
    else
        result.errorString = error;
    if (result.errorString.isEmpty() && !unreadable.isEmpty())
        result.errorString =
            QStringLiteral("The recording \"%1\" could not be read; the file holds only the other "
                           "source")
                .arg(unreadable);

    const bool both = !job.inputPath1.isEmpty() && !job.inputPath2.isEmpty();
    if (both && job.keepEachSource) {
        const struct {
            const QString& input;
            const char* suffix;
        } sources[] = {{job.inputPath1, "microphone"}, {job.inputPath2, "computer"}};
        for (const auto& source : sources) {
            const QString target =
                companionPath(job.exportPath, QLatin1String(source.suffix), job.extension);
            const QString saved = writeOutput(openMovie(source.input), format, target, &error);
            if (!saved.isEmpty())
                result.savedPaths << saved;
            else if (result.errorString.isEmpty())
                result.errorString = error;
        }
    }

    if (result.succeeded()) {
        for (const QString& input : {job.inputPath1, job.inputPath2})
            if (!input.isEmpty()) QFile::remove(input);
        return result;
    }
    const QFileInfo exportInfo(job.exportPath);
    const QString wavPath =
        exportInfo.path() + '/' + exportInfo.completeBaseName() + QStringLiteral(".wav");
    if (both) {
        result.keptRecordings << keepRecording(job.inputPath1,
                                               companionPath(wavPath, "microphone", "wav"))
                              << keepRecording(job.inputPath2,
                                               companionPath(wavPath, "computer", "wav"));
    } else {
        const QString& input = job.inputPath1.isEmpty() ? job.inputPath2 : job.inputPath1;
        if (!input.isEmpty()) result.keptRecordings << keepRecording(input, wavPath);
    }
    return result;
}
