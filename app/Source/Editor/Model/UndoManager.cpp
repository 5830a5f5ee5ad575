/*
 * Collects registered closures into groups and puts each finished, non-empty group on a QUndoStack
 * as one step. groupingLevel_ counts nested begin and end calls, and the group is pushed when the
 * count returns to zero. Undo and redo go through the stack to the group and back into runGroup,
 * which redirects new registrations into the list that replaces the group's actions. Meanwhile
 * state_ makes grouping calls and nested undo or redo do nothing.
 */
#include "Editor/Model/UndoManager.h"

#include <QUndoStack>

UndoManager::UndoManager(QObject* parent) : QObject(parent), stack_(new QUndoStack(this)) {}

UndoManager::~UndoManager() = default;

void UndoManager::registerUndoWithTarget(const void* target, std::function<void()> action) {
    if (!action) return;
    // While a group runs, a registration is the inverse of a running action and goes to runGroup's
    // list, not to a new step.
    if (collecting_) {
        collecting_->push_back({target, std::move(action)});
        return;
    }
    if (groupingLevel_ == 0) {
        if (groupsByEvent_) {
            beginUndoGrouping();
            eventGroupOpen_ = true;
            // The queued call comes only once control is back in the event loop, so later
            // registrations of the same event join this group.
            QMetaObject::invokeMethod(this, &UndoManager::closeEventGroup, Qt::QueuedConnection);
        } else {
            // No group to join: the action is a step of its own.
            beginUndoGrouping();
            openGroup_->append({target, std::move(action)});
            endUndoGrouping();
            return;
        }
    }
    openGroup_->append({target, std::move(action)});
}

void UndoManager::removeAllActionsWithTarget(const void* target) {
    for (int i = 0; i < stack_->count(); ++i) {
        auto* group =
            dynamic_cast<UndoGroupCommand*>(const_cast<QUndoCommand*>(stack_->command(i)));
        // An emptied step is dropped by the stack when it is next reached.
        if (group && group->removeActionsWithTarget(target) && group->isEmpty())
            group->setObsolete(true);
    }
    if (openGroup_) openGroup_->removeActionsWithTarget(target);
    if (collecting_)
        std::erase_if(*collecting_, [target](const UndoAction& a) { return a.target == target; });
    // The running group is being iterated: disarm its actions instead of erasing them.
    if (running_)
        for (UndoAction& action : *running_)
            if (action.target == target) action.run = nullptr;
}

void UndoManager::removeAllActions() {
    stack_->clear();
    // Only the actions go; the group stays open so that the pending end call still has its match.
    if (openGroup_) openGroup_->actions_.clear();
}

void UndoManager::markGroupDiscardable() {
    if (openGroup_) openGroup_->setDiscardable(true);
}

bool UndoManager::isDiscardableStep(int index) const {
    const auto* group = dynamic_cast<const UndoGroupCommand*>(stack_->command(index));
    return group && group->isDiscardable();
}

void UndoManager::beginUndoGrouping() {
    if (state_ != State::Normal) return;
    if (groupingLevel_++ == 0) openGroup_ = std::make_unique<UndoGroupCommand>(this);
}

void UndoManager::endUndoGrouping() {
    if (state_ != State::Normal || groupingLevel_ == 0) return;
    if (--groupingLevel_ > 0) return;
    eventGroupOpen_ = false;
    // The group leaves openGroup_ before the push, since push takes ownership and calls redo() at
    // once.
    std::unique_ptr<UndoGroupCommand> group = std::move(openGroup_);
    if (group && !group->isEmpty()) stack_->push(group.release());
}

void UndoManager::setGroupsByEvent(bool groupsByEvent) {
    groupsByEvent_ = groupsByEvent;
}

void UndoManager::closeEventGroup() {
    if (eventGroupOpen_) endUndoGrouping();
}

bool UndoManager::canUndo() const {
    return stack_->canUndo() || (openGroup_ && !openGroup_->isEmpty());
}

bool UndoManager::canRedo() const {
    return stack_->canRedo();
}

void UndoManager::undo() {
    if (state_ != State::Normal) return;
    if (eventGroupOpen_ && groupingLevel_ == 1) endUndoGrouping();
    // Undoing from inside an explicit group would tear the group apart.
    if (groupingLevel_ > 0) return;
    stack_->undo();
}

void UndoManager::redo() {
    if (state_ != State::Normal) return;
    if (eventGroupOpen_ && groupingLevel_ == 1) endUndoGrouping();
    if (groupingLevel_ > 0) return;
    stack_->redo();
}

void UndoManager::runGroup(UndoGroupCommand& group, State state) {
    if (state_ != State::Normal) return;
    // Moved out so that the group can take the inverses. With A then B registered, undo runs B, A
    // and collects B', A'; redo runs those from the back: A', B'.
    std::vector<UndoAction> running = std::move(group.actions_);
    std::vector<UndoAction> registered;
    state_ = state;
    running_ = &running;
    collecting_ = &registered;
    for (auto action = running.rbegin(); action != running.rend(); ++action) {
        if (action->run) {
            // Run a copy: the action may disarm entries of this very group.
            const std::function<void()> run = action->run;
            run();
        }
    }
    collecting_ = nullptr;
    running_ = nullptr;
    state_ = State::Normal;
    group.actions_ = std::move(registered);
    // With no inverse registered there is nothing to run the other way, and QUndoStack deletes an
    // obsolete command after the call.
    if (group.isEmpty()) group.setObsolete(true);
}
