// What the page's script needs of the board's look besides the shapes it
// draws (frontend/cell_picture.h), as one JSON object: the cell pitch, which
// sizes the canvas, and the bits of the game's view, which its grid of cells
// for screen readers reads (core/game/board_view.h). The script holds none of
// them.
#pragma once

#include <string>

namespace vullo::web {

std::string pageLookJson();

}  // namespace vullo::web
