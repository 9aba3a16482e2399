// The page's entry points into the game: plain C functions that the page's
// script calls with pointer pixels, key presses, button commands and the
// search's slices. The game, its keys, its view and the search run are the
// core's, and the session around it (the status line, the language, the
// names, the record, today) is frontend/session.h's; this file only turns
// the page's arguments into inputs and answers with what the page must
// redraw.
//
// Every input returns flags (web::Answer, page_boundary.h): whether the
// status line or the board's size changed, whether the game took the
// input, whether it asks for the help page, whether the game's state moved
// (the page then keeps its text, vullo_state_text()), and the search's
// phase, also when the input was ignored. The page then draws the board from vullo_view().
#include <emscripten/emscripten.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/board/board.h"
#include "core/game/game.h"
#include "core/game/game_journal.h"
#include "core/game/key_table.h"
#include "core/puzzle/daily_puzzle.h"
#include "core/search/solver.h"
#include "core/search/subtree_table.h"
#include "dom_keys.h"
#include "frontend/board_geometry.h"
#include "frontend/cell_picture.h"
#include "frontend/cell_texts.h"
#include "frontend/puzzle_texts.h"
#include "frontend/control_texts.h"
#include "frontend/puzzle_bar.h"
#include "frontend/record_texts.h"
#include "frontend/session.h"
#include "page_boundary.h"
#include "page_look.h"
#include "page_texts.h"

using namespace vullo;
using namespace vullo::web;

namespace {

// The browser's clock for the slices, the seconds and the whole search.
class PageClock final : public SearchClock {
public:
    double milliseconds() override { return emscripten_get_now(); }
    std::uint64_t stopwatch() override { return static_cast<std::uint64_t>(emscripten_get_now() * 1000.0); }
    std::int64_t microsecondsBetween(std::uint64_t start, std::uint64_t end) override {
        return static_cast<std::int64_t>(end - start);
    }
};

struct Page {
    PageClock clock;
    frontend::Session session{clock};
    Game& game = session.game();
    std::string statusText;
    std::string look = pageLookJson();
    std::string boundary = boundaryJson();
    std::string controlTexts = controlTextsJson();
    std::string languageTexts;
    std::string unchanged;  // why the last cursor key changed nothing
    std::string said;       // the last cell or size text asked for
    u8 shownDim = 0;
    std::uint64_t shownRevision = 0;
    // The text vullo_state_text() gave last, and why the last one handed
    // in was refused.
    std::string stateText;
    std::string refusal;
    // What keeps the game in storage: a journal beside a snapshot, kept
    // short, as the page writes the whole journal's key at every move;
    // what it gave to write last, and the part of a journal read back
    // that was refused.
    GameJournal journal{JournalBounds{200, std::size_t{48} << 10, 64}};
    GameJournal::Write keep;
    std::string journalRefused;
    // The board's shapes as vullo_board_shapes() gave them last, and the
    // view the canvas shows after they are drawn.
    std::vector<double> shapes;
    BoardView painted;
    // The record's text as kept, and the name of the puzzle in play as
    // last asked.
    std::string recordText;
    std::string puzzleName;
};

Page& page() {
    static Page p;
    return p;
}

int searchFlags() {
    switch (page().game.searchPhase()) {
        case Game::SearchPhase::running: return answerSearching;
        case Game::SearchPhase::waitingForStep: return answerSearching | answerStepWaiting;
        case Game::SearchPhase::idle: break;
    }
    return 0;
}

const frontend::Language& language() { return page().session.language(); }

// The controls' texts anew when the session's language changed; the flags
// of what changed.
int languageFlags(const frontend::SessionAnswer& a) {
    if (!a.language) return 0;
    page().controlTexts = controlTextsJson(language());
    return answerLanguage | answerStatus;
}

// What the page must show after an input, the search's phase always.
int answer(const frontend::SessionAnswer& a) {
    Page& p = page();
    int flags = searchFlags() | languageFlags(a);
    p.unchanged = a.unchanged;
    if (!p.unchanged.empty()) flags |= answerUnchanged;
    if (a.taken) flags |= answerTaken;
    if (a.openHelp) flags |= answerHelp;
    if (a.toggleStepMode) flags |= answerStepMode;
    if (a.copyName) flags |= answerCopyName;
    if (a.pasteName) flags |= answerPasteName;
    if (a.showRecord) flags |= answerRecord;
    if (a.recordChanged) flags |= answerRecordChanged;
    if (a.dailySolved) flags |= answerDailySolved;
    if (a.status) flags |= answerStatus;
    if (p.game.view().dim != p.shownDim) {
        p.shownDim = p.game.view().dim;
        flags |= answerSize;
    }
    if (p.game.stateRevision() != p.shownRevision) {
        p.shownRevision = p.game.stateRevision();
        flags |= answerState;
    }
    return flags;
}

int play(const KeyAction& input) { return answer(page().session.apply(input)); }

}  // namespace

extern "C" {

// The window as created: the game read back before with the status its
// last step left, or the start-up board and the welcome. plain != 0
// makes solve run the plain loop of the search (the same search without
// its shortcuts, for long runs).
EMSCRIPTEN_KEEPALIVE int vullo_open(int plain) {
    Page& p = page();
    p.game.setSearchEngine(plain ? SearchRun::Engine::plain : SearchRun::Engine::fast);
    // A game read back says what its last step left; a new one the welcome.
    const frontend::SessionAnswer greeting = p.session.greet();
    // A game read back before is kept already.
    p.shownRevision = p.game.stateRevision();
    return answer(greeting);
}

// Where the seeds of new puzzles come from (Game::seedPuzzles()); whole
// numbers below 2^53 come through exactly.
EMSCRIPTEN_KEEPALIVE void vullo_seed_puzzles(double seed) {
    const bool whole = seed >= 0 && seed < 9007199254740992.0;  // 2^53; false for NaN
    page().game.seedPuzzles(whole ? static_cast<std::uint64_t>(seed) : 0);
}

// The game's whole state as text (core/game/game_state_text.h), ASCII; valid
// until the next call.
EMSCRIPTEN_KEEPALIVE const char* vullo_state_text() {
    Page& p = page();
    p.stateText = p.game.stateText();
    return p.stateText.c_str();
}

// Gives the game a text kept before, of `bytes` bytes (a NUL among them is
// part of the text, which the game then refuses): 1 when taken, 0 when
// refused (vullo_refusal_text() says why; the game is as it was).
EMSCRIPTEN_KEEPALIVE int vullo_read_state(const char* text, int bytes) {
    Page& p = page();
    if (!text || bytes < 0) {
        p.refusal = "no text was handed in";
        return 0;
    }
    const auto refusal = p.game.readStateText({text, static_cast<std::size_t>(bytes)});
    p.refusal = refusal.value_or("");
    // A game taken is the one kept: not written back; its language is the
    // page's.
    languageFlags(p.session.chooseLanguage(frontend::languageOf(p.game.language())));
    p.shownRevision = p.game.stateRevision();
    return refusal ? 0 : 1;
}
EMSCRIPTEN_KEEPALIVE const char* vullo_refusal_text() { return page().refusal.c_str(); }

// What keeping the game now writes (core/game/game_journal.h): 1, an entry
// to append to the journal (vullo_keep_text()); 2, a snapshot
// (vullo_keep_text()) and the journal that starts beside it
// (vullo_keep_journal_text()). whole != 0: a snapshot whatever the change.
// The page then says whether it was written (vullo_kept()).
EMSCRIPTEN_KEEPALIVE int vullo_keep(int whole) {
    Page& p = page();
    p.keep = p.journal.next(p.game, whole != 0);
    return p.keep.kind == GameJournal::Write::Kind::append ? 1 : 2;
}
EMSCRIPTEN_KEEPALIVE const char* vullo_keep_text() { return page().keep.text.c_str(); }
EMSCRIPTEN_KEEPALIVE const char* vullo_keep_journal_text() { return page().keep.journal.c_str(); }
// written != 0: what vullo_keep() gave is in storage, whole. Else what the
// storage holds is not known, and the next keep is a snapshot.
EMSCRIPTEN_KEEPALIVE void vullo_kept(int written) {
    Page& p = page();
    if (written)
        p.journal.written();
    else
        p.journal.forget();
    p.keep = {};
}
// The entries written since the last snapshot (0 when none was written).
EMSCRIPTEN_KEEPALIVE int vullo_journal_entries() { return static_cast<int>(page().journal.entries()); }

// Gives the game a snapshot kept before and the journal beside it, as
// vullo_read_state() takes a text: 1 when the snapshot was taken, with
// the journal's entries that apply; the rest of the journal, refused, is
// vullo_journal_refused_text() (empty when none), and why
// vullo_refusal_text(). The next keep is a snapshot.
EMSCRIPTEN_KEEPALIVE int vullo_read_kept(const char* snapshot, int snapshotBytes, const char* journal,
                                         int journalBytes) {
    Page& p = page();
    p.journalRefused.clear();
    p.journal.forget();
    if (!vullo_read_state(snapshot, snapshotBytes)) return 0;
    if (!journal || journalBytes <= 0) return 1;
    const JournalReplay replay = replayJournal(p.game, {snapshot, static_cast<std::size_t>(snapshotBytes)},
                                               {journal, static_cast<std::size_t>(journalBytes)});
    p.journalRefused = replay.refused;
    p.refusal = replay.reason;
    languageFlags(p.session.chooseLanguage(frontend::languageOf(p.game.language())));
    p.shownRevision = p.game.stateRevision();
    return 1;
}
EMSCRIPTEN_KEEPALIVE const char* vullo_journal_refused_text() { return page().journalRefused.c_str(); }

EMSCRIPTEN_KEEPALIVE const char* vullo_look() { return page().look.c_str(); }
// What the page and the module agree on, JSON (web/src/page_boundary.h).
EMSCRIPTEN_KEEPALIVE const char* vullo_boundary() { return page().boundary.c_str(); }
// The controls' names and hints, JSON (web/src/page_texts.h).
EMSCRIPTEN_KEEPALIVE const char* vullo_control_texts() { return page().controlTexts.c_str(); }
// What lies on cell (x, y) of the board now, and where, as a screen reader
// says it (frontend/cell_texts.h); valid until the next text asked for.
EMSCRIPTEN_KEEPALIVE const char* vullo_cell_text(int x, int y) {
    Page& p = page();
    const BoardView& view = p.game.view();
    p.said =
        x >= 1 && y >= 1 && x <= view.dim && y <= view.dim ? frontend::cellText(view.at(x, y), x, y, language()) : "";
    return p.said.c_str();
}
// What a screen reader hears beside cell (x, y)'s name: the part of its
// tile, and on the cursor's cell the directions in which a tile fits.
EMSCRIPTEN_KEEPALIVE const char* vullo_cell_description(int x, int y) {
    Page& p = page();
    const BoardView& view = p.game.view();
    if (x < 1 || y < 1 || x > view.dim || y > view.dim) {
        p.said.clear();
        return p.said.c_str();
    }
    const u8 look = view.at(x, y);
    p.said = frontend::cellDescriptionText(look, look & lookCursor, p.game.layableFromCursor(), language());
    return p.said.c_str();
}
// A row of the board as a screen reader names it: "rij 5".
EMSCRIPTEN_KEEPALIVE const char* vullo_row_text(int y) {
    page().said = frontend::rowText(y, language());
    return page().said.c_str();
}
// A row's cells in one string, to read the row as a whole.
EMSCRIPTEN_KEEPALIVE const char* vullo_row_cells_text(int y) {
    Page& p = page();
    p.said = y >= 1 && y <= p.game.view().dim ? frontend::rowCellsText(p.game.view(), y, language()) : "";
    return p.said.c_str();
}
// Why the last cursor key changed nothing ("geen ruimte"); empty when it did.
EMSCRIPTEN_KEEPALIVE const char* vullo_unchanged_text() { return page().unchanged.c_str(); }
// The language's tag and every text of its table, JSON (web/src/page_texts.h).
EMSCRIPTEN_KEEPALIVE const char* vullo_language_texts() {
    Page& p = page();
    p.languageTexts = languageTextsJson(language());
    return p.languageTexts.c_str();
}
// Takes the language of this tag ("en", as ?lang=en asks) and keeps it
// with the game; an unknown tag changes nothing. Answers as an input does.
EMSCRIPTEN_KEEPALIVE int vullo_language(const char* tag) {
    const frontend::Language* language = frontend::findLanguage(tag ? tag : "");
    if (!language) return searchFlags();
    return answer(page().session.chooseLanguage(*language));
}
// The size as a screen reader says it: "10 × 10".
EMSCRIPTEN_KEEPALIVE const char* vullo_size_text() {
    page().said = frontend::sizeValueText(page().game.view().dim);
    return page().said.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* vullo_status_text() {
    Page& p = page();
    p.statusText = p.session.statusText();
    return p.statusText.c_str();
}
// Whether the status line speaks to a finger (touch != 0: the page's main
// pointer is coarse) or to the keys; the text now is worded anew.
EMSCRIPTEN_KEEPALIVE void vullo_touch_words(int touch) {
    page().session.setWording(touch ? frontend::Wording::touch : frontend::Wording::keys);
}
EMSCRIPTEN_KEEPALIVE int vullo_dim() { return page().game.view().dim; }
// The sizes offered run from this one to that one.
EMSCRIPTEN_KEEPALIVE int vullo_smallest_dim() { return dimTable[1]; }
EMSCRIPTEN_KEEPALIVE int vullo_largest_dim() { return dimTable.back(); }
// The search's phase, as the flags of an answer carry it.
EMSCRIPTEN_KEEPALIVE int vullo_search_phase() { return searchFlags(); }

// dim x dim bytes, row by row (index (y - 1) * dim + x - 1); see
// core/game/board_view.h and vullo_look()'s bits.
EMSCRIPTEN_KEEPALIVE const unsigned char* vullo_view() { return page().game.view().cells.data(); }
// The cells the hint marks, as a screen reader hears them after the status
// line (frontend/cell_texts.h); empty when none.
EMSCRIPTEN_KEEPALIVE const char* vullo_marked_cells_text() {
    page().said = page().session.markedCellsWords();
    return page().said.c_str();
}
// After the free board's hint, which lays a tile, the cells it laid
// ("gelegd: kolom 1, rij 1; ..."); empty after any other input.
EMSCRIPTEN_KEEPALIVE const char* vullo_laid_cells_text() {
    Page& p = page();
    p.said = p.session.laidCellsWords();
    return p.said.c_str();
}

// What turns the canvas into the board as the view shows it now, as the
// shapes of its description (frontend/cell_picture.h) on the window's face:
// only the cells that changed since the last call, or (whole, for a canvas
// just sized or cleared) the whole board. shapeNumbers numbers a shape
// (page_boundary.h), vullo_board_shape_count() of them; valid until the
// next call.
EMSCRIPTEN_KEEPALIVE const double* vullo_board_shapes(int whole) {
    Page& p = page();
    const BoardView& view = p.game.view();
    const std::vector<frontend::Shape> shapes = whole ? frontend::boardShapes(view, frontend::windowFace)
                                                      : frontend::repaintShapes(p.painted, view, frontend::windowFace);
    p.painted = view;
    p.shapes.clear();
    for (const frontend::Shape& s : shapes) {
        const auto rgb = [](frontend::Rgb c) { return double(c.r << 16 | c.g << 8 | c.b); };
        p.shapes.insert(p.shapes.end(), {double(static_cast<int>(s.kind)), s.x, s.y, s.w, s.h, double(s.width),
                                         rgb(s.fill), rgb(s.outline), s.outlined ? 1.0 : 0.0});
    }
    return p.shapes.data();
}
EMSCRIPTEN_KEEPALIVE int vullo_board_shape_count() { return static_cast<int>(page().shapes.size() / shapeNumbers); }

// The pointer on the board (a PointerKind), in the board surface's CSS
// pixels.
EMSCRIPTEN_KEEPALIVE int vullo_pointer(int kind, int px, int py) {
    switch (kind) {
        case pointerDown: return play(frontend::pointerCommand(Action::press, px, py));
        case pointerMove: return play(frontend::pointerCommand(Action::move, px, py));
        case pointerUp: return play(Command::of(Action::release));
        case pointerLeave: return play(Command::of(Action::leaveBoard));
        case pointerOverWindow: return play(Command::of(Action::overWindow));
        default: return searchFlags();
    }
}

// A key press: the KeyboardEvent's `key` and its modifiers (1 Ctrl,
// 2 Shift, 4 Alt, 8 Meta), and whether the size selector has the focus
// (it takes the arrows, as a spin box). Untaken keys are the browser's.
EMSCRIPTEN_KEEPALIVE int vullo_key(const char* key, int modifiers, int sizeSelectorFocused) {
    const std::string name = keyPressFromDom(key ? key : "", modifiers);
    // N asks for the puzzle bar's level.
    const std::optional<KeyAction> input = page().session.inputForKey(name, sizeSelectorFocused != 0);
    if (!input) return searchFlags();
    return play(*input);
}

// The page's buttons by their number in pageCommands (page_boundary.h).
// Other numbers change nothing.
EMSCRIPTEN_KEEPALIVE int vullo_command(int number) {
    const std::optional<KeyAction> command = pageCommand(number);
    return command ? play(*command) : searchFlags();
}

// One slice of the running search, of about budgetMs.
EMSCRIPTEN_KEEPALIVE int vullo_search_slice(double budgetMs, int stepMode) {
    return answer(page().session.runSearch(budgetMs, stepMode != 0));
}

// Runs one short search on a board of its own, so that the browser has
// compiled the search's optimised code before the player's first solve (a
// function running when its optimised code arrives runs to its end without
// it), and makes the program's table. Touches nothing of the game.
EMSCRIPTEN_KEEPALIVE void vullo_warm_up() {
    (void)programSearchTable();
    BoardModel board = emptyBoardOfSize(10);
    SubtreeTable table(SubtreeTable::defaultBytes / 32);
    SearchRun run(
        SearchRun::Engine::fast, [] { return emscripten_get_now(); }, table);
    while (run.runSlice(board, 1e9, false) == SearchRun::State::running) {}
}

// ---- Puzzles by name and the record ----------------------------------------

// Opens the puzzle a text of `bytes` bytes names (a name, a date, or a link
// with "#puzzel=NAME"), as one step; a text that names none says why in
// the status line and changes nothing.
EMSCRIPTEN_KEEPALIVE int vullo_open_named(const char* text, int bytes) {
    if (!text || bytes < 0) return searchFlags();
    return answer(page().session.openNamed({text, static_cast<std::size_t>(bytes)}));
}
// The name of the puzzle in play as a player passes it on, empty without
// one; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* vullo_puzzle_name() {
    Page& p = page();
    p.puzzleName = p.session.puzzleName();
    return p.puzzleName.c_str();
}
// The puzzle in play as a screen reader hears it beside the page ("puzzle
// 8-2-77/2"), empty without one.
EMSCRIPTEN_KEEPALIVE const char* vullo_puzzle_words() {
    Page& p = page();
    p.said = p.session.puzzleWords();
    return p.said.c_str();
}
// The same, for a copy: the status line says it was copied (or that no
// puzzle is in play), which the answer's status bit shows.
EMSCRIPTEN_KEEPALIVE const char* vullo_copy_name() {
    Page& p = page();
    p.puzzleName = p.session.copyName();
    return p.puzzleName.c_str();
}
// Whether the page is shown (document.visibilityState): a puzzle's time
// runs only while it is.
// Whether the page is shown: a puzzle's time runs only while it is. 1 when
// the game has changed since it was last shown (hiding stops a puzzle's
// time), and so is to be kept.
EMSCRIPTEN_KEEPALIVE int vullo_shown(int shown) {
    Page& p = page();
    p.game.setShown(shown != 0);
    return p.game.stateRevision() != p.shownRevision ? 1 : 0;
}
// The record as kept (core/puzzle/play_record.h); valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* vullo_record_text() {
    Page& p = page();
    p.recordText = p.session.recordText();
    return p.recordText.c_str();
}
// Takes a record kept before, of `bytes` bytes: 1 when taken, 0 when
// refused whole (vullo_refusal_text() says why; the record is empty).
EMSCRIPTEN_KEEPALIVE int vullo_read_record(const char* text, int bytes) {
    Page& p = page();
    if (!text || bytes < 0) {
        p.refusal = "no text was handed in";
        return 0;
    }
    const std::optional<std::string> refusal = p.session.readRecord({text, static_cast<std::size_t>(bytes)});
    p.refusal = refusal.value_or("");
    return refusal ? 0 : 1;
}
// Merges a record kept by another tab (or before), of `bytes` bytes, into
// the page's: 1 when taken, 0 when refused whole (vullo_refusal_text()
// says why; the page's record stays as it was).
EMSCRIPTEN_KEEPALIVE int vullo_merge_record(const char* text, int bytes) {
    Page& p = page();
    if (!text || bytes < 0) {
        p.refusal = "no text was handed in";
        return 0;
    }
    const ReadPlayRecord read = readPlayRecord({text, static_cast<std::size_t>(bytes)});
    p.refusal = read.reason;
    if (!read.record) return 0;
    p.session.record().merge(*read.record);
    return 1;
}
// The record in words for its view: the title, one line a size and level,
// then the daily's streaks, each line ended by a newline.
EMSCRIPTEN_KEEPALIVE const char* vullo_record_view() {
    Page& p = page();
    const frontend::RecordTexts t = p.session.recordTexts();
    p.said = t.title + "\n";
    for (const std::string& line : t.lines) p.said += line + "\n";
    p.said += t.daily + "\n";
    return p.said.c_str();
}

// ---- The puzzle bar, the day's result card and the record's pictures -------

// The bar's controls by id, JSON: {"puzzleBtn": {"label", "name", "hint"},
// ...}, with "levels": [1, 2, 3] and "levelItem" ("niveau {1}").
EMSCRIPTEN_KEEPALIVE const char* vullo_bar_texts() {
    Page& p = page();
    std::string out = "{";
    for (const frontend::BarControlText& t : frontend::barTexts(language()))
        out += jsonString(t.id) + ":{\"label\":" + jsonString(t.label) + ",\"name\":" + jsonString(t.name) +
               ",\"hint\":" + jsonString(t.hint) + "},";
    out += "\"levels\":[";
    for (int level : frontend::puzzleLevels()) out += std::to_string(level) + ",";
    out.back() = ']';
    out += ",\"levelItem\":" + jsonString(frontend::text(language(), frontend::TextId::barLevelItem)) + "}";
    p.said = out;
    return p.said.c_str();
}
// The level of new puzzles (the bar's and N's); one out of range is taken
// as the nearest. Answers the level taken.
EMSCRIPTEN_KEEPALIVE int vullo_choose_level(int level) {
    page().session.choosePuzzleLevel(level);
    return page().session.puzzleLevel();
}
// A new puzzle at the level chosen.
EMSCRIPTEN_KEEPALIVE int vullo_new_puzzle() { return play(page().session.newPuzzle()); }
// Opens the puzzle of a day (days since 1970-01-01), as the calendar does.
EMSCRIPTEN_KEEPALIVE int vullo_open_day(double day) {
    return answer(page().session.openDay(static_cast<std::int64_t>(day)));
}
// The result card of the daily finished last, JSON: {"title", "lines",
// "week": [{"day", "date", "outcome", "words"}], "marks", "words",
// "countdown", texts of its controls}; "{}" before one is finished.
EMSCRIPTEN_KEEPALIVE const char* vullo_result_card() {
    Page& p = page();
    const std::optional<frontend::ResultCard> card = p.session.resultCard();
    if (!card) return "{}";
    std::string out = "{\"title\":" + jsonString(card->title) + ",\"lines\":[";
    for (const std::string& line : card->lines) out += jsonString(line) + ",";
    out.back() = ']';
    out += ",\"week\":[";
    for (const frontend::CalendarDay& d : card->week)
        out += std::string("\"") + (d.outcome == frontend::DayOutcome::missed ? "missed" : "solved") + "\",";
    out.back() = ']';
    out += ",\"marks\":" + jsonString(card->weekMarks) + ",\"words\":" + jsonString(card->words) +
           ",\"countdown\":" + jsonString(p.session.countdownWords()) + "}";
    p.said = out;
    return p.said.c_str();
}
// The countdown to the next day's puzzle, as of now.
EMSCRIPTEN_KEEPALIVE const char* vullo_countdown_text() {
    page().said = page().session.countdownWords();
    return page().said.c_str();
}
// What share passes on: the card with the link while the daily in play is
// finished, else the link alone (linkStart before the name); empty
// without a puzzle.
EMSCRIPTEN_KEEPALIVE const char* vullo_share_text(const char* linkStart) {
    page().said = page().session.shareText(linkStart ? linkStart : "");
    return page().said.c_str();
}
// The record's calendar of `weeks` weeks, JSON: {"weekdays": [...],
// "days": [{"day", "date", "outcome", "words"}]}, and its times:
// {"lines": [...], "bars": [{"best", "average", "last": [...]}]}.
EMSCRIPTEN_KEEPALIVE const char* vullo_record_pictures(int weeks) {
    Page& p = page();
    const frontend::Language& l = language();
    std::string out = "{\"weekdays\":" + jsonString(frontend::text(l, frontend::TextId::calendarWeekdays)) +
                      ",\"name\":" + jsonString(frontend::text(l, frontend::TextId::calendarName)) + ",\"days\":[";
    for (const frontend::CalendarDay& d : p.session.calendar(weeks)) {
        const frontend::TextId key =
            d.outcome == frontend::DayOutcome::solvedOnDay   ? frontend::TextId::calendarSolvedOnDay
            : d.outcome == frontend::DayOutcome::solvedLater ? frontend::TextId::calendarSolvedLater
                                                             : frontend::TextId::calendarMissed;
        const char* outcome = d.outcome == frontend::DayOutcome::solvedOnDay   ? "solvedOnDay"
                              : d.outcome == frontend::DayOutcome::solvedLater ? "solvedLater"
                                                                               : "missed";
        out += "{\"day\":" + std::to_string(d.day) + ",\"date\":" + jsonString(dateText(d.day)) +
               ",\"weekday\":" + std::to_string(weekdayOf(d.day)) + ",\"outcome\":\"" + outcome +
               "\",\"words\":" + jsonString(frontend::fill(frontend::text(l, key), {dateText(d.day)})) + "},";
    }
    if (out.back() == ',') out.pop_back();
    out += "],\"timesName\":" + jsonString(frontend::text(l, frontend::TextId::timesName)) + ",\"times\":[";
    for (const frontend::SizeLevelTimes& t : p.session.times()) {
        out += "{\"line\":" +
               jsonString(frontend::fill(
                   frontend::text(l, frontend::TextId::timesLine),
                   {std::to_string(t.dim), std::to_string(t.level), frontend::minutesSecondsText(t.bestMs),
                    frontend::minutesSecondsText(t.averageMs)})) +
               ",\"best\":" + std::to_string(t.bestMs) + ",\"average\":" + std::to_string(t.averageMs) + ",\"last\":[";
        for (std::int64_t ms : t.lastMs) out += std::to_string(ms) + ",";
        if (out.back() == ',') out.pop_back();
        out += "]},";
    }
    if (out.back() == ',') out.pop_back();
    out += "],\"none\":" + jsonString(frontend::text(l, frontend::TextId::timesNone)) +
           ",\"open\":" + jsonString(frontend::text(l, frontend::TextId::calendarOpen)) + "}";
    p.said = out;
    return p.said.c_str();
}

}  // extern "C"
