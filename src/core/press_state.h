// What a press on the board has done so far, and the candidate marks that
// are drawn on the board now.
#pragma once

#include "core/board.h"

namespace vullo {

struct PressState {
    // 0 no press; 1 pressed on an empty cell, so a drag may lay a tile;
    // 2 the press lifted a tile and does nothing more.
    u8 pressMode = 0;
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
