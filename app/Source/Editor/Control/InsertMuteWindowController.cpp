/*
 * Builds a dialog with two ways to type a duration and turns the digits into seconds. Insert and
 * every form of dismissal meet in closeInsertMuteDialog, which resets the fields, hides the window
 * and reports timeLength_. That value must therefore be worked out before closing. The flag
 * isHouMinSecStyle_ decides which fields are enabled, checked and read, and updateState brings the
 * widgets in line with it.
 */
#include "Editor/Control/InsertMuteWindowController.h"

#include "View/ViewFont.h"

#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Escape, the title bar's close button and Cancel all end up in reject(); routing it to the
// controller keeps one way out that resets the dialog.
class InsertMuteDialog : public QDialog {
public:
    // Runs instead of QDialog::reject(), so the dialog does not hide by itself; the handler has to
    // close it.
    std::function<void()> onReject;
    void reject() override {
        if (onReject) onReject();
    }
};

QLineEdit* makeField(QWidget* parent, int width, const QString& name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setAlignment(Qt::AlignRight);
    field->setFixedWidth(width);
    return field;
}

QLabel* makeUnit(QWidget* parent, const QString& text) {
    // In the window's text colour: a placeholder grey did not reach 4.5:1 on every palette.
    return new QLabel(text, parent);
}

// The value of a digits-only text; an empty text is 0. False when the number does not fit.
bool numberOf(const QString& text, double* value) {
    bool ok = true;
    *value = text.isEmpty() ? 0.0 : text.toDouble(&ok);
    return ok && std::isfinite(*value);
}

} // namespace

// The window starts without a parent. windowDidLoad has to come first, as awakeFromNib writes to
// the widgets it creates.
InsertMuteWindowController::InsertMuteWindowController(QObject* parent)
    : QObject(parent), window_(new InsertMuteDialog) {
    windowDidLoad();
    awakeFromNib();
}

// The QPointer is null when an owner window has already destroyed the dialog, so it is not deleted
// twice.
InsertMuteWindowController::~InsertMuteWindowController() {
    delete window_.data();
}

void InsertMuteWindowController::windowDidLoad() {
    auto* dialog = static_cast<InsertMuteDialog*>(window_.data());
    dialog->onReject = [this] { cancel(); };
    dialog->setObjectName(QStringLiteral("InsertMuteWindow"));
    dialog->setWindowTitle(tr("Insert Silence"));
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    // Not translated: a font name.
    dialog->setFont(ViewFont::font(QStringLiteral("Lucida Grande"), 13));

    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(12);
    layout->addWidget(new QLabel(tr("Length of the silence to insert:"), dialog));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);
    houMinSecStyle_ = new QRadioButton(tr("&Hours, minutes and seconds"), dialog);
    onlySecondStyle_ = new QRadioButton(tr("&Seconds"), dialog);
    auto* group = new QButtonGroup(dialog);
    group->addButton(houMinSecStyle_);
    group->addButton(onlySecondStyle_);
    hour_ = makeField(dialog, 48, QStringLiteral("hour"));
    minite_ = makeField(dialog, 36, QStringLiteral("minite"));
    second_ = makeField(dialog, 36, QStringLiteral("second"));
    fraction_ = makeField(dialog, 48, QStringLiteral("fraction"));
    anotherSecond_ = makeField(dialog, 48, QStringLiteral("anotherSecond"));
    // makeField fixed both the minimum and the maximum at 48; lifting only the maximum keeps 48 as
    // the least width.
    anotherSecond_->setMaximumWidth(QWIDGETSIZE_MAX); // fills the row up to the fraction
    anotherFraction_ = makeField(dialog, 48, QStringLiteral("anotherFraction"));
    const std::pair<QLineEdit*, QString> names[] = {
        {hour_, tr("Hours")},
        {minite_, tr("Minutes")},
        {second_, tr("Seconds")},
        {fraction_, tr("Fraction of a second")},
        {anotherSecond_, tr("Seconds")},
        {anotherFraction_, tr("Fraction of a second")},
    };
    for (const auto& [field, name] : names)
        field->setAccessibleName(name);

    // The grid has eight columns, one for each of the four fields and the four units after them.
    // In the seconds style the whole seconds span columns 0 to 4, so the decimal point falls in
    // column 5 and the fraction in column 6, right below those of the hours row.
    grid->addWidget(houMinSecStyle_, 0, 0, 1, 8);
    //: Short units after the fields: hours, minutes, seconds
    const QString h = tr("h"), min = tr("min"), s = tr("s", "seconds");
    const QString point = QLocale().decimalPoint();
    const QList<QWidget*> hoursRow = {
        hour_,   makeUnit(dialog, h),     minite_,   makeUnit(dialog, min),
        second_, makeUnit(dialog, point), fraction_, makeUnit(dialog, s)};
    for (int i = 0; i < hoursRow.size(); ++i)
        grid->addWidget(hoursRow[i], 1, i);
    grid->addWidget(onlySecondStyle_, 2, 0, 1, 8);
    grid->addWidget(anotherSecond_, 3, 0, 1, 5);
    grid->addWidget(makeUnit(dialog, point), 3, 5);
    grid->addWidget(anotherFraction_, 3, 6);
    grid->addWidget(makeUnit(dialog, s), 3, 7);
    // Column 8 holds nothing and takes the spare width, so the fields stay together on the left.
    grid->setColumnStretch(8, 1);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int row : {1, 3})
        grid->setRowMinimumHeight(row, 26);
    layout->addLayout(grid);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, dialog);
    applyButton_ = buttons->addButton(tr("&Insert"), QDialogButtonBox::AcceptRole);
    applyButton_->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setIcon(QIcon()); // Insert has none either
    layout->addSpacing(4);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &InsertMuteWindowController::apply);
    connect(buttons, &QDialogButtonBox::rejected, this, &InsertMuteWindowController::cancel);
    // Clicks and arrow keys both arrive as toggles; a toggle to the style already chosen is
    // updateState's own and ignored.
    connect(houMinSecStyle_, &QRadioButton::toggled, this, [this](bool on) {
        // Choosing one button also unchecks the other, which toggles too; acting only on the one
        // switched on handles each choice once.
        if (on && !isHouMinSecStyle_) chooseHouMinSecStyle();
    });
    connect(onlySecondStyle_, &QRadioButton::toggled, this, [this](bool on) {
        if (on && isHouMinSecStyle_) chooseOnlySecondStyle();
    });
    const QList<QWidget*> tabOrder = {houMinSecStyle_, hour_,           minite_,
                                      second_,         fraction_,       onlySecondStyle_,
                                      anotherSecond_,  anotherFraction_};
    // setTabOrder links one pair at a time, so the chain has to be built from front to back.
    for (int i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // Its size comes from the layout: longer words in other languages widen it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void InsertMuteWindowController::awakeFromNib() {
    isHouMinSecStyle_ = true;
    updateState();
}

// Blocks in exec() until closeInsertMuteDialog calls done(). The result stays in timeLength_
// afterwards.
void InsertMuteWindowController::showInsertMuteDialog(QWidget* parentWindow) {
    if (!prepareSheet(parentWindow)) return;
    window_->exec();
}

void InsertMuteWindowController::beginInsertMuteDialog(QWidget* parentWindow,
                                                       std::function<void(double)> done) {
    // Checked before prepareSheet, which would set timeLength_ to 0 even when it refuses. A
    // refused call drops its `done` uncalled and leaves the waiting one in place.
    if (!window_ || window_->isVisible()) return;
    if (!prepareSheet(parentWindow)) return;
    done_ = std::move(done);
    window_->show();
    window_->activateWindow();
}

// Readies the hidden dialog for either way of showing it: clears the last result, sets owner,
// modality and position, and picks the focus. False means it must not be shown.
bool InsertMuteWindowController::prepareSheet(QWidget* parentWindow) {
    timeLength_ = 0;
    if (!window_ || window_->isVisible()) return false;
    if (parentWindow) {
        // The flags are passed again because setParent without them would turn the dialog into a
        // child widget embedded in the owner. It also hides the widget, so it has to happen before
        // showing.
        window_->setParent(parentWindow->window(), window_->windowFlags());
        window_->setWindowModality(Qt::WindowModal);
        const QRect owner = parentWindow->window()->frameGeometry();
        // Centred across the owner and 40 pixels below its top: with the owner's centre at x = 500
        // and a dialog 300 wide, the left edge lands at 350.
        window_->move(owner.center().x() - window_->width() / 2, owner.top() + 40);
    } else {
        window_->setWindowModality(Qt::ApplicationModal);
    }
    focusFirstField();
    return true;
}

// The flag is set before updateState checks the button, so the toggle this causes is taken as
// already handled and does not come back here. Switching styles puts the default values back in
// both sets of fields.
void InsertMuteWindowController::chooseHouMinSecStyle() {
    isHouMinSecStyle_ = true;
    updateState();
    focusFirstField();
}

void InsertMuteWindowController::chooseOnlySecondStyle() {
    isHouMinSecStyle_ = false;
    updateState();
    focusFirstField();
}

// Input that fails the check does not keep the dialog open: it closes with 0, just as Cancel does.
void InsertMuteWindowController::apply() {
    timeLength_ = 0;
    if (window_ && isAllTimeContentsValid()) timeLength_ = lengthOfTypedTime();
    closeInsertMuteDialog();
}

void InsertMuteWindowController::cancel() {
    timeLength_ = 0;
    closeInsertMuteDialog();
}

// Resets to the hours style and 3 s first, so the next opening finds the defaults; whatever was
// typed is gone after this.
void InsertMuteWindowController::closeInsertMuteDialog() {
    isHouMinSecStyle_ = true;
    updateState();
    if (window_ && window_->isVisible()) {
        // The code is Accepted after Cancel as well, so callers have to judge by timeLength_,
        // where 0 means nothing to insert.
        window_->done(QDialog::Accepted); // ends exec() when the synchronous path runs it
        // Detached from the owner, the hidden dialog outlives that window and can be shown on
        // another.
        window_->setParent(nullptr, window_->windowFlags());
    }
    // done_ is emptied before the call, so the callback runs once at most and may itself open the
    // dialog with a new one.
    if (auto done = std::exchange(done_, nullptr)) done(timeLength_);
}

// Applies isHouMinSecStyle_ to the buttons and fields, and also overwrites typed values through
// clearTimeContents.
void InsertMuteWindowController::updateState() {
    if (!window_) return;
    houMinSecStyle_->setChecked(isHouMinSecStyle_);
    onlySecondStyle_->setChecked(!isHouMinSecStyle_);
    for (QLineEdit* field : {hour_, minite_, second_, fraction_})
        field->setEnabled(isHouMinSecStyle_);
    for (QLineEdit* field : {anotherSecond_, anotherFraction_})
        field->setEnabled(!isHouMinSecStyle_);
    clearTimeContents();
}

void InsertMuteWindowController::clearTimeContents() {
    if (!window_) return;
    hour_->setText(QStringLiteral("0"));
    minite_->setText(QStringLiteral("0"));
    second_->setText(QStringLiteral("3"));
    fraction_->setText(QStringLiteral("0"));
    anotherSecond_->setText(QStringLiteral("3"));
    anotherFraction_->setText(QStringLiteral("0"));
}

// Looks only at the chosen style's fields. An empty field passes and counts as 0.
bool InsertMuteWindowController::isAllTimeContentsValid() const {
    if (!window_) return false;
    const QList<QLineEdit*> fields = isHouMinSecStyle_
                                         ? QList<QLineEdit*>{hour_, minite_, second_, fraction_}
                                         : QList<QLineEdit*>{anotherSecond_, anotherFraction_};
    for (const QLineEdit* field : fields)
        if (!isAllNumbersOf(field->text())) return false;
    return true;
}

// Signs, points, spaces and exponents fail too, so "-1" and "1e5" are turned down here and never
// reach the conversion.
bool InsertMuteWindowController::isAllNumbersOf(const QString& text) {
    // Only ASCII digits: other scripts' digits would not read back as numbers.
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

double InsertMuteWindowController::lengthOfTypedTime() const {
    const QString fractionText = isHouMinSecStyle_ ? fraction_->text() : anotherFraction_->text();
    double f = 0;
    // Putting the digits behind "0." keeps leading zeros meaningful: "5" is 0.5 s, while "05" is
    // 0.05 s.
    if (!numberOf(QStringLiteral("0.") + fractionText, &f)) return 0;
    // Seconds typed alone have no upper limit of 60: "90" with fraction "5" gives 90.5.
    if (!isHouMinSecStyle_) {
        double s = 0;
        return numberOf(anotherSecond_->text(), &s) ? s + f : 0;
    }
    double h = 0, m = 0, s = 0;
    if (!numberOf(hour_->text(), &h) || !numberOf(minite_->text(), &m) ||
        !numberOf(second_->text(), &s))
        return 0;
    // Minutes and seconds are not carried over: 75 min yields 0 rather than 1 h 15 min. Hours have
    // no such limit.
    if (m >= 60 || s >= 60) return 0;
    // For example 1 h, 2 min, 3 s and "25" give 3600 + 120 + 3 + 0.25 = 3723.25. Hours that fit a
    // double can still overflow when multiplied by 3600, hence the last check.
    const double length = h * 3600 + m * 60 + s + f;
    return std::isfinite(length) ? length : 0;
}

// On a hidden dialog this picks the field that gets the focus when it shows.
void InsertMuteWindowController::focusFirstField() {
    if (!window_) return;
    // Must be an enabled field to take the focus, so callers run updateState before this when the
    // style changes.
    QLineEdit* first = isHouMinSecStyle_ ? hour_ : anotherSecond_;
    first->setFocus(Qt::OtherFocusReason);
    first->selectAll();
}
