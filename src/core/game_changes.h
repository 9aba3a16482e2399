// What one input to the game says beyond its board: a front-end repaints
// the board from Game::view() after every input and shows these.
#pragma once

#include <optional>

#include "core/status_message.h"

namespace vullo {

struct GameChanges {
    // The status line's new message, if the input gave one.
    std::optional<StatusMessage> status;
    // The input asks for the help page, which the front-end opens.
    bool openHelp = false;
    // The input asks to switch step mode, which the front-end holds.
    bool toggleStepMode = false;
    // The game did not take the input (a search runs, or the step key with
    // no search): a front-end may pass a key it names on.
    bool ignored = false;
};

}  // namespace vullo
