/*
 * Turns a player's inputs into calls on the game or flags for the front-end, and keeps what
 * surrounds play: the status message, the language, the record and the last daily solved. A
 * Command goes from apply() to the game, a FrontAction to act(). What the game answers passes
 * through follow(), which alone lays GameChanges over the session's state. Texts are made from
 * that state when asked, so a change of language or wording needs nothing stored redone.
 */
#include "frontend/session.h"

#include <algorithm>

#include "core/puzzle/daily_puzzle.h"
#include "core/puzzle/puzzle.h"
#include "frontend/puzzle_bar.h"

#include "frontend/cell_texts.h"
#include "frontend/puzzle_texts.h"

namespace vullo::frontend {

// The game keeps a lambda that holds this, so the session may not move. It reads utcSeconds_ when
// called, not now: a clock given later by setCalendar() counts at once, and the system's clock
// serves until then.
Session::Session(SearchClock& clock) : game_(clock) {
    // The game's puzzle of the day follows the session's today.
    game_.setCalendar([this] { return utcSeconds_ ? utcSeconds_() : systemUtcSeconds(); });
}

SessionAnswer Session::apply(const KeyAction& input) {
    if (const FrontAction* action = std::get_if<FrontAction>(&input)) return act(*action);
    const Command& command = std::get<Command>(input);
    return follow(game_.apply(command), command.action == Action::hint);
}

SessionAnswer Session::act(FrontAction action) {
    SessionAnswer a;
    if (game_.searching() && !actsDuringSearch(action)) return a;
    a.taken = true;
    switch (action) {
        case FrontAction::openHelp: a.openHelp = true; break;
        case FrontAction::toggleStepMode: a.toggleStepMode = true; break;
        case FrontAction::switchLanguage: return chooseLanguage(nextLanguage(*language_));
        case FrontAction::copyName: a.copyName = true; break;
        case FrontAction::pasteName: a.pasteName = true; break;
        case FrontAction::showRecord: a.showRecord = true; break;
    }
    return a;
}

SessionAnswer Session::follow(const GameChanges& c, bool hint) {
    SessionAnswer a;
    a.taken = !c.ignored;
    a.unchanged = unchangedText(c.unchanged, *language_);
    // Overwritten by each answer of the game: a search slice or an opened puzzle clears the tile,
    // so an old hint's cells are not spoken after it.
    hintLaid_ = hint ? c.laidTile : std::nullopt;
    if (c.status) {
        status_ = *c.status;
        a.status = true;
    }
    if (c.solved) {
        // The game has stamped the solve with its day.
        record_.add(*c.solved);
        a.recordChanged = true;
        // Another puzzle solved after the daily leaves dailySolved_ alone, so resultCard() still
        // gives the last daily.
        if (dailyDayOf(c.solved->name)) {
            dailySolved_ = *c.solved;
            a.dailySolved = true;
        }
    }
    return a;
}

std::optional<KeyAction> Session::inputForKey(std::string_view name, bool sizeSelectorFocused) const {
    if (sizeSelectorFocused)
        if (const std::optional<Command> step = sizeSelectorCommandForKey(name)) return *step;
    std::optional<KeyAction> input = actionForKey(name);
    // The puzzle bar's key: a new puzzle at the level chosen there.
    if (input && *input == barControls[0].action) input = newPuzzle();
    return input;
}

void Session::choosePuzzleLevel(int level) { puzzleLevel_ = std::clamp(level, puzzleLevelMin, puzzleLevelMax); }

SessionAnswer Session::openDay(std::int64_t day) {
    // A day out of range leaves the status line as it was; one within it is opened by its date as
    // text, through openNamed().
    if (day < dailyFirstDay || day > dailyLastDay) return {};
    return openNamed(dateText(day));
}

std::optional<ResultCard> Session::resultCard() const {
    if (!dailySolved_) return std::nullopt;
    return frontend::resultCard(*dailySolved_, record_, today(), *language_);
}

std::string Session::shareText(std::string_view linkStart) const {
    const std::string name = puzzleName();
    if (name.empty()) return {};
    const std::string link = std::string(linkStart) + name;
    const std::optional<PuzzleName>& inPlay = game_.puzzle();
    // The card goes along only while the solved daily is itself in play with a solve time; another
    // puzzle in play shares its link alone. resultCard() has a value here because dailySolved_ is
    // tested first.
    if (dailySolved_ && inPlay && *inPlay == dailySolved_->name && game_.puzzleSolvedMs())
        return frontend::shareText(*resultCard(), link);
    return link;
}

std::string Session::countdownWords() const {
    return countdownText(secondsToNextDaily(utcSeconds_ ? utcSeconds_() : systemUtcSeconds()), *language_);
}

SessionAnswer Session::openNamed(std::string_view text) { return follow(game_.openNamed(text), false); }

SessionAnswer Session::runSearch(double budgetMs, bool stepMode) {
    return follow(game_.runSearch(budgetMs, stepMode), false);
}

SessionAnswer Session::abandonSearch() { return follow(game_.abandonSearch(), false); }

SessionAnswer Session::greet() {
    SessionAnswer a = chooseLanguage(languageOf(game_.language()));
    // Set after chooseLanguage(), which reports a status only when one was there already; hence
    // a.status is set by hand below.
    status_ = game_.comebackStatus().value_or(StatusMessage{Status::welcome});
    a.status = true;
    a.taken = true;
    return a;
}

SessionAnswer Session::chooseLanguage(const Language& language) {
    SessionAnswer a;
    a.taken = true;
    // Told to the game before the early return, so the game holds the tag even when the session's
    // language stays the same.
    game_.setLanguage(keptTag(language));
    // Languages are compared and kept by address: pass one of the table's own objects, since a
    // copy would count as another language and have to outlive the session.
    if (&language == language_) return a;
    language_ = &language;
    a.language = true;
    a.status = status_.has_value();
    return a;
}

std::string Session::statusText() const {
    return status_ ? frontend::statusText(*status_, format_, wording_, *language_) : std::string();
}

std::string_view Session::helpPage() const { return text(*language_, TextId::helpPage); }

std::string Session::markedCellsWords() const { return markedCellsText(game_.view(), *language_); }

std::string Session::laidCellsWords() const {
    if (!hintLaid_ || !markedCellsWords().empty()) return {};
    return laidCellsText(*hintLaid_, *language_);
}

std::string Session::statusDescription() const {
    std::string marked = markedCellsWords();
    return marked.empty() ? laidCellsWords() : marked;
}

std::string Session::puzzleWords() const {
    const std::optional<PuzzleName>& name = game_.puzzle();
    if (!name) return {};
    return puzzleStatusText(StatusMessage{Status::puzzleOpened, 0, 0, *name}, wording_, *language_).value_or("");
}

std::string Session::puzzleName() const {
    const std::optional<PuzzleName>& name = game_.puzzle();
    return name ? puzzleNameToShare(*name) : std::string();
}

std::string Session::copyName() {
    const std::optional<PuzzleName>& name = game_.puzzle();
    status_ = name ? StatusMessage{Status::nameCopied, 0, 0, *name} : StatusMessage{Status::noPuzzleInPlay};
    return puzzleName();
}

std::optional<std::string> Session::readRecord(std::string_view text) {
    ReadPlayRecord read = readPlayRecord(text);
    record_ = read.record ? std::move(*read.record) : PlayRecord{};
    // Moving the record out leaves the optional engaged, so this test still tells success. On
    // failure the record held before is already gone, replaced by an empty one.
    if (read.record) return std::nullopt;
    return read.reason;
}

RecordTexts Session::recordTexts() const { return frontend::recordTexts(record_, today(), *language_); }

}  // namespace vullo::frontend
