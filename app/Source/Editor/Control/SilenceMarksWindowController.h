#pragma once

#include "Editor/Model/SilenceSplitter.h"

#include <QObject>
#include <QPointer>

class QCheckBox;
class QDialog;
class QDoubleSpinBox;
class QWidget;

// The dialog of Add Split Marks at Silences: the threshold, the shortest silence and segment,
// and the optional "about every N minutes" step. It opens with what was chosen last in this
// window. UI thread only.
class SilenceMarksWindowController : public QObject {
    Q_OBJECT
public:
    explicit SilenceMarksWindowController(QObject* parent = nullptr);
    ~SilenceMarksWindowController() override;

    // Shows the dialog window-modal over `parentWindow` and waits; false when cancelled.
    bool askSettings(QWidget* parentWindow, SilenceSplitter::Settings* settings);

    // Made on first use; null before.
    QDialog* window() const { return window_; }

private:
    void makeWindow();
    void show(const SilenceSplitter::Settings& settings);
    SilenceSplitter::Settings chosen() const;

    QPointer<QDialog> window_;
    QDoubleSpinBox* threshold_ = nullptr;
    QDoubleSpinBox* shortestSilence_ = nullptr;
    QDoubleSpinBox* shortestSegment_ = nullptr;
    QCheckBox* everyOn_ = nullptr;
    QDoubleSpinBox* everyMinutes_ = nullptr;
    SilenceSplitter::Settings last_;
    // The step kept while it is switched off, so switching it on again shows it.
    double lastMinutes_ = 10.0;
};
