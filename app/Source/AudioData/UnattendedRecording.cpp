/*
 * Runs a recording from start to finish by itself, as a state machine driven by a timer. start
 * enters Scheduled or, through begin, Recording; tick then begins a scheduled run when its time
 * comes, follows the state of the links and applies the stop and split rules. Captures write WAV
 * files into a hidden work folder; finishFile closes them and convert turns them into the output
 * file on a separate thread. endIfDone emits finished once the run is stopping and no conversion
 * is left.
 */
#include "AudioData/UnattendedRecording.h"

#include "AudioData/RecordingClock.h"
#include "AudioData/RecordingConversion.h"

#include "AudioRecorder.h"
#include "PulseServerQuery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {
// The auto-split's silence: below this level nothing is heard.
constexpr double kSilence = 0.000001;
// Start times, silences and limits are noticed at this granularity.
constexpr int kTickMilliseconds = 100;

using Link = AudioRecorder::Link;

QString stamp(const QDateTime& when) {
    // Not translated: file names keep one form whatever the language
    return when.toString(QStringLiteral("yyyy-MM-dd HH_mm_ss"));
}

double secondsBetween(const QDateTime& from, const QDateTime& to) {
    return double(from.msecsTo(to)) / 1000.0;
}
} // namespace

// A clock passed in is not owned and has to outlive this object; null selects the system clock.
UnattendedRecording::UnattendedRecording(UnattendedRecordingOptions options,
                                         const RecordingClock* clock, QObject* parent)
    : QObject(parent), options_(std::move(options)),
      clock_(clock ? clock : &RecordingClock::system()), log_(options_.folder) {}

// Conversion threads use this object to post their result, and destroying a std::thread that is
// still joinable ends the program, so each is joined here. That can block until a conversion is
// done.
UnattendedRecording::~UnattendedRecording() {
    for (Capture& capture : captures_)
        capture.recorder->stop();
    for (auto& [id, thread] : conversions_)
        thread.join();
}

QDateTime UnattendedRecording::nextOccurrence(const QDateTime& now, const QTime& at) {
    // The time of day is applied to a date rather than adding 24 hours, so it stays the same
    // across a clock change. A time equal to now counts as passed and gives tomorrow.
    QDateTime when(now.date(), at, now.timeZone());
    if (when <= now) when = QDateTime(now.date().addDays(1), at, now.timeZone());
    return when;
}

QString UnattendedRecording::startsAtText(const QDateTime& now, const QDateTime& at) {
    // Minutes are rounded up, and at least 1 is shown: 61 s gives (61 + 59) / 60 = 2 min. 5400 s
    // reads as 1 h 30 min, and an exact hour leaves the minutes out.
    const qint64 minutes = std::max<qint64>(1, (now.secsTo(at) + 59) / 60);
    QString in;
    if (minutes >= 60) in = QStringLiteral("%1 h").arg(minutes / 60);
    if (minutes % 60)
        in += (in.isEmpty() ? QString() : QStringLiteral(" ")) +
              QStringLiteral("%1 min").arg(minutes % 60);
    return tr("Starts at %1 (in %2)").arg(at.toString(QStringLiteral("HH:mm")), in);
}

QString UnattendedRecording::lengthText(double seconds) {
    // Fractions are cut off, not rounded: 3725.9 s reads 1:02:05 and 59.9 s reads 0:59.
    const qint64 whole = qint64(std::floor(std::max(0.0, seconds)));
    const qint64 h = whole / 3600, m = whole / 60 % 60, s = whole % 60;
    if (h > 0) return QString::asprintf("%lld:%02lld:%02lld", h, m, s);
    return QString::asprintf("%lld:%02lld", m, s);
}

QString UnattendedRecording::sourceText() const {
    using S = UnattendedRecordingOptions::Source;
    switch (options_.source) {
    case S::Microphone:
        return tr("the microphone");
    case S::Computer:
        return tr("the computer's audio");
    case S::Both:
        return tr("the microphone and the computer's audio");
    case S::Application:
        return options_.withMicrophone ? tr("the microphone and %1").arg(options_.application)
                                       : options_.application;
    }
    return {};
}

bool UnattendedRecording::start(QString* why) {
    // Once the phase has left Idle, a further call returns false and leaves *why as it was.
    if (phase_ != Phase::Idle) return false;
    const QString folder = QFileInfo(options_.folder).absoluteFilePath();
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir() || !QFileInfo(folder).isWritable()) {
        *why = tr("cannot write into the folder %1").arg(folder);
        return false;
    }
    // The absolute path is kept for the rest of the run, so a later change of working directory
    // does not move the output. The log is rebuilt to follow it before the first line is noted.
    options_.folder = folder;
    log_ = RecordingLog(folder);
    timer_ = new QTimer(this);
    timer_->setInterval(kTickMilliseconds);
    connect(timer_, &QTimer::timeout, this, &UnattendedRecording::tick);
    if (options_.startAt) {
        const QDateTime now = clock_->now();
        startAt_ = nextOccurrence(now, *options_.startAt);
        phase_ = Phase::Scheduled;
        setState(startsAtText(now, startAt_));
        note(tr("waiting until %1 to record %2")
                 // Not translated: a date as scripts read it
                 .arg(startAt_.toString(QStringLiteral("yyyy-MM-dd HH:mm")), sourceText()));
        timer_->start();
        return true;
    }
    if (!begin(why)) return false;
    timer_->start();
    return true;
}

// Affects a run that is still waiting for its start time, and ends it as a success, since nothing
// went wrong.
void UnattendedRecording::cancel() {
    if (phase_ != Phase::Scheduled) return;
    timer_->stop();
    phase_ = Phase::Finished;
    note(tr("the timed recording was cancelled"));
    setState(tr("The timed recording was cancelled"));
    emit finished(true);
}

bool UnattendedRecording::begin(QString* why) {
    using S = UnattendedRecordingOptions::Source;
    if (options_.source == S::Application) {
        const std::vector<PulsePlaybackStream> streams = PulseServerQuery::playbackStreams();
        const bool playing = std::any_of(streams.begin(), streams.end(), [&](const auto& s) {
            // The name has to match exactly, including case.
            return QString::fromStdString(s.applicationName) == options_.application;
        });
        if (!playing) {
            *why = PulseServerQuery::snapshot().reachable
                       ? tr("no application called \"%1\" is playing (see tessaro "
                            "--list-sources)")
                             .arg(options_.application)
                       : tr("there is no sound server to record from");
            return false;
        }
    }
    // Returns a pointer to the recorder itself, which the unique_ptr keeps in place even if
    // captures_ moves its elements.
    auto add = [&](const QString& role) {
        Capture capture;
        capture.recorder = std::make_unique<AudioRecorder>();
        capture.role = role;
        captures_.push_back(std::move(capture));
        return captures_.back().recorder.get();
    };
    // The role "microphone" is more than a label: finishFile uses it to tell the two conversion
    // inputs apart. There is at most one microphone and one other capture in a run.
    if (options_.source == S::Microphone || options_.source == S::Both ||
        (options_.source == S::Application && options_.withMicrophone))
        add(QStringLiteral("microphone"));
    if (options_.source == S::Computer || options_.source == S::Both)
        add(QStringLiteral("computer"))->configComputerAudioDevice();
    if (options_.source == S::Application)
        add(options_.application)->configApplicationAudio(options_.application.toStdString());

    // The process id keeps the work folders of two running instances apart.
    workFolder_ = options_.folder +
                  // Not translated: a hidden folder's name
                  QStringLiteral("/.Tessaro recording %1").arg(QCoreApplication::applicationPid());
    if (!QDir().mkpath(workFolder_)) {
        *why = tr("cannot write into the folder %1").arg(options_.folder);
        captures_.clear();
        return false;
    }
    began_ = clock_->now();
    // Silence is counted from the start, so a run that hears nothing at all can still be ended by
    // the silence rule.
    lastSound_ = began_;
    // On failure the captures and the still empty work folder are undone and the phase is Idle
    // again; for a timed start, tick then turns that into Finished.
    if (!startFile(why)) {
        captures_.clear();
        QDir().rmdir(workFolder_);
        phase_ = Phase::Idle;
        return false;
    }
    phase_ = Phase::Recording;
    note(tr("recording %1 into %2 (%3)").arg(sourceText(), options_.folder, options_.extension));
    setState(tr("Recording %1").arg(sourceText()));
    return true;
}

// The stamp has whole seconds, so the role is what separates the files of two captures started
// together.
QString UnattendedRecording::newWavPath(const Capture& capture) const {
    return workFolder_ + '/' + stamp(clock_->now()) + '-' + capture.role + QStringLiteral(".wav");
}

bool UnattendedRecording::startFile(QString* why) {
    fileStarted_ = clock_->now();
    for (Capture& capture : captures_) {
        capture.wavPath = newWavPath(capture);
        capture.recorder->setOutputPath(capture.wavPath.toStdString());
        if (!capture.recorder->start()) {
            // A recording with one of its sources missing is not wanted, so one failed start stops
            // the others as well.
            for (Capture& started : captures_)
                started.recorder->stop();
            *why = PulseServerQuery::snapshot().reachable
                       ? tr("%1 delivers no sound").arg(sourceText())
                       : tr("there is no sound server to record from");
            return false;
        }
        // Taken as the baseline for watchLinks, which reports a reconnection only when the session
        // count rises above it.
        capture.link = int(capture.recorder->link());
        capture.sessions = capture.recorder->deliveringSessions();
    }
    return true;
}

double UnattendedRecording::elapsedSeconds() const {
    return began_.isValid() ? std::max(0.0, secondsBetween(began_, clock_->now())) : 0.0;
}

// The longest capture counts, since one of them may have received less sound than the other.
double UnattendedRecording::currentFileSeconds() const {
    double seconds = 0.0;
    for (const Capture& capture : captures_)
        seconds = std::max(seconds, capture.recorder->recordedSeconds());
    return seconds;
}

// Closes the current file of each capture and passes the results on to convert. With rollOn the
// recorders continue into new files through roll; if one cannot, it is stopped and rollOn turns
// false, which callers see as the phase WaitingForSound.
void UnattendedRecording::finishFile(bool rollOn) {
    QString microphone, other;
    double seconds = 0.0;
    // Kept aside because fileStarted_ already belongs to the next file when this one is named by
    // its start.
    const QDateTime started = fileStarted_;
    if (rollOn) fileStarted_ = clock_->now();
    for (Capture& capture : captures_) {
        AudioRecorder::FinishedFile file;
        const QString next = newWavPath(capture);
        if (rollOn && capture.recorder->roll(next.toStdString(), &file)) {
            capture.wavPath = next;
        } else {
            capture.recorder->stop();
            file.path = capture.recorder->outputPath();
            file.seconds = capture.recorder->recordedSeconds();
            file.error = capture.recorder->writeError();
            rollOn = false;
        }
        if (!file.error.empty()) {
            // The user knows the output folder, not the hidden one the capture writes into.
            warn(QString::fromStdString(file.error).replace(workFolder_, options_.folder));
            failed_ = true;
        }
        seconds = std::max(seconds, file.seconds);
        (capture.role == QLatin1String("microphone") ? microphone : other) =
            QString::fromStdString(file.path);
    }
    // Removing the empty files also lets the work folder be removed at the end.
    if (seconds <= 0.0) {
        for (const QString& empty : {microphone, other})
            if (!empty.isEmpty()) QFile::remove(empty);
        note(tr("nothing was recorded since %1, so no file was made")
                 .arg(started.toString(QStringLiteral("HH:mm:ss"))));
    } else {
        convert(microphone, other, started, seconds);
    }
    // stop sets stopCause_ before it calls this method, so a file closed by a stop does not put
    // the run into WaitingForSound.
    if (!rollOn && phase_ == Phase::Recording && stopCause_.isEmpty())
        phase_ = Phase::WaitingForSound;
}

void UnattendedRecording::convert(const QString& microphone, const QString& other,
                                  const QDateTime& started, double seconds) {
    RecordConvertJob job;
    job.inputPath1 = microphone;
    job.inputPath2 = other;
    // The output is named by the moment its file began, not by when it was closed or converted.
    job.exportPath = options_.folder + '/' + options_.namePrefix + ' ' + stamp(started) + '.' +
                     options_.extension;
    job.creatDate = stamp(started);
    job.bitRateTitle = options_.bitRateTitle;
    job.sampleRateTitle = options_.sampleRateTitle;
    job.extension = options_.extension;
    job.elapsed = float(seconds);
    logLine(tr("file closed after %1: %2")
                .arg(lengthText(seconds), QFileInfo(job.exportPath).fileName()));
    // The id travels with the job so that converted can find the thread to join among several
    // running at once.
    const uint64_t id = nextConversion_++;
    // The job is captured by value, because this function returns long before the conversion ends.
    conversions_[id] = std::thread([this, job, id] {
        const RecordConvertResult result = RecordingConversion::convert(job);
        // The queued call brings the result to this object's thread, so conversions_ and failed_
        // need no lock.
        QMetaObject::invokeMethod(
            this, [this, result, id] { converted(result, id); }, Qt::QueuedConnection);
    });
}

void UnattendedRecording::converted(const RecordConvertResult& result, uint64_t id) {
    if (auto it = conversions_.find(id); it != conversions_.end()) {
        // The thread has posted its result already and has nothing left to do, so this join is
        // short.
        it->second.join();
        conversions_.erase(it);
    }
    for (const QString& path : result.savedPaths)
        emit fileFinished(path);
    if (!result.succeeded()) {
        failed_ = true;
        warn(result.errorString);
        // After a failed conversion the kept recordings are announced through fileFinished too, so
        // a listener still learns where the sound is.
        for (const QString& kept : result.keptRecordings) {
            warn(tr("the recording is kept as %1").arg(kept));
            emit fileFinished(kept);
        }
    }
    endIfDone();
}

// Ends the run for the given cause. A scheduled run is cancelled instead, and in phases other than
// Recording and WaitingForSound the call does nothing, so a second stop is harmless.
void UnattendedRecording::stop(const QString& cause) {
    if (phase_ == Phase::Scheduled) {
        cancel();
        return;
    }
    if (phase_ != Phase::Recording && phase_ != Phase::WaitingForSound) return;
    stopCause_ = cause;
    // While waiting for sound there is no open file to close.
    if (phase_ == Phase::Recording) finishFile(false);
    // Set only after finishFile, which looks at the phase, and before endIfDone, which acts in
    // Finishing alone.
    phase_ = Phase::Finishing;
    if (timer_) timer_->stop();
    setState(tr("Stopped: %1").arg(cause));
    note(QStringLiteral("stopped: %1").arg(cause));
    endIfDone();
}

void UnattendedRecording::endIfDone() {
    // Called both when a run stops and after each conversion, so whichever comes last ends it.
    // Moving on to Finished before the signal keeps finished from being emitted twice.
    if (phase_ != Phase::Finishing || !conversions_.empty()) return;
    phase_ = Phase::Finished;
    captures_.clear();
    QDir().rmdir(workFolder_); // only when every recording found a place
    emit finished(!failed_);
}

void UnattendedRecording::tick() {
    const QDateTime now = clock_->now();
    if (phase_ == Phase::Scheduled) {
        if (now < startAt_) {
            const QString line = startsAtText(now, startAt_);
            // The text changes about once a minute while tick runs ten times a second, so
            // unchanged lines are not announced again.
            if (line != stateLine_) setState(line);
            return;
        }
        QString why;
        // A timed start that fails is not tried again; the run ends as failed.
        if (!begin(&why)) {
            warn(tr("the timed recording could not start: %1").arg(why));
            failed_ = true;
            phase_ = Phase::Finished;
            timer_->stop();
            emit finished(false);
        }
        return;
    }
    if (phase_ != Phase::Recording && phase_ != Phase::WaitingForSound) return;
    // The links are looked at first, because a stop rule may close the captures.
    watchLinks(now);
    checkStopRules(now);
}

// Compares each capture's link and session count with those of the previous tick and reports only
// the changes. It never starts or stops a recorder; it follows what the recorder does by itself.
void UnattendedRecording::watchLinks(const QDateTime& now) {
    for (Capture& capture : captures_) {
        const Link link = capture.recorder->link();
        const int64_t sessions = capture.recorder->deliveringSessions();
        const Link before = Link(capture.link);
        if (link == Link::WaitingForApplication && before != link) {
            capture.gapStart = now;
            note(tr("waiting for %1").arg(capture.role));
            setState(tr("Waiting for %1…").arg(capture.role));
        } else if ((link == Link::Down || link == Link::Connecting) && before == Link::Ready) {
            // Only the step away from Ready starts the gap. A later change between Down and
            // Connecting keeps the first time, so the whole outage is measured.
            capture.gapStart = now;
            note(tr("the sound server is gone; reconnecting"));
            setState(tr("Reconnecting to the sound server…"));
        } else if (link == Link::Ready && sessions > capture.sessions) {
            // Seconds in the C locale: these lines go to standard error and the log.
            const bool timed = capture.gapStart.isValid();
            const QString gap = QString::number(secondsBetween(capture.gapStart, now), 'f', 1);
            if (before == Link::WaitingForApplication)
                note(timed
                         ? tr("%1 plays again after %2 s; the file goes on").arg(capture.role, gap)
                         : tr("%1 plays again; the file goes on").arg(capture.role));
            else
                note(timed ? tr("reconnected after %1 s; the file goes on without the gap").arg(gap)
                           : tr("reconnected; the file goes on without the gap"));
            setState(tr("Recording %1").arg(sourceText()));
            // Cleared so that the next gap is not measured from this one's start.
            capture.gapStart = QDateTime();
        }
        capture.link = int(link);
        capture.sessions = sessions;
        // A device that went away leaves the server recording the default one, and back.
        const QString device = QString::fromStdString(capture.recorder->capturingFrom());
        // The first name seen is only remembered; a change is reported from the second name on.
        if (!device.isEmpty() && !capture.device.isEmpty() && device != capture.device &&
            capture.role == QLatin1String("microphone"))
            note(tr("the microphone is now %1").arg(device));
        // An empty name does not replace the known one, so a device that changed during a gap is
        // still noticed.
        if (!device.isEmpty()) capture.device = device;
    }
}

// Applies the rules in a fixed order, and the first one that acts ends the tick: write error,
// total time, silence that ends the run, silence that closes the file, return of the sound, file
// length, file size.
void UnattendedRecording::checkStopRules(const QDateTime& now) {
    bool flowing = true;
    double level = 0.0;
    for (const Capture& capture : captures_) {
        if (capture.recorder->hasWriteError()) {
            stop(tr("the recording could not be written on"));
            return;
        }
        // One link that is not Ready makes the whole capture count as interrupted, while sound
        // from a single capture is enough to count as sound.
        flowing = flowing && capture.recorder->link() == Link::Ready;
        level = std::max(level, capture.recorder->audioLevel());
    }
    // A gap in the capture is not silence: nothing was heard because nothing came.
    if (level >= kSilence || !flowing) lastSound_ = now;
    const double silence = secondsBetween(lastSound_, now);

    // This is clock time since the run began, so gaps and waits count towards it, unlike the
    // per-file limits further down.
    if (options_.stopAfterSeconds > 0 && secondsBetween(began_, now) >= options_.stopAfterSeconds) {
        stop(QStringLiteral("%1 recorded").arg(lengthText(options_.stopAfterSeconds)));
        return;
    }
    // Closing a file at a silence does not reset lastSound_. With a split at 5 s and a stop at 60
    // s, the file closes after 5 s and, if the links stay Ready, the run ends after 60 s.
    if (options_.stopAfterSilenceSeconds > 0 && silence >= options_.stopAfterSilenceSeconds) {
        stop(tr("%1 s of silence").arg(options_.stopAfterSilenceSeconds));
        return;
    }
    if (phase_ == Phase::Recording && options_.splitAtSilenceSeconds > 0 &&
        silence >= options_.splitAtSilenceSeconds && currentFileSeconds() > 0) {
        finishFile(false);
        note(tr("paused after %1 s of silence; the next file starts with the sound")
                 .arg(options_.splitAtSilenceSeconds));
        setState(tr("Waiting for sound"));
        return;
    }
    if (phase_ == Phase::WaitingForSound) {
        // The same threshold that counts as silence decides when the next file begins, so no level
        // falls between the two.
        if (level < kSilence) return;
        QString why;
        if (!startFile(&why)) {
            warn(tr("the next file could not start: %1").arg(why));
            failed_ = true;
            stopCause_ = why;
            phase_ = Phase::Finishing;
            timer_->stop();
            // Earlier files may still be converting; the run then ends when the last of them is
            // done, and failed_ makes it report a failure.
            endIfDone();
            return;
        }
        phase_ = Phase::Recording;
        note(tr("sound again: a new file starts"));
        setState(tr("Recording %1").arg(sourceText()));
        return;
    }
    if (options_.splitEverySeconds > 0 && currentFileSeconds() >= options_.splitEverySeconds) {
        finishFile(true);
        // This phase after a roll means that a recorder could not open its next file, so the run
        // is stopped instead of waiting for sound.
        if (phase_ == Phase::WaitingForSound)
            stop(tr("no new file could be made in %1").arg(options_.folder));
        return;
    }
    if (options_.stopAtBytes > 0) {
        // 16-bit stereo for WAV, the bit rate for the others.
        const int rate = RecordingConversion::sampleRateForTitle(options_.sampleRateTitle);
        // The size is estimated from the recorded time, since the output does not exist before the
        // conversion. WAV at 44100 Hz gives 176400 bytes per second, so a limit of 100000000 bytes
        // is reached after about 567 s.
        const double bytesPerSecond =
            options_.extension == QLatin1String("wav")
                ? (rate > 0 ? rate : 44100) * 4.0
                : RecordingConversion::audioBitrateForTitle(options_.bitRateTitle) / 8.0;
        // Reaching the size ends the whole run; it does not start another file.
        if (currentFileSeconds() * bytesPerSecond >= double(options_.stopAtBytes))
            stop(tr("the file reached %1 MB").arg(options_.stopAtBytes / 1000000.0));
    }
}

void UnattendedRecording::setState(const QString& line) {
    stateLine_ = line;
    emit stateChanged(line);
}

// With logged false the line is announced but not written to the log.
void UnattendedRecording::note(const QString& line, bool logged) {
    emit noted(line);
    if (logged) logLine(line);
}

void UnattendedRecording::warn(const QString& line) {
    emit problem(line);
    logLine(line);
}

void UnattendedRecording::logLine(const QString& line) {
    QString error;
    // add comes first in the condition, so later lines are still tried after a failure and only
    // the repeated message is held back.
    if (log_.add(clock_->now(), line, &error) || logFailed_) return;
    logFailed_ = true; // told once; the recording matters more than its log
    emit problem(tr("the log %1 could not be written: %2").arg(log_.path(), error));
}
