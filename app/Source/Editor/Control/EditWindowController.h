#pragma once

#include "AudioData/AudioSourceItem.h"
#include "Editor/Control/AudioEditPasteboard.h"
#include "Editor/Control/AudioEditViewControllerDelegate.h"
#include "Editor/Control/AudioExportController.h"
#include "Editor/Control/AudioExportControllerDelegate.h"
#include "Editor/Control/EditDocumentHost.h"
#include "Editor/Control/EditWindowOpening.h"
#include "Editor/Control/EditWindowPlayback.h"
#include "Editor/Control/EditWindowRecording.h"
#include "Editor/Control/FillingWaveformController.h"
#include "Editor/Model/SilenceSplitter.h"
#include "View/IndicatorViewDataSource.h"
#include "WndController/FunctionWndController.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class AudioDataManager;
class AudioEditController;
class AudioEditViewController;
class AudioPlayManager;
class AudioRecordControl;
class EditWindowEffects;
class EditWindowSession;
class EditWindowSpectrogram;
class IndicatorView;
class InsertMuteWindowController;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSlider;
class RecordDataProvider;
class ResultLineView;
class SilenceMarksWindowController;
class UndoManager;
class WindowDelegate;

class EditWindowControllerDelegate {
public:
    virtual ~EditWindowControllerDelegate() = default;
    virtual void newDocumentEditAudio() {}
    // A new editor window, shown, that opens the session at `path`.
    virtual void openSessionInNewWindow(const QString& path) { (void)path; }
    virtual void editWindowControllerStartUndoProtection() {}
    virtual void editWindowControllerEndUndoProtection() {}
    // An export of the window has ended (written, failed or stopped).
    virtual void editWindowControllerDidEndExport() {}
};

// One Audio Editor window, that is one document: two channel controllers with their edit lists,
// the pane with the views, the window's own undo stack, and the commands that tie them together.
// Times are seconds. UI thread only.
//
// The window wires its parts together. Where each job lives:
//   set-up, closing and the document status   EditWindowController.cpp
//   what is available, the menu commands      EditWindowControllerCommands.cpp
//   the controls, zoom                        EditWindowControllerLayout.cpp
//   editing and the clipboard                 EditWindowControllerEditing.cpp
//   split marks at silences                   EditWindowControllerSilences.cpp
//   open and drop files                       EditWindowOpening
//   play                                      EditWindowPlayback
//   record into the document                  EditWindowRecording
//   export                                    AudioExportController (EditWindowControllerExport.cpp
//                                             holds the window's answers to it)
//   save, open and recover sessions           EditWindowSession
//   the View menu and the spectrograms        EditWindowSpectrogram
//   amplify, normalise, repeat last effect    EditWindowEffects (the commands and the toolbar
//                                             group in EditWindowControllerEffects.cpp)
// Each part the window owns reaches it only through EditDocumentHost or a delegate.
class EditWindowController : public FunctionWndController,
                             public EditDocumentHost,
                             public AudioEditViewControllerDelegate,
                             public AudioExportControllerDelegate,
                             public IndicatorViewDataSource {
    Q_OBJECT
public:
    EditWindowController(const QString& windowNibName, AudioDataManager* dataManager);
    ~EditWindowController() override;

    // Numbers the window titles of a run; numbers are never reused.
    static qint64 staticWindowIndex();

    EditWindowControllerDelegate* delegate() const { return delegate_; }
    void setDelegate(EditWindowControllerDelegate* delegate) { delegate_ = delegate; }
    void setWindowDelegate(WindowDelegate* delegate) { windowDelegate_ = delegate; }

    // --- owned objects ---
    AudioDataManager* audioDataManager() const { return audioDataManager_; }
    AudioEditController* leftAudioEditController() const { return leftAudioEditController_.get(); }
    AudioEditController* rightAudioEditController() const {
        return rightAudioEditController_.get();
    }
    AudioPlayManager* audioPlayManager() const { return audioPlayManager_.get(); }
    AudioRecordControl* audioRecordControl() const { return audioRecordControl_.get(); }
    AudioEditViewController* audioEditViewController() const {
        return audioEditViewController_.get();
    }
    UndoManager* undoManager() const { return undoManager_.get(); }
    AudioExportController* audioExportController() const { return audioExportController_.get(); }
    EditWindowPlayback* playback() const { return playback_.get(); }
    EditWindowRecording* recording() const { return recording_.get(); }
    EditWindowOpening* opening() const { return opening_.get(); }
    // The View menu, the spectrograms and their settings.
    EditWindowSpectrogram* spectrogram() const { return spectrogram_.get(); }
    EditWindowEffects* effects() const { return effects_.get(); }

    // --- controls ---
    // Found by object name (QObject::findChild): "recordOrStop", "audioDevices",
    // "recordAudioVolume" and its "recordAudioVolumeLabel", "seekToLastSplit", "playOrStop",
    // "seekToNextSplit", "playLoop", "fadeIn", "fadeOut", "addSplit", "showID3AndSplit",
    // "openingProgress" (shown while a file is being decoded), "currentTime", the zoom slider
    // "resizeRatio" with "zoomIn" and "zoomOut", "audioEditViewHost", "audioPreviewViewHost",
    // "exportButton" and the result line of the last export, "resultLine".
    // The zoom slider's value, 0..1 (the widget counts in kSliderSteps).
    double sliderValue() const;
    void setSliderValue(double value);
    static constexpr int kSliderSteps = 10000;

    // --- state (EditDocumentHost) ---
    // The pane holds it.
    DocumentStatus operationStatus() const override;
    // What the recording, playback and export commands do to the status.
    void setOperationStatus(DocumentStatus status) override;
    // Document length: the left channel's.
    double lengthOfDataSource() const override;
    // A file chosen with Open is being decoded on a worker.
    bool isOpeningFile() const { return opening_ && opening_->isOpeningFile(); }
    void availabilityChanged() override;
    void closeSplitAndID3Panel() override;
    // Said once per window: nothing is heard without a sound server.
    void reportNoSoundServer() override;
    void showStateMessage(const QString& text) override;
    QWidget* documentWindow() const override;

    // --- sessions: save, open, autosave ---
    EditWindowSession* editWindowSession() const { return session_.get(); }
    // Save Session and Open Session with their dialogs are the session's.

    // --- life of the window ---
    void windowDidLoad();
    // A document being recorded into must not be closed; one being exported stops its export
    // first if the user agrees ("Stop exporting?"), and one with unsaved changes asks to save
    // (Save / Discard / Cancel). A file being opened is dropped.
    bool canCloseWindow();
    // "Audio Edit Window N".
    const QString& windowTitleText() const { return windowTitle_; }
    // Edits, split marks or tags changed since the session was last saved or opened.
    bool hasUnsavedChanges() const;
    // The user already agreed to lose the changes (Quit asks once for every window).
    void setDiscardConfirmed(bool confirmed) { discardConfirmed_ = confirmed; }
    bool isExporting() const;
    // Stops a running export; `closeAfter`: the window then closes (asking about changes).
    void stopExporting(bool closeAfter);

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
    bool canPlay() const;
    // The window's controls, each enabled exactly when isControlAvailable answers true; the
    // editing ones ask validateMenuCommand, so a button and its menu item always agree.
    enum class Control {
        RecordOrStop,
        PlayOrStop,
        SeekToLastSplit,
        SeekToNextSplit,
        PlayLoop,
        FadeIn,
        FadeOut,
        AddSplit,
        ShowID3AndSplit,
        Zoom,
        Export,
    };
    bool isControlAvailable(Control control) const;

    // --- pane delegate ---
    void updateDataSourceLengthValidation() override;
    void updateFadeValidation(bool enable) override;
    void lengthOfDataSourceIsZero() override;
    void updateCurremtTime() override;
    void didDraggingEntered() override;
    bool canAcceptFileWithName(const QString& path) override {
        return opening_->canAcceptFileWithName(path);
    }
    void didAcceptFileWithNameAtTime(const QString& path, double time) override {
        opening_->didAcceptFileWithNameAtTime(path, time);
    }
    void didRefuseFilesWithNames(const QStringList& paths) override {
        opening_->tellRefusedDrop(paths);
    }

    // --- zoom ---
    void updateResizeRatio() override;
    void adjustResizeRatio();
    void zoomInResize();
    void zoomOutResize();

    void showSplitID3OrNot();
    // View › Splits & Tags: shows the panel with the focus in the segment's title, or hides it.
    void splitsAndTagsAction();
    // Escape in the panel: hides it and gives the focus back to the waveform pane.
    void closeSplitsAndTagsToPane();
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
    // --- split marks at silences (EditWindowControllerSilences.cpp) ---
    // Asks in its dialog, shown window-modal, then marks as below.
    void addSplitMarksAtSilencesAction();
    // Marks at the middle of each silence in the selection (the whole document without one),
    // as one undo step; tells the user how many ("Added 3 split marks") or why none. Answers
    // the number added.
    int addSplitMarksAtSilences(const SilenceSplitter::Settings& settings);
    void selectAllAction();
    void returnToOriginAction();
    void equalLeftAndRightAudioListLength();
    // The four refreshes registered around an edit, and the two of edits that keep the length.
    void registerRefreshForUndo() override;
    void registerShortRefreshForUndo();

    // --- export: AudioExportController, and the window's answers to it ---
    // The Export command: the settings, the folder chooser, then the export on its worker.
    void exportAudioAction();
    QWidget* exportWindow() override;
    ResultLineView* exportResultLine() override;
    CVFFMovie* exportMovie() override;
    std::vector<AudioExportMark> getExportSplitMarkInfors() override;
    double getAudioLength() override;
    void willStartExporting() override;
    void willEndExporting() override;

    // --- playback: EditWindowPlayback ---
    // The export's: it pauses playback before exporting.
    void stopPlaying() override { playback_->pausePlayingAction(); }
    // The pane's, when the user clicks during playback.
    void seekOnceWhenPlaying() override { playback_->seekOnceWhenPlaying(); }
    // Seconds: where the running recording or playback started, and the last line position it
    // reported.
    double recordStart() const;
    double tempRecordLineTime() const;
    // What the window last said about the sound server (empty: nothing).
    QString soundServerMessage() const { return soundServerMessage_; }

    double getCurrentIndicatorDisplayRatio(IndicatorView* view) override;

protected:
    bool windowShouldClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeControlBar();
    QWidget* makePlayBackGroup(QWidget* parent);
    QWidget* makeEditGroup(QWidget* parent);
    QWidget* makeZoomGroup(QWidget* parent);
    QWidget* makeRecordGroup(QWidget* parent);
    QWidget* makeEffectGroup(QWidget* parent);
    // The effect menu commands; false when `command` is not one.
    bool validateEffectCommand(MenuCommand command, bool* available) const;
    bool performEffectCommand(MenuCommand command);
    // The title with "[*]", which shows whether the document holds unsaved changes.
    void updateWindowTitle();

    void setButtonImages(QPushButton* button, const QString& image, const QString& alternate);
    void makeCoordinators();
    void fillAudioDevices();
    void showAudioDevices(const QStringList& names);
    // Runs whenever menuValidationChanged is emitted.
    void updateControlAvailability();
    void keyDown(int key);
    void selectAudioDevice();
    void setRecordAudioVolume();
    void setRecordingButtons(bool recording);
    void setPlayButtonPlaying(bool playing);

    // Both for the channels the edit channel chooses, left first.
    void forEditChannels(const std::function<void(AudioEditController&)>& edit);
    // Fade in, fade out and mute: one undo group over the selected span of the edit channels,
    // then the overview and waveforms redrawn; mute also clears the selection.
    void editSelectedSpan(const std::function<void(AudioEditController&, double, double)>& edit,
                          bool clearSelection);
    void refreshAfterEdit(bool clear);
    // Every named stretch of the record is audio this process's store holds.
    bool storeHoldsAudioOf(const AudioEditPasteboard::Record& record) const;
    void showOpeningProgress(bool show);
    void makeExportController();
    // The export has told its outcome: a close or quit waiting for it goes on.
    void exportDidEnd();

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
    std::unique_ptr<SilenceMarksWindowController> silenceMarksWndController_;
    std::unique_ptr<AudioEditViewController> audioEditViewController_;
    // The window's jobs; declared after what they are handed, so they go first.
    std::unique_ptr<EditWindowPlayback> playback_;
    std::unique_ptr<EditWindowRecording> recording_;
    std::unique_ptr<EditWindowOpening> opening_;
    // After opening_, which it watches.
    std::unique_ptr<FillingWaveformController> fillingWaveform_;
    std::unique_ptr<EditWindowSession> session_;
    std::unique_ptr<EditWindowSpectrogram> spectrogram_;
    std::unique_ptr<EditWindowEffects> effects_;
    // "Audio Edit Window N".
    QString windowTitle_;
    // The export: its settings, engine and progress sheet.
    std::unique_ptr<AudioExportController> audioExportController_;

    bool isShowingSplitAndID3_ = false;
    QString soundServerMessage_;
    bool discardConfirmed_ = false;
    bool closeAfterExport_ = false;
    ResultLineView* resultLine_ = nullptr;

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
    QLabel* lblEditChannel_ = nullptr;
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
