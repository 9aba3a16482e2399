#include "core/game/game.h"

#include <algorithm>

#include "core/game/game_journal.h"
#include "core/game/game_state_text.h"

namespace vullo {

Game::Game(SearchClock& clock) : work_(clock), session_(clock) {
    board_.clearTiles();
    board_.putGreenBack();
    refresh();
}

// ---- The frame of every input ----------------------------------------

GameChanges Game::apply(const Command& command) {
    GameChanges c;
    if (!(searching() ? actsDuringSearch(command.action) : actsWithoutSearch(command.action))) {
        c.ignored = true;
        return c;
    }
    const BoardModel before = board_;
    const std::optional<PuzzleInPlay> puzzleBefore = session_.kept();
    const KeyCursor cursorBefore = cursor_;
    const bool discsBefore = discs_.on();
    switch (act(command, c)) {
        case HistoryTouch::record:
            // A green drag's first step is the one its further moves amend.
            if (record(before, puzzleBefore))
                press_.dragStepped = command.action == Action::move && press_.draggingGreen;
            break;
        case HistoryTouch::amendDrag: press_.dragStepped = history_.amendLast(board_); break;
        case HistoryTouch::none: break;
    }
    // A search that has begun changes the state only when it ends.
    if (!searching() && (!samePosition(before, board_) || cursor_ != cursorBefore || discs_.on() != discsBefore ||
                         session_.kept() != puzzleBefore))
        ++stateRevision_;
    refresh();
    return c;
}

Game::HistoryTouch Game::act(const Command& k, GameChanges& c) {
    switch (k.action) {
        case Action::press: pressAt(k.x, k.y, c); break;
        case Action::move: return moveTo(k.x, k.y, c);
        case Action::release: release(); break;
        case Action::leaveBoard: pointerLeftBoard(); break;
        case Action::overWindow: pointerOverWindow(); break;
        case Action::selectSize: return selectSize(k.sizeStep, c);
        case Action::clear: return clear(c);
        case Action::moveCursor: moveCursor(k.direction); break;
        case Action::layFromCursor: layFromCursor(k.direction, c); break;
        case Action::liftAtCursor: liftAtCursor(c); break;
        case Action::greenAtCursor: placeGreenAtCursor(c); break;
        case Action::undo: undo(c); return HistoryTouch::none;
        case Action::redo: redo(c); return HistoryTouch::none;
        case Action::hint: hint(c); break;
        case Action::toggleDiscs: discs_.toggle(); break;
        // The search is one step, made when it ends.
        case Action::solve: beginSearch(); return HistoryTouch::none;
        case Action::stop:
            // A puzzle being made is given up: the game stays as it was.
            if (work_.stop()) c.status = standingStatus();
            break;
        case Action::step: work_.stepPressed(); break;
        case Action::newPuzzle: return newPuzzle(k.level, c);
        case Action::showCursor: cursor_.visible = true; break;

        case Action::openPuzzle: return openPuzzle(k.name, c);
        case Action::dailyPuzzle: return openDaily(c);
    }
    return HistoryTouch::record;
}

bool Game::record(const BoardModel& before, const std::optional<PuzzleInPlay>& puzzleBefore) {
    const std::optional<PuzzleInPlay> now = session_.kept();
    if (now != puzzleBefore) {
        history_.push(StepChange::switchBetween(before, puzzleBefore, board_, now), board_);
        return true;
    }
    if (samePosition(before, board_)) return false;
    history_.push(before, board_);
    return true;
}

void Game::settleCounts() {
    board_.tilesNeeded = tilesNeededFor(board_.dim);
    board_.tilesPlaced = static_cast<u8>(board_.tilesOnBoard());
}

void Game::refresh() {
    settleCounts();
    discs_.follow(board_, searching());
    const int dim = board_.dim;
    view_ = BoardView{};
    view_.dim = board_.dim;
    for (int y = 1; y <= dim; ++y) {
        for (int x = 1; x <= dim; ++x) {
            u8 look = board_.cell(x, y) & lookContent;
            if (discs_.cells()[x - 1][y - 1]) look |= lookDisc;
            if (session_.given()[x - 1][y - 1]) look |= lookFixed;
            view_.at(x, y) = look;
        }
    }
    if (press_.marks.set != 0) {
        const Candidate& m = press_.marks;
        forMarkedCells(m, [&](int x, int y) {
            if (board_.inBoard(x, y)) view_.at(x, y) |= (x == m.x && y == m.y) ? lookMarkOwn : lookMarkCovered;
        });
    }
    if (cursor_.visible && board_.inBoard(cursor_.x, cursor_.y)) view_.at(cursor_.x, cursor_.y) |= lookCursor;
    tutor_.draw(board_, view_);
    session_.follow();
}

// ---- Changes shared by the inputs -------------------------------------

void Game::placeGreen(int x, int y, GameChanges& c) {
    board_.clearTiles();
    board_.removeGreen();
    board_.setGreen(x, y);
    eraseMarks();
    c.status = StatusMessage{Status::ok};
}

void Game::layTile(u8 direction, int x, int y, GameChanges& c) {
    // Only where the cell's candidate set allows it, so that a tile never
    // covers another one whatever the caller recorded earlier.
    if (!(board_.candidateSet(x, y).set & direction)) return;
    c.laidTile = board_.layTileInDirection(direction, x, y);
    if (!c.laidTile) return;
    c.status = laidTileMessage(c);
}

void Game::liftTileAt(int x, int y, GameChanges& c) {
    const auto tile = board_.tileAt(x, y);
    if (!tile) return;
    board_.liftTile(tile->kind, tile->x, tile->y);
    c.status = tileCountMessage();
}

void Game::showMarksFor(const Candidate& candidate) { press_.marks = candidate; }

void Game::dropPress() {
    eraseMarks();
    press_.pressMode = pressNone;
    press_.laidThisPress = false;
    press_.draggingGreen = false;
    press_.dragStepped = false;
}

// ---- The pointer ------------------------------------------------------

void Game::pressAt(int x, int y, GameChanges& c) {
    cursor_.visible = false;
    if (!board_.inBoard(x, y)) return;
    const u8 code = board_.cell(x, y);
    if (session_.inPlay() && (code == cellGreen || isFixed(x, y))) {
        // The puzzle's green tile and given tiles stay where they are.
        press_.pressMode = pressLiftedTile;
        return;
    }
    if (code == cellGreen) {
        press_.draggingGreen = true;
        press_.dragStepped = false;
        return;
    }
    if (!board_.greenPlaced) {
        placeGreen(x, y, c);
        return;
    }
    press_.pressMode = pressOnEmptyCell;
    if (code != cellEmpty) {
        liftTileAt(x, y, c);
        press_.pressMode = pressLiftedTile;
        return;
    }
    // The cell's own marks, also when the pointer has not moved since the
    // last release took them away.
    showMarksFor(board_.candidateSet(x, y));
}

Game::HistoryTouch Game::moveTo(int x, int y, GameChanges& c) {
    cursor_.visible = false;
    if (!board_.greenPlaced) return HistoryTouch::record;
    if (press_.draggingGreen) {
        const int gx = std::clamp(x, 1, int{board_.dim});
        const int gy = std::clamp(y, 1, int{board_.dim});
        if (gx != board_.greenX || gy != board_.greenY) {
            // One drag is one step, however many cells it passes.
            board_.removeGreen();
            placeGreen(gx, gy, c);
            return press_.dragStepped ? HistoryTouch::amendDrag : HistoryTouch::record;
        }
    }
    if (press_.pressMode == pressNone) {
        // Off the board this is the empty set: the marks go.
        showMarksFor(board_.candidateSet(x, y));
        return HistoryTouch::record;
    }
    if (press_.pressMode != pressOnEmptyCell || press_.laidThisPress) return HistoryTouch::record;

    // The direction of the marks in which the pointer now lies, straight
    // along a row or column from the pressed cell.
    const Candidate marks = press_.marks;
    const auto pointsAlong = [&](const Direction& d) {
        return (marks.set & d.bit) && (x > marks.x) - (x < marks.x) == d.dx && (y > marks.y) - (y < marks.y) == d.dy;
    };
    const auto d = std::find_if(directions.begin(), directions.end(), pointsAlong);
    if (d == directions.end()) return HistoryTouch::record;
    eraseMarks();
    layTile(d->bit, marks.x, marks.y, c);
    press_.laidThisPress = true;
    return HistoryTouch::record;
}

void Game::release() {
    cursor_.visible = false;
    // Marks of a press that laid nothing are still drawn: take them away.
    press_ = PressState{};
}

void Game::pointerLeftBoard() {
    // A press on an empty cell keeps its marks: the drag may go on outside.
    if (press_.pressMode == pressOnEmptyCell) return;
    eraseMarks();
}

void Game::pointerOverWindow() { eraseMarks(); }

// ---- Commands ---------------------------------------------------------

Game::HistoryTouch Game::selectSize(int step, GameChanges& c) {
    dropPress();
    endPuzzle();
    board_.selectSize(step);
    board_.removeGreen();
    board_.clearTiles();
    // Nor does anything stay off the smaller square: the history keeps
    // the board in play only.
    for (int x = 1; x <= maxDim; ++x)
        for (int y = 1; y <= maxDim; ++y)
            if (!board_.inBoard(x, y)) board_.cell(x, y) = cellEmpty;
    cursor_.keepWithin(board_.dim);
    c.status = StatusMessage{Status::sizeChosen};
    return HistoryTouch::record;
}

Game::HistoryTouch Game::clear(GameChanges& c) {
    dropPress();
    if (session_.inPlay()) {
        // First the player's tiles; with none left, the puzzle ends.
        const BoardModel given = session_.givenTilesOnly(board_);
        if (!samePosition(given, board_)) {
            board_ = given;
            c.status = tileCountMessage();
            return HistoryTouch::record;
        }
        endPuzzle();
    }
    const BoardModel::Array cells = board_.board;
    board_.clearTiles();
    if (board_.board != cells)
        board_.putGreenBack();
    else
        board_.removeGreen();
    c.status = board_.greenPlaced ? StatusMessage{Status::empty} : StatusMessage{Status::placeGreen};
    return HistoryTouch::record;
}

// ---- The keyboard -----------------------------------------------------

void Game::moveCursor(u8 direction) {
    if (!cursor_.visible) {
        cursor_.visible = true;  // the first cursor key shows where it is
        return;
    }
    cursor_.step(direction, board_.dim);
}

void Game::layFromCursor(u8 direction, GameChanges& c) {
    cursor_.visible = true;
    // The same rule as the mouse: marks show only with the green tile down.
    if (!(layableFromCursor() & direction)) {
        c.unchanged = Unchanged::noRoom;
        return;
    }
    dropPress();
    layTile(direction, cursor_.x, cursor_.y, c);
}

u8 Game::layableFromCursor() const {
    // The same rule as the mouse: marks show only with the green tile down.
    return board_.greenPlaced ? board_.candidateSet(cursor_.x, cursor_.y).set : 0;
}

void Game::liftAtCursor(GameChanges& c) {
    cursor_.visible = true;
    if (!board_.tileAt(cursor_.x, cursor_.y) || isFixed(cursor_.x, cursor_.y)) {
        c.unchanged = Unchanged::nothingThere;
        return;
    }
    dropPress();
    liftTileAt(cursor_.x, cursor_.y, c);
}

void Game::placeGreenAtCursor(GameChanges& c) {
    cursor_.visible = true;
    if (session_.inPlay()) return;  // the puzzle's green tile stays
    if (board_.greenPlaced && board_.greenX == cursor_.x && board_.greenY == cursor_.y) return;
    dropPress();
    board_.removeGreen();
    placeGreen(cursor_.x, cursor_.y, c);
}

// ---- History ----------------------------------------------------------

void Game::restore(const BoardModel& to, const StepChange& step, bool back, GameChanges& c) {
    dropPress();
    board_ = to;
    if (step.switchesGame) {
        // The hint's marks and crossed tiles belong to the game left.
        tutor_.forget();
        session_.take(back ? step.puzzleBefore : step.puzzleAfter);
        findPuzzleCovering();
    }
    cursor_.keepWithin(board_.dim);
    c.status = standingStatus();
}

StatusMessage Game::standingStatus() {
    return board_.greenPlaced ? tileCountMessage() : StatusMessage{Status::placeGreen};
}

std::optional<StatusMessage> Game::comebackStatus() {
    if (!session_.inPlay() && history_.stepsDone() == 0) return std::nullopt;
    // A change of size asks for the green tile in words of its own.
    if (!session_.inPlay() && !board_.greenPlaced) {
        const StepChange last = history_.step(history_.stepsDone() - 1);
        if (last.dimIndexBefore != last.dimIndexAfter) return StatusMessage{Status::sizeChosen};
    }
    return standingStatus();
}

void Game::undo(GameChanges& c) {
    if (!history_.canUndo()) return;
    const StepChange step = history_.step(history_.stepsDone() - 1);
    restore(*history_.undo(), step, true, c);
}

void Game::redo(GameChanges& c) {
    if (!history_.canRedo()) return;
    const StepChange step = history_.step(history_.stepsDone());
    restore(*history_.redo(), step, false, c);
}

// ---- A search ---------------------------------------------------------

void Game::beginSearch() {
    work_.beginSearch(board_);
    dropPress();
    // A puzzle's search starts from its given tiles.
    if (session_.inPlay())
        board_ = session_.givenTilesOnly(board_);
    else
        board_.clearTiles();
}

GameChanges Game::runSearch(double budgetMs, bool stepMode) {
    GameChanges c;
    const BackgroundWork::Slice slice = work_.runSlice(board_, budgetMs, stepMode);
    if (!slice.ran) {
        c.ignored = true;
        return c;
    }
    c.status = slice.status;
    if (slice.made) {
        // Setting out the puzzle made is one step, as it is when it is made at once.
        const BoardModel before = board_;
        const std::optional<PuzzleInPlay> puzzleBefore = session_.kept();
        setOutPuzzle(*slice.made, slice.asked, c);
        record(before, puzzleBefore);
        ++stateRevision_;
    }
    if (slice.searchedFrom) {
        // The whole search is one step.
        record(*slice.searchedFrom, session_.kept());
        if (!samePosition(*slice.searchedFrom, board_)) ++stateRevision_;
    }
    refresh();
    return c;
}

// ---- The state as text ------------------------------------------------

std::string Game::stateText() const {
    return writeGameState(searching() ? work_.before() : board_, cursor_, discs_.on(), history_, session_.kept(),
                          savedStepsMax, language_);
}

std::string Game::stateChangeText(std::size_t fromStep, std::uint64_t replaced) const {
    return writeStateChange(searching() ? work_.before() : board_, cursor_, discs_.on(), history_, fromStep, replaced,
                            session_.kept(), language_);
}

void Game::setLanguage(std::string_view tag) {
    if (tag == language_ || (!tag.empty() && !isLanguageTag(tag))) return;
    language_ = std::string(tag);
    ++stateRevision_;
}

std::optional<std::string> Game::readStateText(std::string_view text) {
    if (searching()) return "a search runs";
    ReadGameState read = readGameState(text);
    if (!read.state) return std::move(read.reason);
    board_ = read.state->board;
    cursor_ = read.state->cursor;
    discs_.setOn(read.state->discsOn);
    language_ = read.state->language;
    history_ = std::move(read.state->history);
    session_.take(read.state->puzzle);
    findPuzzleCovering();
    press_ = PressState{};
    ++stateRevision_;
    refresh();
    return std::nullopt;
}

GameChanges Game::abandonSearch() {
    GameChanges c;
    if (!searching()) {
        c.ignored = true;
        return c;
    }
    if (work_.stop()) {
        // The puzzle being made is given up.
        c.status = standingStatus();
        refresh();
        return c;
    }
    work_.stepPressed();
    // The stop ends the next slice at its first pass.
    while (searching()) {
        const GameChanges slice = runSearch(1e9, false);
        if (slice.status) c.status = slice.status;
    }
    return c;
}

}  // namespace vullo
