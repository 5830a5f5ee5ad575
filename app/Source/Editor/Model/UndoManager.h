#pragma once

#include "Editor/Model/UndoGroupCommand.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QUndoStack;

// The undo stack of one editor window, with target-based registration on top of a QUndoStack.
//
// Actions registered while one user action is handled form one group, one step of the stack:
// between beginUndoGrouping and endUndoGrouping, or, with groupsByEvent (the default), from the
// first registration until control returns to the event loop. Undo runs a group's actions in
// reverse order of registration; an action run during undo registers its inverse, which becomes
// the redo (and during redo, the undo again). A registration outside undo and redo discards the
// redo steps once its group is pushed.
//
// The stack's menu actions come from Qt: add undoStack() to the application's QUndoGroup, make
// the key window's stack the active one, and use QUndoGroup::createUndoAction/createRedoAction.
// UI thread only.
class UndoManager : public QObject {
    Q_OBJECT
public:
    enum class State { Normal, Undoing, Redoing };

    // Every registration made while it lives lands in one step of the stack.
    class Group {
    public:
        explicit Group(UndoManager& undoManager) : undoManager_(undoManager) {
            undoManager_.beginUndoGrouping();
        }
        ~Group() { undoManager_.endUndoGrouping(); }
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

    private:
        UndoManager& undoManager_;
    };

    explicit UndoManager(QObject* parent = nullptr);
    ~UndoManager() override;

    QUndoStack* undoStack() const { return stack_; }

    void registerUndoWithTarget(const void* target, std::function<void()> action);
    // Called by an object that goes away, so that no step runs an action on it.
    void removeAllActionsWithTarget(const void* target);
    void removeAllActions();

    // The open group only brings in what is kept elsewhere as it is (a file opened whole):
    // undoing it or never saving it loses no work.
    void markGroupDiscardable();
    // Whether the step at `index` of the stack is such a group.
    bool isDiscardableStep(int index) const;

    void beginUndoGrouping();
    void endUndoGrouping();
    int groupingLevel() const { return groupingLevel_; }
    bool groupsByEvent() const { return groupsByEvent_; }
    void setGroupsByEvent(bool groupsByEvent);

    bool canUndo() const;
    bool canRedo() const;
    // Both close a group opened by an event first, as a menu command would come after it.
    void undo();
    void redo();
    bool isUndoing() const { return state_ == State::Undoing; }
    bool isRedoing() const { return state_ == State::Redoing; }

private:
    friend class UndoGroupCommand;

    void runGroup(UndoGroupCommand& group, State state);
    void closeEventGroup();

    QUndoStack* stack_;
    std::unique_ptr<UndoGroupCommand> openGroup_;
    int groupingLevel_ = 0;
    bool groupsByEvent_ = true;
    bool eventGroupOpen_ = false;
    State state_ = State::Normal;
    // Where registrations go while a group runs, and the actions of that group not yet run.
    std::vector<UndoAction>* collecting_ = nullptr;
    std::vector<UndoAction>* running_ = nullptr;
};
