#include "BatchConverter/BCControl/EncodeQueue.h"

#include "BatchConverter/BCControl/LoudnessGain.h"
#include "BatchConverter/BCControl/LoudnessMeter.h"
#include "BatchConverter/BCControl/LoudnessPass.h"
#include "BatchConverter/BCControl/MusicConverter.h"

#include "CVFFMovie.h"
#include "CVMetadata.h"

#include <QFile>

#include <algorithm>
#include <thread>

namespace {

void appendNote(QString& notes, const QString& note) {
    if (note.isEmpty()) return;
    if (!notes.isEmpty()) notes += QStringLiteral("; ");
    notes += note;
}

std::shared_ptr<CVFFMovie> openPath(const QString& path) {
    auto movie = std::make_shared<CVFFMovie>();
    if (path.isEmpty() || !movie->open(path.toStdString())) return nullptr;
    return movie;
}

} // namespace

// What a job's run is doing, for the progress and the cancel; made for every job before the
// workers start, so neither needs a lock to find it.
struct EncodeQueue::Running {
    enum Phase : int { Waiting, Measuring, Writing, Done };

    MusicConverter converter;
    // Measures the source before the converter writes it, or the written file for ReplayGain
    // while the converter waits to commit it.
    LoudnessPass pass;
    std::atomic<int> phase{Waiting};
    std::atomic<int> passesDone{0};
    std::atomic<double> passSeconds{0.0}; // what the running pass goes through
    // ReplayGain: what the written file measured, for the album values.
    std::vector<std::unique_ptr<LoudnessMeter>> meters;
};

EncodeQueue::EncodeQueue() : workers_(std::max(1, int(std::thread::hardware_concurrency()))) {}

EncodeQueue::~EncodeQueue() = default;

void EncodeQueue::setJobs(std::vector<EncodeJob> jobs) {
    std::lock_guard lock(mutex_);
    jobs_ = std::move(jobs);
    running_.clear();
    for (size_t i = 0; i < jobs_.size(); ++i)
        running_.push_back(std::make_unique<Running>());
    results_.assign(jobs_.size(), EncodeResult{});
}

void EncodeQueue::setWorkers(int count) {
    workers_ = std::max(1, count);
}

int EncodeQueue::passes(const EncodeJob& job) {
    return job.loudness.mode == LoudnessSettings::Mode::Off ? 1 : 2;
}

// Runs once per setJobs: a job's converter and pass keep their cancel.
void EncodeQueue::run() {
    next_ = 0;
    finishedCount_ = 0;
    shownProgress_ = 0.0;

    const size_t count = std::min(size_t(workers_), jobs_.size());
    std::vector<std::thread> helpers;
    for (size_t w = 1; w < count; ++w)
        helpers.emplace_back([this] { work(); });
    work();
    for (std::thread& t : helpers)
        t.join();
    if (!cancelled_) tagAlbum();
}

void EncodeQueue::work() {
    for (int index = next_++; index < int(jobs_.size()) && !cancelled_; index = next_++)
        runJob(index);
}

void EncodeQueue::runJob(int index) {
    const EncodeJob& job = jobs_[size_t(index)];
    Running& running = *running_[size_t(index)];
    EncodeResult result;

    QString openError;
    std::shared_ptr<CVFFMovie> movie =
        job.openSource ? job.openSource(&openError) : openPath(job.sourcePath);
    result.opened = movie && !movie->audios().empty();
    if (!result.opened) {
        result.error = openError;
    } else {
        std::vector<MusicConverterItem> items = job.stretches;
        if (items.empty()) {
            MusicConverterItem whole;
            whole.duration =
                job.seconds > 0.0 ? job.seconds : cv_ff_time_to_double(movie->duration());
            items.push_back(whole);
        }
        double seconds = 0.0;
        for (MusicConverterItem& item : items) {
            item.movie = movie;
            seconds += item.duration;
        }

        MusicConverter& converter = running.converter;
        converter.setMovieFormat(job.format);
        converter.setMetadata(job.keepsSourceTextTags
                                  ? cv::readTextTags(job.sourcePath.toStdString())
                                  : job.metadata);
        converter.setChapters(job.chapters);
        converter.setCommit(job.commit, job.suffix);
        const bool tags = job.tagType != Lirotag::FileType::None || job.loudness.writesReplayGain();
        if (tags || job.finishFile)
            converter.setBeforeCommit([&](const QString& temporaryPath) {
                MusicConverter::BeforeCommitAnswer answer;
                if (tags) answer = tagBeforeCommit(running, job, temporaryPath, result);
                if (!answer.whole || !job.finishFile || cancelled_) return answer;
                const QString failed = job.finishFile(temporaryPath);
                return failed.isEmpty() ? answer
                                        : MusicConverter::BeforeCommitAnswer(failed, false);
            });
        const float gain = job.loudness.normalises()
                               ? measureGain(running, job, items, seconds, result)
                               : job.gain;
        QString exported;
        if (!cancelled_) {
            running.passSeconds = seconds;
            running.phase = Running::Writing;
            converter.setGain(gain);
            converter.exportPathItems(job.target, items);
            exported = converter.exportedPath();
        }
        // A file committed just as the cancel came took a name nobody had, so it goes. One that
        // replaced a file stays: removing it would lose both.
        if (cancelled_ && !exported.isEmpty() && job.commit == CVOutputFile::Commit::NoReplace)
            QFile::remove(exported);
        if (!cancelled_) {
            result.path = exported;
            result.error = converter.errorString();
            result.endedEarlyAt = converter.endedEarlyAt();
        }
        converter.setBeforeCommit(nullptr);
    }
    movie.reset();
    // A cancelled job stays as far as it got.
    if (!cancelled_) {
        running.passesDone = passes(job);
        running.phase = Running::Done;
        ++finishedCount_;
    }
    {
        std::lock_guard lock(mutex_);
        results_[size_t(index)] = result;
    }
    if (onJobFinished) onJobFinished(index, result);
}

float EncodeQueue::measureGain(Running& running, const EncodeJob& job,
                               const std::vector<MusicConverterItem>& items, double seconds,
                               EncodeResult& result) {
    running.passSeconds = seconds;
    running.phase = Running::Measuring;
    // Several stretches are measured as one programme, as an album is.
    std::vector<std::unique_ptr<LoudnessMeter>> meters;
    double measured = 0.0;
    for (const MusicConverterItem& item : items) {
        if (cancelled_ || running.pass.wasCancelled()) break;
        running.pass.run(job.target, job.format, item);
        for (auto& meter : running.pass.takeMeters())
            meters.push_back(std::move(meter));
        measured += item.duration;
        running.passSeconds = seconds - measured; // what is left, for the bar
        running.pass.resetMeasuredSeconds();
    }
    // The writing pass's share starts where this one ended, so the bar does not fall back.
    running.passesDone = 1;
    if (cancelled_ || running.pass.wasCancelled()) return 1.0f;
    std::vector<const LoudnessMeter*> all;
    for (const auto& meter : meters)
        all.push_back(meter.get());
    const LoudnessMeter::Measurement m = LoudnessMeter::measurementOf(all);
    if (m.seconds <= 0.0) return 1.0f;
    const LoudnessGain::Decision decision = LoudnessGain::forTarget(m, job.loudness.targetLufs);
    appendNote(result.note, decision.note);
    return decision.apply ? LoudnessGain::linear(decision.gainDb) : 1.0f;
}

// ReplayGain describes the file as players decode it: a lossy encoder's filters move its
// loudness a little from what it was fed, so the written file itself is measured, under its
// temporary name while the converter waits to move it into place.
MusicConverter::BeforeCommitAnswer EncodeQueue::tagBeforeCommit(Running& running,
                                                                const EncodeJob& job,
                                                                const QString& temporaryPath,
                                                                EncodeResult& result) {
    if (cancelled_) return {};
    const bool tagged = job.tagType != Lirotag::FileType::None;
    QString trackGain, trackPeak;
    if (job.loudness.writesReplayGain()) {
        MusicConverterItem item;
        item.movie = openPath(temporaryPath);
        LoudnessMeter::Measurement m;
        if (item.movie) {
            item.duration = cv_ff_time_to_double(item.movie->duration());
            running.passesDone = 1;
            running.passSeconds = item.duration;
            running.phase = Running::Measuring;
            // The target names the format; the temporary file is only read.
            m = running.pass.run(job.target, job.format, item);
            running.meters = running.pass.takeMeters();
        }
        if (cancelled_) return {};
        if (!m.integratedLufs) {
            appendNote(
                result.note,
                EncodeQueue::tr("no track gain: %1").arg(LoudnessGain::unmeasurableReason(m)));
        } else if (!tagged) {
            appendNote(result.note,
                       EncodeQueue::tr("ReplayGain tags not written: this format keeps no tags"));
            result.replayGainFailed = true;
        } else {
            trackGain = LoudnessGain::gainText(LoudnessGain::replayGainDb(*m.integratedLufs));
            trackPeak = LoudnessGain::peakText(m.truePeak);
        }
    }
    if (!tagged) return {};
    Lirotag tag;
    tag.setMp3MusicPath_(temporaryPath, job.tagType);
    tag.initAllData(); // only the fields set below are written over what the file holds
    tag.setTagReplayGainTrackGain(trackGain);
    tag.setTagReplayGainTrackPeak(trackPeak);
    const bool replayGain = !trackGain.isEmpty();
    const bool fields = job.fillTags && job.fillTags(tag);
    if (!fields && !replayGain && !job.replacesTags) return {};
    // The file is ours alone until its commit: tagged in place, once.
    QString error;
    const Lirotag::Outcome outcome = job.replacesTags
                                         ? tag.replaceMp3Tag(Lirotag::Write::InPlace, &error)
                                         : tag.updateMp3Tag(Lirotag::Write::InPlace, &error);
    if (outcome == Lirotag::Outcome::Written) return {};
    // Its audio may have been moved part way: it must not pass for the finished file.
    if (outcome == Lirotag::Outcome::Damaged) {
        // The reason alone: the file is named by its target, not by its temporary name.
        const int quoteEnd = error.lastIndexOf(QStringLiteral("\": "));
        const QString reason = quoteEnd >= 0 ? error.mid(quoteEnd + 3) : error;
        return {reason.isEmpty() ? EncodeQueue::tr("its tags could not be written") : reason,
                false};
    }
    result.tagsFailed = fields || job.replacesTags;
    if (replayGain) {
        appendNote(result.note,
                   EncodeQueue::tr("ReplayGain tags not written: the file did not take them"));
        result.replayGainFailed = true;
    }
    return {EncodeQueue::tr("the tags could not be written")};
}

void EncodeQueue::tagAlbum() {
    std::vector<EncodeResult> results = this->results();
    std::vector<const LoudnessMeter*> meters;
    bool any = false;
    for (size_t i = 0; i < jobs_.size(); ++i) {
        if (!jobs_[i].loudness.writesReplayGain() || !jobs_[i].loudness.album) continue;
        any = true;
        if (results[i].written())
            for (const auto& meter : running_[i]->meters)
                meters.push_back(meter.get());
    }
    if (!any) return;
    const LoudnessMeter::Measurement album = LoudnessMeter::measurementOf(meters);
    for (size_t i = 0; i < jobs_.size(); ++i) {
        const EncodeJob& job = jobs_[i];
        EncodeResult& result = results[i];
        // A format without tags was told about with its track values.
        if (!job.loudness.writesReplayGain() || !job.loudness.album || !result.written() ||
            job.tagType == Lirotag::FileType::None)
            continue;
        if (!album.integratedLufs) {
            appendNote(result.note, EncodeQueue::tr("no album gain: the album is silent"));
            continue;
        }
        Lirotag tag;
        tag.setMp3MusicPath_(result.path, job.tagType);
        tag.initAllData(); // only the album values are written over what the file holds
        tag.setTagReplayGainAlbumGain(
            LoudnessGain::gainText(LoudnessGain::replayGainDb(*album.integratedLufs)));
        tag.setTagReplayGainAlbumPeak(LoudnessGain::peakText(album.truePeak));
        // The file is in place: it changes whole or not at all.
        QString error;
        if (tag.updateMp3Tag(Lirotag::Write::ThroughCopy, &error) != Lirotag::Outcome::Written) {
            appendNote(
                result.note,
                EncodeQueue::tr("ReplayGain album tags not written: %1")
                    .arg(error.isEmpty() ? EncodeQueue::tr("the file did not take them") : error));
            result.replayGainFailed = true;
        }
    }
    std::lock_guard lock(mutex_);
    results_ = std::move(results);
}

void EncodeQueue::cancel() {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
    for (auto& running : running_) {
        running->converter.cancel();
        running->pass.cancel();
    }
}

std::vector<EncodeResult> EncodeQueue::results() const {
    std::lock_guard lock(mutex_);
    return results_;
}

std::vector<double> EncodeQueue::jobProgress() const {
    std::lock_guard lock(mutex_);
    std::vector<double> fractions(jobs_.size(), 0.0);
    for (size_t i = 0; i < running_.size() && i < jobs_.size(); ++i) {
        const Running& running = *running_[i];
        const int phase = running.phase;
        if (phase == Running::Done) {
            fractions[i] = 1.0;
            continue;
        }
        if (phase == Running::Waiting) continue;
        const double done = phase == Running::Measuring ? running.pass.measuredSeconds()
                                                        : running.converter.convertingTime();
        const double pass = std::clamp(done / std::max(running.passSeconds.load(), 1e-9), 0.0, 1.0);
        fractions[i] = std::min(1.0, (running.passesDone + pass) / passes(jobs_[i]));
    }
    return fractions;
}

double EncodeQueue::progress() const {
    const std::vector<double> fractions = jobProgress();
    std::lock_guard lock(mutex_);
    double seconds = 0.0;
    for (const EncodeJob& job : jobs_)
        seconds += job.seconds;
    // Jobs that leave their length to the source count one each.
    double total = 0.0, done = 0.0;
    for (size_t i = 0; i < jobs_.size() && i < fractions.size(); ++i) {
        const double weight = seconds > 0.0 ? jobs_[i].seconds : 1.0;
        total += weight;
        done += weight * fractions[i];
    }
    if (total <= 0.0) return shownProgress_;
    const double now = std::min(1.0, done / total);
    double shown = shownProgress_.load();
    while (now > shown && !shownProgress_.compare_exchange_weak(shown, now)) {
    }
    return std::max(now, shown);
}
