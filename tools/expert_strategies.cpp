/*
 * Searches for hard puzzles against the clock. A candidate is a full covering plus a flag for each
 * tile that says whether it is given, so lifting a tile clears a flag and leaves the covering
 * whole. The strategies hand candidates to one shared log, which grades them, keeps the hardest
 * and reports progress. Two strategies use the same beam descent and differ only in the start;
 * another walks by swaps, and the last lifts tiles while one covering remains. The log's clock
 * starts at its construction and ends the searches, so the summary comes after them.
 */
#include "expert_strategies.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "core/board/board_text.h"
#include "core/covering/covering_count.h"
#include "core/covering/random_covering.h"
#include "core/puzzle/puzzle.h"
#include "core/search/coverable_cells.h"

namespace vullo {

namespace {
// How many boards with one covering that A to D do not finish are printed.
constexpr long long beyondShown = 5;
}  // namespace

// Copies the options but holds out by reference, so the stream must outlive the log. The first
// progress line falls due one full interval after the start.
ExpertLog::ExpertLog(const ExpertSearchOptions& options, std::ostream& out)
    : options_(options), out_(out), start_(std::chrono::steady_clock::now()), nextProgress_(options.progressSeconds) {}

double ExpertLog::elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

// The searches poll this between steps; a grading already under way runs to its end, so a run can
// last somewhat longer than the seconds asked for.
bool ExpertLog::timeUp() const { return elapsed() >= options_.seconds; }

void ExpertLog::printPuzzle(const Hardness& h, const CoveringPuzzle& p) const {
    out_ << "grade=" << h.grade << " depth=" << h.topDeductions << " before=" << h.laidBefore << ' '
         << describeGivens(p) << '\n'
         << boardToText(p.board());
}

std::optional<Hardness> ExpertLog::measure(const CoveringPuzzle& puzzle) {
    ++evaluated_;
    const Verdict v = vullo::measure(puzzle);
    const std::optional<Hardness>& h = v.hardness;
    oneCovering_ += v.oneCovering;
    // A board counts here when it has one covering and either no grade at all or the top grade.
    beyondC_ += v.oneCovering && (!h || h->grade == gradeTop);
    twoAheadLaid_ += v.twoAheadLaid;
    if (h) {
        if (!best_ || harder(*h, *best_)) {
            best_ = h;
            bestPuzzle_ = puzzle;
        }
        // The grade is tested first, so the set holds only top-grade boards. The covering is part
        // of the entry, so equal keys over different coverings count as two finds.
        if (h->grade == gradeTop && found_.insert(puzzle.key() + boardToText(puzzle.covering)).second) {
            out_ << "found: ";
            printPuzzle(*h, puzzle);
            out_.flush();
        }
    } else if (v.oneCovering && beyondC_ <= beyondShown) {
        // One covering, and not even D finishes it: where a stronger rule
        // would be needed; the first few are worth a look.
        out_ << "beyond: green=(" << int{puzzle.covering.greenX} << "," << int{puzzle.covering.greenY}
             << ") given=" << puzzle.givenCount() << '\n'
             << boardToText(puzzle.board());
        out_.flush();
    }
    tick();
    return h;
}

void ExpertLog::tick() {
    if (const double t = elapsed(); t >= nextProgress_) {
        // Counted from now, not from the missed due time: with an interval of 30, a first check at
        // 95 seconds prints one line and sets the next for 125, instead of catching up with three.
        nextProgress_ = t + options_.progressSeconds;
        out_ << "progress: seconds=" << static_cast<long long>(t) << " tries=" << tries_ << " boards=" << evaluated_
             << " found=" << found_.size();
        if (best_) out_ << " best grade=" << best_->grade << " depth=" << best_->topDeductions;
        out_ << '\n';
        out_.flush();
    }
}

void ExpertLog::summary(const std::string& strategy) const {
    out_ << "summary: size=" << options_.dim << " strategy=" << strategy << " seed=" << options_.seed
         << " tries=" << tries_ << " boards=" << evaluated_ << " one-covering=" << oneCovering_
         << " beyond-c=" << beyondC_ << " d-laid=" << twoAheadLaid_ << " found=" << found_.size()
         << " seconds=" << static_cast<long long>(elapsed()) << '\n';
    if (best_) {
        out_ << "best: ";
        printPuzzle(*best_, bestPuzzle_);
    }
    out_.flush();
}

namespace {

template <class T>
void shuffle(std::vector<T>& items, PuzzleRandom& random) {
    // Fisher-Yates from the back: each place draws from the items not yet fixed. Stopping at 1
    // also leaves empty and one-item lists alone.
    for (std::size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[static_cast<std::size_t>(random.below(i))]);
}

// A random covering of the size, its green tile on a random cell that has
// one, every tile laid.
BoardModel randomCovered(int dim, PuzzleRandom& random) {
    BoardModel board = emptyBoardOfSize(static_cast<u8>(dim));
    const CellFlags coverable = coverableGreenCells(dim);
    std::vector<std::pair<int, int>> cells;
    // Cells count from 1 and the flags from 0, so cell (3, 5) is looked up at [2][4].
    for (int y = 1; y <= dim; ++y)
        for (int x = 1; x <= dim; ++x)
            if (coverable[x - 1][y - 1]) cells.emplace_back(x, y);
    const auto [gx, gy] = cells[static_cast<std::size_t>(random.below(cells.size()))];
    board.setGreen(gx, gy);
    for (const Tile& t : randomCovering(board, random).value_or(std::vector<Tile>{})) board.layTile(t.kind, t.x, t.y);
    return board;
}

// A board of the beam with the given tiles whose lift is known to leave
// no puzzle (they never can go, reasoning being monotone).
struct BeamState {
    CoveringPuzzle puzzle;
    std::vector<bool> stuck;
    Hardness hardness;
};

// Lifts tiles from the start while any can go, keeping the hardest
// `width` boards of each depth.
void beamFrom(const CoveringPuzzle& start, int width, ExpertLog& log, PuzzleRandom& random) {
    std::vector<BeamState> beam = {{start, std::vector<bool>(start.tiles.size(), false), {}}};
    while (!beam.empty() && !log.timeUp()) {
        std::vector<BeamState> children;
        // Fresh for each depth: every step lifts exactly one tile, so boards of different depths
        // never coincide.
        std::set<std::string> seen;
        for (const BeamState& state : beam) {
            std::vector<bool> stuck = state.stuck;
            // Marks where this parent's children begin in the shared list, so that the loop below
            // reaches them and no others.
            const std::size_t first = children.size();
            for (std::size_t i = 0; i < state.puzzle.tiles.size() && !log.timeUp(); ++i) {
                if (!state.puzzle.given[i] || stuck[i]) continue;
                CoveringPuzzle child = state.puzzle;
                child.given[i] = false;
                // Two parents can reach the same board by lifting the same tiles in another order;
                // it is graded once. A skip leaves the stuck flag as it was, as this parent
                // learned nothing about the tile.
                if (!seen.insert(child.key()).second) continue;
                if (const auto h = log.measure(child))
                    children.push_back({std::move(child), {}, *h});
                else
                    stuck[i] = true;
            }
            // Done after all of the parent's tiles were tried, so that even its first child
            // inherits the tiles found stuck later.
            for (std::size_t c = first; c < children.size(); ++c) children[c].stuck = stuck;
        }
        // The stable sort keeps the order of equals, so shuffling first makes the choice among
        // equally hard boards random when the width cuts the list.
        shuffle(children, random);
        std::stable_sort(children.begin(), children.end(),
                         [](const BeamState& a, const BeamState& b) { return harder(a.hardness, b.hardness); });
        if (children.size() > static_cast<std::size_t>(width)) children.resize(static_cast<std::size_t>(width));
        beam = std::move(children);
    }
}

// Whether the rules up to level finish the board with one covering.
bool finishedUpTo(const CoveringPuzzle& p, int level) {
    const BoardModel b = p.board();
    if (coveringsUpToTwo(b, p.covering) != Coverings::one) return false;
    // A grade outside 1 to level counts as not finished.
    const int grade = gradeOf(b, level);
    return grade >= 1 && grade <= level;
}

// One try of rounds 1 to 3 of random lifts from a random covering, as the
// generator takes tiles away: in round L a tile goes when the rules up to
// L still finish the board.
CoveringPuzzle roundsTry(int dim, PuzzleRandom& random, ExpertLog& log) {
    CoveringPuzzle p = CoveringPuzzle::allGiven(randomCovered(dim, random));
    std::vector<std::size_t> order(p.tiles.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    shuffle(order, random);
    for (int level = 1; level <= 3 && !log.timeUp(); ++level)
        for (const std::size_t i : order) {
            // The order is the same in all rounds. A tile that had to stay in round 1 is tried
            // again in rounds 2 and 3, where stronger rules may do without it; one already lifted
            // stays lifted.
            if (!p.given[i]) continue;
            p.given[i] = false;
            if (!finishedUpTo(p, level)) p.given[i] = true;
        }
    return p;
}

}  // namespace

CoveringPuzzle deepStart(const ExpertSearchOptions& options, std::uint64_t seed, ExpertLog& log) {
    if (puzzleLevelReached(options.dim, 3) == 3) {
        PuzzleName name{static_cast<u8>(options.dim), 3, seed, puzzleGeneratorDeepest};
        if (options.expertStarts) name.level = puzzleLevelExpert;
        const Puzzle made = makePuzzle(name);
        return CoveringPuzzle::fromPuzzle(made.board, made.toLay);
    }
    // Level 3 is rare on the smaller sizes (one try in about 1,100 on
    // 10 x 10): the deepest of many tries.
    PuzzleRandom random(seed ^ 0x6578706572740000u);  // "expert"
    std::optional<std::pair<Hardness, CoveringPuzzle>> best;
    for (int attempt = 0; attempt < 400 && !log.timeUp(); ++attempt) {
        CoveringPuzzle p = roundsTry(options.dim, random, log);
        const auto h = log.measure(p);
        if (h && (!best || harder(*h, best->first))) best.emplace(*h, std::move(p));
        // At least 41 tries are made, time permitting: a grade-3 puzzle from attempt 5 still
        // competes with those up to attempt 40, while a first one at attempt 100 ends the loop
        // there.
        if (best && best->first.grade >= 3 && attempt >= 40) break;
    }
    // Without any graded try, for instance when the time ran out first, the start is a random
    // covering with every tile given.
    return best ? best->second : CoveringPuzzle::allGiven(randomCovered(options.dim, random));
}

void searchByBeam(const ExpertSearchOptions& options, ExpertLog& log) {
    PuzzleRandom random(options.seed);
    while (!log.timeUp()) {
        log.countTry();
        beamFrom(CoveringPuzzle::allGiven(randomCovered(options.dim, random)), options.width, log, random);
    }
}

void searchByLifts(const ExpertSearchOptions& options, ExpertLog& log) {
    PuzzleRandom random(options.seed);
    for (std::uint64_t seed = options.seed; !log.timeUp(); ++seed) {
        log.countTry();
        const CoveringPuzzle start = deepStart(options, seed, log);
        // A start without a grade is dropped, and the next seed gives another.
        if (!log.measure(start)) continue;
        beamFrom(start, options.width, log, random);
    }
}

void searchByMinimal(const ExpertSearchOptions& options, ExpertLog& log) {
    PuzzleRandom random(options.seed);
    while (!log.timeUp()) {
        log.countTry();
        CoveringPuzzle p = CoveringPuzzle::allGiven(randomCovered(options.dim, random));
        // The working board, kept in step with the given flags; the covering in p stays complete
        // for the count to compare with.
        BoardModel board = p.covering;
        std::vector<std::size_t> order(p.tiles.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        shuffle(order, random);
        // One pass is enough: lifting more tiles can only add coverings, so a tile that had to be
        // laid back would have to be laid back later too.
        for (const std::size_t i : order) {
            const Tile& t = p.tiles[i];
            board.liftTile(t.kind, t.x, t.y);
            if (coveringsUpToTwo(board, p.covering) == Coverings::one)
                p.given[i] = false;
            else
                board.layTile(t.kind, t.x, t.y);
        }
        log.measure(p);
    }
}

void searchBySwaps(const ExpertSearchOptions& options, ExpertLog& log) {
    PuzzleRandom random(options.seed);
    // A move that loses one deduction of the top rule is taken about one
    // time in seven; a lower grade never.
    constexpr double temperature = 50;
    constexpr int movesWithoutGain = 1500;
    for (std::uint64_t seed = options.seed; !log.timeUp(); ++seed) {
        log.countTry();
        CoveringPuzzle current = deepStart(options, seed, log);
        std::optional<Hardness> h = log.measure(current);
        if (!h) continue;
        Hardness startBest = *h;
        // Counts moves since the last gain over this start's best, ungraded and refused ones
        // included. Climbing back after a worse move is no gain.
        for (int idle = 0; idle < movesWithoutGain && !log.timeUp(); ++idle) {
            const auto next = swapMove(current, 1 + static_cast<int>(random.below(2)), random);
            if (!next) break;
            const auto nh = log.measure(*next);
            if (!nh) continue;
            // A step of zero or more is taken without a draw. A step of -100 is taken when a draw
            // from 0 up to 1 falls below exp(-2), about 0.135; a step of -50 below exp(-1), about
            // 0.37.
            const double step = hardnessScore(*nh) - hardnessScore(*h);
            if (step < 0 && static_cast<double>(random.below(1u << 20)) / (1u << 20) >= std::exp(step / temperature))
                continue;
            // The puzzle and its hardness change together, since the next step is measured against
            // both.
            current = *next;
            h = nh;
            if (harder(*h, startBest)) {
                startBest = *h;
                // The loop's increment brings this to 0, so a gain earns the full number of moves
                // again.
                idle = -1;
            }
        }
    }
}

}  // namespace vullo
