#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <array>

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
// Threads: UI thread only, the timers included. Loading the finished recording into the store
// runs on the UI thread too, as the window waits for it.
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
    // Only while recording. Inserts the recording at the edit line of its start into both
    // channels, one undo step.
    void stopRecordingAction();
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

private:
    void makeRecordPath();
    void chooseDevice(const QVariantMap& device);
    bool chosenDeviceIsPresent() const;

    EditDocumentHost& host_;
    Parts parts_;

    QString recordPath_;
    double recordStart_ = 0.0;
    double tempRecordLineTime_ = 0.0;
    QTimer* recordTimer_ = nullptr;
    QTimer* previewTimer_ = nullptr;
    QList<QVariantMap> aryAudioDevices_;
    QString chosenDeviceID_; // the sound server's name of the chosen input; empty for none
    float fBuiltInLevel_ = 0.0f;
};
