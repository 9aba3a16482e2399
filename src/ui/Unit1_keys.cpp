// Form1: the keys. The window sees every key press first (see
// eventFilter). While a search runs, the space bar ends a step pause and
// Escape asks the search to stop; everything else waits for the search to
// end. Otherwise the keys play the game:
//   arrows                 move the cursor (the first one only shows it)
//   Shift+arrow            lay a tile from the cursor's cell that way
//   Delete, Backspace      lift the tile under the cursor
//   G                      put the green tile on the cursor's cell
//   H                      a hint: lay the next tile of a covering
//   M                      green-cell discs on and off
//   Page Up / -, Page Down / +   a smaller / larger board
//   Ctrl+Z                 undo; Ctrl+Shift+Z, Ctrl+Y redo
//   F1                     the help page
#include "ui/Unit1.h"

using namespace vullo;

namespace {

// The direction bit of an arrow key, or 0.
u8 arrowDirection(int key) {
    switch (key) {
        case Qt::Key_Right: return dirRight;
        case Qt::Key_Up: return dirUp;
        case Qt::Key_Left: return dirLeft;
        case Qt::Key_Down: return dirDown;
        default: return 0;
    }
}

}  // namespace

bool TForm1::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (busy) {
        if (key == Qt::Key_Space) {
            stepWait = false;
            return true;
        }
        if (key == Qt::Key_Escape) {
            stopBtnClick();
            return true;
        }
        return false;
    }
    // Arrows and + - on the keypad count as the same keys.
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
    const bool plain = mods == Qt::NoModifier;
    const bool shift = mods == Qt::ShiftModifier;
    const bool ctrl = mods == Qt::ControlModifier;

    if (const u8 d = arrowDirection(key); d != 0 && (plain || shift)) {
        showChanges(shift ? game.layFromCursor(d) : game.moveCursor(d));
        return true;
    }
    if ((key == Qt::Key_Z && ctrl) || (key == Qt::Key_Y && ctrl)) {
        showChanges(key == Qt::Key_Z ? game.undo() : game.redo());
        return true;
    }
    if (key == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        showChanges(game.redo());
        return true;
    }
    // Shift may be needed to type + or G; it changes nothing here.
    if (!plain && !shift) return false;
    switch (key) {
        case Qt::Key_Delete:
        case Qt::Key_Backspace: showChanges(game.liftAtCursor()); return true;
        case Qt::Key_G: showChanges(game.placeGreenAtCursor()); return true;
        case Qt::Key_H: showChanges(game.hint()); return true;
        case Qt::Key_M: showChanges(game.toggleDiscs()); return true;
        case Qt::Key_PageUp:
        case Qt::Key_Minus: showChanges(game.selectSize(-1)); return true;
        case Qt::Key_PageDown:
        case Qt::Key_Plus: showChanges(game.selectSize(+1)); return true;
        case Qt::Key_F1: helpBtnClick(); return true;
        default: return false;
    }
}
