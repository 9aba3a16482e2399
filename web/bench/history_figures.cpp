// The undo history's figures in the page's own build (Emscripten, wasm),
// run under node: the game takes 200,000 steps of laying a tile from the
// keyboard's cursor and lifting it again, then 2,000,000, as a player's
// keys would give them to the page's module. Printed: the history's bytes,
// the steps it keeps, the bytes malloc hands out and the module's whole
// memory before and after, and the time of one undo and one redo.
// Usage (after bash scripts/web.sh): node build-web/bench/vullo_history_figures.js
#include <emscripten/emscripten.h>
#include <emscripten/heap.h>
#include <malloc.h>

#include <cstdio>

#include "core/game/game.h"

namespace {

using namespace vullo;

double mallocBytes() { return static_cast<double>(mallinfo().uordblks); }
double memoryBytes() { return static_cast<double>(emscripten_get_heap_size()); }
constexpr double MiB = 1024.0 * 1024.0;

void layAndLift(Game& g, int steps) {
    for (int i = 0; i < steps; i += 2) {
        g.apply(Command::toward(Action::layFromCursor, dirRight));
        g.apply(Command::of(Action::liftAtCursor));
    }
}

// The mean time of one undo (or redo) over every step kept, in µs.
double meanMicroseconds(Game& g, Action way) {
    const double start = emscripten_get_now();
    int n = 0;
    while (g.apply(Command::of(way)).status) ++n;
    return (emscripten_get_now() - start) * 1000.0 / n;
}

}  // namespace

int main() {
    const double mallocBefore = mallocBytes();
    const double memoryBefore = memoryBytes();
    Game g;
    g.apply(Command::toward(Action::moveCursor, dirRight));  // shows the cursor on (1, 1)
    int played = 0;
    for (const int steps : {200'000, 2'000'000}) {
        layAndLift(g, steps - played);
        played = steps;
        std::printf(
            "%d steps: history %.2f MiB, %zu steps kept; malloc'd %.2f MiB more; module memory %.1f MiB (%.1f at the "
            "start)\n",
            steps, static_cast<double>(g.history().bytes()) / MiB, g.history().steps(),
            (mallocBytes() - mallocBefore) / MiB, memoryBytes() / MiB, memoryBefore / MiB);
    }
    std::printf("one undo: %.2f us, ", meanMicroseconds(g, Action::undo));
    std::printf("one redo: %.2f us (means over every step kept)\n", meanMicroseconds(g, Action::redo));
    return 0;
}
