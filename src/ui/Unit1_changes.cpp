// Form1: shows what an input to the game changed, in the order GameChanges
// lists its parts, so that the picture goes through the same steps as a
// hand move always did (marks erased before a tile is drawn over them).
#include "ui/Unit1.h"
#include "ui/event_label.h"
#include "ui/paint_box.h"

using namespace vullo;
using namespace vullo::ui;

void TForm1::showChanges(const GameChanges& c) {
    if (c.erasedMarks) picture.eraseMarks(c.erasedMarks->set, c.erasedMarks->x, c.erasedMarks->y);
    if (c.resized) {
        dimlabel->setText(sizeCaption(model.dim));
        resizeBoard();
    }
    if (c.redraw) picture.redrawAll(model);
    if (c.lifted) picture.eraseTile(c.lifted->kind, c.lifted->x, c.lifted->y);
    if (c.laid) {
        picture.drawTile(c.laid->kind, c.laid->x, c.laid->y);
        picture.showBoard();
    }
    if (c.discs) {
        for (int x = 1; x <= model.dim; ++x) {
            for (int y = 1; y <= model.dim; ++y) {
                if (c.discs->erased[x - 1][y - 1]) picture.eraseGreenCellDisc(x, y);
                if (c.discs->drawn[x - 1][y - 1]) picture.drawGreenCellDisc(x, y);
            }
        }
    }
    if (c.drawnMarks) picture.drawMarks(c.drawnMarks->set, c.drawnMarks->x, c.drawnMarks->y);
    if (c.cursorChanged) {
        const KeyCursor& k = game.cursor();
        PaintBox1->setCursorCell(k.visible ? QPoint(k.x, k.y) : QPoint());
    }
    if (c.status) setStatus(*c.status);
}
