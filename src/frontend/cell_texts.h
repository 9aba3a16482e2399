// A board cell in words, for a screen reader: what lies there and where,
// in Dutch, from the game's view of the cell (core/board_view.h):
// "leeg, kolom 5, rij 5", "liggende tegel, kolom 1, rij 1", "groene tegel,
// kolom 4, rij 4". An empty cell where the green tile may go (the green
// disc of the aid M) says so, and so does a puzzle's given tile ("gegeven
// staande tegel"). Plain C++, shared by the window and the page.
#pragma once

#include <string>

#include "core/board.h"
#include "core/board_view.h"

namespace vullo::frontend {

// What lies on a cell, from its view byte: "leeg", "leeg, groene stip",
// "liggende tegel", "staande tegel" (each "gegeven ..." when a puzzle
// gives it) or "groene tegel".
std::string cellContentText(u8 look);

// A column's and a row's name, counted from 1: "kolom 5", "rij 5".
std::string columnText(int x);
std::string rowText(int y);

// The content and the place of cell (x, y), counted from 1.
std::string cellText(u8 look, int x, int y);

// The cells a puzzle's hint marks on the view, as a screen reader hears
// them after the hint's message: "gemarkeerd: kolom 4, rij 2; kolom 5,
// rij 2"; empty when none is marked.
std::string markedCellsText(const BoardView& view);

}  // namespace vullo::frontend
