// Form1: play by hand on the board surface.
//
// Cells are computed from pixels with pixelToCell, which gives dim + 1 on
// the outer grid line and 0 far left of / above the board. Presses and
// hovering on such cells are ignored (an off-board cell has no candidates
// and is never read); a drag only compares the pointer's cell with the
// pressed cell, so there the pointer may be anywhere; dragging the green
// tile limits its cell to 1..dim.
#include <algorithm>

#include "ui/Unit1.h"
#include "ui/board_geometry.h"

using namespace vullo;
using namespace vullo::ui;

void TForm1::placeGreen(int x, int y) {
    model.clearTiles();
    picture.resetWork();
    model.removeGreen();
    model.setGreen(x, y);
    picture.drawGreen(x, y);
    picture.showBoard();
    // Reset work wiped any marks, and the board holds no tiles any more.
    hintSet = 0;
    model.tilesPlaced = static_cast<u8>(model.tilesOnBoard());
    setStatus({Status::ok});
}

void TForm1::layTileInDirection(u8 d) {
    const auto tile = model.layTileInDirection(d, hintX, hintY);
    if (!tile) return;
    picture.drawTile(tile->kind, tile->x, tile->y);
    picture.showBoard();
    ++model.tilesPlaced;
    showMoveCount();
}

void TForm1::liftTileAt(int x, int y) {
    const auto tile = model.tileAt(x, y);
    if (!tile) return;
    model.liftTile(tile->kind, tile->x, tile->y);
    picture.eraseTile(tile->kind, tile->x, tile->y);
    if (model.tilesPlaced > 0) --model.tilesPlaced;
    showMoveCount();
}

void TForm1::eraseHint() {
    if (hintSet != 0) picture.eraseMarks(hintSet, hintX, hintY);
    hintSet = 0;
}

void TForm1::PaintBox1MouseDown(Qt::MouseButton, int X, int Y) {
    if (busy) return;
    const int cx = pixelToCell(X);
    const int cy = pixelToCell(Y);
    if (!model.inBoard(cx, cy)) return;
    const u8 code = model.cell(cx, cy);
    if (code == cellGreen) {
        draggingGreen = true;
        return;
    }
    if (!model.greenPlaced) {
        placeGreen(cx, cy);
        return;
    }
    pressMode = 1;
    if (code >= cellHLeft && code <= cellVBottom) {
        liftTileAt(cx, cy);
        pressMode = 2;
    }
}

void TForm1::PaintBox1MouseMove(int X, int Y) {
    if (busy || !model.greenPlaced) return;
    X = std::max(X, 0);
    Y = std::max(Y, 0);
    if (draggingGreen) {
        const int gx = std::min(pixelToCell(X), int{model.dim});
        const int gy = std::min(pixelToCell(Y), int{model.dim});
        if (gx != model.greenX || gy != model.greenY) {
            model.removeGreen();
            placeGreen(gx, gy);
            return;
        }
    }
    const int cx = pixelToCell(X);
    const int cy = pixelToCell(Y);

    if (pressMode == 0) {
        // Off the board this is the empty set: old marks go, none are drawn.
        const Candidate c = model.candidateSet(cx, cy);
        if (c.set == hintSet && c.x == hintX && c.y == hintY) return;
        if (hintSet != 0) picture.eraseMarks(hintSet, hintX, hintY);
        if (c.set != 0) picture.drawMarks(c.set, cx, cy);
        hintSet = c.set;
        hintX = c.x;
        hintY = c.y;
        return;
    }
    if (pressMode != 1 || laidThisPress) return;

    u8 d = 0;
    if ((hintSet & dirRight) && cx > hintX && cy == hintY)
        d = dirRight;
    else if ((hintSet & dirDown) && cy > hintY && cx == hintX)
        d = dirDown;
    else if ((hintSet & dirUp) && cy < hintY && cx == hintX)
        d = dirUp;
    else if ((hintSet & dirLeft) && cx < hintX && cy == hintY)
        d = dirLeft;
    if (d == 0) return;
    // The marks go before the tile is drawn; none are left on the picture.
    eraseHint();
    layTileInDirection(d);
    laidThisPress = true;
}

void TForm1::PaintBox1MouseUp(Qt::MouseButton, int, int) {
    if (busy) return;
    // Marks of a press that laid nothing are still drawn: take them away.
    eraseHint();
    pressMode = 0;
    hintX = 0;
    hintY = 0;
    laidThisPress = false;
    draggingGreen = false;
}

void TForm1::FormMouseMove() {
    if (busy) return;
    eraseHint();
}
