// AudioEditViewController: following the moving line, and the answers to the views and the
// split manager.
#include "Editor/Control/AudioEditViewController.h"

#include "Editor/Control/AudioEditViewControllerDelegate.h"
#include "Editor/Control/SplitAndID3ViewController.h"
#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/View/AudioEditScrollView.h"
#include "Editor/View/AudioEditView.h"
#include "Editor/View/AudioPreviewView.h"

#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {
// Points kept between the tracked line and the visible part's edge.
constexpr double kTrackMargin = 20.0;
} // namespace

double AudioEditViewController::visibleOriginX() const {
    return backgroundScrollView_->horizontalScrollBar()->value();
}

double AudioEditViewController::visibleWidth() const {
    return backgroundScrollView_->viewport()->width();
}

double AudioEditViewController::contentWidth() const {
    return audioBackgroundView_->width();
}

// The target is held between 0 and the content width less the visible width, so callers may pass
// any position. With 3000 points of content in a viewport of 800 the limit is 2200: 2500 becomes
// 2200 and -20 becomes 0. Content narrower than the viewport gives a limit of 0.
void AudioEditViewController::scrollToX(double x) {
    const double limit = std::max(0.0, contentWidth() - visibleWidth());
    backgroundScrollView_->horizontalScrollBar()->setValue(
        int(std::lround(std::clamp(x, 0.0, limit))));
}

// The assist line takes precedence only in Idle and only while it is valid; in the other states
// the edit line is the one followed.
double AudioEditViewController::trackedLineValue() const {
    if (operationStatus_ == DocumentStatus::Idle && audioEditView_->isAssistLineValid())
        return audioEditView_->assistLineValue();
    return audioEditView_->editLineValue();
}

// Scrolls by the least amount that keeps the line kTrackMargin inside the visible part. In a
// viewport of 800, a line at 1000 with the origin at 0 moves the origin to 1000 + 20 - 800 = 220;
// with the origin at 1200 it moves back to 980. Between 220 and 980 the origin stays and only the
// redraw happens.
void AudioEditViewController::makeRecordLineVisible() {
    if (!whetherToTrack_ || contentWidth() <= visibleWidth()) return;
    const double x = trackedLineValue() * pixelsCountPerSecond_;
    const double x0 = visibleOriginX();
    const double w = visibleWidth();
    if (x0 > x - kTrackMargin)
        scrollToX(x - kTrackMargin);
    else if (x + kTrackMargin - w > x0)
        scrollToX(x + kTrackMargin - w);
    redraw();
}

// Centres the line whether or not tracking is on: a line at 1000 in a viewport of 800 puts the
// origin at 600. Near either end scrollToX clamps the origin, so the line then stands off centre.
void AudioEditViewController::makeRecordLineVisibleMiddle() {
    if (contentWidth() <= visibleWidth()) return;
    scrollToX(trackedLineValue() * pixelsCountPerSecond_ - visibleWidth() / 2);
    redraw();
}

// Only ever switches tracking on, once the edit line lies in the visible part, edges included.
// Switching it off is left to the scrolling and overview handlers.
void AudioEditViewController::updateWhetherToTrack() {
    if (operationStatus_ == DocumentStatus::Idle) return;
    const double x = audioEditView_->editLineValue() * pixelsCountPerSecond_;
    const double x0 = visibleOriginX();
    if (x >= x0 && x <= x0 + visibleWidth()) whetherToTrack_ = true;
}

// --- scrolling area ----------------------------------------------------------------------------

void AudioEditViewController::audioEditScrollViewDidScrollHorizontally() {
    // With tracking left on, the next makeRecordLineVisible would pull the view back to the line.
    whetherToTrack_ = false;
    updatePreivewFrame();
    // The focus frame is drawn around the part in sight.
    if (audioEditView_->hasFocus()) audioEditView_->update();
}

void AudioEditViewController::audioEditScrollViewDidScrollVertically(double amount) {
    // In the other states this switches tracking off, so makeRecordLineVisible below returns
    // without scrolling.
    whetherToTrack_ =
        operationStatus_ == DocumentStatus::Idle || operationStatus_ == DocumentStatus::Playing;
    // The amount is added on the slider's 0 to 1 scale and then converted, not added to the resize
    // ratio itself. A slider at 0.95 moved by 0.1 stops at 1.0.
    const double slider = std::clamp(resizeRatioToSliderRatio() + amount, 0.0, 1.0);
    updateResizeRatio(sliderRatioToResizeRatio(slider));
    makeRecordLineVisible();
    updatePreivewFrame();
    emit resizeRatioChanged();
}

void AudioEditViewController::audioEditScrollViewDidScroll() {
    updatePreivewFrame();
    const double x = audioEditView_->editLineValue() * pixelsCountPerSecond_;
    const double x0 = visibleOriginX();
    // The flag set by didKeyEventHappen lasts until a scroll finds the edit line in sight.
    if (isKeyEventTrack_ && x >= x0 && x <= x0 + visibleWidth()) isKeyEventTrack_ = false;
}

// --- edit overlay ------------------------------------------------------------------------------

void AudioEditViewController::didDraggingEntered() {
    previewEditView_->setDraggingMarkLineID(QString());
    previewEditView_->update();
    if (delegate_) delegate_->didDraggingEntered();
}

void AudioEditViewController::willDragSplitLineOrNot(bool dragging) {
    previewEditView_->setIsDraggingSplit(dragging);
}

// The ID is remembered so that updateSegmentHeader can be run again later without a new click.
void AudioEditViewController::didClickSplitMarkID(const QString& markID) {
    shownMarkID_ = markID;
    splitAndID3ViewController_->updateEdittingID3Information(
        splitMarkInforManager_->ID3InformationByMarkID(markID));
    updateSegmentHeader();
}

void AudioEditViewController::updateSegmentHeader() {
    splitAndID3ViewController_->updateSegmentHeader(
        splitMarkInforManager_->exportSegmentOfMarkID(shownMarkID_));
}

// The overview's edit line follows in every state. Playing hands the seek to the owner; Idle
// refreshes the commands, the marks, the scroll position and the time display; other states do no
// more than redraw the overview.
void AudioEditViewController::didClickOnce() {
    previewEditView_->setEditLineValue(audioEditView_->editLineValue());
    if (operationStatus_ == DocumentStatus::Playing) {
        whetherToTrack_ = true;
        if (delegate_) delegate_->seekOnceWhenPlaying();
    } else if (operationStatus_ == DocumentStatus::Idle) {
        if (delegate_) delegate_->updateFadeValidation(canCutCopyDeleteFade());
        previewEditView_->chooseEditLineToMarkLineByMarkID(audioEditView_->draggingMarkLineID());
        // Must be set before makeRecordLineVisible, which returns at once while tracking is off.
        whetherToTrack_ = true;
        makeRecordLineVisible();
        updatePreivewFrame();
        if (delegate_) delegate_->updateCurremtTime();
    }
    previewEditView_->update();
}

void AudioEditViewController::didKeyEventHappen() {
    isKeyEventTrack_ = true;
}

bool AudioEditViewController::canAcceptFileWithName(const QString& path) {
    return delegate_ ? delegate_->canAcceptFileWithName(path) : false;
}

void AudioEditViewController::didRefuseFilesWithNames(const QStringList& paths) {
    if (delegate_) delegate_->didRefuseFilesWithNames(paths);
}

// The mark at the edit line is selected before the owner is told, so the lookup sees the document
// as it was before the owner acts on the file.
void AudioEditViewController::didAcceptFileWithNameAtTime(const QString& path, double time) {
    didClickSplitMarkID(audioEditView_->splitMarkIDAtEditLine());
    if (delegate_) delegate_->didAcceptFileWithNameAtTime(path, time);
}

// --- overview ----------------------------------------------------------------------------------

void AudioEditViewController::previewDidMakeAction() {
    whetherToTrack_ = false;
}

void AudioEditViewController::previewFrameDidChangeOriginXRatioTo(double ratio) {
    whetherToTrack_ = false;
    // The ratio covers the content without its tail, so a ratio of 0.5 means half of the content
    // width less kContentTail. Content that fits the viewport is not scrolled.
    if (contentWidth() > visibleWidth()) scrollToX(ratio * (contentWidth() - kContentTail));
}

// --- split manager -----------------------------------------------------------------------------

void AudioEditViewController::didChooseToSplitMarkInformationByID(const QString& markID) {
    audioEditView_->chooseEditLineToMarkLineByMarkID(markID);
    previewEditView_->chooseEditLineToMarkLineByMarkID(markID);
}

// The header is refreshed along with the table because the segment of the remembered mark is
// looked up anew from the split manager.
void AudioEditViewController::updateSplitMarksForTableView() {
    splitAndID3ViewController_->reloadTableData();
    updateSegmentHeader();
}

void AudioEditViewController::updateTableViewChoosenIndex(qsizetype index) {
    splitAndID3ViewController_->selectTableRow(index);
}

void AudioEditViewController::updateAudioPreivewView() {
    const QString markID = audioEditView_->draggingMarkLineID();
    previewEditView_->setDraggingMarkLineID(markID);
    // Without a dragged mark the overview must not stay in its dragging state.
    if (markID.isEmpty()) previewEditView_->setIsDraggingSplit(false);
    previewEditView_->update();
}
