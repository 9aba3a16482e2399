/*
 * Holds a puzzle as a full covering with a flag for each tile, and grades it. A move changes only
 * the flags; board() then rebuilds the position by lifting the tiles that are not given. measure()
 * first demands a single covering and then applies the rules from the easiest up, so its cost
 * falls mainly on boards that pass the count.
 */
#include "expert_moves.h"

#include <algorithm>
#include <cstddef>

#include "core/covering/covering_count.h"

namespace vullo {

// Equal puzzles give false both ways, so this can serve as a strict ordering for a sort.
bool harder(const Hardness& a, const Hardness& b) {
    if (a.grade != b.grade) return a.grade > b.grade;
    if (a.topDeductions != b.topDeductions) return a.topDeductions > b.topDeductions;
    return a.laidBefore > b.laidBefore;
}

// Grade 4 with 3 deductions and 12 tiles laid before scores 40312.
double hardnessScore(const Hardness& h) {
    // A board has fewer than 100 tiles, so no term reaches the next.
    return h.grade * 10000.0 + h.topDeductions * 100.0 + std::min(h.laidBefore, 99);
}

// Only a tile's left or top cell is matched, so each tile is listed once, in reading order.
CoveringPuzzle CoveringPuzzle::allGiven(const BoardModel& covered) {
    CoveringPuzzle p;
    p.covering = covered;
    for (int y = 1; y <= covered.dim; ++y)
        for (int x = 1; x <= covered.dim; ++x)
            if (const u8 code = covered.cell(x, y); code == cellHLeft || code == cellVTop)
                p.tiles.push_back(*tileOfCode(code, x, y));
    p.given.assign(p.tiles.size(), true);
    return p;
}

// The tiles are listed from the finished covering, so their order does not depend on which are
// given.
CoveringPuzzle CoveringPuzzle::fromPuzzle(const BoardModel& board, const std::vector<Tile>& toLay) {
    BoardModel covered = board;
    for (const Tile& t : toLay) covered.layTile(t.kind, t.x, t.y);
    CoveringPuzzle p = allGiven(covered);
    for (std::size_t i = 0; i < p.tiles.size(); ++i)
        p.given[i] = std::find(toLay.begin(), toLay.end(), p.tiles[i]) == toLay.end();
    return p;
}

BoardModel CoveringPuzzle::board() const {
    BoardModel b = covering;
    for (std::size_t i = 0; i < tiles.size(); ++i)
        if (!given[i]) b.liftTile(tiles[i].kind, tiles[i].x, tiles[i].y);
    b.resetTileCount();
    return b;
}

int CoveringPuzzle::givenCount() const { return static_cast<int>(std::count(given.begin(), given.end(), true)); }

// One character a tile, such as "101"; keys are comparable only between puzzles of the same
// covering.
std::string CoveringPuzzle::key() const {
    std::string k(given.size(), '0');
    for (std::size_t i = 0; i < given.size(); ++i)
        if (given[i]) k[i] = '1';
    return k;
}

Verdict measure(const CoveringPuzzle& puzzle) {
    Verdict v;
    const BoardModel b = puzzle.board();
    // The count turns most boards away long before the rules would.
    if (coveringsUpToTwo(b, puzzle.covering) != Coverings::one) return v;
    v.oneCovering = true;
    // As gradeOf(), keeping what D adds to C.
    Reasoning r(b);
    int grade = gradeBeyondRules;
    for (int level = 1; level <= gradeTop; ++level) {
        const std::size_t laidBefore = r.laid().size();
        // Levels count from 1 and rules from 0. The same Reasoning is carried through the levels,
        // so whatever is laid at the top level is what the easier rules left undone.
        r.settle(static_cast<Rule>(level - 1));
        if (level == gradeTop) v.twoAheadLaid = r.laid().size() > laidBefore;
        if (r.covered()) {
            grade = level;
            break;
        }
        if (r.deadEnd()) return v;  // never with one covering
    }
    // hardness stays empty here, but oneCovering and twoAheadLaid keep what was found.
    if (grade > gradeTop) return v;
    const ReasoningDepth depth = depthOf(b, grade);
    v.hardness = Hardness{depth.grade, depth.topDeductions, depth.laidBefore, depth.givenTiles};
    return v;
}

namespace {

std::vector<std::size_t> indicesWhere(const std::vector<bool>& given, bool value) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < given.size(); ++i)
        if (given[i] == value) out.push_back(i);
    return out;
}

}  // namespace

// Both lists are taken before any flag changes, so the tile given back cannot be drawn for
// lifting. With two lifts the puzzle ends with one given tile fewer.
std::optional<CoveringPuzzle> swapMove(const CoveringPuzzle& puzzle, int lifts, PuzzleRandom& random) {
    std::vector<std::size_t> toLay = indicesWhere(puzzle.given, false);
    std::vector<std::size_t> givens = indicesWhere(puzzle.given, true);
    if (toLay.empty() || lifts < 1 || givens.size() < static_cast<std::size_t>(lifts)) return std::nullopt;
    CoveringPuzzle next = puzzle;
    next.given[toLay[static_cast<std::size_t>(random.below(toLay.size()))]] = true;
    for (int k = 0; k < lifts; ++k) {
        const std::size_t pick = static_cast<std::size_t>(random.below(givens.size()));
        next.given[givens[pick]] = false;
        // Removing the drawn index keeps one tile from being lifted twice, which would leave fewer
        // lifts than asked for.
        givens.erase(givens.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return next;
}

std::string describeGivens(const CoveringPuzzle& puzzle) {
    return "green=(" + std::to_string(puzzle.covering.greenX) + "," + std::to_string(puzzle.covering.greenY) +
           ") given=" + std::to_string(puzzle.givenCount());
}

}  // namespace vullo
