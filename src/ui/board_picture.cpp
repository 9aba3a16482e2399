/*
 * Keeps the board as two images of equal size: gridBmp holds the bare grid, workBmp the same grid
 * with the cells' contents on it. Paint compares the view it is given with the last one painted,
 * puts the cells that differ back to the bare grid, draws them anew and reports the area touched
 * through the show_ callback. A new dimension rebuilds both images first. Drawing works in logical
 * pixels, raw copying in device pixels, which are scale_ times as many along each side.
 */
#include "ui/board_picture.h"

#include <QPainter>
#include <cmath>
#include <array>
#include <cstring>

#include "frontend/board_geometry.h"

using namespace vullo::frontend;

namespace vullo::ui {
namespace {

// Copies the device pixels of `from` (a rectangle of src, in src's device
// pixels) to dst with its top-left corner at `to`, clipped to both images.
// Both images have the same 32-bit format, so rows copy as plain bytes.
void copyPixels(QImage& dst, QPoint to, const QImage& src, QRect from) {
    const QRect inSrc = from & src.rect();
    if (inSrc.isEmpty()) return;
    // What is cut off the source moves the target by as much: with from starting at x = -5 and to
    // at x = 20, copying starts at source x = 0 and target x = 25.
    const QRect target(to + (inSrc.topLeft() - from.topLeft()), inSrc.size());
    const QRect clipped = target & dst.rect();
    if (clipped.isEmpty()) return;
    // The reverse step: what the target image cuts off at its left or top is skipped in the source
    // too.
    const QPoint srcTopLeft = inSrc.topLeft() + (clipped.topLeft() - target.topLeft());
    const auto rowBytes = static_cast<std::size_t>(clipped.width()) * 4;
    for (int row = 0; row < clipped.height(); ++row) {
        std::memcpy(dst.scanLine(clipped.top() + row) + clipped.left() * 4,
                    src.constScanLine(srcTopLeft.y() + row) + srcTopLeft.x() * 4, rowBytes);
    }
}

}  // namespace

BoardPicture::BoardPicture(int scale, QColor background) : scale_(scale < 1 ? 1 : scale), background_(background) {}

int BoardPicture::scaleFor(qreal devicePixelRatio) {
    // Rounds up to a whole scale, with a little slack for inexact ratios: 1.25 gives 2, 1.005
    // gives 1.
    const int s = static_cast<int>(std::ceil(devicePixelRatio - 0.01));
    return s < 1 ? 1 : s;
}

QImage BoardPicture::makeImage(int width, int height) const {
    QImage img(width * scale_, height * scale_, QImage::Format_RGB32);
    // From here a QPainter on the image takes logical coordinates; rect() and scan lines still
    // count device pixels.
    img.setDevicePixelRatio(scale_);
    img.fill(background_);
    return img;
}

void BoardPicture::makeBoardImages(int dim) {
    side_ = boardSide(dim);
    gridBmp = makeImage(side_, side_);
    workBmp = makeImage(side_, side_);
}

void BoardPicture::resizeBoard(int dim) {
    makeBoardImages(dim);
    // The grid must be complete before resetWork copies it.
    drawGrid(dim);
    resetWork();
}

void BoardPicture::drawGrid(int dim) {
    QPainter p(&gridBmp);
    const QRgb face = background_.rgb();
    const auto channel = [](int c) { return static_cast<std::uint8_t>(c); };
    drawShapes(p, gridShapes(dim, Rgb{channel(qRed(face)), channel(qGreen(face)), channel(qBlue(face))}));
}

void BoardPicture::resetWork() { copyPixels(workBmp, QPoint(0, 0), gridBmp, gridBmp.rect()); }

void BoardPicture::showBoard() { show(boardRect()); }

void BoardPicture::show(const QRect& r) {
    if (show_) show_(r & boardRect());
}

void BoardPicture::drawShape(QPainter& painter, const Shape& shape) {
    const QColor fill(toQRgb(shape.fill));
    const auto whole = [](double v) { return static_cast<int>(v); };
    switch (shape.kind) {
        case Shape::Kind::rect:
            painter.fillRect(QRect(whole(shape.x), whole(shape.y), whole(shape.w), whole(shape.h)), fill);
            break;
        case Shape::Kind::ring: {
            const QRect r(whole(shape.x), whole(shape.y), whole(shape.w), whole(shape.h));
            const int width = shape.width;
            painter.fillRect(QRect(r.left(), r.top(), r.width(), width), fill);
            // QRect::bottom() is the last row inside, hence the + 1: top 0, height 10 and width 2
            // fill rows 8 and 9.
            painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), fill);
            painter.fillRect(QRect(r.left(), r.top(), width, r.height()), fill);
            painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), fill);
            break;
        }
        case Shape::Kind::disc:
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            // The outline's pen centred on the disc's edge.
            painter.setPen(shape.outlined ? QPen(QColor(toQRgb(shape.outline)), 1) : QPen(Qt::NoPen));
            painter.setBrush(fill);
            // For a disc, x and y are the centre and w the radius.
            painter.drawEllipse(QPointF(shape.x, shape.y), shape.w, shape.w);
            painter.restore();
            break;
        case Shape::Kind::line:
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            // Qt's pen squares a line's ends off, half its width beyond them.
            painter.setPen(QPen(fill, shape.width, Qt::SolidLine, Qt::SquareCap));
            painter.drawLine(QPointF(shape.x, shape.y), QPointF(shape.x + shape.w, shape.y + shape.h));
            painter.restore();
            break;
    }
}

QRect BoardPicture::cellArea(int x, int y) { return QRect(cellToPixel(x), cellToPixel(y), cellInterior, cellInterior); }

// One full pitch each way, so a block takes in the grid lines right of and below its cell.
// Neighbouring blocks meet without overlap: cell 1 covers pixels 1 to 30, cell 2 pixels 31 to 60.
QRect BoardPicture::cellBlock(int x, int y) { return QRect(cellToPixel(x), cellToPixel(y), cellPitch, cellPitch); }

void BoardPicture::paint(const BoardView& view) {
    const bool resized = view.dim != painted_.dim;
    if (resized) {
        resizeBoard(view.dim);
        painted_ = BoardView{};
        painted_.dim = view.dim;  // a fresh grid: every cell empty
    }
    const int dim = view.dim;
    // The cursor is painted on the surface, not on these images.
    const CellSet redo = cellsToRepaint(painted_, view, lookCursor);
    const auto each = [&](auto f) { forCellsIn(redo, dim, f); };
    // First every cell to repaint goes back to the grid, then each is
    // drawn: a tile reaches across the grid lines between its cells.
    QRect changed;
    each([&](int x, int y) {
        const QRect block = cellBlock(x, y) & boardRect();
        // At scale 2, the block of cell (2, 1) goes from (31, 1), 30 wide, to (62, 2), 60 wide.
        const QRect device(block.topLeft() * scale_, block.size() * scale_);
        copyPixels(workBmp, device.topLeft(), gridBmp, device);
        // Grows to the bounding rectangle of the blocks, so cells lying between them are shown
        // again too.
        changed |= block;
    });
    QPainter p(&workBmp);
    each(
        [&](int x, int y) { drawShapes(p, cellShapes(view.at(x, y), view.hintAt(x, y), view.crossedAt(x, y), x, y)); });
    // Drawing on workBmp ends before the callback is told to show it.
    p.end();
    painted_ = view;
    if (resized)
        showBoard();
    else if (!changed.isEmpty())
        show(changed);
}

void BoardPicture::paintCursor(QPainter& painter, int x, int y) { drawShapes(painter, cursorShapes(x, y)); }

void BoardPicture::freeImages() {
    gridBmp = QImage();
    workBmp = QImage();
}

}  // namespace vullo::ui
