/*
 * Turns the game's state into one byte a cell. The content is assigned first, and the disc,
 * candidate marks and cursor are then ORed over it, so the order matters.
 */
#include "view_cells.h"

namespace vullo::web {
namespace {

std::uint8_t content(u8 code) {
    switch (code) {
        case cellGreen: return viewGreen;
        case cellHLeft: return viewTileH;
        case cellVTop: return viewTileV;
        case cellHMiddle:
        case cellHRight:
        case cellVMiddle:
        case cellVBottom: return viewTileRest;
        default: return viewEmpty;
    }
}

}  // namespace

ViewCells viewCells(const Game& game, const std::optional<Candidate>& marks) {
    const BoardModel& board = game.board();
    const int dim = board.dim;
    ViewCells view{};
    // Coordinates start at 1: with dim 10, cell (3, 2) has index 1 * 10 + 3 - 1 = 12.
    const auto at = [&](int x, int y) -> std::uint8_t& { return view[static_cast<std::size_t>((y - 1) * dim + x - 1)]; };
    for (int y = 1; y <= dim; ++y) {
        for (int x = 1; x <= dim; ++x) {
            at(x, y) = content(board.cell(x, y));
            if (game.discs()[x - 1][y - 1]) at(x, y) |= viewDisc;
        }
    }
    if (marks) {
        forMarkedCells(*marks, [&](int x, int y) {
            // Without the bounds check, (0, 2) at dim 10 would give index 9 and mark cell (10, 1).
            if (board.inBoard(x, y)) at(x, y) |= (x == marks->x && y == marks->y) ? viewMarkOwn : viewMarkCovered;
        });
    }
    const KeyCursor& cursor = game.cursor();
    if (cursor.visible && board.inBoard(cursor.x, cursor.y)) at(cursor.x, cursor.y) |= viewCursor;
    return view;
}

}  // namespace vullo::web
