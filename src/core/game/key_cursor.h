// The keyboard's cursor: a cell of the board, shown from the first cursor
// key until the pointer is next used on the board.
#pragma once

#include <algorithm>

#include "core/board/board.h"

namespace vullo {

struct KeyCursor {
    u8 x = 1;
    u8 y = 1;
    bool visible = false;

    // One cell in the direction (a single direction bit), stopping at the
    // board's edge. Returns whether the cursor moved.
    bool step(u8 direction, u8 dim) {
        const Direction* d = findDirection(direction);
        const int nx = std::clamp(x + (d ? d->dx : 0), 1, int{dim});
        const int ny = std::clamp(y + (d ? d->dy : 0), 1, int{dim});
        const bool moved = nx != x || ny != y;
        x = static_cast<u8>(nx);
        y = static_cast<u8>(ny);
        return moved;
    }

    // Keeps the cursor on a board that has shrunk under it.
    void keepWithin(u8 dim) {
        x = std::min(x, dim);
        y = std::min(y, dim);
    }

    friend bool operator==(const KeyCursor&, const KeyCursor&) = default;
};

}  // namespace vullo
