// The green-cell discs: whether the player has switched them on for every
// board, and the cells they are drawn on now, the empty cells where the
// green tile could lie in a covering of the whole board. They show while
// the board waits for the green tile, and on any board while they are
// switched on; never while the game's background work runs. The discs own
// the coverable cells of the size in play, found once for each size.
#pragma once

#include "core/board/board.h"
#include "core/board/cell_flags.h"

namespace vullo {

class GreenDiscs {
public:
    bool on() const { return on_; }
    void setOn(bool on) { on_ = on; }
    void toggle() { on_ = !on_; }
    // The cells a disc is drawn on, [x - 1][y - 1], as follow() last set them.
    const CellFlags& cells() const { return cells_; }
    // Sets the cells for the board as it is now; busy: the game's
    // background work runs.
    void follow(const BoardModel& board, bool busy);

private:
    bool on_ = false;
    CellFlags cells_{};
    // coverableGreenCells(coverableDim_), kept for the size in play.
    CellFlags coverable_{};
    u8 coverableDim_ = 0;
};

}  // namespace vullo
