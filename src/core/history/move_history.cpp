/*
 * Keeps undo steps as packed differences in two rings, one of step records and one of 16-bit
 * values, beside a single full board, tip_, which stands after the last step done. Recording
 * throws away the undone steps, then packs the new change at the back of both rings, dropping
 * steps from the front when room runs out. Undo and redo unpack one step and turn tip_ in place.
 * As tip_ must match done_, steps given through append() need settle() before undo or redo.
 */
#include "core/history/move_history.h"

#include <atomic>
#include <cassert>

namespace vullo {

namespace {

constexpr std::uint16_t givenBit = 0x200;

// Only the anchor cell is looked at, which is enough because given cells come as whole tiles; the
// range test guards the array index.
bool givenIn(const std::optional<PuzzleInPlay>& puzzle, const Tile& t) {
    return puzzle && t.x >= 1 && t.y >= 1 && t.x <= maxDim && t.y <= maxDim && puzzle->given[t.x - 1][t.y - 1];
}

// Both coordinates must fit in four bits, or they would run into the neighbouring bits. A vertical
// tile at x 3, y 5 packs to 0x153, and to 0x353 when it is given.
std::uint16_t packTile(const Tile& t, bool given) {
    return static_cast<std::uint16_t>(t.x | t.y << 4 | (t.kind == kindV ? 0x100 : 0) | (given ? givenBit : 0));
}

Tile unpackTile(std::uint16_t p) {
    return {(p & 0x100) ? kindV : kindH, static_cast<u8>(p & 0xF), static_cast<u8>((p >> 4) & 0xF)};
}

// A side's puzzle in five values: present | dim << 1 | level << 5 |
// generator << 7, then
// the seed from its lowest 16 bits up. Its given cells come with the tiles.
template <class Push>
void packPuzzle(const std::optional<PuzzleInPlay>& puzzle, Push push) {
    // Without a puzzle the name is zeros, but five values are still pushed, since entries() counts
    // a fixed number for a step that switches games. Dim 8, level 2 and generator 1 give a head of
    // 1 + 16 + 64 + 128 = 209.
    const PuzzleName name = puzzle ? puzzle->name : PuzzleName{0, 0, 0};
    push(static_cast<std::uint16_t>((puzzle ? 1 : 0) | (name.dim & 0xF) << 1 | (name.level & 0x3) << 5 |
                                    (name.generator & 0xF) << 7));
    for (int k = 0; k < 4; ++k) push(static_cast<std::uint16_t>(name.seed >> (16 * k)));
}

template <class At>
std::optional<PuzzleInPlay> unpackPuzzle(At at) {
    const std::uint16_t head = at(0);
    if (!(head & 1)) return std::nullopt;
    PuzzleInPlay puzzle;
    puzzle.name.dim = static_cast<u8>((head >> 1) & 0xF);
    puzzle.name.level = static_cast<u8>((head >> 5) & 0x3);
    puzzle.name.generator = static_cast<u8>((head >> 7) & 0xF);
    puzzle.name.seed = 0;
    for (int k = 0; k < 4; ++k) puzzle.name.seed |= std::uint64_t{at(1 + k)} << (16 * k);
    return puzzle;
}

void markGiven(std::optional<PuzzleInPlay>& puzzle, const Tile& t) {
    if (puzzle) forTileCells(t, [&](int x, int y, u8) { puzzle->given[x - 1][y - 1] = true; });
}

}  // namespace

void MoveHistory::push(const BoardModel& before, const BoardModel& after) {
    push(StepChange::between(before, after), after);
}

void MoveHistory::push(const StepChange& step, const BoardModel& after) {
    // Undone steps go first, as store() appends at the back and would put the new step behind
    // them. tip_ moves on even when store() finds no room; done_ is then 0, so nothing can be
    // undone.
    dropUndone();
    store(step);
    tip_ = after;
}

bool MoveHistory::amendLast(const BoardModel& after) {
    if (!canUndo()) return false;
    dropUndone();
    // With the undone steps gone, the last step done is also steps_.back(). Undoing it on a copy
    // of tip_ gives the board it started from, and the amended step is measured from there.
    BoardModel before = tip_;
    [[maybe_unused]] const bool undone = step(done_ - 1).undo(before);
    assert(undone);
    tiles_.popBack(entries(steps_.back()));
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
    if (p.greenPlaced & switchFlag) {
        // The puzzles must be unpacked before the tiles, because markGiven() does nothing while
        // its side has no puzzle.
        const std::size_t names = first + p.lifted + p.laid;
        s.switchesGame = true;
        s.puzzleBefore = unpackPuzzle([&](std::size_t k) { return tiles_[names + k]; });
        s.puzzleAfter = unpackPuzzle([&](std::size_t k) { return tiles_[names + puzzleEntries + k]; });
    }
    for (std::size_t k = 0; k < p.lifted; ++k) {
        const std::uint16_t packed = tiles_[first + k];
        s.lift(unpackTile(packed));
        if (packed & givenBit) markGiven(s.puzzleBefore, unpackTile(packed));
    }
    for (std::size_t k = 0; k < p.laid; ++k) {
        const std::uint16_t packed = tiles_[first + p.lifted + k];
        s.lay(unpackTile(packed));
        if (packed & givenBit) markGiven(s.puzzleAfter, unpackTile(packed));
    }
    return s;
}

std::uint64_t MoveHistory::newLineage() {
    static std::atomic<std::uint64_t> lineages{0};
    return ++lineages;
}

std::size_t MoveHistory::firstStepAfter(std::uint32_t serial) const {
    std::size_t low = 0;
    std::size_t high = steps_.size();
    // Serials rise along the ring, so the range can be halved. With serials 4, 5, 7 and 5 asked
    // for, low moves to 2, then high comes down to 2, and the answer is step 2.
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (steps_[middle].serial > serial)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

void MoveHistory::append(const StepChange& step) {
    store(step);
    done_ = steps_.size();
}

void MoveHistory::settle(std::size_t done, const BoardModel& now) {
    done_ = done < steps_.size() ? done : steps_.size();
    tip_ = now;
}

bool MoveHistory::store(const StepChange& s) {
    if (steps_.size() >= maxSteps) dropOldest();
    const std::size_t tiles = std::size_t{s.liftedCount} + s.laidCount + (s.switchesGame ? 2 * puzzleEntries : 0);
    // Dropping the oldest step frees places in both rings, so the loop ends with room for the new
    // step or with no step left to drop.
    while (!steps_.makeRoom(1) || !tiles_.makeRoom(tiles)) {
        if (steps_.empty()) return false;
        dropOldest();
    }
    Packed p{};
    p.firstTile = static_cast<std::uint32_t>(tilesFront_ + tiles_.size());
    p.lifted = s.liftedCount;
    p.laid = s.laidCount;
    p.dimIndices = static_cast<u8>(s.dimIndexBefore | s.dimIndexAfter << 4);
    p.greenPlaced = static_cast<u8>((s.greenBefore.placed ? 1 : 0) | (s.greenAfter.placed ? 2 : 0) |
                                    (s.switchesGame ? switchFlag : 0));
    p.greenBeforeX = s.greenBefore.x;
    p.greenBeforeY = s.greenBefore.y;
    p.greenAfterX = s.greenAfter.x;
    p.greenAfterY = s.greenAfter.y;
    p.serial = ++serial_;
    const bool sw = s.switchesGame;
    // The order written here (lifted, laid, puzzle before, puzzle after) is the one step() reads
    // back.
    for (const Tile& t : s.liftedTiles()) tiles_.pushBack(packTile(t, sw && givenIn(s.puzzleBefore, t)));
    for (const Tile& t : s.laidTiles()) tiles_.pushBack(packTile(t, sw && givenIn(s.puzzleAfter, t)));
    if (sw) {
        const auto push = [this](std::uint16_t v) { tiles_.pushBack(v); };
        packPuzzle(s.puzzleBefore, push);
        packPuzzle(s.puzzleAfter, push);
    }
    steps_.pushBack(p);
    done_ = steps_.size();
    return true;
}

void MoveHistory::dropOldest() {
    const std::size_t tiles = entries(steps_[0]);
    tiles_.popFront(tiles);
    // Moving the front number by as many values as were popped keeps the firstTile of the
    // remaining steps valid.
    tilesFront_ += static_cast<std::uint32_t>(tiles);
    steps_.popFront();
    ++dropped_;
    if (done_ > 0) --done_;
}

void MoveHistory::dropUndone() {
    while (steps_.size() > done_) {
        tiles_.popBack(entries(steps_.back()));
        steps_.popBack();
    }
}

}  // namespace vullo
