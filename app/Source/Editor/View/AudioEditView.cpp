/*
 * Shows the edit line, selection and split marks over the waveform, and turns mouse, keyboard and
 * file drops into changes of them. Equal edit and assist lines mean no selection; a non-empty
 * draggingMarkLineID_ means a mark is chosen. Mark times and the document length are looked up
 * afresh from the two data sources, while the delegate hears about clicks, keys and drops. Qt's
 * mouse handlers convert to points whose y grows upwards, then call mouseDownAt, mouseDraggedTo
 * and mouseUp. State changes mostly end in noteStateChanged, which repaints and starts the delayed
 * announcement for screen readers.
 */
#include "Editor/View/AudioEditView.h"

#include "Editor/View/AudioEditViewAccessible.h"
#include "Editor/View/AudioEditViewDataSource.h"
#include "Editor/View/AudioEditViewDelegate.h"
#include "Editor/View/BottomLeftPainter.h"
#include "Editor/View/PaneColors.h"
#include "Editor/View/SplitMarkDataSource.h"

#include <QAccessible>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

// The vertical span a line or selection takes for an edit channel: the upper half is the left
// channel, the lower half the right.
std::pair<double, double> channelSpan(int editType, double height) {
    // y counts from the bottom edge here, so the upper half is the larger values: at height 200
    // the left channel spans 100 to 200 and the right one 0 to 100.
    switch (editType) {
    case AudioEditView::LeftChannel:
        return {height / 2, height};
    case AudioEditView::RightChannel:
        return {0.0, height / 2};
    default:
        return {0.0, height};
    }
}

bool isDeleteKey(int key) {
    return key == Qt::Key_Backspace || key == Qt::Key_Delete;
}

} // namespace

// Strong focus lets both Tab and a click give the view the keyboard, which keyDown depends on. The
// timer is a child of the view and goes away with it.
AudioEditView::AudioEditView(QWidget* parent) : QWidget(parent) {
    AudioEditViewAccessible::install();
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    setAccessibleName(tr("Waveform"));
    announceTimer_ = new QTimer(this);
    // Fires once per start, so a pause after the last change gives one announcement and not a
    // repeating one.
    announceTimer_->setSingleShot(true);
    // Long enough that a held arrow key is heard once, where it stops.
    announceTimer_->setInterval(300);
    connect(announceTimer_, &QTimer::timeout, this, &AudioEditView::announceState);
}

AudioEditView::~AudioEditView() = default;

void AudioEditView::setOperationStatus(DocumentStatus status) {
    operationStatus_ = status;
    noteStateChanged();
}

// Repaints without an announcement: what is spoken is made of times, and these stay the same when
// the scale changes.
void AudioEditView::setPixelsCountPerSecond(double pixelsCountPerSecond) {
    pixelsCountPerSecond_ = pixelsCountPerSecond;
    update();
}

void AudioEditView::setEnumEditType(int type) {
    enumEditType_ = type;
    noteStateChanged();
}

void AudioEditView::setEditLineValue(double time) {
    editLineValue_ = time;
    noteStateChanged();
}

void AudioEditView::setAssistLineValue(double time) {
    assistLineValue_ = time;
    noteStateChanged();
}

// An empty id means that no mark is chosen.
void AudioEditView::setDraggingMarkLineID(const QString& markID) {
    draggingMarkLineID_ = markID;
    noteStateChanged();
}

// The colour getters build PaneColors from the current palette at each call, so a changed palette
// shows up without any cached colour to refresh.
QColor AudioEditView::recordLineColor() const {
    return PaneColors(palette()).recordLine;
}

QColor AudioEditView::markLineColor() const {
    return PaneColors(palette()).markLine;
}

QColor AudioEditView::choosenMarkLineColor() const {
    return PaneColors(palette()).chosenMarkLine;
}

QColor AudioEditView::editLineColor() const {
    return PaneColors(palette()).editLine;
}

QColor AudioEditView::editAreaColor() const {
    return PaneColors(palette()).selection;
}

// --- data source look-ups ------------------------------------------------------------------

double AudioEditView::lengthOfDataSource() const {
    // Without a data source the length is 0, which the rest of the view treats as an empty
    // document.
    return dataSource_ ? dataSource_->lengthOfDataSource() : 0.0;
}

// The mark look-ups also work without a data source: no marks, a null id, time 0. The loops below
// therefore need no check of their own.
qsizetype AudioEditView::countOfSplitMarks() const {
    return splitMarkDataSource_ ? splitMarkDataSource_->countOfSplitMarks() : 0;
}

QString AudioEditView::splitMarkIDAtIndex(qsizetype index) const {
    return splitMarkDataSource_ ? splitMarkDataSource_->splitMarkIDAtIndex(index) : QString();
}

double AudioEditView::splitMarkTimeByMarkID(const QString& markID) const {
    return splitMarkDataSource_ ? splitMarkDataSource_->splitMarkTimeByMarkID(markID) : 0.0;
}

// Both lines move along with the mark, and already stand at the new time when the data source is
// told. Repainting is left to the caller.
void AudioEditView::changeMarkTimeToByMarkID(double time, const QString& markID) {
    setBothLines(time);
    if (splitMarkDataSource_) splitMarkDataSource_->changeMarkTimeToByMarkID(time, markID);
}

// Drops any selection by making the lines equal. It neither repaints nor announces; callers do
// that once they have finished their other changes.
void AudioEditView::setBothLines(double time) {
    editLineValue_ = time;
    assistLineValue_ = time;
}

// --- queries -------------------------------------------------------------------------------

void AudioEditView::selectAllContents() {
    const double length = lengthOfDataSource();
    if (length == 0) return;
    enumEditType_ = BothChannels;
    editLineValue_ = 0.0;
    assistLineValue_ = length;
    noteStateChanged();
}

// Chooses a mark and puts both lines on it, which also drops the selection. An empty id drops the
// choice and leaves the lines where they are. A mark whose time lies outside the document still
// becomes the chosen one, but the lines do not follow it.
void AudioEditView::chooseEditLineToMarkLineByMarkID(const QString& markID) {
    if (operationStatus_ != DocumentStatus::Idle) return;
    draggingMarkLineID_ = markID;
    const double time = splitMarkTimeByMarkID(markID);
    if (time >= 0 && time <= lengthOfDataSource()) {
        enumEditType_ = BothChannels;
        if (!markID.isEmpty()) setBothLines(time);
    }
    noteStateChanged();
}

QString AudioEditView::splitMarkIDAtEditLine() const {
    const double length = lengthOfDataSource();
    const qsizetype count = countOfSplitMarks();
    // Written as a negated "less than" so that a NaN lands here too. A line at or past the end, or
    // before the start, belongs to the mark with the highest index, or to the start mark when
    // there are none.
    if (editLineValue_ < 0 || !(editLineValue_ < length))
        return count > 0 ? splitMarkIDAtIndex(count - 1) : kStartSplitMark;
    if (editLineValue_ == 0) return kStartSplitMark;
    for (qsizetype i = 0; i < count; ++i) {
        const QString markID = splitMarkIDAtIndex(i);
        // Exact comparison of doubles is meant: choosing or moving a mark copies its time into the
        // edit line unchanged. A line merely close to a mark gives a null id, as does one between
        // marks.
        if (splitMarkTimeByMarkID(markID) == editLineValue_) return markID;
    }
    return QString();
}

// Snaps the edit line to the nearer segment boundary around it and drops the selection, so that
// what is opened goes in between segments and not into the middle of one.
void AudioEditView::preprocessWhenOpen() {
    tempDragInsertValue_ = getInsertTimeAtTime(editLineValue_);
    setBothLines(tempDragInsertValue_);
    enumEditType_ = BothChannels;
    noteStateChanged();
}

// Limits x to the document, from 0 to its length in pixels; y passes through. With 10 seconds at
// 50 pixels a second, x = 620 becomes 500 and x = -5 becomes 0.
QPointF AudioEditView::getSafePointOf(const QPointF& point) const {
    const double right = lengthOfDataSource() * pixelsCountPerSecond_;
    return QPointF(std::max(0.0, std::min(point.x(), right)), point.y());
}

// Finds the latest mark strictly before the time, or 0 when there is none. With marks at 10 and
// 25, time 30 gives 25 but time 25 gives 10. The whole list is searched, so the marks need not be
// in order.
double AudioEditView::getMaxMinTimeNextTo(double time) const {
    double latest = 0.0;
    if (time < 0) return latest;
    const qsizetype count = countOfSplitMarks();
    for (qsizetype i = 0; i < count; ++i) {
        const double mark = splitMarkTimeByMarkID(splitMarkIDAtIndex(i));
        if (mark > 0 && mark < time) latest = std::max(latest, mark);
    }
    return latest;
}

// The counterpart of getMaxMinTimeNextTo: the earliest mark strictly after the time, or the
// document's length when there is none.
double AudioEditView::getMinMaxTimeNextTo(double time) const {
    const double length = lengthOfDataSource();
    double earliest = length;
    if (time > length) return earliest;
    const qsizetype count = countOfSplitMarks();
    for (qsizetype i = 0; i < count; ++i) {
        const double mark = splitMarkTimeByMarkID(splitMarkIDAtIndex(i));
        if (mark > time && mark < length) earliest = std::min(earliest, mark);
    }
    return earliest;
}

// Gives the boundaries around a time; either pointer may be null. A mark exactly at the time
// counts for neither side: with marks at 10, 25 and 40, time 25 gives 10 to 40.
void AudioEditView::getMarkFromTimeToTimeAtTime(double* from, double* to, double time) const {
    if (from) *from = getMaxMinTimeNextTo(time);
    if (to) *to = getMinMaxTimeNextTo(time);
}

// Names the mark that begins the segment around a time. With marks at 10 and 25 in a document of
// 60 seconds, time 12 gives the mark at 10, time 5 the start mark, and time 70 the mark with the
// highest index.
QString AudioEditView::splitMarkIDClickAtTime(double time) const {
    const qsizetype count = countOfSplitMarks();
    if (!(time >= 0 && time < lengthOfDataSource()))
        return count > 0 ? splitMarkIDAtIndex(count - 1) : kStartSplitMark;
    const double from = getMaxMinTimeNextTo(time);
    if (from == 0) return kStartSplitMark;
    for (qsizetype i = 0; i < count; ++i) {
        const QString markID = splitMarkIDAtIndex(i);
        // An exact match is expected, as `from` came from the same look-up. Of several marks at
        // one time the lowest index is returned.
        if (splitMarkTimeByMarkID(markID) == from) return markID;
    }
    return QString();
}

void AudioEditView::updateDraggingMarkLineItemIDAtX(double x) {
    // A press at the very start or past the end grabs nothing, not even a mark at 0.
    if (x == 0 || x > lengthOfDataSource() * pixelsCountPerSecond_) {
        draggingMarkLineID_.clear();
        return;
    }
    draggingMarkLineID_.clear();
    // From the highest index down, so of marks close together the latest wins.
    for (qsizetype i = countOfSplitMarks() - 1; i >= 0; --i) {
        const QString markID = splitMarkIDAtIndex(i);
        // A mark can be grabbed within 2 pixels on either side, whatever the zoom: at 100 pixels a
        // second a mark at 1.5 seconds answers to x from 148 to 152.
        if (std::abs(x - splitMarkTimeByMarkID(markID) * pixelsCountPerSecond_) <= 2) {
            draggingMarkLineID_ = markID;
            break;
        }
    }
    // Follows every completed search, with false when no mark was near enough.
    if (delegate_) delegate_->willDragSplitLineOrNot(!draggingMarkLineID_.isEmpty());
}

// Returns the nearer of the two boundaries around a time; the exact middle goes to the later one.
// Between marks at 10 and 20, time 14 gives 10 and time 15 gives 20.
double AudioEditView::getInsertTimeAtTime(double time) const {
    double from = 0, to = 0;
    getMarkFromTimeToTimeAtTime(&from, &to, time);
    return (from + to) / 2 > time ? from : to;
}

// --- pointer and keys ----------------------------------------------------------------------

void AudioEditView::mouseDownAt(const QPointF& point, int clickCount) {
    if (operationStatus_ == DocumentStatus::Recording || !(pixelsCountPerSecond_ > 0)) return;
    const double p = pixelsCountPerSecond_;
    const double h = height();
    isAssistLineValid_ = false;
    if (operationStatus_ == DocumentStatus::Idle) {
        // Gets the raw x and not the limited one, since a press past the end must be recognised as
        // such. Limited first, it would land exactly on the end and could grab a mark there.
        updateDraggingMarkLineItemIDAtX(point.x());
        if (delegate_) delegate_->didClickSplitMarkID(splitMarkIDClickAtTime(point.x() / p));
    }
    const QPointF safe = getSafePointOf(point);
    const double time = safe.x() / p;
    // Remembers where the press began: time and height are the fixed corner from which
    // mouseDraggedTo later works out selection and channel.
    tempLineValue_ = time;
    tempHeightValue_ = point.y();
    if (clickCount < 2) {
        if (operationStatus_ == DocumentStatus::Idle) {
            // The outer quarters choose one channel, the middle half both. At height 200, y from
            // 150 up is the left channel, y up to 50 the right one, and anything between is both.
            if (point.y() >= 3 * h / 4)
                enumEditType_ = LeftChannel;
            else if (point.y() <= h / 4)
                enumEditType_ = RightChannel;
            else
                enumEditType_ = BothChannels;
        }
        setBothLines(time);
    } else if (lengthOfDataSource() != 0 && operationStatus_ == DocumentStatus::Idle) {
        // The first press of the double click has already acted as a single click.
        getMarkFromTimeToTimeAtTime(&editLineValue_, &assistLineValue_, time);
    }
    if (delegate_) delegate_->didClickOnce();
    noteStateChanged();
}

// Drags the grabbed mark if there is one, otherwise stretches a selection from the pressed point.
// The time is limited to the document, so dragging beyond either end stops there.
void AudioEditView::mouseDraggedTo(const QPointF& point) {
    if (operationStatus_ != DocumentStatus::Idle || !(pixelsCountPerSecond_ > 0)) return;
    const double h = height();
    const double time = getSafePointOf(point).x() / pixelsCountPerSecond_;
    if (!draggingMarkLineID_.isEmpty()) {
        changeMarkTimeToByMarkID(time, draggingMarkLineID_);
        enumEditType_ = BothChannels;
    } else {
        // Set when the pointer is to the right of the pressed point, as it is then the assist line
        // that moves. The two lines below are sorted so that the edit line is the earlier one on a
        // drag in either direction.
        isAssistLineValid_ = tempLineValue_ < time;
        editLineValue_ = std::min(tempLineValue_, time);
        assistLineValue_ = std::max(tempLineValue_, time);
        const double y = point.y();
        // One channel is selected only while both the press and the pointer stay in its outer
        // quarter. At height 200, from y 160 to 170 is the left channel, from 20 to 40 the right
        // one, and from 30 to 100 both.
        if (tempHeightValue_ >= 3 * h / 4 && y >= 3 * h / 4)
            enumEditType_ = LeftChannel;
        else if (tempHeightValue_ > h / 4 || y > h / 4)
            enumEditType_ = BothChannels;
        else
            enumEditType_ = RightChannel;
    }
    if (delegate_) delegate_->didClickOnce();
    noteStateChanged();
}

// The selection stays, and so does the chosen mark: arrows, Delete and Escape act on it after the
// button is released.
void AudioEditView::mouseUp() {
    isAssistLineValid_ = false;
}

// Tells which end of the selection stays put when Shift and a key extend it. It is the assist line
// if the last press or key left its fixed point there. Otherwise it is the edit line, also when
// the remembered point matches neither end, as can happen after selectAllContents.
double AudioEditView::selectionAnchor() const {
    if (editLineValue_ == assistLineValue_) return editLineValue_;
    return tempLineValue_ == assistLineValue_ ? assistLineValue_ : editLineValue_;
}

// Stores the anchor for the next extension and sorts the ends: anchor 5 and time 3 give an edit
// line of 3 and an assist line of 5, with the edit line as the moving one.
void AudioEditView::selectFromAnchorTo(double anchor, double time) {
    tempLineValue_ = anchor;
    editLineValue_ = std::min(anchor, time);
    assistLineValue_ = std::max(anchor, time);
    // The line kept in sight is the one that moves.
    isAssistLineValid_ = time > anchor;
}

// Returns whether the key was used; keyPressEvent passes on the others. Only plain keys and Shift
// are taken, so combinations with Ctrl or Alt reach the window.
bool AudioEditView::keyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (operationStatus_ != DocumentStatus::Idle || !(pixelsCountPerSecond_ > 0)) return false;
    // Keys reported as belonging to the keypad count as plain ones; without this they would fail
    // the test of modifiers below.
    modifiers &= ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier) return false;
    const bool shift = modifiers == Qt::ShiftModifier;
    const bool markChosen = !draggingMarkLineID_.isEmpty();
    const double length = lengthOfDataSource();
    const bool arrow = key == Qt::Key_Right || key == Qt::Key_Left;
    if (arrow || key == Qt::Key_Home || key == Qt::Key_End) {
        // One pixel at the current zoom, so a key press moves the line visibly but finely: 0.02
        // seconds at 50 pixels a second.
        const double step = 1.0 / pixelsCountPerSecond_;
        // Only a plain arrow moves the chosen mark. With Shift, or with Home and End, the choice
        // is dropped and the lines move instead.
        if (arrow && markChosen && !shift) {
            const double time = key == Qt::Key_Right ? std::min(editLineValue_ + step, length)
                                                     : std::max(editLineValue_ - step, 0.0);
            changeMarkTimeToByMarkID(time, draggingMarkLineID_);
        } else {
            // Any other move leaves the mark where it is.
            draggingMarkLineID_.clear();
            if (shift) {
                const double anchor = selectionAnchor();
                // The end opposite the anchor moves. With lines at 2 and 5 and the anchor at 5,
                // Shift+Left at 50 pixels a second gives 1.98 to 5, while Shift+End turns the
                // selection over to run from 5 to the end.
                const double moving = anchor == editLineValue_ ? assistLineValue_ : editLineValue_;
                const double time = key == Qt::Key_Right  ? std::min(moving + step, length)
                                    : key == Qt::Key_Left ? std::max(moving - step, 0.0)
                                    : key == Qt::Key_Home ? 0.0
                                                          : length;
                selectFromAnchorTo(anchor, time);
            } else {
                isAssistLineValid_ = false;
                if (key == Qt::Key_Home)
                    setBothLines(0.0);
                else if (key == Qt::Key_End)
                    setBothLines(length);
                else if (editLineValue_ != assistLineValue_)
                    setBothLines(key == Qt::Key_Right ? assistLineValue_ : editLineValue_);
                else
                    setBothLines(key == Qt::Key_Right ? std::min(editLineValue_ + step, length)
                                                      : std::max(editLineValue_ - step, 0.0));
                // The next Shift key extends from here and not from an older press.
                tempLineValue_ = editLineValue_;
            }
            if (delegate_) delegate_->didKeyEventHappen();
        }
        if (delegate_) delegate_->didClickOnce();
    } else if (isDeleteKey(key) && markChosen && !shift) {
        // The id is copied because the choice is cleared before the mark is removed; the data
        // source thus never removes a mark that the view still holds as chosen.
        const QString markID = draggingMarkLineID_;
        draggingMarkLineID_.clear();
        if (splitMarkDataSource_) splitMarkDataSource_->removeSplitMarkByMarkID(markID);
    } else if (key == Qt::Key_Escape && markChosen && !shift) {
        draggingMarkLineID_.clear();
        if (delegate_) delegate_->didClickOnce();
    } else {
        return false;
    }
    noteStateChanged();
    return true;
}

bool AudioEditView::handlesDeleteKeyNow() const {
    return operationStatus_ == DocumentStatus::Idle && !draggingMarkLineID_.isEmpty();
}

// Accepting a ShortcutOverride makes Qt deliver the key as an ordinary key press instead of
// triggering a shortcut, so it arrives in keyDown. With no mark chosen the event is left alone and
// the window's shortcuts work as usual.
bool AudioEditView::event(QEvent* event) {
    // A chosen split mark takes Backspace and Delete before any window shortcut (the Delete
    // command) sees them: the mark goes, the audio stays. Escape drops the choice.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((isDeleteKey(key->key()) || key->key() == Qt::Key_Escape) &&
            key->modifiers() == Qt::NoModifier && handlesDeleteKeyNow()) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void AudioEditView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    mouseDownAt(BottomLeftPainter::pointFromWidget(event->position(), height()), 1);
}

// Qt sends the second press of a double click here instead of to mousePressEvent.
void AudioEditView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
    mouseDownAt(BottomLeftPainter::pointFromWidget(event->position(), height()), 2);
}

void AudioEditView::mouseMoveEvent(QMouseEvent* event) {
    // Asks for the buttons held down, as button() names none in a move event.
    if (!(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
    mouseDraggedTo(BottomLeftPainter::pointFromWidget(event->position(), height()));
}

void AudioEditView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    mouseUp();
}

void AudioEditView::keyPressEvent(QKeyEvent* event) {
    // Unhandled keys (the space bar among them) go on to the window.
    if (!keyDown(event->key(), event->modifiers())) event->ignore();
}

// Gaining or losing the focus shows or hides the frame that paintEvent draws.
void AudioEditView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void AudioEditView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

// --- what a screen reader hears ------------------------------------------------------------

QString AudioEditView::emptyDocumentHint() {
    return tr("Open a file with Ctrl+O or drop audio files here");
}

QString AudioEditView::usageHint() {
    return tr("Left and Right move the edit line, Home and End go to the ends, with Shift they "
              "select. Ctrl+Left and Ctrl+Right choose a split mark, which the arrows then move.");
}

QString AudioEditView::spokenTime(double seconds) {
    // Rounding to tenths comes before the split into units, so that it carries: 59.96 seconds are
    // 600 tenths and read "1:00.0", never "0:60.0". Negative times read as 0.
    const qint64 tenths = std::llround(std::max(0.0, seconds) * 10);
    const qint64 whole = tenths / 10;
    const QString fraction = QLocale().decimalPoint() + QString::number(tenths % 10);
    const QString secondsText = QStringLiteral("%1").arg(whole % 60, 2, 10, QLatin1Char('0'));
    // Hours appear from 3600 seconds on. With a point as the decimal sign, 65.2 reads "1:05.2" and
    // 3661.25 reads "1:01:01.3".
    if (whole < 3600) return QStringLiteral("%1:%2%3").arg(whole / 60).arg(secondsText, fraction);
    return QStringLiteral("%1:%2:%3%4")
        .arg(whole / 3600)
        .arg((whole / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(secondsText, fraction);
}

// Builds the sentence from the given state alone. Equal lines read as no selection, the ends are
// sorted before being spoken, and a segment number of 0 or less leaves the segment out.
QString AudioEditView::describeState(const State& state) {
    const QString editLine = tr("Edit line %1").arg(spokenTime(state.editLine));
    QString selection = tr("no selection");
    if (state.assistLine != state.editLine) {
        const QString channel = state.editType == LeftChannel    ? tr("left channel")
                                : state.editType == RightChannel ? tr("right channel")
                                                                 : tr("both channels");
        //: %1 and %2 are times, %3 is "left channel", "right channel" or "both channels".
        selection = tr("selection %1 to %2, %3")
                        .arg(spokenTime(std::min(state.editLine, state.assistLine)),
                             spokenTime(std::max(state.editLine, state.assistLine)), channel);
    }
    if (state.segment <= 0)
        //: The waveform's state: the edit line, then the selection.
        return tr("%1; %2").arg(editLine, selection);
    // The title is filled in last, and the parts are then joined by a single arg call, so a "%1"
    // inside a title is not mistaken for a placeholder.
    const QString segment = state.title.isEmpty()
                                ? tr("segment %1 of %2").arg(state.segment).arg(state.segmentCount)
                                //: %3 is the segment's title.
                                : tr("segment %1 of %2, '%3'")
                                      .arg(state.segment)
                                      .arg(state.segmentCount)
                                      .arg(state.title);
    //: The waveform's state: the edit line, the selection, then the segment.
    return tr("%1; %2; %3").arg(editLine, selection, segment);
}

QString AudioEditView::stateDescription() const {
    if (showsEmptyDocumentHint()) return emptyDocumentHint();
    if (operationStatus_ == DocumentStatus::Recording)
        return tr("Recording, %1").arg(spokenTime(editLineValue_));
    State state;
    state.editLine = editLineValue_;
    // Outside the idle state the assist line is passed as equal to the edit line, so no selection
    // is spoken, just as paintEvent draws none then.
    state.assistLine = operationStatus_ == DocumentStatus::Idle ? assistLineValue_ : editLineValue_;
    state.editType = enumEditType_;
    if (dataSource_) {
        const AudioEditViewDataSource::SegmentInfo segment =
            dataSource_->segmentAtTime(editLineValue_);
        state.segment = segment.number;
        state.segmentCount = segment.count;
        state.title = segment.title;
    }
    return describeState(state);
}

void AudioEditView::noteStateChanged() {
    update();
    // Restarted by every change, so a burst is told once, when it ends.
    announceTimer_->start();
}

void AudioEditView::announceState() {
    const QString text = stateDescription();
    // Changes too small to be heard stay silent: an edit line going from 1.01 to 1.02 reads
    // "0:01.0" both times.
    if (text == announcedState_) return;
    announcedState_ = text;
    emit stateAnnounced(text);
    // Qt passes it on only while a reader's bridge is active.
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

// --- file drops ----------------------------------------------------------------------------

void AudioEditView::dragEnterEvent(QDragEnterEvent* event) {
    if (!event->mimeData()->hasUrls()) return event->ignore();
    if (delegate_) delegate_->didDraggingEntered();
    // paintEvent hides the edit line while a mark is chosen, but during a drag that line shows
    // where the file would go, so the choice is dropped.
    draggingMarkLineID_.clear();
    update();
    if (operationStatus_ != DocumentStatus::Idle) return event->ignore();
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

// Moves the edit line to the segment boundary nearest the pointer, as a preview of where the file
// goes. Only x matters, so the point needs no conversion.
void AudioEditView::dragMoveEvent(QDragMoveEvent* event) {
    if (operationStatus_ != DocumentStatus::Idle || !(pixelsCountPerSecond_ > 0))
        return event->ignore();
    const double x = event->position().x();
    tempDragInsertValue_ = getInsertTimeAtTime(x / pixelsCountPerSecond_);
    // Move events keep coming during a drag; repainting is needed only when the boundary changes.
    if (tempDragInsertValue_ != editLineValue_) {
        setBothLines(tempDragInsertValue_);
        enumEditType_ = BothChannels;
        update();
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

// Takes the first local file the delegate accepts and looks at no further ones. It goes in at the
// edit line, which dragMoveEvent has left on a boundary.
void AudioEditView::dropEvent(QDropEvent* event) {
    if (operationStatus_ != DocumentStatus::Idle || !event->mimeData()->hasUrls() ||
        !(event->possibleActions() & Qt::CopyAction))
        return event->ignore();
    QStringList refused;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (!url.isLocalFile()) continue;
        const QString path = url.toLocalFile();
        if (delegate_ && delegate_->canAcceptFileWithName(path)) {
            delegate_->didAcceptFileWithNameAtTime(path, editLineValue_);
            event->setDropAction(Qt::CopyAction);
            event->accept();
            return;
        }
        refused << path;
    }
    event->ignore();
    // Reached only when no file was accepted. The list can be empty, if none of the dropped URLs
    // was a local file.
    if (delegate_) delegate_->didRefuseFilesWithNames(refused);
}

// --- drawing -------------------------------------------------------------------------------

bool AudioEditView::showsEmptyDocumentHint() const {
    // A recording may still have length 0 and must not be covered by the hint.
    return operationStatus_ != DocumentStatus::Recording && lengthOfDataSource() == 0;
}

// Draws from back to front: hint, selection, marks, edit or record line, focus frame. Times become
// x by multiplying with the pixels per second, so 2.5 seconds at 40 pixels a second stand at x =
// 100.
void AudioEditView::paintEvent(QPaintEvent*) {
    QPainter qp(this);
    const PaneColors colors(palette());
    if (showsEmptyDocumentHint()) {
        qp.setPen(colors.hint);
        QFont hintFont = font();
        hintFont.setPointSizeF(hintFont.pointSizeF() * 1.3);
        qp.setFont(hintFont);
        qp.drawText(visibleRegion().boundingRect(), Qt::AlignCenter | Qt::TextWordWrap,
                    emptyDocumentHint());
    }
    BottomLeftPainter painter(qp, height());
    const double p = pixelsCountPerSecond_;
    const double h = height();
    const double length = lengthOfDataSource();
    const bool idle = operationStatus_ == DocumentStatus::Idle;

    if (idle && editLineValue_ != assistLineValue_) {
        const auto [y0, y1] = channelSpan(enumEditType_, h);
        painter.fillRect(
            QRectF(editLineValue_ * p, y0, (assistLineValue_ - editLineValue_) * p, y1 - y0),
            colors.selection);
    }
    const qsizetype count = countOfSplitMarks();
    for (qsizetype i = 0; i < count; ++i) {
        const QString markID = splitMarkIDAtIndex(i);
        const double time = splitMarkTimeByMarkID(markID);
        // The test for an empty choice comes first, so that a mark with an empty id would not be
        // painted as chosen when none is.
        const bool chosen = !draggingMarkLineID_.isEmpty() && markID == draggingMarkLineID_;
        if (time <= length)
            painter.verticalLine(time * p, 0, h, chosen ? colors.chosenMarkLine : colors.markLine);
    }
    const double x = editLineValue_ * p;
    if (idle) {
        // While a mark is chosen the edit line stands on it; the mark shows instead.
        if (draggingMarkLineID_.isEmpty()) {
            const auto [y0, y1] = channelSpan(enumEditType_, h);
            painter.verticalLine(x, y0, y1, colors.editLine);
        }
    } else if (operationStatus_ == DocumentStatus::Recording) {
        // The record line crosses both channels, whatever channel was chosen for editing.
        painter.verticalLine(x, 0, h, colors.recordLine);
    } else {
        const auto [y0, y1] = channelSpan(enumEditType_, h);
        painter.verticalLine(x, y0, y1, colors.editLine);
    }
    if (hasFocus()) {
        // Around the part in sight: the overlay is as wide as the whole document.
        qp.setPen(QPen(colors.focusFrame, 2));
        qp.setBrush(Qt::NoBrush);
        // The pen is 2 pixels wide and centred on the rectangle's edge; moving the edge in by 1
        // keeps the full stroke inside the visible part.
        qp.drawRect(QRectF(visibleRegion().boundingRect()).adjusted(1, 1, -1, -1));
    }
}
