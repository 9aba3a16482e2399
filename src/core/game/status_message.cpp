/*
 * Turns a failed completion or a refused puzzle name into the message for the status line.
 */
#include "core/game/status_message.h"

namespace vullo {

StatusMessage completionFailureMessage(CompletionResult result) {
    switch (result) {
        case CompletionResult::noGreenTile: return {Status::placeGreen};
        case CompletionResult::greenCellUncoverable: return {Status::noCoveringGreenHere};
        case CompletionResult::tilesBlock: return {Status::noCoveringWithTiles};
        case CompletionResult::solved: break;
    }
    // solved ends up here, with nothing to say.
    return {Status::empty};
}

StatusMessage puzzleNameProblemMessage(const PuzzleNameRead& read) {
    PuzzleName numbers{};
    // Only the level is filled in; the other fields of the name keep their defaults.
    numbers.level = static_cast<std::uint8_t>(read.top);
    return StatusMessage{Status::badPuzzleName, static_cast<std::int64_t>(read.problem), read.detail, numbers};
}

}  // namespace vullo
