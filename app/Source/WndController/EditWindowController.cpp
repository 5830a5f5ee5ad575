/*
 * Gives an editor window its undo stack and its New, Undo and Redo commands, and leaves other
 * commands to the base class. Closing and creating documents are handed to delegates, which may be
 * absent.
 */
#include "WndController/EditWindowController.h"

#include "WndController/WindowDelegate.h"

#include <QMainWindow>
#include <QUndoStack>

EditWindowController::EditWindowController(const QString& windowNibName,
                                           AudioDataManager* dataManager)
    : FunctionWndController(QStringLiteral("Audio Editor"), makeTopPanelBody()), dataManager_(dataManager),
      undoManager_(std::make_unique<QUndoStack>()) {
    mainWindow()->setObjectName(windowNibName);
    mainWindow()->resize(900, 520);
    // Undo and Redo depend on the stack, so the menus are checked again whenever either becomes
    // possible or impossible.
    connect(undoManager_.get(), &QUndoStack::canUndoChanged, this,
            &FunctionWndController::menuValidationChanged);
    connect(undoManager_.get(), &QUndoStack::canRedoChanged, this,
            &FunctionWndController::menuValidationChanged);
}

EditWindowController::~EditWindowController() = default;

// Only a running recording forbids closing; other operations do not count here.
bool EditWindowController::canCloseWindow() {
    return operationStatus_ != Recording;
}

// Without a delegate the window may close.
bool EditWindowController::windowShouldClose() {
    return windowDelegate_ ? windowDelegate_->windowShouldClose(window()) : true;
}

bool EditWindowController::validateMenuCommand(MenuCommand command) const {
    switch (command) {
    case MenuCommand::New:
        return true;
    case MenuCommand::Undo:
        // Undo and Redo are offered only while idle, so the audio is not changed under a running
        // operation. performMenuCommand() does not test this itself.
        return operationStatus_ == Idle && undoManager_->canUndo();
    case MenuCommand::Redo:
        return operationStatus_ == Idle && undoManager_->canRedo();
    default:
        return FunctionWndController::validateMenuCommand(command);
    }
}

void EditWindowController::performMenuCommand(MenuCommand command) {
    switch (command) {
    case MenuCommand::New:
        if (delegate_) delegate_->newDocumentEditAudio();
        break;
    case MenuCommand::Undo:
        undoManager_->undo();
        break;
    case MenuCommand::Redo:
        undoManager_->redo();
        break;
    default:
        FunctionWndController::performMenuCommand(command);
        break;
    }
}
