// One step of the undo history as what it changed, not as two boards: the
// tiles it lifted and the tiles it laid, and the size and the green tile
// before and after it. A step turns the board before it into the board
// after it (redo) and back (undo), each in time proportional to the tiles
// it names; a change of size names every tile of the board it empties.
//
// A step that replaces the game in play (a puzzle set out or ended) names
// every tile of the board before it and after it, and the puzzle of each
// side with its given tiles, so that undo brings the earlier game back
// whole and redo the later one.
//
// Both directions check that the board is the one the step starts from
// and that every tile lands on empty cells of the board, so a step read
// from elsewhere cannot make a board that breaks the rules: a refusal
// (false) leaves the board half changed, and callers then drop it.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "core/board/board.h"
#include "core/history/puzzle_in_play.h"

namespace vullo {

// Where the green tile is, or was last while it is off the board.
struct GreenSpot {
    bool placed = false;
    u8 x = 0;
    u8 y = 0;
    friend bool operator==(const GreenSpot&, const GreenSpot&) = default;
};

GreenSpot greenOf(const BoardModel& board);

struct StepChange {
    u8 dimIndexBefore = 0;
    u8 dimIndexAfter = 0;
    GreenSpot greenBefore;
    GreenSpot greenAfter;
    std::array<Tile, maxTiles> lifted{};
    std::array<Tile, maxTiles> laid{};
    u8 liftedCount = 0;
    u8 laidCount = 0;
    // The step replaces the game in play; then the puzzles before and
    // after it (none: a free board), whose given tiles are among the tiles
    // it lifts and lays.
    bool switchesGame = false;
    std::optional<PuzzleInPlay> puzzleBefore;
    std::optional<PuzzleInPlay> puzzleAfter;

    std::span<const Tile> liftedTiles() const { return {lifted.data(), liftedCount}; }
    std::span<const Tile> laidTiles() const { return {laid.data(), laidCount}; }
    // Adds a tile; false when the list is full already.
    bool lift(const Tile& t) { return add(lifted, liftedCount, t); }
    bool lay(const Tile& t) { return add(laid, laidCount, t); }

    // The change from one board to another. Precondition: both keep the
    // board rules and hold nothing off their square in play.
    static StepChange between(const BoardModel& before, const BoardModel& after);
    // The step from one game to another: every tile of each board, and
    // their puzzles. The same precondition, and each puzzle's given cells
    // are whole tiles of its board.
    static StepChange switchBetween(const BoardModel& before, const std::optional<PuzzleInPlay>& puzzleBefore,
                                    const BoardModel& after, const std::optional<PuzzleInPlay>& puzzleAfter);

    // Whether the step leaves the board as it was.
    bool changesNothing() const;

    // The board before the step becomes the board after it, or back. The
    // tile counters are left alone.
    bool redo(BoardModel& board) const;
    bool undo(BoardModel& board) const;

    friend bool operator==(const StepChange& a, const StepChange& b);

private:
    static bool add(std::array<Tile, maxTiles>& list, u8& count, const Tile& t) {
        if (count >= list.size()) return false;
        list[count++] = t;
        return true;
    }
};

}  // namespace vullo
