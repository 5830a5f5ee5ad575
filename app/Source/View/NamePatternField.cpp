/*
 * Couples a pattern editor with a one-line result below it, without evaluating the pattern itself.
 * Typing or picking a field from the menu changes the edit's text, which emits patternChanged();
 * the owner answers with showPreview() or showError(). Those two set the path and error strings,
 * and showPreviewText() turns them into the label's text, colour, tool tips and accessible
 * descriptions. It runs again on resize and palette change, since both the shortening and the red
 * depend on them.
 */
#include "View/NamePatternField.h"

#include "View/ThemeColors.h"

#include <QAccessible>
#include <QEvent>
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
    edit_->setAccessibleName(tr("File names"));
    edit_->setAccessibleDescription(
        tr("A pattern for the output names; the line below it shows the first name it gives"));
    fieldsButton_ = new QToolButton(this);
    fieldsButton_->setObjectName(QStringLiteral("namePatternFields"));
    fieldsButton_->setText(tr("&Insert Field"));
    fieldsButton_->setAccessibleName(tr("Insert field"));
    fieldsButton_->setAccessibleDescription(tr("Inserts a tag field into the file name pattern"));
    fieldsButton_->setPopupMode(QToolButton::InstantPopup);
    fieldsButton_->setMenu(new QMenu(fieldsButton_));
    preview_ = new QLabel(this);
    preview_->setObjectName(QStringLiteral("namePatternPreview"));
    // Plain text keeps a path or reason containing angle brackets from being read as markup.
    preview_->setTextFormat(Qt::PlainText);
    preview_->setAccessibleName(tr("First output name"));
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
    // Blocks the edit's textChanged, and with it patternChanged(), so loading a stored pattern
    // does not look like a user's edit. The preview stays as it was until the owner calls
    // showPreview() or showError().
    const QSignalBlocker blocker(edit_);
    edit_->setText(pattern);
}

void NamePatternField::setFields(const QStringList& fields) {
    QMenu* menu = fieldsButton_->menu();
    // Clearing deletes the actions the menu owns together with their connections, so the fields
    // can be set again without leaving old entries behind.
    menu->clear();
    for (const QString& field : fields) {
        const QString text = QStringLiteral("{%1}").arg(field); // Not translated: a field name
        connect(menu->addAction(text), &QAction::triggered, this, [this, text] {
            // Goes in at the cursor and replaces a selection: with the cursor at the end of "Take
            // ", choosing "{date}" gives "Take {date}". The signal is not blocked here, so
            // patternChanged() follows.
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
    // The last path is kept. An empty reason counts as no error, so isValid() turns true and that
    // path is shown again.
    error_ = reason;
    showPreviewText();
}

void NamePatternField::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The error's colour is chosen for the palette it is shown in.
    if (event->type() == QEvent::PaletteChange) showPreviewText();
}

void NamePatternField::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    showPreviewText();
}

void NamePatternField::showPreviewText() {
    const bool bad = !error_.isEmpty();
    const QString text = bad ? error_ : path_;
    // A red that keeps 4.5:1 on the window it is shown on, light, dark or high contrast.
    QPalette palette = this->palette();
    if (bad)
        palette.setColor(QPalette::WindowText,
                         ThemeColors::readableOn(palette.color(QPalette::Window),
                                                 {QColor(229, 72, 77), QColor(180, 20, 20),
                                                  QColor(255, 130, 120), QColor(120, 0, 0),
                                                  QColor(255, 190, 185)},
                                                 ThemeColors::kTextContrast));
    // The palette starts as a copy of the field's own, not the label's, so the red disappears once
    // the error is cleared. Setting it on the label does not trigger this widget's changeEvent().
    preview_->setPalette(palette);
    preview_->setText(
        preview_->fontMetrics().elidedText(text, Qt::ElideMiddle, std::max(40, preview_->width())));
    preview_->setToolTip(text);
    edit_->setToolTip(bad ? error_ : QString());
    // A screen reader hears the name a pattern gives, or why it gives none.
    const QString description = bad ? tr("Cannot be used: %1").arg(error_) : path_;
    // Compared so that a resize or palette change, which alters only the look, is not announced
    // again. Until the first non-empty result, the edit keeps the general description given in the
    // constructor.
    if (description != preview_->accessibleDescription()) {
        preview_->setAccessibleDescription(description);
        edit_->setAccessibleDescription(description);
        // An error is announced on the edit, where the user is typing and can correct it; a good
        // path is announced on the label.
        QAccessibleEvent changed(bad ? static_cast<QWidget*>(edit_) : preview_,
                                 QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}
