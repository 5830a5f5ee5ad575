#include "BatchConverter/Controller/BCFormatViewController.h"

#include "BatchConverter/BCView/BCPaneBgView.h"
#include "BatchConverter/BCView/CustomButton.h"
#include "Control/UserDefaultControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

const std::array<QString, 7> BCFormatViewController::kButtonFormats = {
    QStringLiteral("M4A - MPEG-4 Audio(*.m4a)"),
    QStringLiteral("MP3 - MPEG Layer-3 Audio(*.mp3)"),
    QStringLiteral("AAC - Advanced Audio Coding(*.aac)"),
    QStringLiteral("M4R - MPEG-4 Audio(*.m4r)"),
    QStringLiteral("WMA - Windows Media Audio(*.wma)"),
    QStringLiteral("FLAC - Raw Audio(*.flac)"),
    QStringLiteral("Audio IFF(*.aiff)"),
};

const QString BCFormatViewController::kNormaliseLoudnessKey = QStringLiteral("NormaliseLoudnessTo");
const QString BCFormatViewController::kWriteReplayGainKey = QStringLiteral("WriteReplayGainTags");
const QString BCFormatViewController::kReplayGainAlbumKey = QStringLiteral("ReplayGainAsOneAlbum");

namespace {

struct ButtonLook {
    const char* title;
    const char* image;
};
const ButtonLook kLooks[BCFormatViewController::kButtonCount] = {
    {"M4A", "FormatM4A"},      {"MP3", "FormatMP3"},       {"AAC", "FormatAAC"},
    {"M4R", "FormatRingtone"}, {"WMA", "FormatWMA"},       {"FLAC", "FormatFLAC"},
    {"AIFF", "FormatAIFF"},    {"Others", "FormatOthers"},
};

} // namespace

BCFormatViewController::BCFormatViewController(AudioConvertWindowController* delegate,
                                               FormatInfo formatInfo)
    : delegate_(delegate), formatInfo_(std::move(formatInfo)) {
    view_ = buildView();
    changeButtonStatesAndUpdate(1);
    const QList<QAction*> items = otherFormatsMenu_->actions();
    selectedMenuItem_ = items.isEmpty() ? nullptr : items.first();
}

QWidget* BCFormatViewController::buildView() {
    auto* view = new BCPaneBgView(QStringLiteral("EditBack.png"));
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(12, 10, 12, 10);
    auto* heading = new QLabel(QStringLiteral("Output Format"));
    heading->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    layout->addWidget(heading);

    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    for (int i = 0; i < kButtonCount; ++i) {
        auto* button = new CustomButton(QString::fromLatin1(kLooks[i].title));
        button->setImageName(QString::fromLatin1(kLooks[i].image));
        button->setCheckable(true);
        button->setAutoExclusive(false);
        button->setMinimumHeight(34);
        button->setToolTip(i < int(kButtonFormats.size()) ? kButtonFormats[size_t(i)]
                                                          : QStringLiteral("More formats"));
        grid->addWidget(button, i / 4, i % 4);
        connect(button, &QPushButton::clicked, this, [this, i] { changeButtonStatesAndUpdate(i); });
        buttons_[i] = button;
    }
    layout->addLayout(grid);

    otherFormatsMenu_ = new QMenu(view);
    for (const QString& name : formatInfo_.formatNames()) {
        if (std::find(kButtonFormats.begin(), kButtonFormats.end(), name) != kButtonFormats.end())
            continue;
        QAction* item = otherFormatsMenu_->addAction(name);
        item->setCheckable(true);
        connect(item, &QAction::triggered, this,
                [this, item] { selectMenuItemWithTitle(item->text()); });
    }

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    sampleRatePopButton_ = new QComboBox;
    channelsPopButton_ = new QComboBox;
    bitRatePopButton_ = new QComboBox;
    for (auto [label, popup] :
         {std::pair{"Sample rate:", sampleRatePopButton_},
          std::pair{"Channels:", channelsPopButton_}, std::pair{"Bit rate:", bitRatePopButton_}}) {
        auto* text = new QLabel(QString::fromLatin1(label));
        text->setStyleSheet(QStringLiteral("color: #dddddd;"));
        form->addRow(text, popup);
    }
    layout->addLayout(form);
    buildLoudness(layout);
    layout->addStretch(1);
    return view;
}

void BCFormatViewController::buildLoudness(QVBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Normalise loudness to:"));
    loudnessPopButton_ = new QComboBox;
    loudnessPopButton_->addItem(QStringLiteral("Off"), 0);
    for (int target : LoudnessSettings::kPresetTargets)
        loudnessPopButton_->addItem(QStringLiteral("%1 LUFS").arg(target), target);
    replayGainCheckbox_ = new QCheckBox(QStringLiteral("Write ReplayGain tags"));
    albumCheckbox_ = new QCheckBox(QStringLiteral("as one album"));
    for (QWidget* w : std::initializer_list<QWidget*>{label, replayGainCheckbox_, albumCheckbox_})
        w->setStyleSheet(QStringLiteral("color: #dddddd;"));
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
    loudnessPopButton_->setCurrentIndex(std::max(0, loudnessPopButton_->findData(target)));
    // Normalising changes the audio and ReplayGain describes it unchanged: one or the other.
    replayGainCheckbox_->setChecked(
        loudnessPopButton_->currentIndex() == 0 &&
        UserDefaultControl::preferenceValueForKeyDefault(kWriteReplayGainKey, false).toBool());
    albumCheckbox_->setChecked(
        UserDefaultControl::preferenceValueForKeyDefault(kReplayGainAlbumKey, false).toBool());
    albumCheckbox_->setEnabled(replayGainCheckbox_->isChecked());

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

void BCFormatViewController::loudnessChanged() {
    UserDefaultControl::setPreferenceValueForKey(loudnessPopButton_->currentData().toInt(),
                                                 kNormaliseLoudnessKey);
    UserDefaultControl::setPreferenceValueForKey(replayGainCheckbox_->isChecked(),
                                                 kWriteReplayGainKey);
    UserDefaultControl::setPreferenceValueForKey(albumCheckbox_->isChecked(), kReplayGainAlbumKey);
}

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

void BCFormatViewController::changeButtonStatesAndUpdate(int index) {
    for (int i = 0; i < kButtonCount; ++i)
        buttons_[i]->setChecked(i == index);
    updateComboBoxesWithBtnIndex(index);
}

void BCFormatViewController::updateComboBoxesWithBtnIndex(int index) {
    if (index >= 0 && index < static_cast<int>(kButtonFormats.size())) {
        updateAllComboBoxesWithFormat(kButtonFormats[index]);
        return;
    }
    // Others: back to the format picked from the menu last, then offer the menu.
    if (selectedMenuItem_) selectMenuItemWithTitle(selectedMenuItem_->text());
    if (!popsUpMenu_) {
        emit otherFormatsMenuRequested();
        return;
    }
    otherFormatsMenu_->exec(QCursor::pos());
}

void BCFormatViewController::selectMenuItemWithTitle(const QString& format) {
    updateAllComboBoxesWithFormat(format);
    if (selectedMenuItem_) selectedMenuItem_->setChecked(false);
    selectedMenuItem_ = nullptr;
    for (QAction* item : otherFormatsMenu_->actions())
        if (item->text() == format) selectedMenuItem_ = item;
    if (selectedMenuItem_) selectedMenuItem_->setChecked(true);
    CustomButton* others = buttons_[kButtonCount - 1];
    others->setText(selectedMenuItem_ ? shortFormatName(format)
                                      : QString::fromLatin1(kLooks[kButtonCount - 1].title));
    others->setToolTip(selectedMenuItem_ ? format : QString());
}

QString BCFormatViewController::shortFormatName(const QString& format) const {
    // The table's short name, in the capitals the other buttons use.
    const QString shortName = formatInfo_.shortNameWithFormat(format);
    return shortName.isEmpty() ? format : shortName.toUpper();
}

void BCFormatViewController::updateAllComboBoxesWithFormat(const QString& format) {
    setPopButtonWithDic(sampleRatePopButton_,
                        formatInfo_.getResultsDicFor(QStringLiteral("SampleRate"), format));
    setPopButtonWithDic(channelsPopButton_,
                        formatInfo_.getResultsDicFor(QStringLiteral("Channel"), format));
    setPopButtonWithDic(bitRatePopButton_,
                        formatInfo_.getResultsDicFor(QStringLiteral("BitRate"), format));
    selectedFormat_ = format;
    emit formatChosen(format);
}

void BCFormatViewController::setPopButtonWithDic(QComboBox* popup,
                                                 const FormatInfo::Choices& choices) {
    popup->clear();
    popup->addItems(choices.array);
    popup->setCurrentIndex(static_cast<int>(choices.array.indexOf(choices.defaultSelect)));
    // FLAC, WAV and the like have no bit rate: an empty box that still takes clicks misleads.
    popup->setEnabled(!choices.array.isEmpty());
}

CVFFMovieFileOutputFormat BCFormatViewController::chosenMovieFormat() const {
    return formatInfo_.movieFormatFor(selectedFormat_, sampleRatePopButton_->currentText(),
                                      channelsPopButton_->currentText(),
                                      bitRatePopButton_->currentText());
}
