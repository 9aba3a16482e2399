// Play by hand, without any window: the board, the state of a press on it,
// the keyboard cursor and the undo history, with every rule of placing the
// green tile and laying and lifting tiles. A front-end turns its pointer
// positions into cells and its keys into the calls below, and shows what
// each call returns (see GameChanges).
//
// Cells are (x, y) from 1 at the top-left; any int is accepted, and a cell
// off the board is never read or written.
//
// Every change a player makes to the board is one step of the history:
// laying or lifting a tile, putting down or dragging the green tile (one
// drag is one step), each stage of clear, a change of size, a hint's tile,
// and a search from its start to its end. While a search runs the game
// ignores all input.
//
// Two aids help the player win. Green-cell discs mark the empty cells
// where the green tile could lie in a covering of the whole board; they
// show while the board waits for the green tile, and on any board while
// they are switched on. A hint lays the next tile of a covering that keeps
// every tile on the board.
#pragma once

#include <cstdint>

#include "core/board.h"
#include "core/coverable_cells.h"
#include "core/game_changes.h"
#include "core/key_cursor.h"
#include "core/move_history.h"
#include "core/press_state.h"
#include "core/search.h"

namespace vullo {

class Game {
public:
    // The start-up board: 10 x 10 with the green tile on (5, 5).
    Game();

    // The board. A search writes to it between beginSearch() and
    // endSearch(); nothing else should, or the history misses the change.
    BoardModel& board() { return board_; }
    const BoardModel& board() const { return board_; }
    const PressState& press() const { return press_; }
    const KeyCursor& cursor() const { return cursor_; }
    const MoveHistory& history() const { return history_; }
    bool searching() const { return searching_; }
    // Whether green-cell discs are switched on for every board.
    bool discsOn() const { return discsOn_; }
    // The cells a disc is drawn on now, [x - 1][y - 1].
    const CellFlags& discs() const { return discs_; }

    // The pointer: a button goes down on a cell, the pointer moves to a
    // cell (a position left of or above the board given as column or row
    // 1), the button comes up; the pointer leaves the board surface, or
    // moves over the window beside it.
    GameChanges pressAt(int x, int y);
    GameChanges moveTo(int x, int y);
    GameChanges release();
    GameChanges pointerLeftBoard();
    GameChanges pointerOverWindow();

    // The size selector: -1 smaller, +1 larger, 0 the same size; each
    // empties the board, the green tile included.
    GameChanges selectSize(int step);
    // Lifts every tile; on a board without tiles, removes the green tile.
    GameChanges clear();

    // Keyboard play at the cursor; directions are single direction bits.
    GameChanges moveCursor(u8 direction);
    GameChanges layFromCursor(u8 direction);
    GameChanges liftAtCursor();
    GameChanges placeGreenAtCursor();

    GameChanges undo();
    GameChanges redo();

    // Lays the first tile, in reading order, of a covering that keeps the
    // green tile and every tile on the board: an ordinary step. When there
    // is none, lays nothing and says why.
    GameChanges hint();
    // Switches the green-cell discs on or off for boards with a green tile.
    GameChanges toggleDiscs();

    // Brackets a search on board(): the start lifts the hand-laid tiles;
    // the end makes the whole search one step and says how it ended.
    GameChanges beginSearch();
    GameChanges endSearch(SearchResult result, std::int64_t microseconds);

private:
    void placeGreen(int x, int y, GameChanges& c);
    void layTile(u8 direction, int x, int y, GameChanges& c);
    void liftTileAt(int x, int y, GameChanges& c);
    void showMarksFor(const Candidate& candidate, GameChanges& c);
    void eraseMarks(GameChanges& c);
    // Ends a press in progress before the board changes under it; its
    // marks are erased unless a redraw follows anyway.
    void dropPress(GameChanges& c, bool redrawFollows);
    void showCursor(GameChanges& c);
    void hideCursor(GameChanges& c);
    void countTiles(GameChanges& c);
    // Makes the change since `before` a step; false when nothing changed.
    bool record(const BoardModel& before);
    GameChanges restore(const BoardModel& to);
    // The cells that should carry a disc on the board as it is now.
    CellFlags wantedDiscs();
    // Brings the discs up to date as an input's last change: every input
    // that may change the board, the marks or the discs' switch ends here.
    GameChanges& withDiscs(GameChanges& c);

    BoardModel board_;
    PressState press_;
    KeyCursor cursor_;
    MoveHistory history_;
    bool searching_ = false;
    // The history's last step is the green drag in progress.
    bool dragStepOpen_ = false;
    BoardModel beforeSearch_;
    bool discsOn_ = false;
    CellFlags discs_{};
    // coverableGreenCells(coverableDim_), kept for the size in play.
    CellFlags coverable_{};
    u8 coverableDim_ = 0;
};

}  // namespace vullo
