// The puzzle in play as the game plays it: its name and the cells of its
// given tiles, and what the puzzle has cost the player so far: its time,
// which runs while the game is shown and the puzzle is unfinished, the
// hints asked in it, and its time when the player finished it.
//
// The time, the hints and the finish belong to the puzzle follow() last
// saw in play: taking another puzzle starts them afresh only at the next
// follow(), which the game calls at the end of every input. Until then they
// still speak of the puzzle the input began with (a status line made on
// the way, as undo makes one, reads them so).
#pragma once

#include <cstdint>
#include <optional>

#include "core/board/board.h"
#include "core/board/cell_flags.h"
#include "core/game/puzzle_timer.h"
#include "core/history/puzzle_in_play.h"
#include "core/puzzle/play_record.h"
#include "core/puzzle/puzzle_name.h"
#include "core/search/search_clock.h"

namespace vullo {

class PuzzleSession {
public:
    // The clock times the puzzles; it must outlive the session.
    explicit PuzzleSession(SearchClock& clock) : clock_(&clock) {}

    // Takes the puzzle in play: its name and the cells of its given tiles,
    // [x - 1][y - 1], whole tiles of the board in play. None: no puzzle.
    void take(const std::optional<PuzzleInPlay>& puzzle);
    void end() { take(std::nullopt); }

    bool inPlay() const { return name_.has_value(); }
    const std::optional<PuzzleName>& name() const { return name_; }
    // The cells of the given tiles (none without a puzzle).
    const CellFlags& given() const { return given_; }
    // The puzzle in play as the history keeps it.
    std::optional<PuzzleInPlay> kept() const;
    // Whether (x, y) is a cell of a given tile of the board in play.
    bool isGiven(const BoardModel& board, int x, int y) const {
        return name_ && board.inBoard(x, y) && given_[x - 1][y - 1];
    }
    // The board with only the given tiles and the green tile.
    BoardModel givenTilesOnly(const BoardModel& board) const;
    // The given tiles that lie on the board (none without a puzzle).
    int givenTilesOn(const BoardModel& board) const;

    // Whether the game is shown: the time runs only while it is.
    void setShown(bool shown);
    // Starts the time, the hints and the finish afresh when another puzzle
    // is in play than the one followed last, and runs or stops the time as
    // the session now stands.
    void follow();
    // The time the puzzle has run in milliseconds (0 without one), the
    // hints asked in it and its time when the player finished it.
    std::int64_t timeMs() const;
    int hints() const { return hints_; }
    const std::optional<std::int64_t>& solvedMs() const { return solvedMs_; }
    // A hint asked: it counts while a puzzle is in play and unfinished.
    void countHint() {
        if (name_ && !solvedMs_) ++hints_;
    }
    // The player has laid a tile on the board (its counts settled): when
    // the tile filled the puzzle followed, and it was not finished yet, its
    // time stops there and the answer is the finish, for the record.
    std::optional<PuzzleSolved> finishOn(const BoardModel& board);

private:
    SearchClock* clock_;
    std::optional<PuzzleName> name_;
    CellFlags given_{};
    bool shown_ = true;
    // The puzzle the time, the hints and the finish are of.
    std::optional<PuzzleInPlay> followed_;
    PuzzleTimer timer_;
    int hints_ = 0;
    std::optional<std::int64_t> solvedMs_;
};

}  // namespace vullo
