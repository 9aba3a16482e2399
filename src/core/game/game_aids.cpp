// The game's hint: the puzzle's tutor's lesson, or on a free board the
// next tile of a covering.
#include "core/game/game.h"
#include "core/search/complete.h"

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
            c.laidTile = step.tile;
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
    c.laidTile = tile;
    c.status = tileCountMessage();
}

}  // namespace vullo
