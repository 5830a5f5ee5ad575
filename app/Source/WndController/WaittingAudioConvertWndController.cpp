/*
 * Builds one dialog with a message, a progress bar and a hidden Cancel button, and reuses it for
 * each run. beginSheetForWindow attaches it to its owner and shows it, startProgress resets the
 * text, button and bar, and endProgress hides and detaches it. In between the bar moves either by
 * the timer or by showProgressValue. Cancelling merely tells the owner through cancelClicked; the
 * sheet stays until endProgress.
 */
#include "WndController/WaittingAudioConvertWndController.h"

#include "View/ViewFont.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <cmath>

namespace {
// The timer knows nothing of the work's real end, so it stops short of the full 100.
constexpr int kCreepLimit = 95;
}

WaittingAudioConvertWndController::WaittingAudioConvertWndController(const QString& windowNibName)
    : window_(new QDialog) {
    // The whole name is compared; one that matches none of the three gets the converting texts.
    const bool exporting = windowNibName == QLatin1String("WaitWndEdit");
    const bool cleaning = windowNibName == QLatin1String("WaitWndEffect");
    const bool measuring = windowNibName == QLatin1String("WaitWndMeasure");
    window_->setObjectName(windowNibName);
    window_->setWindowTitle(exporting   ? tr("Exporting")
                            : cleaning  ? tr("Reducing Noise")
                            : measuring ? tr("Measuring")
                                        : tr("Converting"));
    // A sheet: no close button, Escape does not dismiss it behind its owner's back.
    window_->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window_->setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(window_.data());
    layout->setContentsMargins(24, 20, 24, 22);
    layout->setSpacing(14);
    // Kept as a member because startProgress puts it back after a cancelled run has changed the
    // label.
    messageText_ = exporting   ? tr("Exporting audio, please wait...")
                   : cleaning  ? tr("Reducing noise, please wait...")
                   : measuring ? tr("Measuring the selection, please wait...")
                               : tr("Converting audio, please wait...");
    message_ = new QLabel(messageText_, window_.data());
    // Not translated: font names
    message_->setFont(ViewFont::font(QStringLiteral("Lucida Grande"), 13));
    layout->addWidget(message_);
    pIndImportProgress_ = new QProgressBar(window_.data());
    pIndImportProgress_->setRange(0, 100);
    pIndImportProgress_->setValue(0);
    pIndImportProgress_->setTextVisible(false);
    pIndImportProgress_->setFixedHeight(14);
    layout->addWidget(pIndImportProgress_);
    cancelButton_ = new QPushButton(tr("Cancel"), window_.data());
    cancelButton_->setVisible(false);
    cancelButton_->setDefault(true);
    layout->addWidget(cancelButton_, 0, Qt::AlignRight);
    window_->setAccessibleName(window_->windowTitle());
    window_->setAccessibleDescription(messageText_);
    pIndImportProgress_->setAccessibleName(tr("Progress"));
    // Escape is Cancel where the work can be cancelled; it never hides the sheet while the
    // work goes on.
    window_->installEventFilter(this);
    // Disabling first keeps a second click or Escape from emitting again before startProgress
    // enables the button. The signal goes last, so a slot already finds the sheet in its stopping
    // state.
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        cancelButton_->setEnabled(false);
        message_->setText(tr("Stopping..."));
        emit cancelClicked();
    });
    window_->setFixedSize(360, 100);
}

// The pointer is null if an owner window has already destroyed the dialog, and deleting null does
// nothing.
WaittingAudioConvertWndController::~WaittingAudioConvertWndController() {
    delete window_.data();
}

void WaittingAudioConvertWndController::beginSheetForWindow(QWidget* parentWindow) {
    if (!window_) return;
    if (parentWindow) {
        // setParent would otherwise change the window flags, so the current ones are passed along
        // to keep this a separate window without a close button. It also hides the widget, hence
        // show() at the end.
        window_->setParent(parentWindow, window_->windowFlags());
        window_->setWindowModality(Qt::WindowModal);
        const QRect owner = parentWindow->frameGeometry();
        window_->move(owner.center().x() - window_->width() / 2, owner.top() + 40);
    } else {
        window_->setWindowModality(Qt::ApplicationModal);
    }
    window_->show();
}

void WaittingAudioConvertWndController::setCancellable(bool cancellable) {
    cancelButton_->setVisible(cancellable);
    window_->setFixedSize(360, cancellable ? 140 : 100);
}

void WaittingAudioConvertWndController::startProgress() {
    if (!window_) return;
    isStartProgress_ = true;
    message_->setText(messageText_);
    cancelButton_->setEnabled(true);
    pIndImportProgress_->setValue(1);
    count_ = 0;
    stopTimer();
    // The gap is read here, so setGapTimeShow has to come before startProgress. 0.25 gives 250 ms;
    // 0.0001 rounds to 0 and is raised to 1 ms.
    if (gapTimeShow_ > 0) {
        timerForProgress_ = new QTimer(this);
        timerForProgress_->setInterval(std::max(1, int(std::lround(gapTimeShow_ * 1000.0))));
        connect(timerForProgress_, &QTimer::timeout, this,
                &WaittingAudioConvertWndController::timerProgress);
        timerForProgress_->start();
    }
}

void WaittingAudioConvertWndController::timerProgress() {
    if (!window_) return;
    // At a gap of 0.5 s the bar reaches 95 after 47.5 s and then rests there.
    count_ = std::min(count_ + 1, kCreepLimit);
    pIndImportProgress_->setValue(count_);
}

void WaittingAudioConvertWndController::endProgress() {
    if (!isStartProgress_) return;
    // Before the window check, so the timer goes even when the owner has taken the dialog with it.
    stopTimer();
    isStartProgress_ = false;
    if (!window_) return;
    window_->hide();
    // Detached so that the dialog outlives this owner and can be shown on another.
    window_->setParent(nullptr, window_->windowFlags());
}

void WaittingAudioConvertWndController::showProgressValue(float value) {
    // NaN passes through clamp unchanged and has no defined conversion to int. The fraction is cut
    // off, not rounded: 0.756 shows 75, and 100 appears at 1.0, not at 0.999.
    if (!window_ || std::isnan(value)) return;
    pIndImportProgress_->setValue(int(std::trunc(std::clamp(value, 0.0f, 1.0f) * 100.0f)));
}

void WaittingAudioConvertWndController::stopTimer() {
    delete timerForProgress_;
    timerForProgress_ = nullptr;
}

bool WaittingAudioConvertWndController::eventFilter(QObject* watched, QEvent* event) {
    // The event's type first: while the sheet is destroyed it still gets events (its children
    // leaving), and by then it is no QDialog for the pointer to give.
    if (event->type() == QEvent::KeyPress && watched == window_.data() &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Escape takes the button's own path, so it does nothing while the button is hidden or
        // already pressed. Returning true in either case keeps the key from QDialog, which would
        // close the sheet.
        if (cancelButton_->isVisible() && cancelButton_->isEnabled()) cancelButton_->click();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
