/*
 * Keeps the puzzle in play and, separately, the puzzle that the time, hints and finish belong to.
 * take() changes only the first; follow() compares the two, resets the figures when they differ,
 * and then runs or stops the timer. finishOn() fixes the time and lets follow() stop the timer.
 */
#include "core/game/puzzle_session.h"

#include <utility>

namespace vullo {

void PuzzleSession::take(const std::optional<PuzzleInPlay>& puzzle) {
    name_ = puzzle ? std::optional(puzzle->name) : std::nullopt;
    given_ = puzzle ? puzzle->given : CellFlags{};
}

std::optional<PuzzleInPlay> PuzzleSession::kept() const {
    if (!name_) return std::nullopt;
    return PuzzleInPlay{*name_, given_};
}

BoardModel PuzzleSession::givenTilesOnly(const BoardModel& board) const {
    BoardModel given = board;
    for (int y = 1; y <= given.dim; ++y)
        for (int x = 1; x <= given.dim; ++x)
            if (tileOfCode(given.cell(x, y), x, y) && !given_[x - 1][y - 1]) given.cell(x, y) = cellEmpty;
    return given;
}

int PuzzleSession::givenTilesOn(const BoardModel& board) const {
    if (!name_) return 0;
    int tiles = 0;
    for (int y = 1; y <= board.dim; ++y)
        for (int x = 1; x <= board.dim; ++x) {
            const u8 code = board.cell(x, y);
            // A tile adds 1, not 3, because only its left or top cell counts.
            tiles += given_[x - 1][y - 1] && (code == cellHLeft || code == cellVTop);
        }
    return tiles;
}

void PuzzleSession::setShown(bool shown) {
    shown_ = shown;
    follow();
}

void PuzzleSession::follow() {
    std::optional<PuzzleInPlay> now = kept();
    if (now != followed_) {
        followed_ = std::move(now);
        timer_.restart();
        hints_ = 0;
        solvedMs_.reset();
    }
    SearchClock* clock = clock_;
    timer_.run(shown_ && name_ && !solvedMs_, [clock] { return clock->milliseconds(); });
}

std::int64_t PuzzleSession::timeMs() const {
    if (!name_) return 0;
    if (solvedMs_) return *solvedMs_;
    SearchClock* clock = clock_;
    return static_cast<std::int64_t>(timer_.elapsedMs([clock] { return clock->milliseconds(); }));
}

std::optional<PuzzleSolved> PuzzleSession::finishOn(const BoardModel& board) {
    // Without the last test, a puzzle taken since the last follow() would be finished with the
    // time and hints of the one before.
    if (!name_ || solvedMs_ || board.tilesPlaced != board.tilesNeeded || kept() != followed_) return std::nullopt;
    solvedMs_ = timeMs();
    // With solvedMs_ set, follow() finds the same puzzle, keeps its figures and stops the timer.
    follow();
    // The day solved is left to the front-end's clock (stampedOn()).
    return PuzzleSolved{*name_, *solvedMs_, hints_, std::nullopt, false};
}

}  // namespace vullo
