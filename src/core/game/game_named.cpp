// Puzzles in the game by their names: opening one by name or the puzzle of
// the day, and the tile that finishes the puzzle in play.

#include "core/puzzle/daily_puzzle.h"
#include "core/game/game.h"
#include "core/puzzle/puzzle_name_read.h"

namespace vullo {

GameChanges Game::openNamed(std::string_view text) {
    if (searching()) {
        GameChanges c;
        c.ignored = true;
        return c;
    }
    const PuzzleNameRead read = readPuzzleName(text);
    if (!read.name) {
        GameChanges c;
        c.status = puzzleNameProblemMessage(read);
        return c;
    }
    return apply(Command::open(*read.name));
}

Game::HistoryTouch Game::openPuzzle(const PuzzleName& name, GameChanges& c) {
    // The puzzle in play already: it stays as the player has it.
    if (session_.name() == name) {
        c.status = StatusMessage{Status::puzzleOpened, 0, 0, name};
        return HistoryTouch::none;
    }
    return startPuzzle(name, PuzzleAsked{name.level, true}, c);
}

std::int64_t Game::today() const { return dayOfClock(utcSeconds_ ? utcSeconds_() : clockSecondsNow()); }

Game::HistoryTouch Game::openDaily(GameChanges& c) { return openPuzzle(dailyPuzzle(today()), c); }

StatusMessage Game::laidTileMessage(GameChanges& c) {
    settleCounts();
    if (std::optional<PuzzleSolved> finished = session_.finishOn(board_)) c.solved = std::move(finished);
    return tileCountMessage();
}

}  // namespace vullo
