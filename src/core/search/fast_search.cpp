#include "core/search/fast_search.h"

#include <algorithm>
#include <bit>

namespace vullo {
namespace {

// A failed subtree this small is cheaper to search again than to store.
constexpr std::uint64_t minStoredCount = 4;

// A tile on the run's own move stack: 0-based column, 1-based row.
struct Move {
    u8 col;
    u8 row;
    bool horizontal;
};

// What the run keeps for the state it searches at one depth. Any count may
// be unknownCount.
struct Level {
    // Tiles laid when the state was entered; unknownCount when it need not
    // be stored (it was remembered) or this run did not enter it.
    std::uint64_t entered;
    // For a state to be stored: the count of its horizontal child's subtree
    // (0 when that tile does not fit), known once that child is done.
    std::uint64_t first;
    // Its children's counts, when its entry in the table told them.
    std::uint64_t countH;
    std::uint64_t countV;
};

// The progress report due at the pass nextReport.
enum class Pending : u8 {
    none,       // not made yet; made when that pass is reached
    madeAhead,  // made already; then step mode or a stop came, both of which
                // need that pass's exact state
};

class FastRun {
public:
    FastRun(BoardModel& board, SearchHost& host, SearchState& state, SubtreeTable& table)
        : board_(board), host_(host), s_(state), table_(table) {}

    SearchResult run();

private:
    void prepare();
    // Copies the run's position into the search state and the byte board.
    void publish(std::uint64_t tiles, int depth, int col, int row);
    // Makes the progress reports due up to the pass 'last', from the root
    // of a remembered subtree whose passes run up to 'last', and moves
    // nextReport past them. Stops after the first report at which the host
    // stops or switches to step mode: both need that pass's exact state.
    Pending reportAhead(std::uint64_t last, std::uint64_t& nextReport);
    std::uint64_t key(int col, int row) const {
        const std::uint64_t r0 = rows_[row] & full_;
        const std::uint64_t r1 = rows_[row + 1] & full_;
        const std::uint64_t r2 = rows_[row + 2] & full_;
        const std::uint64_t obstacle = obstacleRow_ > row + 2 ? obstacleCode_ : 0;
        return std::uint64_t(col) | std::uint64_t(row) << 4 | dimCode_ | r0 << 12 | r1 << 25 | r2 << 38 |
               obstacle << 51;
    }

    BoardModel& board_;
    SearchHost& host_;
    SearchState& s_;
    SubtreeTable& table_;

    int dim_ = 0;
    // rows_[y] bit c: cell (c + 1, y) occupied. Columns past the board and
    // the two rows below it read as occupied, so no tile fits there.
    std::uint32_t rows_[maxDim + 3] = {};
    std::uint32_t full_ = 0;
    std::uint64_t dimCode_ = 0;
    // The one fixed occupied cell that is not a stack tile (the green tile),
    // if any; it enters a key only while it lies below the key's rows.
    int obstacleRow_ = 0;
    std::uint64_t obstacleCode_ = 0;
    std::uint64_t memoFrom_ = unknownCount;
    // The board without the stack's tiles.
    decltype(BoardModel::board) base_{};
    Move stack_[maxTiles + 1] = {};
    Level levels_[maxTiles + 1] = {};
};

void FastRun::prepare() {
    dim_ = board_.dim;
    full_ = (std::uint32_t{1} << dim_) - 1;
    dimCode_ = std::uint64_t(dim_) << 8;

    base_ = board_.board;
    for (int d = 1; d <= s_.depth; ++d) {
        const Tile& t = s_.moveStack[d];
        stack_[d] = {static_cast<u8>(t.x - 1), t.y, t.kind == kindH};
        Level& level = levels_[d - 1];
        level.entered = level.first = level.countH = level.countV = unknownCount;
    }
    if (s_.depth > 0) {
        BoardModel bare = board_;
        for (int d = 1; d <= s_.depth; ++d) {
            const Tile& t = s_.moveStack[d];
            bare.liftTile(t.kind, t.x, t.y);
        }
        base_ = bare.board;
    }

    int obstacles = 0;
    for (int y = 1; y <= dim_; ++y) rows_[y] = ~full_;
    for (int x = 1; x <= dim_; ++x) {
        const auto& column = board_.board[x - 1];
        const auto& baseColumn = base_[x - 1];
        for (int y = 1; y <= dim_; ++y) {
            rows_[y] |= std::uint32_t{column[y - 1] != cellEmpty} << (x - 1);
            if (baseColumn[y - 1] != cellEmpty) {
                ++obstacles;
                obstacleRow_ = y;
                obstacleCode_ = std::uint64_t(x) << 4 | std::uint64_t(y);
            }
        }
    }
    rows_[dim_ + 1] = rows_[dim_ + 2] = ~std::uint32_t{0};
    if (obstacles <= 1) memoFrom_ = table_.useAfterTiles();
}

void FastRun::publish(std::uint64_t tiles, int depth, int col, int row) {
    s_.tilesLaid = tiles;
    s_.depth = static_cast<u8>(depth);
    s_.scanX = static_cast<u8>(col + 1);
    s_.scanY = static_cast<u8>(row);
    board_.board = base_;
    for (int d = 1; d <= depth; ++d) {
        const Move m = stack_[d];
        s_.moveStack[d] = {m.horizontal ? kindH : kindV, static_cast<u8>(m.col + 1), m.row};
        // Every tile on the stack lies on the board.
        if (m.horizontal) {
            auto& cells = board_.board;
            cells[m.col][m.row - 1] = cellHLeft;
            cells[m.col + 1][m.row - 1] = cellHMiddle;
            cells[m.col + 2][m.row - 1] = cellHRight;
        } else {
            auto& column = board_.board[m.col];
            column[m.row - 1] = cellVTop;
            column[m.row] = cellVMiddle;
            column[m.row + 1] = cellVBottom;
        }
    }
}

// Only reached while counting: step mode was off at the last report point
// and can only change inside a report, so the plain loop would read it as
// off at every pass up to nextReport.
Pending FastRun::reportAhead(std::uint64_t last, std::uint64_t& nextReport) {
    do {
        progressReport(host_, s_);
        if (host_.stopRequested() || host_.stepMode()) return Pending::madeAhead;
        nextReport += static_cast<std::uint64_t>(s_.countdown);
    } while (nextReport <= last);
    return Pending::none;
}

SearchResult FastRun::run() {
    prepare();
    std::uint64_t tiles = s_.tilesLaid;
    int depth = s_.depth;
    // A scan position off the board finds what the plain loop would find.
    int col = std::min<int>(std::max<int>(s_.scanX, 1), dim_ + 1) - 1;
    int row = std::min<int>(std::max<int>(s_.scanY, 1), dim_ + 1);
    // While counting, the progress countdown lives in nextReport (the tile
    // count whose pass is the next report point); otherwise in s_.countdown.
    bool counting = false;
    std::uint64_t nextReport = tiles;  // the first pass is a report point
    Pending pending = Pending::none;
    // The pass (named by its tile count) that the byte board and the search
    // state show; on entry, the first one.
    std::uint64_t shownPass = tiles;
    // The count of the subtree about to be entered, when its parent knew it.
    std::uint64_t toldCount = unknownCount;

    for (;;) {
        // Top of a pass.
        if (tiles == nextReport) {
            const auto show = [&] {
                if (shownPass == tiles) return;
                publish(tiles, depth, col, row);
                shownPass = tiles;
            };
            if (pending == Pending::none) {
                if (host_.stepMode()) {
                    show();
                    stepPause(host_, s_);
                } else if (counting || --s_.countdown == 0) {
                    progressReport(host_, s_);
                }
            }
            pending = Pending::none;
            if (host_.stopRequested()) {
                show();
                return resultAborted;
            }
            counting = !host_.stepMode();
            nextReport = tiles + (counting ? static_cast<std::uint64_t>(s_.countdown) : 1);
        }

        // Find empty.
        {
            int r = row;
            std::uint32_t free = ~rows_[r] & (~std::uint32_t{0} << col);
            while (free == 0) {
                if (r >= dim_) {
                    publish(tiles, depth, col, row);
                    if (counting) s_.countdown = static_cast<std::int32_t>(nextReport - tiles);
                    return resultSolved;
                }
                free = ~rows_[++r];
            }
            row = r;
            col = std::countr_zero(free);
        }

        const std::uint32_t bit = std::uint32_t{1} << col;
        const bool fitsH = (rows_[row] & (std::uint32_t{6} << col)) == 0;
        const bool fitsV = ((rows_[row + 1] | rows_[row + 2]) & bit) == 0;
        SubtreeCounts known{toldCount, unknownCount};
        toldCount = unknownCount;
        Level& level = levels_[depth];
        bool tryV = fitsV;
        bool store = false;
        if (fitsH || fitsV) {
            // The counts come from the parent or from the table.
            if (known.total == unknownCount && tiles >= memoFrom_) table_.find(key(col, row), known);
            const auto reportInside = [&] { return known.total != unknownCount && tiles + known.total >= nextReport; };
            // Reports that fall inside a remembered subtree are made from
            // here, without going down to their passes.
            if (counting && pending == Pending::none && reportInside())
                pending = reportAhead(tiles + known.total, nextReport);
            // A subtree with a report inside is searched again; then the
            // counts of its children are needed, from the table.
            if (reportInside() && known.first == unknownCount) {
                if (tiles < memoFrom_ || !table_.find(key(col, row), known)) known = {unknownCount, unknownCount};
            }
            if (known.total != unknownCount && tiles + known.total < nextReport) {
                tiles += known.total;
                tryV = false;
            } else {
                store = true;
                if (known.total != unknownCount) {
                    level.entered = unknownCount;
                    level.countH = known.first;
                    level.countV = known.total - (fitsH ? known.first + 1 : 0) - 1;
                } else {
                    level.entered = tiles;
                    level.first = 0;
                    level.countH = level.countV = unknownCount;
                }
                if (fitsH) {
                    rows_[row] |= std::uint32_t{7} << col;
                    stack_[++depth] = {static_cast<u8>(col), static_cast<u8>(row), true};
                    ++tiles;
                    toldCount = level.countH;
                    continue;
                }
            }
        }

        // Try the vertical tile at the scan cell, else back up until a
        // state whose vertical tile is still untried.
        for (;;) {
            if (tryV) {
                const std::uint32_t b = std::uint32_t{1} << col;
                if (((rows_[row + 1] | rows_[row + 2]) & b) == 0) {
                    rows_[row] |= b;
                    rows_[row + 1] |= b;
                    rows_[row + 2] |= b;
                    stack_[++depth] = {static_cast<u8>(col), static_cast<u8>(row), false};
                    ++tiles;
                    toldCount = levels_[depth - 1].countV;
                    break;
                }
            }
            // The state at this depth has failed.
            const Level& failed = levels_[depth];
            if (store && failed.entered != unknownCount) {
                const std::uint64_t count = tiles - failed.entered;
                if (count >= minStoredCount && tiles >= memoFrom_) table_.store(key(col, row), {count, failed.first});
            }
            if (depth == 0) {
                publish(tiles, depth, col, row);
                if (counting) s_.countdown = static_cast<std::int32_t>(nextReport - tiles);
                return resultNoSolution;
            }
            const Move m = stack_[depth--];
            col = m.col;
            row = m.row;
            Level& parent = levels_[depth];
            const std::uint32_t b = std::uint32_t{1} << col;
            if (m.horizontal) {
                rows_[row] &= ~(std::uint32_t{7} << col);
                if (parent.entered != unknownCount) parent.first = tiles - parent.entered - 1;
            } else {
                rows_[row] &= ~b;
                rows_[row + 1] &= ~b;
                rows_[row + 2] &= ~b;
            }
            tryV = m.horizontal;
            store = true;
        }
    }
}

}  // namespace

SearchResult fastSearchFrom(BoardModel& board, SearchHost& host, SearchState& state, SubtreeTable& table) {
    // A state the plain loop could not have reached is left to the plain loop.
    bool sound = board.dim >= 3 && board.dim <= maxDim && state.depth <= maxTiles && state.countdown >= 1 &&
                 state.countdown <= progressInterval;
    for (int d = 1; sound && d <= state.depth; ++d) {
        const Tile& t = state.moveStack[d];
        sound = (t.kind == kindH && t.x + 2 <= board.dim) || (t.kind == kindV && t.y + 2 <= board.dim);
        sound = sound && board.inBoard(t.x, t.y);
    }
    if (!sound) return plainSearchFrom(board, host, state);
    return FastRun(board, host, state, table).run();
}

SearchOutcome fastSearch(BoardModel& board, SearchHost& host, SubtreeTable& table) {
    SearchState state;
    state.startTick = host.tickCount();
    const SearchResult r = fastSearchFrom(board, host, state, table);
    return {r, state.tilesLaid};
}

}  // namespace vullo
