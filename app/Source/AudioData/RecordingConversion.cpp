/*
 * Encodes a finished take into its outputs and decides what becomes of the source recordings.
 * convert builds one encode job for the mix and, on request, one per source, runs them through a
 * local queue and reads the results by position. Any error, including a source missing from an
 * otherwise written mix, leaves errorString set. That string alone decides whether the inputs are
 * deleted or moved to visible names.
 */
#include "AudioData/RecordingConversion.h"

#include "BatchConverter/BCControl/EncodeQueue.h"

#include "CVFFMovie.h"
#include "CVOutputFile.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {
// Bounds the search in moveToFreeName, which gives up after this many names.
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
    // Null when neither opened, which outputJob turns into an error.
    return first ? first : second;
}

// `unitLength` includes the space: "192 kbps" less 5 characters leaves "192", and "44100 Hz" less
// 3 leaves "44100". Text that is too short, not a number or not positive gives 0.
int32_t numberBeforeUnit(const QString& title, int unitLength) {
    if (title.size() <= unitLength) return 0;
    bool ok = false;
    const int value = title.left(title.size() - unitLength).trimmed().toInt(&ok);
    return ok && value > 0 ? value : 0;
}

// One output, never replacing anything, from what `open` gives.
EncodeJob outputJob(std::function<std::shared_ptr<CVFFMovie>()> open,
                    const CVFFMovieFileOutputFormat& format, const QString& target) {
    EncodeJob job;
    // The source is opened when the job calls this, not when the job is built, so the callbacks
    // passed in own copies of what they need.
    job.openSource = [open = std::move(open)](QString* error) {
        std::shared_ptr<CVFFMovie> movie = open();
        if (!movie) *error = RecordingConversion::tr("The recording could not be read");
        return movie;
    };
    job.format = format;
    job.target = target;
    job.commit = CVOutputFile::Commit::NoReplace;
    job.suffix = CVOutputFile::Suffix::Numbered;
    return job;
}

// Its path, or empty with `error` set.
QString outputOf(const EncodeResult& result, const QString& target, QString* error) {
    if (!result.written())
        *error = !result.error.isEmpty()
                     ? result.error
                     : RecordingConversion::tr("Nothing was written for \"%1\"").arg(target);
    return result.path;
}

// Makes a recording the saved result when its conversion failed.
QString keepRecording(const QString& recording, const QString& visibleTarget) {
    // Falls back to the present path when the move fails, so the caller can still report where the
    // audio is.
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
    // A bitrate or sample rate of 0 means the title held no number, and the default stays.
    if (const int32_t bitrate = audioBitrateForTitle(job.bitRateTitle))
        format.audio_bitrate = bitrate;
    format.audio_codec = cv_get_codec_id_by_name(job.extension.toUtf8().constData());
    if (const int32_t rate = sampleRateForTitle(job.sampleRateTitle)) format.sample_rate = rate;
    return format;
}

QString RecordingConversion::companionPath(const QString& path, const QString& suffix,
                                           const QString& extension) {
    const QFileInfo info(path);
    // completeBaseName drops only the last extension: "a.b.mp3" with "computer" and "mp3" gives
    // "a.b-computer.mp3".
    return info.path() + '/' + info.completeBaseName() + '-' + suffix + '.' + extension;
}

QString RecordingConversion::moveToFreeName(const QString& from, const QString& target) {
    if (from.isEmpty() || target.isEmpty() || !QFileInfo::exists(from)) return {};
    for (int n = 1; n <= kMaxFreeNames; ++n) {
        const QString name = QString::fromStdString(
            CVOutputFile::candidateName(target.toStdString(), CVOutputFile::Suffix::Numbered, n));
        // exists() follows links and is false for a dangling one, so links are tested separately
        // to count as taken.
        if (QFileInfo::exists(name) || QFileInfo(name).isSymLink()) continue;
        // QFile::rename never replaces an existing file.
        if (QFile::rename(from, name)) return name;
        // If the name has appeared since the check above, the loop goes on to the next number.
        if (!QFileInfo::exists(name)) return {}; // not a clash: the folder refuses
    }
    return {};
}

RecordConvertResult RecordingConversion::convert(const RecordConvertJob& job) {
    RecordConvertResult result;
    const CVFFMovieFileOutputFormat format = movieFormatForJob(job);
    const bool both = !job.inputPath1.isEmpty() && !job.inputPath2.isEmpty();
    const bool each = both && job.keepEachSource;
    // Written by the worker that opens it; read once the queue has run.
    auto unreadable = std::make_shared<QString>();
    std::vector<EncodeJob> jobs;
    // The mix must stay first: encoded[0] is read as the mix below, and encoded[i] is paired with
    // companions[i - 1].
    jobs.push_back(outputJob([job, unreadable] { return openMix(job, unreadable.get()); }, format,
                             job.exportPath));
    const QString companions[] = {companionPath(job.exportPath, "microphone", job.extension),
                                  companionPath(job.exportPath, "computer", job.extension)};
    if (each) {
        jobs.push_back(
            outputJob([path = job.inputPath1] { return openMovie(path); }, format, companions[0]));
        jobs.push_back(
            outputJob([path = job.inputPath2] { return openMovie(path); }, format, companions[1]));
    }
    EncodeQueue queue;
    queue.setJobs(std::move(jobs));
    queue.run();
    const std::vector<EncodeResult> encoded = queue.results();

    QString error;
    const QString mix = outputOf(encoded[0], job.exportPath, &error);
    if (!mix.isEmpty())
        result.savedPaths << mix;
    else
        result.errorString = error;
    // The mix stays in savedPaths, but setting the error makes succeeded() false, so the inputs
    // are kept.
    if (result.errorString.isEmpty() && !unreadable->isEmpty())
        result.errorString =
            RecordingConversion::tr(
                "The recording \"%1\" could not be read; the file holds only the other "
                "source")
                .arg(*unreadable);
    // Every companion that was written is listed even after a failure; only the first error is
    // reported.
    for (size_t i = 1; i < encoded.size(); ++i) {
        const QString saved = outputOf(encoded[i], companions[i - 1], &error);
        if (!saved.isEmpty())
            result.savedPaths << saved;
        else if (result.errorString.isEmpty())
            result.errorString = error;
    }

    // The one place where inputs are deleted.
    if (result.succeeded()) {
        for (const QString& input : {job.inputPath1, job.inputPath2})
            if (!input.isEmpty()) QFile::remove(input);
        return result;
    }
    const QFileInfo exportInfo(job.exportPath);
    // Kept recordings get a .wav name whatever the export format: "take.mp3" leads to "take.wav",
    // or to "take-microphone.wav" and "take-computer.wav" for two sources.
    const QString wavPath =
        exportInfo.path() + '/' + exportInfo.completeBaseName() + QStringLiteral(".wav");
    if (both) {
        result.keptRecordings << keepRecording(job.inputPath1,
                                               companionPath(wavPath, "microphone", "wav"))
                              << keepRecording(job.inputPath2,
                                               companionPath(wavPath, "computer", "wav"));
    } else {
        // At most one path is set here; with neither set, nothing is listed as kept.
        const QString& input = job.inputPath1.isEmpty() ? job.inputPath2 : job.inputPath1;
        if (!input.isEmpty()) result.keptRecordings << keepRecording(input, wavPath);
    }
    return result;
}
