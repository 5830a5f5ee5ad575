#include "View/ResultLineView.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

ResultLineView::ResultLineView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->setSpacing(8);
    label_ = new QLabel(this);
    label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setAccessibleName(tr("Result"));
    layout->addWidget(label_, 1);
    showButton_ = new QPushButton(tr("Show"), this);
    showButton_->setAccessibleName(tr("Show the written files"));
    // Reached with Tab, not taken by a click: the space bar belongs to the window (the editor
    // plays with it) unless the user moved to the button.
    showButton_->setFocusPolicy(Qt::TabFocus);
    layout->addWidget(showButton_);
    connect(showButton_, &QPushButton::clicked, this, [this] {
        if (show_) show_();
    });
    clear();
}

void ResultLineView::showResult(const QString& text, std::function<void()> show) {
    show_ = std::move(show);
    label_->setText(text);
    showButton_->setVisible(bool(show_));
    setVisible(true);
    // Read out as it appears: the result of a job the user is waiting for.
    setAccessibleDescription(text);
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
    QAccessibleEvent shown(label_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&shown);
}

void ResultLineView::clear() {
    // Dropping the callback also frees whatever it captured.
    show_ = {};
    label_->clear();
    showButton_->setVisible(false);
    setVisible(false);
}

QString ResultLineView::text() const {
    return label_->text();
}
