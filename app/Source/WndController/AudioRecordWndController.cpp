/*
 * Builds the recorder's window by hand and ties its controls to two recorders, one for the
 * microphone and one for the computer's sound. The constructor sets the order: recorders and save
 * folder, widgets, device list, menus, stored choices, signals, and last the handlers that bring
 * the controls into line. From then on a timer feeds both level meters, while setStateType_() and
 * showStateMessage() write the state line. Closing is refused while a recording waits or runs, and
 * the destructor finishes whatever is still going on.
 */
#include "WndController/AudioRecordWndController.h"

#include "AudioData/AudioRecordControl.h"
#include "AudioData/PlayingApplications.h"
#include "AudioData/UnattendedRecording.h"

#include "AudioRecorder.h"
#include "Control/ToolControl.h"
#include "Control/Workspace.h"
#include "View/AudioRecordBackView.h"
#include "View/IndicatorView.h"
#include "View/NSBoxForBack.h"
#include "View/NamedImage.h"
#include "View/RecordTimerOptionsView.h"
#include "View/RecordingBackView.h"
#include "View/ResultLineView.h"
#include "View/ShowRecordTimerView.h"
#include "View/ViewFont.h"
#include "WndController/PromptHook.h"
#include "WndController/WaittingAudioConvertWndController.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <QVariantAnimation>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {
// The window is laid out by hand, like a fixed design: sizes in points, origin top left.
constexpr int kBodyWidth = 620;
constexpr int kBodyHeight = 600;
// The box starts at 16 and so ends at 334, 12 points above the time display at 346. That position
// is a number of its own in buildWindow(), so a new height here does not move it.
constexpr int kSourceBoxHeight = 318; // with the auto-split strip
constexpr int kSplitStripHeight = 40; // the bottom strip cut off unless it can take effect

QLabel* makeLabel(const QString& text, QWidget* parent, qreal size = 12) {
    auto* label = new QLabel(text, parent);
    // Not translated: a font's name
    label->setFont(ViewFont::font(QStringLiteral("Lucida Grande"), size));
    return label;
}

QCheckBox* makeCheckBox(const QString& text, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    // Not translated: a font's name
    box->setFont(ViewFont::font(QStringLiteral("Lucida Grande"), 12));
    return box;
}

// The image is added for normal and for double pixel density, so that the icon stays sharp on
// both. A missing image is skipped; with neither, the icon is empty and the button shows only its
// tip text.
QIcon iconFor(const QString& name, int size) {
    QIcon icon;
    for (qreal ratio : {1.0, 2.0}) {
        const QImage image = NamedImage::image(name, QSizeF(size, size), ratio);
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
} // namespace

// An empty startCaptureSystemAudio selects ToolControl's own function, so a caller can pass in
// another way of capturing and everyone else can leave it out.
AudioRecordWndController::AudioRecordWndController(AudioRecordWndControllerDelegate* delegate,
                                                   CaptureSystemAudio startCaptureSystemAudio)
    : FunctionWndController(tr("Audio Recorder"), new AudioRecordBackView),
      delegate_(delegate),
      startCaptureSystemAudio_(startCaptureSystemAudio ? startCaptureSystemAudio
                                                       : &ToolControl::startCaptureSystemAudio) {
    audioComputerRecorder_ = std::make_unique<AudioRecorder>();
    audioBuiltInRecorder_ = std::make_unique<AudioRecorder>();
    playingApplications_ = new PlayingApplications(this);
    // Runs before the widgets exist, so it only stores the folder; buildSettingsPanel() then reads
    // audioSavePath_ for its label.
    setAudioSavePath(defaultSavePath());
    waittingAudioConvertWndController_ =
        std::make_unique<WaittingAudioConvertWndController>(QStringLiteral("WaitWnd"));
    waittingAudioConvertWndController_->setGapTimeShow(0.3f);

    buildWindow();
    // Has to come before fillMenus(), which makes one menu row for each entry of this list.
    aryAudioDevices_ = audioBuiltInRecorder_->audioInputDevices();
    fillMenus();
    flushInterfaceWithUserDefaultData();
    connectActions();
    // setChecked() emits no clicked signal, so a box that was set from code has not been through
    // its handler. Each handler is therefore run once by hand.
    chooseBuiltInAudio();
    chooseRecordComputerAudio();
    choseAutoSplit();
    chooseAutoFilterAudio();

    levelTimer_ = new QTimer(this);
    // Fifty times a second, and from the start, not just during a recording: showAudioLevel()
    // keeps five values, so the meters average over the last 100 ms.
    levelTimer_->setInterval(20);
    connect(levelTimer_, &QTimer::timeout, this, &AudioRecordWndController::showAudioLevel);
    levelTimer_->start();
}

// An unattended recording is left out of stopRecord() because resetting unattended_ finishes it.
// Recordings are ended before the threads are joined, so that a conversion begun by stopping is
// waited for as well. join() blocks, so closing can take as long as the conversions do.
AudioRecordWndController::~AudioRecordWndController() {
    // A recording still running is finished as a file; conversions complete before the
    // recorders and the dialog go.
    if (stateType_ == kRecording && !unattended_) stopRecord();
    unattended_.reset(); // finishes its file and waits for its conversions
    for (auto& [id, thread] : conversionThreads_)
        if (thread.joinable()) thread.join();
    conversionThreads_.clear();
}

// canonicalFilePath() follows symbolic links: with /home/u/Music linked to /data/music the result
// lies under /data/music. It is empty for a folder that does not exist yet, and then the
// unresolved path is used. The folder itself is made by setAudioSavePath().
QString AudioRecordWndController::defaultSavePath() {
    QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    if (music.isEmpty()) music = QDir::homePath() + QStringLiteral("/Music");
    const QString resolved = QFileInfo(music).canonicalFilePath();
    return (resolved.isEmpty() ? music : resolved) + '/' + Workspace::kBundleIdentifier;
}

// An empty path is ignored and the previous folder stays, which suits a folder dialog that was
// cancelled. Other paths are created if need be and stored tidied: "/a/b/../c/" becomes "/a/c".
void AudioRecordWndController::setAudioSavePath(const QString& folder) {
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    audioSavePath_ = QDir::cleanPath(folder);
    if (lblSavePath_) {
        lblSavePath_->setText(audioSavePath_);
        lblSavePath_->setToolTip(audioSavePath_);
    }
}

void AudioRecordWndController::buildWindow() {
    // The body is found by its position, as the second item of the central layout. An item
    // inserted before it would make everything below build into the wrong widget.
    QWidget* back = mainWindow()->centralWidget()->layout()->itemAt(1)->widget();
    back->setFixedSize(kBodyWidth, kBodyHeight);

    buildSourceBox(back);

    // Made in reading order, which is the order Tab visits them: the sources, the settings, the
    // record button, then the time, the state line and the timer's rules.
    rightControlBackView_ = buildSettingsPanel(back);
    // Still without a position: it is moved below the settings panel further down. That panel
    // spans 16 to 277, as QRect::bottom() is top + height - 1, so the record panel starts at 277 +
    // 12 = 289.
    recordControlBackView_ = buildRecordPanel(back);

    showRecordTimerView_ = new ShowRecordTimerView(back);
    showRecordTimerView_->setGeometry(16, 346, 300, 64);
    showRecordTimerView_->setFocusPolicy(Qt::StrongFocus);

    lblRecordState_ = new StatusLineLabel(back);
    // Not translated: a font's name
    lblRecordState_->setFont(ViewFont::font(QStringLiteral("Lucida Grande"), 13));
    lblRecordState_->setGeometry(22, 418, 580, 40);

    timerOptions_ = new RecordTimerOptionsView(back);
    timerOptions_->setGeometry(16, 462, kBodyWidth - 32, RecordTimerOptionsView::kHeight);
    lblRecordState_->setWordWrap(true);
    lblRecordState_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The record panel sits where the settings panel begins, under its bottom edge.
    recordControlBackView_->move(rightControlBackView_->x(),
                                 rightControlBackView_->geometry().bottom() + 12);

    // Made last, because a later sibling lies above the earlier ones; made sooner, it would leave
    // the widgets created after it uncovered and usable.
    recordingBackView_ = new RecordingBackView(back);
    recordingBackView_->setGeometry(back->rect());
    recordingBackView_->hide();
    // The record button stays usable above the cover: it is how recording stops.
    recordControlBackView_->raise();

    levelBuiltInAudio_->setDataSource(this);
    levelComputerAudio_->setDataSource(this);
    // Read only now, when the body has its fixed size. The window must not be resizable, since
    // nothing placed by hand would move along.
    mainWindow()->setFixedSize(mainWindow()->sizeHint());
}

QWidget* AudioRecordWndController::buildSourceBox(QWidget* parent) {
    boxRecordSource_ = new NSBoxForBack(parent);
    boxRecordSource_->setGeometry(16, 16, 300, kSourceBoxHeight);
    QWidget* box = boxRecordSource_;

    makeLabel(tr("Record from"), box, 13)->setGeometry(16, 12, 200, 20);
    btnChooseRecordBuilt_ = makeCheckBox(tr("&Microphone"), box);
    btnChooseRecordBuilt_->setGeometry(16, 38, 268, 22);
    popBuiltInDevices_ = new QComboBox(box);
    popBuiltInDevices_->setAccessibleName(tr("Microphone input"));
    popBuiltInDevices_->setGeometry(36, 62, 248, 24);
    levelBuiltInAudio_ = new IndicatorView(box);
    levelBuiltInAudio_->setAccessibleName(tr("Microphone level"));
    levelBuiltInAudio_->setGeometry(36, 94, 248, levelBuiltInAudio_->sizeHint().height());

    btnChooseRecordComputerAudio_ = makeCheckBox(tr("&Computer audio"), box);
    btnChooseRecordComputerAudio_->setGeometry(16, 122, 268, 22);
    popComputerSource_ = new QComboBox(box);
    popComputerSource_->setAccessibleName(tr("Computer audio to record"));
    popComputerSource_->setGeometry(36, 146, 248, 24);
    popComputerSource_->addItems(
        {tr("Everything it plays"), tr("An application…")});
    popApplications_ = new QComboBox(box);
    popApplications_->setAccessibleName(tr("Application"));
    popApplications_->setAccessibleDescription(
        tr("The application whose sound alone is recorded"));
    popApplications_->setGeometry(36, 174, 248, 24);
    popApplications_->setIconSize(QSize(16, 16));
    levelComputerAudio_ = new IndicatorView(box);
    levelComputerAudio_->setAccessibleName(tr("Computer audio level"));
    levelComputerAudio_->setGeometry(36, 206, 248, levelComputerAudio_->sizeHint().height());

    btnKeepEachSource_ = makeCheckBox(tr("Also &keep each source"), box);
    btnKeepEachSource_->setGeometry(16, 236, 268, 22);
    btnKeepEachSource_->setToolTip(
        tr("Saves the microphone and the computer audio as files of their own "
                       "beside the mix"));

    // The bottom strip: auto split takes effect only for computer audio alone.
    const int strip = kSourceBoxHeight - kSplitStripHeight - 6;
    // strip is 318 - 40 - 6 = 272, so this box starts at 282 and the menu beside it at 281. Both
    // lie below 278, the height of the box when it is shrunk.
    btnChooseAutoSplit_ = makeCheckBox(tr("A&uto split after"), box);
    btnChooseAutoSplit_->setGeometry(16, strip + 10, 124, 22);
    popSplitTimeMS_ = new QComboBox(box);
    popSplitTimeMS_->setAccessibleName(tr("Silence before a split, in milliseconds"));
    btnChooseAutoSplit_->setAccessibleDescription(
        tr("Starts a new file after a silence; only when recording the computer audio alone"));
    popSplitTimeMS_->setGeometry(140, strip + 9, 70, 24);
    lblSplitTip1_ = makeLabel(QStringLiteral("ms"), box);
    lblSplitTip1_->setGeometry(214, strip + 4, 70, 16);
    lblSplitTip2_ = makeLabel(tr("of silence"), box, 10);
    lblSplitTip2_->setGeometry(214, strip + 20, 70, 16);
    // The box as wide as its translated text needs, what follows it after it.
    btnChooseAutoSplit_->resize(std::max(124, btnChooseAutoSplit_->sizeHint().width() + 4),
                                btnChooseAutoSplit_->height());
    // With the minimum width of 124 the menu stays at 16 + 124 = 140. A translation that needs 154
    // moves it to 170, and the two tips follow from the menu's right edge.
    popSplitTimeMS_->move(std::max(140, btnChooseAutoSplit_->geometry().right() + 1),
                          popSplitTimeMS_->y());
    for (QLabel* tip : {lblSplitTip1_, lblSplitTip2_})
        tip->setGeometry(popSplitTimeMS_->geometry().right() + 5, tip->y(),
                         std::max(70, tip->sizeHint().width()), tip->height());

    BoxBigFrame = boxRecordSource_->geometry();
    // Same corner and width, 278 high instead of 318. Qt clips children to their parent, so the
    // strip disappears as the box shrinks without its widgets being hidden one by one.
    BoxSmallFrame = BoxBigFrame.adjusted(0, 0, 0, -kSplitStripHeight);
    // Only the duration and the effect are set here. The start and end rectangles have to be given
    // before it is started; Qt then interpolates between them.
    boxAnimation_ = new QVariantAnimation(this);
    boxAnimation_->setDuration(200);
    connect(boxAnimation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { boxRecordSource_->setGeometry(value.toRect()); });
    return box;
}

QWidget* AudioRecordWndController::buildSettingsPanel(QWidget* parent) {
    auto* panel = new NSBoxForBack(parent);
    panel->setGeometry(332, 16, 272, 262);
    std::vector<std::pair<QLabel*, QWidget*>> rows;
    // Places one label with its field and remembers the pair for the second pass below. The buddy
    // makes the label's mnemonic move the focus to the field, and the field's accessible name is
    // the title without its marks: "&Bit rate:" is read as "Bit rate".
    auto row = [&](const QString& title, int y, QWidget* field, int height = 24) {
        QLabel* label = makeLabel(title, panel);
        rows.emplace_back(label, field);
        label->setGeometry(16, y + 3, 84, 18);
        label->setBuddy(field);
        field->setAccessibleName(QString(title).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
        field->setGeometry(100, y, 156, height);
    };
    lblName_ = new QLineEdit(panel);
    lblName_->setPlaceholderText(QStringLiteral("AudioRecord"));
    row(tr("Name:"), 14, lblName_);

    lblSavePath_ = makeLabel(audioSavePath_, panel, 10);
    lblSavePath_->setWordWrap(true);
    lblSavePath_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblSavePath_->setToolTip(audioSavePath_);
    lblSavePath_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    row(tr("Save to:"), 46, lblSavePath_, 30);
    auto* choose = new QPushButton(tr("Ch&oose…"), panel);
    choose->setAccessibleName(tr("Choose the save folder"));
    choose->setGeometry(100, 80, 76, 24);
    connect(choose, &QPushButton::clicked, this, &AudioRecordWndController::chooseSavePath);
    auto* open = new QPushButton(tr("Ope&n"), panel);
    open->setAccessibleName(tr("Open the save folder"));
    open->setGeometry(180, 80, 76, 24);
    connect(open, &QPushButton::clicked, this, &AudioRecordWndController::openSavePath);

    popAudioFormat_ = new QComboBox(panel);
    row(tr("Format:"), 116, popAudioFormat_);
    popAudioBitRate_ = new QComboBox(panel);
    row(tr("&Bit rate:"), 146, popAudioBitRate_);
    popAudioSampleRate_ = new QComboBox(panel);
    row(tr("Samp&le rate:"), 176, popAudioSampleRate_);

    btnAutoFilter_ = makeCheckBox(tr("&Drop recordings under"), panel);
    btnAutoFilter_->setGeometry(16, 208, 164, 22);
    popFilterTime_ = new QComboBox(panel);
    popFilterTime_->setAccessibleName(tr("Shortest recording kept, in seconds"));
    popFilterTime_->setGeometry(180, 207, 56, 24);
    QLabel* seconds = makeLabel(tr("s", "seconds"), panel);
    seconds->setGeometry(240, 210, 16, 18);
    btnShowInFinder_ = makeCheckBox(tr("Show the sa&ved file in its folder"), panel);
    btnShowInFinder_->setGeometry(16, 234, 240, 22);

    // The label column as wide as the longest label needs, the fields in what is left:
    // translations run longer than the English.
    int labelWidth = 84;
    for (const auto& [label, field] : rows)
        labelWidth = std::max(labelWidth, label->sizeHint().width() + 4);
    // The minimum label width of 84 gives fields at 100 that are 156 wide, just as they were first
    // placed. A label column of 104 moves them to 120 and leaves 136, so the right margin of 16 is
    // kept.
    const int fieldX = 16 + labelWidth, fieldWidth = panel->width() - 16 - fieldX;
    for (const auto& [label, field] : rows) {
        label->setGeometry(16, label->y(), labelWidth, label->height());
        field->setGeometry(fieldX, field->y(), fieldWidth, field->height());
    }
    // The two buttons share the field's width with a gap of 4: 156 gives 76 and 76. With an odd
    // width the second takes the extra point, so its right edge still meets the fields'.
    const int half = (fieldWidth - 4) / 2;
    choose->setGeometry(fieldX, choose->y(), half, choose->height());
    open->setGeometry(fieldX + half + 4, open->y(), fieldWidth - half - 4, open->height());
    btnAutoFilter_->resize(std::max(164, btnAutoFilter_->sizeHint().width() + 4),
                           btnAutoFilter_->height());
    popFilterTime_->move(std::max(180, btnAutoFilter_->geometry().right() + 1), popFilterTime_->y());
    seconds->setGeometry(popFilterTime_->geometry().right() + 5, seconds->y(),
                         seconds->sizeHint().width(), seconds->height());
    btnShowInFinder_->resize(std::max(240, btnShowInFinder_->sizeHint().width()),
                             btnShowInFinder_->height());
    return panel;
}

QWidget* AudioRecordWndController::buildRecordPanel(QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->resize(272, 76);
    btnStartRecord_ = new QPushButton(panel);
    btnStartRecord_->setGeometry(0, 4, 68, 68);
    btnStartRecord_->setFlat(true);
    btnStartRecord_->setIconSize(QSize(64, 64));
    btnStartRecord_->setStyleSheet(QStringLiteral("QPushButton { border: none; }"));
    // Icon only: the name is what a screen reader says, Alt+R what the keyboard presses.
    auto* press = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_R), btnStartRecord_);
    // Works wherever the focus is in the window, not just on the button. It goes through click(),
    // so a disabled button ignores the keys and an enabled one takes the same path as with the
    // mouse.
    press->setContext(Qt::WindowShortcut);
    connect(press, &QShortcut::activated, btnStartRecord_, &QPushButton::click);
    lblBtnRecordTip_ = makeLabel(QString(), panel, 15);
    lblBtnRecordTip_->setGeometry(80, 26, 190, 24);
    // Gives the button its first icon, name and tip, and so needs both the button and the label to
    // exist.
    setRecordButtonRecording(false);
    return panel;
}

void AudioRecordWndController::fillMenus() {
    popAudioFormat_->addItems(
        {QStringLiteral("MP3"), QStringLiteral("M4A"), QStringLiteral("WAV")});
    for (int kbps : {64, 96, 128, 160, 192, 256, 320})
        popAudioBitRate_->addItem(QString::number(kbps) + QStringLiteral(" kbps"));
    for (int hz : {22050, 32000, 44100, 48000})
        popAudioSampleRate_->addItem(QString::number(hz) + QStringLiteral(" Hz"));
    // Plain numbers without a unit: the labels beside the menus, "ms" and "s", supply it.
    for (const char* ms : {"100", "200", "300", "500", "1000", "2000"})
        popSplitTimeMS_->addItem(QLatin1String(ms));
    for (const char* s : {"0.5", "1", "2", "3", "5", "10", "30"})
        popFilterTime_->addItem(QLatin1String(s));
    popBuiltInDevices_->clear();
    // Rows follow the order of aryAudioDevices_, so a row's index is also the device's. A device
    // without a name still gets a row, an empty one, because skipping it would shift all those
    // after it.
    for (const auto& device : aryAudioDevices_) {
        const auto name = device.find("DeviceName");
        popBuiltInDevices_->addItem(name == device.end() ? QString()
                                                         : QString::fromStdString(name->second));
    }
    // This row stands for no device: index 0 has no entry in aryAudioDevices_ then, so code that
    // goes from row to device has to check for an empty list first.
    if (aryAudioDevices_.empty()) popBuiltInDevices_->addItem(AudioRecordControl::noInputDeviceText());
}

// These signals come from the user's actions, not from setChecked() or setCurrentIndex(), so
// filling or restoring the controls triggers no handler. A button's click() does emit clicked,
// which is how Alt+R reaches startAndStopRecord().
void AudioRecordWndController::connectActions() {
    connect(btnChooseRecordBuilt_, &QCheckBox::clicked, this,
            &AudioRecordWndController::chooseBuiltInAudio);
    connect(btnChooseRecordComputerAudio_, &QCheckBox::clicked, this,
            &AudioRecordWndController::chooseRecordComputerAudio);
    connect(btnChooseAutoSplit_, &QCheckBox::clicked, this,
            &AudioRecordWndController::choseAutoSplit);
    connect(btnAutoFilter_, &QCheckBox::clicked, this,
            &AudioRecordWndController::chooseAutoFilterAudio);
    connect(popBuiltInDevices_, &QComboBox::activated, this,
            &AudioRecordWndController::ChooseAudioDevice);
    connect(popSplitTimeMS_, &QComboBox::activated, this,
            &AudioRecordWndController::choseSplitTimeMS);
    connect(btnStartRecord_, &QPushButton::clicked, this,
            &AudioRecordWndController::startAndStopRecord);
    connect(popComputerSource_, &QComboBox::activated, this,
            &AudioRecordWndController::chooseComputerSource);
    connect(popApplications_, &QComboBox::activated, this,
            &AudioRecordWndController::chooseComputerSource);
    connect(playingApplications_, &PlayingApplications::changed, this,
            &AudioRecordWndController::refreshApplications);
}

// Changes how the button looks and reads and notes in recordButtonStops_ which of its two actions
// it offers. It neither starts nor stops a recording and leaves stateType_ alone.
void AudioRecordWndController::setRecordButtonRecording(bool recording) {
    recordButtonStops_ = recording;
    lblBtnRecordTip_->setText(recording ? tr("Stop Record")
                                        : tr("Start Record"));
    btnStartRecord_->setIcon(
        iconFor(recording ? QStringLiteral("StopRecord.png") : QStringLiteral("Record.png"), 64));
    // Taken from the label, so it must come after the label's new text.
    btnStartRecord_->setToolTip(lblBtnRecordTip_->text());
    btnStartRecord_->setAccessibleName(recording ? tr("Stop recording") : tr("Start recording"));
    btnStartRecord_->setAccessibleDescription(tr("Alt+R"));
}

// The cover is fitted to its parent each time it is shown or hidden. Raising the record panel
// afterwards keeps the stop button within reach; under the cover it would get no clicks.
void AudioRecordWndController::showCover(bool shown) {
    recordingBackView_->setGeometry(recordingBackView_->parentWidget()->rect());
    recordingBackView_->setVisible(shown);
    if (shown) recordControlBackView_->raise();
}

// The state doubles as an index into the texts, so their order must match the state values: 2
// shows "Recording…". A value outside 0 to 3 is stored all the same but leaves the line as it was.
void AudioRecordWndController::setStateType_(int stateType) {
    stateType_ = stateType;
    // Kept untranslated: QT_TR_NOOP only marks the texts for the translators, and tr() looks them
    // up at each call, in the language then in use.
    static const char* const texts[] = {QT_TR_NOOP("Ready to record"),
                                        QT_TR_NOOP("Waiting for audio…"),
                                        QT_TR_NOOP("Recording…"),
                                        QT_TR_NOOP("Please choose an audio source")};
    if (stateType < 0 || stateType > 3) return;
    showStateMessage(tr(texts[stateType]), stateType == kNoSource);
}

// Leaves stateType_ as it is, so a message can stand in the line without changing what the window
// takes itself to be doing.
void AudioRecordWndController::showStateMessage(const QString& text, bool problem) {
    lblRecordState_->showStatus(text, problem);
}

// One data source serves both meters and tells them apart by pointer; a view other than the
// microphone's gets the computer level. The values are those of the last showAudioLevel().
double AudioRecordWndController::getCurrentIndicatorDisplayRatio(IndicatorView* view) {
    return view == levelBuiltInAudio_ ? fBuiltInLevel_ : fComputerLevel_;
}

void AudioRecordWndController::showAudioLevel() {
    // The weights add up to 1, so a steady level passes unchanged while a sudden one is eased in:
    // a jump from 0 to 1 gives 0.5, 0.7, 0.85, 0.95 and 1 over five ticks.
    auto smooth = [](std::array<float, 5>& history, double newest) {
        // Shifted from the old end, so that no value is overwritten before it has been copied.
        for (size_t i = history.size() - 1; i > 0; --i)
            history[i] = history[i - 1];
        history[0] = float(newest);
        return 0.5f * history[0] + 0.2f * history[1] + 0.15f * history[2] + 0.1f * history[3] +
               0.05f * history[4];
    };
    // Each source has its own history, or the two levels would mix. The microphone's is shown four
    // times as high: a steady 0.1 becomes 0.4.
    fBuiltInLevel_ = 4.0f * smooth(builtInLevelHistory_, audioBuiltInRecorder_->audioLevel());
    fComputerLevel_ = smooth(computerLevelHistory_, audioComputerRecorder_->audioLevel());
}

void AudioRecordWndController::showGuideWnd() {
    if (delegate_) delegate_->showGuideWnd();
}

void AudioRecordWndController::animationDidStopFinished(QPropertyAnimation*, bool finished) {
    // A fade that ran to its end with the window mostly transparent was a fade out, so the guide
    // window takes over. A fade in ends above 0.5, and one cut short is followed by another that
    // reports for itself.
    if (finished && window()->windowOpacity() < 0.5) showGuideWnd();
}

bool AudioRecordWndController::windowShouldClose() {
    // A recording that runs by itself asks nothing: the state line says what to do.
    if (unattended_) {
        showStateMessage(tr("%1. Stop it with the record button before closing "
                                        "the window.")
                             .arg(unattended_->stateLine()),
                         true);
        return false;
    }
    // Comes after the unattended check, so that such a recording is met with the state line and
    // not with a dialog that waits for an answer. Waiting for audio counts as recording here.
    if (stateType_ == kWaitingForAudio || stateType_ == kRecording) {
        PromptHook::ask(window(), PromptHook::alert(tr("Warning:"),
                                                    tr("The program is recording, "
                                                                   "please stop the audio "
                                                                   "recording!")));
        return false;
    }
    // Only a close that goes ahead gets this far, so a refused one neither saves the settings nor
    // brings up the guide window.
    saveInterfaceToUserDefaultData();
    showGuideWnd();
    return true;
}

// Taken from the steady clock, which never jumps when the system time is set. Its zero point is
// arbitrary, so only the difference between two values means anything, not a value as a date.
uint64_t AudioRecordWndController::nowNanoseconds() const {
    return uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count());
}

// Made on first use, so the status bar carries no result line until one is asked for; later calls
// return the same widget. As a permanent widget it is not covered by the bar's temporary messages,
// and the stretch of 1 lets it take the free width.
ResultLineView* AudioRecordWndController::resultLine() {
    if (!resultLine_) {
        resultLine_ = new ResultLineView(mainWindow());
        mainWindow()->statusBar()->addPermanentWidget(resultLine_, 1);
    }
    return resultLine_;
}
