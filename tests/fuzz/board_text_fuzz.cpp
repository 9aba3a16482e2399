// Board texts as a player writes them for vullo-solve --board.
#include "core/board/board_text.h"
#include "fuzz_checks.h"

using namespace vullo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ParsedBoard parsed = boardFromText(fuzz::textOf(data, size));
    if (!parsed.board) {
        // For a refused text the reason is all there is to check.
        fuzz::requireOneLine(describe(parsed.error));
        return 0;
    }
    const std::string written = boardToText(*parsed.board);
    const ParsedBoard again = boardFromText(written);
    // This has to hold before again.board is dereferenced below.
    fuzz::require(again.board.has_value(), "a board written reads back", written);
    const BoardModel& a = *parsed.board;
    const BoardModel& b = *again.board;
    // The green coordinates are compared only when a green tile is placed; without one they carry
    // no meaning.
    fuzz::require(a.dim == b.dim && a.board == b.board && a.greenPlaced == b.greenPlaced &&
                      (!a.greenPlaced || (a.greenX == b.greenX && a.greenY == b.greenY)) &&
                      a.tilesPlaced == b.tilesPlaced && a.tilesNeeded == b.tilesNeeded,
                  "a board written reads back the same", written);
    // Compared with the first written text, not with the input, which may spell the same board
    // differently.
    fuzz::require(boardToText(b) == written, "a board read back writes the same text", written);
    return 0;
}
