/*
 * Lets the user adjust one edit effect and hands the result back as an EditEffect. The constructor
 * builds only the fields that belong to the given kind, and effect() tells from the field pointers
 * which group exists, so those pointers must be null until their group is built. An edit in a
 * field goes out as settingsChanged; the owner can then read effect() and report back through
 * setSummary, setApplicable and setPreviewing. The dialog applies, previews and learns nothing
 * itself: it emits signals and closes with accept or reject.
 */
#include "Editor/View/EffectSettingsDialog.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "View/ThemeColors.h"

#include <cmath>

namespace {

QDoubleSpinBox* makeDb(QWidget* parent, double low, double high, double value,
                       const QString& suffix) {
    auto* box = new QDoubleSpinBox(parent);
    // The range must precede the value: a new spin box runs from 0 to 99.99 and would raise a
    // negative level to 0.
    box->setRange(low, high);
    box->setDecimals(1);
    box->setSingleStep(0.5);
    box->setSuffix(suffix);
    box->setValue(value);
    // valueChanged then comes once a typed number is finished, not after each digit, so listeners
    // do not see half-typed levels.
    box->setKeyboardTracking(false);
    return box;
}

// Sliders count in hundredths of the setting's range.
QSlider* makeSlider(QWidget* parent, int low, int high, double value) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    // As with the spin boxes, the range comes first: a new slider starts at 0 and would lose a
    // sensitivity of -0.25, which is step -25.
    slider->setRange(low, high);
    // Rounded because the product can fall just short: 0.29 * 100 is slightly under 29, and a
    // plain cast would give 28.
    slider->setValue(int(std::lround(value * 100)));
    slider->setMinimumWidth(180);
    return slider;
}

// Both normalising kinds share a title, since the user can switch between them inside the dialog.
QString titleOf(EditEffect::Kind kind) {
    switch (kind) {
    case EditEffect::Kind::Gain:
        return EffectSettingsDialog::tr("Amplify");
    case EditEffect::Kind::NormalizePeak:
    case EditEffect::Kind::NormalizeLoudness:
        return EffectSettingsDialog::tr("Normalise");
    case EditEffect::Kind::ReduceNoise:
        return EffectSettingsDialog::tr("Reduce Noise");
    }
    return {};
}

} // namespace

EffectSettingsDialog::EffectSettingsDialog(const EditEffect& effect, QWidget* parent)
    : QDialog(parent), initial_(effect) {
    setWindowTitle(titleOf(effect.kind));
    // Installed before the fields are added, because the add functions fetch it through layout()
    // and cast it to QVBoxLayout.
    auto* column = new QVBoxLayout(this);
    // Ties the dialog's size to its contents, so it grows and shrinks as the warning comes and
    // goes, and cannot be resized by hand.
    column->setSizeConstraint(QLayout::SetFixedSize);
    switch (effect.kind) {
    case EditEffect::Kind::Gain:
        addGainFields();
        break;
    // Either kind gets the same fields; initial_.kind only decides which mode starts out checked.
    case EditEffect::Kind::NormalizePeak:
    case EditEffect::Kind::NormalizeLoudness:
        addNormalizeFields();
        break;
    case EditEffect::Kind::ReduceNoise:
        addNoiseFields();
        break;
    }
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("effectSummary"));
    summary_->setWordWrap(true);
    summary_->setMinimumWidth(320);
    column->addWidget(summary_);
    warning_ = new QLabel(this);
    warning_->setObjectName(QStringLiteral("effectWarning"));
    warning_->setWordWrap(true);
    showWarningColour();
    // Takes no room in the layout until setSummary brings a text for it.
    warning_->setVisible(false);
    column->addWidget(warning_);

    auto* buttons = new QDialogButtonBox(this);
    // The action role keeps the dialog open when this is pressed; only the accept and reject roles
    // close it.
    preview_ = buttons->addButton(tr("Pre&view"), QDialogButtonBox::ActionRole);
    preview_->setAccessibleDescription(tr("Plays the first seconds with the effect"));
    preview_->setObjectName(QStringLiteral("effectPreview"));
    preview_->setCheckable(true);
    // Shown once a controller answers previewToggled (setPreviewAvailable).
    preview_->setVisible(false);
    buttons->addButton(QDialogButtonBox::Cancel);
    apply_ = buttons->addButton(tr("&Apply"), QDialogButtonBox::AcceptRole);
    apply_->setObjectName(QStringLiteral("effectApply"));
    // Enter applies, as long as setApplicable has not disabled the button.
    apply_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(preview_, &QPushButton::toggled, this, &EffectSettingsDialog::previewToggled);
    column->addWidget(buttons);
}

void EffectSettingsDialog::addGainFields() {
    auto* form = new QFormLayout;
    gain_ = makeDb(this, EditEffect::kLowestGain, EditEffect::kHighestGain, initial_.gainDb,
                   QStringLiteral(" dB"));
    gain_->setObjectName(QStringLiteral("effectGain"));
    gain_->setAccessibleName(tr("Gain"));
    form->addRow(tr("&Gain:"), gain_);
    allowClipping_ = new QCheckBox(tr("Allow &clipping"), this);
    allowClipping_->setObjectName(QStringLiteral("effectAllowClipping"));
    allowClipping_->setChecked(initial_.allowClipping);
    form->addRow(QString(), allowClipping_);
    // Called while the constructor's column is still empty, so the form lands above the summary,
    // the warning and the buttons.
    static_cast<QVBoxLayout*>(layout())->addLayout(form);
    // Connected after the starting values are set, so filling in the form does not count as a
    // change by the user.
    connect(gain_, &QDoubleSpinBox::valueChanged, this, &EffectSettingsDialog::settingsChanged);
    connect(allowClipping_, &QCheckBox::toggled, this, &EffectSettingsDialog::settingsChanged);
}

void EffectSettingsDialog::addNormalizeFields() {
    auto* form = new QFormLayout;
    mode_ = new QButtonGroup(this);
    auto* peakMode = new QRadioButton(tr("&Peak level"), this);
    auto* loudnessMode = new QRadioButton(tr("&Loudness"), this);
    peakMode->setObjectName(QStringLiteral("effectPeakMode"));
    loudnessMode->setObjectName(QStringLiteral("effectLoudnessMode"));
    // The button ids are the kinds themselves, which lets effect() turn checkedId() straight back
    // into a Kind. The group is exclusive, so checking one mode clears the other.
    mode_->addButton(peakMode, int(EditEffect::Kind::NormalizePeak));
    mode_->addButton(loudnessMode, int(EditEffect::Kind::NormalizeLoudness));
    (initial_.kind == EditEffect::Kind::NormalizeLoudness ? loudnessMode : peakMode)
        ->setChecked(true);

    peak_ = makeDb(this, -60.0, 0.0, initial_.peakDbfs, QStringLiteral(" dBFS"));
    peak_->setObjectName(QStringLiteral("effectPeak"));
    peak_->setAccessibleName(tr("Peak level"));
    eachChannel_ = new QCheckBox(tr("each channel on its &own"), this);
    eachChannel_->setObjectName(QStringLiteral("effectEachChannel"));
    eachChannel_->setChecked(initial_.eachChannel);
    // The radio button takes the label's place, so each mode stands beside its own value.
    form->addRow(peakMode, peak_);
    form->addRow(QString(), eachChannel_);

    loudnessTarget_ = new QComboBox(this);
    loudnessTarget_->setObjectName(QStringLiteral("effectLoudnessTarget"));
    loudnessTarget_->setAccessibleName(tr("Loudness target in LUFS"));
    loudnessTarget_->setEditable(true);
    loudnessTarget_->setMinimumWidth(
        loudnessTarget_->fontMetrics().horizontalAdvance(QStringLiteral("-23.5")) + 40);
    // Suggestions only: the box is editable, so other targets can be typed.
    for (int target : {-23, -16, -14})
        loudnessTarget_->addItem(QString::number(target));
    // lineEdit() is null until the box is editable, so setEditable has to come earlier. The
    // validator limits typing to one decimal but still lets unfinished text such as "-" stand,
    // which effect() has to handle.
    loudnessTarget_->lineEdit()->setValidator(new QDoubleValidator(-40.0, -5.0, 1, this));
    // In an editable box this sets the text itself, so a starting target outside the list, such as
    // -18.5, is shown too.
    loudnessTarget_->setCurrentText(QString::number(initial_.targetLufs));
    auto* targetRow = new QHBoxLayout;
    targetRow->addWidget(loudnessTarget_);
    targetRow->addWidget(new QLabel(tr("LUFS, true peak at most -1 dBTP"), this));
    form->addRow(loudnessMode, targetRow);
    static_cast<QVBoxLayout*>(layout())->addLayout(form);

    // A switch of mode toggles two buttons, one off and one on. Reacting only to the one going on
    // gives a single settingsChanged, sent after the fields match the new mode.
    connect(mode_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (!on) return;
        updateModeFields();
        emit settingsChanged();
    });
    connect(peak_, &QDoubleSpinBox::valueChanged, this, &EffectSettingsDialog::settingsChanged);
    connect(eachChannel_, &QCheckBox::toggled, this, &EffectSettingsDialog::settingsChanged);
    connect(loudnessTarget_, &QComboBox::currentTextChanged, this,
            &EffectSettingsDialog::settingsChanged);
    // The starting mode was checked before the connection was made, so the handler has not run for
    // it.
    updateModeFields();
}

void EffectSettingsDialog::addNoiseFields() {
    auto* form = new QFormLayout;
    auto* learn = new QPushButton(tr("&Learn noise from selection"), this);
    learn->setObjectName(QStringLiteral("effectLearnNoise"));
    // Push buttons in a dialog are auto-default; with the focus here, Enter would start learning
    // instead of applying.
    learn->setAutoDefault(false);
    connect(learn, &QPushButton::clicked, this, &EffectSettingsDialog::learnNoiseRequested);
    //: The steps of reducing noise are numbered
    form->addRow(tr("1."), learn);
    form->addRow(tr("2."), new QLabel(tr("Select what to clean, then:"), this));
    reduction_ = makeDb(this, EditEffect::kLowestReduction, EditEffect::kHighestReduction,
                        initial_.reductionDb, QStringLiteral(" dB"));
    reduction_->setObjectName(QStringLiteral("effectReduction"));
    reduction_->setAccessibleName(tr("Reduction"));
    form->addRow(tr("&Reduction:"), reduction_);
    // Covers -1 to 1 in hundredths, while the smoothing below covers 0 to 1.
    sensitivity_ = makeSlider(this, -100, 100, initial_.sensitivity);
    sensitivity_->setObjectName(QStringLiteral("effectSensitivity"));
    sensitivity_->setAccessibleName(tr("Sensitivity"));
    sensitivity_->setAccessibleDescription(tr("Left keeps more of the sound, right removes more"));
    form->addRow(tr("&Sensitivity:"), sensitivity_);
    smoothing_ = makeSlider(this, 0, 100, initial_.smoothing);
    smoothing_->setObjectName(QStringLiteral("effectSmoothing"));
    smoothing_->setAccessibleName(tr("Frequency smoothing"));
    form->addRow(tr("Frequency s&moothing:"), smoothing_);
    static_cast<QVBoxLayout*>(layout())->addLayout(form);
    connect(reduction_, &QDoubleSpinBox::valueChanged, this,
            &EffectSettingsDialog::settingsChanged);
    // Unlike the spin boxes, a slider reports while it is being dragged, so settingsChanged can
    // come many times in one movement.
    for (QSlider* slider : {sensitivity_, smoothing_})
        connect(slider, &QSlider::valueChanged, this, &EffectSettingsDialog::settingsChanged);
}

// Only greys out the fields of the other mode. Their values stay, and effect() still reads them,
// so switching back and forth loses nothing.
void EffectSettingsDialog::updateModeFields() {
    const bool peak = mode_->checkedId() == int(EditEffect::Kind::NormalizePeak);
    peak_->setEnabled(peak);
    eachChannel_->setEnabled(peak);
    loudnessTarget_->setEnabled(!peak);
}

EditEffect EffectSettingsDialog::effect() const {
    // Starting from the initial effect carries over the settings that have no field in this
    // dialog.
    EditEffect effect = initial_;
    if (gain_) {
        effect.kind = EditEffect::Kind::Gain;
        effect.gainDb = gain_->value();
        effect.allowClipping = allowClipping_->isChecked();
    }
    if (mode_) {
        // Comes from the checked mode, not from initial_, so the kind returned can differ from the
        // one the dialog was opened with.
        effect.kind = EditEffect::Kind(mode_->checkedId());
        effect.peakDbfs = peak_->value();
        effect.eachChannel = eachChannel_->isChecked();
        // Text such as "-" does not parse, and the target becomes NaN, which fails a range
        // comparison written to accept only values inside it. Text that parses is passed on as
        // typed, even outside the validator's range: "-4" gives -4.
        bool ok = false;
        const double target = loudnessTarget_->currentText().toDouble(&ok);
        // A target half typed is out of range, and refused as such.
        effect.targetLufs = ok ? target : std::nan("");
    }
    if (reduction_) {
        effect.kind = EditEffect::Kind::ReduceNoise;
        effect.reductionDb = reduction_->value();
        // Undoes the slider's hundredths: step -25 gives -0.25.
        effect.sensitivity = sensitivity_->value() / 100.0;
        effect.smoothing = smoothing_->value() / 100.0;
    }
    return effect;
}

void EffectSettingsDialog::setSummary(const QString& text, const QString& warning) {
    // Compared before the labels are overwritten; afterwards the texts would be equal in every
    // case.
    const bool changed = text != summary_->text() || warning != warning_->text();
    summary_->setText(text);
    warning_->setText(warning);
    warning_->setVisible(!warning.isEmpty());
    // The same texts again are not announced, so a screen reader does not repeat itself when a
    // change of settings leaves the summary as it was.
    if (!changed) return;
    // A screen reader hears what the settings now do.
    setAccessibleDescription(warning.isEmpty() ? text : text + QLatin1Char(' ') + warning);
    // Sent after the new description is set, because a reader that gets the event asks for the
    // current text.
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
}

void EffectSettingsDialog::setApplicable(bool applicable) {
    apply_->setEnabled(applicable);
}

void EffectSettingsDialog::setPreviewAvailable(bool available) {
    preview_->setVisible(available);
}

void EffectSettingsDialog::setPreviewing(bool previewing) {
    // The state is set from outside here, for instance when a preview ends by itself. Without the
    // block, previewToggled would report it back as if the user had pressed the button.
    const QSignalBlocker block(preview_);
    preview_->setChecked(previewing);
}

QColor EffectSettingsDialog::warningColour(const QPalette& palette) {
    // Amber where it reads; a darker amber on a light window, else the window's own text.
    return ThemeColors::readableOn(
        palette.color(QPalette::Window),
        {QColor(0xd9, 0xa0, 0x3a), QColor(0x8a, 0x55, 0x00), palette.color(QPalette::WindowText)},
        ThemeColors::kTextContrast);
}

void EffectSettingsDialog::showWarningColour() {
    QPalette look = warning_->palette();
    // Based on the dialog's palette, not the label's: the label's WindowText already holds the
    // previous warning colour, which must not serve as the fallback.
    look.setColor(QPalette::WindowText, warningColour(palette()));
    warning_->setPalette(look);
}

void EffectSettingsDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Palette changes can arrive before the constructor has made the label, hence the check.
    // Setting the label's palette sends the event to the label and not to this dialog, so this
    // does not call itself again.
    if (event->type() == QEvent::PaletteChange && warning_) showWarningColour();
}
