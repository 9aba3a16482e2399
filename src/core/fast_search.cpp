#include "core/fast_search.h"

#include <algorithm>
#include <bit>

namespace vullo {
namespace {

// A failed subtree this small is cheaper to search again than to store.
constexpr std::uint64_t minStoredCount = 4;

constexpr std::uint64_t never = unknownCount;

// A tile on the run's own move stack: 0-based column, 1-based row.
struct Move {
    u8 col;
    u8 row;
    bool horizontal;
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
    std::uint64_t memoFrom_ = never;
    // The board without the stack's tiles.
    decltype(BoardModel::board) base_{};
    Move stack_[maxTiles + 1] = {};
    // Per depth, for the state being searched there:
    // - entered_: tiles laid when it was entered; never when it need not
    //   be stored (it was remembered) or this run did not enter it;
    // - first_: the count of its horizontal child's subtree (0 when that
    //   tile does not fit), when known;
    // - firstOfH_, firstOfV_: the first_ of its two children, gathered
    //   while it is searched, for its entry;
    // - countH_, countV_, toldFirstH_, toldFirstV_: its children's counts
    //   and first-move counts, when its own entry (or its parent's) told
    //   them.
    std::uint64_t entered_[maxTiles + 1] = {};
    std::uint64_t first_[maxTiles + 1] = {};
    std::uint64_t firstOfH_[maxTiles + 1] = {};
    std::uint64_t firstOfV_[maxTiles + 1] = {};
    std::uint64_t countH_[maxTiles + 1] = {};
    std::uint64_t countV_[maxTiles + 1] = {};
    std::uint64_t toldFirstH_[maxTiles + 1] = {};
    std::uint64_t toldFirstV_[maxTiles + 1] = {};
};

void FastRun::prepare() {
    dim_ = board_.dim;
    full_ = (std::uint32_t{1} << dim_) - 1;
    dimCode_ = std::uint64_t(dim_) << 8;

    base_ = board_.board;
    for (int d = 1; d <= s_.depth; ++d) {
        const Tile& t = s_.moveStack[d];
        stack_[d] = {static_cast<u8>(t.x - 1), t.y, t.kind == kindH};
        entered_[d - 1] = first_[d - 1] = never;
        countH_[d - 1] = countV_[d - 1] = toldFirstH_[d - 1] = toldFirstV_[d - 1] = never;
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
    // The counts of the subtree about to be entered and of its first
    // child's subtree, when its parent knew them.
    std::uint64_t toldCount = never;
    std::uint64_t toldFirst = never;
    bool entry = true;

    for (;;) {
        // Top of a pass.
        if (tiles == nextReport) {
            if (counting) s_.countdown = 1;
            // On entry the board already shows this state.
            if (!entry) publish(tiles, depth, col, row);
            entry = false;
            reportPoint(board_, host_, s_);
            if (host_.stopRequested()) return resultAborted;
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
        SubtreeCounts known{toldCount, toldFirst, never, never};
        toldCount = toldFirst = never;
        bool tryV = fitsV;
        bool store = false;
        if (!fitsH && !fitsV) {
            first_[depth] = 0;
        } else {
            // The counts come from the parent or from the table. A subtree
            // with a report inside is searched again; then the counts of
            // its children are needed, from the parent or the table.
            if (known.total == never || (tiles + known.total >= nextReport && known.first == never)) {
                if (tiles < memoFrom_ || !table_.find(key(col, row), known)) known = {never, never, never, never};
            }
            if (known.total != never && tiles + known.total < nextReport) {
                tiles += known.total;
                first_[depth] = known.first;
                tryV = false;
            } else {
                store = true;
                if (known.total != never) {
                    entered_[depth] = never;
                    first_[depth] = known.first;
                    countH_[depth] = known.first;
                    countV_[depth] = known.total - (fitsH ? known.first + 1 : 0) - 1;
                    toldFirstH_[depth] = known.firstOfFirst;
                    toldFirstV_[depth] = known.firstOfSecond;
                } else {
                    entered_[depth] = tiles;
                    first_[depth] = firstOfH_[depth] = firstOfV_[depth] = 0;
                    countH_[depth] = countV_[depth] = toldFirstH_[depth] = toldFirstV_[depth] = never;
                }
                if (fitsH) {
                    rows_[row] |= std::uint32_t{7} << col;
                    stack_[++depth] = {static_cast<u8>(col), static_cast<u8>(row), true};
                    ++tiles;
                    toldCount = countH_[depth - 1];
                    toldFirst = toldFirstH_[depth - 1];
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
                    toldCount = countV_[depth - 1];
                    toldFirst = toldFirstV_[depth - 1];
                    break;
                }
            }
            // The state at this depth has failed.
            if (store && entered_[depth] != never) {
                const std::uint64_t count = tiles - entered_[depth];
                if (count >= minStoredCount && tiles >= memoFrom_)
                    table_.store(key(col, row), {count, first_[depth], firstOfH_[depth], firstOfV_[depth]});
            }
            if (depth == 0) {
                publish(tiles, depth, col, row);
                if (counting) s_.countdown = static_cast<std::int32_t>(nextReport - tiles);
                return resultNoSolution;
            }
            const Move m = stack_[depth--];
            col = m.col;
            row = m.row;
            const std::uint32_t b = std::uint32_t{1} << col;
            if (m.horizontal) {
                rows_[row] &= ~(std::uint32_t{7} << col);
                if (entered_[depth] != never) first_[depth] = tiles - entered_[depth] - 1;
                firstOfH_[depth] = first_[depth + 1];
            } else {
                rows_[row] &= ~b;
                rows_[row + 1] &= ~b;
                rows_[row + 2] &= ~b;
                firstOfV_[depth] = first_[depth + 1];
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
