/*
 * Shows a result text with an optional button that runs a stored callback. The widget starts
 * hidden, appears with a result and is hidden again by clearing.
 */
#include "View/ResultLineView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

ResultLineView::ResultLineView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->setSpacing(8);
    label_ = new QLabel(this);
    label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label_, 1);
    showButton_ = new QPushButton(QStringLiteral("Show"), this);
    // The space bar belongs to the window (the editor plays with it).
    showButton_->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(showButton_);
    connect(showButton_, &QPushButton::clicked, this, [this] {
        if (show_) show_();
    });
    clear();
}

void ResultLineView::showResult(const QString& text, std::function<void()> show) {
    show_ = std::move(show);
    label_->setText(text);
    // Set either way, so a result without a callback also hides the button left by an earlier one.
    showButton_->setVisible(bool(show_));
    setVisible(true);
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
