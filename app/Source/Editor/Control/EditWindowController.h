#pragma once

#include "AudioData/AudioWaveDataSourceDelegate.h"
#include "Editor/Control/AudioEditViewControllerDelegate.h"
#include "Editor/Control/AudioExportControllerDelegate.h"
#include "View/IndicatorViewDataSource.h"
#include "WndController/FunctionWndController.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class AudioDataManager;
class AudioEditController;
class AudioEditViewController;
class AudioExportController;
class AudioPlayManager;
class AudioRecordControl;
class IndicatorView;
class InsertMuteWindowController;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSlider;
class QTimer;
class RecordDataProvider;
class UndoManager;
class WindowDelegate;

class EditWindowControllerDelegate {
public:
    virtual ~EditWindowControllerDelegate() = default;
    virtual void newDocumentEditAudio() {}
    virtual void editWindowControllerStartUndoProtection() {}
    virtual void editWindowControllerEndUndoProtection() {}
};

// One Audio Editor window, that is one document: two channel controllers with their edit lists,
// the pane with the views, the window's own undo stack, and the commands that tie them together.
// Times are seconds. UI thread only, except mediaSourceAtTime (see AudioWaveDataSourceDelegate).
//
// Set-up, state and availability live in EditWindowController.cpp and its Layout file, the
// editing commands and the clipboard in EditWindowControllerEditing.cpp, opening and dropping
// files in EditWindowControllerOpening.cpp, playback in EditWindowControllerPlayback.cpp,
// recording in EditWindowControllerRecording.cpp, export in EditWindowControllerExport.cpp.
class EditWindowController : public FunctionWndController,
                             public AudioEditViewControllerDelegate,
                             public AudioExportControllerDelegate,
                             public AudioWaveDataSourceDelegate,
                             public IndicatorViewDataSource {
    Q_OBJECT
public:
    // The document's operation status; the pane holds it.
    enum OperationStatus { Recording = 0, Playing = 1, Idle = 2, Exporting = 3 };

    EditWindowController(const QString& windowNibName, AudioDataManager* dataManager);
    ~EditWindowController() override;

    // Numbers the window titles of a run; numbers are never reused.
    static qint64 staticWindowIndex();

    EditWindowControllerDelegate* delegate() const { return delegate_; }
    void setDelegate(EditWindowControllerDelegate* delegate) { delegate_ = delegate; }
    WindowDelegate* windowDelegate() const { return windowDelegate_; }
    void setWindowDelegate(WindowDelegate* delegate) { windowDelegate_ = delegate; }

    // --- owned objects ---
    AudioDataManager* audioDataManager() const { return audioDataManager_; }
    AudioEditController* leftAudioEditController() const { return leftAudioEditController_.get(); }
    AudioEditController* rightAudioEditController() const {
        return rightAudioEditController_.get();
    }
    AudioPlayManager* audioPlayManager() const { return audioPlayManager_.get(); }
    AudioRecordControl* audioRecordControl() const { return audioRecordControl_.get(); }
    RecordDataProvider* leftRecordDataProvider() const { return leftRecordDataProvider_.get(); }
    RecordDataProvider* rightRecordDataProvider() const { return rightRecordDataProvider_.get(); }
    InsertMuteWindowController* insertMuteWndController() const {
        return insertMuteWndController_.get();
    }
    AudioEditViewController* audioEditViewController() const {
        return audioEditViewController_.get();
    }
    UndoManager* undoManager() const { return undoManager_.get(); }
    AudioExportController* audioExportController() const { return audioExportController_.get(); }

    // --- controls ---
    QPushButton* recordOrStop() const { return btnRecordOrStop_; }
    QPushButton* playOrStop() const { return btnPlayOrStop_; }
    QPushButton* seekToLastSplit() const { return btnSeekToLastSplit_; }
    QPushButton* seekToNextSplit() const { return btnSeekToNextSplit_; }
    QPushButton* playLoop() const { return btnPlayLoop_; }
    QPushButton* fadeIn() const { return btnFadeIn_; }
    QPushButton* fadeOut() const { return btnFadeOut_; }
    QPushButton* addSplit() const { return btnAddSplit_; }
    QPushButton* showID3AndSplit() const { return btnShowID3AndSplit_; }
    // Slider values are 0..1 (the widget counts in kSliderSteps).
    QSlider* resizeRaio() const { return sldResizeRatio_; }
    QPushButton* zoomInResizeRatio() const { return btnZoomInResizeRatio_; }
    QPushButton* zoomOutResizeRatio() const { return btnZoomOutResizeRatio_; }
    QLineEdit* currentTime() const { return tldCurrentTime_; }
    QWidget* audioEditView() const { return vAudioEditView_; }
    QWidget* audioPreviewView() const { return vAudioPreviewView_; }
    // Shown while a file is being decoded.
    QProgressBar* openingProgress() const { return openingProgress_; }
    double sliderValue() const;
    void setSliderValue(double value);
    static constexpr int kSliderSteps = 10000;

    // --- state ---
    int operationStatus() const;
    // What the recording, playback and export commands do to the status.
    void setOperationStatus(int status);
    // Document length: the left channel's.
    double lengthOfDataSource() const;
    bool canAcceptFile() const { return canAcceptFile_; }
    bool isShowingSplitAndID3() const { return isShowingSplitAndID3_; }
    // A file chosen with Open is being decoded on a worker.
    bool isOpeningFile() const { return openWorker_ != nullptr; }

    // --- life of the window ---
    void windowDidLoad();
    // A document being recorded into must not be closed.
    bool canCloseWindow();

    // --- availability ---
    bool validateMenuCommand(MenuCommand command) const override;
    void performMenuCommand(MenuCommand command) override;
    bool canStartRecord() const;
    bool canStopRecord() const;
    bool canCutCopyDeleteFade() const;
    bool canPaste() const;
    bool canSelectAllReturnToOrigin() const;
    bool canOpen() const;
    bool canExport() const;
    bool canSplit() const;

    // --- pane delegate ---
    void updateDataSourceLengthValidation() override;
    void updateFadeValidation(bool enable) override;
    void lengthOfDataSourceIsZero() override;
    void updateCurremtTime() override;
    void didDraggingEntered() override;
    bool canAcceptFileWithName(const QString& path) override;
    void didAcceptFileWithNameAtTime(const QString& path, double time) override;

    // --- zoom ---
    void updateResizeRatio();
    void adjustResizeRatio();
    void zoomInResize();
    void zoomOutResize();

    void showSplitID3OrNot();
    void newDocument();
    void updateRecordStatusToDelegate();

    // --- editing (EditWindowControllerEditing.cpp) ---
    void copyAction();
    void cutAction();
    void insertAction();
    void deleteAction();
    void fadeInAction();
    void fadeOutAction();
    void becomeMuteAction();
    // Asks the length in the insert-silence dialog, shown window-modal; returns when it closes.
    void insertMuteAction();
    // The dialog's part done: inserts `length` seconds of silence at the edit line.
    void insertMuteOfLength(double length);
    void splitAction();
    void selectAllAction();
    void returnToOriginAction();
    void equalLeftAndRightAudioListLength();
    // The four refreshes registered around an edit, and the two of edits that keep the length.
    void registerRefreshForUndo();
    void registerShortRefreshForUndo();

    // --- opening and dropping (EditWindowControllerOpening.cpp) ---
    void openAction();
    // Decodes on a worker and inserts on the UI thread; `done` (may be empty) gets whether the
    // file went in, once everything is over.
    void openActionThread(const QString& path, std::function<void(bool)> done = {});

    // --- export (EditWindowControllerExport.cpp) ---
    // The Export command: the settings, the folder chooser, then the export on its worker.
    void exportAudioAction();
    QPushButton* exportButton() const { return btnExport_; }
    // The export's questions (AudioExportControllerDelegate).
    QWidget* exportWindow() override;
    CVFFMovie* exportMovie() override;
    std::vector<AudioExportMark> getExportSplitMarkInfors() override;
    float getAudioLength() override;
    void willStartExporting() override;
    void willEndExporting() override;

    // --- playback (EditWindowControllerPlayback.cpp) ---
    // The play button and the space bar: plays when idle, pauses when playing.
    void playOrStopAction();
    void startPlaying();
    // Also the export's: it pauses playback before exporting.
    void stopPlaying() override;
    void startOrPausePlaying();
    // The loop toggle changed.
    void playLoopAction();
    void seekToLastSplitAction();
    void seekToNextSplitAction();
    void startPlayingAction();
    void pausePlayingAction();
    void updateRunLoopLineEndValue();
    // Also the pane's, when the user clicks during playback.
    void seekOnceWhenPlaying() override;
    // The play timer's action.
    void updatePlayInformation();
    bool isPlayLoop() const;
    double recordStart() const { return recordStart_; }
    double tempRecordLineTime() const { return tempRecordLineTime_; }
    double runLoopEndLineValue() const { return runLoopEndLineValue_; }
    bool isPlayTimerRunning() const;
    // What the window last said about the sound server (empty: nothing).
    QString soundServerMessage() const { return soundServerMessage_; }

    // --- recording into the document (EditWindowControllerRecording.cpp) ---
    void recordOrStopAction();
    void startRecording();
    void stopRecording();
    // Records into a new file of the workspace; the edit lists change only at the stop.
    void startRecordingAction();
    // Inserts the recording at the edit line of its start into both channels, one undo step.
    void stopRecordingAction();
    // The record timer's action.
    void updateRecordInformation();
    // The preview timer's action.
    void updatePreviewInformation();
    void selectAudioDevice();
    void setRecordAudioVolume();
    // The level timer's action: the meter shows a smoothed input level.
    void showAudioLevel();
    // The file the running recording goes to; empty when not recording.
    QString recordPath() const { return recordPath_; }
    QComboBox* audioDevices() const { return popAudioDevices_; }
    QSlider* recordAudioVolume() const { return sldRecordAudioVolume_; }
    QLabel* recordAudioVolumeLabel() const { return lblRecordAudioVolume_; }
    float builtInLevel() const { return fBuiltInLevel_; }

    // Called on the playback (or export) thread: never waits for the UI thread.
    void mediaSourceAtTime(double time, std::vector<AudioSourceItem>& items) override;
    double getCurrentIndicatorDisplayRatio(IndicatorView* view) override;

protected:
    bool windowShouldClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Every registration made while it lives lands in one step of the window's undo stack.
    class UndoGroup {
    public:
        explicit UndoGroup(UndoManager& undoManager);
        ~UndoGroup();
        UndoGroup(const UndoGroup&) = delete;
        UndoGroup& operator=(const UndoGroup&) = delete;

    private:
        UndoManager& undoManager_;
    };

    QWidget* makeControlBar();
    QWidget* makePlayBackGroup(QWidget* parent);
    QWidget* makeEditGroup(QWidget* parent);
    QWidget* makeZoomGroup(QWidget* parent);
    QWidget* makeRecordGroup(QWidget* parent);
    void setButtonImages(QPushButton* button, const QString& image, const QString& alternate);
    void fillAudioDevices();
    void enablePlaybackButtons(bool enable);
    void keyDown(int key);
    void connectPlaybackControls();
    void connectRecordingControls();
    void setRecordingButtons(bool recording);
    void makeRecordPath();
    void setPlayButtonPlaying(bool playing);
    // Said once per window: nothing is heard without a sound server.
    void reportNoSoundServer();

    // Both for the channels the edit channel chooses, left first.
    void forEditChannels(const std::function<void(AudioEditController&)>& edit);
    // Fade in, fade out and mute: one undo group over the selected span of the edit channels,
    // then the overview and waveforms redrawn; mute also clears the selection.
    void editSelectedSpan(const std::function<void(AudioEditController&, double, double)>& edit,
                          bool clearSelection);
    void refreshAfterEdit(bool clear);
    // Decodes `path` on a worker; the answer comes back on the UI thread.
    void decodeOnWorker(const QString& path, std::function<void(bool)> answer);
    void finishOpening(const QString& path, bool decoded, const std::function<void(bool)>& done);
    void showOpeningProgress(bool show);
    void makeExportController();
    void enableControlsAroundExport(bool enable);

    EditWindowControllerDelegate* delegate_ = nullptr;
    WindowDelegate* windowDelegate_ = nullptr;

    AudioDataManager* audioDataManager_ = nullptr;
    std::unique_ptr<UndoManager> undoManager_;
    std::unique_ptr<AudioEditController> leftAudioEditController_;
    std::unique_ptr<AudioEditController> rightAudioEditController_;
    std::unique_ptr<AudioPlayManager> audioPlayManager_;
    std::unique_ptr<AudioRecordControl> audioRecordControl_;
    std::unique_ptr<RecordDataProvider> leftRecordDataProvider_;
    std::unique_ptr<RecordDataProvider> rightRecordDataProvider_;
    std::unique_ptr<InsertMuteWindowController> insertMuteWndController_;
    std::unique_ptr<AudioEditViewController> audioEditViewController_;
    // The export: its settings, engine and progress sheet.
    std::unique_ptr<AudioExportController> audioExportController_;
    QList<QVariantMap> aryAudioDevices_;

    bool canAcceptFile_ = false;
    bool isShowingSplitAndID3_ = false;
    float fBuiltInLevel_ = 0.0f;
    // The worker decoding a file chosen with Open; joined when it hands back or the window goes.
    std::unique_ptr<std::thread> openWorker_;

    // Playback: where the run started, the last position the timer saw, the segment's end.
    double recordStart_ = 0.0;
    double tempRecordLineTime_ = 0.0;
    double runLoopEndLineValue_ = 0.0;
    QTimer* playTimer_ = nullptr;
    // The edit channel playback reads; fixed while playing, so the playback thread never reads
    // the overlay.
    std::atomic<int> playEditType_{2};
    QString soundServerMessage_;
    // Recording: the file and the timers that grow the recording and refresh the overview.
    QString recordPath_;
    QTimer* recordTimer_ = nullptr;
    QTimer* previewTimer_ = nullptr;

    QPushButton* btnRecordOrStop_ = nullptr;
    QPushButton* btnPlayOrStop_ = nullptr;
    QPushButton* btnSeekToLastSplit_ = nullptr;
    QPushButton* btnSeekToNextSplit_ = nullptr;
    QPushButton* btnPlayLoop_ = nullptr;
    QPushButton* btnFadeIn_ = nullptr;
    QPushButton* btnFadeOut_ = nullptr;
    QPushButton* btnAddSplit_ = nullptr;
    QPushButton* btnShowID3AndSplit_ = nullptr;
    QSlider* sldResizeRatio_ = nullptr;
    QPushButton* btnZoomInResizeRatio_ = nullptr;
    QPushButton* btnZoomOutResizeRatio_ = nullptr;
    QLineEdit* tldCurrentTime_ = nullptr;
    QWidget* vAudioEditView_ = nullptr;
    QWidget* vAudioPreviewView_ = nullptr;
    QWidget* vPlayBack_ = nullptr;
    QComboBox* popAudioDevices_ = nullptr;
    QSlider* sldRecordAudioVolume_ = nullptr;
    QLabel* lblRecordAudioVolume_ = nullptr;
    IndicatorView* levelBuiltInAudio_ = nullptr;
    // Holds the Export button.
    QWidget* accessoryView_ = nullptr;
    QPushButton* btnExport_ = nullptr;
    QProgressBar* openingProgress_ = nullptr;
};
