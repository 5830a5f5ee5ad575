#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;
class QDoubleSpinBox;

// The spectrogram's settings: window size, frequency scale, colour map (each a list the
// controller fills) and the range's floor and gain in dB. Tells every change. UI thread only.
class SpectrogramSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit SpectrogramSettingsView(QWidget* parent = nullptr);

    // Found by object name as well: "windowSize", "frequencyScale", "colorMap", "floorDb",
    // "gainDb".
    QComboBox* windowSizeButton() const { return windowSize_; }
    QComboBox* scaleButton() const { return scale_; }
    QComboBox* colorMapButton() const { return colorMap_; }
    QDoubleSpinBox* floorBox() const { return floor_; }
    QDoubleSpinBox* gainBox() const { return gain_; }

    void setChoices(const QStringList& windowSizes, const QStringList& scales,
                    const QStringList& colorMaps);
    // dB ranges of the floor and the gain.
    void setRanges(double lowestFloor, double highestFloor, double maxGain);
    // Set without telling: the stored settings.
    void setValues(int windowSizeIndex, int scaleIndex, int colorMapIndex, double floorDb,
                   double gainDb);

signals:
    void edited();

private:
    QComboBox* windowSize_;
    QComboBox* scale_;
    QComboBox* colorMap_;
    QDoubleSpinBox* floor_;
    QDoubleSpinBox* gain_;
    bool setting_ = false;
};
