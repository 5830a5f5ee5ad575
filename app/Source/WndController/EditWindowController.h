/*
 * Declares the controller of one editor document: the common window frame plus a borrowed view of
 * the audio data, an undo stack it owns and a status value. Menu commands and close requests reach
 * it through the virtual methods it overrides from FunctionWndController. Both delegates start out
 * null and are set after construction.
 */
#pragma once

#include "WndController/FunctionWndController.h"

#include <memory>

class AudioDataManager;
class QUndoStack;
class WindowDelegate;

class EditWindowControllerDelegate {
public:
    virtual ~EditWindowControllerDelegate() = default;
    virtual void newDocumentEditAudio() {}
    virtual void editWindowControllerStartUndoProtection() {}
    virtual void editWindowControllerEndUndoProtection() {}
};

// One Audio Editor document window with its own undo stack.
class EditWindowController : public FunctionWndController {
    Q_OBJECT
public:
    // Operation status of the document.
    enum OperationStatus { Recording = 0, Playing = 1, Idle = 2, Exporting = 3 };

    EditWindowController(const QString& windowNibName, AudioDataManager* dataManager);
    // Defined out of line because QUndoStack is merely forward-declared here, and the unique_ptr
    // needs the complete type to delete it.
    ~EditWindowController() override;

    EditWindowControllerDelegate* delegate() const { return delegate_; }
    void setDelegate(EditWindowControllerDelegate* delegate) { delegate_ = delegate; }
    WindowDelegate* windowDelegate() const { return windowDelegate_; }
    void setWindowDelegate(WindowDelegate* delegate) { windowDelegate_ = delegate; }

    AudioDataManager* dataManager() const { return dataManager_; }
    QUndoStack* undoManager() const { return undoManager_.get(); }

    int operationStatus() const { return operationStatus_; }
    // Just stores the value: the int is not checked against OperationStatus, and
    // menuValidationChanged is not emitted from here.
    void setOperationStatus(int status) { operationStatus_ = status; }

    // A document being recorded into must not be closed.
    bool canCloseWindow();

    bool validateMenuCommand(MenuCommand command) const override;
    void performMenuCommand(MenuCommand command) override;

protected:
    bool windowShouldClose() override;

private:
    EditWindowControllerDelegate* delegate_ = nullptr;
    WindowDelegate* windowDelegate_ = nullptr;
    AudioDataManager* dataManager_ = nullptr;
    std::unique_ptr<QUndoStack> undoManager_;
    int operationStatus_ = Idle;
};
