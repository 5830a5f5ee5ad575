/*
 * Builds the waveform, spectrogram, ruler and overview widgets of an editor document and keeps
 * their zoom, size, lines and split marks in step. The layout follows from pixelsCountPerSecond_
 * and the document length: correctBackgroundViewSize sizes the content widget from both, then
 * passes to updateBackgroundView for the lines, the delegate and a redraw. Widget resizes enter
 * through eventFilter and lead to the same methods. The edit and assist lines live in
 * audioEditView_, and audioEditViewSafeCheck pulls them back to the document's end. The methods
 * ending in ForUndo repeat view refreshes as steps of the undo stack.
 */
#include "Editor/Control/AudioEditViewController.h"

#include "AudioData/AudioConvertManager.h"
#include "AudioData/AudioSourceItem.h"
#include "BatchConverter/BCControl/FormatInfo.h"
#include "Editor/Control/AudioEditViewControllerDelegate.h"
#include "Editor/Control/SplitAndID3ViewController.h"
#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/Model/ID3Information.h"
#include "Editor/Model/SplitMarkInformation.h"
#include "Editor/Model/UndoManager.h"
#include "Editor/View/AudioEditScrollView.h"
#include "Editor/View/AudioEditView.h"
#include "Editor/View/AudioPreviewView.h"
#include "Editor/View/AudioRulerView.h"
#include "Editor/View/AudioSpectrogramView.h"
#include "Editor/View/AudioWaveformView.h"
#include "Editor/View/BottomLeftPainter.h"
#include "Editor/View/FrequencyRulerView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLocale>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Besides the height of both rulers, this is the offset of the channel area inside the content
// widget, so layoutBackgroundSubviews and the overlay depend on it.
constexpr int kRulerHeight = 20;
// A minimum only: the overview takes whatever height its ruler leaves.
constexpr int kOverviewHeight = 64;
// Fixed, whatever the width of the pane; placePanelHost measures it back from the right edge.
constexpr int kPanelWidth = 280;
// A selection must be wider than this many points for cut, copy, delete and fades.
constexpr double kMinSelectionPoints = 3.0;
// The field the waveforms and rulers are drawn on follows the desktop's palette.
void fillWithBase(QWidget* widget) {
    // The role alone paints nothing on a plain widget; autoFillBackground makes Qt fill it.
    widget->setBackgroundRole(QPalette::Base);
    widget->setAutoFillBackground(true);
}

} // namespace

// The views must exist before the zoom, the lines and the status are set, because those calls
// write straight into them.
AudioEditViewController::AudioEditViewController(QObject* parent)
    : QObject(parent), splitMarkInforManager_(std::make_unique<SplitMarkInforManager>()) {
    splitMarkInforManager_->setDelegate(this);
    buildViews();
    buildPreviewViews();
    // An empty document has an upper limit of 1000 * 0.1 = 100, so this starts at that limit,
    // which is 10 points a second.
    updateResizeRatio(100.0);
    audioEditView_->setEditLineValue(0.0);
    audioEditView_->setAssistLineValue(0.0);
    updateOperationStatus(DocumentStatus::Idle);
}

AudioEditViewController::~AudioEditViewController() {
    // Registered undo steps capture this controller, so they must leave the stack before it is
    // gone.
    if (undoManager_) undoManager_->removeAllActionsWithTarget(this);
    // The views call back into this controller: they go first.
    delete view_.data();
    delete audioPreviewView_.data();
    // The mark manager is a member and outlives this body, so it must not keep a pointer to a
    // delegate that is being destroyed.
    splitMarkInforManager_->setDelegate(nullptr);
}

void AudioEditViewController::buildViews() {
    view_ = new QWidget;
    fillWithBase(view_);
    backgroundScrollView_ = new AudioEditScrollView(view_);
    audioBackgroundView_ = new QWidget;
    audioRulerView_ = new AudioRulerView(audioBackgroundView_);
    leftAudioWaveformView_ = new AudioWaveformView(audioBackgroundView_);
    rightAudioWaveformView_ = new AudioWaveformView(audioBackgroundView_);
    // Made before the overlay, which stays on top of them.
    leftSpectrogramView_ = new AudioSpectrogramView(audioBackgroundView_);
    rightSpectrogramView_ = new AudioSpectrogramView(audioBackgroundView_);
    // Hidden until setViewMode picks a mode that shows them, as is the frequency ruler.
    leftSpectrogramView_->hide();
    rightSpectrogramView_->hide();
    audioEditView_ = new AudioEditView(audioBackgroundView_);
    backgroundScrollView_->setWidget(audioBackgroundView_);
    fillWithBase(backgroundScrollView_->viewport());
    frequencyRulerView_ = new FrequencyRulerView(view_);
    frequencyRulerView_->hide();
    auto* layout = new QHBoxLayout(view_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(frequencyRulerView_);
    layout->addWidget(backgroundScrollView_, 1);
    splitAndID3ViewController_ = std::make_unique<SplitAndID3ViewController>(view_);
    // The panel reads the marks as its table's data and observes them for changes; tag edits made
    // in it travel back through tagsEdited.
    splitAndID3ViewController_->setTableDataSource(splitMarkInforManager_.get());
    splitMarkInforManager_->addObserverForObject(splitAndID3ViewController_.get());
    connect(splitAndID3ViewController_.get(), &SplitAndID3ViewController::tagsEdited,
            splitMarkInforManager_.get(), &SplitMarkInforManager::noteTagsEdited);
    // Not added to the layout above: placePanelHost sets its geometry by hand, so an open panel
    // lies over the scroll area instead of narrowing it.
    panelHost_ = splitAndID3ViewController_->view();

    audioRulerView_->setAccessibleName(tr("Time ruler"));
    leftAudioWaveformView_->setAccessibleName(tr("Left channel waveform"));
    rightAudioWaveformView_->setAccessibleName(tr("Right channel waveform"));
    leftSpectrogramView_->setAccessibleName(tr("Left channel spectrogram"));
    rightSpectrogramView_->setAccessibleName(tr("Right channel spectrogram"));
    frequencyRulerView_->setAccessibleName(tr("Frequency ruler"));
    backgroundScrollView_->setAccessibleName(tr("Waveform area"));

    audioRulerView_->setIsOnTheBottom(true);
    backgroundScrollView_->setDelegate(this);
    audioEditView_->setDataSource(this);
    audioEditView_->setDelegate(this);
    audioEditView_->setSplitMarkDataSource(splitMarkInforManager_.get());
    // The pointer readout over the spectrograms; the overlay takes the mouse above them.
    audioEditView_->setMouseTracking(true);
    // eventFilter picks the pointer's moves and its leaving out of the overlay's events; with
    // mouse tracking on, moves arrive without a button held.
    audioEditView_->installEventFilter(this);

    // The content follows its frame (width from the zoom, height from the visible area), and
    // the panel stays beyond the pane's right edge.
    view_->installEventFilter(this);
    backgroundScrollView_->viewport()->installEventFilter(this);
    audioBackgroundView_->installEventFilter(this);
}

void AudioEditViewController::buildPreviewViews() {
    // Created without a parent, as view_ is, and deleted in the destructor.
    audioPreviewView_ = new QWidget;
    fillWithBase(audioPreviewView_);
    previewEditView_ = new AudioPreviewView(audioPreviewView_);
    previewRulerView_ = new AudioRulerView(audioPreviewView_);
    auto* layout = new QVBoxLayout(audioPreviewView_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(previewEditView_, 1);
    layout->addWidget(previewRulerView_);
    previewEditView_->setMinimumHeight(kOverviewHeight);
    previewRulerView_->setFixedHeight(kRulerHeight);
    previewRulerView_->setIsOnTheBottom(false);
    previewEditView_->setAccessibleName(tr("Overview"));
    previewEditView_->setAccessibleDescription(
        tr("The whole document; the frame marks the part in view. Drag the frame to scroll."));
    previewRulerView_->setAccessibleName(tr("Overview time ruler"));

    previewEditView_->setDataSource(this);
    previewEditView_->setDelegate(this);
    previewEditView_->setSplitMarkDataSource(splitMarkInforManager_.get());
    // The overview's images are rendered for its size.
    previewEditView_->installEventFilter(this);
}

UndoManager* AudioEditViewController::undoManager() const {
    return undoManager_;
}

// Passing the same manager again keeps the steps already registered; a different one first loses
// those that point here. The split marks get the same manager, so their changes and the view
// refreshes share one stack.
void AudioEditViewController::setUndoManager(UndoManager* undoManager) {
    if (undoManager_ && undoManager_ != undoManager) undoManager_->removeAllActionsWithTarget(this);
    undoManager_ = undoManager;
    splitMarkInforManager_->setUndoManager(undoManager);
}

// Watches events without consuming them: each path returns the base class's answer, so the widgets
// still handle their own events.
bool AudioEditViewController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == audioEditView_) {
        if (event->type() == QEvent::MouseMove)
            pointerMovedOverChannels(static_cast<QMouseEvent*>(event)->position());
        else if (event->type() == QEvent::Leave)
            emit spectrogramReadoutChanged(QString());
        return QObject::eventFilter(watched, event);
    }
    // The overview's images carry the waveform's colours.
    if (watched == previewEditView_ && event->type() == QEvent::PaletteChange) updatePreview();
    // From here on only resizes matter, and each watched widget has its own consequence.
    if (event->type() != QEvent::Resize) return QObject::eventFilter(watched, event);
    if (watched == audioBackgroundView_) {
        layoutBackgroundSubviews();
        // correctBackgroundViewSize resizes this very widget. The flag marks that resize, so it
        // lays out the children but does not start another correction.
        if (!correctingSize_) correctBackgroundViewSize();
    } else if (watched == backgroundScrollView_->viewport()) {
        fitBackgroundToViewport();
        updateFrequencyRulerAreas();
    } else if (watched == view_) {
        placePanelHost();
    } else if (watched == previewEditView_) {
        updatePreview();
    }
    return QObject::eventFilter(watched, event);
}

// Splits the height below the ruler evenly between the channels. A content height of 420 gives
// halves of 200, with the left channel at y 20 and the right at 220. In Both, a half divides into
// 80 for the waveform and 120 for the spectrogram.
void AudioEditViewController::layoutBackgroundSubviews() {
    const int width = audioBackgroundView_->width();
    // The limit at zero covers a widget lower than the ruler. An odd height leaves one point
    // unused at the bottom.
    const int half = std::max(0, audioBackgroundView_->height() - kRulerHeight) / 2;
    audioRulerView_->setGeometry(0, 0, width, kRulerHeight);
    // In Both, each channel's waveform takes the upper part of its half.
    const int waveform = viewMode_ == EditorViewMode::Waveform      ? half
                         : viewMode_ == EditorViewMode::Spectrogram ? 0
                                                                    : half * 2 / 5;
    const int top[] = {kRulerHeight, kRulerHeight + half};
    AudioWaveformView* waveforms[] = {leftAudioWaveformView_, rightAudioWaveformView_};
    AudioSpectrogramView* spectrograms[] = {leftSpectrogramView_, rightSpectrogramView_};
    for (int c = 0; c < 2; ++c) {
        waveforms[c]->setGeometry(0, top[c], width, waveform);
        waveforms[c]->setVisible(waveform > 0);
        spectrograms[c]->setGeometry(0, top[c] + waveform, width, half - waveform);
        spectrograms[c]->setVisible(viewMode_ != EditorViewMode::Waveform);
    }
    // Covers exactly the two halves and not the ruler, so y 0 in the overlay is the top of the
    // left channel.
    audioEditView_->setGeometry(0, kRulerHeight, width, 2 * half);
    // The frequency scales must follow the spectrograms, whose positions have just changed.
    updateFrequencyRulerAreas();
}

// Showing or hiding the frequency ruler changes the room left for the scroll area, which comes
// back as a resize of its viewport. The channels are laid out here as well, because their split
// changes with the mode even when no size does.
void AudioEditViewController::setViewMode(EditorViewMode mode) {
    viewMode_ = mode;
    frequencyRulerView_->setVisible(mode != EditorViewMode::Waveform);
    layoutBackgroundSubviews();
    redraw();
}

// Gives the frequency ruler one area per spectrogram, at the same height on screen as the
// spectrogram itself. In Waveform mode it gets an empty list, which clears the former areas.
void AudioEditViewController::updateFrequencyRulerAreas() {
    std::vector<QRectF> areas;
    if (viewMode_ != EditorViewMode::Waveform)
        for (AudioSpectrogramView* view : {leftSpectrogramView_, rightSpectrogramView_}) {
            // The spectrograms and the ruler have different parents, so the position goes through
            // view_, their common ancestor, and is then made relative to the ruler.
            const QPoint origin = view->mapTo(view_, QPoint(0, 0)) - frequencyRulerView_->pos();
            const QRectF area(0, origin.y(), FrequencyRulerView::kWidth, view->height());
            areas.push_back(BottomLeftPainter::rectFromWidget(area, frequencyRulerView_->height()));
        }
    frequencyRulerView_->setAreas(std::move(areas));
}

void AudioEditViewController::pointerMovedOverChannels(const QPointF& widgetPoint) {
    if (viewMode_ == EditorViewMode::Waveform) return;
    for (AudioSpectrogramView* view : {leftSpectrogramView_, rightSpectrogramView_}) {
        // The overlay and the spectrograms are siblings, so the difference of their positions
        // converts the point. With the overlay at y 20 and a spectrogram at y 100, a pointer at y
        // 90 is at y 10 in the spectrogram.
        const QPointF local = widgetPoint + QPointF(audioEditView_->pos() - view->pos());
        if (!QRectF(QPointF(0, 0), QSizeF(view->size())).contains(local)) continue;
        const auto readout =
            view->readoutAtPoint(BottomLeftPainter::pointFromWidget(local, view->height()));
        // Goes on to the last emit, which clears the readout; otherwise the previous values would
        // stay on show.
        if (!readout) break;
        QLocale locale;
        // Frequencies are then shown as 12000, without a separator in the thousands.
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        //: The spectrogram under the pointer: time, frequency, level.
        emit spectrogramReadoutChanged(tr("%1  %2 Hz  %3 dB")
                                           .arg(SplitMarkInformation::stringOfTime(readout->time),
                                                locale.toString(std::lround(readout->frequency)),
                                                locale.toString(readout->level, 'f', 1)));
        return;
    }
    emit spectrogramReadoutChanged(QString());
}

// An open panel stays open at the new right edge; a slide under way is left to end.
void AudioEditViewController::placePanelHost() {
    if (splitAndID3ViewController_->splitAndID3ViewAnimation()) return;
    // In a pane 1000 points wide, an open panel starts at 720 and a closed one at 1000, just out
    // of sight.
    const int x = panelOpen_ ? view_->width() - kPanelWidth : view_->width();
    panelHost_->setGeometry(x, 0, kPanelWidth, view_->height());
}

void AudioEditViewController::fitBackgroundToViewport() {
    const int height = backgroundScrollView_->viewport()->height();
    // Changes the height alone. The resize comes back through eventFilter, which lays out the
    // channels for it.
    if (audioBackgroundView_->height() != height)
        audioBackgroundView_->resize(audioBackgroundView_->width(), height);
    // The visible width changed even when the height did not.
    correctBackgroundViewSize();
}

// --- state -------------------------------------------------------------------------------------

void AudioEditViewController::updateOperationStatus(DocumentStatus status) {
    // A change of status, the return to Idle included, drops the chosen mark and collapses the
    // selection onto the edit line. Code that needs the selected span must read it before calling
    // this.
    operationStatus_ = status;
    audioEditView_->setOperationStatus(status);
    previewEditView_->setOperationStatus(status);
    whetherToTrack_ = status != DocumentStatus::Idle;
    audioEditView_->setDraggingMarkLineID(QString());
    previewEditView_->setDraggingMarkLineID(QString());
    previewEditView_->setIsDraggingSplit(false);
    clearAction();
}

// The ratio is milliseconds per point, so the limit of 1000 * length shrinks the whole document to
// a single point. An empty document counts as 0.1 s, which keeps the ratio, later used as a
// divisor, above zero.
double AudioEditViewController::maxResizeRatio() const {
    const double length = lengthOfDataSource();
    return 1000.0 * (length == 0 ? 0.1 : length);
}

void AudioEditViewController::updateResizeRatio(double ratio) {
    // The lower limit is applied last, so it wins when a very short document has an upper limit
    // below it.
    resizeRatio_ = std::max(std::min(ratio, maxResizeRatio()), minResizeRatio());
    // A ratio of 100 ms per point gives 10 points a second.
    pixelsCountPerSecond_ = 1000.0 / resizeRatio_;
    leftAudioWaveformView_->setPixelsCountPerSecond(pixelsCountPerSecond_);
    rightAudioWaveformView_->setPixelsCountPerSecond(pixelsCountPerSecond_);
    leftSpectrogramView_->setPixelsCountPerSecond(pixelsCountPerSecond_);
    rightSpectrogramView_->setPixelsCountPerSecond(pixelsCountPerSecond_);
    audioEditView_->setPixelsCountPerSecond(pixelsCountPerSecond_);
    audioRulerView_->setPixelsCountPerSecond(pixelsCountPerSecond_);
    // Comes after the views have the new scale, because the correction scrolls and redraws with
    // it.
    correctBackgroundViewSize();
}

// The inverse of sliderRatioToResizeRatio: the position within the range, then its eighth root.
double AudioEditViewController::resizeRatioToSliderRatio() const {
    const double span = maxResizeRatio() - minResizeRatio();
    if (!(span > 0)) return 0.0;
    // A change of length moves the limits without moving resizeRatio_, which may then lie outside
    // them. The clamp keeps a negative base, whose root would be NaN, out of pow.
    return std::pow(std::clamp((resizeRatio_ - minResizeRatio()) / span, 0.0, 1.0), 0.125);
}

// The eighth power gives most of the slider's travel to close zooms: the middle, 0.5, stands for
// only 1/256 of the range. The slider ratio is expected between 0 and 1.
double AudioEditViewController::sliderRatioToResizeRatio(double sliderRatio) const {
    return (maxResizeRatio() - minResizeRatio()) * std::pow(sliderRatio, 8.0) + minResizeRatio();
}

void AudioEditViewController::updateRecordStart(double recordStart) {
    leftAudioWaveformView_->setRecordStart(recordStart);
    rightAudioWaveformView_->setRecordStart(recordStart);
    leftSpectrogramView_->setRecordStart(recordStart);
    rightSpectrogramView_->setRecordStart(recordStart);
}

// Stores the length and hands it to the views. Since lengthOfDataSource adds it, the line limits
// and zoom limits move at once, but fitting the content widget to it takes a call of
// correctBackgroundViewSize.
void AudioEditViewController::updateRecordLength(double recordLength) {
    recordLength_ = recordLength;
    leftAudioWaveformView_->setRecordLength(recordLength);
    rightAudioWaveformView_->setRecordLength(recordLength);
    leftSpectrogramView_->setRecordLength(recordLength);
    rightSpectrogramView_->setRecordLength(recordLength);
}

// The left channel speaks for both, which relies on the two having equal length.
double AudioEditViewController::lengthOfDataSource() const {
    return leftAudioWaveformView_->viewDataSourceLength() + recordLength_;
}

// The title stays empty when the segment has no tags; the number and count are filled in either
// way.
AudioEditViewDataSource::SegmentInfo AudioEditViewController::segmentAtTime(double time) const {
    const QString markID = splitMarkInforManager_->segmentMarkIDAtTime(time);
    const SplitMarkInforManager::Segment segment =
        splitMarkInforManager_->exportSegmentOfMarkID(markID);
    SegmentInfo info{segment.number, segment.count, QString()};
    if (const ID3Information* tags = splitMarkInforManager_->ID3InformationByMarkID(markID))
        info.title = tags->id3Title().trimmed();
    return info;
}

// --- selection and lines -----------------------------------------------------------------------

double AudioEditViewController::onWholeFrame(double time) {
    // At 44100 frames a second, 1.00001 s is frame 44100.441, which rounds to 44100 and gives 1.0
    // s. The shift is at most half a frame.
    return std::round(time * AudioSourceItem::kSampleRate) / AudioSourceItem::kSampleRate;
}

// Edits take the lines on whole frames: a cut inside a frame left a stretch whose source and
// document lengths came to different frame counts, and its last frame was never heard again.
void AudioEditViewController::getEditLineOfTimeFromTimeTo(double* from, double* to) {
    // Either pointer may be null. The two times come in the order edit line, assist line, with no
    // sorting; canCutCopyDeleteFade likewise takes the absolute difference.
    audioEditViewSafeCheck();
    if (from) *from = onWholeFrame(audioEditView_->editLineValue());
    if (to) *to = onWholeFrame(audioEditView_->assistLineValue());
}

// Not a plain getter: it may first pull both lines back to the document's end. The value is left
// unrounded, unlike that of getEditInsertingLineOfTime.
double AudioEditViewController::getRecordLineOfTime() {
    audioEditViewSafeCheck();
    return audioEditView_->editLineValue();
}

double AudioEditViewController::getEditInsertingLineOfTime() {
    return onWholeFrame(getRecordLineOfTime());
}

QString AudioEditViewController::getStringRecordLineOfTime() const {
    return SplitMarkInformation::stringOfTime(audioEditView_->editLineValue());
}

int AudioEditViewController::getCurrentAudioReferenceEditType() const {
    return audioEditView_->enumEditType();
}

// The smallest selection depends on the zoom: at 10 points a second it must exceed 0.3 s, at 100
// points a second 0.03 s.
bool AudioEditViewController::canCutCopyDeleteFade() const {
    if (lengthOfDataSource() == 0) return false;
    const double span =
        std::abs(audioEditView_->editLineValue() - audioEditView_->assistLineValue());
    return span > kMinSelectionPoints / pixelsCountPerSecond_;
}

// The selection starts at the edit line and is cut off at the end of the document if the length
// reaches past it.
void AudioEditViewController::updateEditRangeLength(double length) {
    audioEditView_->setAssistLineValue(audioEditView_->editLineValue() + length);
    audioEditViewSafeCheck();
    redraw();
}

// The check comes first, so the assist line is copied from an edit line already inside the
// document.
void AudioEditViewController::clearAction() {
    audioEditViewSafeCheck();
    audioEditView_->setAssistLineValue(audioEditView_->editLineValue());
}

void AudioEditViewController::selectAllContents() {
    if (operationStatus_ == DocumentStatus::Idle) audioEditView_->selectAllContents();
}

void AudioEditViewController::returnToOrigin() {
    if (operationStatus_ != DocumentStatus::Idle) return;
    audioEditView_->setEditLineValue(0.0);
    audioEditView_->setAssistLineValue(0.0);
    previewEditView_->setEditLineValue(0.0);
    audioEditViewSafeCheck();
    scrollToX(0.0);
    updatePreivewFrame();
    if (delegate_) delegate_->updateCurremtTime();
    redraw();
}

// Moves both lines to the same time, which also collapses a selection. A caller that wants to keep
// one must save the assist line and set it again, as updateBackgroundView does.
void AudioEditViewController::updateRecordLineValue(double time) {
    audioEditView_->setEditLineValue(time);
    audioEditView_->setAssistLineValue(time);
    previewEditView_->setEditLineValue(time);
    audioEditViewSafeCheck();
    updateWhetherToTrack();
    makeRecordLineVisible();
}

// Needed whenever the document may have become shorter, after a deletion or an undo for instance.
// Both lines are limited separately, so a selection that reaches past the end is shortened and not
// dropped.
void AudioEditViewController::audioEditViewSafeCheck() {
    const double length = lengthOfDataSource();
    if (audioEditView_->editLineValue() > length) audioEditView_->setEditLineValue(length);
    if (audioEditView_->assistLineValue() > length) audioEditView_->setAssistLineValue(length);
}

// --- split marks -------------------------------------------------------------------------------

void AudioEditViewController::addSplitMarkLine() {
    if (lengthOfDataSource() == 0) return;
    auto mark = std::make_unique<SplitMarkInformation>(getEditInsertingLineOfTime());
    // Read before the mark is moved into the manager, since the pointer is empty afterwards.
    const QString markID = mark->markID();
    splitMarkInforManager_->insertSplitMarkInfor(std::move(mark));
    audioEditView_->chooseEditLineToMarkLineByMarkID(markID);
}

// Refused while recording but allowed in the other states, so a seek also works during playback.
void AudioEditViewController::seekToLastSplit() {
    if (operationStatus_ == DocumentStatus::Recording) return;
    seekToSplitValue(
        splitMarkInforManager_->lastValidLineValueOfTime(audioEditView_->editLineValue()));
}

void AudioEditViewController::seekToNextSplit() {
    if (operationStatus_ == DocumentStatus::Recording) return;
    seekToSplitValue(
        splitMarkInforManager_->nextValidLineValueOfTime(audioEditView_->editLineValue()));
}

// Dropping the chosen mark in both views comes first, so the line moves without a mark still being
// held. The tracking flags are set before the move because updateRecordLineValue goes on to update
// and use the tracking state.
void AudioEditViewController::seekToSplitValue(double time) {
    isKeyEventTrack_ = true;
    whetherToTrack_ = true;
    audioEditView_->setDraggingMarkLineID(QString());
    previewEditView_->setDraggingMarkLineID(QString());
    updateRecordLineValue(time);
    makeRecordLineVisibleMiddle();
    // Must follow the scrolling, because the frame is worked out from the visible origin.
    updatePreivewFrame();
    if (delegate_) delegate_->updateCurremtTime();
}

double AudioEditViewController::lastValidLineValue() const {
    return splitMarkInforManager_->selfValidLineValueOfTime(audioEditView_->editLineValue());
}

double AudioEditViewController::nextValidLineValue() const {
    return splitMarkInforManager_->nextValidLineValueOfTime(audioEditView_->editLineValue());
}

// Takes the first match, so it depends on the marks being held in ascending time. With marks at 2,
// 5 and 9 and the edit line on 5, the answer is 9: the mark under the line is skipped. Marks
// beyond the document's end do not count, and the result is empty when none is left.
QString AudioEditViewController::nextSplitMarkID() const {
    const double edit = audioEditView_->editLineValue();
    const double length = lengthOfDataSource();
    for (qsizetype i = 0; i < splitMarkInforManager_->countOfSplitMarks(); ++i) {
        const SplitMarkInformation* mark = splitMarkInforManager_->SplitMarkInformationByIndex(i);
        if (mark->markTime() > edit && mark->markTime() <= length) return mark->markID();
    }
    return QString();
}

// The same search from the other end: marks at 2, 5 and 9 with the line on 5 give 2.
QString AudioEditViewController::previousSplitMarkID() const {
    const double edit = audioEditView_->editLineValue();
    for (qsizetype i = splitMarkInforManager_->countOfSplitMarks() - 1; i >= 0; --i) {
        const SplitMarkInformation* mark = splitMarkInforManager_->SplitMarkInformationByIndex(i);
        if (mark->markTime() < edit && mark->markTime() >= 0) return mark->markID();
    }
    return QString();
}

// An empty ID, which nextSplitMarkID and previousSplitMarkID return when there is no further mark,
// is ignored, so their results can be passed straight in.
void AudioEditViewController::chooseSplitMark(const QString& markID) {
    if (operationStatus_ != DocumentStatus::Idle || markID.isEmpty()) return;
    audioEditView_->chooseEditLineToMarkLineByMarkID(markID);
    didClickSplitMarkID(markID);
    isKeyEventTrack_ = true;
    didClickOnce();
    updateAudioPreivewView();
}

// The chosen mark comes before one lying under the edit line. The result is empty outside Idle,
// which also keeps deleteSplitMark from acting then.
QString AudioEditViewController::splitMarkIDToDelete() const {
    if (operationStatus_ != DocumentStatus::Idle) return QString();
    const QString chosen = audioEditView_->draggingMarkLineID();
    // The overlay may still hold the ID of a mark that has gone, so the ID counts only if the
    // manager knows it.
    if (splitMarkInforManager_->SplitMarkInformationByMarkID(chosen)) return chosen;
    const double edit = audioEditView_->editLineValue();
    for (qsizetype i = 0; i < splitMarkInforManager_->countOfSplitMarks(); ++i) {
        const SplitMarkInformation* mark = splitMarkInforManager_->SplitMarkInformationByIndex(i);
        // An exact comparison: a line even a fraction of a frame away from the mark does not find
        // it.
        if (mark->markTime() == edit) return mark->markID();
    }
    return QString();
}

void AudioEditViewController::deleteSplitMark() {
    const QString markID = splitMarkIDToDelete();
    if (markID.isEmpty()) return;
    // Cleared before the removal, so the overlay does not keep a mark that no longer exists as its
    // chosen one.
    audioEditView_->setDraggingMarkLineID(QString());
    splitMarkInforManager_->removeSplitMarkByMarkID(markID);
    updateAudioPreivewView();
    redraw();
}

void AudioEditViewController::chooseEditType(int type) {
    if (operationStatus_ != DocumentStatus::Idle) return;
    audioEditView_->setEnumEditType(type);
    // The delegate hears at once whether the present selection is wide enough for a fade.
    if (delegate_) delegate_->updateFadeValidation(canCutCopyDeleteFade());
}

std::vector<const SplitMarkInformation*> AudioEditViewController::getExportSplitMarkInfors() const {
    return splitMarkInforManager_->getExportSplitMarkInfors();
}

// The panel has no controller of its own yet; its host only keeps its place.
void AudioEditViewController::openSplitAndID3Management() {
    // Set before the slide starts, so a later resize of the pane places the panel by its new
    // state.
    panelOpen_ = true;
    // It opens on the chosen mark's segment, else on the one at the edit line, never blank.
    const QString chosen = audioEditView_->draggingMarkLineID();
    didClickSplitMarkID(!chosen.isEmpty() ? chosen
                                          : splitMarkInforManager_->segmentMarkIDAtTime(
                                                audioEditView_->editLineValue()));
    splitAndID3ViewController_->openSplitAndID3Management();
}

void AudioEditViewController::closeSplitAndID3Management() {
    panelOpen_ = false;
    splitAndID3ViewController_->closeSplitAndID3Management();
}

// Lets the overlay prepare itself first, then chooses the mark at the edit line in both views and
// shows its segment in the panel. Without a mark there, the empty ID clears the choice.
void AudioEditViewController::preprocessWhenOpen() {
    audioEditView_->preprocessWhenOpen();
    const QString markID = audioEditView_->splitMarkIDAtEditLine();
    audioEditView_->setDraggingMarkLineID(markID);
    previewEditView_->setDraggingMarkLineID(markID);
    didClickSplitMarkID(markID);
    redraw();
}

// --- view refresh ------------------------------------------------------------------------------

void AudioEditViewController::correctBackgroundViewSize() {
    // Sizes the content to the audio plus a tail, or to the viewport if that is wider. A document
    // of 60 s needs 600 points and the tail at 10 points a second, so a 1000 point viewport sets
    // the width and scrolling is off. At 100 points a second it needs 6000 and scrolls.
    const double length = lengthOfDataSource();
    const double wanted = length * pixelsCountPerSecond_ + kContentTail;
    const int visible = backgroundScrollView_->viewport()->width();
    // Qt refuses widgets wider than QWIDGETSIZE_MAX (days of audio at the closest zoom).
    int width = int(std::min(std::ceil(wanted), double(QWIDGETSIZE_MAX)));
    const bool wider = visible < wanted;
    if (!wider) width = visible;
    backgroundScrollView_->updateScrollHorizontallyAbility(wider);
    // Tells eventFilter that the coming resize is this method's own; without it the two would call
    // each other again.
    correctingSize_ = true;
    audioBackgroundView_->resize(width, audioBackgroundView_->height());
    correctingSize_ = false;
    updateBackgroundView();
    // While recording, the length keeps growing, and the overview's ruler is not rescaled with it
    // here.
    if (operationStatus_ != DocumentStatus::Recording) updatePreviewRulerLength();
    audioEditView_->update();
    audioPreviewView_->update();
}

void AudioEditViewController::updateBackgroundView() {
    audioEditViewSafeCheck();
    // Saved because the next call puts both lines on the edit line. That call is made for its side
    // effects: it brings the overview's line up to date and the edit line into view.
    const double assist = audioEditView_->assistLineValue();
    updateRecordLineValue(audioEditView_->editLineValue());
    audioEditView_->setAssistLineValue(assist);
    if (delegate_) delegate_->updateDataSourceLengthValidation();
    redraw();
    updateSegmentHeader();
    if (lengthOfDataSource() == 0 && delegate_) delegate_->lengthOfDataSourceIsZero();
}

void AudioEditViewController::updatePreview() {
    // Each channel gets half of the overview's height, 32 points of 64. The size is in points,
    // with the screen's pixel ratio passed beside it for the image's resolution.
    const QSizeF size(previewEditView_->width(), previewEditView_->height() / 2.0);
    const qreal pixelRatio = previewEditView_->devicePixelRatioF();
    previewEditView_->setLeftContentImage(
        leftAudioWaveformView_->imageOfWholeContents(size, pixelRatio));
    previewEditView_->setRightContentImage(
        rightAudioWaveformView_->imageOfWholeContents(size, pixelRatio));
    previewEditView_->update();
    updatePreviewRulerLength();
}

void AudioEditViewController::fitDocumentToWidth() {
    const double length = lengthOfDataSource();
    // A point to spare, so that rounding never makes the content wider than the view.
    const double room = visibleWidth() - kContentTail - 1.0;
    // Gives up for an empty document, or while the pane is too narrow to leave any room beside the
    // tail.
    if (!(length > 0) || !(room > 0)) return;
    // With 120 s in 600 points, the ratio is 200 ms per point, or 5 points a second.
    // updateResizeRatio may still limit it.
    updateResizeRatio(1000.0 * length / room);
    updatePreivewFrame();
}

void AudioEditViewController::prefillFirstSegmentTagsFromFile(const QString& path) {
    ID3Information* first = splitMarkInforManager_->startSplitMarkInformation()->ID3Infor();
    AudioConvertManager::fillEmptyID3InfoFromFile(
        path, FormatInfo::fromResource().tagFileTypeForPath(path), first);
    // The panel reloads only if it is showing this segment, so the display of another one is left
    // alone.
    if (splitAndID3ViewController_->edittingID3Information() == first)
        splitAndID3ViewController_->setupID3Information();
}

void AudioEditViewController::updatePreviewRulerLength() {
    // An empty document has no length to spread over the ruler, so it takes the scale of the main
    // view instead.
    const double length = lengthOfDataSource();
    if (length == 0)
        previewRulerView_->setPixelsCountPerSecond(pixelsCountPerSecond_);
    else
        previewRulerView_->updateRuleLength(length);
}

void AudioEditViewController::updatePreivewFrame() {
    const double length = lengthOfDataSource();
    if (length == 0) {
        previewEditView_->updatePreviewFrameOriginXRatioWidthRatio(0.0, 0.0);
        return;
    }
    // Scroll position and width become seconds, then fractions of the document. For 100 s at 10
    // points a second, an origin of 200 and a width of 500 give 20 s and 50 s, or 0.2 and 0.5.
    const double start = visibleOriginX() / pixelsCountPerSecond_;
    double span = visibleWidth() / pixelsCountPerSecond_;
    // The view can reach past the audio into the tail, and the frame must not. From 70 s with 50 s
    // visible, the span is cut to 30 s, and it is zero if the start itself lies beyond the end.
    if (start + span > length) span = std::max(0.0, length - start);
    previewEditView_->updatePreviewFrameOriginXRatioWidthRatio(start / length, span / length);
}

// Puts a method of this controller on the undo stack as a step with no data of its own, and does
// nothing without an undo manager.
void AudioEditViewController::registerUndo(void (AudioEditViewController::*twin)()) {
    if (undoManager_) undoManager_->registerUndoWithTarget(this, [this, twin] { (this->*twin)(); });
}

// Registers itself again before refreshing, so a run during undo leaves the matching step for
// redo, and the other way round. Without that, the views would follow an edit's first undo but not
// its redo. The three methods below work the same way for their own refreshes.
void AudioEditViewController::correctBackgroundViewSizeForUndo() {
    registerUndo(&AudioEditViewController::correctBackgroundViewSizeForUndo);
    correctBackgroundViewSize();
}

void AudioEditViewController::updateBackgroundViewForUndo() {
    registerUndo(&AudioEditViewController::updateBackgroundViewForUndo);
    updateBackgroundView();
}

void AudioEditViewController::updatePreviewForUndo() {
    registerUndo(&AudioEditViewController::updatePreviewForUndo);
    updatePreview();
}

void AudioEditViewController::updatePreivewFrameForUndo() {
    registerUndo(&AudioEditViewController::updatePreivewFrameForUndo);
    updatePreivewFrame();
}

void AudioEditViewController::redraw() {
    audioBackgroundView_->update();
    // Marks and tags change under the overlay without it knowing.
    audioEditView_->noteStateChanged();
}
