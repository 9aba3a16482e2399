// A kept game that does not grow with each move: a snapshot, the game's
// whole state text (game_state_text.h), and beside it a journal of the
// changes since, one entry a keep, each bounded by the change and not by
// the history. Now and then the keeper writes a new snapshot and starts
// the journal afresh (compaction).
//
// The journal's first line names the snapshot it extends by the snapshot
// text's 64-bit FNV-1a hash, so that a journal left from before a newer
// snapshot is never applied to it:
//
//   vullo-journal 1 5d3f0c9e2a7b4410
//   change 0 1 0             an entry: the steps it drops from the end of
//   step 5 5 G3,1 G3,1 +H1,2 the history, the steps it adds after them
//   board 5                  (their lines follow, as the saved game writes
//   ..G..                    them, then a "game" line for each that
//   <->..                    switches games, numbered from 1 among them),
//   .....                    and the steps then undone, counted from the
//   .....                    end; then every section of the saved game but
//   .....                    the history, as it is now
//   green 3 1 on
//   discs off
//   cursor 1 2 hidden
//   end                      the entry is whole only with its "end"
//
// Reading gives the game the snapshot, all or nothing as a saved game is
// read; then as many entries as apply: a torn last entry (no "end", as a
// kill in the middle of a write leaves it) is no change at all, and an
// entry that is malformed or leaves a game the saved game's reader
// refuses ends the journal there, the rest refused.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/game/game.h"
#include "core/game/game_state_text.h"

namespace vullo {

inline constexpr std::string_view journalFormat = "vullo-journal";
inline constexpr int journalVersion = 1;

// The journal's first line for a snapshot text.
std::string journalHeader(std::string_view snapshot);

// An entry: the steps of the history from fromStep on, in place of the
// last `replaced` steps the journal's game holds, and the rest of the
// state. Preconditions as writeGameState()'s; fromStep <= history.steps().
std::string writeStateChange(const BoardModel& board, const KeyCursor& cursor, bool discsOn, const MoveHistory& history,
                             std::size_t fromStep, std::uint64_t replaced, const std::optional<PuzzleInPlay>& puzzle,
                             std::string_view language);

struct JournalReplay {
    // The entries the game took.
    std::size_t taken = 0;
    // The journal names another snapshot: it is left from before this one.
    bool stale = false;
    // The last entry was torn; it is not taken.
    bool torn = false;
    // The part of the journal that was refused, from the first entry not
    // taken (a torn last entry aside), and why; empty when none was.
    std::string refused;
    std::string reason;
};

// Gives the game the entries of the journal that apply. Precondition: the
// game has just taken the snapshot text, and runs no search.
JournalReplay replayJournal(Game& game, std::string_view snapshot, std::string_view journal);

// How long a journal grows before the keeper writes a snapshot instead.
struct JournalBounds {
    std::size_t entries = 1000;
    std::size_t bytes = std::size_t{512} << 10;
    // An entry adds at most this many steps; a larger change is a snapshot.
    std::size_t stepsPerEntry = 64;
};

// Decides what keeping the game writes, and follows what was written:
// an entry that extends the journal when the change is small and the
// journal short, else a new snapshot with a journal of its own.
class GameJournal {
public:
    explicit GameJournal(JournalBounds bounds = {}) : bounds_(bounds) {}

    struct Write {
        enum class Kind { append, snapshot } kind = Kind::snapshot;
        // The entry to append, or the snapshot.
        std::string text;
        // With a snapshot: the journal that goes beside it (its first line).
        std::string journal;
    };
    // What keeping the game now writes; snapshot: a snapshot whatever the
    // change (the program closes). Nothing is taken as written until
    // written() says so.
    Write next(const Game& game, bool snapshot = false);
    // The write next() gave last is kept whole: the next ones follow it.
    void written();
    // The entries written since the last snapshot, and the journal's
    // bytes with them.
    std::size_t entries() const { return kept_ ? kept_->entries : 0; }
    std::size_t journalBytes() const { return kept_ ? kept_->bytes : 0; }
    // What is kept is not known to follow the game (a write failed, or
    // the game was read back): the next keep writes a snapshot.
    void forget() {
        kept_.reset();
        pending_.reset();
    }

private:
    // What the kept files hold, in the history's numbering since it began:
    // the steps [listStart, listEnd) of the history of this lineage, up to
    // its step of this serial.
    struct Mark {
        std::uint64_t lineage = 0;
        std::uint32_t serial = 0;
        std::uint64_t listStart = 0;
        std::uint64_t listEnd = 0;
        std::size_t entries = 0;
        std::size_t bytes = 0;
    };
    JournalBounds bounds_;
    std::optional<Mark> kept_;
    std::optional<Mark> pending_;
};

}  // namespace vullo
