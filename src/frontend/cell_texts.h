// A board cell in words, for a screen reader: what lies there and where,
// from the game's view of the cell (core/game/board_view.h), in the language
// given (Dutch unless one is): "leeg, kolom 5, rij 5", "liggende tegel,
// kolom 1, rij 1", "groene tegel, kolom 4, rij 4". An empty cell where the
// green tile may go (the green disc of the aid M) says so, and so does a
// puzzle's given tile ("gegeven staande tegel"). Beside the name, a tile's
// cell says which part of its tile it is, the keyboard cursor's cell where
// a tile fits from it, and a row can be read as a whole. Plain C++, shared
// by the window and the page.
#pragma once

#include <string>

#include "core/board/board.h"
#include "core/game/board_view.h"
#include "core/game/game_changes.h"
#include "frontend/text_table.h"

namespace vullo::frontend {

// What lies on a cell, from its view byte: "leeg", "leeg, groene stip",
// "liggende tegel", "staande tegel" (each "gegeven ..." when a puzzle
// gives it) or "groene tegel".
std::string cellContentText(u8 look, const Language& language = defaultLanguage());

// A column's and a row's name, counted from 1: "kolom 5", "rij 5".
std::string columnText(int x, const Language& language = defaultLanguage());
std::string rowText(int y, const Language& language = defaultLanguage());

// The content and the place of cell (x, y), counted from 1.
std::string cellText(u8 look, int x, int y, const Language& language = defaultLanguage());

// Which part of its tile a cell is, so that a tile's ends can be heard:
// "linkerdeel van een liggende tegel", "midden", "rechterdeel" (and
// "bovendeel van een staande tegel", "midden", "onderdeel"); empty for a
// cell without a tile of three and for the green tile.
std::string cellPartText(u8 look, const Language& language = defaultLanguage());

// The directions (direction bits) in which a tile fits from the cursor's
// cell: "tegel past naar rechts, onder", or "hier past geen tegel".
std::string fitsText(u8 directions, const Language& language = defaultLanguage());

// A cell's description: its part, and on the cursor's cell where a tile
// fits (directions, see fitsText), one after the other; empty when there
// is nothing to say.
std::string cellDescriptionText(u8 look, bool cursorHere, u8 directions, const Language& language = defaultLanguage());

// Row y's cells, left to right, in one string: "leeg; liggende tegel; ...".
std::string rowCellsText(const BoardView& view, int y, const Language& language = defaultLanguage());

// What a cursor key that changed nothing says: "geen ruimte", "geen tegel
// om weg te nemen"; empty for a key that did change something.
std::string unchangedText(Unchanged why, const Language& language = defaultLanguage());

// The cells a puzzle's hint shows on the view, as a screen reader hears
// them after the hint's message: those of the tile it speaks of, then
// those it marks, "tegel: kolom 1, rij 2; kolom 2, rij 2; kolom 3, rij 2;
// gemarkeerd: kolom 4, rij 2"; the earlier tiles of a chain are not said
// again. Empty when it shows none.
std::string markedCellsText(const BoardView& view, const Language& language = defaultLanguage());

// The cells of a tile laid, anchor first: "gelegd: kolom 1, rij 1; ...".
std::string laidCellsText(const Tile& tile, const Language& language = defaultLanguage());

}  // namespace vullo::frontend
