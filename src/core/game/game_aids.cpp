// The game's aids to winning: the hint, and the green-cell discs that every
// input brings up to date.
#include <algorithm>

#include "core/search/complete.h"
#include "core/game/game.h"

namespace vullo {
namespace {

StatusMessage hintMessage(const Deduction& d) {
    if (d.rule == Rule::oneWay) return {Status::hintOneWay};
    if (d.reason == Reason::region) return {Status::hintRegion, static_cast<std::int64_t>(d.cells.size())};
    return {d.rule == Rule::lookAhead ? Status::hintDeadEnd : Status::hintDryCell};
}

void addTileCells(std::vector<Cell>& cells, const Tile& t) {
    forTileCells(t, [&](int x, int y, u8) { cells.push_back(Cell{static_cast<u8>(x), static_cast<u8>(y)}); });
}

}  // namespace

void Game::hint(GameChanges& c) {
    // Every hint asked in a puzzle counts, until it is finished.
    session_.countHint();
    if (!session_.inPlay()) {
        layNextTile(c);
        return;
    }
    // The puzzle's one covering, from its given tiles.
    const Completion solution = completeBoard(session_.givenTilesOnly(board_));
    if (!solution.solved()) {
        layNextTile(c);
        return;
    }
    hintCells_.clear();
    for (int y = 1; y <= board_.dim; ++y)
        for (int x = 1; x <= board_.dim; ++x) {
            const u8 code = board_.cell(x, y);
            if ((code != cellHLeft && code != cellVTop) || isFixed(x, y)) continue;
            const Tile t = *tileOfCode(code, x, y);
            if (std::find(solution.tiles.begin(), solution.tiles.end(), t) != solution.tiles.end()) continue;
            addTileCells(hintCells_, t);
            hintNamed_.reset();
            hintBoard_ = board_;
            c.status = StatusMessage{Status::wrongTile};
            return;
        }
    if (hintNamed_ && samePosition(hintBoard_, board_)) {
        const Deduction named = *hintNamed_;
        hintNamed_.reset();
        if (named.lays) {
            dropPress();
            board_.layTile(named.tile.kind, named.tile.x, named.tile.y);
            c.status = tileCountMessage();
        } else {
            crossed_.push_back(named.tile);
            c.status = StatusMessage{Status::hintRuledOut};
        }
        return;
    }
    Reasoning rules(board_, crossed_);
    auto d = rules.next(Rule::lookAhead);
    if (!d) {
        layNextTile(c);
        return;
    }
    if (!d->lays) addTileCells(hintCells_, d->tile);
    hintCells_.insert(hintCells_.end(), d->cells.begin(), d->cells.end());
    c.status = hintMessage(*d);
    hintNamed_ = std::move(d);
    hintBoard_ = board_;
}

void Game::forgetHints() {
    hintNamed_.reset();
    hintCells_.clear();
    crossed_.clear();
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
