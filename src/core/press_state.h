// What a press on the board has done so far, and the candidate marks that
// are drawn on the board now.
#pragma once

#include "core/board.h"

namespace vullo {

// What the press going on has done: the values of pressMode.
enum : u8 {
    pressNone = 0,
    pressOnEmptyCell = 1,  // a drag may lay a tile
    pressLiftedTile = 2,   // the press does nothing more
};

struct PressState {
    u8 pressMode = pressNone;
    // The direction set whose marks are drawn and its cell; an empty set
    // means no marks are drawn.
    u8 hintSet = 0;
    u8 hintX = 0;
    u8 hintY = 0;
    // The press started on the green tile: moves drag it along.
    bool draggingGreen = false;
    // A tile has been laid during this press; the next one needs a new press.
    bool laidThisPress = false;
};

}  // namespace vullo
