#include "View/NamePatternField.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

NamePatternField::NamePatternField(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("namePatternField"));
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("namePatternEdit"));
    edit_->setClearButtonEnabled(true);
    fieldsButton_ = new QToolButton(this);
    fieldsButton_->setObjectName(QStringLiteral("namePatternFields"));
    fieldsButton_->setText(QStringLiteral("Insert Field"));
    fieldsButton_->setPopupMode(QToolButton::InstantPopup);
    fieldsButton_->setMenu(new QMenu(fieldsButton_));
    preview_ = new QLabel(this);
    preview_->setObjectName(QStringLiteral("namePatternPreview"));
    preview_->setTextFormat(Qt::PlainText);
    // The label must not widen the dialog to fit a long path: it elides instead.
    preview_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    preview_->setMinimumWidth(120);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(edit_, 1);
    row->addWidget(fieldsButton_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(row);
    layout->addWidget(preview_);

    connect(edit_, &QLineEdit::textChanged, this, &NamePatternField::patternChanged);
}

QString NamePatternField::pattern() const {
    return edit_->text();
}

void NamePatternField::setPattern(const QString& pattern) {
    const QSignalBlocker blocker(edit_);
    edit_->setText(pattern);
}

void NamePatternField::setFields(const QStringList& fields) {
    QMenu* menu = fieldsButton_->menu();
    menu->clear();
    for (const QString& field : fields) {
        const QString text = QStringLiteral("{%1}").arg(field);
        connect(menu->addAction(text), &QAction::triggered, this, [this, text] {
            edit_->insert(text);
            edit_->setFocus();
        });
    }
}

void NamePatternField::setPlaceholder(const QString& text) {
    edit_->setPlaceholderText(text);
}

void NamePatternField::showPreview(const QString& path) {
    path_ = path;
    error_.clear();
    showPreviewText();
}

void NamePatternField::showError(const QString& reason) {
    error_ = reason;
    showPreviewText();
}

void NamePatternField::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    showPreviewText();
}

void NamePatternField::showPreviewText() {
    const bool bad = !error_.isEmpty();
    const QString text = bad ? error_ : path_;
    // The palette's own red would do on a light theme only; this one reads on both.
    preview_->setStyleSheet(bad ? QStringLiteral("color: #e5484d;") : QString());
    preview_->setText(
        preview_->fontMetrics().elidedText(text, Qt::ElideMiddle, std::max(40, preview_->width())));
    preview_->setToolTip(text);
    edit_->setToolTip(bad ? error_ : QString());
}
