#include "View/RecordTimerOptionsView.h"

#include "View/ViewFont.h"

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QTimeEdit>

namespace {
constexpr int kColumn = 292; // points between the columns' left edges
constexpr int kFirstRow = 34, kSecondRow = 62, kThirdRow = 90;

QFont controlFont() {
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
    spin->setRange(low, high);
    spin->setValue(value);
    spin->setGeometry(x, y - 1, 58, 24);
    return spin;
}

void unit(const QString& text, QWidget* parent, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->setFont(controlFont());
    label->setGeometry(x, y + 2, 100, 18);
}
} // namespace

RecordTimerOptionsView::RecordTimerOptionsView(QWidget* parent) : NSBoxForBack(parent) {
    auto* title = new QLabel(QStringLiteral("Timer and rolling files"), this);
    title->setFont(ViewFont::font(QStringLiteral("Lucida Grande"), 13));
    title->setGeometry(16, 8, 300, 20);

    const int x0 = 16, x1 = 16 + kColumn;
    startAt_ = rule(QStringLiteral("Start at"), "startAt", this, x0, kFirstRow, 80);
    startAtTime_ = new QTimeEdit(QTime(21, 30), this);
    startAtTime_->setObjectName(QStringLiteral("startAtTime"));
    startAtTime_->setDisplayFormat(QStringLiteral("HH:mm"));
    startAtTime_->setGeometry(x0 + 84, kFirstRow - 1, 72, 24);
    stopAfter_ = rule(QStringLiteral("Stop after"), "stopAfter", this, x0, kSecondRow, 84);
    stopAfterMinutes_ = number(1, 24 * 60, 60, "stopAfterMinutes", this, x0 + 84, kSecondRow);
    unit(QStringLiteral("min"), this, x0 + 146, kSecondRow);

    stopAfterSilence_ =
        rule(QStringLiteral("Stop after"), "stopAfterSilence", this, x1, kFirstRow, 112);
    stopAfterSilenceSeconds_ =
        number(1, 3600, 30, "stopAfterSilenceSeconds", this, x1 + 112, kFirstRow);
    unit(QStringLiteral("s of silence"), this, x1 + 174, kFirstRow);
    newFileEvery_ =
        rule(QStringLiteral("New file every"), "newFileEvery", this, x1, kSecondRow, 112);
    newFileEveryMinutes_ =
        number(1, 24 * 60, 30, "newFileEveryMinutes", this, x1 + 112, kSecondRow);
    unit(QStringLiteral("min"), this, x1 + 174, kSecondRow);

    stopAtSize_ = rule(QStringLiteral("Stop at"), "stopAtSize", this, x0, kThirdRow, 84);
    stopAtSizeMegabytes_ = number(1, 100000, 100, "stopAtSizeMegabytes", this, x0 + 84, kThirdRow);
    unit(QStringLiteral("MB per file"), this, x0 + 146, kThirdRow);

    for (QCheckBox* box : {startAt_, stopAfter_, stopAfterSilence_, newFileEvery_, stopAtSize_})
        connect(box, &QCheckBox::toggled, this, [this] {
            updateEnabled();
            emit changed();
        });
    for (QSpinBox* spin :
         {stopAfterMinutes_, stopAfterSilenceSeconds_, newFileEveryMinutes_, stopAtSizeMegabytes_})
        connect(spin, &QSpinBox::valueChanged, this, &RecordTimerOptionsView::changed);
    connect(startAtTime_, &QTimeEdit::timeChanged, this, &RecordTimerOptionsView::changed);
    updateEnabled();
}

bool RecordTimerOptionsView::anyOn() const {
    return startAt_->isChecked() || stopAfter_->isChecked() || stopAfterSilence_->isChecked() ||
           newFileEvery_->isChecked() || stopAtSize_->isChecked();
}

void RecordTimerOptionsView::updateEnabled() {
    startAtTime_->setEnabled(startAt_->isChecked());
    stopAfterMinutes_->setEnabled(stopAfter_->isChecked());
    stopAfterSilenceSeconds_->setEnabled(stopAfterSilence_->isChecked());
    newFileEveryMinutes_->setEnabled(newFileEvery_->isChecked());
    stopAtSizeMegabytes_->setEnabled(stopAtSize_->isChecked());
}
