#pragma once

#include "AudioData/RecordingConversion.h"
#include "View/IndicatorViewDataSource.h"
#include "View/StatusLineLabel.h"
#include "WndController/FunctionWndController.h"

#include <QDateTime>
#include <QRect>
#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <thread>
#include <vector>

class AudioRecorder;
class IndicatorView;
class PlayingApplications;
class RecordTimerOptionsView;
class UnattendedRecording;
class NSBoxForBack;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QVariantAnimation;
class ResultLineView;
class RecordingBackView;
class ShowRecordTimerView;
class WaittingAudioConvertWndController;

class AudioRecordWndControllerDelegate {
public:
    virtual ~AudioRecordWndControllerDelegate() = default;
    virtual void showGuideWnd() {}
};

// The Audio Recorder window: records the built-in input, the computer's own audio or both
// into hidden WAV files in the save folder, and when a recording stops converts it on a thread
// of its own (one per recording) into MP3, M4A or WAV. In auto-split mode (computer audio
// alone) every stretch of sound between silences becomes its own file.
//
// Everything here runs on the UI thread except newThreadConvertAudio, which works only from
// its job and hands back through queued calls. The destructor waits for running conversions,
// so a recording is never left half converted.
class AudioRecordWndController : public FunctionWndController, public IndicatorViewDataSource {
    Q_OBJECT
public:
    enum StateType { kReady = 0, kWaitingForAudio = 1, kRecording = 2, kNoSource = 3 };
    static constexpr float kWaitingDialogSeconds = 320.0f;

    // Asks whether the computer's own audio can be captured (the add-on's helper, once).
    using CaptureSystemAudio = bool (*)();

    explicit AudioRecordWndController(AudioRecordWndControllerDelegate* delegate = nullptr,
                                      CaptureSystemAudio startCaptureSystemAudio = nullptr);
    ~AudioRecordWndController() override;

    AudioRecordWndControllerDelegate* delegate() const { return delegate_; }
    void setDelegate(AudioRecordWndControllerDelegate* delegate) { delegate_ = delegate; }

    int stateType() const { return stateType_; }
    void setStateType_(int stateType);
    // The folder the recordings are saved to; made when missing. Not kept in the settings.
    QString audioSavePath() const { return audioSavePath_; }
    void setAudioSavePath(const QString& folder);
    // The user's Music folder (links resolved) plus the application identifier.
    static QString defaultSavePath();

    // Actions of the controls.
    void chooseBuiltInAudio();
    void chooseRecordComputerAudio();
    void choseAutoSplit();
    void ChooseAudioDevice();
    void choseSplitTimeMS() {}
    void chooseAutoFilterAudio();
    // "Everything it plays" or "An application…" and which one: the computer audio's capture.
    void chooseComputerSource();
    void openSavePath();
    void chooseSavePath();
    void startAndStopRecord();

    double getCurrentIndicatorDisplayRatio(IndicatorView* view) override;
    void showGuideWnd();
    void animationDidStopFinished(QPropertyAnimation* animation, bool finished) override;

    // Steps of recording and converting.
    void splitTimer();
    void startRecord();
    // False when nothing is saved (no recording, or one shorter than the filter time).
    bool stopRecord();
    void stopAfterWriteError(bool builtInFailed);
    void showRecordTime(float seconds);
    void recordingTimer();
    void exportAudioFromPathPath2ExportPath(const QString& path1, const QString& path2,
                                            const QString& exportPath);
    // On the conversion thread.
    void newThreadConvertAudio(const RecordConvertJob& job, uint64_t id);
    void showAudioLevel();
    QString getExtensionOfFromat() const;
    static QString extensionForFormatIndex(int index);
    void flushRecordSourceBoxFrame();
    void flushInterfaceWithUserDefaultData();
    void saveInterfaceToUserDefaultData();

    // "folder/NAME.ext", or with the date run into the name when that exists
    // ("AudioRecord2014-05-01 10_20_30.mp3"). A clash left then is settled when the file is
    // moved into place.
    static QString outputPathForName(const QString& folder, const QString& name,
                                     const QString& extension, const QDateTime& now);
    // Why the typed name cannot name a file in the save folder; empty when it can.
    static QString fileNameProblem(const QString& name);
    // Where recordings go when the save folder cannot be written: $XDG_DATA_HOME (by default
    // ~/.local/share) /Tessaro/Recordings, which outlives the workspace.
    static QString fallbackRecordingFolder();
    // The folder of the recording that runs or was last started.
    QString recordingFolder() const { return recordingFolder_; }

    // Conversions started and not yet handed back.
    int pendingConversions() const { return int(conversionThreads_.size()); }

    QCheckBox* btnChooseRecordBuilt() const { return btnChooseRecordBuilt_; }
    QCheckBox* btnChooseRecordComputerAudio() const { return btnChooseRecordComputerAudio_; }
    QCheckBox* btnChooseAutoSplit() const { return btnChooseAutoSplit_; }
    QCheckBox* btnKeepEachSource() const { return btnKeepEachSource_; }
    QComboBox* popComputerSource() const { return popComputerSource_; }
    // The applications playing now; each item's data is the application's name.
    QComboBox* popApplications() const { return popApplications_; }
    RecordTimerOptionsView* timerOptions() const { return timerOptions_; }
    // The timed or rolling recording that runs or waits for its start, or nullptr.
    UnattendedRecording* unattendedRecording() const { return unattended_.get(); }
    QComboBox* popBuiltInDevices() const { return popBuiltInDevices_; }
    QComboBox* popSplitTimeMS() const { return popSplitTimeMS_; }
    QComboBox* popAudioFormat() const { return popAudioFormat_; }
    QComboBox* popAudioBitRate() const { return popAudioBitRate_; }
    QComboBox* popAudioSampleRate() const { return popAudioSampleRate_; }
    QComboBox* popFilterTime() const { return popFilterTime_; }
    QCheckBox* btnAutoFilter() const { return btnAutoFilter_; }
    QCheckBox* btnShowInFinder() const { return btnShowInFinder_; }
    QPushButton* btnStartRecord() const { return btnStartRecord_; }
    QLabel* lblBtnRecordTip() const { return lblBtnRecordTip_; }
    StatusLineLabel* lblRecordState() const { return lblRecordState_; }
    QLabel* lblSavePath() const { return lblSavePath_; }
    QLineEdit* lblName() const { return lblName_; }
    IndicatorView* levelBuiltInAudio() const { return levelBuiltInAudio_; }
    IndicatorView* levelComputerAudio() const { return levelComputerAudio_; }
    ShowRecordTimerView* showRecordTimerView() const { return showRecordTimerView_; }
    RecordingBackView* recordingBackView() const { return recordingBackView_; }
    NSBoxForBack* boxRecordSource() const { return boxRecordSource_; }
    WaittingAudioConvertWndController* waittingAudioConvertWndController() const {
        return waittingAudioConvertWndController_.get();
    }
    AudioRecorder* audioBuiltInRecorder() const { return audioBuiltInRecorder_.get(); }
    AudioRecorder* audioComputerRecorder() const { return audioComputerRecorder_.get(); }
    const std::vector<std::map<std::string, std::string>>& audioDevices() const {
        return aryAudioDevices_;
    }
    const QRect& boxBigFrame() const { return BoxBigFrame; }
    const QRect& boxSmallFrame() const { return BoxSmallFrame; }

signals:
    // A conversion has ended (on the UI thread), with what it saved or kept.
    void conversionFinished(const RecordConvertResult& result);

protected:
    bool windowShouldClose() override;
    // What the last recording saved and where; made on first use.
    ResultLineView* resultLine();

private:
    void buildWindow();
    QWidget* buildSourceBox(QWidget* parent);
    QWidget* buildSettingsPanel(QWidget* parent);
    QWidget* buildRecordPanel(QWidget* parent);
    void connectActions();
    void fillMenus();
    void setRecordButtonRecording(bool recording);
    void showCover(bool shown);
    void stopSplitTimer();
    // The save folder when it can be written, else the fallback folder (made when missing);
    // empty when neither can be.
    QString writableRecordingFolder() const;
    QString temporaryRecordingPath(const char* prefix) const;
    bool beginRecorder(AudioRecorder& recorder, const char* prefix, QString* path);
    void startConvert();
    void finishExport(const RecordConvertResult& result, uint64_t id);
    void endConvertAudio();
    void showStateMessage(const QString& text, bool problem);
    void refreshApplications();
    QString chosenApplication() const;
    // With a timer or rolling rule on, the recording runs by itself (no question, no dialog)
    // until its rules, or the record button, stop it.
    void startUnattended();
    void unattendedFinished();
    uint64_t nowNanoseconds() const;

    AudioRecordWndControllerDelegate* delegate_ = nullptr;
    CaptureSystemAudio startCaptureSystemAudio_ = nullptr;

    NSBoxForBack* boxRecordSource_ = nullptr;
    QCheckBox* btnChooseRecordBuilt_ = nullptr;
    QCheckBox* btnChooseRecordComputerAudio_ = nullptr;
    QCheckBox* btnChooseAutoSplit_ = nullptr;
    QCheckBox* btnKeepEachSource_ = nullptr;
    QComboBox* popBuiltInDevices_ = nullptr;
    QComboBox* popComputerSource_ = nullptr;
    QComboBox* popApplications_ = nullptr;
    RecordTimerOptionsView* timerOptions_ = nullptr;
    PlayingApplications* playingApplications_ = nullptr;
    std::unique_ptr<UnattendedRecording> unattended_;
    QString storedApplication_; // the one chosen last time, until it plays
    bool waitingShown_ = false; // the state line tells a wait for the capture
    QComboBox* popSplitTimeMS_ = nullptr;
    QLabel* lblSplitTip1_ = nullptr;
    QLabel* lblSplitTip2_ = nullptr;
    IndicatorView* levelBuiltInAudio_ = nullptr;
    IndicatorView* levelComputerAudio_ = nullptr;
    ShowRecordTimerView* showRecordTimerView_ = nullptr;
    QLineEdit* lblName_ = nullptr;
    QLabel* lblSavePath_ = nullptr;
    StatusLineLabel* lblRecordState_ = nullptr;
    QComboBox* popAudioFormat_ = nullptr;
    QComboBox* popAudioBitRate_ = nullptr;
    QComboBox* popAudioSampleRate_ = nullptr;
    QComboBox* popFilterTime_ = nullptr;
    QCheckBox* btnAutoFilter_ = nullptr;
    QCheckBox* btnShowInFinder_ = nullptr;
    QPushButton* btnStartRecord_ = nullptr;
    QLabel* lblBtnRecordTip_ = nullptr;
    QWidget* recordControlBackView_ = nullptr;
    QWidget* rightControlBackView_ = nullptr;
    RecordingBackView* recordingBackView_ = nullptr;
    QVariantAnimation* boxAnimation_ = nullptr;

    int stateType_ = kReady;
    float fBuiltInLevel_ = 0;
    float fComputerLevel_ = 0;
    uint64_t startNoAudioTime_ = 0; // nanoseconds, monotonic
    uint64_t startTime_ = 0;        // nanoseconds, monotonic
    QTimer* autoSplitTimer_ = nullptr;
    QTimer* recordTimer_ = nullptr;
    QTimer* levelTimer_ = nullptr;
    // Newest reading first.
    std::array<float, 5> builtInLevelHistory_{};
    std::array<float, 5> computerLevelHistory_{};

    std::unique_ptr<AudioRecorder> audioComputerRecorder_;
    std::unique_ptr<AudioRecorder> audioBuiltInRecorder_;
    std::vector<std::map<std::string, std::string>> aryAudioDevices_;
    QString strBuiltInRecordPath_;
    QString strComputerRecordPath_;
    QString recordingFolder_; // captures and the output of the current recording
    QString audioSavePath_;
    // The record button stops (its caption reads "Stop Record"): from the press that started
    // until the press that stops, whether or not audio is being written.
    bool recordButtonStops_ = false;
    QRect BoxBigFrame;
    QRect BoxSmallFrame;

    std::unique_ptr<WaittingAudioConvertWndController> waittingAudioConvertWndController_;
    // One thread per finished recording, joined when it hands back.
    std::map<uint64_t, std::thread> conversionThreads_;
    uint64_t nextConversionId_ = 0;
    ResultLineView* resultLine_ = nullptr;
};
