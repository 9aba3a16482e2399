#include "core/search.h"

#include <cmath>

namespace vullo {

std::int64_t elapsedSeconds(std::uint32_t elapsedMs) {
    // The default rounding mode sends halves to the even neighbour.
    return static_cast<std::int64_t>(std::nearbyint(elapsedMs / 1000.0));
}

void reportPoint(BoardModel& board, SearchHost& host, SearchState& state) {
    if (host.stepMode()) {
        if (state.depth > 0) {
            host.setStatus({Status::stepPause, state.depth});
            host.redrawAll();
            host.waitForStep();
        }
        return;
    }
    if (--state.countdown == 0) {
        state.countdown = progressInterval;
        host.redrawAll();
        host.processEvents();
        host.setStatus({Status::searching, elapsedSeconds(host.tickCount() - state.startTick)});
    }
    (void)board;
}

SearchResult plainSearchFrom(BoardModel& board, SearchHost& host, SearchState& s) {
    for (;;) {
        reportPoint(board, host, s);
        if (host.stopRequested()) return resultAborted;
        if (!board.findEmpty(s.scanX, s.scanY)) return resultSolved;

        // The stack holds every tile of the largest board; the depth guard
        // only matters if something else changed the board mid-search.
        if (s.depth < maxTiles && board.fitsH(s.scanX, s.scanY)) {
            board.layTile(kindH, s.scanX, s.scanY);
            s.moveStack[++s.depth] = {kindH, s.scanX, s.scanY};
            ++s.tilesLaid;
            continue;
        }
        bool tryVertical = true;

        // Steps 5 and 6: the vertical tile at the scan cell, else back up
        // until an entry whose vertical alternative is still untried.
        for (;;) {
            if (tryVertical && s.depth < maxTiles && board.fitsV(s.scanX, s.scanY)) {
                board.layTile(kindV, s.scanX, s.scanY);
                s.moveStack[++s.depth] = {kindV, s.scanX, s.scanY};
                ++s.tilesLaid;
                break;
            }
            if (s.depth == 0) return resultNoSolution;
            const Tile top = s.moveStack[s.depth];
            s.scanX = top.x;
            s.scanY = top.y;
            board.liftTile(top.kind, top.x, top.y);
            --s.depth;
            tryVertical = top.kind == kindH;
        }
    }
}

SearchOutcome plainSearch(BoardModel& board, SearchHost& host) {
    SearchState state;
    state.startTick = host.tickCount();
    const SearchResult r = plainSearchFrom(board, host, state);
    return {r, state.tilesLaid};
}

}  // namespace vullo
