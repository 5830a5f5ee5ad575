#pragma once

#include "AudioData/SpectrogramSettings.h"
#include "Editor/Control/EditorViewMode.h"

#include <QObject>
#include <QPointer>

#include <memory>

class AudioDataManager;
class AudioEditController;
class AudioEditViewController;
class ChannelSpectrogramSource;
class QAction;
class QActionGroup;
class QDialog;
class QLabel;
class QMainWindow;
class QToolBar;

// The editor window's view of its channels: View › "Waveform", "Spectrogram", "Both" (also on a
// toolbar) and View › "Spectrogram Settings…", the spectrograms' sources and settings, and the
// readout of what the pointer is over in the status line. The view mode is the window's own;
// the last one chosen and the settings are kept in the user defaults, for the next window.
// UI thread only.
class EditWindowSpectrogram : public QObject {
    Q_OBJECT
public:
    // All non-owning; `store` may be null.
    EditWindowSpectrogram(AudioEditViewController& pane, const AudioEditController& left,
                          const AudioEditController& right, AudioDataManager* store,
                          QMainWindow* window);
    ~EditWindowSpectrogram() override;

    EditorViewMode viewMode() const { return viewMode_; }
    // The user's choice: shown and kept for the next window.
    void setViewMode(EditorViewMode mode);
    const SpectrogramSettings& settings() const { return settings_; }
    void setSettings(const SpectrogramSettings& settings);

    QAction* viewModeAction(EditorViewMode mode) const;
    QAction* settingsAction() const { return settingsAction_; }
    // Puts the View menu before the window's last menu (Help).
    void installViewMenu();
    // Non-modal: changes show at once. "spectrogramSettings" by object name.
    void showSettings();
    QDialog* settingsDialog() const { return settingsDialog_; }
    QLabel* readoutLabel() const { return readout_; }

private:
    void showViewMode(EditorViewMode mode);
    void apply();
    void makeActions();
    void makeSettingsDialog();

    AudioEditViewController& pane_;
    QMainWindow* window_;
    std::unique_ptr<ChannelSpectrogramSource> leftSource_;
    std::unique_ptr<ChannelSpectrogramSource> rightSource_;
    EditorViewMode viewMode_ = EditorViewMode::Waveform;
    SpectrogramSettings settings_;
    QActionGroup* modeGroup_ = nullptr;
    QAction* modeActions_[3] = {};
    QAction* settingsAction_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QLabel* readout_ = nullptr;
    QPointer<QDialog> settingsDialog_;
};
