#include "core/puzzle/puzzle.h"

#include <algorithm>
#include <utility>

#include "core/search/coverable_cells.h"
#include "core/covering/covering_count.h"
#include "core/board/puzzle_random.h"
#include "core/covering/random_covering.h"
#include "core/puzzle/reasoning.h"

namespace vullo {
namespace {

// The cells where the green tile can lie, in reading order.
std::vector<std::pair<int, int>> greenCells(int dim) {
    const CellFlags coverable = coverableGreenCells(dim);
    std::vector<std::pair<int, int>> cells;
    for (int y = 1; y <= dim; ++y)
        for (int x = 1; x <= dim; ++x)
            if (coverable[x - 1][y - 1]) cells.emplace_back(x, y);
    return cells;
}

template <class T>
void shuffle(std::vector<T>& items, PuzzleRandom& random) {
    for (std::size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[static_cast<std::size_t>(random.below(i))]);
}

}  // namespace

int tilesToLayAtLevel(int level, int tiles) {
    if (level <= 1) return (tiles + 1) / 3;
    if (level == 2) return (2 * tiles + 1) / 3;
    return tiles;
}

namespace {

void sortToLay(std::vector<Tile>& tiles) {
    std::sort(tiles.begin(), tiles.end(),
              [](const Tile& a, const Tile& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
}

// The first generator: a share of the covering's tiles taken away, each
// only if exactly one covering still completes the board.
Puzzle makeFirstPuzzle(PuzzleName name) {
    PuzzleRandom random(name.seed);

    Puzzle puzzle{name, emptyBoardOfSize(name.dim), {}};
    BoardModel& board = puzzle.board;
    const auto cells = greenCells(name.dim);
    const auto [gx, gy] = cells[static_cast<std::size_t>(random.below(cells.size()))];
    board.setGreen(gx, gy);

    // The green cell has a covering, so one is drawn.
    std::vector<Tile> tiles = randomCovering(board, random).value_or(std::vector<Tile>{});
    for (const Tile& t : tiles) board.layTile(t.kind, t.x, t.y);

    const int wanted = tilesToLayAtLevel(name.level, static_cast<int>(tiles.size()));
    shuffle(tiles, random);
    for (const Tile& t : tiles) {
        if (static_cast<int>(puzzle.toLay.size()) == wanted) break;
        board.liftTile(t.kind, t.x, t.y);
        if (coveringsUpToTwo(board) == Coverings::one)
            puzzle.toLay.push_back(t);
        else
            board.layTile(t.kind, t.x, t.y);
    }
    sortToLay(puzzle.toLay);
    board.resetTileCount();
    return puzzle;
}

// The board's tiles in reading order of their anchors.
std::vector<Tile> tilesOf(const BoardModel& board) {
    std::vector<Tile> tiles;
    for (int y = 1; y <= board.dim; ++y)
        for (int x = 1; x <= board.dim; ++x)
            if (const u8 code = board.cell(x, y); code == cellHLeft || code == cellVTop)
                tiles.push_back(*tileOfCode(code, x, y));
    return tiles;
}

// Turns `count` random 3 x 3 blocks of three parallel tiles a quarter turn:
// another covering of the same board.
void turnBlocks(BoardModel& board, PuzzleRandom& random, int count) {
    std::vector<std::pair<int, int>> blocks;
    for (int turned = 0; turned < count; ++turned) {
        blocks.clear();
        for (int y = 1; y + 2 <= board.dim; ++y)
            for (int x = 1; x + 2 <= board.dim; ++x) {
                const u8 c = board.cell(x, y);
                if ((c == cellHLeft && board.cell(x, y + 1) == cellHLeft && board.cell(x, y + 2) == cellHLeft) ||
                    (c == cellVTop && board.cell(x + 1, y) == cellVTop && board.cell(x + 2, y) == cellVTop))
                    blocks.emplace_back(x, y);
            }
        if (blocks.empty()) return;
        const auto [x, y] = blocks[static_cast<std::size_t>(random.below(blocks.size()))];
        const bool across = board.cell(x, y) == cellHLeft;
        for (int i = 0; i < 3; ++i) {
            if (across)
                board.liftTile(kindH, x, y + i);
            else
                board.liftTile(kindV, x + i, y);
        }
        for (int i = 0; i < 3; ++i) {
            if (across)
                board.layTile(kindV, x + i, y);
            else
                board.layTile(kindH, x, y + i);
        }
    }
}

// Whether lifting the tile from the board (the board as it is after) left
// a 3 x 3 block of three parallel tiles of the covering all lifted: turned a
// quarter they make a second covering, so the board has more than one.
// A quick test before the count, which finds the same.
bool freesABlock(const BoardModel& board, const BoardModel& covering, const Tile& t) {
    const bool across = t.kind == kindH;
    const u8 anchor = across ? cellHLeft : cellVTop;
    for (int first = -2; first <= 0; ++first) {
        bool lifted = true;
        for (int i = 0; i < 3 && lifted; ++i) {
            const int x = across ? t.x : t.x + first + i;
            const int y = across ? t.y + first + i : t.y;
            lifted = x >= 1 && y >= 1 && x <= board.dim && y <= board.dim && covering.cell(x, y) == anchor &&
                     board.cell(x, y) == cellEmpty;
        }
        if (lifted) return true;
    }
    return false;
}

// Whether the rules up to level cover the board. The rules never cover a
// board with more than one covering; past A, such a board is turned away
// by the count first, which is quicker than finding that out. `before` is
// what the rules know of the board before tile t was lifted from it (the
// board as it is now); `covering` is the try's covering, which completes
// the board (the count stops early with it). `many` says the board is
// known to have more than one covering: from the quick test above, or the
// tile's mark from an earlier round (the count found more than one
// covering when the tile was lifted from a board with more tiles, and
// taking tiles away never leaves fewer coverings); the count sets it.
bool coveredByRules(const BoardModel& board, const ReasoningStart& before, const Tile& t, const BoardModel& covering,
                    int level, bool& many) {
    if (many) return false;
    if (level >= 2) {
        if (coveringsUpToTwo(board, covering) != Coverings::one) {
            many = true;  // the board has a covering: never none
            return false;
        }
    }
    ReasoningStart start = before;
    start.lift(t);
    Reasoning r(start);
    for (int l = 1; l <= level; ++l) {
        r.settle(static_cast<Rule>(l - 1));
        if (r.covered()) return true;
        if (r.deadEnd()) return false;
    }
    return false;
}

}  // namespace

// One try of the graded generators: the tiles of a covering taken away in
// a random order, in rounds, one round per rule level up to the level
// asked: in round L a tile goes when the rules up to L still cover the
// board without it. After round L - 1 no tile can go with the easier
// rules, so a tile that goes in round L makes the grade exactly L (fewer
// tiles never make a board easier).
struct PuzzleMaker::TakingAway {
    BoardModel board;
    // The covering's tiles in the order they are tried, which are gone and
    // which are known to leave more than one covering when lifted.
    std::vector<Tile> tiles;
    std::vector<bool> gone;
    std::vector<bool> many;
    // What the rules know of the board before they begin, kept with it.
    ReasoningStart known;
    std::vector<Tile> taken;
    int grade = 1;

    TakingAway(const BoardModel& covered, std::vector<Tile> order)
        : board(covered),
          tiles(std::move(order)),
          gone(tiles.size(), false),
          many(tiles.size(), false),
          known(covered) {}

    void round(int level, const BoardModel& covering) {
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            if (gone[i]) continue;
            const Tile& t = tiles[i];
            board.liftTile(t.kind, t.x, t.y);
            // The rules never cover a board with a second covering.
            bool manyCoverings = many[i] || freesABlock(board, covering, t);
            const bool covered = coveredByRules(board, known, t, covering, level, manyCoverings);
            many[i] = manyCoverings;
            if (covered) {
                known.lift(t);
                gone[i] = true;
                taken.push_back(t);
                grade = level;
            } else {
                board.layTile(t.kind, t.x, t.y);
            }
        }
    }

    // The tiles still on the board tried in another random order.
    void reorder(PuzzleRandom& random) {
        std::vector<std::size_t> left;
        for (std::size_t i = 0; i < tiles.size(); ++i)
            if (!gone[i]) left.push_back(i);
        std::vector<std::size_t> to = left;
        shuffle(to, random);
        std::vector<Tile> was = tiles;
        std::vector<bool> wasMany = many;
        for (std::size_t k = 0; k < left.size(); ++k) {
            tiles[to[k]] = was[left[k]];
            many[to[k]] = wasMany[left[k]];
        }
    }
};

PuzzleCandidates puzzleCandidates(int dim, int level, int generator) {
    const bool current = generator != puzzleGeneratorDeepest;
    if (level >= puzzleLevelExpert) {
        if (!current) return {8, 100, 8, 10 * puzzleAttemptLimit};
        // 10 x 10 has few level-3 boards and rarely one deep in C: the
        // deeper of two.
        if (dim == 10) return {2, 2, 0, puzzleTenLevelThreeAttempts};
        return {8, puzzleExpertCandidatesMost, puzzleExpertDepth, puzzleExpertAttempts};
    }
    if (current && dim == 10 && level == 3) return {1, 1, 0, puzzleTenLevelThreeAttempts};
    if (level <= 1 || dim < 11) return {1, 1, 0, puzzleAttemptLimit};
    return level == 2 ? PuzzleCandidates{6, 6, 0, puzzleAttemptLimit} : PuzzleCandidates{8, 8, 0, puzzleAttemptLimit};
}

// Each try draws a covering and an order of its tiles and takes tiles
// away (takeTilesAway). The first graded generator keeps the first try
// whose grade is the level asked; the deepest ones keep, of the first
// puzzleCandidates() such tries, the deepest (reasoning.h's deeper()).
// A try of a lower grade is thrown away. The current generator on the
// small sizes takes its board from the deepest one's (distinct_boards.h).
PuzzleMaker::PuzzleMaker(PuzzleName name) : random_(0) {
    if (!isBoardSize(name.dim)) name.dim = BoardModel{}.dim;
    const bool deepest = name.generator != puzzleGeneratorGraded;
    const bool current = deepest && name.generator != puzzleGeneratorDeepest;
    name.generator = !deepest ? puzzleGeneratorGraded : current ? puzzleGeneratorDistinct : puzzleGeneratorDeepest;
    const bool expert = deepest && name.level >= puzzleLevelExpert;
    name.level = static_cast<u8>(
        puzzleLevelReached(name.dim, std::clamp<int>(name.level, puzzleLevelMin, puzzleLevelMax), name.generator));
    // The expert puzzle of a size that reaches level 3 is the deepest
    // level 3 of many candidates; its name is a level-3 one with the
    // seed moved into the expert seeds.
    if (expert && name.level == puzzleLevelMax && name.seed < puzzleExpertSeeds) name.seed += puzzleExpertSeeds;
    candidatesWanted_ = !deepest ? PuzzleCandidates{1, 1, 0, puzzleAttemptLimit}
                        : name.level == puzzleLevelMax && name.seed >= puzzleExpertSeeds
                            ? puzzleCandidates(name.dim, puzzleLevelExpert, name.generator)
                            : puzzleCandidates(name.dim, name.level, name.generator);
    // The current generator keeps the deepest one's random numbers: where
    // it asks for no more than that one, it makes the same board.
    random_ = PuzzleRandom(name.seed ^ (deepest ? 0x6465657065737400u : 0x6772616465640000u));  // "deepest", "graded"
    best_ = Puzzle{name, emptyBoardOfSize(name.dim), {}};
    const auto cells = greenCells(name.dim);
    const auto [gx, gy] = cells[static_cast<std::size_t>(random_.below(cells.size()))];
    best_.board.setGreen(gx, gy);
    greenOnly_ = best_.board;
    covered_ = greenOnly_;
    if (current && name.dim <= distinctDimMax) {
        distinct_ = distinctDrawsOf(name.dim, name.level, name.seed / distinctBlock);
        distinctSeed_ = static_cast<int>(name.seed % distinctBlock);
    }
}

bool PuzzleMaker::advanceDistinct(double budgetMs, const std::function<double()>& now) {
    const double start = now();
    while (distinct_->needsMore(distinctSeed_)) {
        if (!drawing_) drawing_ = std::make_unique<PuzzleMaker>(distinct_->nextDraw());
        if (!drawing_->advance(budgetMs - (now() - start), now)) return false;
        distinct_->add(std::move(*drawing_).puzzle());
        drawing_.reset();
        if (distinct_->needsMore(distinctSeed_) && now() - start >= budgetMs) return false;
    }
    keepDistinctDraws(*distinct_);
    const Puzzle& chosen = distinct_->chosen(distinctSeed_);
    best_.board = chosen.board;
    best_.toLay = chosen.toLay;
    distinct_.reset();
    done_ = true;
    return true;
}

bool PuzzleMaker::advance(double budgetMs, const std::function<double()>& now) {
    if (done_) return true;
    if (distinct_) return advanceDistinct(budgetMs, now);
    const double start = now();
    const PuzzleName& name = best_.name;
    const bool graded = name.generator == puzzleGeneratorGraded;
    while (attempt_ < candidatesWanted_.attempts || ordersLeft_ > 0) {
        if (ordersLeft_ == 0) {
            // Drawing a covering costs as much as many tries, so each one
            // drawn serves many, each turning some of its 3 x 3 blocks.
            if (attempt_ % puzzleTriesPerCovering == 0) {
                covered_ = greenOnly_;
                for (const Tile& t : randomCovering(greenOnly_, random_).value_or(std::vector<Tile>{}))
                    covered_.layTile(t.kind, t.x, t.y);
            } else {
                turnBlocks(covered_, random_, name.dim);
            }
            ++attempt_;
            std::vector<Tile> tiles = tilesOf(covered_);
            shuffle(tiles, random_);
            auto easier = std::make_shared<TakingAway>(covered_, std::move(tiles));
            for (int level = 1; level < name.level; ++level) easier->round(level, covered_);
            easier_ = std::move(easier);
            ordersLeft_ = candidatesWanted_.lastRoundOrders;
        }
        // The last round, tried in several orders from one board of the
        // easier rounds (the first order as drawn): the rounds before cost
        // the most.
        TakingAway taking = *easier_;
        if (ordersLeft_-- < candidatesWanted_.lastRoundOrders) taking.reorder(random_);
        taking.round(name.level, covered_);
        const int grade = taking.grade;
        if (graded) {
            if (grade > bestGrade_) {
                bestGrade_ = grade;
                best_.board = taking.board;
                best_.toLay = taking.taken;
            }
            if (grade == name.level) break;
        } else if (grade == name.level || (candidates_ == 0 && grade > bestGrade_)) {
            const ReasoningDepth depth = depthOf(taking.board, name.level);
            if (grade > bestGrade_ || deeper(depth, bestDepth_)) {
                bestGrade_ = grade;
                bestDepth_ = depth;
                best_.board = taking.board;
                best_.toLay = taking.taken;
            }
            if (grade == name.level) {
                ++candidates_;
                if (candidates_ >= candidatesWanted_.most) break;
                if (candidates_ >= candidatesWanted_.least && candidatesWanted_.enoughDepth > 0 &&
                    bestDepth_.topDeductions >= candidatesWanted_.enoughDepth)
                    break;
            }
        }
        if (now() - start >= budgetMs) return false;
    }
    sortToLay(best_.toLay);
    best_.board.resetTileCount();
    easier_.reset();
    done_ = true;
    return true;
}

Puzzle PuzzleMaker::puzzle() && { return std::move(best_); }

int puzzleLevelReached(int dim, int level, int generator) {
    level = std::clamp(level, puzzleLevelMin, puzzleLevelMax);
    const auto topOf = [&](const auto& tops) {
        for (const auto& [d, top] : tops)
            if (d == dim) return std::min(level, top);
        return level;
    };
    if (generator == puzzleGeneratorGraded || generator == puzzleGeneratorDeepest) return topOf(puzzleTopLevels);
    return topOf(puzzleTopLevelsDistinct);
}

Puzzle makePuzzle(PuzzleName name) {
    if (!isBoardSize(name.dim)) name.dim = BoardModel{}.dim;
    if (name.generator == puzzleGeneratorFirst) {
        name.level = static_cast<u8>(std::clamp<int>(name.level, puzzleLevelMin, puzzleLevelMax));
        return makeFirstPuzzle(name);
    }
    PuzzleMaker maker(name);
    maker.advance(1, [] { return 0.0; });  // no time passes: to the end
    return std::move(maker).puzzle();
}

}  // namespace vullo
