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
    const QRect target(to + (inSrc.topLeft() - from.topLeft()), inSrc.size());
    const QRect clipped = target & dst.rect();
    if (clipped.isEmpty()) return;
    const QPoint srcTopLeft = inSrc.topLeft() + (clipped.topLeft() - target.topLeft());
    const auto rowBytes = static_cast<std::size_t>(clipped.width()) * 4;
    for (int row = 0; row < clipped.height(); ++row) {
        std::memcpy(dst.scanLine(clipped.top() + row) + clipped.left() * 4,
                    src.constScanLine(srcTopLeft.y() + row) + srcTopLeft.x() * 4, rowBytes);
    }
}

}  // namespace

BoardPicture::BoardPicture(int scale, QColor background)
    : scale_(scale < 1 ? 1 : scale), background_(background) {}

int BoardPicture::scaleFor(qreal devicePixelRatio) {
    const int s = static_cast<int>(std::ceil(devicePixelRatio - 0.01));
    return s < 1 ? 1 : s;
}

QImage BoardPicture::makeImage(int width, int height) const {
    QImage img(width * scale_, height * scale_, QImage::Format_RGB32);
    img.setDevicePixelRatio(scale_);
    img.fill(background_);
    return img;
}

void BoardPicture::makeBoardImages(int dim) {
    side_ = boardSide(dim);
    gridBmp = makeImage(side_, side_);
    workBmp = makeImage(side_, side_);
}

void BoardPicture::makeSprites() {
    greenBmp = makeImage(cellInterior, cellInterior);
    {
        QPainter p(&greenBmp);
        p.fillRect(QRect(0, 0, cellInterior, cellInterior), QColor(greenBackground));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(gridColour), 1));
        p.setBrush(QColor(greenDisc));
        const DiscShape& d = greenTileDisc;
        p.drawEllipse(QPointF(d.centre, d.centre), d.radius, d.radius);
    }
    const auto tileSprite = [this](int w, int h, QRgb body = tileBody) {
        QImage img = makeImage(w, h);
        QPainter p(&img);
        p.fillRect(QRect(0, 0, w, h), QColor(body));
        // A black frame along the edges.
        const QColor black(gridColour);
        const int f = tileFrame;
        p.fillRect(QRect(0, 0, w, f), black);
        p.fillRect(QRect(0, h - f, w, f), black);
        p.fillRect(QRect(0, 0, f, h), black);
        p.fillRect(QRect(w - f, 0, f, h), black);
        return img;
    };
    hTileBmp = tileSprite(tileLength, tileThickness);
    vTileBmp = tileSprite(tileThickness, tileLength);
    fixedHTileBmp = tileSprite(tileLength, tileThickness, fixedTileBody);
    fixedVTileBmp = tileSprite(tileThickness, tileLength, fixedTileBody);
}

void BoardPicture::resizeBoard(int dim) {
    makeBoardImages(dim);
    drawGrid();
    resetWork();
}

void BoardPicture::drawGrid() {
    QPainter p(&gridBmp);
    p.fillRect(QRect(0, 0, side_, side_), background_);
    const QColor black(gridColour);
    for (int off = 0; off <= side_; off += cellPitch) {
        p.fillRect(QRect(0, off, side_, 1), black);
        p.fillRect(QRect(off, 0, 1, side_), black);
    }
}

void BoardPicture::resetWork() { copyPixels(workBmp, QPoint(0, 0), gridBmp, gridBmp.rect()); }

void BoardPicture::showBoard() { show(boardRect()); }

void BoardPicture::show(const QRect& r) {
    if (show_) show_(r & boardRect());
}

void BoardPicture::drawGreen(int x, int y) {
    copyPixels(workBmp, QPoint(cellToPixel(x), cellToPixel(y)) * scale_, greenBmp, greenBmp.rect());
}

void BoardPicture::placeTile(char kind, int x, int y, bool fixed) {
    const QImage& sprite = kind == kindH ? (fixed ? fixedHTileBmp : hTileBmp) : (fixed ? fixedVTileBmp : vTileBmp);
    copyPixels(workBmp, QPoint(cellToPixel(x) + tileInset, cellToPixel(y) + tileInset) * scale_, sprite,
               sprite.rect());
}

void BoardPicture::drawDisc(QRgb colour, int x, int y) {
    const int px = cellToPixel(x);
    const int py = cellToPixel(y);
    QPainter p(&workBmp);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(colour));
    const DiscShape& d = markDisc;
    p.drawEllipse(QPointF(px + d.centre, py + d.centre), d.radius, d.radius);
}

void BoardPicture::drawCross(int x, int y) {
    const QRect cell = cellArea(x, y);
    QPainter p(&workBmp);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(hintCross), frontend::hintCrossWidth));
    const QRectF r = QRectF(cell).adjusted(3, 3, -3, -3);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

void BoardPicture::drawCellDisc(int x, int y) {
    QPainter p(&workBmp);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(greenCellDiscOutline), 1));
    p.setBrush(QColor(greenCellDiscFill));
    // The pen centred on the disc's edge, as on the green tile.
    const DiscShape& d = greenCellDisc;
    p.drawEllipse(QPointF(cellToPixel(x) + d.centre, cellToPixel(y) + d.centre), d.radius, d.radius);
}

QRect BoardPicture::cellArea(int x, int y) {
    return QRect(cellToPixel(x), cellToPixel(y), cellInterior, cellInterior);
}

QRect BoardPicture::cellBlock(int x, int y) { return QRect(cellToPixel(x), cellToPixel(y), cellPitch, cellPitch); }

void BoardPicture::paint(const BoardView& view) {
    const bool resized = view.dim != painted_.dim;
    if (resized) {
        resizeBoard(view.dim);
        painted_ = BoardView{};
        painted_.dim = view.dim;  // a fresh grid: every cell empty
    }
    const int dim = view.dim;
    const auto onPicture = [](u8 look) { return static_cast<u8>(look & ~lookCursor); };
    const auto same = [&](int x, int y) {
        return onPicture(view.at(x, y)) == onPicture(painted_.at(x, y)) && view.hintAt(x, y) == painted_.hintAt(x, y);
    };
    // First every changed cell goes back to the grid, then each is drawn:
    // a tile's sprite reaches across the grid lines between its cells.
    QRect changed;
    for (int y = 1; y <= dim; ++y) {
        for (int x = 1; x <= dim; ++x) {
            if (same(x, y)) continue;
            const QRect block = cellBlock(x, y) & boardRect();
            const QRect device(block.topLeft() * scale_, block.size() * scale_);
            copyPixels(workBmp, device.topLeft(), gridBmp, device);
            changed |= block;
        }
    }
    // Each tile once, however many of its cells changed.
    std::array<std::array<bool, maxDim>, maxDim> tileDrawn{};
    for (int y = 1; y <= dim; ++y) {
        for (int x = 1; x <= dim; ++x) {
            const u8 look = view.at(x, y);
            if (same(x, y)) continue;
            const u8 code = look & lookContent;
            if (code == cellGreen) drawGreen(x, y);
            if (const auto tile = tileOfCode(code, x, y); tile && !tileDrawn[tile->x - 1][tile->y - 1]) {
                tileDrawn[tile->x - 1][tile->y - 1] = true;
                placeTile(tile->kind, tile->x, tile->y, (look & lookFixed) != 0);
            }
            if (look & lookDisc) drawCellDisc(x, y);
            if (look & lookMarkOwn) drawDisc(markOwnCell, x, y);
            if (look & lookMarkCovered) drawDisc(markCovered, x, y);
            if (view.hintAt(x, y) & hintCrossed) drawCross(x, y);
            if (view.hintAt(x, y) & hintMarked) drawDisc(hintMark, x, y);
        }
    }
    painted_ = view;
    if (resized)
        showBoard();
    else if (!changed.isEmpty())
        show(changed);
}

void BoardPicture::paintCursor(QPainter& painter, int x, int y) {
    const QRect cell = cellArea(x, y);
    const auto ring = [&painter](const QRect& r, int width, QRgb colour) {
        const QColor c(colour);
        painter.fillRect(QRect(r.left(), r.top(), r.width(), width), c);
        painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), c);
        painter.fillRect(QRect(r.left(), r.top(), width, r.height()), c);
        painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), c);
    };
    const int f = cursorFrameWidth;
    ring(cell, f, cursorFrame);
    ring(cell.adjusted(f, f, -f, -f), cursorLineWidth, cursorLine);
}

void BoardPicture::freeImages() {
    gridBmp = QImage();
    workBmp = QImage();
    greenBmp = QImage();
    hTileBmp = QImage();
    vTileBmp = QImage();
    fixedHTileBmp = QImage();
    fixedVTileBmp = QImage();
}

}  // namespace vullo::ui
