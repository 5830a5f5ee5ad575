#pragma once

#include "BatchConverter/BCControl/FormatInfo.h"
#include "BatchConverter/BCControl/LoudnessSettings.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>

class AudioConvertWindowController;
class CustomButton;
class QAction;
class QCheckBox;
class QLabel;
class QComboBox;
class QMenu;
class QWidget;

// The converter's format pane: eight toggle buttons (seven formats and Others, whose menu
// offers the rest of the format table) and the sample rate, channel and bit rate choices of
// the chosen format, reset to its defaults whenever a format is chosen. Below them, what to do
// about loudness: normalise to a target or write ReplayGain tags (one or neither), kept in the
// user defaults. UI thread only.
class BCFormatViewController : public QObject {
    Q_OBJECT
public:
    static constexpr int kButtonCount = 8;
    static constexpr int kColumns = 4; // of the buttons' grid
    static const std::array<QString, 7> kButtonFormats;
    // User defaults: the target in LUFS (0 for off), and the ReplayGain choices.
    static const QString kNormaliseLoudnessKey;
    static const QString kWriteReplayGainKey;
    static const QString kReplayGainAlbumKey;

    explicit BCFormatViewController(AudioConvertWindowController* delegate,
                                    FormatInfo formatInfo = FormatInfo::fromResource());

    QWidget* view() const { return view_; }
    const FormatInfo& formatInfoDic() const { return formatInfo_; }
    const QString& selectedFormat() const { return selectedFormat_; }
    QAction* selectedMenuItem() const { return selectedMenuItem_; }
    QMenu* otherFormatsMenu() const { return otherFormatsMenu_; }
    const std::array<CustomButton*, kButtonCount>& formatButtonArray() const { return buttons_; }
    QComboBox* sampleRatePopButton() const { return sampleRatePopButton_; }
    QComboBox* channelsPopButton() const { return channelsPopButton_; }
    QComboBox* bitRatePopButton() const { return bitRatePopButton_; }
    QComboBox* loudnessPopButton() const { return loudnessPopButton_; }
    QCheckBox* replayGainCheckbox() const { return replayGainCheckbox_; }
    QCheckBox* albumCheckbox() const { return albumCheckbox_; }

    void changeButtonStatesAndUpdate(int index);
    // The arrows move the choice through the format buttons, Enter presses one.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void updateComboBoxesWithBtnIndex(int index);
    void selectMenuItemWithTitle(const QString& format);
    void updateAllComboBoxesWithFormat(const QString& format);
    // What a format button shows for a format name: "OGG" for "OGG - Ogg Vorbis Audio(*.ogg)".
    QString shortFormatName(const QString& format) const;
    // The output record for the chosen format and the titles chosen now.
    CVFFMovieFileOutputFormat chosenMovieFormat() const;
    LoudnessSettings chosenLoudness() const;

    // Whether pressing Others shows its menu; tests turn it off since the menu runs its own loop.
    void setPopsUpOtherFormatsMenu(bool pops) { popsUpMenu_ = pops; }

signals:
    // A format was chosen (its extension may have changed).
    void formatChosen(const QString& format);
    // Emitted instead of popping the Others menu up when it is set to not pop up.
    void otherFormatsMenuRequested();

private:
    QWidget* buildView();
    void buildLoudness(class QVBoxLayout* layout);
    void loudnessChanged();
    static void setPopButtonWithDic(QComboBox* popup, const FormatInfo::Choices& choices);

    AudioConvertWindowController* delegate_;
    FormatInfo formatInfo_;
    QString selectedFormat_;
    QPointer<QWidget> view_;
    std::array<CustomButton*, kButtonCount> buttons_{};
    QMenu* otherFormatsMenu_ = nullptr;
    QLabel* heading_ = nullptr;
    QAction* selectedMenuItem_ = nullptr;
    QComboBox* sampleRatePopButton_ = nullptr;
    QComboBox* channelsPopButton_ = nullptr;
    QComboBox* bitRatePopButton_ = nullptr;
    QComboBox* loudnessPopButton_ = nullptr;
    QCheckBox* replayGainCheckbox_ = nullptr;
    QCheckBox* albumCheckbox_ = nullptr;
    bool popsUpMenu_ = true;
};
