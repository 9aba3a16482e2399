/*
 * Records board changes as packed steps and replays them on one full board, tip_. A step's record
 * and its tiles sit in separate rings that grow and shrink together, so whatever removes a step
 * must remove its tiles as well. The number done_ splits the steps into done and undone, and tip_
 * has to move whenever it does.
 */
#include "core/move_history.h"

#include <cassert>

namespace vullo {

bool samePosition(const BoardModel& a, const BoardModel& b) {
    // The green coordinates count even while the green tile is off the board.
    return a.dimIndex == b.dimIndex && a.dim == b.dim && a.board == b.board && a.greenPlaced == b.greenPlaced &&
           a.greenX == b.greenX && a.greenY == b.greenY;
}

namespace {

std::uint16_t packTile(const Tile& t) {
    return static_cast<std::uint16_t>(t.x | t.y << 4 | (t.kind == kindV ? 0x100 : 0));
}

Tile unpackTile(std::uint16_t p) {
    return {(p & 0x100) ? kindV : kindH, static_cast<u8>(p & 0xF), static_cast<u8>((p >> 4) & 0xF)};
}

}  // namespace

void MoveHistory::push(const BoardModel& before, const BoardModel& after) {
    dropUndone();
    store(StepChange::between(before, after));
    tip_ = after;
}

bool MoveHistory::amendLast(const BoardModel& after) {
    if (!canUndo()) return false;
    dropUndone();
    BoardModel before = tip_;
    [[maybe_unused]] const bool undone = step(done_ - 1).undo(before);
    assert(undone);
    // This refers into the ring, so its counts are used before the step is popped.
    const Packed& last = steps_.back();
    tiles_.popBack(last.lifted + last.laid);
    steps_.popBack();
    done_ = steps_.size();
    if (samePosition(before, after)) {
        tip_ = before;
        return false;
    }
    tip_ = after;
    return store(StepChange::between(before, after));
}

const BoardModel* MoveHistory::undo() {
    if (!canUndo()) return nullptr;
    // Lowering done_ first makes it the index wanted: with 3 done, step 2 is turned back and 2
    // remain. The call stands outside the assert so that it also runs where asserts are compiled
    // out.
    [[maybe_unused]] const bool undone = step(--done_).undo(tip_);
    assert(undone);
    return &tip_;
}

const BoardModel* MoveHistory::redo() {
    if (!canRedo()) return nullptr;
    [[maybe_unused]] const bool redone = step(done_++).redo(tip_);
    assert(redone);
    return &tip_;
}

StepChange MoveHistory::step(std::size_t i) const {
    const Packed& p = steps_[i];
    StepChange s;
    s.dimIndexBefore = p.dimIndices & 0xF;
    s.dimIndexAfter = p.dimIndices >> 4;
    s.greenBefore = {(p.greenPlaced & 1) != 0, p.greenBeforeX, p.greenBeforeY};
    s.greenAfter = {(p.greenPlaced & 2) != 0, p.greenAfterX, p.greenAfterY};
    const std::size_t first = tileIndex(p);
    for (std::size_t k = 0; k < p.lifted; ++k) s.lift(unpackTile(tiles_[first + k]));
    for (std::size_t k = 0; k < p.laid; ++k) s.lay(unpackTile(tiles_[first + p.lifted + k]));
    return s;
}

void MoveHistory::append(const StepChange& step) {
    store(step);
    done_ = steps_.size();
}

void MoveHistory::settle(std::size_t done, const BoardModel& now) {
    // Cut to the steps kept, so that done_ cannot point past the end.
    done_ = done < steps_.size() ? done : steps_.size();
    tip_ = now;
}

bool MoveHistory::store(const StepChange& s) {
    if (steps_.size() >= maxSteps) dropOldest();
    const std::size_t tiles = std::size_t{s.liftedCount} + s.laidCount;
    while (!steps_.makeRoom(1) || !tiles_.makeRoom(tiles)) {
        if (steps_.empty()) return false;
        dropOldest();
    }
    Packed p{};
    // The number runs on past dropped tiles and may wrap. With tilesFront_ 10 and 4 tiles held it
    // is 14; once 3 tiles are dropped, the tile's place in the ring is 14 - 13 = 1.
    p.firstTile = static_cast<std::uint32_t>(tilesFront_ + tiles_.size());
    p.lifted = s.liftedCount;
    p.laid = s.laidCount;
    p.dimIndices = static_cast<u8>(s.dimIndexBefore | s.dimIndexAfter << 4);
    p.greenPlaced = static_cast<u8>((s.greenBefore.placed ? 1 : 0) | (s.greenAfter.placed ? 2 : 0));
    p.greenBeforeX = s.greenBefore.x;
    p.greenBeforeY = s.greenBefore.y;
    p.greenAfterX = s.greenAfter.x;
    p.greenAfterY = s.greenAfter.y;
    for (const Tile& t : s.liftedTiles()) tiles_.pushBack(packTile(t));
    for (const Tile& t : s.laidTiles()) tiles_.pushBack(packTile(t));
    steps_.pushBack(p);
    done_ = steps_.size();
    return true;
}

void MoveHistory::dropOldest() {
    const Packed& oldest = steps_[0];
    const std::size_t tiles = std::size_t{oldest.lifted} + oldest.laid;
    tiles_.popFront(tiles);
    tilesFront_ += static_cast<std::uint32_t>(tiles);
    steps_.popFront();
    if (done_ > 0) --done_;
}

void MoveHistory::dropUndone() {
    // Goes from the newest step back, so the tiles at the back of the ring belong to the step
    // being dropped.
    while (steps_.size() > done_) {
        const Packed& last = steps_.back();
        tiles_.popBack(std::size_t{last.lifted} + last.laid);
        steps_.popBack();
    }
}

}  // namespace vullo
