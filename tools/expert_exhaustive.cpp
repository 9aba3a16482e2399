// (d) Every board with one covering, of each covering taken: the search
// that can say none needs rule D rather than that none was met.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/covering/covering_count.h"
#include "core/covering/random_covering.h"
#include "core/search/coverable_cells.h"
#include "expert_strategies.h"

namespace vullo {
namespace {

// Calls visit with every covering of the board (its tiles laid), the
// first empty cell in reading order taking a horizontal tile, then a
// vertical one; stops when visit says so.
void forEachCovering(BoardModel& b, const std::function<bool(const BoardModel&)>& visit) {
    bool going = true;
    std::function<void()> fill = [&] {
        u8 x = 1;
        u8 y = 1;
        if (!b.findEmpty(x, y)) {
            going = visit(b);
            return;
        }
        for (const char kind : {kindH, kindV}) {
            if (!going) return;
            if (kind == kindH ? !b.fitsH(x, y) : !b.fitsV(x, y)) continue;
            b.layTile(kind, x, y);
            fill();
            b.liftTile(kind, x, y);
        }
    };
    fill();
}

// Whether A to C finish the board (which has one covering).
bool finishedByC(const BoardModel& b) {
    const int grade = gradeOf(b, 3);
    return grade >= 1 && grade <= 3;
}

// Every puzzle of the covering: the given tiles lifted in every subset
// whose board keeps one covering (a subset that leaves more keeps more
// when more go, so its supersets are skipped). Each is graded up to C,
// and one A to C do not finish goes to the log's measure (D). Says
// whether the whole covering was gone through.
bool everyPuzzleOf(const BoardModel& covered, ExpertLog& log, ExhaustiveCounts& counts) {
    CoveringPuzzle p = CoveringPuzzle::allGiven(covered);
    BoardModel board = covered;
    bool whole = true;
    std::function<void(std::size_t)> liftFrom = [&](std::size_t from) {
        for (std::size_t i = from; i < p.tiles.size() && whole; ++i) {
            const Tile& t = p.tiles[i];
            board.liftTile(t.kind, t.x, t.y);
            p.given[i] = false;
            ++counts.boards;
            if (coveringsUpToTwo(board, covered) == Coverings::one) {
                ++counts.oneCovering;
                if (!finishedByC(board)) {
                    ++counts.beyondC;
                    log.measure(p);
                }
                liftFrom(i + 1);
            }
            p.given[i] = true;
            board.layTile(t.kind, t.x, t.y);
            if ((counts.boards & 0xfff) == 0) {
                log.tick();
                whole = !log.timeUp();
            }
        }
    };
    liftFrom(0);
    return whole;
}

}  // namespace

void searchEveryPuzzle(const ExpertSearchOptions& options, ExpertLog& log, ExhaustiveCounts& counts) {
    const int dim = options.dim;
    // The green cells up to the board's turns and mirrors.
    const CellFlags coverable = coverableGreenCells(dim);
    std::vector<BoardModel> greens;
    std::uint64_t all = 0;
    for (int y = 1; 2 * y <= dim + 1; ++y)
        for (int x = 1; x <= y; ++x)
            if (coverable[x - 1][y - 1]) {
                BoardModel b = emptyBoardOfSize(static_cast<u8>(dim));
                b.setGreen(x, y);
                all += countCoverings(b);
                greens.push_back(b);
            }
    counts.coveringsOfSize = all;
    std::uint64_t number = 0;
    auto take = [&](const BoardModel& covered) {
        if (counts.allCoverings &&
            number++ % static_cast<std::uint64_t>(options.parts) != static_cast<std::uint64_t>(options.part))
            return true;
        log.countTry();
        if (!everyPuzzleOf(covered, log, counts)) return false;
        ++counts.coveringsDone;
        return !log.timeUp();
    };
    if (all <= options.everyCoveringsUpTo) {
        counts.allCoverings = true;
        for (BoardModel& green : greens)
            if (!log.timeUp()) forEachCovering(green, take);
        return;
    }
    // Too many to go through: coverings drawn at random, each whole.
    PuzzleRandom random(options.seed);
    while (!log.timeUp()) {
        BoardModel b = greens[static_cast<std::size_t>(random.below(greens.size()))];
        for (const Tile& t : randomCovering(b, random).value_or(std::vector<Tile>{})) b.layTile(t.kind, t.x, t.y);
        if (!take(b)) return;
    }
}

}  // namespace vullo
