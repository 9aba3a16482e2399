// The status line's texts of puzzles named, opened, copied and finished,
// and of the time a puzzle ran, in any language of the text tables.
// statusText() (status_texts.h) gives them with the rest.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/game/status_message.h"
#include "frontend/status_texts.h"
#include "frontend/text_table.h"

namespace vullo::frontend {

// "2:31": whole minutes and seconds of a time in milliseconds.
std::string minutesSecondsText(std::int64_t ms);

// The text of the statuses of named puzzles (puzzleOpened, puzzleSolved,
// badPuzzleName, nameCopied, noPuzzleInPlay) and the puzzle's count with
// its name; none for any other status.
std::optional<std::string> puzzleStatusText(const StatusMessage& message, Wording wording = Wording::keys,
                                            const Language& language = defaultLanguage());

}  // namespace vullo::frontend
