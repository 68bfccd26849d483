/*
 * Keeps the newest step at the back of a deque: push drops the oldest from the front once depth_
 * is passed, and pop moves the back one out before removing it.
 */
#include "workbench/undo_stack.h"

#include <utility>

namespace workbench {

void UndoStack::push(UndoStep step) {
    steps_.push_back(std::move(step));
    while (steps_.size() > depth_) steps_.pop_front();
}

std::optional<UndoStep> UndoStack::pop() {
    if (steps_.empty()) return std::nullopt;
    std::optional<UndoStep> step(std::move(steps_.back()));
    steps_.pop_back();
    return step;
}

void UndoStack::forget_rows() {
    std::erase_if(steps_,
                  [](const UndoStep& step) { return std::holds_alternative<DeletedRow>(step); });
}

}  // namespace workbench
