// The game's aids to winning: the hint, and the green-cell discs that every
// input brings up to date.
#include <algorithm>

#include "core/search/complete.h"
#include "core/game/game.h"

namespace vullo {

void Game::hint(GameChanges& c) {
    // Every hint asked in a puzzle counts, until it is finished.
    session_.countHint();
    if (!session_.inPlay()) {
        layNextTile(c);
        return;
    }
    const HintTutor::Step step = tutor_.next(board_, session_.given());
    switch (step.kind) {
        case HintTutor::Step::Kind::freeBoard: layNextTile(c); break;
        case HintTutor::Step::Kind::lay:
            dropPress();
            board_.layTile(step.tile.kind, step.tile.x, step.tile.y);
            c.status = tileCountMessage();
            break;
        case HintTutor::Step::Kind::say: c.status = step.status; break;
    }
}

void Game::findPuzzleCovering() {
    if (session_.inPlay())
        tutor_.findCovering(session_.givenTilesOnly(board_));
    else
        tutor_.keepCovering(std::nullopt);
}

void Game::layNextTile(GameChanges& c) {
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
