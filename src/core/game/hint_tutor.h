// The hint as it teaches in a puzzle (core/puzzle/reasoning.h). The tutor
// owns what its lessons leave: what the last hint shows (the tiles it
// outlines and the cells it marks), the deduction it named and the board
// it named it on, and how far the player has followed that deduction's
// chain; the tiles the hints crossed out in this puzzle; and the puzzle's
// one covering, against which the player's tiles are checked. The covering
// is the one the puzzle was made with; for a puzzle taken back without it
// (from the history, or from a saved game) it is found once, from the
// given tiles, when the puzzle comes back.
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
        // A step of a look-ahead's chain: part of the deduction named
        // before, not a hint of its own.
        bool inChain = false;
        // Whether the hint shows something new, and so counts as one: the
        // tile of a deduction named just before (laid or crossed out) is
        // that deduction's, not a hint of its own.
        bool counts = true;
    };

    // What a hint shows over the board: the tiles it outlines, the last
    // one the one it speaks of unless `lastIsEarlier`, and the cells it
    // marks.
    struct Shown {
        std::vector<Tile> outlined;
        bool lastIsEarlier = false;
        std::vector<Cell> marked;
        friend bool operator==(const Shown&, const Shown&) = default;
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
    // the cells flagged in `given`:
    // - a player's tile that is not in the covering is outlined and named,
    //   with the cell it leaves without a tile or the region it closes off
    //   marked, when the board shows one at once, else the one the rules
    //   (B to D) run into from it, the tiles they lay on the way outlined;
    // - else on the board a deduction was named on: a look-ahead's chain
    //   is shown a step a hint (the tile tried, each tile it forces, the
    //   dead end), then the tile is laid or crossed out;
    // - else the first deduction the rules find (A to D) is shown and named.
    Step next(const BoardModel& board, const CellFlags& given);

    // Whether a step of a look-ahead's chain shows now.
    bool inChain() const { return named_ && chainStep_ >= 0 && !chainLeft_; }
    // Leaves the chain: the deduction shows as when it was named, and the
    // next hint lays or crosses out its tile. Returns what the status line
    // says then.
    StatusMessage leaveChain();

    const Shown& shown() const { return shown_; }

    // Draws what the hint shows and the crossed tiles over the view of the
    // board. What the hint shows goes once the board differs from the one
    // it was made on; a crossed tile shows while its three cells are empty.
    void draw(const BoardModel& board, BoardView& view);

private:
    Step showChainStep();
    void showNamed();
    // Names the player's tile t, which lies on `alone` (the player's right
    // tiles and t) and belongs to no covering, when no dead end shows on
    // the board at once: the dead end the rules reach from it, if any.
    Step whyWrong(BoardModel alone, const Tile& t);

    std::optional<Deduction> named_;
    BoardModel namedOn_;
    // The step of the named deduction's chain shown: -1 none; 0 the tile
    // tried; 1 to n the chain's tiles; n + 1 the dead end.
    int chainStep_ = -1;
    // Escape left the chain: the next hint lays or crosses out the tile.
    bool chainLeft_ = false;
    Shown shown_;
    std::vector<Tile> crossed_;
    std::optional<std::vector<Tile>> covering_;
};

}  // namespace vullo
