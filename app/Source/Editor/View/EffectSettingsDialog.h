#pragma once

#include "Editor/Model/EditEffect.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSlider;

// The settings of one effect (Amplify, Normalise or Reduce Noise), with a line the controller
// fills with what the settings will do, and Preview. It only shows and emits: the controller
// measures, decides and applies. UI thread only.
class EffectSettingsDialog : public QDialog {
    Q_OBJECT
public:
    // Starts from `effect`'s settings (the last ones used); its kind picks the fields.
    EffectSettingsDialog(const EditEffect& effect, QWidget* parent = nullptr);

    EditEffect effect() const;
    // What the settings will do ("Peak -6.0 dBFS becomes -1.0 dBFS"), and a warning under it.
    void setSummary(const QString& text, const QString& warning = {});
    // False while nothing could be applied (the summary says why).
    void setApplicable(bool applicable);
    void setPreviewAvailable(bool available);
    // Preview stops from outside (playback ended, the window closes).
    void setPreviewing(bool previewing);
    // The warning's text colour on `palette`'s window: amber, readable on light and dark.
    static QColor warningColour(const QPalette& palette);

signals:
    void settingsChanged();
    void previewToggled(bool on);
    // Reduce Noise's first step, on the selection as it is.
    void learnNoiseRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void showWarningColour();
    void addGainFields();
    void addNormalizeFields();
    void addNoiseFields();
    void updateModeFields();

    EditEffect initial_;
    QDoubleSpinBox* gain_ = nullptr;
    QCheckBox* allowClipping_ = nullptr;
    QButtonGroup* mode_ = nullptr;
    QDoubleSpinBox* peak_ = nullptr;
    QCheckBox* eachChannel_ = nullptr;
    QComboBox* loudnessTarget_ = nullptr;
    QDoubleSpinBox* reduction_ = nullptr;
    QSlider* sensitivity_ = nullptr;
    QSlider* smoothing_ = nullptr;
    QLabel* summary_ = nullptr;
    QLabel* warning_ = nullptr;
    QPushButton* preview_ = nullptr;
    QPushButton* apply_ = nullptr;
};
