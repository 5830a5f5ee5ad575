#pragma once

#include <QUndoCommand>

#include <functional>
#include <vector>

class UndoManager;

// One registered undo action: what to run, and the object it acts on (for removal when that
// object goes away).
struct UndoAction {
    const void* target = nullptr;
    std::function<void()> run;
};

// The actions registered while one user action was handled, as one step of a QUndoStack.
// Undo runs them in reverse order of registration; whatever they register meanwhile becomes
// what the following redo runs, and the other way round.
class UndoGroupCommand : public QUndoCommand {
public:
    explicit UndoGroupCommand(UndoManager* manager);

    void undo() override;
    void redo() override;

    void append(UndoAction action) { actions_.push_back(std::move(action)); }
    bool isEmpty() const;
    // Drops the actions on target; returns whether any were dropped.
    bool removeActionsWithTarget(const void* target);
    bool isDiscardable() const { return discardable_; }
    void setDiscardable(bool discardable) { discardable_ = discardable; }

private:
    friend class UndoManager;

    UndoManager* manager_;
    std::vector<UndoAction> actions_;
    // QUndoStack::push calls redo() at once; the group's actions have already happened then.
    bool pushed_ = false;
    bool discardable_ = false;
};
