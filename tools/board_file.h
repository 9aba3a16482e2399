// Reading the board vullo-solve --board completes, from a file or from
// standard input.
#pragma once

#include <optional>
#include <string>

#include "core/board.h"

namespace vullo {

struct BoardFile {
    std::optional<BoardModel> board;
    std::string error;  // one line, set when board is empty
};

// path "-" reads standard input. The error names the file and, for a text
// that is not a board, the line and column at fault.
BoardFile readBoardFile(const std::string& path);

}  // namespace vullo
