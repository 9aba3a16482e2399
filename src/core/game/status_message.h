// What the status line says, as a value: which message, with its numbers.
// The core decides what to say; the front-ends' one table of texts
// (frontend/status_texts.h) decides the words.
#pragma once

#include <cstdint>

#include "core/puzzle/puzzle_name.h"
#include "core/puzzle/puzzle_name_read.h"
#include "core/search/complete.h"
#include "core/search/search_host.h"

namespace vullo {

enum class Status : std::uint8_t {
    empty,                  // nothing
    welcome,                // the window has just been created
    sizeChosen,             // a size was picked and the board emptied
    ok,                     // the green tile was put down or moved
    moveCount,              // value tiles laid of total
    congratulations,        // the board was filled by hand
    placeGreen,             // the board waits for the green tile
    stepPause,              // the search pauses at depth value
    searching,              // the search has run for value seconds
    noSolution,             // the search found no covering
    solved,                 // the search found one in value microseconds
    aborted,                // the search was stopped
    noCoveringWithTiles,    // the tiles laid cannot be completed
    noCoveringGreenHere,    // no covering exists with the green tile here
    cannotOpenPage,         // the desktop could not open a web page
    newPuzzle,              // a puzzle has been set out
    puzzleCount,            // value tiles laid by the player of total to lay, in puzzle
    newPuzzleAtLevel,       // a puzzle at level value, as the size reaches no higher than
                            // the level total asked
    hintOneWay,             // the marked cell has one tile left (rule A)
    hintRegion,             // a tile on the marked cells leaves a region of value cells (B)
    hintDryCell,            // a tile on the marked cells leaves a cell without a tile (B)
    hintDeadEnd,            // a tile on the marked cells runs into a dead end (C)
    hintTwoAhead,           // a tile on the marked cells runs into a dead end two steps ahead (D)
    hintTryTile,            // a look-ahead's chain: the tile tried is outlined
    hintForcedTile,         // the chain's forced tile value of total is outlined
    hintChainDryCell,       // the chain ends: the marked cell is left without a tile
    hintChainRegion,        // the chain ends: a region of value cells is left
    hintRuledOut,           // the tile the hint named is crossed out
    wrongTile,              // the marked tile is not in the puzzle's covering
    wrongTileDryCell,       // the marked tile leaves the marked cell without a tile
    wrongTileRegion,        // the marked tile closes off a region of value cells
    wrongTileChainDryCell,  // the tiles the marked tile forces leave the marked cell without a tile
    wrongTileChainRegion,   // the tiles the marked tile forces leave a region of value cells
    makingPuzzle,           // a new puzzle is being made
    puzzleOpened,           // the puzzle named (puzzle) has been set out
    puzzleSolved,           // the player finished the puzzle in value milliseconds with total hints
    badPuzzleName,          // a name that opens no puzzle: value is its PuzzleNameProblem,
                            // total and puzzle.dim / puzzle.level its numbers
    nameCopied,             // the name of the puzzle in play (puzzle) was copied
    noPuzzleInPlay,         // Ctrl+C with no puzzle in play
    solveAsked,             // solve in a puzzle: pressed again, it shows the solution
    stepRefused,            // undo or redo would bring back a puzzle its name does not make
};

struct StatusMessage {
    Status id = Status::empty;
    std::int64_t value = 0;
    std::int64_t total = 0;
    PuzzleName puzzle{};
    friend bool operator==(const StatusMessage&, const StatusMessage&) = default;
};

// The move counter: nothing before the first tile, the congratulation on a
// full board, else "placed of needed".
constexpr StatusMessage moveCountMessage(int placed, int needed) {
    if (placed == 0) return {Status::empty};
    if (placed == needed) return {Status::congratulations};
    return {Status::moveCount, placed, needed};
}

// The move counter of a puzzle: the player's tiles against the tiles the
// puzzle leaves to lay, with the puzzle's name; the congratulation once all
// are laid.
constexpr StatusMessage puzzleCountMessage(int placed, int needed, const PuzzleName& puzzle) {
    if (placed == needed) return {Status::congratulations};
    return {Status::puzzleCount, placed, needed, puzzle};
}

// What the status line says when a completion fails; Status::empty when
// it is solved.
StatusMessage completionFailureMessage(CompletionResult result);

// What the status line says of a name refused: badPuzzleName, with the
// problem as its value, the detail as its total and the top level as its
// puzzle's level.
StatusMessage puzzleNameProblemMessage(const PuzzleNameRead& read);

// A running search's report as the status line says it.
constexpr StatusMessage statusOf(const SearchReport& report) {
    return {report.kind == SearchReportKind::stepPause ? Status::stepPause : Status::searching, report.value};
}

}  // namespace vullo
