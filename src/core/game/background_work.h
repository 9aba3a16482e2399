// The work the game does in slices between its inputs, at most one at a
// time: a search of the board (search_run.h), or a puzzle being made
// (PuzzleMaker, core/puzzle/puzzle.h). It owns what the work needs: the
// search run or the maker; the board as it was when the work began, which
// is the game kept until the work ends; the stopwatch's reading at the
// search's start; how the puzzle was asked for; and the engine searches
// use.
//
// A search ends by itself, or at its next pass after stop. A puzzle being
// made ends when it is made, or at once on stop, which gives it up: the
// game stays as it was. The game's board is the work's only while a search
// runs; the maker never touches it.
#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include "core/board/board.h"
#include "core/game/search_run.h"
#include "core/game/status_message.h"
#include "core/puzzle/puzzle.h"
#include "core/puzzle/puzzle_name.h"
#include "core/search/search_clock.h"

namespace vullo {

// How the player asked for a puzzle: at a level (a new puzzle), or by its
// name (the status line then names it).
struct PuzzleAsked {
    int level = 0;
    bool byName = false;
};

class BackgroundWork {
public:
    enum class Phase { idle, running, waitingForStep };

    // What one slice did.
    struct Slice {
        // Whether there was work to run: none, or a search waiting for the
        // step key, runs nothing.
        bool ran = false;
        // The search's new progress or step-pause message, or how it ended.
        std::optional<StatusMessage> status;
        // The search has ended: the board it began on.
        std::optional<BoardModel> searchedFrom;
        // The puzzle is made, and how it was asked for.
        std::optional<Puzzle> made;
        PuzzleAsked asked;
    };

    // The clock times the work; it must outlive it.
    explicit BackgroundWork(SearchClock& clock) : clock_(&clock) {}

    // Which engine the next searches use (the fast one unless set).
    void setEngine(SearchRun::Engine engine) { engine_ = engine; }

    bool busy() const { return !std::holds_alternative<std::monostate>(work_); }
    Phase phase() const;
    // The board as it was when the work began; only while busy().
    const BoardModel& before() const { return before_; }

    // Starts a search; `before` is the game's board before the search set
    // it up (the board the search runs on is handed to each slice). Only
    // when not busy().
    void beginSearch(const BoardModel& before);
    // Makes the named puzzle of the graded generator for up to
    // firstSliceMs: the puzzle when it is made by then, else nothing, and
    // it goes on in slices, keeping `now` as the game until it is made.
    // Only when not busy().
    std::optional<Puzzle> beginMaking(const PuzzleName& name, PuzzleAsked asked, const BoardModel& now,
                                      double firstSliceMs);

    // Runs the work for about budgetMs: a search on `board` (the board of
    // the slices before, changed by nothing else) up to a step pause or
    // its end, or the making of the puzzle. stepMode holds for the slice.
    Slice runSlice(BoardModel& board, double budgetMs, bool stepMode);
    // Stop: a search ends at its next pass (in a step pause, after the
    // next step key); a puzzle being made is given up at once, which the
    // answer says (true). Nothing happens when no work runs.
    bool stop();
    // The step key: a search's step pause ends. Nothing else happens.
    void stepPressed();

private:
    // The search's end: how it ended, in the status line's words.
    StatusMessage searchEnd(SearchResult result);

    SearchClock* clock_;
    SearchRun::Engine engine_ = SearchRun::Engine::fast;
    std::variant<std::monostate, SearchRun, PuzzleMaker> work_;
    BoardModel before_;
    std::uint64_t searchStart_ = 0;
    PuzzleAsked asked_;
};

}  // namespace vullo
