// The board's look for the page's canvas, as one JSON object: the colours,
// the measures of the shapes in a cell and the bits of the game's view, all
// from the values the desktop window draws with (frontend/board_look.h,
// core/board_view.h). The page's script holds none of them.
#pragma once

#include <string>

namespace vullo::web {

std::string pageLookJson();

}  // namespace vullo::web
