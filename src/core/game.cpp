/*
 * Turns each pointer, key and search call into a change of the board and a GameChanges that tells
 * the caller what to show. A change copies the board first, goes through the shared helpers, and
 * ends in record(), which adds a history step only when the position differs. A green drag
 * rewrites its own step after the first cell, and undo and redo go through restore(), which
 * records nothing. While searching_ is set, between beginSearch() and endSearch(), inputs return
 * empty changes.
 */
#include "core/game.h"

#include <algorithm>

namespace vullo {

// Sets up the start board without record(), so there is no step that leads back past it.
Game::Game() {
    board_.clearTiles();
    board_.putGreenBack();
    board_.resetTileCount();
}

// ---- Changes shared by the inputs -------------------------------------

void Game::countTiles(GameChanges& c) {
    board_.tilesPlaced = static_cast<u8>(board_.tilesOnBoard());
    c.status = moveCountMessage(board_.tilesPlaced, board_.tilesNeeded);
}

// Every tile goes before the green tile is put down. This records nothing itself, so a caller must
// copy the board before the call to be able to make it a step.
void Game::placeGreen(int x, int y, GameChanges& c) {
    board_.clearTiles();
    board_.removeGreen();
    board_.setGreen(x, y);
    press_.hintSet = 0;  // the redraw takes the marks away
    c.redraw = true;
    c.greenTo = CellPos{board_.greenX, board_.greenY};
    board_.tilesPlaced = static_cast<u8>(board_.tilesOnBoard());
    c.status = StatusMessage{Status::ok};
}

void Game::layTile(u8 direction, int x, int y, GameChanges& c) {
    // Only where the cell's candidate set allows it, so that a tile never
    // covers another one whatever the caller recorded earlier.
    if (!(board_.candidateSet(x, y).set & direction)) return;
    const auto tile = board_.layTileInDirection(direction, x, y);
    if (!tile) return;
    c.laid = *tile;
    countTiles(c);
}

void Game::liftTileAt(int x, int y, GameChanges& c) {
    // (x, y) may be any cell of the tile, so the lift uses the kind and anchor found here and not
    // the cell asked for.
    const auto tile = board_.tileAt(x, y);
    if (!tile) return;
    board_.liftTile(tile->kind, tile->x, tile->y);
    c.lifted = *tile;
    countTiles(c);
}

void Game::showMarksFor(const Candidate& candidate, GameChanges& c) {
    // A pointer moving inside one cell changes nothing here. Going from one marked cell to another
    // reports both the erasing and the drawing; between two cells without marks only the stored
    // position changes.
    if (candidate.set == press_.hintSet && candidate.x == press_.hintX && candidate.y == press_.hintY) return;
    if (press_.hintSet != 0) c.erasedMarks = Candidate{press_.hintSet, press_.hintX, press_.hintY};
    if (candidate.set != 0) c.drawnMarks = candidate;
    press_.hintSet = candidate.set;
    press_.hintX = candidate.x;
    press_.hintY = candidate.y;
}

void Game::eraseMarks(GameChanges& c) {
    if (press_.hintSet != 0) c.erasedMarks = Candidate{press_.hintSet, press_.hintX, press_.hintY};
    // The position stays in hintX and hintY; a set of 0 is what says that no marks are drawn.
    press_.hintSet = 0;
}

void Game::dropPress(GameChanges& c, bool redrawFollows) {
    if (redrawFollows)
        press_.hintSet = 0;
    else
        eraseMarks(c);
    // A button still held now counts as no press: later moves only show marks until the next
    // pressAt().
    press_.pressMode = pressNone;
    press_.laidThisPress = false;
    press_.draggingGreen = false;
    // Left open, the next green drag would rewrite a step that is not its own.
    dragStepOpen_ = false;
}

void Game::showCursor(GameChanges& c) {
    if (cursor_.visible) return;
    cursor_.visible = true;
    c.cursorChanged = true;
}

void Game::hideCursor(GameChanges& c) {
    if (!cursor_.visible) return;
    cursor_.visible = false;
    c.cursorChanged = true;
}

bool Game::record(const BoardModel& before) {
    // Closes an open drag even when nothing has changed; moveTo() opens it again from the return
    // value.
    dragStepOpen_ = false;
    if (samePosition(before, board_)) return false;
    history_.push(before, board_);
    return true;
}

// ---- The pointer ------------------------------------------------------

GameChanges Game::pressAt(int x, int y) {
    GameChanges c;
    if (searching_) return c;
    hideCursor(c);
    if (!board_.inBoard(x, y)) return withDiscs(c);
    const u8 code = board_.cell(x, y);
    if (code == cellGreen) {
        press_.draggingGreen = true;
        // Picking up the green tile is not a step yet. The first move to another cell records one,
        // and it must not extend an earlier drag.
        dragStepOpen_ = false;
        return withDiscs(c);
    }
    const BoardModel before = board_;
    if (!board_.greenPlaced) {
        placeGreen(x, y, c);
        record(before);
        return withDiscs(c);
    }
    press_.pressMode = pressOnEmptyCell;
    if (code != cellEmpty) {
        liftTileAt(x, y, c);
        record(before);
        // The press is now spent: moveTo() lays nothing in this mode, so one press cannot lift a
        // tile and lay another.
        press_.pressMode = pressLiftedTile;
        return withDiscs(c);
    }
    // The cell's own marks, also when the pointer has not moved since the
    // last release took them away.
    showMarksFor(board_.candidateSet(x, y), c);
    return withDiscs(c);
}

GameChanges Game::moveTo(int x, int y) {
    GameChanges c;
    if (searching_) return c;
    hideCursor(c);
    if (!board_.greenPlaced) return withDiscs(c);
    if (press_.draggingGreen) {
        // The drag may run off the board, and the tile then follows along the edge: on a 10 x 10
        // board a pointer at (14, 3) puts it on (10, 3).
        const int gx = std::clamp(x, 1, int{board_.dim});
        const int gy = std::clamp(y, 1, int{board_.dim});
        if (gx != board_.greenX || gy != board_.greenY) {
            // One drag is one step, however many cells it passes.
            const bool extend = dragStepOpen_;
            const BoardModel before = board_;
            board_.removeGreen();
            placeGreen(gx, gy, c);
            // The first move records a step and later ones rewrite its end, so a drag from (5, 5)
            // over (6, 5) to (7, 5) is undone in one go. If the rewrite returns false, the next
            // move records a new step.
            dragStepOpen_ = extend ? history_.amendLast(board_) : record(before);
            return withDiscs(c);
        }
    }
    if (press_.pressMode == pressNone) {
        // Off the board this is the empty set: old marks go, none are drawn.
        showMarksFor(board_.candidateSet(x, y), c);
        return withDiscs(c);
    }
    // One press lays at most one tile, and a press that lifted a tile lays none.
    if (press_.pressMode != pressOnEmptyCell || press_.laidThisPress) return withDiscs(c);

    // The direction of the marks in which the pointer now lies, straight
    // along a row or column from the pressed cell.
    const int hx = press_.hintX;
    const int hy = press_.hintY;
    // Each difference is reduced to its sign. From a press on (4, 4), a pointer on (7, 4) gives
    // (1, 0), the same as (5, 4); one on (6, 5) gives (1, 1), which is no straight direction, so
    // the press keeps waiting.
    const auto pointsAlong = [&](const Direction& d) {
        return (press_.hintSet & d.bit) && (x > hx) - (x < hx) == d.dx && (y > hy) - (y < hy) == d.dy;
    };
    const auto d = std::find_if(directions.begin(), directions.end(), pointsAlong);
    if (d == directions.end()) return withDiscs(c);
    const BoardModel before = board_;
    eraseMarks(c);
    layTile(d->bit, hx, hy, c);
    // Set even when layTile() has laid nothing: the press is then over until the button comes up,
    // and record() adds no step.
    press_.laidThisPress = true;
    record(before);
    return withDiscs(c);
}

GameChanges Game::release() {
    GameChanges c;
    if (searching_) return c;
    hideCursor(c);
    // Marks of a press that laid nothing are still drawn: take them away.
    eraseMarks(c);
    // Has to follow eraseMarks(), which reads the marks to erase from press_.
    press_ = PressState{};
    dragStepOpen_ = false;
    return withDiscs(c);
}

GameChanges Game::pointerLeftBoard() {
    GameChanges c;
    // A press on an empty cell keeps its marks: the drag may go on outside.
    if (searching_ || press_.pressMode == pressOnEmptyCell) return c;
    eraseMarks(c);
    return withDiscs(c);
}

GameChanges Game::pointerOverWindow() {
    GameChanges c;
    if (searching_) return c;
    // Unlike pointerLeftBoard(), this takes the marks away even during a press on an empty cell.
    // With no marks left, no direction matches in moveTo(), so that press can no longer lay a
    // tile.
    eraseMarks(c);
    return withDiscs(c);
}

// ---- Commands ---------------------------------------------------------

GameChanges Game::selectSize(int step) {
    GameChanges c;
    if (searching_) return c;
    const BoardModel before = board_;
    dropPress(c, true);
    board_.selectSize(step);
    board_.removeGreen();
    board_.clearTiles();
    board_.resetTileCount();
    cursor_.keepWithin(board_.dim);
    c.resized = true;
    c.redraw = true;
    c.cursorChanged = cursor_.visible;
    c.status = StatusMessage{Status::sizeChosen};
    record(before);
    return withDiscs(c);
}

GameChanges Game::clear() {
    GameChanges c;
    if (searching_) return c;
    const BoardModel before = board_;
    dropPress(c, true);
    // Comparing the cells before and after clearTiles() tells which stage this is: if tiles went,
    // the green tile stays, and if nothing changed, it goes itself.
    const BoardModel::Array cells = board_.board;
    board_.clearTiles();
    if (board_.board != cells)
        board_.putGreenBack();
    else
        board_.removeGreen();
    c.redraw = true;
    c.status = board_.greenPlaced ? StatusMessage{Status::empty} : StatusMessage{Status::placeGreen};
    board_.resetTileCount();
    record(before);
    return withDiscs(c);
}

// ---- The keyboard -----------------------------------------------------

GameChanges Game::moveCursor(u8 direction) {
    GameChanges c;
    if (searching_) return c;
    if (!cursor_.visible) {
        showCursor(c);  // the first cursor key shows where it is
        return withDiscs(c);
    }
    c.cursorChanged = cursor_.step(direction, board_.dim);
    return withDiscs(c);
}

GameChanges Game::layFromCursor(u8 direction) {
    GameChanges c;
    if (searching_) return c;
    showCursor(c);
    // The same rule as the mouse: marks show only with the green tile down.
    if (!board_.greenPlaced || !(board_.candidateSet(cursor_.x, cursor_.y).set & direction)) return withDiscs(c);
    const BoardModel before = board_;
    // A key that cannot lay a tile has returned above, leaving a press in progress alone. No full
    // redraw follows, so the marks must be reported as erased.
    dropPress(c, false);
    layTile(direction, cursor_.x, cursor_.y, c);
    record(before);
    return withDiscs(c);
}

GameChanges Game::liftAtCursor() {
    GameChanges c;
    if (searching_) return c;
    showCursor(c);
    if (!board_.tileAt(cursor_.x, cursor_.y)) return withDiscs(c);
    const BoardModel before = board_;
    dropPress(c, false);
    liftTileAt(cursor_.x, cursor_.y, c);
    record(before);
    return withDiscs(c);
}

GameChanges Game::placeGreenAtCursor() {
    GameChanges c;
    if (searching_) return c;
    showCursor(c);
    // Without this check, placing the green tile where it already lies would clear all tiles.
    if (board_.greenPlaced && board_.greenX == cursor_.x && board_.greenY == cursor_.y) return withDiscs(c);
    const BoardModel before = board_;
    dropPress(c, true);
    board_.removeGreen();
    placeGreen(cursor_.x, cursor_.y, c);
    record(before);
    return withDiscs(c);
}

// ---- History ----------------------------------------------------------

GameChanges Game::restore(const BoardModel& to) {
    GameChanges c;
    dropPress(c, true);
    // Compared before the assignment below, after which the two sizes would be equal.
    c.resized = to.dim != board_.dim;
    board_ = to;
    // Both counts are worked out from the restored size and cells, not taken from the stored copy.
    board_.tilesNeeded = tilesNeededFor(board_.dim);
    board_.tilesPlaced = static_cast<u8>(board_.tilesOnBoard());
    cursor_.keepWithin(board_.dim);
    c.redraw = true;
    c.cursorChanged = c.resized && cursor_.visible;
    c.status = board_.greenPlaced ? moveCountMessage(board_.tilesPlaced, board_.tilesNeeded)
                                  : StatusMessage{Status::placeGreen};
    return withDiscs(c);
}

GameChanges Game::undo() {
    if (searching_) return {};
    const BoardModel* to = history_.undo();
    // Null means there is no step to take. restore() makes no call on history_, so the pointer
    // still holds while the board is copied.
    return to ? restore(*to) : GameChanges{};
}

GameChanges Game::redo() {
    if (searching_) return {};
    const BoardModel* to = history_.redo();
    return to ? restore(*to) : GameChanges{};
}

// ---- A search ---------------------------------------------------------

GameChanges Game::beginSearch() {
    GameChanges c;
    if (searching_) return c;
    // Copied before the hand-laid tiles are lifted, so that undoing the search brings them back.
    beforeSearch_ = board_;
    // The search's redraws take the marks and the discs away.
    dropPress(c, true);
    discs_ = CellFlags{};
    board_.clearTiles();
    searching_ = true;
    return withDiscs(c);
}

GameChanges Game::endSearch(SearchResult result, std::int64_t microseconds) {
    GameChanges c;
    if (!searching_) return c;
    searching_ = false;
    // The search writes to the board directly, without countTiles(), so the tiles are counted
    // here.
    board_.tilesPlaced = static_cast<u8>(board_.tilesOnBoard());
    c.redraw = true;
    switch (result) {
        case resultSolved: c.status = StatusMessage{Status::solved, microseconds}; break;
        case resultAborted: c.status = StatusMessage{Status::aborted}; break;
        default: c.status = StatusMessage{Status::noSolution}; break;
    }
    // Measured from the copy made in beginSearch(): lifting the old tiles and laying the new ones
    // become one step, and a search that ends on the position it began with adds none.
    record(beforeSearch_);
    return withDiscs(c);
}

}  // namespace vullo
