/*
 * Looks for proof that the empty cells can no longer be filled, the cheaper and more local kind
 * first. A single cell that no tile fits ends the search at once; only without one are the empty
 * cells flooded into regions and their sizes compared. The board is only read, and no result means
 * just that neither sign was found, not that a covering exists.
 */
#include "core/puzzle/dead_end.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vullo {
namespace {

bool open(const BoardModel& b, int x, int y) { return b.inBoard(x, y) && b.cell(x, y) == cellEmpty; }

// Whether some straight 1 x 3 over empty cells covers the empty cell (x, y).
bool coverable(const BoardModel& b, int x, int y) {
    for (const char kind : {kindH, kindV}) {
        const Direction& d = alongTile(kind);
        for (int i = 0; i < 3; ++i) {
            bool fits = true;
            // Here i is the place of (x, y) within the tile: with i = 1 the cells tried lie at
            // offsets -1, 0 and 1.
            for (int k = 0; k < 3; ++k) fits = fits && open(b, x + (k - i) * d.dx, y + (k - i) * d.dy);
            if (fits) return true;
        }
    }
    return false;
}

}  // namespace

std::optional<DeadEnd> deadEndOf(const BoardModel& board) {
    const int dim = board.dim;
    for (int y = 1; y <= dim; ++y)
        for (int x = 1; x <= dim; ++x)
            if (open(board, x, y) && !coverable(board, x, y))
                return DeadEnd{Reason::dryCell, {Cell{static_cast<u8>(x), static_cast<u8>(y)}}};

    std::array<int, maxDim * maxDim> region{};  // 0: not reached yet, else the region's number
    const auto at = [dim](int x, int y) { return static_cast<std::size_t>((y - 1) * dim + x - 1); };
    std::optional<DeadEnd> smallest;
    int regions = 0;
    for (int y = 1; y <= dim; ++y)
        for (int x = 1; x <= dim; ++x) {
            if (!open(board, x, y) || region[at(x, y)] != 0) continue;
            ++regions;
            std::vector<Cell> cells{Cell{static_cast<u8>(x), static_cast<u8>(y)}};
            region[at(x, y)] = regions;
            // The list is also the queue of the flood: cells appended below are visited in turn
            // until none is new.
            for (std::size_t next = 0; next < cells.size(); ++next) {
                // A copy, because push_back below may move the list's storage.
                const Cell c = cells[next];
                for (const Direction& d : directions) {
                    const int nx = c.x + d.dx, ny = c.y + d.dy;
                    if (!open(board, nx, ny) || region[at(nx, ny)] != 0) continue;
                    region[at(nx, ny)] = regions;
                    cells.push_back(Cell{static_cast<u8>(nx), static_cast<u8>(ny)});
                }
            }
            // Only a strictly smaller region replaces the one held, so the first found wins among
            // equals.
            if (cells.size() % 3 == 0 || (smallest && smallest->cells.size() <= cells.size())) continue;
            std::sort(cells.begin(), cells.end(),
                      [](const Cell& a, const Cell& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
            smallest = DeadEnd{Reason::region, std::move(cells)};
        }
    return smallest;
}

}  // namespace vullo
