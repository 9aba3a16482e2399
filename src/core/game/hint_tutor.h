// The hint as it teaches in a puzzle (core/puzzle/reasoning.h). The tutor
// owns what its lessons leave: the cells the last hint marked, the
// deduction it named and the board it named it on; the tiles the hints
// crossed out in this puzzle; and the puzzle's one covering, against which
// the player's tiles are checked. The covering is the one the puzzle was
// made with; for a puzzle taken back without it (from the history, or from
// a saved game) it is found once, from the given tiles, when the puzzle
// comes back.
//
// The tutor never changes the board: it says what the hint does (lay a
// tile, say something, or leave the hint to the free board's rule) and the
// game does it.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/board/board.h"
#include "core/board/cell_flags.h"
#include "core/game/board_view.h"
#include "core/game/status_message.h"
#include "core/puzzle/reasoning.h"

namespace vullo {

class HintTutor {
public:
    // What a hint does.
    struct Step {
        enum class Kind {
            freeBoard,  // no lesson: the free board's hint (lay the next tile of a covering)
            lay,        // lay `tile`
            say,        // the board stays; the status line says `status`
        };
        Kind kind = Kind::say;
        Tile tile{};
        StatusMessage status{};
    };

    // Forgets the marks, the named deduction, the crossed tiles and the
    // covering: the puzzle they were of has left the game.
    void forget();
    // The covering of the puzzle in play: the tiles that complete its given
    // tiles (none: the rules teach nothing, and the hint is the free
    // board's).
    void keepCovering(std::optional<std::vector<Tile>> covering) { covering_ = std::move(covering); }
    // Finds the covering of a puzzle taken back without it, from the board
    // with only its green tile and given tiles: kept when the board has one,
    // else none.
    void findCovering(const BoardModel& givenOnly);
    const std::optional<std::vector<Tile>>& covering() const { return covering_; }

    // The hint on the board of the puzzle in play, whose given tiles are
    // the cells flagged in `given`: a player's tile that is not in the
    // covering is marked and named; else the second hint on the board a
    // deduction was named on lays its tile or crosses it out; else the
    // first deduction the rules find is marked and named.
    Step next(const BoardModel& board, const CellFlags& given);

    // Draws the marks and the crossed tiles over the view of the board.
    // The marks go once the board differs from the one they were made on;
    // a crossed tile shows while its three cells are empty.
    void draw(const BoardModel& board, BoardView& view);

private:
    std::optional<Deduction> named_;
    BoardModel namedOn_;
    std::vector<Cell> marked_;
    std::vector<Tile> crossed_;
    std::optional<std::vector<Tile>> covering_;
};

}  // namespace vullo
