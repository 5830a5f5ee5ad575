#pragma once

#include "BatchConverter/BCControl/FormatInfo.h"
#include "BatchConverter/BCControl/LoudnessSettings.h"

#include "CVTypes.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <cstdint>

class QCheckBox;
class QComboBox;

// The export settings: the editor's output formats with the sample rate, channels and bit rate
// each offers in the format table, whether segments are encoded in parallel, and the loudness
// each segment is normalised to (kept in the user defaults). Changing the format resets the
// three lists to that format's defaults. UI thread only.
class ExportSettingsView : public QWidget {
    Q_OBJECT
public:
    // The user default: the target in LUFS, 0 for off.
    static inline const QString kNormaliseLoudnessKey = QStringLiteral("ExportNormaliseLoudnessTo");

    explicit ExportSettingsView(FormatInfo formatInfoDic, QWidget* parent = nullptr);

    QComboBox* formatSettingButton() const { return formatSettingButton_; }
    QComboBox* sampleRatePopButton() const { return sampleRatePopButton_; }
    QComboBox* channelsPopButton() const { return channelsPopButton_; }
    QComboBox* bitRatePopButton() const { return bitRatePopButton_; }
    QCheckBox* parallelCheckBox() const { return parallelCheckBox_; }
    QComboBox* loudnessPopButton() const { return loudnessPopButton_; }

    void changeExportFormatAction();
    void updateAllComboBoxesWithFormat(const QString& format);
    static void setPopButtonWithDic(QComboBox* popUp, const FormatInfo::Choices& choices);
    QString getCodecWithFormat(const QString& format) const;
    // The value behind the title chosen in the list of `key` ("SampleRate", "Channel",
    // "BitRate"); invalid for another key or when there is none.
    QVariant getValueWithTypeFormat(const QString& key, const QString& format) const;

    // The chosen format's name and its engine number (FormatInfo::editorFormatForNumber); -1
    // when the table offers none.
    QString chosenFormat() const;
    int32_t exportFormatNum() const;
    // The output record for the choices: 0 or no name for what is missing.
    CVFFMovieFileOutputFormat movieFormat() const;
    LoudnessSettings loudness() const;

private:
    QComboBox* popUpForKey(const QString& key) const;

    FormatInfo formatInfoDic_;
    QComboBox* formatSettingButton_ = nullptr;
    QComboBox* sampleRatePopButton_ = nullptr;
    QComboBox* channelsPopButton_ = nullptr;
    QComboBox* bitRatePopButton_ = nullptr;
    QCheckBox* parallelCheckBox_ = nullptr;
    QComboBox* loudnessPopButton_ = nullptr;
};
