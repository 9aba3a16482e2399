// The undo history: every change a player made to the board, as the board
// before and after it. A step takes two snapshots of a few hundred bytes;
// the history lasts for the whole run.
#pragma once

#include <cstddef>
#include <vector>

#include "core/board.h"

namespace vullo {

// Whether two boards hold the same position: size, cells and green tile.
// The counters are left out; they follow from the cells.
bool samePosition(const BoardModel& a, const BoardModel& b);

class MoveHistory {
public:
    // Records a change; the steps that were undone before it are dropped.
    void push(const BoardModel& before, const BoardModel& after);
    // Makes the last step end at `after` instead (a drag that goes on). A
    // step that then changes nothing is dropped: returns whether it stays.
    bool amendLast(const BoardModel& after);

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    // The board to go back to (before the last step done), or nullptr.
    const BoardModel* undo();
    // The board to go forward to (after the next step undone), or nullptr.
    const BoardModel* redo();

    // The board after the last step done, or nullptr when none is: the
    // board a game shows whenever it has recorded every change.
    const BoardModel* lastDone() const { return done_ > 0 ? &steps_[done_ - 1].after : nullptr; }

    std::size_t steps() const { return steps_.size(); }
    std::size_t stepsDone() const { return done_; }

private:
    struct Step {
        BoardModel before;
        BoardModel after;
    };
    std::vector<Step> steps_;
    std::size_t done_ = 0;
};

}  // namespace vullo
