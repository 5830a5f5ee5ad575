/*
 * Builds a main window from a title strip and a given body, then watches that window as an event
 * filter so that a close can be refused. A menu Close calls QWidget::close, so it meets the same
 * windowShouldClose question as the window's own close button.
 */
#include "WndController/FunctionWndController.h"

#include "View/MainTopBackView.h"
#include "View/WndTitleBackView.h"
#include "Window/ToolControlWindow.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QPropertyAnimation>
#include <QVBoxLayout>

FunctionWndController::FunctionWndController(const QString& title, QWidget* body, QObject* parent)
    : QObject(parent), window_(std::make_unique<QMainWindow>()) {
    window_->setWindowTitle(title);
    auto* content = new QWidget;
    content->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    titleView_ = new WndTitleBackView(content);
    titleView_->setWndTitle(title);
    layout->addWidget(titleView_);
    // Stretch 1 gives the body the spare height; with a null body the strip is the layout's only
    // item.
    if (body) layout->addWidget(body, 1);
    window_->setCentralWidget(content);
    window_->installEventFilter(this);
    windowAnimation_ = ToolControlWindow::setDurationForWindowAnimationDurationKey(
        window_.get(), 0.5, QStringLiteral("alphaValue"), this);
}

FunctionWndController::~FunctionWndController() {
    // window_ is destroyed after this body runs but before the QObject base, so its last events
    // could otherwise still reach this filter.
    if (window_) window_->removeEventFilter(this);
}

QWidget* FunctionWndController::window() const {
    return window_.get();
}

void FunctionWndController::windowAnimationAlpha(float alpha) {
    fadeWindow(windowAnimation_, alpha);
}

bool FunctionWndController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_.get() && event->type() == QEvent::Close) {
        if (!windowShouldClose()) {
            // The ignored event makes QWidget::close return false, which tells a caller that the
            // window stayed open.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool FunctionWndController::validateMenuCommand(MenuCommand command) const {
    return command == MenuCommand::Close;
}

void FunctionWndController::performMenuCommand(MenuCommand command) {
    if (command == MenuCommand::Close) window_->close();
}

QWidget* FunctionWndController::makeTopPanelBody() {
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new MainTopBackView(body);
    top->setFixedHeight(64);
    layout->addWidget(top);
    layout->addStretch(1);
    return body;
}
