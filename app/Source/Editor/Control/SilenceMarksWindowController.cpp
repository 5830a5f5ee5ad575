/*
 * Asks in a modal dialog for the settings that place split marks at silences. askSettings() builds
 * the dialog on first use, fills it from the last accepted settings, runs it, and on acceptance
 * reads the fields back, remembers them and hands them to the caller. The dialog is kept between
 * calls and has a parent only while it is open. The raw field pointers are valid only while
 * window_ is non-null.
 */
#include "Editor/Control/SilenceMarksWindowController.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QDoubleSpinBox* makeField(QWidget* parent, const QString& name, double low, double high,
                          int decimals, const QString& suffix) {
    auto* field = new QDoubleSpinBox(parent);
    field->setObjectName(name);
    field->setRange(low, high);
    field->setDecimals(decimals);
    field->setSuffix(suffix);
    field->setAlignment(Qt::AlignRight);
    field->setMinimumWidth(110);
    return field;
}

} // namespace

SilenceMarksWindowController::SilenceMarksWindowController(QObject* parent) : QObject(parent) {}

// Between calls the dialog has no parent, so it is deleted here. If a parent window already
// destroyed it, the QPointer is null and the delete does nothing.
SilenceMarksWindowController::~SilenceMarksWindowController() {
    delete window_.data();
}

void SilenceMarksWindowController::makeWindow() {
    window_ = new QDialog;
    window_->setObjectName(QStringLiteral("silenceMarksDialog"));
    window_->setWindowTitle(tr("Add Split Marks at Silences"));
    auto* form = new QFormLayout;
    threshold_ = makeField(window_, QStringLiteral("silenceThreshold"), -120, -1, 1,
                           QStringLiteral(" dBFS"));
    shortestSilence_ =
        makeField(window_, QStringLiteral("shortestSilence"), 0.05, 600, 2, QStringLiteral(" s"));
    shortestSegment_ =
        makeField(window_, QStringLiteral("shortestSegment"), 0, 36000, 1, QStringLiteral(" s"));
    form->addRow(tr("Silence &below:"), threshold_);
    form->addRow(tr("Shortest &silence:"), shortestSilence_);
    form->addRow(tr("Shortest se&gment:"), shortestSegment_);
    threshold_->setAccessibleName(tr("Silence below, in dBFS"));
    shortestSilence_->setAccessibleName(tr("Shortest silence, in seconds"));
    shortestSegment_->setAccessibleName(tr("Shortest segment, in seconds"));
    //: Followed by a number of minutes: a mark about every N minutes
    everyOn_ = new QCheckBox(tr("About &every"), window_);
    everyOn_->setObjectName(QStringLiteral("everyOn"));
    everyMinutes_ =
        makeField(window_, QStringLiteral("everyMinutes"), 1, 600, 0, QStringLiteral(" min"));
    everyMinutes_->setAccessibleName(tr("About every, in minutes"));
    form->addRow(everyOn_, everyMinutes_);
    connect(everyOn_, &QCheckBox::toggled, everyMinutes_, &QWidget::setEnabled);

    auto* buttons = new QDialogButtonBox(window_);
    QPushButton* add = buttons->addButton(tr("&Add Marks"), QDialogButtonBox::AcceptRole);
    add->setObjectName(QStringLiteral("addMarks"));
    add->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, window_, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, window_, &QDialog::reject);

    auto* layout = new QVBoxLayout(window_);
    layout->addLayout(form);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    // Wide enough for its title on a framed window.
    const QSize size = window_->sizeHint();
    window_->setFixedSize(std::max(size.width(), 380), size.height());
}

void SilenceMarksWindowController::show(const SilenceSplitter::Settings& settings) {
    threshold_->setValue(settings.thresholdDb);
    shortestSilence_->setValue(settings.shortestSilence);
    shortestSegment_->setValue(settings.shortestSegment);
    everyOn_->setChecked(settings.everyMinutes > 0);
    // With the step off the field still shows the last accepted minutes: 25 accepted with the box
    // cleared comes back as 25, greyed out.
    everyMinutes_->setValue(settings.everyMinutes > 0 ? settings.everyMinutes : lastMinutes_);
    // toggled fires only when the check state changes. With the step off in a new dialog the box
    // is already unchecked, so no signal would disable the field.
    everyMinutes_->setEnabled(everyOn_->isChecked());
}

SilenceSplitter::Settings SilenceMarksWindowController::chosen() const {
    SilenceSplitter::Settings settings;
    settings.thresholdDb = threshold_->value();
    settings.shortestSilence = shortestSilence_->value();
    settings.shortestSegment = shortestSegment_->value();
    // Zero means the step is off; the field's minimum of 1 keeps a real step distinct from it.
    settings.everyMinutes = everyOn_->isChecked() ? everyMinutes_->value() : 0.0;
    return settings;
}

bool SilenceMarksWindowController::askSettings(QWidget* parentWindow,
                                               SilenceSplitter::Settings* settings) {
    if (!window_) makeWindow();
    // Still visible means an earlier call is waiting in exec(), so this one gives up and leaves
    // *settings alone.
    if (window_->isVisible()) return false;
    show(last_);
    // Window-modal over the editor, and taken down with it if the window goes first.
    if (parentWindow) {
        // Passing the window flags keeps it a separate dialog; the one-argument setParent() would
        // embed it as a child widget.
        window_->setParent(parentWindow->window(), window_->windowFlags());
        window_->setWindowModality(Qt::WindowModal);
    } else {
        window_->setWindowModality(Qt::ApplicationModal);
    }
    // exec() runs a nested event loop in which the parent window or this controller may be
    // destroyed. Either takes the dialog along, so the local pointer tells whether to go on
    // without touching members first.
    QPointer<QDialog> dialog = window_;
    const int answer = dialog->exec();
    if (!dialog) return false;
    // Detached again so that closing the editor later does not destroy the kept dialog.
    dialog->setParent(nullptr, dialog->windowFlags());
    if (answer != QDialog::Accepted) return false;
    last_ = chosen();
    lastMinutes_ = everyMinutes_->value();
    *settings = last_;
    return true;
}
