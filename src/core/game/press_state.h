// What a press on the board has done so far, and the candidate marks that
// are drawn on the board now.
#pragma once

#include "core/board/board.h"

namespace vullo {

// What the press going on has done: the values of pressMode.
enum : u8 {
    pressNone = 0,
    pressOnEmptyCell = 1,  // a drag may lay a tile
    pressLiftedTile = 2,   // the press does nothing more
};

struct PressState {
    u8 pressMode = pressNone;
    // The candidate whose marks are drawn: the directions a tile fits in
    // from its cell. An empty set means no marks are drawn.
    Candidate marks{};
    // The press started on the green tile: moves drag it along.
    bool draggingGreen = false;
    // A tile has been laid during this press; the next one needs a new press.
    bool laidThisPress = false;
    // The green drag has made its step: its further moves amend that step.
    bool dragStepped = false;
};

}  // namespace vullo
