// The undo history: every change a player made to the board, each kept as
// what it changed (step_change.h), not as whole boards, across games: a
// step that replaces the game in play keeps the whole earlier game (its
// board and puzzle), and the steps before it are that game's own history.
// It holds the most recent steps only: at most maxSteps of them, and at
// most maxTileChanges tiles named by all of them together, a game kept
// by a step counting the tiles of its board and its puzzle's name as
// tiles; beyond either bound, and whenever memory for more is not to be
// had, the oldest steps go. Undo and redo take time in proportion to the
// tiles a step names.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/board/board.h"
#include "core/history/bounded_ring.h"
#include "core/history/step_change.h"

namespace vullo {

class MoveHistory {
public:
    static constexpr std::size_t maxSteps = 100'000;
    // Enough for maxSteps of laying or lifting one tile ten times over; a
    // history of searches and clears on large boards keeps fewer steps.
    static constexpr std::size_t maxTileChanges = std::size_t{1} << 20;

    MoveHistory() = default;

    // Records a change; the steps that were undone before it are dropped.
    // Precondition for push and amendLast: the boards keep the board rules
    // and hold nothing off their square in play.
    void push(const BoardModel& before, const BoardModel& after);
    // Records a step given as its change (a switch of games), which ends
    // at `after`; the same precondition.
    void push(const StepChange& step, const BoardModel& after);
    // Makes the last step end at `after` instead (a drag that goes on). A
    // step that then changes nothing is dropped: returns whether it stays.
    // Precondition: the last step does not switch games.
    bool amendLast(const BoardModel& after);

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    // The board to go back to (before the last step done), or nullptr.
    const BoardModel* undo();
    // The board to go forward to (after the next step undone), or nullptr.
    const BoardModel* redo();

    // The board after the last step done, or nullptr when none is: the
    // board a game shows whenever it has recorded every change.
    const BoardModel* lastDone() const { return done_ > 0 ? &tip_ : nullptr; }

    std::size_t steps() const { return steps_.size(); }
    std::size_t stepsDone() const { return done_; }
    // Step i, counted from the oldest one kept.
    StepChange step(std::size_t i) const;

    // A history given step by step (a saved game read back): appends a
    // step, after the oldest ones when the bounds are reached, then says
    // how many are done and what the board after the last done one is.
    // The steps are taken as they come; checking that they fit the board
    // is the caller's (StepChange's undo and redo do).
    void append(const StepChange& step);
    void settle(std::size_t done, const BoardModel& now);

    // What a keeper of the history needs to write only what changed. Each
    // step gets a serial as it is stored (a step amended is stored anew),
    // so the serials rise from the oldest step to the newest; a copy keeps
    // them and its lineage, while a history made afresh (a saved game read
    // back) has a lineage of its own, never seen before in the process.
    std::uint64_t lineage() const { return lineage_; }
    std::uint32_t lastSerial() const { return serial_; }
    // The first step stored after the serial `serial` was, counted from
    // the oldest one kept (steps() when none is).
    std::size_t firstStepAfter(std::uint32_t serial) const;
    // How many of the oldest steps the bounds have dropped so far: step i
    // is the step numbered dropped() + i since the history began.
    std::uint64_t dropped() const { return dropped_; }

    // The memory the history holds, in bytes.
    std::size_t bytes() const { return sizeof(*this) + steps_.bytes() + tiles_.bytes(); }

private:
    // A step as it is kept: its tiles lie in tiles_, lifted ones first,
    // from the tile numbered firstTile on.
    struct Packed {
        std::uint32_t firstTile;
        u8 lifted;
        u8 laid;
        u8 dimIndices;   // before | after << 4
        u8 greenPlaced;  // 1 before, 2 after; switchFlag: the step switches games
        u8 greenBeforeX, greenBeforeY, greenAfterX, greenAfterY;
        std::uint32_t serial;
    };
    // A tile as it is kept: x | y << 4, 0x100 for a vertical one, 0x200
    // for a puzzle's given tile. A step that switches games keeps, after
    // its tiles, the puzzle of each side in puzzleEntries values.
    using PackedTile = std::uint16_t;
    static constexpr u8 switchFlag = 4;
    static constexpr std::size_t puzzleEntries = 5;
    // The values a step keeps in tiles_.
    static std::size_t entries(const Packed& p) {
        return std::size_t{p.lifted} + p.laid + ((p.greenPlaced & switchFlag) ? 2 * puzzleEntries : 0);
    }

    // Keeps a step after the last one; false when not even an empty
    // history has room for it.
    bool store(const StepChange& step);
    void dropOldest();
    void dropUndone();
    std::size_t tileIndex(const Packed& p) const { return static_cast<std::uint32_t>(p.firstTile - tilesFront_); }

    BoundedRing<Packed> steps_{maxSteps};
    BoundedRing<PackedTile> tiles_{maxTileChanges};
    // The number of the tile at the front of tiles_ (it wraps).
    std::uint32_t tilesFront_ = 0;
    std::size_t done_ = 0;
    std::uint64_t lineage_ = newLineage();
    std::uint32_t serial_ = 0;
    std::uint64_t dropped_ = 0;
    static std::uint64_t newLineage();
    // The board after the last step done.
    BoardModel tip_;
};

}  // namespace vullo
