// Reading the board vullo-solve --board completes, from a file or from
// standard input.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/board/board.h"

namespace vullo {

struct BoardFile {
    std::optional<BoardModel> board;
    std::string error;         // one line, set when board is empty and not interrupted
    bool interrupted = false;  // stopRequested() said yes while waiting for input
};

// path "-" reads standard input. The error names the file (quoted) and, for
// a text that is not a board, the line and column at fault; a text of more
// than 64 KiB is refused as too long. stopRequested()
// is asked before every read and after a signal interrupts a wait for the
// file or its input; a yes ends the reading.
BoardFile readBoardFile(const std::string& path, const std::function<bool()>& stopRequested);

}  // namespace vullo
