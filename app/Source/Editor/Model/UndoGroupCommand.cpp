/*
 * Runs nothing itself: undo and redo hand the group to its manager, which executes the actions and
 * swaps in their inverses.
 */
#include "Editor/Model/UndoGroupCommand.h"

#include "Editor/Model/UndoManager.h"

#include <algorithm>

UndoGroupCommand::UndoGroupCommand(UndoManager* manager) : manager_(manager) {}

void UndoGroupCommand::undo() {
    manager_->runGroup(*this, UndoManager::State::Undoing);
}

void UndoGroupCommand::redo() {
    if (!pushed_) {
        pushed_ = true;
        return;
    }
    manager_->runGroup(*this, UndoManager::State::Redoing);
}

bool UndoGroupCommand::isEmpty() const {
    // An entry with an empty function counts as nothing, so a group holding only such entries is
    // empty too.
    return std::none_of(actions_.begin(), actions_.end(),
                        [](const UndoAction& a) { return bool(a.run); });
}

bool UndoGroupCommand::removeActionsWithTarget(const void* target) {
    const auto count = actions_.size();
    std::erase_if(actions_, [target](const UndoAction& a) { return a.target == target; });
    return actions_.size() != count;
}
