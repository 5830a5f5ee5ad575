#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

// A small sheet with a progress bar shown while a recording is converted or a document is
// exported. With a positive gapTimeShow the bar creeps on by itself (it shows activity, not
// real progress); otherwise the owner sets it with showProgressValue.
class WaittingAudioConvertWndController : public QObject {
    Q_OBJECT
public:
    // "WaitWnd" for the recorder, "WaitWndEdit" for the editor's export, "WaitWndEffect" for its
    // noise reduction, "WaitWndMeasure" for the measuring before a level effect.
    explicit WaittingAudioConvertWndController(const QString& windowNibName);
    ~WaittingAudioConvertWndController() override;

    QDialog* window() const { return window_; }
    QProgressBar* progressIndicator() const { return pIndImportProgress_; }

    // Seconds between automatic steps; 0 or less means none.
    float gapTimeShow() const { return gapTimeShow_; }
    void setGapTimeShow(float seconds) { gapTimeShow_ = seconds; }
    bool isStartProgress() const { return isStartProgress_; }

    // Shows the dialog as a sheet on `parentWindow` (window-modal).
    void beginSheetForWindow(QWidget* parentWindow);
    void startProgress();
    void timerProgress();
    // Closes the sheet; nothing when no progress was started.
    void endProgress();
    // 0..1; the bar shows whole percents.
    void showProgressValue(float value);
    // A Cancel button under the bar (none by default); it emits cancelClicked and then shows
    // that the work is stopping until endProgress.
    void setCancellable(bool cancellable);
    QPushButton* cancelButton() const { return cancelButton_; }

signals:
    void cancelClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stopTimer();

    // Owned; guarded because while shown as a sheet the owner window is its Qt parent and
    // takes it along if it goes first.
    QPointer<QDialog> window_;
    QProgressBar* pIndImportProgress_ = nullptr;
    QLabel* message_ = nullptr;
    QString messageText_;
    QPushButton* cancelButton_ = nullptr;
    bool isStartProgress_ = false;
    int count_ = 0;
    QTimer* timerForProgress_ = nullptr;
    float gapTimeShow_ = 0;
};
