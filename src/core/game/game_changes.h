// What one input to the game says beyond its board: a front-end repaints
// the board from Game::view() after every input and shows these.
#pragma once

#include <cstdint>
#include <optional>

#include "core/board/board.h"
#include "core/puzzle/play_record.h"
#include "core/puzzle/puzzle_name.h"
#include "core/game/status_message.h"

namespace vullo {

// Why a key on the board's cursor changed nothing, for a screen reader to
// say so.
enum class Unchanged : std::uint8_t {
    no,
    noRoom,        // no tile fits from the cursor that way
    nothingThere,  // no tile of the player's to lift under the cursor
};

struct GameChanges {
    // The status line's new message, if the input gave one.
    std::optional<StatusMessage> status;
    // A cursor key that changed nothing says why.
    Unchanged unchanged = Unchanged::no;
    // The game did not take the input (a search runs, or the step key with
    // no search): a front-end may pass a key it names on.
    bool ignored = false;
    // The one tile the input laid, by the player's press, drag or key or
    // by a hint; none when it laid none (a search's end lays many, and
    // undo and redo only go back and forth).
    std::optional<Tile> laidTile;
    // The player's input finished the puzzle in play: for the record.
    std::optional<PuzzleSolved> solved;
};

}  // namespace vullo
