// Puzzle names as a player types, pastes or links them.
#include "core/puzzle/daily_puzzle.h"
#include "core/puzzle/puzzle_name_read.h"
#include "fuzz_checks.h"

using namespace vullo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const PuzzleNameRead read = readPuzzleName(fuzz::textOf(data, size));
    if (!read.name) {
        fuzz::require(read.problem != PuzzleNameProblem::none, "a name refused has its reason");
        return 0;
    }
    fuzz::require(read.problem == PuzzleNameProblem::none, "a name read has no problem");
    // Both ways of writing a name give it back.
    for (const std::string& written : {puzzleNameToShare(*read.name), puzzleNameText(*read.name)}) {
        const PuzzleNameRead again = readPuzzleName(written);
        fuzz::require(again.name == read.name, "a name written reads back the same", written);
    }
    if (const auto day = dailyDayOf(*read.name))
        fuzz::require(puzzleNameToShare(*read.name) == dateText(*day), "a daily is shared as its date");
    return 0;
}
