// The recorder window's sources, menus and settings.

#include "WndController/AudioRecordWndController.h"

#include "AudioData/AudioRecordControl.h"
#include "AudioRecorder.h"
#include "Control/FileManagerReveal.h"
#include "Control/UserDefaultControl.h"
#include "View/IndicatorView.h"
#include "View/NSBoxForBack.h"
#include "View/RecordTimerOptionsView.h"
#include "Window/FileChooser.h"
#include "WndController/PromptHook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QUrl>
#include <QVariantAnimation>

namespace {
const QString kAddOnPage = QStringLiteral("https://www.freedesktop.org/wiki/Software/PulseAudio/");

// Matches on the item's text, first `title`, then `fallback`. If neither is in the menu, findText
// leaves -1 and the max turns it into the first item.
void selectTitle(QComboBox* menu, const QString& title, const QString& fallback) {
    int index = menu->findText(title);
    if (index < 0) index = menu->findText(fallback);
    menu->setCurrentIndex(std::max(index, 0));
}

// A stored index inside the menu, or the item at `fallback`.
void selectIndex(QComboBox* menu, int stored, int fallback) {
    // With a stored 7, a fallback of 4 and five items, item 4 is chosen; with three items the
    // fallback is cut to 2. An empty menu gives -1, which Qt takes as no selection.
    menu->setCurrentIndex(
        stored >= 0 && stored < menu->count() ? stored : std::min(fallback, menu->count() - 1));
}

// A stored value that does not convert to an int reads as `defaultValue`, so a damaged setting
// acts like one never changed.
int storedInt(const char* key, int defaultValue) {
    bool ok = false;
    const int value =
        UserDefaultControl::preferenceValueForKeyDefault(QLatin1String(key), defaultValue)
            .toInt(&ok);
    return ok ? value : defaultValue;
}

void store(const char* key, const QVariant& value) {
    UserDefaultControl::setPreferenceValueForKey(value, QLatin1String(key));
}
} // namespace

// The device is configured only when the box is ticked; unticking just stops the level display.
// The closing flush works out again which controls are enabled and whether recording can start.
void AudioRecordWndController::chooseBuiltInAudio() {
    if (btnChooseRecordBuilt_->isChecked()) ChooseAudioDevice();
    // Without an input the capture hears the default source, which the box does not show.
    levelBuiltInAudio_->updateIndicationActionEnableness(btnChooseRecordBuilt_->isChecked() &&
                                                         !aryAudioDevices_.empty());
    flushRecordSourceBoxFrame();
}

// Ticking the box is a request that may be turned down: the system capture has to start before the
// source is configured and the level display runs. The flush comes last on every path because it
// reads the box in its final state.
void AudioRecordWndController::chooseRecordComputerAudio() {
    if (btnChooseRecordComputerAudio_->isChecked()) {
        if (startCaptureSystemAudio_()) {
            chooseComputerSource();
            levelComputerAudio_->updateIndicationActionEnableness(true);
        } else {
            const int chosen = PromptHook::ask(
                window(),
                PromptHook::question(
                    tr("Add-on required to record the system audio."),
                    tr(
                        "VonkelAudioDevice is easy to use, it simply accept system audio data, "
                        "allowing any audio application to send and receive audio with no other "
                        "support needed. VonkelAudioDevice is free, and runs on Mac Intel "
                        "computers. "
                        "This driver will only be used by the app."),
                    {tr("&Install"), tr("Cancel")}, 1));
            // The answer is a button index, so 0 is Install. Any other answer goes straight on to
            // unticking the box.
            if (chosen == 0) QDesktopServices::openUrl(QUrl(kAddOnPage));
            // The box goes back to off even after Install, since the capture did not start this
            // time. The user ticks it again to retry.
            btnChooseRecordComputerAudio_->setChecked(false);
            levelComputerAudio_->updateIndicationActionEnableness(false);
        }
    } else {
        levelComputerAudio_->updateIndicationActionEnableness(false);
    }
    flushRecordSourceBoxFrame();
}

// The gap menu follows its box. Even when ticked, startUnattended uses the gap only for computer
// audio without the microphone.
void AudioRecordWndController::choseAutoSplit() {
    popSplitTimeMS_->setEnabled(btnChooseAutoSplit_->isChecked());
}

void AudioRecordWndController::chooseAutoFilterAudio() {
    popFilterTime_->setEnabled(btnAutoFilter_->isChecked());
}

// The menu position is used directly as the index into aryAudioDevices_, so both must be kept in
// the same order. With no selection (-1) or a position past the list, nothing is configured and
// the recorder keeps the setup it had.
void AudioRecordWndController::ChooseAudioDevice() {
    const int index = popBuiltInDevices_->currentIndex();
    if (index >= 0 && index < int(aryAudioDevices_.size()))
        audioBuiltInRecorder_->configAudioDevice(aryAudioDevices_[size_t(index)]);
}

// Derives the look of the source box from the two checkboxes, the device list and the computer
// source menu. It keeps nothing of its own, so it can be called again after any change to these.
void AudioRecordWndController::flushRecordSourceBoxFrame() {
    const bool builtIn = btnChooseRecordBuilt_->isChecked();
    const bool computer = btnChooseRecordComputerAudio_->isChecked();
    const bool noInput = builtIn && aryAudioDevices_.empty();
    popBuiltInDevices_->setEnabled(builtIn && !noInput);
    popComputerSource_->setEnabled(computer);
    // Index 1 of the computer source menu means a single application, as it does in
    // chooseComputerSource and startUnattended, so the item order must not change without them.
    popApplications_->setEnabled(computer && popComputerSource_->currentIndex() == 1);
    // Keeping each source apart needs two sources, so both boxes must be ticked.
    btnKeepEachSource_->setEnabled(builtIn && computer);
    // The big frame is used only for computer audio alone. The microphone alone, both together and
    // neither all take the small one.
    const QRect target = computer && !builtIn ? BoxBigFrame : BoxSmallFrame;
    // The comparison is with the box's present geometry. A flush during an animation therefore
    // restarts it from where the box stands now, without a jump back to the old start.
    if (boxRecordSource_->geometry() != target) {
        boxAnimation_->stop();
        boxAnimation_->setStartValue(boxRecordSource_->geometry());
        boxAnimation_->setEndValue(target);
        // Hidden windows have nothing to animate; they take the end frame at once.
        if (window()->isVisible())
            boxAnimation_->start();
        else
            boxRecordSource_->setGeometry(target);
    }
    // The controls above are refreshed in every state, but a recording that runs or waits for
    // audio keeps its state and its start button as they are.
    if (stateType_ == kWaitingForAudio || stateType_ == kRecording) return;
    setStateType_(builtIn || computer ? kReady : kNoSource);
    // A ticked microphone with no input device still counts as a source for the state, yet it
    // blocks the start, even when computer audio is ticked as well. The message tells the user why
    // the button is off.
    if (noInput) showStateMessage(AudioRecordControl::noInputDeviceText(), true);
    btnStartRecord_->setEnabled((builtIn || computer) && !noInput);
}

void AudioRecordWndController::openSavePath() {
    FileManagerReveal::openFolder(audioSavePath_);
}

void AudioRecordWndController::chooseSavePath() {
    // The window can be destroyed while the folder dialog is open. The guarded pointer is then
    // null and no member is touched afterwards. An empty folder leaves the save path as it was.
    QPointer<AudioRecordWndController> self(this);
    const QString folder = PromptHook::chooseFolder(window(), QString(), audioSavePath_);
    if (self && !folder.isEmpty()) setAudioSavePath(folder);
}

// Fills the controls from the keys that saveInterfaceToUserDefaultData writes, so a key or its
// meaning has to change in both. The name is not restored: it starts as the same text each time.
void AudioRecordWndController::flushInterfaceWithUserDefaultData() {
    lblName_->setText(QStringLiteral("AudioRecord"));
    lblSavePath_->setText(audioSavePath_);

    btnChooseRecordBuilt_->setChecked(storedInt("ChooseRecordBuiltInAudioNSNumber", 1) != 0);
    // The device is remembered by its position in the menu, not by name. A position past the
    // present list falls back to the first device.
    selectIndex(popBuiltInDevices_, storedInt("RecordAudioDeviceNSNumber", 0), 0);
    // Computer audio is turned on only where it can be captured.
    btnChooseRecordComputerAudio_->setChecked(
        storedInt("ChooseRecordComputerAudioNSNumber", 0) == 1 && startCaptureSystemAudio_());
    btnChooseAutoSplit_->setChecked(storedInt("ChooseAutoSplitRecordNSNumber", 0) != 0);
    // The gap is stored as the item's text, unlike the menus below, so it survives a change in the
    // order of the items.
    selectTitle(popSplitTimeMS_,
                UserDefaultControl::preferenceValueForKeyDefault(
                    QStringLiteral("AutoSplitRecordGapTimeNSString"), QStringLiteral("300"))
                    .toString(),
                QStringLiteral("300"));
    selectIndex(popAudioFormat_, storedInt("ChooseAudioFormatNSNumber", 0), 0);
    selectIndex(popAudioBitRate_, storedInt("ChooseAudioBitRateNSNumber", 4), 4);
    selectIndex(popAudioSampleRate_, storedInt("ChooseAudioSampleRateNSNumber", 2), 2);
    btnAutoFilter_->setChecked(storedInt("ChooseAutoFilterNSNumber", 1) != 0);
    selectIndex(popFilterTime_, storedInt("AutoFilterTimeNSNumber", 2), 2);
    btnShowInFinder_->setChecked(storedInt("ShowInFolderNSNumber", 1) != 0);
    btnKeepEachSource_->setChecked(storedInt("KeepEachSourceNSNumber", 0) != 0);
    selectIndex(popComputerSource_, storedInt("RecordComputerSourceNSNumber", 0), 0);
    // This has to come before refreshApplications, which falls back to the stored name when the
    // menu holds no choice. That call also reads the computer audio box and the source menu, so
    // both are set above it.
    storedApplication_ = UserDefaultControl::preferenceValueForKeyDefault(
                             QStringLiteral("RecordApplicationNSString"), QString())
                             .toString();
    refreshApplications();

    // Each timed or rolling rule is off until the user turns it on.
    RecordTimerOptionsView* t = timerOptions_;
    t->startAt()->setChecked(storedInt("RecordStartAtNSNumber", 0) != 0);
    const QTime startAt =
        QTime::fromString(UserDefaultControl::preferenceValueForKeyDefault(
                              QStringLiteral("RecordStartAtTimeNSString"), QStringLiteral("21:30"))
                              .toString(),
                          QStringLiteral("HH:mm"));
    // Text that is no valid time, such as "25:00", gives an invalid QTime and the start falls back
    // to 21:30.
    t->startAtTime()->setTime(startAt.isValid() ? startAt : QTime(21, 30));
    t->stopAfter()->setChecked(storedInt("RecordStopAfterNSNumber", 0) != 0);
    t->stopAfterMinutes()->setValue(storedInt("RecordStopAfterMinutesNSNumber", 60));
    t->stopAfterSilence()->setChecked(storedInt("RecordStopAfterSilenceNSNumber", 0) != 0);
    t->stopAfterSilenceSeconds()->setValue(storedInt("RecordStopAfterSilenceSecondsNSNumber", 30));
    t->newFileEvery()->setChecked(storedInt("RecordNewFileEveryNSNumber", 0) != 0);
    t->newFileEveryMinutes()->setValue(storedInt("RecordNewFileEveryMinutesNSNumber", 30));
    t->stopAtSize()->setChecked(storedInt("RecordStopAtSizeNSNumber", 0) != 0);
    t->stopAtSizeMegabytes()->setValue(storedInt("RecordStopAtSizeMegabytesNSNumber", 100));
}

// Writes each control under the key it is loaded from. A menu without a selection stores -1, which
// selectIndex later turns into the default item.
void AudioRecordWndController::saveInterfaceToUserDefaultData() {
    store("ChooseRecordBuiltInAudioNSNumber", int(btnChooseRecordBuilt_->isChecked()));
    store("RecordAudioDeviceNSNumber", popBuiltInDevices_->currentIndex());
    store("ChooseRecordComputerAudioNSNumber", int(btnChooseRecordComputerAudio_->isChecked()));
    store("ChooseAutoSplitRecordNSNumber", int(btnChooseAutoSplit_->isChecked()));
    store("AutoSplitRecordGapTimeNSString", popSplitTimeMS_->currentText());
    store("ChooseAudioFormatNSNumber", popAudioFormat_->currentIndex());
    store("ChooseAudioBitRateNSNumber", popAudioBitRate_->currentIndex());
    store("ChooseAudioSampleRateNSNumber", popAudioSampleRate_->currentIndex());
    store("ChooseAutoFilterNSNumber", int(btnAutoFilter_->isChecked()));
    store("AutoFilterTimeNSNumber", popFilterTime_->currentIndex());
    store("ShowInFolderNSNumber", int(btnShowInFinder_->isChecked()));
    store("KeepEachSourceNSNumber", int(btnKeepEachSource_->isChecked()));
    store("RecordComputerSourceNSNumber", popComputerSource_->currentIndex());
    // With nothing to choose, the earlier name stays in the settings instead of being overwritten
    // by an empty one.
    if (const QString application = chosenApplication(); !application.isEmpty())
        store("RecordApplicationNSString", application);

    const RecordTimerOptionsView* t = timerOptions_;
    store("RecordStartAtNSNumber", int(t->startAt()->isChecked()));
    // Only hours and minutes are kept, in the form the loader parses: 21:30:45 is stored as
    // "21:30".
    store("RecordStartAtTimeNSString", t->startAtTime()->time().toString(QStringLiteral("HH:mm")));
    store("RecordStopAfterNSNumber", int(t->stopAfter()->isChecked()));
    store("RecordStopAfterMinutesNSNumber", t->stopAfterMinutes()->value());
    store("RecordStopAfterSilenceNSNumber", int(t->stopAfterSilence()->isChecked()));
    store("RecordStopAfterSilenceSecondsNSNumber", t->stopAfterSilenceSeconds()->value());
    store("RecordNewFileEveryNSNumber", int(t->newFileEvery()->isChecked()));
    store("RecordNewFileEveryMinutesNSNumber", t->newFileEveryMinutes()->value());
    store("RecordStopAtSizeNSNumber", int(t->stopAtSize()->isChecked()));
    store("RecordStopAtSizeMegabytesNSNumber", t->stopAtSizeMegabytes()->value());
}
