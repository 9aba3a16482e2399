/*
 * Builds one JSON object from the C++ constants for the cell pitch and the view's bits and cell
 * codes, so a constant changed there reaches the script with the next build.
 */
#include "page_look.h"

#include "core/board/board.h"
#include "core/game/board_view.h"
#include "frontend/board_geometry.h"

namespace vullo::web {

std::string pageLookJson() {
    const auto n = [](int v) { return std::to_string(v); };
    return "{\"cellPitch\":" + n(frontend::cellPitch) + ",\"bits\":{\"content\":" + n(lookContent) +
           ",\"disc\":" + n(lookDisc) + ",\"markOwn\":" + n(lookMarkOwn) + ",\"markCovered\":" + n(lookMarkCovered) +
           ",\"cursor\":" + n(lookCursor) + ",\"fixed\":" + n(lookFixed) + ",\"green\":" + n(cellGreen) +
           ",\"tileH\":" + n(cellHLeft) + ",\"tileV\":" + n(cellVTop) + "}}";
}

}  // namespace vullo::web
