#include "core/move_history.h"

namespace vullo {

bool samePosition(const BoardModel& a, const BoardModel& b) {
    return a.dimIndex == b.dimIndex && a.dim == b.dim && a.board == b.board && a.greenPlaced == b.greenPlaced &&
           a.greenX == b.greenX && a.greenY == b.greenY;
}

void MoveHistory::push(const BoardModel& before, const BoardModel& after) {
    steps_.resize(done_);
    steps_.push_back({before, after});
    done_ = steps_.size();
}

bool MoveHistory::amendLast(const BoardModel& after) {
    if (!canUndo()) return false;
    steps_.resize(done_);
    if (samePosition(steps_.back().before, after)) {
        steps_.pop_back();
        done_ = steps_.size();
        return false;
    }
    steps_.back().after = after;
    return true;
}

const BoardModel* MoveHistory::undo() {
    if (!canUndo()) return nullptr;
    return &steps_[--done_].before;
}

const BoardModel* MoveHistory::redo() {
    if (!canRedo()) return nullptr;
    return &steps_[done_++].after;
}

}  // namespace vullo
