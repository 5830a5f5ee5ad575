/*
 * Builds a form of three lists and two spin boxes and reports a change in any of them through one
 * signal without values, so the listener reads the fields back. The setters raise setting_ while
 * they work, which keeps their own changes from being reported. Call setChoices and setRanges
 * before setValues: an index needs its list filled, and a spin box clamps a value to the range it
 * has at that moment.
 */
#include "Editor/View/SpectrogramSettingsView.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>

#include <utility>

SpectrogramSettingsView::SpectrogramSettingsView(QWidget* parent)
    : QWidget(parent), windowSize_(new QComboBox), scale_(new QComboBox), colorMap_(new QComboBox),
      floor_(new QDoubleSpinBox), gain_(new QDoubleSpinBox) {
    windowSize_->setObjectName(QStringLiteral("windowSize"));
    scale_->setObjectName(QStringLiteral("frequencyScale"));
    colorMap_->setObjectName(QStringLiteral("colorMap"));
    floor_->setObjectName(QStringLiteral("floorDb"));
    gain_->setObjectName(QStringLiteral("gainDb"));
    // Whole dB only, so a fraction is rounded when set. Without keyboard tracking a typed value is
    // told once it is finished, not at each digit: typing -80 does not report -8 first.
    for (QDoubleSpinBox* box : {floor_, gain_}) {
        box->setDecimals(0);
        box->setSuffix(QStringLiteral(" dB"));
        box->setKeyboardTracking(false);
    }
    // The fields were made without a parent; adding them to this layout makes the view their
    // owner.
    auto* form = new QFormLayout(this);
    form->addRow(tr("&Window size:"), windowSize_);
    form->addRow(tr("&Frequency scale:"), scale_);
    form->addRow(tr("&Range floor:"), floor_);
    form->addRow(tr("&Gain:"), gain_);
    form->addRow(tr("C&olours:"), colorMap_);
    const std::pair<QWidget*, QString> names[] = {
        {windowSize_, tr("Window size")}, {scale_, tr("Frequency scale")},
        {floor_, tr("Range floor")},      {gain_, tr("Gain")},
        {colorMap_, tr("Colours")},
    };
    for (const auto& [field, name] : names)
        field->setAccessibleName(name);
    windowSize_->setAccessibleDescription(
        tr("Samples per analysis window: more gives finer frequencies and coarser times"));
    floor_->setAccessibleDescription(tr("Levels below this are drawn as silence"));
    // Reads setting_ when a field changes, not when it is connected, so the flag must be up before
    // a setter touches the first field.
    const auto tell = [this] {
        if (!setting_) emit edited();
    };
    for (QComboBox* box : {windowSize_, scale_, colorMap_})
        connect(box, &QComboBox::currentIndexChanged, this, tell);
    for (QDoubleSpinBox* box : {floor_, gain_})
        connect(box, &QDoubleSpinBox::valueChanged, this, tell);
}

// Clearing and refilling moves the current index to -1 and then to the first item, so the earlier
// choice is lost until setValues restores it.
void SpectrogramSettingsView::setChoices(const QStringList& windowSizes, const QStringList& scales,
                                         const QStringList& colorMaps) {
    setting_ = true;
    windowSize_->clear();
    windowSize_->addItems(windowSizes);
    scale_->clear();
    scale_->addItems(scales);
    colorMap_->clear();
    colorMap_->addItems(colorMaps);
    setting_ = false;
}

// A narrower range can move the present value, which would count as an edit without the flag. The
// gain is symmetric: a maxGain of 20 allows -20 to 20.
void SpectrogramSettingsView::setRanges(double lowestFloor, double highestFloor, double maxGain) {
    setting_ = true;
    floor_->setRange(lowestFloor, highestFloor);
    gain_->setRange(-maxGain, maxGain);
    setting_ = false;
}

void SpectrogramSettingsView::setValues(int windowSizeIndex, int scaleIndex, int colorMapIndex,
                                        double floorDb, double gainDb) {
    setting_ = true;
    windowSize_->setCurrentIndex(windowSizeIndex);
    scale_->setCurrentIndex(scaleIndex);
    colorMap_->setCurrentIndex(colorMapIndex);
    floor_->setValue(floorDb);
    gain_->setValue(gainDb);
    setting_ = false;
}
