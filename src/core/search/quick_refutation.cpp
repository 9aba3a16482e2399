/*
 * Both tests work on the bit rows alone and return true once a covering is ruled out. One gathers,
 * row by row, the cells that a fitting tile reaches; the other peels off connected regions and
 * compares their colour counts, stopping at the first mismatch.
 */
#include "core/search/quick_refutation.h"

#include <bit>

#include "core/search/coverable_cells.h"

namespace vullo {
namespace {

using Rows = std::array<std::uint32_t, maxDim + 3>;

// Cells of row y with (x + y) mod 3 == k, and with (x - y) mod 3 == k.
std::uint32_t sumColourMask(int dim, int y, int k) {
    std::uint32_t m = 0;
    for (int x = 1; x <= dim; ++x)
        if (sumColour(x, y) == k) m |= std::uint32_t{1} << (x - 1);
    return m;
}
std::uint32_t diffColourMask(int dim, int y, int k) {
    std::uint32_t m = 0;
    for (int x = 1; x <= dim; ++x)
        if (diffColour(x, y) == k) m |= std::uint32_t{1} << (x - 1);
    return m;
}

// The region of empty cells that holds the lowest set cell of `cells`
// (which must not be empty), grown over `empty`.
Rows regionOf(const OccupancyRows& b, const Rows& empty, const Rows& cells) {
    Rows region{};
    for (int y = 1; y <= b.dim; ++y)
        if (cells[y] != 0) {
            // Keeps only the lowest set bit: 0b0110 gives 0b0010.
            region[y] = cells[y] & (~cells[y] + 1);
            break;
        }
    for (bool grew = true; grew;) {
        grew = false;
        for (int y = 1; y <= b.dim; ++y) {
            const std::uint32_t r = region[y];
            // The mask cuts off shifts past the board's sides; rows 0 and dim + 1 of the region
            // stay zero, so edge rows need no test.
            const std::uint32_t next = (r | r << 1 | r >> 1 | region[y - 1] | region[y + 1]) & empty[y];
            if (next != r) {
                region[y] = next;
                grew = true;
            }
        }
    }
    return region;
}

}  // namespace

bool hasUncoverableCell(const OccupancyRows& b) {
    for (int y = 1; y <= b.dim; ++y) {
        std::uint32_t covered = 0;
        const std::uint32_t e = b.empty(y);
        // Bit c survives when cells c to c + 2 are all empty: 0b11101 leaves 0b00100, so bit 0
        // needs a vertical tile.
        const std::uint32_t anchorsH = e & e >> 1 & e >> 2;
        covered |= anchorsH | anchorsH << 1 | anchorsH << 2;
        // A vertical tile covers row y from any of these three tops; one reaching below the board
        // drops out because empty() is 0 there.
        for (int top = y - 2; top <= y; ++top)
            if (top >= 1) covered |= b.empty(top) & b.empty(top + 1) & b.empty(top + 2);
        if ((e & ~covered) != 0) return true;
    }
    return false;
}

bool hasUnbalancedRegion(const OccupancyRows& b) {
    Rows empty{};
    for (int y = 1; y <= b.dim; ++y) empty[y] = b.empty(y);
    Rows left = empty;
    for (;;) {
        bool any = false;
        for (int y = 1; y <= b.dim; ++y) any = any || left[y] != 0;
        if (!any) return false;
        const Rows region = regionOf(b, empty, left);
        int sum[3] = {};
        int diff[3] = {};
        for (int y = 1; y <= b.dim; ++y) {
            for (int k = 0; k < 3; ++k) {
                sum[k] += std::popcount(region[y] & sumColourMask(b.dim, y, k));
                diff[k] += std::popcount(region[y] & diffColourMask(b.dim, y, k));
            }
            // Removes at least the seed cell, so the outer loop ends.
            left[y] &= ~region[y];
        }
        if (sum[0] != sum[1] || sum[1] != sum[2] || diff[0] != diff[1] || diff[1] != diff[2]) return true;
    }
}

}  // namespace vullo
