// Form1: play by hand on the board surface. The game holds the rules; the
// handlers turn pixels into cells.
//
// Cells are computed from pixels with pixelToCell, which gives dim + 1 on
// the outer grid line and 0 far left of / above the board; the game treats
// such cells as off the board. A move left of or above the board counts as
// column or row 1.
#include <algorithm>

#include "ui/Unit1.h"
#include "ui/board_geometry.h"

using namespace vullo;
using namespace vullo::ui;

void TForm1::PaintBox1MouseDown(Qt::MouseButton, int X, int Y) {
    if (busy) return;
    showChanges(game.pressAt(pixelToCell(X), pixelToCell(Y)));
}

void TForm1::PaintBox1MouseMove(int X, int Y) {
    if (busy) return;
    showChanges(game.moveTo(pixelToCell(std::max(X, 0)), pixelToCell(std::max(Y, 0))));
}

void TForm1::PaintBox1MouseUp(Qt::MouseButton, int, int) {
    if (busy) return;
    showChanges(game.release());
}

void TForm1::PaintBox1MouseLeave() {
    if (busy) return;
    showChanges(game.pointerLeftBoard());
}

void TForm1::FormMouseMove() {
    if (busy) return;
    showChanges(game.pointerOverWindow());
}
