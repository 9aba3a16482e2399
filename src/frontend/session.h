// One player's session with the game, the same under the window and the
// page: it holds the Game and everything around it that is no rule of
// play. A front-end turns its events into inputs (a Command, or a
// FrontAction of the key table), hands them here, paints Game::view(), and
// does what the answer asks that only it can do (open a page, flip its
// step-mode box, reach its clipboard, show the record, keep a file).
//
// The session keeps the status line's message and says it in the language
// and wording chosen, says what a screen reader hears of the status and
// of the puzzle in play, names the puzzle for a copy, keeps the record of
// finished puzzles and knows today's date from one clock. Reading and
// writing files or storage stays with the front-ends; what they keep comes
// from here (Game::stateText(), recordText()).
//
// While a search runs or a puzzle is being made, only stop and the step
// key reach the game, and of the front-end's actions only the step-mode
// switch and the language act; every other input is not taken.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/game/game.h"
#include "core/game/key_table.h"
#include "core/puzzle/play_record.h"
#include "frontend/calendar.h"
#include "frontend/record_texts.h"
#include "frontend/record_views.h"
#include "frontend/result_card.h"
#include "frontend/status_texts.h"
#include "frontend/text_table.h"

namespace vullo::frontend {

// What a front-end must do after an input, beside painting the view.
struct SessionAnswer {
    // The game or the session took the input: one not taken (during a
    // search, or the step key without one) a front-end may pass on.
    bool taken = false;
    // The status line has a new message (Session::statusText()).
    bool status = false;
    // Every text is to be shown anew, in Session::language().
    bool language = false;
    // The front-end's own actions asked for (FrontAction): open the help
    // page (Session::helpPage()), flip the step-mode switch, copy the
    // puzzle's name (Session::copyName(), when the clipboard allows),
    // read the clipboard and open what it names (Session::openNamed()),
    // show the record (Session::recordTexts()).
    bool openHelp = false;
    bool toggleStepMode = false;
    bool copyName = false;
    bool pasteName = false;
    bool showRecord = false;
    // A puzzle was finished: the record is to be kept anew (recordText()).
    bool recordChanged = false;
    // A puzzle of the day was finished: its result card is to be shown
    // (Session::resultCard()).
    bool dailySolved = false;
    // Why a cursor key changed nothing, for a screen reader; empty when
    // it changed something.
    std::string unchanged;
};

class Session {
public:
    // The clock times the game's searches and puzzles; it must outlive
    // the session. The session stays where it was made (the game reads
    // the session's calendar).
    explicit Session(SearchClock& clock);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Game& game() { return game_; }
    const Game& game() const { return game_; }

    // ---- Inputs ----
    SessionAnswer apply(const KeyAction& input);
    // What a named key press asks (core/game/key_table.h), the size
    // selector's arrows first while it has the focus; the new puzzle's key
    // asks for the level chosen.
    std::optional<KeyAction> inputForKey(std::string_view name, bool sizeSelectorFocused = false) const;

    // ---- The level of new puzzles ----
    // The level the puzzle bar and the key N ask for; 2 until chosen. A
    // level out of the core's range is taken as the nearest in it.
    int puzzleLevel() const { return puzzleLevel_; }
    void choosePuzzleLevel(int level);
    // A new puzzle of the size in play at the level chosen.
    KeyAction newPuzzle() const { return Command::puzzle(puzzleLevel_); }
    // Opens the puzzle a text names (a name, a date, a link), one step; a
    // text that names none only says why in the status line.
    SessionAnswer openNamed(std::string_view text);
    // One slice of the running search or puzzle being made (Game::runSearch).
    SessionAnswer runSearch(double budgetMs, bool stepMode);
    // Ends a running search at once (the program is closing).
    SessionAnswer abandonSearch();
    // The status line of a session that begins: what the game's last step
    // left when the game was read back (Game::readStateText()), else the
    // welcome; and the language the game keeps.
    SessionAnswer greet();

    // ---- The language and the status line ----
    const Language& language() const { return *language_; }
    // Every text in this language from now on, kept with the game.
    SessionAnswer chooseLanguage(const Language& language);
    // How numbers are written and whom the texts address (the window's
    // locale, the page's finger).
    void setNumberFormat(const NumberFormat& format) { format_ = format; }
    void setWording(Wording wording) { wording_ = wording; }
    // Puts a message of the front-end's in the status line (a page that
    // did not open).
    void say(const StatusMessage& message) { status_ = message; }
    const std::optional<StatusMessage>& status() const { return status_; }
    // The status line's words; empty before the first message.
    std::string statusText() const;
    // The help page's file in the language (the front-end knows where).
    std::string_view helpPage() const;

    // ---- What a screen reader hears ----
    // The cells the hint marks now, after the status line.
    std::string markedCellsWords() const;
    // The cells of the tile the last input's hint laid; empty after any
    // other input, and while cells are marked.
    std::string laidCellsWords() const;
    // The status line's description: the marked cells, else the laid ones.
    std::string statusDescription() const;
    // The puzzle in play, by its name, whatever the status line says now;
    // empty without one.
    std::string puzzleWords() const;

    // ---- Puzzles by name ----
    // The name of the puzzle in play as a player passes it on; empty
    // without one.
    std::string puzzleName() const;
    // The same for a copy: the status line says it was copied, or that no
    // puzzle is in play (then the name is empty).
    std::string copyName();

    // ---- The record ----
    const PlayRecord& record() const { return record_; }
    // For a merge with what another writer kept (PlayRecord::merge).
    PlayRecord& record() { return record_; }
    void setRecord(PlayRecord record) { record_ = std::move(record); }
    // Takes a record kept as text whole, or refuses it whole with the
    // reason (the record is then empty).
    std::optional<std::string> readRecord(std::string_view text);
    std::string recordText() const { return record_.text(); }
    // The record in words for its view, as of today.
    RecordTexts recordTexts() const;
    // The record as its pictures show it: the calendar of the last weeks
    // and the times per size and level (frontend/record_views.h).
    std::vector<CalendarDay> calendar(int weeks) const { return calendarDays(record_, today(), weeks); }
    std::vector<SizeLevelTimes> times() const { return timesBySizeLevel(record_); }
    // Opens the puzzle of a day, as the calendar does for one of its days.
    SessionAnswer openDay(std::int64_t day);

    // ---- The day's result ----
    // The card of the puzzle of the day finished last in this session, in
    // the language; none before one is.
    std::optional<ResultCard> resultCard() const;
    // What share passes on: with the card of the daily in play when it is
    // finished, else the puzzle's link alone; linkStart goes before the
    // puzzle's name ("https://.../#puzzel="). Empty without a puzzle.
    std::string shareText(std::string_view linkStart) const;
    // The countdown to the next day's puzzle, as of the session's clock.
    std::string countdownWords() const;

    // ---- Today ----
    // Where today comes from (the system's clock unless set), for the
    // puzzle of the day and the record's streaks alike.
    void setCalendar(UtcClock utcSeconds) { utcSeconds_ = std::move(utcSeconds); }
    std::int64_t today() const { return todayBy(utcSeconds_); }

private:
    SessionAnswer act(FrontAction action);
    // Takes what the game answered; hint: the input was the hint.
    SessionAnswer follow(const GameChanges& changes, bool hint);

    Game game_;
    UtcClock utcSeconds_;
    const Language* language_ = &defaultLanguage();
    NumberFormat format_;
    Wording wording_ = Wording::keys;
    std::optional<StatusMessage> status_;
    // The tile the last input's hint laid.
    std::optional<Tile> hintLaid_;
    PlayRecord record_;
    int puzzleLevel_ = 2;
    std::optional<PuzzleSolved> dailySolved_;
};

}  // namespace vullo::frontend
