/*
 * Builds the bit rows from the byte board, starting from all ones so that rows the loop does not
 * write already read as occupied.
 */
#include "core/search/occupancy_rows.h"

namespace vullo {

OccupancyRows occupancyOf(const BoardModel& board) {
    OccupancyRows o;
    o.dim = board.dim;
    o.full = (std::uint32_t{1} << o.dim) - 1;
    o.rows.fill(~std::uint32_t{0});
    for (int y = 1; y <= o.dim; ++y) {
        std::uint32_t r = ~o.full;
        for (int x = 1; x <= o.dim; ++x) r |= std::uint32_t{board.cell(x, y) != cellEmpty} << (x - 1);
        o.rows[y] = r;
    }
    return o;
}

}  // namespace vullo
