/*
 * Keeps the pressed button, the name in selectedFormat_ and the three combo boxes in step with one
 * chosen format. Clicks and arrow keys go through changeButtonStatesAndUpdate, menu picks through
 * selectMenuItemWithTitle; both paths end in updateAllComboBoxesWithFormat, which refills the
 * boxes from the format table and emits formatChosen. The loudness controls are independent of the
 * format: they are restored from the user defaults once, written back at each change, and read by
 * chosenLoudness.
 */
#include "BatchConverter/Controller/BCFormatViewController.h"

#include "BatchConverter/BCView/BCCheckBox.h"
#include "BatchConverter/BCView/BCPaneBgView.h"
#include "BatchConverter/BCView/CustomButton.h"
#include "Control/UserDefaultControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QVBoxLayout>

// Not translated: the format table's names, which are also what --format takes
const std::array<QString, 7> BCFormatViewController::kButtonFormats = {
    QStringLiteral("M4A - MPEG-4 Audio(*.m4a)"),          // Not translated
    QStringLiteral("MP3 - MPEG Layer-3 Audio(*.mp3)"),    // Not translated
    QStringLiteral("AAC - Advanced Audio Coding(*.aac)"), // Not translated
    QStringLiteral("M4R - MPEG-4 Audio(*.m4r)"),          // Not translated
    QStringLiteral("WMA - Windows Media Audio(*.wma)"),   // Not translated
    QStringLiteral("FLAC - Raw Audio(*.flac)"),           // Not translated
    QStringLiteral("Audio IFF(*.aiff)"),                  // Not translated
};

// These strings name the stored settings. With another spelling, values saved earlier would no
// longer be found and the defaults would apply.
const QString BCFormatViewController::kNormaliseLoudnessKey = QStringLiteral("NormaliseLoudnessTo");
const QString BCFormatViewController::kWriteReplayGainKey = QStringLiteral("WriteReplayGainTags");
const QString BCFormatViewController::kReplayGainAlbumKey = QStringLiteral("ReplayGainAsOneAlbum");

namespace {

struct ButtonLook {
    const char* title; // format names are not translated; "Others" is, where it is shown
    const char* image;
};
// The first seven entries must keep the order of kButtonFormats, since one index serves both
// tables: 3 is M4R here and "M4R - MPEG-4 Audio(*.m4r)" there. The eighth has no counterpart.
// QT_TRANSLATE_NOOP only marks its title for extraction; buttonTitle does the translating.
const ButtonLook kLooks[BCFormatViewController::kButtonCount] = {
    {"M4A", "FormatM4A"},   {"MP3", "FormatMP3"},
    {"AAC", "FormatAAC"},   {"M4R", "FormatRingtone"},
    {"WMA", "FormatWMA"},   {"FLAC", "FormatFLAC"},
    {"AIFF", "FormatAIFF"}, {QT_TRANSLATE_NOOP("BCFormatViewController", "Others"), "FormatOthers"},
};

QString buttonTitle(int index) {
    return index == BCFormatViewController::kButtonCount - 1
               ? BCFormatViewController::tr(kLooks[index].title)
               : QString::fromLatin1(kLooks[index].title);
}

} // namespace

// The order matters: buildView reads formatInfo_ and creates the buttons, boxes and menu that the
// following lines use without a null check.
BCFormatViewController::BCFormatViewController(AudioConvertWindowController* delegate,
                                               FormatInfo formatInfo)
    : delegate_(delegate), formatInfo_(std::move(formatInfo)) {
    view_ = buildView();
    // Index 1 is MP3. Nobody has had a chance to connect to formatChosen yet, so an owner has to
    // read selectedFormat() for the initial choice.
    changeButtonStatesAndUpdate(1);
    const QList<QAction*> items = otherFormatsMenu_->actions();
    // Gives the first press of Others a format to fall back on, before anything was picked from
    // the menu. It stays null when each format of the table has its own button.
    selectedMenuItem_ = items.isEmpty() ? nullptr : items.first();
}

// Widgets are created without a parent and get one when their layout is attached under view.
// Deleting view therefore deletes them, and the raw pointers kept in the members are valid only as
// long as it lives.
QWidget* BCFormatViewController::buildView() {
    auto* view = new BCPaneBgView(QPalette::Window);
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(12, 10, 12, 10);
    heading_ = new QLabel(tr("&Output Format"));
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    layout->addWidget(heading_);

    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    for (int i = 0; i < kButtonCount; ++i) {
        auto* button = new CustomButton(buttonTitle(i));
        button->setImageName(QString::fromLatin1(kLooks[i].image));
        button->setCheckable(true);
        // The pane does the exclusion itself: a click toggles a checkable button, then
        // changeButtonStatesAndUpdate sets the state of all eight again, so clicking the checked
        // button leaves it checked.
        button->setAutoExclusive(false);
        button->setMinimumHeight(34);
        // kButtonFormats is one shorter than the row of buttons, so the last index must not be
        // looked up in it.
        button->setToolTip(i < int(kButtonFormats.size()) ? kButtonFormats[size_t(i)]
                                                          : tr("More formats"));
        button->setAccessibleDescription(tr("Output format; the arrow keys choose another"));
        // The filter sees a key before the button does, which would otherwise use the arrows for
        // its own focus movement.
        button->installEventFilter(this);
        // Fills row by row: index 5 lands in row 1, column 1.
        grid->addWidget(button, i / kColumns, i % kColumns);
        // Listens to clicked, not toggled: setChecked emits no clicked, so
        // changeButtonStatesAndUpdate cannot call itself through this connection.
        connect(button, &QPushButton::clicked, this, [this, i] { changeButtonStatesAndUpdate(i); });
        buttons_[i] = button;
    }
    layout->addLayout(grid);

    otherFormatsMenu_ = new QMenu(view);
    for (const QString& name : formatInfo_.formatNames()) {
        // Compares whole names. A table name that differed from its button's by one character
        // would show up in the menu as well.
        if (std::find(kButtonFormats.begin(), kButtonFormats.end(), name) != kButtonFormats.end())
            continue;
        QAction* item = otherFormatsMenu_->addAction(name);
        item->setCheckable(true);
        // A trigger has already toggled the item's own check mark; selectMenuItemWithTitle sets it
        // again, so picking the current item keeps it marked.
        connect(item, &QAction::triggered, this,
                [this, item] { selectMenuItemWithTitle(item->text()); });
    }

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    sampleRatePopButton_ = new QComboBox;
    channelsPopButton_ = new QComboBox;
    bitRatePopButton_ = new QComboBox;
    for (auto [label, popup] : {std::pair{tr("&Sample rate:"), sampleRatePopButton_},
                                std::pair{tr("C&hannels:"), channelsPopButton_},
                                std::pair{tr("&Bit rate:"), bitRatePopButton_}}) {
        auto* text = new QLabel(label);
        text->setBuddy(popup);
        // Removes the mnemonic sign and the colon, so that "C&hannels:" is announced as
        // "Channels".
        popup->setAccessibleName(QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
        form->addRow(text, popup);
    }
    layout->addLayout(form);
    buildLoudness(layout);
    layout->addStretch(1);
    return view;
}

// Creates the controls, restores the stored choices and connects the signals last. Connected
// earlier, restoring the target would run loudnessChanged and overwrite the stored ReplayGain
// choices before they were read.
void BCFormatViewController::buildLoudness(QVBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr("&Normalise loudness to:"));
    loudnessPopButton_ = new QComboBox;
    label->setBuddy(loudnessPopButton_);
    loudnessPopButton_->setAccessibleName(tr("Normalise loudness to"));
    loudnessPopButton_->setAccessibleDescription(
        tr("Each file is measured and written at this loudness, its true peak kept at or below "
           "-1 dBTP"));
    // Off must stay first: the code below tests for index 0, while chosenLoudness and the stored
    // setting use the item's data, also 0.
    loudnessPopButton_->addItem(tr("Off", "loudness normalisation"), 0);
    for (int target : LoudnessSettings::kPresetTargets)
        loudnessPopButton_->addItem(tr("%1 LUFS").arg(QLocale().toString(target)), target);
    replayGainCheckbox_ = new BCCheckBox(tr("&Write ReplayGain tags"));
    replayGainCheckbox_->setAccessibleDescription(
        tr("Leaves the audio as it is and writes ReplayGain 2.0 tags; excludes normalising"));
    albumCheckbox_ = new BCCheckBox(tr("as on&e album"));
    albumCheckbox_->setAccessibleName(tr("ReplayGain as one album"));
    row->addWidget(label);
    row->addWidget(loudnessPopButton_, 1);
    layout->addLayout(row);
    auto* tags = new QHBoxLayout;
    tags->addWidget(replayGainCheckbox_);
    tags->addWidget(albumCheckbox_);
    tags->addStretch(1);
    layout->addLayout(tags);

    const int target =
        UserDefaultControl::preferenceValueForKeyDefault(kNormaliseLoudnessKey, 0).toInt();
    // findData answers -1 for a stored target that is no longer among the presets; the maximum
    // turns that into 0, Off.
    loudnessPopButton_->setCurrentIndex(std::max(0, loudnessPopButton_->findData(target)));
    // Normalising changes the audio and ReplayGain describes it unchanged: one or the other.
    replayGainCheckbox_->setChecked(
        loudnessPopButton_->currentIndex() == 0 &&
        UserDefaultControl::preferenceValueForKeyDefault(kWriteReplayGainKey, false).toBool());
    albumCheckbox_->setChecked(
        UserDefaultControl::preferenceValueForKeyDefault(kReplayGainAlbumKey, false).toBool());
    // The album choice is restored even while ReplayGain is off; the box is then only disabled and
    // keeps its state.
    albumCheckbox_->setEnabled(replayGainCheckbox_->isChecked());

    // The two handlers switch each other off without looping. Choosing a target unchecks the box,
    // whose handler then runs with on false and leaves the target alone.
    connect(loudnessPopButton_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index > 0) replayGainCheckbox_->setChecked(false);
        loudnessChanged();
    });
    connect(replayGainCheckbox_, &QCheckBox::toggled, this, [this](bool on) {
        if (on) loudnessPopButton_->setCurrentIndex(0);
        albumCheckbox_->setEnabled(on);
        loudnessChanged();
    });
    connect(albumCheckbox_, &QCheckBox::toggled, this, [this] { loudnessChanged(); });
}

// Writes all three settings whichever one changed. The handlers adjust the opposite control before
// calling this, so a target and ReplayGain are not stored as both on.
void BCFormatViewController::loudnessChanged() {
    UserDefaultControl::setPreferenceValueForKey(loudnessPopButton_->currentData().toInt(),
                                                 kNormaliseLoudnessKey);
    UserDefaultControl::setPreferenceValueForKey(replayGainCheckbox_->isChecked(),
                                                 kWriteReplayGainKey);
    UserDefaultControl::setPreferenceValueForKey(albumCheckbox_->isChecked(), kReplayGainAlbumKey);
}

bool BCFormatViewController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // An object that is not one of the buttons gives kButtonCount, which the next line turns away.
    const int at = int(std::find(buttons_.begin(), buttons_.end(), watched) - buttons_.begin());
    // Keypad keys carry KeypadModifier and are accepted; with Ctrl, Shift or Alt held the key
    // passes on untouched.
    if (at >= kButtonCount || key->modifiers() & ~Qt::KeypadModifier) return false;
    int to = at;
    switch (key->key()) {
    case Qt::Key_Left:
        to = at - 1;
        break;
    case Qt::Key_Right:
        to = at + 1;
        break;
    case Qt::Key_Up:
        to = at - kColumns;
        break;
    case Qt::Key_Down:
        to = at + kColumns;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Takes the same path as a mouse click. Returning true keeps the key from also reaching
        // the button or the window's default button.
        buttons_[at]->click();
        return true;
    default:
        return false;
    }
    // Wraps at both ends. Left from 0 gives -1 + 8 = 7; Up from 2 gives -2 + 8 = 6; Down from 5
    // gives 9 + 8 = 17, so 1. The addition comes first because % of a negative number is negative
    // in C++.
    to = (to + kButtonCount) % kButtonCount;
    buttons_[to]->setFocus(Qt::TabFocusReason);
    // Others asks with its menu; the arrows only reach it, Space or Enter opens it.
    if (to != kButtonCount - 1) changeButtonStatesAndUpdate(to);
    return true;
}

// Reads the controls, not the user defaults. A target wins over ReplayGain, album is filled in
// only for ReplayGain, and with neither chosen the default-constructed settings are returned.
LoudnessSettings BCFormatViewController::chosenLoudness() const {
    LoudnessSettings loudness;
    const int target = loudnessPopButton_->currentData().toInt();
    if (target != 0) {
        loudness.mode = LoudnessSettings::Mode::Normalise;
        loudness.targetLufs = target;
    } else if (replayGainCheckbox_->isChecked()) {
        loudness.mode = LoudnessSettings::Mode::ReplayGain;
        loudness.album = albumCheckbox_->isChecked();
    }
    return loudness;
}

// The index must lie in 0 to 7, as it is used on buttons_ unchecked. Choosing 7 can open the menu,
// so the call may return only after the user has closed it.
void BCFormatViewController::changeButtonStatesAndUpdate(int index) {
    // One stop for Tab, as in a group of radio buttons: the arrows move within the group.
    for (int i = 0; i < kButtonCount; ++i) {
        buttons_[i]->setChecked(i == index);
        buttons_[i]->setFocusPolicy(i == index ? Qt::StrongFocus : Qt::ClickFocus);
    }
    // The heading's mnemonic then leads to the checked button, the same one Tab stops at.
    heading_->setBuddy(buttons_[index]);
    updateComboBoxesWithBtnIndex(index);
}

// Indexes 0 to 6 name their format directly; any other index is treated as Others.
void BCFormatViewController::updateComboBoxesWithBtnIndex(int index) {
    if (index >= 0 && index < static_cast<int>(kButtonFormats.size())) {
        updateAllComboBoxesWithFormat(kButtonFormats[index]);
        return;
    }
    // Others: back to the format picked from the menu last, then offer the menu.
    if (selectedMenuItem_) selectMenuItemWithTitle(selectedMenuItem_->text());
    // The last menu format is already in effect here, so whoever handles the signal, or dismisses
    // the menu below, is left with a valid choice.
    if (!popsUpMenu_) {
        emit otherFormatsMenuRequested();
        return;
    }
    // Below the button, where a keyboard user looks as well as a pointer's.
    CustomButton* others = buttons_[kButtonCount - 1];
    // exec returns once the menu is closed. A pick arrives through the item's triggered
    // connection.
    otherFormatsMenu_->exec(others->mapToGlobal(QPoint(0, others->height())));
}

// Applies the format even if the menu does not list it; then no item is marked and the last button
// goes back to its plain title. Which button is checked does not change here.
void BCFormatViewController::selectMenuItemWithTitle(const QString& format) {
    updateAllComboBoxesWithFormat(format);
    // The menu's items are not exclusive among themselves, so the old mark has to be removed by
    // hand.
    if (selectedMenuItem_) selectedMenuItem_->setChecked(false);
    selectedMenuItem_ = nullptr;
    for (QAction* item : otherFormatsMenu_->actions())
        if (item->text() == format) selectedMenuItem_ = item;
    if (selectedMenuItem_) selectedMenuItem_->setChecked(true);
    CustomButton* others = buttons_[kButtonCount - 1];
    others->setText(selectedMenuItem_ ? shortFormatName(format) : buttonTitle(kButtonCount - 1));
    others->setToolTip(selectedMenuItem_ ? format : QString());
}

QString BCFormatViewController::shortFormatName(const QString& format) const {
    // The table's short name, in the capitals the other buttons use.
    const QString shortName = formatInfo_.shortNameWithFormat(format);
    return shortName.isEmpty() ? format : shortName.toUpper();
}

// Each box is refilled with the format's choices and set to its default, so earlier picks are
// dropped even when the same format is chosen again.
void BCFormatViewController::updateAllComboBoxesWithFormat(const QString& format) {
    setPopButtonWithDic(sampleRatePopButton_,
                        formatInfo_.getResultsDicFor(QStringLiteral("SampleRate"), format));
    setPopButtonWithDic(
        channelsPopButton_,
        formatInfo_.getResultsDicFor(QStringLiteral("Channel"), format)); // Not translated: key
    setPopButtonWithDic(bitRatePopButton_,
                        formatInfo_.getResultsDicFor(QStringLiteral("BitRate"), format));
    // Stored before the signal, so that a slot calling chosenMovieFormat gets the new format
    // together with the new boxes.
    selectedFormat_ = format;
    emit formatChosen(format);
}

void BCFormatViewController::setPopButtonWithDic(QComboBox* popup,
                                                 const FormatInfo::Choices& choices) {
    popup->clear();
    popup->addItems(choices.array);
    // If the default is not in the list, indexOf gives -1 and the box shows no selection.
    popup->setCurrentIndex(static_cast<int>(choices.array.indexOf(choices.defaultSelect)));
    // FLAC, WAV and the like have no bit rate: an empty box that still takes clicks misleads.
    popup->setEnabled(!choices.array.isEmpty());
}

// Looks the record up by the texts the boxes show, so these have to stay the table's own titles.
// An empty box, such as the bit rate of FLAC, passes an empty string.
CVFFMovieFileOutputFormat BCFormatViewController::chosenMovieFormat() const {
    return formatInfo_.movieFormatFor(selectedFormat_, sampleRatePopButton_->currentText(),
                                      channelsPopButton_->currentText(),
                                      bitRatePopButton_->currentText());
}
