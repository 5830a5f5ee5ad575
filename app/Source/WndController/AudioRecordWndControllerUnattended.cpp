// The recorder window's application source and its timed and rolling recordings.

#include "WndController/AudioRecordWndController.h"

#include "AudioData/PlayingApplications.h"
#include "AudioData/UnattendedRecording.h"
#include "AudioRecorder.h"
#include "Control/FileManagerReveal.h"
#include "Control/ToolControl.h"
#include "View/RecordTimerOptionsView.h"
#include "View/ResultLineView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTimer>

// The item's data is the plain application name, while its text may also carry the media title. An
// empty menu and the "Nothing is playing" item both give an empty string, which callers take as no
// choice.
QString AudioRecordWndController::chosenApplication() const {
    return popApplications_->currentData().toString();
}

// Rebuilds the menu from the applications playing now and puts the earlier choice back. When a
// single application is the ticked source, the capture is configured again as well, except during
// a recording.
void AudioRecordWndController::refreshApplications() {
    // The choice has to be read before clear() drops the items. The stored name steps in only when
    // the menu had none.
    QString chosen = chosenApplication();
    if (chosen.isEmpty()) chosen = storedApplication_;
    popApplications_->clear();
    for (const PlayingApplication& application : playingApplications_->current()) {
        const QString text =
            application.media.isEmpty()
                ? application.name
                : QStringLiteral("%1 — %2").arg(application.name, application.media);
        popApplications_->addItem(QIcon::fromTheme(application.icon), text, application.name);
    }
    // The one chosen stays offered while it is silent: a recording may be waiting for it.
    if (!chosen.isEmpty() && popApplications_->findData(chosen) < 0)
        popApplications_->addItem(tr("%1 (not playing)").arg(chosen), chosen);
    if (popApplications_->count() == 0)
        popApplications_->addItem(tr("Nothing is playing"), QString());
    // The lookup is by application name, so the first of several items with that name wins. If
    // nothing was chosen before, the first item is selected.
    popApplications_->setCurrentIndex(std::max(0, popApplications_->findData(chosen)));
    // The capture follows a choice that only now became possible.
    if (btnChooseRecordComputerAudio_->isChecked() && popComputerSource_->currentIndex() == 1 &&
        stateType_ != kRecording && !chosenApplication().isEmpty())
        audioComputerRecorder_->configApplicationAudio(chosenApplication().toStdString());
}

// Points the computer recorder at the whole computer or at one application. If no application can
// be named yet, the recorder is left alone until refreshApplications finds one.
void AudioRecordWndController::chooseComputerSource() {
    const bool application = popComputerSource_->currentIndex() == 1;
    popApplications_->setEnabled(application && btnChooseRecordComputerAudio_->isChecked());
    if (!application)
        audioComputerRecorder_->configComputerAudioDevice();
    else if (!chosenApplication().isEmpty()) {
        // Remembered so that a later refresh can offer this application again when the menu holds
        // no choice.
        storedApplication_ = chosenApplication();
        audioComputerRecorder_->configApplicationAudio(storedApplication_.toStdString());
    }
}

// Turns the window's controls into one set of options, then creates, connects and starts the
// recording. Each early return comes before the state changes, so a failed start leaves the window
// out of the recording state.
void AudioRecordWndController::startUnattended() {
    using Source = UnattendedRecordingOptions::Source;
    UnattendedRecordingOptions o;
    const bool microphone = btnChooseRecordBuilt_->isChecked();
    const bool computer = btnChooseRecordComputerAudio_->isChecked();
    if (computer && popComputerSource_->currentIndex() == 1) {
        o.source = Source::Application;
        o.application = chosenApplication();
        // A single application carries the microphone as an extra flag, whereas the whole computer
        // with the microphone is a source of its own, Both.
        o.withMicrophone = microphone;
        if (o.application.isEmpty()) {
            showStateMessage(tr("Choose an application that is playing"), true);
            return;
        }
    } else {
        // Microphone is also what remains when neither box is ticked.
        o.source = microphone && computer ? Source::Both
                   : computer             ? Source::Computer
                                          : Source::Microphone;
    }
    o.folder = writableRecordingFolder();
    if (o.folder.isEmpty()) {
        showStateMessage(tr("Could not start recording: neither the save folder %1 "
                                        "nor %2 can be written")
                             .arg(audioSavePath_, fallbackRecordingFolder()),
                         true);
        return;
    }
    o.namePrefix = lblName_->text();
    o.extension = getExtensionOfFromat();
    o.bitRateTitle = popAudioBitRate_->currentText();
    o.sampleRateTitle = popAudioSampleRate_->currentText();
    // The menu is in milliseconds and the option in seconds, so "300" becomes 0.3.
    if (btnChooseAutoSplit_->isChecked() && computer && !microphone)
        o.splitAtSilenceSeconds = popSplitTimeMS_->currentText().toDouble() / 1000.0;
    const RecordTimerOptionsView* t = timerOptions_;
    if (t->startAt()->isChecked()) {
        const QTime shown = t->startAtTime()->time(); // to the minute, as it reads
        o.startAt = QTime(shown.hour(), shown.minute());
    }
    // Rules that are not ticked leave their option at its default. The minutes become seconds
    // here: 60 gives 3600.
    if (t->stopAfter()->isChecked()) o.stopAfterSeconds = t->stopAfterMinutes()->value() * 60.0;
    if (t->stopAfterSilence()->isChecked())
        o.stopAfterSilenceSeconds = t->stopAfterSilenceSeconds()->value();
    if (t->newFileEvery()->isChecked())
        o.splitEverySeconds = t->newFileEveryMinutes()->value() * 60.0;
    // Megabytes are decimal, so 100 gives 100000000 bytes. The LL suffix makes the product 64-bit;
    // from 2148 megabytes on it would overflow a 32-bit int.
    if (t->stopAtSize()->isChecked()) o.stopAtBytes = t->stopAtSizeMegabytes()->value() * 1000000LL;

    unattended_ = std::make_unique<UnattendedRecording>(o);
    UnattendedRecording* recording = unattended_.get();
    // The signals are connected before start(), so whatever it emits while starting already
    // reaches the window.
    connect(recording, &UnattendedRecording::stateChanged, this,
            [this](const QString& line) { showStateMessage(line, false); });
    connect(recording, &UnattendedRecording::problem, this,
            [this](const QString& line) { showStateMessage(line, true); });
    // The path is copied into the inner lambda because that one runs later, when the signal's
    // argument is gone.
    connect(recording, &UnattendedRecording::fileFinished, this, [this](const QString& path) {
        const QFileInfo file(path);
        resultLine()->showResult(
            tr("Saved %1 in %2")
                .arg(file.fileName(), ToolControl::displayPath(file.absolutePath())),
            [path] { FileManagerReveal::revealPaths({path}); });
    });
    // Let go of it once its own signal has returned.
    connect(recording, &UnattendedRecording::finished, this,
            [this] { QTimer::singleShot(0, this, &AudioRecordWndController::unattendedFinished); });
    QString why;
    if (!recording->start(&why)) {
        // After the reset `recording` points to a destroyed object, so this branch must return
        // without using it.
        unattended_.reset();
        showStateMessage(tr("Could not start recording: %1").arg(why), true);
        return;
    }
    // Set even when the recording is only scheduled, which keeps flushRecordSourceBoxFrame from
    // putting the window back to ready during the wait.
    stateType_ = kRecording;
    // The elapsed time, ticking with the recording and gone with it.
    auto* elapsed = new QTimer(recording);
    // The lambda can hold the raw pointer because the timer is a child of the recording and is
    // deleted with it.
    connect(elapsed, &QTimer::timeout, this,
            [this, recording] { showRecordTime(float(recording->elapsedSeconds())); });
    elapsed->start(210);
    // The first tick comes only after 210 ms, so the display is set to zero at once.
    showRecordTime(0);
    showCover(true);
    setRecordButtonRecording(true);
    if (recording->phase() == UnattendedRecording::Phase::Scheduled)
        lblBtnRecordTip_->setText(tr("Cancel"));
}

void AudioRecordWndController::unattendedFinished() {
    // This runs from the event loop, after the signal. By then the recording may be gone or
    // replaced by one still under way, and only a finished one may be let go.
    if (!unattended_ || unattended_->phase() != UnattendedRecording::Phase::Finished) return;
    // Both values belong to the recording, so they are read before the reset destroys it.
    const bool failed = unattended_->hadFailure();
    const QString last = unattended_->stateLine();
    unattended_.reset();
    stateType_ = kReady;
    showCover(false);
    setRecordButtonRecording(false);
    showStateMessage(last, failed);
}
