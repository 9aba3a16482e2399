#include "core/search/search.h"

#include <cmath>

namespace vullo {

std::int64_t elapsedSeconds(std::uint32_t elapsedMs) {
    // The default rounding mode sends halves to the even neighbour.
    return static_cast<std::int64_t>(std::nearbyint(elapsedMs / 1000.0));
}

void stepPause(SearchHost& host, const SearchState& state) {
    if (state.depth == 0) return;
    host.report({SearchReportKind::stepPause, state.depth});
    host.waitForStep();
}

void progressReport(SearchHost& host, SearchState& state) {
    state.countdown = progressInterval;
    host.report({SearchReportKind::searching, elapsedSeconds(host.tickCount() - state.startTick)});
}

void reportPoint(SearchHost& host, SearchState& state) {
    if (host.stepMode()) {
        stepPause(host, state);
        return;
    }
    if (--state.countdown == 0) progressReport(host, state);
}

SearchResult plainSearchFrom(BoardModel& board, SearchHost& host, SearchState& s) {
    for (;;) {
        reportPoint(host, s);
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

        // The horizontal tile does not fit: try the vertical one at the scan
        // cell. Where that does not fit either, lift the top tile of the
        // stack and continue from its anchor: a horizontal one leaves its
        // vertical alternative to try, a vertical one means that cell has
        // run out of tiles and the lifting goes on.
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
