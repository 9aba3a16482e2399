// One yes or no for every cell of the largest board: entry [x - 1][y - 1]
// answers cell (x, y); cells past a smaller board's side stay false.
#pragma once

#include <array>

#include "core/board/board.h"

namespace vullo {

using CellFlags = std::array<std::array<bool, maxDim>, maxDim>;

}  // namespace vullo
