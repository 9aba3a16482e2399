// A hint's two views side by side as a PNG, drawn by the window's own board
// picture (ui/board_picture.h): on the left the board after the first H,
// on the right after the second, on the window's face. Qt Gui only; no
// window is opened.
#pragma once

#include <string>

#include "frontend/board_geometry.h"
#include "rule_scenes.h"

namespace vullo {

// Device pixels per board pixel: sharp on a double-density screen, and
// shown at half its size on the help page.
inline constexpr int hintPictureScale = 2;
// The space between the two boards, in board pixels.
inline constexpr int hintPictureGap = 24;

// The picture's width and height in board pixels for boards of this size.
inline constexpr int hintPictureWidth(int dim) { return 2 * frontend::boardSide(dim) + hintPictureGap; }

// Writes the picture; false when the file cannot be written.
bool writeHintPicture(const HintViews& views, const std::string& path);

}  // namespace vullo
