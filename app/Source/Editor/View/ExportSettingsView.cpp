/*
 * Builds the form of export choices and reports the user's changes as signals. The constructor
 * makes and connects the controls, but the format, sample rate, channel and bit rate lists stay
 * empty until setFormats and setChoices fill them. setFormats ends by emitting formatChanged,
 * which gives the listener its moment to call setChoices for the new format. Stored choices go in
 * through setters that block the control's own signal, so that restoring them is not taken for a
 * change by the user. The choice between one file and many also governs the parallel box and the
 * loudness wording.
 */
#include "Editor/View/ExportSettingsView.h"

#include "View/NamePatternField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

// The connections come last, so filling the loudness and layout lists here emits nothing.
ExportSettingsView::ExportSettingsView(const QList<int>& loudnessTargets, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("accessoryView"));
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    // The row's label is the box's buddy: its mnemonic reaches the box.
    auto popUp = [&](const QString& name, const QString& label, const QString& accessible) {
        auto* box = new QComboBox(this);
        box->setObjectName(name);
        box->setAccessibleName(accessible);
        box->setMinimumWidth(260);
        // Adding the row by its text lets the form create the label; setChoices later finds that
        // label through its buddy.
        form->addRow(label, box);
        return box;
    };
    formatSettingButton_ =
        popUp(QStringLiteral("formatSettingButton"), tr("&Format:"), tr("Format"));
    sampleRatePopButton_ =
        popUp(QStringLiteral("sampleRatePopButton"), tr("Sample &Rate:"), tr("Sample rate"));
    channelsPopButton_ =
        popUp(QStringLiteral("channelsPopButton"), tr("C&hannels:"), tr("Channels"));
    bitRatePopButton_ = popUp(QStringLiteral("bitRatePopButton"), tr("&Bit Rate:"), tr("Bit rate"));
    parallelCheckBox_ = new QCheckBox(tr("Encode segments in &parallel"), this);
    parallelCheckBox_->setAccessibleDescription(
        tr("Encodes several segments at once on this computer's cores"));
    parallelCheckBox_->setObjectName(QStringLiteral("parallelCheckBox"));
    parallelCheckBox_->setChecked(true);
    form->addRow(QString(), parallelCheckBox_);
    loudnessPopButton_ = new QComboBox(this);
    loudnessPopButton_->setObjectName(QStringLiteral("loudnessPopButton"));
    loudnessPopButton_->setAccessibleName(tr("Normalise loudness"));
    //: Loudness normalisation switched off
    loudnessPopButton_->addItem(tr("Off", "loudness"), 0);
    // The number is kept as item data beside the localised title, so loudnessTarget() never has to
    // parse text.
    for (int target : loudnessTargets)
        loudnessPopButton_->addItem(tr("%1 LUFS").arg(QLocale().toString(target)), target);
    loudnessPopButton_->setCurrentIndex(0);
    auto* loudnessRow = new QHBoxLayout;
    loudnessRow->addWidget(loudnessPopButton_);
    auto* loudnessScope = new QLabel(tr("each segment on its own"), this);
    // No member holds this label: showLayout looks it up by this name, so the two strings must
    // stay the same.
    loudnessScope->setObjectName(QStringLiteral("loudnessScope"));
    loudnessRow->addWidget(loudnessScope);
    loudnessRow->addStretch(1);
    // A row whose field is a layout gets no buddy from the form, so the label is made by hand for
    // its mnemonic to reach the box.
    auto* loudnessLabel = new QLabel(tr("Normalise &loudness to:"), this);
    loudnessLabel->setBuddy(loudnessPopButton_);
    form->addRow(loudnessLabel, loudnessRow);
    exportLayoutPopButton_ =
        popUp(QStringLiteral("exportLayoutPopButton"), tr("&Write:"), tr("Write"));
    // The item data is what writesOneFileWithChapters() reads, while its setter picks by index, so
    // the order of these two items matters as well.
    exportLayoutPopButton_->addItem(tr("One file per segment"), false);
    exportLayoutPopButton_->addItem(tr("One file with chapters"), true);
    exportLayoutPopButton_->setCurrentIndex(0);
    namePatternField_ = new NamePatternField(this);
    // Not translated: the fallback name the export writes.
    namePatternField_->setPlaceholder(QStringLiteral("ExportAudio<date>_<n>"));
    namePatternField_->setToolTip(
        tr("A piece in [ ] is left out when a field in it is empty, / makes folders, fields "
           "go in braces: {track:02} pads with zeros"));
    // The description is copied from the tooltip, so this has to follow setToolTip.
    for (QWidget* named : {static_cast<QWidget*>(namePatternField_),
                           static_cast<QWidget*>(namePatternField_->patternEdit())}) {
        named->setAccessibleName(tr("File names"));
        named->setAccessibleDescription(namePatternField_->toolTip());
    }
    auto* namesLabel = new QLabel(tr("File &names:"), this);
    namesLabel->setBuddy(namePatternField_->patternEdit());
    form->addRow(namesLabel, namePatternField_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(form);

    connect(formatSettingButton_, &QComboBox::currentIndexChanged, this,
            [this] { emit formatChanged(formatSettingButton_->currentText()); });
    connect(parallelCheckBox_, &QCheckBox::toggled, this,
            &ExportSettingsView::encodesInParallelChanged);
    connect(loudnessPopButton_, &QComboBox::currentIndexChanged, this,
            [this] { emit loudnessTargetChanged(loudnessTarget()); });
    // The dependent controls are updated before the signal goes out, so a listener already finds
    // the view in its new state.
    connect(exportLayoutPopButton_, &QComboBox::currentIndexChanged, this, [this] {
        showLayout();
        emit writesOneFileWithChaptersChanged(writesOneFileWithChapters());
    });
}

void ExportSettingsView::setFormats(const QList<std::pair<QString, int>>& formats) {
    {
        // Clearing and refilling moves the current index, which would emit formatChanged for
        // passing states; the braces end the block once the list is complete.
        const QSignalBlocker blocker(formatSettingButton_);
        formatSettingButton_->clear();
        for (const auto& [name, number] : formats)
            formatSettingButton_->addItem(name, number);
        formatSettingButton_->setCurrentIndex(formats.isEmpty() ? -1 : 0);
    }
    // Told by hand, once a call, even if the same format is first again; the name is empty when
    // there are no formats.
    emit formatChanged(formatSettingButton_->currentText());
}

// An unknown key changes nothing.
void ExportSettingsView::setChoices(const QString& key, const QStringList& titles,
                                    const QString& chosen) {
    QComboBox* popUp = popUpForKey(key);
    if (!popUp) return;
    // Signals are not blocked here: this view connects nothing to these three boxes, but a
    // listener attached through their accessors hears the refill.
    popUp->clear();
    popUp->addItems(titles);
    // A title that is not in the list gives index -1, so nothing is selected and chosenTitle()
    // returns an empty string. With the titles "44100" and "48000", choosing "48000" selects index
    // 1 and "96000" selects none.
    popUp->setCurrentIndex(int(titles.indexOf(chosen)));
    // A choice the format does not have (FLAC's bit rate) is shown as off, not as empty.
    popUp->setEnabled(!titles.isEmpty());
    for (QLabel* label : findChildren<QLabel*>())
        if (label->buddy() == popUp) label->setEnabled(popUp->isEnabled());
}

void ExportSettingsView::setEncodesInParallel(bool on) {
    const QSignalBlocker blocker(parallelCheckBox_);
    parallelCheckBox_->setChecked(on);
}

void ExportSettingsView::setLoudnessTarget(int lufs) {
    const QSignalBlocker blocker(loudnessPopButton_);
    // findData returns -1 for a target that is not offered, and max turns that into index 0,
    // "Off". With targets -14, -16 and -23, a stored -23 selects index 3 and a stored -18 selects
    // 0.
    loudnessPopButton_->setCurrentIndex(std::max(0, loudnessPopButton_->findData(lufs)));
}

void ExportSettingsView::setWritesOneFileWithChapters(bool on) {
    const QSignalBlocker blocker(exportLayoutPopButton_);
    exportLayoutPopButton_->setCurrentIndex(on ? 1 : 0);
    // The blocked signal does not reach the constructor's handler, so the dependent controls are
    // updated here.
    showLayout();
}

// One file has no segments to encode at once, and is normalised as a whole.
void ExportSettingsView::showLayout() {
    const bool one = writesOneFileWithChapters();
    // Only enabled or disabled: the tick is kept and counts again when the user returns to one
    // file per segment.
    parallelCheckBox_->setEnabled(!one);
    if (auto* scope = findChild<QLabel*>(QStringLiteral("loudnessScope")))
        scope->setText(one ? tr("the whole file") : tr("each segment on its own"));
}

bool ExportSettingsView::writesOneFileWithChapters() const {
    return exportLayoutPopButton_->currentData().toBool();
}

QString ExportSettingsView::chosenFormat() const {
    return formatSettingButton_->currentText();
}

int32_t ExportSettingsView::exportFormatNum() const {
    // Without a selection the item data would convert to 0, which could pass for an engine number,
    // hence the explicit -1.
    return formatSettingButton_->currentIndex() < 0 ? -1
                                                    : formatSettingButton_->currentData().toInt();
}

QString ExportSettingsView::chosenTitle(const QString& key) const {
    const QComboBox* popUp = popUpForKey(key);
    return !popUp || popUp->currentIndex() < 0 ? QString() : popUp->currentText();
}

int ExportSettingsView::loudnessTarget() const {
    return loudnessPopButton_->currentData().toInt();
}

// Keys match exactly, case included; callers must be ready for null.
QComboBox* ExportSettingsView::popUpForKey(const QString& key) const {
    if (key == QLatin1String("SampleRate")) return sampleRatePopButton_;
    // Not translated: format table keys.
    if (key == QLatin1String("Channel")) return channelsPopButton_;
    if (key == QLatin1String("BitRate")) return bitRatePopButton_;
    return nullptr;
}
