#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <utility>

class NamePatternField;
class QCheckBox;
class QComboBox;

// The export settings: an output format, the sample rate, channels and bit rate it offers,
// whether segments are encoded in parallel, the loudness each segment is normalised to, and the
// pattern the segment files are named with.
// What the lists hold and what the choices mean is the controller's; the view tells each
// change. UI thread only.
class ExportSettingsView : public QWidget {
    Q_OBJECT
public:
    // The loudness targets offered besides off, in LUFS.
    explicit ExportSettingsView(const QList<int>& loudnessTargets, QWidget* parent = nullptr);

    QComboBox* formatSettingButton() const { return formatSettingButton_; }
    QComboBox* sampleRatePopButton() const { return sampleRatePopButton_; }
    QComboBox* channelsPopButton() const { return channelsPopButton_; }
    QComboBox* bitRatePopButton() const { return bitRatePopButton_; }
    QCheckBox* parallelCheckBox() const { return parallelCheckBox_; }
    QComboBox* loudnessPopButton() const { return loudnessPopButton_; }
    NamePatternField* namePatternField() const { return namePatternField_; }
    // "One file per segment" or "One file with chapters".
    QComboBox* exportLayoutPopButton() const { return exportLayoutPopButton_; }

    // The formats by name, each with its engine number; the first is chosen.
    void setFormats(const QList<std::pair<QString, int>>& formats);
    // Fills the list of `key` ("SampleRate", "Channel", "BitRate") with `titles`, `chosen`
    // selected; a list without titles is shown as off, with its label.
    void setChoices(const QString& key, const QStringList& titles, const QString& chosen);
    // Set without telling: these are the stored choices. A target the list does not offer
    // shows as off.
    void setEncodesInParallel(bool on);
    void setLoudnessTarget(int lufs);
    void setWritesOneFileWithChapters(bool on);
    bool writesOneFileWithChapters() const;

    // The chosen format's name and engine number; -1 when there is none.
    QString chosenFormat() const;
    int32_t exportFormatNum() const;
    // The title chosen in the list of `key`; empty when it has none or for another key.
    QString chosenTitle(const QString& key) const;
    // In LUFS, 0 for off.
    int loudnessTarget() const;

signals:
    void formatChanged(const QString& format);
    void encodesInParallelChanged(bool on);
    void loudnessTargetChanged(int lufs);
    void writesOneFileWithChaptersChanged(bool on);

private:
    QComboBox* popUpForKey(const QString& key) const;
    void showLayout();

    QComboBox* formatSettingButton_ = nullptr;
    QComboBox* sampleRatePopButton_ = nullptr;
    QComboBox* channelsPopButton_ = nullptr;
    QComboBox* bitRatePopButton_ = nullptr;
    QCheckBox* parallelCheckBox_ = nullptr;
    QComboBox* loudnessPopButton_ = nullptr;
    NamePatternField* namePatternField_ = nullptr;
    QComboBox* exportLayoutPopButton_ = nullptr;
};
