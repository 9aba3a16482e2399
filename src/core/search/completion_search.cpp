#include "core/search/completion_search.h"

#include <bit>

namespace vullo {
namespace {

// One search over a board's occupancy.
//
// Every cell before the scan cell is covered and a tile laid at the scan
// cell reaches at most two rows down, so whether a state can be completed
// (and what searching it costs) depends on the scan cell and on the
// occupancy of the scan row and of every row below it, nothing else. Rows
// more than two below the scan row hold only what the board came with.
// That is the state's key: the board size, the scan cell, the three rows
// the search is changing, then the untouched rows below, packed from bit
// keyHeaderBits on, dim bits a row (at most 12 + 13 * 13 = 181 bits).
class CompletionRun {
public:
    // Keys ask for the rows from scan row + 3 down, so from row 4 on.
    CompletionRun(const OccupancyRows& start, CompletionTable& table) : o_(start), table_(table) {
        for (int r = 4; r <= o_.dim + 3; ++r) suffix_[r] = packedRowsFrom(r);
    }

    bool fill(int col, int row);

    std::uint64_t tilesLaid() const { return tiles_; }
    std::uint64_t statesSearched() const { return states_; }
    std::vector<Tile> stackTiles() const { return {stack_, stack_ + depth_}; }

private:
    static constexpr int keyHeaderBits = 12;

    static void put(StateKey& k, int bit, std::uint64_t value) {
        const int word = bit / 64;
        const int shift = bit % 64;
        k.word[word] |= value << shift;
        if (shift != 0 && word + 1 < 3) k.word[word + 1] |= value >> (64 - shift);
    }

    // The untouched rows from r down, in place after three rows of key;
    // r >= 4 keeps them within the key's 192 bits.
    StateKey packedRowsFrom(int r) const {
        StateKey k{};
        int bit = keyHeaderBits + 3 * o_.dim;
        for (int y = r; y <= o_.dim; ++y, bit += o_.dim) put(k, bit, o_.rows[y] & o_.full);
        return k;
    }

    StateKey key(int col, int row) const {
        StateKey k = suffix_[row + 3];
        const int d = o_.dim;
        k.word[0] |= std::uint64_t(d) | std::uint64_t(col) << 4 | std::uint64_t(row) << 8 |
                     std::uint64_t(o_.rows[row] & o_.full) << keyHeaderBits |
                     std::uint64_t(o_.rows[row + 1] & o_.full) << (keyHeaderBits + d) |
                     std::uint64_t(o_.rows[row + 2] & o_.full) << (keyHeaderBits + 2 * d);
        return k;
    }

    OccupancyRows o_;
    CompletionTable& table_;
    StateKey suffix_[maxDim + 4] = {};
    Tile stack_[maxTiles] = {};
    int depth_ = 0;
    std::uint64_t tiles_ = 0;
    std::uint64_t states_ = 0;
};

// Fills the empty cells from (col + 1, row) on in reading order; true when
// they are all covered, with the tiles on the stack.
bool CompletionRun::fill(int col, int row) {
    std::uint32_t free = ~o_.rows[row] & (~std::uint32_t{0} << col);
    while (free == 0) {
        if (row >= o_.dim) return true;
        free = ~o_.rows[++row];
    }
    col = std::countr_zero(free);

    const std::uint32_t bit = std::uint32_t{1} << col;
    const bool fitsH = (o_.rows[row] & (std::uint32_t{6} << col)) == 0;
    const bool fitsV = ((o_.rows[row + 1] | o_.rows[row + 2]) & bit) == 0;
    if (!fitsH && !fitsV) return false;

    ++states_;
    const StateKey k = key(col, row);
    std::uint64_t known = 0;
    if (table_.find(k, known)) {
        tiles_ += known;
        return false;
    }
    const std::uint64_t before = tiles_;
    const Tile here{kindH, static_cast<u8>(col + 1), static_cast<u8>(row)};
    if (fitsH) {
        o_.rows[row] |= std::uint32_t{7} << col;
        stack_[depth_++] = here;
        ++tiles_;
        if (fill(col + 3, row)) return true;
        --depth_;
        o_.rows[row] &= ~(std::uint32_t{7} << col);
    }
    if (fitsV) {
        o_.rows[row] |= bit;
        o_.rows[row + 1] |= bit;
        o_.rows[row + 2] |= bit;
        stack_[depth_++] = {kindV, here.x, here.y};
        ++tiles_;
        if (fill(col + 1, row)) return true;
        --depth_;
        o_.rows[row] &= ~bit;
        o_.rows[row + 1] &= ~bit;
        o_.rows[row + 2] &= ~bit;
    }
    if (tiles_ - before >= table_.minStoredTiles()) table_.store(k, tiles_ - before);
    return false;
}

}  // namespace

CompletionSearch searchCompletion(const OccupancyRows& start, CompletionTable& table) {
    CompletionRun run(start, table);
    CompletionSearch result;
    result.solved = run.fill(0, 1);
    if (result.solved) result.tiles = run.stackTiles();
    result.tilesLaid = run.tilesLaid();
    result.statesSearched = run.statesSearched();
    return result;
}

}  // namespace vullo
