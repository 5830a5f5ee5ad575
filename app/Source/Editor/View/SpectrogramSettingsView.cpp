#include "Editor/View/SpectrogramSettingsView.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>

SpectrogramSettingsView::SpectrogramSettingsView(QWidget* parent)
    : QWidget(parent), windowSize_(new QComboBox), scale_(new QComboBox),
      colorMap_(new QComboBox), floor_(new QDoubleSpinBox), gain_(new QDoubleSpinBox) {
    windowSize_->setObjectName(QStringLiteral("windowSize"));
    scale_->setObjectName(QStringLiteral("frequencyScale"));
    colorMap_->setObjectName(QStringLiteral("colorMap"));
    floor_->setObjectName(QStringLiteral("floorDb"));
    gain_->setObjectName(QStringLiteral("gainDb"));
    for (QDoubleSpinBox* box : {floor_, gain_}) {
        box->setDecimals(0);
        box->setSuffix(QStringLiteral(" dB"));
        box->setKeyboardTracking(false);
    }
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Window size:"), windowSize_);
    form->addRow(QStringLiteral("Frequency scale:"), scale_);
    form->addRow(QStringLiteral("Range floor:"), floor_);
    form->addRow(QStringLiteral("Gain:"), gain_);
    form->addRow(QStringLiteral("Colours:"), colorMap_);
    const auto tell = [this] {
        if (!setting_) emit edited();
    };
    for (QComboBox* box : {windowSize_, scale_, colorMap_})
        connect(box, &QComboBox::currentIndexChanged, this, tell);
    for (QDoubleSpinBox* box : {floor_, gain_})
        connect(box, &QDoubleSpinBox::valueChanged, this, tell);
}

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
