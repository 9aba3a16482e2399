// A puzzle's name read from what a player gives: typed on a command line,
// pasted from the clipboard, or in a link. Two forms: "10-2-48213/2"
// (size, level, seed, generator; "10-2-48213" without the generator is the
// first generator's, whose boards stay as they were), and a date
// "2026-12-16", the puzzle of that day (daily_puzzle.h).
//
// A name opens exactly the puzzle it names, or none: a size not offered, a
// level outside 1 to 3 or beyond what the size reaches (the graded
// generator), an unknown generator or a date that does not exist are each
// refused with their reason, so that a player never gets another puzzle
// than the one passed on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/puzzle/puzzle_name.h"

namespace vullo {

enum class PuzzleNameProblem : std::uint8_t {
    none,
    notAName,          // neither form
    noSuchSize,        // detail: the size
    noSuchLevel,       // detail: the level
    levelNotReached,   // detail: the size; top: the highest level it reaches
    unknownGenerator,  // detail: the generator
    noSuchDate,        // a date of the form that does not exist or is out of range
};

struct PuzzleNameRead {
    std::optional<PuzzleName> name;
    PuzzleNameProblem problem = PuzzleNameProblem::none;  // when name is empty
    std::int64_t detail = 0;
    std::int64_t top = 0;
};

// Reads a name; blanks around it are ignored, and so is everything up to
// "puzzel=" (the page's link, "...#puzzel=10-2-48213/2").
PuzzleNameRead readPuzzleName(std::string_view text);

// The name a player passes on: the date for a daily puzzle, else
// puzzleNameText(). readPuzzleName() gives the same name back.
std::string puzzleNameToShare(const PuzzleName& name);

}  // namespace vullo
