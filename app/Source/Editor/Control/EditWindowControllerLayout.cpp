// The editor window's controls: the bar above the pane (recording, playback, editing, zoom and
// time), the pane's scrolling area and the overview strip below it.
#include "Editor/Control/EditWindowController.h"

#include "AudioData/AudioRecordControl.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/SplitAndID3ViewController.h"
#include "Editor/View/AudioEditView.h"
#include "View/IndicatorView.h"
#include "View/NamedImage.h"

#include <QAccessible>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Used both for the size the picture is requested at and for the buttons' icon size. Keep the two
// equal, or Qt has to scale the picture.
constexpr int kImageButtonSize = 32;
// Added once to a button title's measured width, and twice to the time field's, to leave space
// around the text.
constexpr int kTitlePadding = 14;
constexpr int kComboArrowRoom = 34;
constexpr int kOverviewHeight = 72;
// A button that acts on a click (its menu item or key is the keyboard's way), named for a
// screen reader by what it does: the symbols and icons on some say nothing aloud.
QPushButton* makeButton(QWidget* parent, const QString& text, const QString& toolTip) {
    auto* button = new QPushButton(text, parent);
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    // The space bar belongs to the window (play and pause), not to the last button clicked.
    button->setFocusPolicy(Qt::NoFocus);
    // The style's own minimum pads every title to about 80 points, which kept the window from
    // narrowing below 1090; the whole title still fits.
    if (!text.isEmpty())
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(text) + kTitlePadding);
    return button;
}

// The number and the percent sign both come from the default locale, so digits and sign match the
// user's language. No space is put between them.
QString percentText(int percent) {
    return QLocale().toString(percent) + QLocale().percent();
}

// The size is in logical points and the ratio goes along with it, so the picture can suit a
// high-density screen. The caller passes the window's current ratio, and an icon already set stays
// as it was made until it is set again.
QIcon iconOf(const QString& name, qreal devicePixelRatio) {
    const QSizeF size(kImageButtonSize, kImageButtonSize);
    return QIcon(QPixmap::fromImage(NamedImage::image(name, size, devicePixelRatio)));
}

// A container that hosts one of the pane's views edge to edge.
QWidget* makeHost(QWidget* parent, QWidget* hosted) {
    auto* host = new QWidget(parent);
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    // Adding the view to the layout also makes the host its Qt parent, so the host deletes it on
    // destruction. A null view leaves an empty host, which still takes its place in the column.
    if (hosted) layout->addWidget(hosted);
    return host;
}

} // namespace

// Both names are kept as dynamic properties on the button, so the press and release handlers made
// in makePlayBackGroup find the current pair without being reconnected. Every change of picture
// should go through here: an icon set directly would be replaced by the old one at the next
// release. An empty alternate means that holding the button changes nothing.
void EditWindowController::setButtonImages(QPushButton* button, const QString& image,
                                           const QString& alternate) {
    const qreal ratio = window()->devicePixelRatioF();
    button->setProperty("image", image);
    button->setProperty("alternateImage", alternate);
    button->setIcon(iconOf(image, ratio));
}

// Builds the whole body top to bottom: the bar with its two rows, the pane, then the overview
// strip. The recording, playback, record control and pane controllers must exist already, because
// the groups read from them and connect to them while being built. Methods such as
// showAudioDevices and setSliderValue use the widgets without a null check, so they may run only
// after this.
QWidget* EditWindowController::makeControlBar() {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // In the palette's own colours: a fixed dark bar hid the desktop's theme and, on a light
    // palette, put dark text on dark.
    auto* bar = new QWidget(body);
    bar->setAutoFillBackground(true);
    auto* rows = new QVBoxLayout(bar);
    rows->setContentsMargins(10, 6, 10, 6);
    rows->setSpacing(4);
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    rows->addLayout(row);
    row->addWidget(makeRecordGroup(bar));
    // This stretch and the equal one after the edit group share the spare width, which keeps
    // playback and editing between the record group at the left and the zoom group at the right.
    row->addStretch(1);
    vPlayBack_ = makePlayBackGroup(bar);
    row->addWidget(vPlayBack_);
    row->addWidget(makeEditGroup(bar));
    row->addStretch(1);
    row->addWidget(makeZoomGroup(bar));
    // A row of its own: the first is as wide as a 900-point window allows.
    auto* effectRow = new QHBoxLayout;
    effectRow->addWidget(makeEffectGroup(bar));
    effectRow->addStretch(1);
    rows->addLayout(effectRow);
    column->addWidget(bar);

    // The panel asks to be closed rather than closing itself, so that isShowingSplitAndID3_
    // changes together with what is shown.
    connect(audioEditViewController_->splitAndID3ViewController(),
            &SplitAndID3ViewController::closeRequested, this,
            &EditWindowController::closeSplitsAndTagsToPane);
    vAudioEditView_ = makeHost(body, audioEditViewController_->view());
    // The stretch factor gives the pane all the height left over by the bar and the fixed-height
    // overview, so resizing the window resizes only the pane.
    column->addWidget(vAudioEditView_, 1);
    vAudioPreviewView_ = makeHost(body, audioEditViewController_->audioPreviewView());
    vAudioPreviewView_->setFixedHeight(kOverviewHeight);
    column->addWidget(vAudioPreviewView_);

    // The names tests and the bench find the controls by.
    const std::pair<QWidget*, const char*> names[] = {
        {btnRecordOrStop_, "recordOrStop"},
        {popAudioDevices_, "audioDevices"},
        {sldRecordAudioVolume_, "recordAudioVolume"},
        {lblRecordAudioVolume_, "recordAudioVolumeLabel"},
        {btnSeekToLastSplit_, "seekToLastSplit"},
        {btnPlayOrStop_, "playOrStop"},
        {btnSeekToNextSplit_, "seekToNextSplit"},
        {btnPlayLoop_, "playLoop"},
        {btnFadeIn_, "fadeIn"},
        {btnFadeOut_, "fadeOut"},
        {btnAddSplit_, "addSplit"},
        {btnShowID3AndSplit_, "showID3AndSplit"},
        {openingProgress_, "openingProgress"},
        {tldCurrentTime_, "currentTime"},
        {sldResizeRatio_, "resizeRatio"},
        {btnZoomInResizeRatio_, "zoomIn"},
        {btnZoomOutResizeRatio_, "zoomOut"},
        {vAudioEditView_, "audioEditViewHost"},
        {vAudioPreviewView_, "audioPreviewViewHost"},
    };
    // Each pointer is dereferenced unchecked, so this must stay after the groups and both hosts
    // are built. A control removed from its group has to leave the table as well.
    for (const auto& [widget, name] : names)
        widget->setObjectName(QLatin1String(name));

    // The body was created without a parent and gets one here. The central widget must already
    // have a layout, since its pointer is used unchecked.
    mainWindow()->centralWidget()->layout()->addWidget(body);
    return body;
}

// Puts the record button at the left and a column with the input list, the volume and the level
// meter beside it. The volume is filled in at once from the record control, while the input list
// stays empty until showAudioDevices runs.
QWidget* EditWindowController::makeRecordGroup(QWidget* parent) {
    auto* group = new QWidget(parent);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    btnRecordOrStop_ = makeButton(group, QString(), tr("Start Record"));
    btnRecordOrStop_->setFlat(true);
    btnRecordOrStop_->setIconSize(QSize(kImageButtonSize, kImageButtonSize));
    setButtonImages(btnRecordOrStop_, QStringLiteral("Record.png"), QString());
    connect(btnRecordOrStop_, &QPushButton::clicked, recording_.get(),
            &EditWindowRecording::recordOrStopAction);
    row->addWidget(btnRecordOrStop_);

    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    popAudioDevices_ = new QComboBox(group);
    popAudioDevices_->setFocusPolicy(Qt::NoFocus);
    popAudioDevices_->setAccessibleName(tr("Recording input"));
    // Long device names must not widen the window (the list shows them whole), yet "No input
    // device" must read in full.
    popAudioDevices_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    popAudioDevices_->setMinimumContentsLength(8);
    popAudioDevices_->setMinimumWidth(
        popAudioDevices_->fontMetrics().horizontalAdvance(AudioRecordControl::noInputDeviceText()) +
        kComboArrowRoom);
    // The window reads the controls; the recording gets plain values.
    connect(popAudioDevices_, &QComboBox::activated, this,
            &EditWindowController::selectAudioDevice);
    column->addWidget(popAudioDevices_);
    auto* volume = new QHBoxLayout;
    sldRecordAudioVolume_ = new QSlider(Qt::Horizontal, group);
    sldRecordAudioVolume_->setRange(0, 100);
    sldRecordAudioVolume_->setFocusPolicy(Qt::NoFocus);
    sldRecordAudioVolume_->setAccessibleName(tr("Recording volume"));
    lblRecordAudioVolume_ = new QLabel(group);
    // Room for "100 %" as the language writes it.
    lblRecordAudioVolume_->setMinimumWidth(lblRecordAudioVolume_->fontMetrics().horizontalAdvance(
        percentText(100) + QLatin1Char(' ')));
    lblRecordAudioVolume_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The record control keeps the volume as a fraction and the slider as a whole percent.
    // Rounding matters: 0.29 times 100 can come out just under 29 in floating point, and plain
    // truncation would then show 28.
    const int percent = int(std::lround(audioRecordControl_->recordVolume() * 100));
    sldRecordAudioVolume_->setValue(percent);
    // Read back from the slider rather than from the computed percent, so the label shows the
    // value after the slider has held it to 0 to 100.
    lblRecordAudioVolume_->setText(percentText(sldRecordAudioVolume_->value()));
    // Connected only after the first value is set, so filling in the stored volume does not come
    // back as a change made by the user.
    connect(sldRecordAudioVolume_, &QSlider::valueChanged, this,
            &EditWindowController::setRecordAudioVolume);
    volume->addWidget(sldRecordAudioVolume_);
    volume->addWidget(lblRecordAudioVolume_);
    column->addLayout(volume);
    levelBuiltInAudio_ = new IndicatorView(group);
    levelBuiltInAudio_->setAccessibleName(tr("Input level"));
    column->addWidget(levelBuiltInAudio_);
    row->addLayout(column);
    return group;
}

QWidget* EditWindowController::makePlayBackGroup(QWidget* parent) {
    auto* group = new QWidget(parent);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    btnSeekToLastSplit_ = makeButton(group, QStringLiteral("|\u25C0"), tr("Previous Split"));
    btnPlayOrStop_ = makeButton(group, QString(), tr("Play"));
    btnPlayOrStop_->setFlat(true);
    btnPlayOrStop_->setIconSize(QSize(kImageButtonSize, kImageButtonSize));
    // Starts in the stopped look. setPlayButtonPlaying later swaps this pair for the pause pair
    // and back.
    setButtonImages(btnPlayOrStop_, QStringLiteral("Play1.png"), QStringLiteral("Play2.png"));
    // The alternate image shows while the button is held down.
    for (auto [signal, key] : {std::pair{&QPushButton::pressed, "alternateImage"},
                               std::pair{&QPushButton::released, "image"}})
        connect(btnPlayOrStop_, signal, this, [this, key = key] {
            // Looked up at each press instead of being captured, because the pair changes with the
            // playing state. While playing, a press shows Pause2.png and the release brings back
            // Pause1.png. Qt emits released before clicked, so the plain picture is back before
            // the click's action can change the pair.
            const QString name = btnPlayOrStop_->property(key).toString();
            if (!name.isEmpty())
                btnPlayOrStop_->setIcon(iconOf(name, window()->devicePixelRatioF()));
        });
    btnSeekToNextSplit_ = makeButton(group, QStringLiteral("\u25B6|"), tr("Next Split"));
    btnPlayLoop_ = makeButton(group, tr("&Loop"), tr("Loop Play"));
    btnPlayLoop_->setCheckable(true);
    // Connected to toggled, not clicked, so a check state set from code reaches the playback too.
    connect(btnPlayLoop_, &QPushButton::toggled, playback_.get(), &EditWindowPlayback::setPlayLoop);
    // The style's checked look is a shade darker than its plain one: too close to tell apart.
    // On, it takes the palette's highlight, whose text colour is made for it in every palette.
    connect(btnPlayLoop_, &QPushButton::toggled, this, [this](bool on) {
        // Starts from the parent's palette each time, not from the button's own. Otherwise the
        // highlight colours set when the loop went on would still be there when it goes off.
        QPalette look = btnPlayLoop_->parentWidget()->palette();
        if (on) {
            look.setColor(QPalette::Button, look.color(QPalette::Highlight));
            look.setColor(QPalette::ButtonText, look.color(QPalette::HighlightedText));
        }
        btnPlayLoop_->setPalette(look);
    });
    using Action = void (EditWindowPlayback::*)();
    // The first pair spells out its type because the braced pairs after it cannot be deduced on
    // their own; they take the type from it. All three actions run on the playback object
    // directly.
    for (auto [button, action] :
         {std::pair<QPushButton*, Action>{btnSeekToLastSplit_,
                                          &EditWindowPlayback::seekToLastSplitAction},
          {btnPlayOrStop_, &EditWindowPlayback::playOrStopAction},
          {btnSeekToNextSplit_, &EditWindowPlayback::seekToNextSplitAction}})
        connect(button, &QPushButton::clicked, playback_.get(), action);
    for (QPushButton* b : {btnSeekToLastSplit_, btnPlayOrStop_, btnSeekToNextSplit_, btnPlayLoop_})
        row->addWidget(b);
    return group;
}

QWidget* EditWindowController::makeEditGroup(QWidget* parent) {
    auto* group = new QWidget(parent);
    auto* row = new QHBoxLayout(group);
    // The left margin sets these buttons a little apart from the playback group, which comes just
    // before them in the same row.
    row->setContentsMargins(6, 0, 0, 0);
    row->setSpacing(4);
    btnFadeIn_ = makeButton(group, tr("Fade In"), tr("Fade In"));
    btnFadeOut_ = makeButton(group, tr("Fade Out"), tr("Fade Out"));
    //: A button: adds a split mark at the edit line
    btnAddSplit_ = makeButton(group, tr("Split", "button"), tr("Add Split Mark"));
    // The doubled ampersand shows as a single one; alone it would turn the next character into a
    // shortcut key. A translation of the title has to keep it doubled.
    btnShowID3AndSplit_ = makeButton(group, tr("Splits && Tags"), tr("Splits and Tags"));
    connect(btnFadeIn_, &QPushButton::clicked, this, &EditWindowController::fadeInAction);
    connect(btnFadeOut_, &QPushButton::clicked, this, &EditWindowController::fadeOutAction);
    connect(btnAddSplit_, &QPushButton::clicked, this, &EditWindowController::splitAction);
    connect(btnShowID3AndSplit_, &QPushButton::clicked, this,
            &EditWindowController::showSplitID3OrNot);
    for (QPushButton* b : {btnFadeIn_, btnFadeOut_, btnAddSplit_, btnShowID3AndSplit_})
        row->addWidget(b);
    return group;
}

// Stacks two rows: the busy bar, the edit line's time, the channel label and the accessory place
// above, the zoom slider between its two buttons below.
QWidget* EditWindowController::makeZoomGroup(QWidget* parent) {
    auto* group = new QWidget(parent);
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    auto* timeRow = new QHBoxLayout;
    openingProgress_ = new QProgressBar(group);
    openingProgress_->setRange(0, 0); // decoding reports no fraction: a busy bar
    openingProgress_->setTextVisible(false);
    openingProgress_->setMaximumWidth(90);
    openingProgress_->setToolTip(tr("Opening file"));
    openingProgress_->setAccessibleName(openingProgress_->toolTip());
    // Hidden until showOpeningProgress shows it for the time a file is being decoded.
    openingProgress_->setVisible(false);
    timeRow->addWidget(openingProgress_);
    tldCurrentTime_ = new QLineEdit(group);
    tldCurrentTime_->setReadOnly(true);
    tldCurrentTime_->setFocusPolicy(Qt::NoFocus);
    tldCurrentTime_->setAlignment(Qt::AlignCenter);
    tldCurrentTime_->setAccessibleName(tr("Edit line time"));
    // Wide enough for "00:00:00.000" in the window's font, whatever its size.
    tldCurrentTime_->setMinimumWidth(
        tldCurrentTime_->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00.000")) +
        kTitlePadding * 2);
    timeRow->addWidget(tldCurrentTime_);
    // A selection made in one channel edits that channel only: said beside its time.
    lblEditChannel_ = new QLabel(group);
    lblEditChannel_->setObjectName(QStringLiteral("editChannelLabel"));
    lblEditChannel_->setVisible(false);
    timeRow->addWidget(lblEditChannel_);
    accessoryView_ = new QWidget(group);
    timeRow->addWidget(accessoryView_);
    column->addLayout(timeRow);

    auto* zoomRow = new QHBoxLayout;
    zoomRow->setSpacing(4);
    btnZoomOutResizeRatio_ = makeButton(group, QStringLiteral("\u2212"), tr("Zoom Out"));
    sldResizeRatio_ = new QSlider(Qt::Horizontal, group);
    // The slider holds whole steps, while the rest of the zoom code works with a fraction from 0
    // to 1. sliderValue and setSliderValue convert between the two, so other code should not use
    // the raw value.
    sldResizeRatio_->setRange(0, kSliderSteps);
    sldResizeRatio_->setFocusPolicy(Qt::NoFocus);
    sldResizeRatio_->setAccessibleName(tr("Zoom"));
    sldResizeRatio_->setMinimumWidth(70);
    btnZoomInResizeRatio_ = makeButton(group, QStringLiteral("+"), tr("Zoom In"));
    // A fixed width replaces the minimum that makeButton worked out from the title, so the minus
    // and plus buttons come out equally wide.
    for (QPushButton* b : {btnZoomOutResizeRatio_, btnZoomInResizeRatio_})
        b->setFixedWidth(28);
    // adjustResizeRatio takes no argument and reads the slider itself, so the zoom buttons can use
    // the same method after moving it.
    connect(sldResizeRatio_, &QSlider::valueChanged, this,
            &EditWindowController::adjustResizeRatio);
    connect(btnZoomInResizeRatio_, &QPushButton::clicked, this,
            &EditWindowController::zoomInResize);
    connect(btnZoomOutResizeRatio_, &QPushButton::clicked, this,
            &EditWindowController::zoomOutResize);
    zoomRow->addWidget(btnZoomOutResizeRatio_);
    zoomRow->addWidget(sldResizeRatio_, 1);
    zoomRow->addWidget(btnZoomInResizeRatio_);
    column->addLayout(zoomRow);
    return group;
}

// The recording supplies the names and showAudioDevices puts them in the box in the same order, on
// which selectAudioDevice depends.
void EditWindowController::fillAudioDevices() {
    showAudioDevices(recording_->fillAudioDevices());
}

void EditWindowController::showAudioDevices(const QStringList& names) {
    popAudioDevices_->clear();
    popAudioDevices_->addItems(names);
    // An empty box read as a working input; Record stays off (canStartRecord) meanwhile.
    if (names.isEmpty()) popAudioDevices_->addItem(AudioRecordControl::noInputDeviceText());
    // The box is connected through activated, which Qt emits only for a choice by the user.
    // Clearing, filling and setting the index here therefore never call selectAudioDevice.
    popAudioDevices_->setCurrentIndex(0);
    // With no device, the box holds just the placeholder text. Disabling it keeps the user from
    // choosing that entry, whose index 0 would otherwise be passed on as a device.
    popAudioDevices_->setEnabled(!names.isEmpty());
    emit menuValidationChanged();
}

void EditWindowController::showOpeningProgress(bool show) {
    openingProgress_->setVisible(show);
}

// --- zoom ----------------------------------------------------------------------------------

double EditWindowController::sliderValue() const {
    // The conversion to double comes before the division; dividing integers would give 0 at every
    // position short of the right end.
    return double(sldResizeRatio_->value()) / kSliderSteps;
}

// Takes a fraction, holds it to 0 to 1 and rounds to the nearest step: 1.2 lands on the last step
// and -0.1 on the first. As the signals are blocked, a caller that does want the pane to zoom must
// call adjustResizeRatio itself afterwards, as the zoom buttons do.
void EditWindowController::setSliderValue(double value) {
    // Only the user's moves zoom: a value written here must not come back as a zoom request.
    const QSignalBlocker blocker(sldResizeRatio_);
    sldResizeRatio_->setValue(int(std::lround(std::clamp(value, 0.0, 1.0) * kSliderSteps)));
}

// Carries the pane's zoom to the slider. The pane's slider ratio runs the other way from this one,
// so a pane ratio of 0.25 puts the slider at 0.75. adjustResizeRatio turns it round in the same
// way, and the two must agree or the slider would jump.
void EditWindowController::updateResizeRatio() {
    setSliderValue(1.0 - audioEditViewController_->resizeRatioToSliderRatio());
}

// Carries the slider's position to the pane: at 0.75 the pane is asked for the resize ratio that
// belongs to 0.25. The overview's frame is updated after the ratio, since it has to follow the new
// zoom.
void EditWindowController::adjustResizeRatio() {
    AudioEditViewController* pane = audioEditViewController_.get();
    pane->updateResizeRatio(pane->sliderRatioToResizeRatio(1.0 - sliderValue()));
    pane->updatePreivewFrame();
}

// Moves the slider by a fiftieth of its range and then zooms explicitly, because setSliderValue
// sends no signal. From 0.99 the step stops at 1.0, and at 1.0 nothing happens. kSliderSteps must
// be large enough for the step to survive rounding: with 20 steps, 0.02 would be 0.4 of a step and
// the slider would stay put.
void EditWindowController::zoomInResize() {
    const double s = sliderValue();
    if (!(s < 1.0)) return;
    setSliderValue(std::min(s + 0.02, 1.0));
    adjustResizeRatio();
}

// The mirror of zoomInResize: from 0.01 the step stops at 0.0, and at 0.0 nothing happens.
void EditWindowController::zoomOutResize() {
    const double s = sliderValue();
    if (!(s > 0.0)) return;
    setSliderValue(std::max(s - 0.02, 0.0));
    adjustResizeRatio();
}

// Toggles the panel and then moves the keyboard focus to the side now in use: the title field when
// it opened, the pane when it closed. The state is checked here as well as in showSplitID3OrNot,
// because that method returns silently when the document is busy and the focus would then move
// without a toggle.
void EditWindowController::splitsAndTagsAction() {
    if (operationStatus() != DocumentStatus::Idle) return;
    showSplitID3OrNot();
    if (isShowingSplitAndID3_)
        audioEditViewController_->splitAndID3ViewController()->focusTitle();
    else
        audioEditViewController_->audioEditView()->setFocus(Qt::ShortcutFocusReason);
}

void EditWindowController::closeSplitsAndTagsToPane() {
    // The flag is tested first because showSplitID3OrNot is a toggle: a close request arriving
    // when the panel is already closed would open it.
    if (isShowingSplitAndID3_) showSplitID3OrNot();
    audioEditViewController_->audioEditView()->setFocus(Qt::ShortcutFocusReason);
}

// Flips the flag and then opens or closes the panel to match. Nothing changes unless the document
// is idle, and the caller is not told, so read isShowingSplitAndID3_ afterwards instead of
// assuming that it flipped.
void EditWindowController::showSplitID3OrNot() {
    if (operationStatus() != DocumentStatus::Idle) return;
    isShowingSplitAndID3_ = !isShowingSplitAndID3_;
    if (isShowingSplitAndID3_)
        audioEditViewController_->openSplitAndID3Management();
    else
        audioEditViewController_->closeSplitAndID3Management();
}

// --- playback and recording: their controls ----------------------------------------------

void EditWindowController::setPlayButtonPlaying(bool playing) {
    // The tool tip names what the next click does, not the present state, so it reads Pause while
    // playing. The accessible name is copied from it to keep the two the same.
    btnPlayOrStop_->setToolTip(playing ? tr("Pause") : tr("Play"));
    btnPlayOrStop_->setAccessibleName(btnPlayOrStop_->toolTip());
    QAccessibleEvent named(btnPlayOrStop_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    if (playing)
        setButtonImages(btnPlayOrStop_, QStringLiteral("Pause1.png"), QStringLiteral("Pause2.png"));
    else
        setButtonImages(btnPlayOrStop_, QStringLiteral("Play1.png"), QStringLiteral("Play2.png"));
    emit menuValidationChanged();
}

// Changes only how the button looks and what it is called. A click goes to recordOrStopAction in
// both states, and there is no picture for holding the button down.
void EditWindowController::setRecordingButtons(bool recording) {
    btnRecordOrStop_->setToolTip(recording ? tr("Stop Record") : tr("Start Record"));
    btnRecordOrStop_->setAccessibleName(btnRecordOrStop_->toolTip());
    QAccessibleEvent named(btnRecordOrStop_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    setButtonImages(btnRecordOrStop_,
                    recording ? QStringLiteral("StopRecord.png") : QStringLiteral("Record.png"),
                    QString());
    emit menuValidationChanged();
}

// The recording answers only while the document is recording; in every other state, idle included,
// the playback does.
double EditWindowController::recordStart() const {
    return operationStatus() == DocumentStatus::Recording ? recording_->recordStart()
                                                          : playback_->recordStart();
}

// Chooses its source by the same test as recordStart, so the start and the moving line come from
// the same object.
double EditWindowController::tempRecordLineTime() const {
    return operationStatus() == DocumentStatus::Recording ? recording_->tempRecordLineTime()
                                                          : playback_->tempRecordLineTime();
}

// Passes on the position in the list, not the name, so the box must keep the order in which
// showAudioDevices received the names; sorting it would select the wrong device.
void EditWindowController::selectAudioDevice() {
    recording_->selectAudioDevice(popAudioDevices_->currentIndex());
}

// Passes on the whole percent, 0 to 100, unlike the fraction that makeRecordGroup reads from the
// record control.
void EditWindowController::setRecordAudioVolume() {
    const int value = sldRecordAudioVolume_->value();
    lblRecordAudioVolume_->setText(percentText(value));
    recording_->setRecordAudioVolume(value);
}
