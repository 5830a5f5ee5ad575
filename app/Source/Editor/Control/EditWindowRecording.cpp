/*
 * Captures audio into a growing preview and then splices it into the edited document. Starting
 * opens the capture, gives both channel providers a zero-length list for the new file and puts the
 * document into its recording status; two timers then read the captured length and redraw the
 * pane. Stopping hands the finished file to a worker thread, whose queued answer runs
 * insertRecording back on the UI thread. The status stays Recording until that insertion, so
 * finishWorker_ is what tells a running capture from one being loaded. A third timer feeds the
 * level meter whether or not anything is recorded.
 */
#include "Editor/Control/EditWindowRecording.h"

#include "AudioData/AudioDataManager.h"
#include "AudioData/AudioRecordControl.h"
#include "AudioData/SpectrogramStore.h"
#include "Control/ToolControl.h"
#include "Editor/Control/AudioEditController.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/EditDocumentHost.h"
#include "Editor/Control/RecordDataProvider.h"
#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/Model/AudioReferenceList.h"
#include "Editor/Model/AudioReferenceListItem.h"
#include "Editor/Model/UndoManager.h"

#include <QDir>
#include <QTimer>

#include <algorithm>
#include <array>

namespace {

// Integer division gives 83 ms, about twelve updates a second.
constexpr int kRecordTimerInterval = 1000 / 12;
constexpr int kPreviewTimerInterval = 1000;
constexpr int kLevelTimerInterval = 20;

} // namespace

EditWindowRecording::EditWindowRecording(EditDocumentHost& host, Parts parts, QObject* parent)
    : QObject(parent), host_(host), parts_(std::move(parts)) {
    // The record and preview timers run only between start and stop. The level timer needs no
    // member, since it runs for as long as this object, its parent, lives.
    recordTimer_ = new QTimer(this);
    recordTimer_->setInterval(kRecordTimerInterval);
    connect(recordTimer_, &QTimer::timeout, this, &EditWindowRecording::updateRecordInformation);
    previewTimer_ = new QTimer(this);
    previewTimer_->setInterval(kPreviewTimerInterval);
    connect(previewTimer_, &QTimer::timeout, this, &EditWindowRecording::updatePreviewInformation);
    auto* levelTimer = new QTimer(this);
    levelTimer->setInterval(kLevelTimerInterval);
    connect(levelTimer, &QTimer::timeout, this, &EditWindowRecording::showAudioLevel);
    levelTimer->start();
}

// Destroying a std::thread that is still joinable ends the program, so a load in progress is
// waited for here, however long it takes.
EditWindowRecording::~EditWindowRecording() {
    // The worker only loads into the store; its queued answer goes with this object.
    if (finishWorker_ && finishWorker_->joinable()) finishWorker_->join();
}

// While a finished recording loads, the status is still Recording, so another press goes to the
// stop, which returns at once through isFinishing().
void EditWindowRecording::recordOrStopAction() {
    if (host_.operationStatus() == DocumentStatus::Recording)
        stopRecordingAction();
    else
        startRecordingAction();
}

// A tick of 123456 gives 123456.wav in the workspace; the channel IDs are this path with _0 and _1
// appended.
void EditWindowRecording::makeRecordPath() {
    const int64_t ticks = ToolControl::monotonicTick();
    recordPath_ = QDir(parts_.workspacePath)
                      .filePath(QString::asprintf("%lld.wav", static_cast<long long>(ticks)));
}

void EditWindowRecording::startRecordingAction() {
    // Not while playing or exporting either.
    if (host_.operationStatus() != DocumentStatus::Idle || !parts_.store || isFinishing()) return;
    // Never another source than the one shown: an input unplugged since is not replaced.
    if (!hasInputDevice()) return;
    if (!chosenDeviceIsPresent()) {
        // Reading the list again also chooses its first entry. The start still ends here, so the
        // user sees the new choice before a second press records from it.
        emit audioDevicesChanged(fillAudioDevices());
        host_.availabilityChanged();
        return;
    }
    // The capture is told its target before it starts. If the start fails the path is cleared
    // again, so a path that is set keeps meaning a recording under way.
    makeRecordPath();
    parts_.recordControl.setSaveRecordAudioPath(recordPath_);
    // Started first: without a sound server nothing changes but the message.
    if (!parts_.recordControl.startRecord()) {
        recordPath_.clear();
        host_.reportNoSoundServer();
        return;
    }
    host_.closeSplitAndID3Panel();
    emit recordingChanged(true);

    AudioEditViewController& pane = parts_.pane;
    // What the start registers forms one group, with a refresh registered as its first and its
    // last entry.
    UndoManager::Group group(parts_.undoManager);
    host_.registerRefreshForUndo();
    host_.setOperationStatus(DocumentStatus::Recording);
    // Both providers begin with an item of zero length that updateRangeLength stretches later. The
    // IDs match those the store is asked for once the file is loaded.
    for (auto [provider, suffix] :
         {std::pair{&parts_.leftProvider, "_0"}, std::pair{&parts_.rightProvider, "_1"}}) {
        const QString listID = recordPath_ + QLatin1String(suffix);
        const AudioReferenceListItem head(listID, 0.0, 0.0);
        provider->setupInfoWithListIDList(
            listID, std::shared_ptr<AudioReferenceList>(
                        AudioReferenceList::baseReferenceListWithHeadItem(&head)));
    }
    // Kept for the stop: the line shown moves along with the recording, but the insertion has to
    // go in where it began.
    recordStart_ = pane.getEditInsertingLineOfTime();
    pane.updateRecordStart(recordStart_);
    recordTimer_->start();
    previewTimer_->start();
    tempRecordLineTime_ = recordStart_;
    pane.updatePreview();
    pane.updatePreivewFrame();
    pane.updateBackgroundView();
    host_.registerRefreshForUndo();
}

void EditWindowRecording::updateRecordInformation() {
    if (host_.operationStatus() != DocumentStatus::Recording || isFinishing()) return;
    if (parts_.recordControl.hasWriteError()) {
        stopRecordingAction();
        const QString why = parts_.recordControl.writeError();
        host_.showStateMessage(
            tr("Recording stopped: %1. What was recorded until then is in the "
               "document.")
                .arg(why.isEmpty() ? tr("the recording could not be written") : why));
        return;
    }
    // The length is the total so far, not an increment, so a late tick loses nothing. A start at
    // 10 s with 2.5 s captured puts the line at 12.5 s.
    const double length = parts_.recordControl.recordAudioLength();
    parts_.leftProvider.updateRangeLength(length);
    parts_.rightProvider.updateRangeLength(length);
    AudioEditViewController& pane = parts_.pane;
    pane.updateRecordLength(length);
    host_.updateResizeRatio();
    pane.updateRecordLineValue(tempRecordLineTime_ + length);
    pane.updatePreivewFrame();
    pane.correctBackgroundViewSize();
    host_.updateCurremtTime();
}

void EditWindowRecording::updatePreviewInformation() {
    if (host_.operationStatus() == DocumentStatus::Recording) parts_.pane.updatePreview();
}

void EditWindowRecording::stopRecordingAction(std::function<void()> inserted) {
    if (host_.operationStatus() != DocumentStatus::Recording || isFinishing()) return;
    // Read first: stopping resets it.
    const double clockLength = parts_.recordControl.recordAudioLength();
    parts_.recordControl.stopRecord();
    recordTimer_->stop();
    previewTimer_->stop();
    emit loadingChanged(true);
    // An hour of recording is gigabytes of channel files: written off the UI thread.
    AudioDataManager* store = parts_.store;
    const QString path = recordPath_;
    // The worker gets its own copies of the store pointer and the path and touches no member. Its
    // answer is queued, so even an instant load is handled after finishWorker_ has been assigned.
    finishWorker_ = std::make_unique<std::thread>([this, store, path, clockLength, inserted] {
        double length = clockLength;
        if (store->loadAudioDataFromPath(path)) {
            const double recorded = store->audioLengthForIDStringTag(path + QStringLiteral("_0"));
            if (recorded > 0) length = recorded;
            store->spectrograms().precompute(store->findAudioDataItem(path + QStringLiteral("_0")));
        }
        QMetaObject::invokeMethod(
            this, [this, length, inserted] { insertRecording(length, inserted); },
            Qt::QueuedConnection);
    });
}

// Runs on the UI thread as the second half of the stop. The worker has already posted its answer,
// so the join is short, and resetting the pointer ends isFinishing().
void EditWindowRecording::insertRecording(double length, const std::function<void()>& inserted) {
    if (finishWorker_ && finishWorker_->joinable()) finishWorker_->join();
    finishWorker_.reset();
    emit loadingChanged(false);
    emit recordingChanged(false);
    recordPath_.clear();

    // The item grows to the length inserted, so both lists of a channel stay equally long.
    parts_.leftProvider.updateRangeLength(length);
    parts_.rightProvider.updateRangeLength(length);

    AudioEditViewController& pane = parts_.pane;
    {
        // Both channels, the marks and the return to Idle share one group, so a single undo takes
        // back the whole recording and the channels cannot drift apart.
        UndoManager::Group group(parts_.undoManager);
        host_.registerRefreshForUndo();
        parts_.left.insertExistedAudioListRangeLengthAtTime(
            parts_.leftProvider.recordingAudioList().get(), length, recordStart_);
        parts_.right.insertExistedAudioListRangeLengthAtTime(
            parts_.rightProvider.recordingAudioList().get(), length, recordStart_);
        pane.splitMarkInforManager()->moveMarksForInsertionAtTime(recordStart_, length);
        // Cleared only after the insertion, which reads the providers' lists; the zero record
        // length then takes the growing preview out of the pane.
        parts_.leftProvider.clearInfo();
        parts_.rightProvider.clearInfo();
        pane.updateRecordLength(0.0);
        host_.updateResizeRatio();
        pane.correctBackgroundViewSize();
        pane.updatePreview();
        pane.updatePreivewFrame();
        pane.updateBackgroundView();
        host_.setOperationStatus(DocumentStatus::Idle);
        host_.registerRefreshForUndo();
    }
    // Leaves the line at the end of the new audio: 4 s inserted at 10 s gives 14 s.
    pane.updateRecordLineValue(recordStart_ + length);
    host_.updateDataSourceLengthValidation();
    // Called last, when the document is idle again and holds the recording.
    if (inserted) inserted();
}

// Choosing the first device replaces an earlier choice. With no devices the ID stays empty, which
// keeps a recording from starting.
QStringList EditWindowRecording::fillAudioDevices() {
    aryAudioDevices_ = parts_.recordControl.audioInputDevices();
    QStringList names;
    for (const QVariantMap& device : aryAudioDevices_)
        names.append(device.value(QStringLiteral("DeviceName")).toString());
    chosenDeviceID_.clear();
    if (!aryAudioDevices_.isEmpty()) chooseDevice(aryAudioDevices_.front());
    return names;
}

// The index counts in the list as last read by fillAudioDevices, in the order of the names it
// returned.
void EditWindowRecording::selectAudioDevice(int index) {
    if (index < 0 || index >= aryAudioDevices_.size()) return;
    chooseDevice(aryAudioDevices_.at(index));
}

void EditWindowRecording::chooseDevice(const QVariantMap& device) {
    chosenDeviceID_ = device.value(QStringLiteral("DeviceID")).toString();
    parts_.recordControl.configAudioDevice(device);
}

// Asks for the devices afresh and leaves aryAudioDevices_ alone, so indexes already shown stay
// valid.
bool EditWindowRecording::chosenDeviceIsPresent() const {
    const QList<QVariantMap> now = parts_.recordControl.audioInputDevices();
    return std::any_of(now.begin(), now.end(), [this](const QVariantMap& device) {
        return device.value(QStringLiteral("DeviceID")).toString() == chosenDeviceID_;
    });
}

// 75 becomes 0.75; the value is not clamped here.
void EditWindowRecording::setRecordAudioVolume(int percent) {
    parts_.recordControl.setRecordVolume(percent * 1.0 / 100);
}

void EditWindowRecording::showAudioLevel() {
    // Shifts the levels one place towards the front, dropping the oldest. Copying forwards is
    // correct for this overlap because the target starts before the source.
    std::copy(levelBuiltIns_.begin() + 1, levelBuiltIns_.end(), levelBuiltIns_.begin());
    // Without a chosen input the capture hears the default source: not what the box shows.
    levelBuiltIns_.back() = hasInputDevice() ? parts_.recordControl.audioLevelValue() : 0.0f;
    // The weights add up to 1, so a steady level of 0.1 reads 0.4 after the factor of 4. At 20 ms
    // a tick, a single peak of 0.2 reads 0.4, 0.16, 0.12, 0.08, 0.04 and then 0.
    const double smoothed = 0.5 * levelBuiltIns_[4] + 0.2 * levelBuiltIns_[3] +
                            0.15 * levelBuiltIns_[2] + 0.1 * levelBuiltIns_[1] +
                            0.05 * levelBuiltIns_[0];
    // The meter polls the window, which answers this.
    fBuiltInLevel_ = static_cast<float>(smoothed) * 4;
}
