// The kept game as a snapshot and a journal of changes: read back after
// every keep it is the game as it was; a keep writes what the move
// changed, not the history; a journal cut anywhere gives the game of its
// last whole entry; a journal of another snapshot is left alone; an entry
// that does not apply ends the journal there, the rest refused.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game/game_journal.h"
#include "support/game_inputs.h"
#include "support/test_search_clock.h"

namespace vullo::test {
namespace {

// The game as a front-end keeps it: the snapshot and the journal beside it,
// written as the journal's keeper says, and where each entry begins.
struct Kept {
    explicit Kept(JournalBounds bounds = {}) : keeper(bounds) {}
    GameJournal keeper;
    std::string snapshot;
    std::string journal;
    std::vector<std::size_t> entryStarts;
    int snapshots = 0;

    GameJournal::Write keep(const Game& game) {
        GameJournal::Write w = keeper.next(game);
        if (w.kind == GameJournal::Write::Kind::append) {
            entryStarts.push_back(journal.size());
            journal += w.text;
        } else {
            snapshot = w.text;
            journal = w.journal;
            entryStarts.clear();
            ++snapshots;
        }
        keeper.written();
        return w;
    }
};

// A new game that takes the snapshot and replays the journal.
struct ReadBack {
    // A puzzle's time is in the texts compared: it stands still.
    Game game{standingClock()};
    JournalReplay replay;
};
std::unique_ptr<ReadBack> readBack(const std::string& snapshot, std::string_view journal) {
    auto r = std::make_unique<ReadBack>();
    EXPECT_EQ(r->game.readStateText(snapshot), std::nullopt);
    r->replay = replayJournal(r->game, snapshot, journal);
    return r;
}

using Script = std::vector<Command>;

Command lay(u8 d) { return Command::toward(Action::layFromCursor, d); }
Command cursor(u8 d) { return Command::toward(Action::moveCursor, d); }
Command key(Action a) { return Command::of(a); }

struct Play {
    const char* name;
    Script script;
};

void PrintTo(const Play& p, std::ostream* os) { *os << p.name; }

const Play plays[] = {
    {"layLiftUndoRedo",
     {cursor(dirRight), lay(dirRight), cursor(dirDown), lay(dirRight), key(Action::liftAtCursor), key(Action::undo),
      key(Action::undo), key(Action::redo), lay(dirDown), key(Action::undo), key(Action::undo), key(Action::undo),
      key(Action::redo)}},
    // A drag of the green tile is one step that each move amends.
    {"greenDrag",
     {Command::at(Action::press, 5, 5), Command::at(Action::move, 6, 5), Command::at(Action::move, 7, 5),
      Command::at(Action::move, 7, 6), Command::of(Action::release), key(Action::undo), key(Action::redo)}},
    // Steps that switch games, undone back into the game before.
    {"puzzleAndSize",
     {Command::size(-1), Command::puzzle(1), cursor(dirRight), key(Action::hint), key(Action::hint), Command::size(+1),
      cursor(dirDown), lay(dirRight), key(Action::undo), key(Action::undo), key(Action::undo), key(Action::clear),
      key(Action::clear), key(Action::undo)}},
    // What is kept besides the history.
    {"cursorAndDiscs",
     {cursor(dirRight), cursor(dirDown), key(Action::toggleDiscs), cursor(dirLeft), key(Action::toggleDiscs),
      key(Action::greenAtCursor)}},
};

// Bounds that write a snapshot after every few entries, and the default.
const JournalBounds shortJournal{3, std::size_t{64} << 10, 64};

class JournalPlay : public ::testing::TestWithParam<std::tuple<Play, bool>> {};

TEST_P(JournalPlay, ReadsBackTheGameAfterEveryKeep) {
    const auto& [play, shortBounds] = GetParam();
    Game game{standingClock()};
    setUpBoard(game, 7, 4, 4);
    Kept kept(shortBounds ? shortJournal : JournalBounds{});
    kept.keep(game);
    for (std::size_t i = 0; i < play.script.size(); ++i) {
        game.apply(play.script[i]);
        if (i == 2) game.setLanguage("en");
        kept.keep(game);
        const auto back = readBack(kept.snapshot, kept.journal);
        EXPECT_EQ(back->replay.taken, kept.entryStarts.size()) << "after input " << i;
        EXPECT_EQ(back->replay.refused, "") << back->replay.reason;
        EXPECT_EQ(back->game.stateText(), game.stateText()) << "after input " << i;
    }
    // Only the first keep and the short journal's compactions are snapshots.
    const std::size_t keeps = play.script.size() + 1;
    EXPECT_EQ(kept.snapshots, shortBounds ? 1 + static_cast<int>(play.script.size()) / 4 : 1)
        << kept.snapshots << " snapshots in " << keeps << " keeps";
}

INSTANTIATE_TEST_SUITE_P(Plays, JournalPlay, ::testing::Combine(::testing::ValuesIn(plays), ::testing::Bool()),
                         [](const auto& param) {
                             return std::string(std::get<0>(param.param).name) +
                                    (std::get<1>(param.param) ? "_shortJournal" : "");
                         });

// A game with `steps` steps of laying and lifting one tile from the cursor.
Game gameWithSteps(int steps) {
    Game g = gameOn(10, 5, 5, standingClock());
    g.apply(cursor(dirRight));
    for (int i = 0; i < steps; ++i) g.apply(i % 2 ? key(Action::liftAtCursor) : lay(dirRight));
    return g;
}

// What a move writes is the move's, however long the history behind it.
TEST(Journal, AnEntryIsBoundedByTheMoveNotTheHistory) {
    for (const int steps : {0, 3'000, 20'000}) {
        Game game = gameWithSteps(steps);
        Kept kept;
        kept.keep(game);
        std::size_t largest = 0;
        for (int i = 0; i < 20; ++i) {
            game.apply(i % 2 == steps % 2 ? lay(dirRight) : key(Action::liftAtCursor));
            const GameJournal::Write w = kept.keep(game);
            EXPECT_EQ(w.kind, GameJournal::Write::Kind::append) << steps << " steps, move " << i;
            largest = std::max(largest, w.text.size());
        }
        // The board's rows and a few lines: 10 x 10 is 110 bytes of rows.
        EXPECT_LT(largest, 300u) << steps << " steps";
        const auto back = readBack(kept.snapshot, kept.journal);
        EXPECT_EQ(back->game.stateText(), game.stateText()) << steps << " steps";
    }
}

// A snapshot holds savedStepsMax steps around the step the game is at: an
// undo below them writes a snapshot, a redo past them an entry.
TEST(Journal, UndoBelowTheSnapshotsStepsWritesASnapshot) {
    Game game = gameWithSteps(savedStepsMax + 10);
    for (std::size_t i = 0; i < savedStepsMax + 5; ++i) game.apply(key(Action::undo));
    Kept kept;
    kept.keep(game);
    for (const Action a : {Action::redo, Action::undo, Action::undo}) {
        game.apply(key(a));
        kept.keep(game);
        const auto back = readBack(kept.snapshot, kept.journal);
        EXPECT_EQ(back->game.stateText(), game.stateText());
    }
    EXPECT_EQ(kept.snapshots, 2);
}

// A game read back from its own text (another tab's) is kept by a snapshot.
TEST(Journal, AGameReadBackIsKeptWhole) {
    Game game = gameWithSteps(4);
    Kept kept;
    kept.keep(game);
    ASSERT_EQ(game.readStateText(gameWithSteps(6).stateText()), std::nullopt);
    EXPECT_EQ(kept.keep(game).kind, GameJournal::Write::Kind::snapshot);
}

// A puzzle's time and hints go into every entry: the game read back from
// the snapshot and its journal has the time and hints of the last keep,
// and a hint alone, which moves no tile, is kept as well.
TEST(Journal, EveryEntryKeepsThePuzzlesTimeAndHints) {
    TestSearchClock clock;
    Game game{clock};
    game.openNamed("7-1-9/2");
    Kept kept;
    kept.keep(game);
    clock.now += 30'000;
    const std::uint64_t revision = game.stateRevision();
    game.apply(Command::of(Action::hint));
    EXPECT_NE(game.stateRevision(), revision) << "a hint asked is a change to keep";
    ASSERT_EQ(kept.keep(game).kind, GameJournal::Write::Kind::append);
    clock.now += 5'000;
    game.setShown(false);
    ASSERT_EQ(kept.keep(game).kind, GameJournal::Write::Kind::append);
    clock.now += 60'000;  // hidden
    TestSearchClock later{0, clock.now};
    auto r = std::make_unique<Game>(later);
    ASSERT_EQ(r->readStateText(kept.snapshot), std::nullopt);
    const JournalReplay replay = replayJournal(*r, kept.snapshot, kept.journal);
    EXPECT_EQ(replay.taken, 2u);
    EXPECT_EQ(r->puzzleTimeMs(), 35'000);
    EXPECT_EQ(r->puzzleHints(), 1);
}

// Kept with a journal of four entries.
struct FourEntries {
    Kept kept;
    std::vector<std::string> states;  // after the snapshot and each entry
    FourEntries() {
        Game game = gameOn(5, 3, 3, standingClock());
        kept.keep(game);
        states.push_back(game.stateText());
        for (const Command& c : {cursor(dirRight), lay(dirRight), cursor(dirDown), lay(dirRight)}) {
            game.apply(c);
            kept.keep(game);
            states.push_back(game.stateText());
        }
        EXPECT_EQ(kept.entryStarts.size(), 4u);
    }
};

// A kill in the middle of an append leaves a torn last entry: every cut of
// the journal reads back the game of its last whole entry, refusing nothing.
TEST(Journal, ACutJournalGivesTheGameOfItsLastWholeEntry) {
    FourEntries f;
    const std::string& journal = f.kept.journal;
    for (std::size_t cut = 0; cut <= journal.size(); ++cut) {
        const auto back = readBack(f.kept.snapshot, std::string_view(journal).substr(0, cut));
        std::size_t whole = 0;
        while (whole < 4 && cut >= (whole + 1 < 4 ? f.kept.entryStarts[whole + 1] : journal.size())) ++whole;
        EXPECT_EQ(back->replay.taken, whole) << "cut at " << cut;
        EXPECT_EQ(back->replay.refused, "") << "cut at " << cut << ": " << back->replay.reason;
        EXPECT_EQ(back->game.stateText(), f.states[whole]) << "cut at " << cut;
    }
}

struct Damage {
    const char* name;
    // Changes the journal, given where its entries begin.
    std::function<void(std::string&, const std::vector<std::size_t>&)> damage;
    std::size_t taken;
    bool refused;  // else the journal is left as stale
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

void replaceAt(std::string& text, std::size_t from, std::string_view what, std::string_view with) {
    const std::size_t at = text.find(what, from);
    ASSERT_NE(at, std::string::npos) << what;
    text.replace(at, what.size(), with);
}

const Damage damages[] = {
    {"anotherSnapshotsJournal",
     [](std::string& j, const auto&) { j = journalHeader("another snapshot") + j.substr(j.find('\n') + 1); }, 0, false},
    {"notAJournal", [](std::string& j, const auto&) { j.replace(0, 5, "hallo"); }, 0, true},
    {"aMalformedChangeLine", [](std::string& j, const auto& at) { replaceAt(j, at[2], "change 0", "change x"); }, 2,
     true},
    {"moreStepsDroppedThanThereAre",
     [](std::string& j, const auto& at) { replaceAt(j, at[1], "change 0", "change 9"); }, 1, true},
    // The reader of saved games refuses it: a tile laid where one lies.
    {"aStepThatIsNotTheBoards", [](std::string& j, const auto& at) { replaceAt(j, at[1], "+H1,1", "+V1,1"); }, 1, true},
    {"aBoardThatIsNotTheHistorys",
     [](std::string& j, const auto& at) { replaceAt(j, at[3], "board 5\n<->..", "board 5\n....."); }, 3, true},
};

class JournalDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(JournalDamage, EndsTheJournalAtTheFirstEntryThatDoesNotApply) {
    FourEntries f;
    std::string journal = f.kept.journal;
    GetParam().damage(journal, f.kept.entryStarts);
    const auto back = readBack(f.kept.snapshot, journal);
    EXPECT_EQ(back->replay.taken, GetParam().taken) << back->replay.reason;
    EXPECT_EQ(back->game.stateText(), f.states[GetParam().taken]);
    EXPECT_EQ(back->replay.stale, !GetParam().refused);
    if (GetParam().refused) {
        const std::size_t from = GetParam().taken == 0 ? 0 : f.kept.entryStarts[GetParam().taken];
        EXPECT_EQ(back->replay.refused, journal.substr(from));
        EXPECT_NE(back->replay.reason, "");
    } else {
        EXPECT_EQ(back->replay.refused, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Damages, JournalDamage, ::testing::ValuesIn(damages),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace vullo::test
