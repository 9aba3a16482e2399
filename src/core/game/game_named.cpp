// Puzzles in the game by their names: opening one by name or the puzzle of
// the day, and the time a puzzle runs until the player finishes it.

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
    if (puzzle_ && *puzzle_ == name) {
        c.status = StatusMessage{Status::puzzleOpened, 0, 0, name};
        return HistoryTouch::none;
    }
    return startPuzzle(name, name.level, true, c);
}

std::int64_t Game::today() const { return dayOfClock(utcSeconds_ ? utcSeconds_() : clockSecondsNow()); }

Game::HistoryTouch Game::openDaily(GameChanges& c) { return openPuzzle(dailyPuzzle(today()), c); }

void Game::setShown(bool shown) {
    shown_ = shown;
    followTimer();
}

std::int64_t Game::puzzleTimeMs() const {
    if (!puzzle_) return 0;
    if (solvedMs_) return *solvedMs_;
    SearchClock* clock = clock_;
    return static_cast<std::int64_t>(timer_.elapsedMs([clock] { return clock->milliseconds(); }));
}

StatusMessage Game::laidTileMessage(GameChanges& c) {
    settleCounts();
    if (puzzle_ && !solvedMs_ && board_.tilesPlaced == board_.tilesNeeded && puzzleInPlay() == timedPuzzle_) {
        solvedMs_ = puzzleTimeMs();
        followTimer();
        // The day solved is left to the front-end's clock (stampedOn()).
        c.solved = PuzzleSolved{*puzzle_, *solvedMs_, hints_, std::nullopt, false};
    }
    return tileCountMessage();
}

void Game::followTimer() {
    std::optional<PuzzleInPlay> now = puzzleInPlay();
    if (now != timedPuzzle_) {
        timedPuzzle_ = std::move(now);
        timer_.restart();
        hints_ = 0;
        solvedMs_.reset();
    }
    SearchClock* clock = clock_;
    timer_.run(shown_ && puzzle_ && !solvedMs_, [clock] { return clock->milliseconds(); });
}

}  // namespace vullo
