// The game's aids to winning: the hint, and the green-cell discs that every
// input brings up to date.
#include "core/complete.h"
#include "core/game.h"

namespace vullo {

void Game::hint(GameChanges& c) {
    const Completion completion = completeBoard(board_);
    if (!completion.solved()) {
        c.status = completionFailureMessage(completion.result);
        return;
    }
    if (completion.tiles.empty()) {
        // The board is full already.
        c.status = tileCountMessage();
        return;
    }
    dropPress();
    const Tile& tile = completion.tiles.front();
    board_.layTile(tile.kind, tile.x, tile.y);
    c.status = tileCountMessage();
}

CellFlags Game::wantedDiscs() {
    CellFlags want{};
    if (searching() || (board_.greenPlaced && !discsOn_)) return want;
    // The coverable cells depend on the size alone, so they are worked out again only when the
    // size differs from the one kept. The kept size starts at 0, which makes the first call fill
    // them.
    if (coverableDim_ != board_.dim) {
        coverable_ = coverableGreenCells(board_.dim);
        coverableDim_ = board_.dim;
    }
    for (int x = 1; x <= board_.dim; ++x)
        for (int y = 1; y <= board_.dim; ++y)
            want[x - 1][y - 1] = coverable_[x - 1][y - 1] && board_.cell(x, y) == cellEmpty;
    return want;
}

}  // namespace vullo
