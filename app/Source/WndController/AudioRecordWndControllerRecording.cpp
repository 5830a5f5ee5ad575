// The recorder window's recording, auto split and conversion.

#include "WndController/AudioRecordWndController.h"

#include "AudioData/UnattendedRecording.h"
#include "AudioRecorder.h"
#include "Control/FileManagerReveal.h"
#include "Control/ToolControl.h"
#include "View/RecordTimerOptionsView.h"
#include "View/RecordingBackView.h"
#include "View/ResultLineView.h"
#include "View/ShowRecordTimerView.h"
#include "WndController/PromptHook.h"
#include "WndController/WaittingAudioConvertWndController.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

namespace {
constexpr double kSilence = 0.000001;

// Returns the timer stopped: the caller connects it first, then starts it. The owner deletes it at
// the latest, but callers delete it earlier to end the ticking. Qt's default coarse timers may
// drift by about 5 percent, hence the precise type.
QTimer* makeRepeatingTimer(QObject* owner, int milliseconds) {
    auto* timer = new QTimer(owner);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(milliseconds);
    return timer;
}

// Gives for example "2014-05-01 10_20_30". It serves both the name of a clashing output file and
// the creation date handed to the conversion.
QString dateText(const QDateTime& when) {
    // Not translated: file names keep one form whatever the language
    return when.toString(QStringLiteral("yyyy-MM-dd HH_mm_ss"));
}
} // namespace

// The cases follow the order of the format menu, so reordering the menu means changing them too.
// Index 0 and the -1 of a menu without a selection both give mp3.
QString AudioRecordWndController::extensionForFormatIndex(int index) {
    switch (index) {
    case 1:
        return QStringLiteral("m4a");
    case 2:
        return QStringLiteral("wav");
    default:
        return QStringLiteral("mp3");
    }
}

QString AudioRecordWndController::getExtensionOfFromat() const {
    return extensionForFormatIndex(popAudioFormat_->currentIndex());
}

// Checks run from the most basic to the rarest and the first hit is returned. startAndStopRecord
// shows it as an alert and does not start, so a bad name is caught before anything is recorded.
QString AudioRecordWndController::fileNameProblem(const QString& name) {
    if (name.isEmpty()) return tr("Please type a name for the recording.");
    // Only the exact names "." and ".." are refused; "..take" or "take.1" pass, since without a
    // slash they cannot leave the folder.
    if (name.contains('/') || name == QLatin1String(".") || name == QLatin1String(".."))
        return tr("The name \"%1\" cannot be used: a file name may not contain "
                              "\"/\" or be \".\" or \"..\", so the file always goes to the "
                              "save folder.")
            .arg(name);
    if (name.contains(QChar(0))) return tr("The name contains an invalid character.");
    return {};
}

QString AudioRecordWndController::outputPathForName(const QString& folder, const QString& name,
                                                    const QString& extension,
                                                    const QDateTime& now) {
    // The three values go in with one arg call, so a "%1" typed into the name stays text and is
    // not replaced in a second pass.
    const QString plain = QStringLiteral("%1/%2.%3").arg(folder, name, extension);
    // exists() follows links and says false for a link whose target is gone. The second test
    // catches that, so such a name also counts as taken.
    if (!QFileInfo::exists(plain) && !QFileInfo(plain).isSymLink()) return plain;
    return QStringLiteral("%1/%2%3.%4").arg(folder, name, dateText(now), extension);
}

// One button, four outcomes, tested in this order: stop a timed or rolling run, refuse a bad name,
// start, or stop. An unattended run comes first because it is ended through its own object and not
// through the normal stop below.
void AudioRecordWndController::startAndStopRecord() {
    showRecordTimerView_->setFocus(Qt::OtherFocusReason);
    if (unattended_) {
        unattended_->stop(tr("stopped with the record button"));
        return;
    }
    if (!recordButtonStops_) {
        if (const QString problem = fileNameProblem(lblName_->text()); !problem.isEmpty()) {
            PromptHook::ask(window(),
                            PromptHook::alert(tr("Invalid file name"), problem));
            return;
        }
        if (timerOptions_->anyOn()) {
            startUnattended();
            return;
        }
        showCover(true);
        setRecordButtonRecording(true);
        showRecordTime(0);
        // Auto split needs the computer audio alone. Here nothing is written yet: the timer looks
        // at the level every 10 ms and splitTimer opens a file at the first sound. Any other
        // choice of sources records at once.
        if (btnChooseRecordComputerAudio_->isChecked() && !btnChooseRecordBuilt_->isChecked() &&
            btnChooseAutoSplit_->isChecked()) {
            setStateType_(kWaitingForAudio);
            startNoAudioTime_ = nowNanoseconds();
            stopSplitTimer();
            autoSplitTimer_ = makeRepeatingTimer(this, 10);
            connect(autoSplitTimer_, &QTimer::timeout, this, &AudioRecordWndController::splitTimer);
            autoSplitTimer_->start();
        } else {
            startRecord();
        }
        return;
    }
    stopSplitTimer();
    showCover(false);
    setRecordButtonRecording(false);
    // The old state must be read before it is reset, as it tells whether a file is open. When auto
    // split was only waiting for sound, there is nothing to stop or convert. stopRecord then runs
    // in the ready state, which the conversion later uses to decide on its waiting dialog.
    const int previous = stateType_;
    setStateType_(kReady);
    if (previous == kRecording) stopRecord();
}

void AudioRecordWndController::stopSplitTimer() {
    delete autoSplitTimer_;
    autoSplitTimer_ = nullptr;
}

// Runs every 10 ms and moves between waiting and recording. Each sound restarts the silence clock;
// once the silence has lasted the chosen time, the piece is saved and the same timer waits for the
// next sound.
void AudioRecordWndController::splitTimer() {
    const uint64_t now = nowNanoseconds();
    const float level = float(audioComputerRecorder_->audioLevel());
    if (level >= kSilence) startNoAudioTime_ = now;
    if (stateType_ == kWaitingForAudio && level != 0.0f) {
        // startRecord puts the state back to ready when it fails, so the state is tested again
        // below instead of being taken for granted.
        setStateType_(kRecording);
        startRecord();
    }
    if (stateType_ == kRecording) {
        const double silence = double(now - startNoAudioTime_) / 1e9;
        // With "500" chosen, a last sound 490 ms ago keeps the file open and one 500 ms ago closes
        // it. The menu texts must be bare numbers: toInt gives 0 for anything else, and then the
        // piece would end on the tick it began.
        if (silence * 1000.0 >= popSplitTimeMS_->currentText().toInt()) {
            // The order matters. The waiting state travels with the job, so pieces cut here bring
            // up no waiting dialog, and the shown time may go to zero only after stopRecord has
            // used it as the length of the piece.
            setStateType_(kWaitingForAudio);
            stopRecord();
            showRecordTime(0);
        }
    }
}

QString AudioRecordWndController::fallbackRecordingFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Tessaro/Recordings");
}

QString AudioRecordWndController::writableRecordingFolder() const {
    const QFileInfo save(audioSavePath_);
    if (save.isDir() && save.isWritable()) return audioSavePath_;
    // Never the workspace: quitting removes it and the next start empties it.
    const QString fallback = fallbackRecordingFolder();
    // mkpath also succeeds when the folder is already there. The empty result makes startRecord
    // give up with a message.
    if (!QDir().mkpath(fallback) || !QFileInfo(fallback).isWritable()) return {};
    return fallback;
}

QString AudioRecordWndController::temporaryRecordingPath(const char* prefix) const {
    // Hidden, so a file manager never shows a half-written recording as a result.
    return QStringLiteral("%1/.%2%3.wav")
        .arg(recordingFolder_, QLatin1String(prefix))
        .arg(nowNanoseconds());
}

// On success the path names the file being written. On failure it is empty, and the rest of the
// recording code reads an empty path as "this source is not recording".
bool AudioRecordWndController::beginRecorder(AudioRecorder& recorder, const char* prefix,
                                             QString* path) {
    *path = temporaryRecordingPath(prefix);
    recorder.setOutputPath(path->toStdString());
    if (recorder.start()) return true;
    // A failed start may have left a file behind; when there is none, the removal does nothing.
    QFile::remove(*path);
    path->clear();
    return false;
}

// Opens one hidden file per chosen source and starts the clock. Called by the button directly or
// by splitTimer for each piece, so both failure exits also stop the split timer; otherwise it
// would go on ticking behind an idle window.
void AudioRecordWndController::startRecord() {
    showRecordTime(0);
    strBuiltInRecordPath_.clear();
    strComputerRecordPath_.clear();
    recordingFolder_ = writableRecordingFolder();
    bool started = false;
    if (recordingFolder_.isEmpty()) {
        stopSplitTimer();
        showCover(false);
        setRecordButtonRecording(false);
        setStateType_(kReady);
        showStateMessage(tr("Could not start recording: neither the save folder %1 "
                                        "nor %2 can be written")
                             .arg(audioSavePath_, fallbackRecordingFolder()),
                         true);
        return;
    }
    // One source is enough: if the built-in input fails but the computer audio starts, the
    // recording goes on with the latter alone.
    if (btnChooseRecordBuilt_->isChecked())
        started |= beginRecorder(*audioBuiltInRecorder_, "audioBuiltIn", &strBuiltInRecordPath_);
    if (btnChooseRecordComputerAudio_->isChecked())
        started |= beginRecorder(*audioComputerRecorder_, "audioComputer", &strComputerRecordPath_);
    if (!started) {
        // Nothing delivers audio: back to idle rather than pretend to record.
        stopSplitTimer();
        showCover(false);
        setRecordButtonRecording(false);
        setStateType_(kReady);
        showStateMessage(tr("Could not start recording: the chosen source does not "
                                        "deliver audio"),
                         true);
        return;
    }
    setStateType_(kRecording);
    // Set after the recording state, so this notice is the last word on the state line.
    if (recordingFolder_ != audioSavePath_)
        showStateMessage(
            tr("Recording… The save folder cannot be written; the recording goes to %1")
                .arg(recordingFolder_),
            true);
    // Taken after the recorders have started, so the time they need to open is not counted as
    // recorded time.
    startTime_ = nowNanoseconds();
    delete recordTimer_;
    recordTimer_ = makeRepeatingTimer(this, 210);
    connect(recordTimer_, &QTimer::timeout, this, &AudioRecordWndController::recordingTimer);
    recordTimer_->start();
}

// Called by its timer every 210 ms and once more by stopRecord for the final length. It updates
// the time, reports a source that is waiting, and ends the recording on a write error.
void AudioRecordWndController::recordingTimer() {
    showRecordTime(float(double(nowNanoseconds() - startTime_) / 1e9));
    if (stateType_ == kRecording) {
        // The file waits, holding nothing meanwhile, for an application that stopped playing
        // or for a sound server that went away; the state line tells which.
        using Link = AudioRecorder::Link;
        QString waitingText;
        bool serverGone = false;
        for (const auto& [path, recorder] :
             {std::pair{&strBuiltInRecordPath_, audioBuiltInRecorder_.get()},
              std::pair{&strComputerRecordPath_, audioComputerRecorder_.get()}}) {
            // A source without a path is not part of this recording, so its link state does not
            // matter. When both sources wait, the computer audio's text wins, being looked at
            // last.
            if (path->isEmpty()) continue;
            if (recorder->link() == Link::WaitingForApplication)
                waitingText = tr("Waiting for %1…").arg(chosenApplication());
            else if (recorder->link() != Link::Ready)
                waitingText = tr("The sound server is gone; reconnecting…"), serverGone = true;
        }
        // Comparing with the shown text avoids setting the same message again on every tick.
        if (!waitingText.isEmpty() && lblRecordState_->text() != waitingText) {
            showStateMessage(waitingText, serverGone);
            waitingShown_ = true;
        } else if (waitingText.isEmpty() && waitingShown_) {
            // Clearing the flag makes the return to the normal recording state happen once, when
            // the wait ends, and not on each tick.
            waitingShown_ = false;
            setStateType_(kRecording);
        }
    }
    const bool builtInFailed =
        !strBuiltInRecordPath_.isEmpty() && audioBuiltInRecorder_->hasWriteError();
    const bool computerFailed =
        !strComputerRecordPath_.isEmpty() && audioComputerRecorder_->hasWriteError();
    // The timer test prevents endless recursion: stopAfterWriteError calls stopRecord, which
    // deletes the timer and calls this method again while the error still stands.
    if (recordTimer_ && (builtInFailed || computerFailed)) stopAfterWriteError(builtInFailed);
}

// Nothing more can be saved: the recording stops as if the button had been pressed, and the
// state line says why. A failing save of what was kept replaces the message with its own.
void AudioRecordWndController::stopAfterWriteError(bool builtInFailed) {
    // If both recorders failed, the built-in one supplies the reason.
    AudioRecorder& failed = builtInFailed ? *audioBuiltInRecorder_ : *audioComputerRecorder_;
    stopSplitTimer();
    showCover(false);
    setRecordButtonRecording(false);
    setStateType_(kReady);
    // True means a conversion was started, not that it has finished; its outcome arrives later in
    // finishExport.
    const bool saving = stopRecord();
    QString why = QString::fromStdString(failed.writeError());
    if (why.isEmpty()) why = tr("the recording could not be written");
    showStateMessage(saving ? tr("Recording stopped: %1. What was recorded until "
                                             "then is saved.")
                                  .arg(why)
                            : tr("Recording stopped: %1.").arg(why),
                     true);
}

void AudioRecordWndController::showRecordTime(float seconds) {
    showRecordTimerView_->setRecordTimer_(seconds);
}

// Closes the files, then either drops them as too short or hands them to a conversion. The caller
// sets the state beforehand, since it is copied into the job.
bool AudioRecordWndController::stopRecord() {
    delete recordTimer_;
    recordTimer_ = nullptr;
    // The display lags the clock by up to one tick; the filter judges the real length.
    recordingTimer();
    // The recorders stop before the files are deleted or converted, so neither happens to a file
    // still being written.
    if (!strBuiltInRecordPath_.isEmpty()) audioBuiltInRecorder_->stop();
    if (!strComputerRecordPath_.isEmpty()) audioComputerRecorder_->stop();

    const float filterTime = popFilterTime_->currentText().toFloat();
    // With a filter time of 3, a recording of 2.8 seconds is deleted and one of exactly 3 is kept.
    // A menu text that is no number reads as 0 and filters nothing.
    if (btnAutoFilter_->isChecked() && filterTime > showRecordTimerView_->recordTimer_()) {
        for (QString* path : {&strBuiltInRecordPath_, &strComputerRecordPath_}) {
            if (!path->isEmpty()) QFile::remove(*path);
            path->clear();
        }
        return false;
    }
    if (strBuiltInRecordPath_.isEmpty() && strComputerRecordPath_.isEmpty()) return false;
    const QString exportPath = outputPathForName(
        recordingFolder_, lblName_->text(), getExtensionOfFromat(), QDateTime::currentDateTime());
    exportAudioFromPathPath2ExportPath(strBuiltInRecordPath_, strComputerRecordPath_, exportPath);
    // The files belong to the conversion from here on. Empty paths keep later calls from treating
    // them as a running recording.
    strBuiltInRecordPath_.clear();
    strComputerRecordPath_.clear();
    return true;
}

// Copies all that the conversion needs out of the controls while still on the UI thread, because
// the worker must not touch widgets. Changing the format or bit rate afterwards does not affect
// this job.
void AudioRecordWndController::exportAudioFromPathPath2ExportPath(const QString& path1,
                                                                  const QString& path2,
                                                                  const QString& exportPath) {
    RecordConvertJob job;
    job.inputPath1 = path1;
    job.inputPath2 = path2;
    job.exportPath = exportPath;
    job.creatDate = dateText(QDateTime::currentDateTime());
    job.bitRateTitle = popAudioBitRate_->currentText();
    job.sampleRateTitle = popAudioSampleRate_->currentText();
    job.extension = getExtensionOfFromat();
    job.stateType = stateType_;
    job.elapsed = showRecordTimerView_->recordTimer_();
    // Separate files make sense only with two sources; with one path empty the option is ignored.
    job.keepEachSource = btnKeepEachSource_->isChecked() && !path1.isEmpty() && !path2.isEmpty();
    const uint64_t id = nextConversionId_++;
    conversionThreads_[id] = std::thread([this, job, id] { newThreadConvertAudio(job, id); });
}

void AudioRecordWndController::newThreadConvertAudio(const RecordConvertJob& job, uint64_t id) {
    // A recording of 330 seconds stopped by the button brings up the dialog. An auto-split piece
    // of the same length does not, since it was stopped in the waiting state.
    const bool showDialog = job.stateType == kReady && job.elapsed >= kWaitingDialogSeconds;
    if (showDialog)
        QMetaObject::invokeMethod(
            this, [this] { startConvert(); }, Qt::QueuedConnection);
    const RecordConvertResult result = RecordingConversion::convert(job);
    // Calls queued to the same object run in the order they were posted, so the dialog opens
    // first, then the result is handled, then the dialog closes.
    QMetaObject::invokeMethod(
        this, [this, result, id] { finishExport(result, id); }, Qt::QueuedConnection);
    if (showDialog)
        QMetaObject::invokeMethod(
            this, [this] { endConvertAudio(); }, Qt::QueuedConnection);
}

void AudioRecordWndController::startConvert() {
    WaittingAudioConvertWndController* dialog = waittingAudioConvertWndController_.get();
    dialog->window()->hide();
    dialog->beginSheetForWindow(window());
    dialog->startProgress();
}

void AudioRecordWndController::endConvertAudio() {
    waittingAudioConvertWndController_->endProgress();
}

void AudioRecordWndController::finishExport(const RecordConvertResult& result, uint64_t id) {
    if (auto it = conversionThreads_.find(id); it != conversionThreads_.end()) {
        // The thread has handed back and is ending; joining waits only for its return.
        if (it->second.joinable()) it->second.join();
        // Erasing a thread that is still joinable would terminate the program, so the join has to
        // come first.
        conversionThreads_.erase(it);
    }
    if (!result.succeeded()) {
        const QString text =
            result.keptRecordings.isEmpty()
                ? tr("Could not save the recording: %1.").arg(result.errorString)
                : tr("Could not save the recording: %1. The recording is kept as %2")
                      .arg(result.errorString,
                           QLocale().createSeparatedList(result.keptRecordings));
        showStateMessage(text, true);
    }
    // Tested apart from the failure above, so a result that carries both an error and saved files
    // reports both.
    if (!result.savedPaths.isEmpty()) {
        const QStringList saved = result.savedPaths;
        const QFileInfo first(saved.first());
        const QString folder = ToolControl::displayPath(first.absolutePath());
        // The action keeps its own copy of the paths, because it may run long after this result is
        // gone.
        resultLine()->showResult(saved.size() == 1
                                     ? tr("Saved %1 in %2").arg(first.fileName(), folder)
                                     : tr("Saved %n file(s) in %1", nullptr, int(saved.size()))
                                           .arg(folder),
                                 [saved] { FileManagerReveal::revealPaths(saved); });
    }
    // Shows the first saved file, or the first kept recording when nothing was saved, so a failed
    // conversion still leads to the audio.
    if (btnShowInFinder_->isChecked()) {
        const QStringList shown =
            result.savedPaths.isEmpty() ? result.keptRecordings : result.savedPaths;
        if (!shown.isEmpty()) FileManagerReveal::revealPaths({shown.first()});
    }
    // Sent last, when the thread is already off the list, so pendingConversions() no longer counts
    // this one for a receiver called directly.
    emit conversionFinished(result);
}
