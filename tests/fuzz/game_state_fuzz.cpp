// The saved game as the window keeps it in its file and the page in its
// storage. A game taken from a text is walked through its whole history,
// undo to the first step and redo to the last, and at either end and at
// the start it must write a text that reads back as the same game: a game
// the reader takes must never turn into one it refuses at the next start.
#include "core/game/game.h"
#include "core/game/game_state_text.h"
#include "fuzz_checks.h"

using namespace vullo;

namespace {

// The game's text reads back into a game that writes the same text.
void requireRoundTrip(const Game& game, const char* where) {
    const std::string written = game.stateText();
    Game again;
    if (const auto reason = again.readStateText(written)) fuzz::broken(where, *reason + "\n" + written);
    fuzz::require(again.stateText() == written, "a game read back writes the same text", written);
}

void walk(Game& game, Action action, bool (MoveHistory::*more)() const) {
    while ((game.history().*more)()) {
        const std::size_t before = game.history().stepsDone();
        game.apply(Command::of(action));
        fuzz::require(game.history().stepsDone() != before, "undo and redo move through the history");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Game game;
    if (const auto reason = game.readStateText(fuzz::textOf(data, size))) {
        fuzz::requireOneLine(*reason);
        return 0;
    }
    requireRoundTrip(game, "a game read writes a text that reads back");
    walk(game, Action::undo, &MoveHistory::canUndo);
    requireRoundTrip(game, "a game undone to its first step writes a text that reads back");
    walk(game, Action::redo, &MoveHistory::canRedo);
    requireRoundTrip(game, "a game redone to its last step writes a text that reads back");
    return 0;
}
