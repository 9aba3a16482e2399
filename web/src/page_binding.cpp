// The page's entry points into the game: plain C functions that the page's
// script calls with pointer pixels, key commands and the search's slices.
// The game and the search are the core's; this file only keeps what the
// page needs to draw (the marks shown now, the status text) and answers
// with what changed.
//
// Every input returns change flags (see ChangeFlag), the search's state
// among them, also when the input was ignored; the page then redraws the
// whole board from vullo_view() and, when told, the status line and the
// size caption.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "core/board.h"
#include "core/game.h"
#include "core/search_host.h"
#include "core/solver.h"
#include "core/subtree_table.h"
#include "sliced_search.h"
#include "ui/board_geometry.h"
#include "ui/status_texts.h"
#include "view_cells.h"

using namespace vullo;

namespace {

enum ChangeFlag : int {
    statusChanged = 1,
    sizeChanged = 2,
    searchRunning = 4,
    stepWaiting = 8,
};

struct Page {
    Game game;
    std::optional<Candidate> marks;
    std::string statusText;
    std::unique_ptr<web::SlicedSearch> search;
    double searchStartMs = 0;
    web::ViewCells view{};
    int countResult = -1;
};

Page& page() {
    static Page p;
    return p;
}

// The one table of the fast search for every search the page runs, kept
// between searches as the program's own table is.
SubtreeTable& pageTable() {
    static SubtreeTable table;
    return table;
}

void setStatus(const StatusMessage& message, int& flags) {
    page().statusText = ui::statusText(message);
    flags |= statusChanged;
}

bool busy() { return page().search != nullptr; }

// Every answer carries the search's state, so the page always knows it.
int searchFlags() {
    const auto& s = page().search;
    if (!s) return 0;
    return searchRunning | (s->waitingForStep() ? stepWaiting : 0);
}

int apply(const GameChanges& c) {
    Page& p = page();
    int flags = searchFlags();
    if (c.erasedMarks || c.redraw) p.marks.reset();
    if (c.drawnMarks) p.marks = c.drawnMarks;
    if (c.resized) flags |= sizeChanged;
    if (c.status) setStatus(*c.status, flags);
    return flags;
}

// Hand play: ignored while a search runs, as in the window.
template <class Play>
int whenIdle(Play play) {
    return busy() ? searchFlags() : apply(play(page().game));
}

int finishSearch() {
    Page& p = page();
    const double ms = emscripten_get_now() - p.searchStartMs;
    const SearchResult result = p.search->result();
    p.search.reset();
    return apply(p.game.endSearch(result, static_cast<std::int64_t>(ms * 1000.0)));
}

}  // namespace

extern "C" {

// The window as created: the start-up board and the welcome.
EMSCRIPTEN_KEEPALIVE int vullo_open() {
    // The table's memory now rather than in the first solve.
    (void)pageTable();
    int flags = sizeChanged;
    setStatus({Status::welcome}, flags);
    return flags;
}

EMSCRIPTEN_KEEPALIVE const char* vullo_status_text() { return page().statusText.c_str(); }
EMSCRIPTEN_KEEPALIVE int vullo_dim() { return page().game.board().dim; }

// dim x dim bytes, row by row (index (y - 1) * dim + x - 1); see view_cells.h.
EMSCRIPTEN_KEEPALIVE const unsigned char* vullo_view() {
    Page& p = page();
    p.view = web::viewCells(p.game, p.marks);
    return p.view.data();
}

// The pointer on the board, in the board surface's CSS pixels.
EMSCRIPTEN_KEEPALIVE int vullo_pointer_down(int px, int py) {
    return whenIdle([=](Game& g) { return g.pressAt(ui::pixelToCell(px), ui::pixelToCell(py)); });
}
EMSCRIPTEN_KEEPALIVE int vullo_pointer_move(int px, int py) {
    // Left of or above the board counts as column or row 1.
    const int column = ui::pixelToCell(std::max(px, 0));
    const int row = ui::pixelToCell(std::max(py, 0));
    return whenIdle([=](Game& g) { return g.moveTo(column, row); });
}
EMSCRIPTEN_KEEPALIVE int vullo_pointer_up() { return whenIdle([](Game& g) { return g.release(); }); }
EMSCRIPTEN_KEEPALIVE int vullo_pointer_leave() { return whenIdle([](Game& g) { return g.pointerLeftBoard(); }); }
EMSCRIPTEN_KEEPALIVE int vullo_pointer_over_window() { return whenIdle([](Game& g) { return g.pointerOverWindow(); }); }

// -1 smaller, +1 larger, 0 the same size (the size selector's buttons).
EMSCRIPTEN_KEEPALIVE int vullo_select_size(int step) {
    return whenIdle([=](Game& g) { return g.selectSize(std::clamp(step, -1, 1)); });
}
EMSCRIPTEN_KEEPALIVE int vullo_clear() { return whenIdle([](Game& g) { return g.clear(); }); }

// Keyboard play. Directions: 0 right, 1 up, 2 left, 3 down.
EMSCRIPTEN_KEEPALIVE int vullo_move_cursor(int direction) {
    if (direction < 0 || direction > 3) return searchFlags();
    return whenIdle([=](Game& g) { return g.moveCursor(directions[static_cast<std::size_t>(direction)].bit); });
}
EMSCRIPTEN_KEEPALIVE int vullo_lay_from_cursor(int direction) {
    if (direction < 0 || direction > 3) return searchFlags();
    return whenIdle([=](Game& g) { return g.layFromCursor(directions[static_cast<std::size_t>(direction)].bit); });
}
EMSCRIPTEN_KEEPALIVE int vullo_lift_at_cursor() { return whenIdle([](Game& g) { return g.liftAtCursor(); }); }
EMSCRIPTEN_KEEPALIVE int vullo_green_at_cursor() { return whenIdle([](Game& g) { return g.placeGreenAtCursor(); }); }
EMSCRIPTEN_KEEPALIVE int vullo_hint() { return whenIdle([](Game& g) { return g.hint(); }); }
EMSCRIPTEN_KEEPALIVE int vullo_toggle_discs() { return whenIdle([](Game& g) { return g.toggleDiscs(); }); }
EMSCRIPTEN_KEEPALIVE int vullo_undo() { return whenIdle([](Game& g) { return g.undo(); }); }
EMSCRIPTEN_KEEPALIVE int vullo_redo() { return whenIdle([](Game& g) { return g.redo(); }); }

// Starts a search on the board; plain != 0 runs the plain loop (the same
// search without its shortcuts, for long runs). Ignored while one runs.
EMSCRIPTEN_KEEPALIVE int vullo_solve_begin(int plain) {
    Page& p = page();
    if (busy()) return searchFlags();
    int flags = apply(p.game.beginSearch());
    p.searchStartMs = emscripten_get_now();
    p.search = std::make_unique<web::SlicedSearch>(
        p.game.board(), plain ? web::SlicedSearch::Engine::plain : web::SlicedSearch::Engine::fast,
        [] { return emscripten_get_now(); }, pageTable());
    return flags | searchFlags();
}

// One slice of the running search, of about budgetMs.
EMSCRIPTEN_KEEPALIVE int vullo_solve_slice(double budgetMs, int stepMode) {
    Page& p = page();
    if (!busy()) return 0;
    p.search->runSlice(budgetMs, stepMode != 0);
    int flags = 0;
    if (p.search->takeStatusChanged()) setStatus(p.search->status(), flags);
    if (p.search->state() == web::SlicedSearch::State::finished) return flags | finishSearch();
    return flags | searchFlags();
}

EMSCRIPTEN_KEEPALIVE int vullo_solve_step() {
    if (busy()) page().search->stepPressed();
    return searchFlags();
}
EMSCRIPTEN_KEEPALIVE int vullo_solve_stop() {
    if (busy()) page().search->requestStop();
    return searchFlags();
}

// Runs one short search on a board of its own, so that the browser has
// compiled the search's optimised code before the player's first solve (a
// function running when its optimised code arrives runs to its end without
// it). Touches nothing of the game.
EMSCRIPTEN_KEEPALIVE void vullo_warm_up() {
    BoardModel board = emptyBoardOfSize(10);
    SubtreeTable table(SubtreeTable::defaultBytes / 32);
    web::SlicedSearch search(board, web::SlicedSearch::Engine::fast, [] { return emscripten_get_now(); }, table);
    while (search.runSlice(1e9, false) == web::SlicedSearch::State::running) {
    }
}

// For tests: the tile count and result of vullo::search on a fresh board of
// side dim with the green tile at (x, y), or none when x is 0. Returns the
// tiles laid (exact below 2^53); vullo_count_result() gives the result.
EMSCRIPTEN_KEEPALIVE double vullo_solve_count(int dim, int x, int y) {
    if (std::find(dimTable.begin() + 1, dimTable.end(), dim) == dimTable.end()) {
        page().countResult = -1;
        return 0;
    }
    BoardModel board = emptyBoardOfSize(static_cast<u8>(dim));
    if (x != 0) board.setGreen(x, y);
    SilentHost host;
    const SearchOutcome outcome = vullo::search(board, host);
    page().countResult = outcome.result;
    return static_cast<double>(outcome.tilesLaid);
}
EMSCRIPTEN_KEEPALIVE int vullo_count_result() { return page().countResult; }

}  // extern "C"
