// Puzzles in the game: starting one, setting one up again, ending it, and
// what its given tiles change in the counts.
#include <algorithm>

#include "core/game.h"
#include "core/puzzle.h"

namespace vullo {
namespace {

// The cells of the board's tiles whose three cells are all flagged.
CellFlags wholeTiles(const BoardModel& board, const CellFlags& flagged) {
    CellFlags whole{};
    for (int y = 1; y <= board.dim; ++y)
        for (int x = 1; x <= board.dim; ++x) {
            const u8 code = board.cell(x, y);
            // Each tile is looked at once, from its left or top cell.
            if (code != cellHLeft && code != cellVTop) continue;
            const Tile tile = *tileOfCode(code, x, y);
            bool all = true;
            // inBoard() comes first, so that a cell past the edge never indexes flagged.
            forTileCells(tile, [&](int cx, int cy, u8) { all = all && board.inBoard(cx, cy) && flagged[cx - 1][cy - 1]; });
            // Flagging waits until all three cells are checked: a tile with two flagged cells gets
            // none, so no tile is given in part.
            if (all) forTileCells(tile, [&](int cx, int cy, u8) { whole[cx - 1][cy - 1] = true; });
        }
    return whole;
}

}  // namespace

void Game::newPuzzle(int level, GameChanges& c) {
    const PuzzleName name{board_.dim, static_cast<u8>(std::clamp(level, puzzleLevelMin, puzzleLevelMax)),
                          seeds_.below(puzzleSeedLimit)};
    const Puzzle puzzle = makePuzzle(name);
    forgetHints();
    CellFlags given{};
    for (int y = 1; y <= puzzle.board.dim; ++y)
        for (int x = 1; x <= puzzle.board.dim; ++x) given[x - 1][y - 1] = tileOfCode(puzzle.board.cell(x, y), x, y).has_value();
    dropPress();
    setPuzzle(puzzle.board, given, puzzle.name);
    c.status = StatusMessage{Status::newPuzzle};
    // The puzzle made may have another level than the one asked: asked for 3 and made at 2, the
    // message carries value 2 and total 3.
    if (puzzle.name.level != name.level)
        c.status = StatusMessage{Status::newPuzzleAtLevel, puzzle.name.level, name.level, puzzle.name};
}

GameChanges Game::restorePuzzle(const BoardModel& board, const CellFlags& fixed, const PuzzleName& name) {
    GameChanges c;
    // Refused before anything is touched, so an ignored call leaves the game as it was.
    if (searching() || !isBoardSize(board.dim) || !board.greenPlaced) {
        c.ignored = true;
        return c;
    }
    dropPress();
    forgetHints();
    setPuzzle(board, wholeTiles(board, fixed), name);
    // The old steps belong to the board just replaced.
    history_ = MoveHistory{};
    c.status = tileCountMessage();
    refresh();
    return c;
}

void Game::setPuzzle(const BoardModel& board, const CellFlags& fixed, const PuzzleName& name) {
    // Only the cells and the green tile are copied over this empty board; the counts of the board
    // passed in are not.
    board_ = emptyBoardOfSize(board.dim);  // the size's index
    board_.board = board.board;
    board_.greenPlaced = board.greenPlaced;
    board_.greenX = board.greenX;
    board_.greenY = board.greenY;
    takeGivenTiles(name, fixed);
    cursor_.keepWithin(board_.dim);
}

void Game::endPuzzle() {
    forgetHints();
    takeGivenTiles(std::nullopt, {});
}

void Game::takeGivenTiles(const std::optional<PuzzleName>& name, const CellFlags& fixed) {
    puzzle_ = name;
    // Without a name the flags are dropped whatever was passed, so no given cell outlives its
    // puzzle.
    fixed_ = name ? fixed : CellFlags{};
}

BoardModel Game::givenTilesOnly() const {
    BoardModel given = board_;
    for (int y = 1; y <= given.dim; ++y)
        for (int x = 1; x <= given.dim; ++x)
            if (tileOfCode(given.cell(x, y), x, y) && !fixed_[x - 1][y - 1]) given.cell(x, y) = cellEmpty;
    return given;
}

StatusMessage Game::tileCountMessage() {
    // The counts must be settled before they are read below. With 21 tiles needed, 5 given and 8
    // on the board, the message says 3 of 16; with all 21 laid it is 16 of 16, the congratulation.
    settleCounts();
    if (!puzzle_) return moveCountMessage(board_.tilesPlaced, board_.tilesNeeded);
    return puzzleCountMessage(board_.tilesPlaced - fixedTiles_, board_.tilesNeeded - fixedTiles_, *puzzle_);
}

}  // namespace vullo
