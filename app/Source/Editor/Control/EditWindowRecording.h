#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <array>
#include <functional>
#include <memory>
#include <thread>

class AudioDataManager;
class AudioEditController;
class AudioEditViewController;
class AudioRecordControl;
class EditDocumentHost;
class QTimer;
class RecordDataProvider;
class UndoManager;

// Recording into the editor's document: a new file in the workspace while the waveforms show it
// growing at the edit line, inserted into both channels as one undo step when it stops; also the
// input device, the input volume and the smoothed level the window's meter shows. Owned by the
// window; everything it is handed belongs to the window and outlives it. The store and the
// workspace may be missing, and then nothing is recorded.
//
// Threads: UI thread only, the timers included, except loading the finished recording into the
// store: that decodes and writes its channel files on a worker (one at a time), and hands the
// insertion back with a queued call. Until then the document stays in its recording status.
// The destructor waits for the worker.
class EditWindowRecording : public QObject {
    Q_OBJECT
public:
    struct Parts {
        AudioEditViewController& pane;
        AudioEditController& left;
        AudioEditController& right;
        RecordDataProvider& leftProvider;
        RecordDataProvider& rightProvider;
        AudioRecordControl& recordControl;
        UndoManager& undoManager;
        AudioDataManager* store;
        QString workspacePath;
    };

    EditWindowRecording(EditDocumentHost& host, Parts parts, QObject* parent = nullptr);
    ~EditWindowRecording() override;

    // Starts when idle, stops when recording.
    void recordOrStopAction();
    // Only when idle. The edit lists change only at the stop.
    void startRecordingAction();
    // Only while recording. Stops the capture, loads the file on a worker and then inserts the
    // recording at the edit line of its start into both channels, one undo step, as long as the
    // frames actually recorded (the clock's length when the file cannot be decoded).
    // `inserted` (may be empty) is told when it is in.
    void stopRecordingAction(std::function<void()> inserted = {});
    // The recording has stopped and its file is being loaded.
    bool isFinishing() const { return finishWorker_ != nullptr; }
    // The record timer's action.
    void updateRecordInformation();
    // The preview timer's action.
    void updatePreviewInformation();

    // The input devices' names; the first is chosen.
    QStringList fillAudioDevices();
    // Nothing for an index outside the devices.
    void selectAudioDevice(int index);
    // Whether an input is chosen. Without one nothing is recorded: the sound server's default
    // source may be the computer's own output, which is not what the window shows.
    bool hasInputDevice() const { return !chosenDeviceID_.isEmpty(); }
    // 0..100.
    void setRecordAudioVolume(int percent);
    // The level timer's action.
    void showAudioLevel();
    float builtInLevel() const { return fBuiltInLevel_; }

    // The file the running recording goes to; empty when not recording.
    QString recordPath() const { return recordPath_; }
    // Seconds: the edit line where the recording goes in.
    double recordStart() const { return recordStart_; }
    double tempRecordLineTime() const { return tempRecordLineTime_; }

signals:
    // Recording started (true) or stopped (false): undo protection and the window's buttons.
    void recordingChanged(bool recording);
    // The chosen input was gone when recording was to start: the list was read again.
    void audioDevicesChanged(const QStringList& names);
    // The finished recording is being loaded (true) or no longer is: the window's busy bar.
    void loadingChanged(bool loading);

private:
    void makeRecordPath();
    void chooseDevice(const QVariantMap& device);
    bool chosenDeviceIsPresent() const;
    void insertRecording(double length, const std::function<void()>& inserted);

    EditDocumentHost& host_;
    Parts parts_;

    QString recordPath_;
    double recordStart_ = 0.0;
    double tempRecordLineTime_ = 0.0;
    QTimer* recordTimer_ = nullptr;
    QTimer* previewTimer_ = nullptr;
    QList<QVariantMap> aryAudioDevices_;
    QString chosenDeviceID_; // the sound server's name of the chosen input; empty for none
    // The last five input levels, oldest first: this window's own, so meters do not mix.
    std::array<float, 5> levelBuiltIns_{};
    float fBuiltInLevel_ = 0.0f;
    std::unique_ptr<std::thread> finishWorker_;
};
