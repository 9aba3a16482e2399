// Where a cell lies on the board surface, in logical pixels, by the
// window's own cell-to-pixel rule.
#pragma once

#include <QPoint>

#include "frontend/board_geometry.h"

namespace vullo::test {

// The top-left pixel of a cell's interior.
inline QPoint cellTopLeft(int x, int y) { return {frontend::cellToPixel(x), frontend::cellToPixel(y)}; }

// The middle of a cell's interior, where a user aims.
inline QPoint cellCentre(int x, int y) { return cellTopLeft(x, y) + QPoint(14, 14); }

}  // namespace vullo::test
