// The board as pixels: a plain grid image, a working image that also holds
// the green tile, the tiles, the candidate marks and the green-cell discs,
// and three sprites.
// Every change goes to workBmp first; "showing" a rectangle hands it to the
// show callback, which repaints that part of the drawing surface from
// workBmp. Erasing never paints background: it copies from gridBmp.
//
// All coordinates are logical pixels. The images hold `scale` device pixels
// per logical pixel (devicePixelRatio set accordingly), so on a HiDPI screen
// lines and discs stay sharp while the geometry stays that of a 1:1 board.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>

class QPainter;

#include "core/board.h"

namespace vullo::ui {

class BoardPicture {
public:
    using ShowFn = std::function<void(const QRect&)>;

    // Colours of the picture.
    static constexpr QRgb gridColour = qRgb(0, 0, 0);
    static constexpr QRgb greenBackground = qRgb(16, 16, 16);
    static constexpr QRgb greenDisc = qRgb(0, 255, 0);
    static constexpr QRgb tileBody = qRgb(255, 255, 0);
    static constexpr QRgb markOwnCell = qRgb(255, 0, 0);
    static constexpr QRgb markCovered = qRgb(255, 192, 0);
    // The keyboard cursor: a blue frame with a white line inside, seen on
    // the background, on a tile and on the green tile alike.
    static constexpr QRgb cursorFrame = qRgb(0, 0, 255);
    static constexpr QRgb cursorLine = qRgb(255, 255, 255);
    // A green-cell disc: a small disc in the green tile's colour with a
    // thin black outline on an empty cell, far smaller than a mark's disc,
    // which would hide it.
    static constexpr QRgb greenCellDiscFill = greenDisc;
    static constexpr QRgb greenCellDiscOutline = gridColour;

    // scale: device pixels per logical pixel, at least 1. background: the
    // window colour the grid is drawn on.
    BoardPicture(int scale, QColor background);

    // A scale that makes the images sharp on a screen with this ratio.
    static int scaleFor(qreal devicePixelRatio);

    void setShow(ShowFn show) { show_ = std::move(show); }
    int scale() const { return scale_; }
    int side() const { return side_; }
    QRect boardRect() const { return QRect(0, 0, side_, side_); }

    void makeBoardImages(int dim);
    void makeSprites();
    // Brings both board images to the dimension and draws an empty grid on
    // them. Neither shows the board nor touches the board model.
    void resizeBoard(int dim);

    void drawGrid();
    void resetWork();
    void showBoard();

    void drawGreen(int x, int y);
    void drawTile(char kind, int x, int y);
    void drawMarks(u8 set, int x, int y);
    void eraseMarks(u8 set, int x, int y);
    void eraseTile(char kind, int x, int y);
    // Both give an empty cell its look from the grid; the first then draws
    // a green-cell disc on it. Both show the cell.
    void drawGreenCellDisc(int x, int y);
    void eraseGreenCellDisc(int x, int y);
    // Rebuilds workBmp from the model and shows the board once.
    void redrawAll(const BoardModel& model);

    void freeImages();

    // The interior of a cell (29 x 29 logical pixels).
    static QRect cellArea(int x, int y);
    // The square a green-cell disc is drawn in, outline included: 13 x 13
    // logical pixels centred in the cell's interior.
    static QRect greenCellDiscArea(int x, int y);
    // Paints the keyboard cursor on a cell's interior with `painter`, which
    // paints on the drawing surface, not on the images.
    static void paintCursor(QPainter& painter, int x, int y);

    QImage gridBmp;
    QImage workBmp;
    QImage greenBmp;
    QImage hTileBmp;
    QImage vTileBmp;

private:
    QImage makeImage(int width, int height) const;
    void placeTile(char kind, int x, int y);
    // The area erasing a tile anchored at (x, y) restores: its cells and
    // the grid lines between and after them.
    static QRect tileArea(char kind, int x, int y);
    void drawDisc(QRgb colour, int x, int y);
    // Copies a logical rectangle from gridBmp into workBmp, then shows it.
    void restoreFromGrid(const QRect& r);
    void show(const QRect& r);

    int scale_;
    QColor background_;
    int side_ = 0;
    ShowFn show_;
};

}  // namespace vullo::ui
