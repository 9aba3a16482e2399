// Puzzles in the game: starting one, setting one up, ending it, and
// what its given tiles change in the counts.
#include <algorithm>

#include "core/game/game.h"
#include "core/puzzle/puzzle.h"

namespace vullo {

// Starts an unnamed puzzle of the board's present size: the level is clamped, the seed is drawn
// from seeds_, and startPuzzle() does the rest.
Game::HistoryTouch Game::newPuzzle(int level, GameChanges& c) {
    const int asked = std::clamp(level, puzzleLevelMin, puzzleLevelMax);
    return startPuzzle(PuzzleName{board_.dim, static_cast<u8>(asked), seeds_.below(puzzleSeedLimit)},
                       PuzzleAsked{asked, false}, c);
}

Game::HistoryTouch Game::startPuzzle(const PuzzleName& name, PuzzleAsked asked, GameChanges& c) {
    dropPress();
    if (name.generator == puzzleGeneratorFirst) {
        // The first generator's puzzles are made at once.
        setOutPuzzle(makePuzzle(name), asked, c);
        return HistoryTouch::record;
    }
    // The game as it is now is the one kept until the puzzle is made.
    if (std::optional<Puzzle> made = work_.beginMaking(name, asked, board_, makingFirstSliceMs)) {
        setOutPuzzle(*made, asked, c);
        return HistoryTouch::record;
    }
    // The puzzle is not ready, so board and session stay as they are and there is no step to
    // record.
    c.status = StatusMessage{Status::makingPuzzle};
    return HistoryTouch::none;
}

void Game::setOutPuzzle(const Puzzle& puzzle, PuzzleAsked asked, GameChanges& c) {
    // The tutor forgets the old puzzle first; keepCovering() below hands it the new one's tiles,
    // which a later forget() would undo.
    tutor_.forget();
    CellFlags given{};
    for (int y = 1; y <= puzzle.board.dim; ++y)
        for (int x = 1; x <= puzzle.board.dim; ++x)
            given[x - 1][y - 1] = tileOfCode(puzzle.board.cell(x, y), x, y).has_value();
    dropPress();
    setPuzzle(puzzle.board, given, puzzle.name);
    tutor_.keepCovering(puzzle.toLay);
    c.status = StatusMessage{Status::newPuzzle};
    if (asked.byName)
        c.status = StatusMessage{Status::puzzleOpened, 0, 0, puzzle.name};
    else if (puzzle.name.level != asked.level)
        c.status = StatusMessage{Status::newPuzzleAtLevel, puzzle.name.level, asked.level, puzzle.name};
}

void Game::setPuzzle(const BoardModel& board, const CellFlags& fixed, const PuzzleName& name) {
    // Only the cells and the green tile are copied over the empty board. The counts are not, so
    // tileCountMessage() settles them before it reads them.
    board_ = emptyBoardOfSize(board.dim);  // the size's index
    board_.board = board.board;
    board_.greenPlaced = board.greenPlaced;
    board_.greenX = board.greenX;
    board_.greenY = board.greenY;
    session_.take(PuzzleInPlay{name, fixed});
    cursor_.keepWithin(board_.dim);
}

void Game::endPuzzle() {
    tutor_.forget();
    session_.end();
}

StatusMessage Game::tileCountMessage() {
    settleCounts();
    const std::optional<PuzzleName>& puzzle = session_.name();
    if (!puzzle) return moveCountMessage(board_.tilesPlaced, board_.tilesNeeded);
    const std::optional<std::int64_t>& solvedMs = session_.solvedMs();
    // A solving time alone is not enough: once a tile is lifted the board is no longer full, and
    // the plain count is shown again.
    if (solvedMs && board_.tilesPlaced == board_.tilesNeeded)
        return StatusMessage{Status::puzzleSolved, *solvedMs, session_.hints(), *puzzle};
    // Given tiles are left out of both numbers: with 12 given, 20 placed of 49 needed reads as 8
    // of 37.
    const int given = session_.givenTilesOn(board_);
    return puzzleCountMessage(board_.tilesPlaced - given, board_.tilesNeeded - given, *puzzle);
}

}  // namespace vullo
