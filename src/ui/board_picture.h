// The board as pixels: a plain grid image, and a working image that also
// holds the green tile, the tiles, the candidate marks, the green-cell discs
// and the hint's marks and crosses. Both are drawn from the board's one
// Qt-free description (frontend/cell_picture.h), shape by shape, through
// four QPainter primitives: a rectangle, a line, a ring and a disc. paint()
// brings the working image to what the game's view shows, repainting only
// the cells whose look changed since the view it painted last.
// Every change goes to the working image first; "showing" a rectangle hands
// it to the show callback, which repaints that part of the drawing surface
// from the working image. Erasing never paints background: it copies from
// the grid image.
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

#include "core/board/board.h"
#include "core/game/board_view.h"
#include "core/search/coverable_cells.h"
#include "frontend/board_look.h"
#include "frontend/cell_picture.h"

namespace vullo::ui {

// A colour of the board's look as Qt's pixel value.
constexpr QRgb toQRgb(frontend::Rgb c) { return qRgb(c.r, c.g, c.b); }

class BoardPicture {
public:
    using ShowFn = std::function<void(const QRect&)>;

    // Colours of the picture (frontend/board_look.h).
    static constexpr QRgb gridColour = toQRgb(frontend::gridColour);
    static constexpr QRgb greenBackground = toQRgb(frontend::greenBackground);
    static constexpr QRgb greenDisc = toQRgb(frontend::greenDisc);
    static constexpr QRgb tileBody = toQRgb(frontend::tileBody);
    static constexpr QRgb fixedTileBody = toQRgb(frontend::fixedTileBody);
    static constexpr QRgb markOwnCell = toQRgb(frontend::markOwnCell);
    static constexpr QRgb markCovered = toQRgb(frontend::markCovered);
    static constexpr QRgb hintMark = toQRgb(frontend::hintMark);
    static constexpr QRgb hintCross = toQRgb(frontend::hintCross);
    static constexpr QRgb cursorFrame = toQRgb(frontend::cursorFrame);
    static constexpr QRgb cursorLine = toQRgb(frontend::cursorLine);
    static constexpr QRgb greenCellDiscFill = toQRgb(frontend::greenCellDiscFill);
    static constexpr QRgb greenCellDiscOutline = toQRgb(frontend::greenCellDiscOutline);

    // scale: device pixels per logical pixel, at least 1. background: the
    // window colour the grid is drawn on.
    BoardPicture(int scale, QColor background);

    // A scale that makes the images sharp on a screen with this ratio.
    static int scaleFor(qreal devicePixelRatio);

    void setShow(ShowFn show) { show_ = std::move(show); }
    int scale() const { return scale_; }
    int side() const { return side_; }
    QRect boardRect() const { return QRect(0, 0, side_, side_); }

    // Brings both board images to the dimension and draws an empty grid on
    // them. Neither shows the board nor touches the board model.
    void resizeBoard(int dim);

    // Brings the working image to what the view shows and shows what changed: every
    // cell whose look differs from the view painted last is restored from
    // the grid and drawn anew (all of them after a change of size, which
    // rebuilds the images). The cursor is not drawn into the images.
    void paint(const BoardView& view);
    // The view painted last.
    const BoardView& painted() const { return painted_; }

    void freeImages();

    // The board as painted (what the surface shows, the cursor aside) and
    // the empty grid it is painted on.
    const QImage& workImage() const { return workBmp; }
    const QImage& gridImage() const { return gridBmp; }

    // The interior of a cell (29 x 29 logical pixels).
    static QRect cellArea(int x, int y);
    // Paints the keyboard cursor on a cell's interior with `painter`, which
    // paints on the drawing surface, not on the images.
    static void paintCursor(QPainter& painter, int x, int y);
    // Draws shapes of the description with `painter`, in their order.
    template <typename ShapeRange>
    static void drawShapes(QPainter& painter, const ShapeRange& shapes) {
        for (const frontend::Shape& s : shapes) drawShape(painter, s);
    }
    static void drawShape(QPainter& painter, const frontend::Shape& shape);

private:
    QImage makeImage(int width, int height) const;
    void makeBoardImages(int dim);
    void drawGrid(int dim);
    void resetWork();
    void showBoard();
    // The square of cell (x, y) with the grid lines right of and below it:
    // what repainting the cell restores from the grid.
    static QRect cellBlock(int x, int y);
    void show(const QRect& r);

    QImage gridBmp;
    QImage workBmp;

    int scale_;
    QColor background_;
    int side_ = 0;
    ShowFn show_;
    BoardView painted_;
};

}  // namespace vullo::ui
