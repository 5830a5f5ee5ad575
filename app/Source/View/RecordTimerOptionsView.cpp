/*
 * Builds five check boxes, each paired with a value field, at fixed positions in two columns
 * inside the framed box. The constructor first creates the controls with provisional x positions,
 * then layOutColumn() widens and shifts them to fit the translated texts. Signals are connected
 * after the starting values are set, so construction emits no changed(). From then on a toggle
 * updates which fields are enabled and then emits changed(), while a new field value emits it
 * directly.
 */
#include "View/RecordTimerOptionsView.h"

#include "View/ViewFont.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimeEdit>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {
constexpr int kColumn = 292; // points between the columns' left edges
constexpr int kFirstRow = 34, kSecondRow = 62, kThirdRow = 90;

QFont controlFont() {
    // Not translated: font names
    return ViewFont::font(QStringLiteral("Lucida Grande"), 12);
}

QCheckBox* rule(const QString& text, const char* name, QWidget* parent, int x, int y, int width) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setFont(controlFont());
    box->setGeometry(x, y, width, 22);
    return box;
}

QSpinBox* number(int low, int high, int value, const char* name, QWidget* parent, int x, int y) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    // The range has to come first: a new spin box stops at 99, so the starting 100 of the
    // megabytes field would be cut to 99.
    spin->setRange(low, high);
    spin->setValue(value);
    // One point higher and two taller than the 22-point check box, so both are centred on y + 11.
    // The unit label, 18 points high from y + 2, shares that centre.
    spin->setGeometry(x, y - 1, 58, 24);
    return spin;
}

QLabel* unit(const QString& text, QWidget* parent, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->setFont(controlFont());
    label->setGeometry(x, y + 2, 100, 18);
    return label;
}

// One column of rules: each box as wide as the widest box's text needs (translations run
// longer than the English), its field after it and its unit after the field. Returns the
// column's right edge.
int layOutColumn(int x, int minimumBoxWidth,
                 const std::vector<std::tuple<QCheckBox*, QWidget*, QLabel*>>& rules) {
    // The minimum keeps short texts from pulling the fields left. A single width serves the whole
    // column, so its fields line up.
    int boxWidth = minimumBoxWidth;
    for (const auto& [box, field, unitLabel] : rules)
        boxWidth = std::max(boxWidth, box->sizeHint().width() + 4);
    int right = x;
    for (const auto& [box, field, unitLabel] : rules) {
        // Only x and the width change here; the row set at creation is kept.
        box->setGeometry(x, box->y(), boxWidth, box->height());
        field->move(x + boxWidth, field->y());
        // QRect::right() is x + width - 1. With x 16 and box width 84, a 58-point field starts at
        // 100 and ends at 157; its 100-point unit then starts at 162 and ends at 261.
        right = std::max(right, field->geometry().right());
        // A rule may have no unit, as with the start time, whose field shows a clock time.
        if (unitLabel) {
            const int width = std::max(unitLabel->width(), unitLabel->sizeHint().width());
            unitLabel->setGeometry(field->geometry().right() + 5, unitLabel->y(), width,
                                   unitLabel->height());
            right = std::max(right, unitLabel->geometry().right());
        }
    }
    return right;
}
} // namespace

RecordTimerOptionsView::RecordTimerOptionsView(QWidget* parent) : NSBoxForBack(parent) {
    auto* title = new QLabel(tr("Timer and rolling files"), this);
    // Not translated: font names
    title->setFont(ViewFont::font(QStringLiteral("Lucida Grande"), 13));
    title->setGeometry(16, 8, 300, 20);

    const int x0 = 16, x1 = 16 + kColumn;
    // The English mnemonics of the five boxes are all different (T, A, S, W, P), so within this
    // view Alt and a letter toggles one box; a shared letter would merely move the focus between
    // them.
    startAt_ = rule(tr("S&tart at"), "startAt", this, x0, kFirstRow, 80);
    startAtTime_ = new QTimeEdit(QTime(21, 30), this);
    startAtTime_->setObjectName(QStringLiteral("startAtTime"));
    startAtTime_->setDisplayFormat(QStringLiteral("HH:mm"));
    startAtTime_->setGeometry(x0 + 84, kFirstRow - 1, 72, 24);
    stopAfter_ = rule(tr("Stop &after"), "stopAfter", this, x0, kSecondRow, 84);
    stopAfterMinutes_ = number(1, 24 * 60, 60, "stopAfterMinutes", this, x0 + 84, kSecondRow);
    QLabel* stopAfterUnit = unit(tr("min", "minutes"), this, x0 + 146, kSecondRow);

    stopAfterSilence_ = rule(tr("&Stop after"), "stopAfterSilence", this, x1, kFirstRow, 112);
    stopAfterSilenceSeconds_ =
        number(1, 3600, 30, "stopAfterSilenceSeconds", this, x1 + 112, kFirstRow);
    QLabel* silenceUnit = unit(tr("s of silence"), this, x1 + 174, kFirstRow);
    newFileEvery_ = rule(tr("Ne&w file every"), "newFileEvery", this, x1, kSecondRow, 112);
    newFileEveryMinutes_ =
        number(1, 24 * 60, 30, "newFileEveryMinutes", this, x1 + 112, kSecondRow);
    QLabel* newFileUnit = unit(tr("min", "minutes"), this, x1 + 174, kSecondRow);

    stopAtSize_ = rule(tr("Sto&p at"), "stopAtSize", this, x0, kThirdRow, 84);
    stopAtSizeMegabytes_ = number(1, 100000, 100, "stopAtSizeMegabytes", this, x0 + 84, kThirdRow);
    QLabel* sizeUnit = unit(tr("MB per file"), this, x0 + 146, kThirdRow);

    const int firstRight = layOutColumn(x0, 84,
                                        {{startAt_, startAtTime_, nullptr},
                                         {stopAfter_, stopAfterMinutes_, stopAfterUnit},
                                         {stopAtSize_, stopAtSizeMegabytes_, sizeUnit}});
    // The second column stays at x 308 unless the first one needs the room. A first column ending
    // at 261 asks for 277, so 308 stands; one ending at 317 moves it to 333.
    const int second = std::max(x1, firstRight + 16);
    layOutColumn(second, 112,
                 {{stopAfterSilence_, stopAfterSilenceSeconds_, silenceUnit},
                  {newFileEvery_, newFileEveryMinutes_, newFileUnit}});

    // Each rule's box and field read as one sentence to a screen reader.
    startAt_->setAccessibleName(tr("Start at a time"));
    startAtTime_->setAccessibleName(tr("Start time"));
    stopAfter_->setAccessibleName(tr("Stop after a duration"));
    stopAfterMinutes_->setAccessibleName(tr("Duration in minutes"));
    stopAfterSilence_->setAccessibleName(tr("Stop after a silence"));
    stopAfterSilenceSeconds_->setAccessibleName(tr("Silence in seconds"));
    newFileEvery_->setAccessibleName(tr("New file every so long"));
    newFileEveryMinutes_->setAccessibleName(tr("Minutes per file"));
    stopAtSize_->setAccessibleName(tr("Stop at a file size"));
    stopAtSizeMegabytes_->setAccessibleName(tr("Megabytes per file"));
    // The text field inside each takes the focus: it carries the same name.
    for (QAbstractSpinBox* field : std::initializer_list<QAbstractSpinBox*>{
             startAtTime_, stopAfterMinutes_, stopAfterSilenceSeconds_, newFileEveryMinutes_,
             stopAtSizeMegabytes_})
        if (auto* text = field->findChild<QLineEdit*>())
            text->setAccessibleName(field->accessibleName());
    for (QCheckBox* box : {startAt_, stopAfter_, stopAfterSilence_, newFileEvery_, stopAtSize_})
        connect(box, &QCheckBox::toggled, this, [this] {
            // Runs before the signal so that listeners find the fields already enabled or greyed
            // to match the boxes.
            updateEnabled();
            emit changed();
        });
    // These signals also fire for values set from code, so an owner that loads stored settings
    // into the fields gets changed() for each value that differs.
    for (QSpinBox* spin :
         {stopAfterMinutes_, stopAfterSilenceSeconds_, newFileEveryMinutes_, stopAtSizeMegabytes_})
        connect(spin, &QSpinBox::valueChanged, this, &RecordTimerOptionsView::changed);
    connect(startAtTime_, &QTimeEdit::timeChanged, this, &RecordTimerOptionsView::changed);
    // The boxes start unchecked and no toggle has happened yet; without this call the fields would
    // start out enabled beside rules that are off.
    updateEnabled();
}

bool RecordTimerOptionsView::anyOn() const {
    // Looks at the boxes alone: a value field keeps its number while its rule is off, so the
    // values say nothing about what is active.
    return startAt_->isChecked() || stopAfter_->isChecked() || stopAfterSilence_->isChecked() ||
           newFileEvery_->isChecked() || stopAtSize_->isChecked();
}

void RecordTimerOptionsView::updateEnabled() {
    // Disabling leaves the value in place, so switching a rule off and on again brings back the
    // same number.
    startAtTime_->setEnabled(startAt_->isChecked());
    stopAfterMinutes_->setEnabled(stopAfter_->isChecked());
    stopAfterSilenceSeconds_->setEnabled(stopAfterSilence_->isChecked());
    newFileEveryMinutes_->setEnabled(newFileEvery_->isChecked());
    stopAtSizeMegabytes_->setEnabled(stopAtSize_->isChecked());
}
