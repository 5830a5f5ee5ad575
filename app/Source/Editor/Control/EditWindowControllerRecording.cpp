// Recording into the document at the edit line, the input device and volume, and the level meter.
#include "Editor/Control/EditWindowController.h"

#include "AudioData/AudioDataManager.h"
#include "AudioData/AudioRecordControl.h"
#include "Control/ToolControl.h"
#include "Editor/Control/AudioEditController.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/RecordDataProvider.h"
#include "Editor/Model/AudioReferenceList.h"
#include "Editor/Model/AudioReferenceListItem.h"
#include "Editor/Model/UndoManager.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <array>
#include <chrono>

namespace {

// Records in three stages. Starting opens the recorder and gives each channel's data provider a
// list with one empty item. While Recording, one timer stretches those items to the recorder's
// length and a slower one redraws the preview. Stopping loads the finished file into the store and
// inserts both lists at recordStart_ within one undo group. The level meter is separate and runs
// on its own timer, whether or not anything is being recorded.
constexpr int kRecordTimerInterval = 1000 / 12;
constexpr int kPreviewTimerInterval = 1000;
constexpr int kLevelTimerInterval = 20;

// The last five input levels, oldest first, shared by every editor window.
std::array<float, 5> g_levelBuiltIns{};

} // namespace

void EditWindowController::connectRecordingControls() {
    recordTimer_ = new QTimer(this);
    recordTimer_->setInterval(kRecordTimerInterval);
    connect(recordTimer_, &QTimer::timeout, this, &EditWindowController::updateRecordInformation);
    previewTimer_ = new QTimer(this);
    previewTimer_->setInterval(kPreviewTimerInterval);
    connect(previewTimer_, &QTimer::timeout, this, &EditWindowController::updatePreviewInformation);
    auto* levelTimer = new QTimer(this);
    levelTimer->setInterval(kLevelTimerInterval);
    connect(levelTimer, &QTimer::timeout, this, &EditWindowController::showAudioLevel);
    levelTimer->start();
    connect(btnRecordOrStop_, &QPushButton::clicked, this,
            &EditWindowController::recordOrStopAction);
    // activated fires only when the user picks an entry, so filling the box or setting its index
    // in code does not reconfigure the device.
    connect(popAudioDevices_, &QComboBox::activated, this,
            &EditWindowController::selectAudioDevice);
    connect(sldRecordAudioVolume_, &QSlider::valueChanged, this,
            &EditWindowController::setRecordAudioVolume);
}

void EditWindowController::recordOrStopAction() {
    const int status = operationStatus();
    if (status == Idle)
        startRecordingAction();
    else if (status == Recording)
        stopRecordingAction();
}

void EditWindowController::startRecording() {
    if (operationStatus() == Idle) startRecordingAction();
}

void EditWindowController::stopRecording() {
    if (operationStatus() == Recording) stopRecordingAction();
}

// Names the file after the monotonic tick, so a tick of 123456 gives 123456.wav in the store's
// workspace folder. Both channels come from this one file.
void EditWindowController::makeRecordPath() {
    const int64_t ticks = ToolControl::monotonicTick();
    recordPath_ = QDir(audioDataManager_ ? audioDataManager_->workspacePath() : QString())
                      .filePath(QString::asprintf("%lld.wav", static_cast<long long>(ticks)));
}

void EditWindowController::setRecordingButtons(bool recording) {
    btnRecordOrStop_->setToolTip(recording ? QStringLiteral("Stop Record")
                                           : QStringLiteral("Start Record"));
    setButtonImages(btnRecordOrStop_,
                    recording ? QStringLiteral("StopRecord.png") : QStringLiteral("Record.png"),
                    QString());
    for (QPushButton* button : {btnPlayOrStop_, btnSeekToLastSplit_, btnSeekToNextSplit_,
                                btnAddSplit_, btnPlayLoop_, btnShowID3AndSplit_})
        button->setEnabled(!recording);
}

void EditWindowController::startRecordingAction() {
    if (operationStatus() == Recording || !audioDataManager_) return;
    makeRecordPath();
    audioRecordControl_->setSaveRecordAudioPath(recordPath_);
    // Started first: without a sound server nothing changes but the message.
    if (!audioRecordControl_->startRecord()) {
        recordPath_.clear();
        reportNoSoundServer();
        return;
    }
    if (isShowingSplitAndID3_) showSplitID3OrNot();
    // Reached only once the recorder runs, so this call is matched by the end of protection in
    // stopRecordingAction.
    if (delegate_) delegate_->editWindowControllerStartUndoProtection();
    setRecordingButtons(true);

    AudioEditViewController* pane = audioEditViewController_.get();
    UndoGroup group(*undoManager_);
    registerRefreshForUndo();
    setOperationStatus(Recording);
    for (auto [provider, suffix] : {std::pair{leftRecordDataProvider_.get(), "_0"},
                                    std::pair{rightRecordDataProvider_.get(), "_1"}}) {
        // Files in the store are looked up by the same channel names, path plus _0 and _1, so the
        // items can find their audio once stopping has loaded the file. Each item starts with
        // length 0 and is stretched by updateRangeLength.
        const QString listID = recordPath_ + QLatin1String(suffix);
        const AudioReferenceListItem head(listID, 0.0, 0.0);
        provider->setupInfoWithListIDList(
            listID, std::shared_ptr<AudioReferenceList>(
                        AudioReferenceList::baseReferenceListWithHeadItem(&head)));
    }
    recordStart_ = pane->getRecordLineOfTime();
    pane->updateRecordStart(recordStart_);
    recordTimer_->start();
    previewTimer_->start();
    // Unlike in playback, this stays at the start for the whole recording, because
    // updateRecordInformation adds the full length to it each time.
    tempRecordLineTime_ = recordStart_;
    pane->updatePreview();
    pane->updatePreivewFrame();
    pane->updateBackgroundView();
    registerRefreshForUndo();
}

void EditWindowController::updateRecordInformation() {
    if (operationStatus() != Recording) return;
    // This is the total so far and not the step since the last tick, so a late tick loses nothing.
    // From a start of 3 s, a length of 1.5 s puts the line at 4.5 s.
    const double length = audioRecordControl_->recordAudioLength();
    leftRecordDataProvider_->updateRangeLength(length);
    rightRecordDataProvider_->updateRangeLength(length);
    AudioEditViewController* pane = audioEditViewController_.get();
    pane->updateRecordLength(length);
    updateResizeRatio();
    pane->updateRecordLineValue(tempRecordLineTime_ + length);
    pane->updatePreivewFrame();
    pane->correctBackgroundViewSize();
    tldCurrentTime_->setText(pane->getStringRecordLineOfTime());
}

void EditWindowController::updatePreviewInformation() {
    if (operationStatus() == Recording) audioEditViewController_->updatePreview();
}

void EditWindowController::stopRecordingAction() {
    if (operationStatus() != Recording) return;
    if (delegate_) delegate_->editWindowControllerEndUndoProtection();
    setRecordingButtons(false);
    // Read first: stopping resets it.
    const double length = audioRecordControl_->recordAudioLength();
    // The load below reads the recorder's file, so recording has to stop first.
    audioRecordControl_->stopRecord();
    // A file that does not decode still goes in with its length, drawn flat.
    audioDataManager_->loadAudioDataFromPath(recordPath_);
    // Cleared only after the load has used it; the lists keep the names made from it at the start.
    recordPath_.clear();

    // The item grows to the length inserted, so both lists of a channel stay equally long.
    leftRecordDataProvider_->updateRangeLength(length);
    rightRecordDataProvider_->updateRangeLength(length);

    AudioEditViewController* pane = audioEditViewController_.get();
    {
        UndoGroup group(*undoManager_);
        registerRefreshForUndo();
        // Both channels take the same length at the same time, which keeps left and right aligned.
        // The lists belong to the providers' current recording, so clearInfo has to wait until
        // both are inserted.
        leftAudioEditController_->insertExistedAudioListRangeLengthAtTime(
            leftRecordDataProvider_->recordingAudioList().get(), length, recordStart_);
        rightAudioEditController_->insertExistedAudioListRangeLengthAtTime(
            rightRecordDataProvider_->recordingAudioList().get(), length, recordStart_);
        leftRecordDataProvider_->clearInfo();
        rightRecordDataProvider_->clearInfo();
        // The recorded stretch is now part of the channels' lists, so the pane's separate record
        // length returns to zero before the sizes and views are updated.
        pane->updateRecordLength(0.0);
        recordTimer_->stop();
        previewTimer_->stop();
        updateResizeRatio();
        pane->correctBackgroundViewSize();
        pane->updatePreview();
        pane->updatePreivewFrame();
        pane->updateBackgroundView();
        setOperationStatus(Idle);
        registerRefreshForUndo();
    }
    // Leaves the line at the end of the inserted audio, so another recording continues from there.
    pane->updateRecordLineValue(recordStart_ + length);
    updateDataSourceLengthValidation();
}

void EditWindowController::selectAudioDevice() {
    const int index = popAudioDevices_->currentIndex();
    // The index is -1 when nothing is selected. The row number picks the device, so the box and
    // aryAudioDevices_ must keep the same order.
    if (index < 0 || index >= aryAudioDevices_.size()) return;
    audioRecordControl_->configAudioDevice(aryAudioDevices_.at(index));
}

void EditWindowController::setRecordAudioVolume() {
    const int value = sldRecordAudioVolume_->value();
    lblRecordAudioVolume_->setText(QString::asprintf("%d%%", value));
    // The factor 1.0 forces floating-point division: 75 gives 0.75, where integer division would
    // give 0.
    audioRecordControl_->setRecordVolume(value * 1.0 / 100);
}

void EditWindowController::showAudioLevel() {
    if (!audioRecordControl_) return;
    // Moves each level one place towards the front, dropping the oldest and freeing the last place
    // for the new one.
    std::copy(g_levelBuiltIns.begin() + 1, g_levelBuiltIns.end(), g_levelBuiltIns.begin());
    g_levelBuiltIns.back() = audioRecordControl_->audioLevelValue();
    // The weights add up to 1 with the newest level heaviest, so a steady 0.2 stays 0.2 and
    // becomes 0.8 after the factor 4. When the input jumps from 0 to 0.2, the first new sample
    // gives 0.4 and the fifth gives 0.8.
    const double smoothed = 0.5 * g_levelBuiltIns[4] + 0.2 * g_levelBuiltIns[3] +
                            0.15 * g_levelBuiltIns[2] + 0.1 * g_levelBuiltIns[1] +
                            0.05 * g_levelBuiltIns[0];
    // The meter polls getCurrentIndicatorDisplayRatio.
    fBuiltInLevel_ = static_cast<float>(smoothed) * 4;
}
