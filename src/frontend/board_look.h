// How the board looks, for every front-end: the colours and the shapes
// drawn in a cell, measured from the cell's top-left interior pixel in
// logical pixels. The window's board picture and the browser page's canvas
// both draw from these values, so a colour or a measure changed here
// changes both.
#pragma once

#include <cstdint>

#include "frontend/board_geometry.h"

namespace vullo::frontend {

struct Rgb {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The window's face where the desktop gives none (the browser page), and
// where the desktop's own face is dark.
inline constexpr Rgb windowFace{240, 240, 240};
inline constexpr Rgb gridColour{0, 0, 0};
inline constexpr Rgb greenBackground{16, 16, 16};
inline constexpr Rgb greenDisc{0, 255, 0};
inline constexpr Rgb tileBody{255, 255, 0};
// A tile a puzzle gives: a darker body, so that it is never taken for one
// the player laid.
inline constexpr Rgb fixedTileBody{176, 140, 0};
inline constexpr Rgb markOwnCell{255, 0, 0};
inline constexpr Rgb markCovered{255, 192, 0};
// A puzzle's hint: the tile it speaks of gets one outline round its three
// cells in its colour and width, and the cells it speaks of (the one way,
// the cell left without a tile, the region) a disc in that colour; the
// earlier tiles of a chain it follows a thinner, paler outline. A tile it
// ruled out is crossed out in the cross's colour and width: a line along
// the tile's middle between two bars across its ends, thin enough that the
// cells stay empty to the eye.
inline constexpr Rgb hintMark{0, 160, 255};
inline constexpr int hintOutlineWidth = 3;
inline constexpr Rgb hintChainEarlier{120, 190, 240};
inline constexpr int hintChainWidth = 2;
inline constexpr Rgb hintCross{200, 0, 0};
inline constexpr int hintCrossWidth = 3;
// The keyboard cursor: a blue frame with a white line inside, seen on the
// background, on a tile and on the green tile alike.
inline constexpr Rgb cursorFrame{0, 0, 255};
inline constexpr Rgb cursorLine{255, 255, 255};
// A green-cell disc: a small disc in the green tile's colour with a thin
// black outline, far smaller than a mark's disc, which would hide it.
inline constexpr Rgb greenCellDiscFill = greenDisc;
inline constexpr Rgb greenCellDiscOutline = gridColour;

// A disc: its centre from the cell's top-left interior pixel, its radius,
// and whether a 1-pixel outline in the grid's colour is drawn centred on
// its edge.
struct DiscShape {
    double centre;
    double radius;
    bool outlined;
};

// The green tile: a disc on a dark square that fills the cell's interior
// (at pitch 30: the box (2, 2)-(26, 26), outline on its edge pixels).
inline constexpr DiscShape greenTileDisc{(cellInterior - 1) / 2.0, (cellInterior - 6) / 2.0, true};
// A candidate mark: the box (2, 2)-(28, 28), no outline.
inline constexpr DiscShape markDisc{cellPitch / 2.0, (cellPitch - 4) / 2.0, false};
// A green-cell disc: 13 x 13 pixels, outline included, centred in the cell.
inline constexpr int greenCellDiscSide = 13;
inline constexpr DiscShape greenCellDisc{cellInterior / 2.0, (greenCellDiscSide - 1) / 2.0, true};

// A tile: a bar across its three cells, one background pixel inside the
// grid lines all round, with a black frame along its edges.
inline constexpr int tileInset = 1;
inline constexpr int tileLength = 3 * cellPitch - 1 - 2 * tileInset;  // 87 at pitch 30
inline constexpr int tileThickness = cellInterior - 2 * tileInset;    // 27 at pitch 30
inline constexpr int tileFrame = 2;

// The keyboard cursor: a frame on the edge of the cell's interior and a
// line inside it.
inline constexpr int cursorFrameWidth = 2;
inline constexpr int cursorLineWidth = 1;

}  // namespace vullo::frontend
