// The board (PaintBox1) as assistive technology sees it: a table of dim x
// dim cells, each named by what lies there and where
// (frontend/cell_texts.h: "groene tegel, kolom 5, rij 5") and described by
// the part of its tile it is, and on the cursor's cell by where a tile fits
// from it. The keyboard cursor's cell is the table's current cell: focused
// while the board has the focus. Each row has a row header, named "rij 5",
// whose description is the row's cells in one string.
#pragma once

#include "core/game/board_view.h"

class QAccessibleInterface;

namespace vullo::ui {

class PaintBox;

// The table's interface for the board; Qt owns it (accessible_controls.h
// installs the factory that makes it).
QAccessibleInterface* newBoardAccessible(PaintBox* board);

// Tells assistive technology what changed between two views the board
// showed: a new size makes a new table; a cell whose content changed is
// named anew; the cursor's new cell becomes the focused cell while the
// board has the focus. Nothing when no assistive technology listens.
void announceBoardChanges(PaintBox* board, const BoardView& before, const BoardView& after);

// The cursor cell's description anew (a key that changed nothing says so
// there), when the board has the focus.
void announceCursorDescription(PaintBox* board);

// Every cell, row and the table named anew, after a change of language.
void announceAllCells(PaintBox* board);

// The cursor's cell as the focused cell, when the board has the focus and
// shows the cursor.
void announceCurrentCell(PaintBox* board);

}  // namespace vullo::ui
