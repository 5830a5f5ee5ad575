#pragma once

#include "Editor/Control/EditDocumentHost.h"
#include "Editor/Control/EditorViewMode.h"
#include "Editor/Control/SplitMarkInforManagerDelegate.h"
#include "Editor/View/AudioEditScrollViewDelegate.h"
#include "Editor/View/AudioEditViewDataSource.h"
#include "Editor/View/AudioEditViewDelegate.h"
#include "Editor/View/AudioPreviewViewDataSource.h"
#include "Editor/View/AudioPreviewViewDelegate.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class AudioEditScrollView;
class AudioEditView;
class AudioEditViewControllerDelegate;
class AudioPreviewView;
class AudioRulerView;
class AudioSpectrogramView;
class FrequencyRulerView;
class AudioWaveformView;
class SplitAndID3ViewController;
class SplitMarkInforManager;
class SplitMarkInformation;
class UndoManager;
class QWidget;

// The editing pane of an editor window: the scrolling area with both waveforms under the edit
// overlay and the time ruler, and the overview strip with its own ruler, which the window puts
// in a place of its own (audioPreviewView). It owns the document's split marks, keeps the zoom
// and hands it to every view, keeps the playing or recording line in sight while it tracks it,
// and keeps the overview's frame on the visible part. The window is its delegate and reads the
// selection, the status and the edit channel from it before every command.
//
// Zoom: resizeRatio is milliseconds per point, pixelsCountPerSecond = 1000 / resizeRatio. The
// window's slider works on s in [0, 1] with resizeRatio = (max − min) × s^8 + min, so the slider
// is fine-grained at close zoom. Times are seconds, positions points. UI thread only.
//
// The two widgets view() and audioPreviewView() belong to this controller until the window
// takes them as children; the controller deletes whichever is still alive when it goes.
class AudioEditViewController : public QObject,
                                public AudioEditScrollViewDelegate,
                                public AudioEditViewDataSource,
                                public AudioEditViewDelegate,
                                public AudioPreviewViewDataSource,
                                public AudioPreviewViewDelegate,
                                public SplitMarkInforManagerDelegate {
    Q_OBJECT
public:
    static constexpr double kMinResizeRatio = 5.0;
    // Points of content beyond the document's end, so the end line stays in reach.
    static constexpr double kContentTail = 20.0;

    explicit AudioEditViewController(QObject* parent = nullptr);
    ~AudioEditViewController() override;

    QWidget* view() const { return view_; }
    QWidget* audioPreviewView() const { return audioPreviewView_; }
    AudioEditScrollView* backgroundScrollView() const { return backgroundScrollView_; }
    QWidget* audioBackgroundView() const { return audioBackgroundView_; }
    AudioWaveformView* leftAudioWaveformView() const { return leftAudioWaveformView_; }
    AudioWaveformView* rightAudioWaveformView() const { return rightAudioWaveformView_; }
    AudioSpectrogramView* leftSpectrogramView() const { return leftSpectrogramView_; }
    AudioSpectrogramView* rightSpectrogramView() const { return rightSpectrogramView_; }
    // At the pane's left edge, beside the scrolling area; shown with the spectrograms.
    FrequencyRulerView* frequencyRulerView() const { return frequencyRulerView_; }
    AudioEditView* audioEditView() const { return audioEditView_; }
    AudioRulerView* audioRulerView() const { return audioRulerView_; }
    AudioPreviewView* previewEditView() const { return previewEditView_; }
    AudioRulerView* previewRulerView() const { return previewRulerView_; }
    // Where the split and ID3 panel goes: just beyond the pane's right edge until opened.
    QWidget* splitAndID3PanelHost() const { return panelHost_; }
    SplitMarkInforManager* splitMarkInforManager() const { return splitMarkInforManager_.get(); }
    SplitAndID3ViewController* splitAndID3ViewController() const {
        return splitAndID3ViewController_.get();
    }

    // Non-owning.
    AudioEditViewControllerDelegate* delegate() const { return delegate_; }
    void setDelegate(AudioEditViewControllerDelegate* delegate) { delegate_ = delegate; }
    // The window's undo stack, on which the refresh twins register. Non-owning.
    UndoManager* undoManager() const;
    void setUndoManager(UndoManager* undoManager);

    // --- what each channel shows: its waveform, its spectrogram, or the waveform over the
    // spectrogram ---
    EditorViewMode viewMode() const { return viewMode_; }
    void setViewMode(EditorViewMode mode);

    // --- state ---
    DocumentStatus operationStatus() const { return operationStatus_; }
    void updateOperationStatus(DocumentStatus status);
    double resizeRatio() const { return resizeRatio_; }
    double pixelsCountPerSecond() const { return pixelsCountPerSecond_; }
    // Clamped to [minResizeRatio, maxResizeRatio]; the closest zoom wins when the range is empty.
    void updateResizeRatio(double ratio);
    double minResizeRatio() const { return kMinResizeRatio; }
    // 1000 × the length, or 100 for an empty document.
    double maxResizeRatio() const;
    double resizeRatioToSliderRatio() const;
    double sliderRatioToResizeRatio(double sliderRatio) const;
    void updateRecordStart(double recordStart);
    double recordLength() const { return recordLength_; }
    void updateRecordLength(double recordLength);
    bool whetherToTrack() const { return whetherToTrack_; }
    bool isKeyEventTrack() const { return isKeyEventTrack_; }

    // --- selection and lines ---
    // The time of the frame boundary nearest `time`: where edits fall.
    static double onWholeFrame(double time);
    // Not ordered: commands act only when from < to.
    void getEditLineOfTimeFromTimeTo(double* from, double* to);
    double getRecordLineOfTime();
    double getEditInsertingLineOfTime();
    QString getStringRecordLineOfTime() const;
    int getCurrentAudioReferenceEditType() const;
    // A selection wider than 3 points in a document that is not empty.
    bool canCutCopyDeleteFade() const;
    void updateEditRangeLength(double length);
    void clearAction();
    void selectAllContents();
    void returnToOrigin();
    void updateRecordLineValue(double time);
    // Pulls lines beyond the document's end back to it.
    void audioEditViewSafeCheck();

    // --- split marks ---
    void addSplitMarkLine();
    void seekToLastSplit();
    void seekToNextSplit();
    double lastValidLineValue() const;
    double nextValidLineValue() const;
    // The nearest mark after or before the edit line inside the document; null for none.
    QString nextSplitMarkID() const;
    QString previousSplitMarkID() const;
    // Moves the edit line onto the mark and chooses it, as a press on it does.
    void chooseSplitMark(const QString& markID);
    // The chosen mark, else the one at the edit line; null for none.
    QString splitMarkIDToDelete() const;
    // Removes it, one undo step.
    void deleteSplitMark();
    // The channel the next edit acts on (AudioEditView::EditType), as a press in its quarter.
    void chooseEditType(int type);
    std::vector<const SplitMarkInformation*> getExportSplitMarkInfors() const;
    void openSplitAndID3Management();
    void closeSplitAndID3Management();
    void preprocessWhenOpen();

    // --- view refresh; each ...ForUndo twin registers itself on the undo stack first, so undo
    // and redo of an edit refresh the pane after its lists have changed ---
    void correctBackgroundViewSize();
    void updateBackgroundView();
    void updatePreview();
    // Zooms so that the whole document fills the visible width, within the zoom's limits.
    void fitDocumentToWidth();
    // The first segment's tags that are still empty take those the file carries; the panel
    // shows them at once if it shows that segment.
    void prefillFirstSegmentTagsFromFile(const QString& path);
    void updatePreivewFrame();
    void correctBackgroundViewSizeForUndo();
    void updateBackgroundViewForUndo();
    void updatePreviewForUndo();
    void updatePreivewFrameForUndo();

    // --- the moving line ---
    void makeRecordLineVisible();
    void makeRecordLineVisibleMiddle();
    void updateWhetherToTrack();

    // --- data source of the views and the split marks: the left channel plus the recording ---
    double lengthOfDataSource() const override;
    SegmentInfo segmentAtTime(double time) const override;

    // --- scrolling area ---
    void audioEditScrollViewDidScrollHorizontally() override;
    void audioEditScrollViewDidScrollVertically(double amount) override;
    void audioEditScrollViewDidScroll() override;

    // --- edit overlay ---
    void didDraggingEntered() override;
    void willDragSplitLineOrNot(bool dragging) override;
    // Also the split manager's: the panel shows that mark's tags.
    void didClickSplitMarkID(const QString& markID) override;
    void didClickOnce() override;
    void didKeyEventHappen() override;
    bool canAcceptFileWithName(const QString& path) override;
    void didRefuseFilesWithNames(const QStringList& paths) override;
    void didAcceptFileWithNameAtTime(const QString& path, double time) override;

    // --- overview ---
    void previewDidMakeAction() override;
    void previewFrameDidChangeOriginXRatioTo(double ratio) override;

    // --- split manager ---
    void didChooseToSplitMarkInformationByID(const QString& markID) override;
    void updateSplitMarksForTableView() override;
    void updateTableViewChoosenIndex(qsizetype index) override;
    void updateAudioPreivewView() override;

signals:
    // The pane changed its zoom by itself (a vertical scroll); the window holding it moves its
    // zoom slider to match. Not emitted for updateResizeRatio(), whose caller knows already.
    void resizeRatioChanged();
    // What the pointer is over in a spectrogram ("0:00:03.25  1000 Hz  -6.0 dB"); empty when it
    // leaves the spectrograms.
    void spectrogramReadoutChanged(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildViews();
    void buildPreviewViews();
    void layoutBackgroundSubviews();
    void updateFrequencyRulerAreas();
    void pointerMovedOverChannels(const QPointF& widgetPoint);
    void placePanelHost();
    void fitBackgroundToViewport();
    void seekToSplitValue(double time);
    void registerUndo(void (AudioEditViewController::*twin)());
    void redraw();
    // The line the tracking follows: the assist line while a drag extends to the right.
    double trackedLineValue() const;
    double visibleOriginX() const;
    double visibleWidth() const;
    double contentWidth() const;
    void scrollToX(double x);
    void updateSegmentHeader();
    // An empty document's overview ruler keeps the main ruler's scale, so the two agree.
    void updatePreviewRulerLength();

    QPointer<QWidget> view_;
    QPointer<QWidget> audioPreviewView_;
    AudioEditScrollView* backgroundScrollView_ = nullptr;
    QWidget* audioBackgroundView_ = nullptr;
    AudioWaveformView* leftAudioWaveformView_ = nullptr;
    AudioWaveformView* rightAudioWaveformView_ = nullptr;
    AudioSpectrogramView* leftSpectrogramView_ = nullptr;
    AudioSpectrogramView* rightSpectrogramView_ = nullptr;
    FrequencyRulerView* frequencyRulerView_ = nullptr;
    EditorViewMode viewMode_ = EditorViewMode::Waveform;
    AudioEditView* audioEditView_ = nullptr;
    AudioRulerView* audioRulerView_ = nullptr;
    AudioPreviewView* previewEditView_ = nullptr;
    AudioRulerView* previewRulerView_ = nullptr;
    QWidget* panelHost_ = nullptr;

    double resizeRatio_ = 100.0;
    double pixelsCountPerSecond_ = 10.0;
    std::unique_ptr<SplitMarkInforManager> splitMarkInforManager_;
    // Its panel is a child of view_ and goes with it.
    std::unique_ptr<SplitAndID3ViewController> splitAndID3ViewController_;
    bool panelOpen_ = false;
    // The mark whose segment the panel shows, for its header.
    QString shownMarkID_;
    DocumentStatus operationStatus_ = DocumentStatus::Idle;
    bool whetherToTrack_ = false;
    bool isKeyEventTrack_ = false;
    double recordLength_ = 0.0;
    bool correctingSize_ = false;
    AudioEditViewControllerDelegate* delegate_ = nullptr;
    QPointer<UndoManager> undoManager_;
};
