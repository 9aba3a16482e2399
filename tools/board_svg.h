// The board as an SVG picture, drawn as the window and the browser page
// draw it, from the same look (frontend/board_look.h) and the same view of
// the cells (core/game/board_view.h): the grid, the cells' contents, the
// green-cell discs, the marks and the cursor, in that order. The help
// pages show such pictures.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/game/board_view.h"
#include "frontend/board_look.h"

namespace vullo {

struct BoardSvgOptions {
    // The background of cell (x, y) where it is not the window's face.
    std::function<std::optional<frontend::Rgb>(int x, int y)> cellTint;
    // Tiles drawn as their frames alone, so that the cells under them show.
    bool hollowTiles = false;
};

// A whole SVG document, one board pixel a user unit, boardSide(dim) wide.
std::string boardSvg(const BoardView& view, const BoardSvgOptions& options = {});

}  // namespace vullo
