#include "Editor/View/ExportSettingsView.h"

#include "AudioData/AudioConvertManager.h"
#include "Control/UserDefaultControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ExportSettingsView::ExportSettingsView(FormatInfo formatInfoDic, QWidget* parent)
    : QWidget(parent), formatInfoDic_(std::move(formatInfoDic)) {
    setObjectName(QStringLiteral("accessoryView"));
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    auto popUp = [&](const QString& name, const QString& label) {
        auto* box = new QComboBox(this);
        box->setObjectName(name);
        box->setMinimumWidth(260);
        form->addRow(label, box);
        return box;
    };
    formatSettingButton_ = popUp(QStringLiteral("formatSettingButton"), QStringLiteral("Format:"));
    sampleRatePopButton_ =
        popUp(QStringLiteral("sampleRatePopButton"), QStringLiteral("Sample Rate:"));
    channelsPopButton_ = popUp(QStringLiteral("channelsPopButton"), QStringLiteral("Channels:"));
    bitRatePopButton_ = popUp(QStringLiteral("bitRatePopButton"), QStringLiteral("Bit Rate:"));
    parallelCheckBox_ = new QCheckBox(QStringLiteral("Encode segments in parallel"), this);
    parallelCheckBox_->setObjectName(QStringLiteral("parallelCheckBox"));
    parallelCheckBox_->setChecked(UserDefaultControl::preferenceValueForKeyDefault(
                                      AudioConvertManager::kEncodeSegmentsInParallelKey, true)
                                      .toBool());
    form->addRow(QString(), parallelCheckBox_);
    loudnessPopButton_ = new QComboBox(this);
    loudnessPopButton_->setObjectName(QStringLiteral("loudnessPopButton"));
    loudnessPopButton_->addItem(QStringLiteral("Off"), 0);
    for (int target : LoudnessSettings::kPresetTargets)
        loudnessPopButton_->addItem(QStringLiteral("%1 LUFS").arg(target), target);
    const int target =
        UserDefaultControl::preferenceValueForKeyDefault(kNormaliseLoudnessKey, 0).toInt();
    loudnessPopButton_->setCurrentIndex(std::max(0, loudnessPopButton_->findData(target)));
    auto* loudnessRow = new QHBoxLayout;
    loudnessRow->addWidget(loudnessPopButton_);
    loudnessRow->addWidget(new QLabel(QStringLiteral("each segment on its own"), this));
    loudnessRow->addStretch(1);
    form->addRow(QStringLiteral("Normalise loudness to:"), loudnessRow);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(form);

    // Each item carries its engine number, so a format missing from the table shifts no other.
    for (int i = 0; i < FormatInfo::editorShortNames().size(); ++i)
        if (const QString name = formatInfoDic_.editorFormatForNumber(i); !name.isEmpty())
            formatSettingButton_->addItem(name, i);
    connect(formatSettingButton_, &QComboBox::currentIndexChanged, this,
            [this] { changeExportFormatAction(); });
    connect(parallelCheckBox_, &QCheckBox::toggled, this, [](bool on) {
        UserDefaultControl::setPreferenceValueForKey(
            on, AudioConvertManager::kEncodeSegmentsInParallelKey);
    });
    connect(loudnessPopButton_, &QComboBox::currentIndexChanged, this, [this] {
        UserDefaultControl::setPreferenceValueForKey(loudnessPopButton_->currentData().toInt(),
                                                     kNormaliseLoudnessKey);
    });
    formatSettingButton_->setCurrentIndex(0);
    changeExportFormatAction();
}

LoudnessSettings ExportSettingsView::loudness() const {
    LoudnessSettings loudness;
    const int target = loudnessPopButton_->currentData().toInt();
    if (target != 0) {
        loudness.mode = LoudnessSettings::Mode::Normalise;
        loudness.targetLufs = target;
    }
    return loudness;
}

void ExportSettingsView::changeExportFormatAction() {
    updateAllComboBoxesWithFormat(formatSettingButton_->currentText());
}

void ExportSettingsView::updateAllComboBoxesWithFormat(const QString& format) {
    for (const char* key : {"SampleRate", "Channel", "BitRate"})
        setPopButtonWithDic(popUpForKey(QLatin1String(key)),
                            formatInfoDic_.getResultsDicFor(QLatin1String(key), format));
}

void ExportSettingsView::setPopButtonWithDic(QComboBox* popUp, const FormatInfo::Choices& choices) {
    popUp->clear();
    popUp->addItems(choices.array);
    popUp->setCurrentIndex(int(choices.array.indexOf(choices.defaultSelect)));
    // A choice the format does not have (FLAC's bit rate) is shown as off, not as empty.
    popUp->setEnabled(!choices.array.isEmpty());
    for (QLabel* label : popUp->parentWidget()->findChildren<QLabel*>())
        if (label->buddy() == popUp) label->setEnabled(popUp->isEnabled());
}

QString ExportSettingsView::getCodecWithFormat(const QString& format) const {
    return formatInfoDic_.getCodecWithFormat(format);
}

QVariant ExportSettingsView::getValueWithTypeFormat(const QString& key,
                                                    const QString& format) const {
    const QComboBox* popUp = popUpForKey(key);
    if (!popUp || popUp->currentIndex() < 0) return {};
    return formatInfoDic_.getValueWithTypeFormat(key, format, popUp->currentText());
}

QString ExportSettingsView::chosenFormat() const {
    return formatSettingButton_->currentText();
}

int32_t ExportSettingsView::exportFormatNum() const {
    return formatSettingButton_->currentIndex() < 0 ? -1
                                                    : formatSettingButton_->currentData().toInt();
}

CVFFMovieFileOutputFormat ExportSettingsView::movieFormat() const {
    const QString format = chosenFormat();
    auto titleOf = [](const QComboBox* popUp) {
        return popUp->currentIndex() < 0 ? QString() : popUp->currentText();
    };
    return formatInfoDic_.movieFormatFor(format, titleOf(sampleRatePopButton_),
                                         titleOf(channelsPopButton_), titleOf(bitRatePopButton_));
}

QComboBox* ExportSettingsView::popUpForKey(const QString& key) const {
    if (key == QLatin1String("SampleRate")) return sampleRatePopButton_;
    if (key == QLatin1String("Channel")) return channelsPopButton_;
    if (key == QLatin1String("BitRate")) return bitRatePopButton_;
    return nullptr;
}
