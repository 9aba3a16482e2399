// Draws the board on the canvas from the game's view: one byte a cell (see
// src/core/board_view.h). Every colour, measure and bit comes from the
// module's look (vullo_look(), the values the desktop window draws with):
// this file holds none of its own. The canvas holds one pixel for every
// device pixel it covers and every edge is snapped to a device pixel, so
// lines stay crisp at any ratio and scale.

export class BoardCanvas {
    // look: the module's look, parsed.
    constructor(canvas, look) {
        this.canvas = canvas;
        this.ctx = canvas.getContext('2d');
        this.look = look;
        this.side = 0;
        this.scale = 1;
    }

    // Side of the board for a dimension: grid lines at 0, pitch, ..., dim * pitch.
    boardSide(dim) {
        return dim * this.look.cellPitch + 1;
    }

    // Top-left interior pixel of cell x (or row y), counted from 1.
    cellToPixel(cell) {
        return (cell - 1) * this.look.cellPitch + 1;
    }

    // Sizes the canvas for a board of side dim at the screen's ratio now,
    // in a window scaled by zoom, or (own) zoomed on its own, as the phone
    // layout does; the canvas covers as many whole device pixels as it holds.
    resize(dim, zoom = 1, own = false) {
        this.side = this.boardSide(dim);
        this.scale = (window.devicePixelRatio || 1) * zoom;
        let device = Math.round(this.side * this.scale);
        // Zoomed on its own, the canvas is given a whole number of CSS
        // pixels that is a whole number of device pixels, a size every
        // browser shows unresampled: a few device pixels more than the
        // board, left blank. (Where no such size is near, the nearest the
        // layout holds exactly, in 1/64 of a pixel.)
        const ratio = window.devicePixelRatio || 1;
        const exact = (n) => Number.isInteger(n / ratio) || (!Number.isInteger(ratio * 8) && Number.isInteger((n * 64) / ratio));
        for (let more = 0; own && more < 64 && !exact(device); ++more) ++device;
        const css = own ? device / ratio : device / this.scale;
        this.canvas.style.width = `${css}px`;
        this.canvas.style.height = `${css}px`;
        if (this.canvas.width !== device) this.canvas.width = device;
        if (this.canvas.height !== device) this.canvas.height = device;
        // The blank beyond the board holds nothing of a board drawn before.
        if (own) this.ctx.clearRect(0, 0, device, device);
    }

    // A rectangle in CSS pixels with its edges on device pixels.
    rect(x, y, w, h, colour) {
        const s = this.scale;
        const x0 = Math.round(x * s), y0 = Math.round(y * s);
        this.ctx.fillStyle = colour;
        this.ctx.fillRect(x0, y0, Math.round((x + w) * s) - x0, Math.round((y + h) * s) - y0);
    }

    // A disc of the look (centre and radius from the cell's top-left
    // interior pixel px, py), with a 1-pixel outline when its shape has one.
    disc(px, py, shape, fill, outline) {
        const s = this.scale, ctx = this.ctx;
        ctx.beginPath();
        ctx.arc((px + shape.centre) * s, (py + shape.centre) * s, shape.radius * s, 0, 2 * Math.PI);
        ctx.fillStyle = fill;
        ctx.fill();
        if (shape.outlined) {
            ctx.lineWidth = s;
            ctx.strokeStyle = outline;
            ctx.stroke();
        }
    }

    // cells: dim * dim bytes, row by row; hints: the hint's marks in the
    // same order, if given. Drawn in the window's order: grid, contents,
    // discs, marks, the hint's crosses and marks, cursor.
    draw(dim, cells, hints) {
        const { colours, bits, cellPitch, cellInterior, tile, discs, cursor } = this.look;
        const side = this.side;
        this.rect(0, 0, side, side, colours.face);
        for (let off = 0; off <= side; off += cellPitch) {
            this.rect(0, off, side, 1, colours.grid);
            this.rect(off, 0, 1, side, colours.grid);
        }
        const each = (f) => {
            for (let y = 1; y <= dim; ++y)
                for (let x = 1; x <= dim; ++x) f(this.cellToPixel(x), this.cellToPixel(y), cells[(y - 1) * dim + x - 1]);
        };
        each((px, py, c) => {
            switch (c & bits.content) {
                case bits.green:
                    this.rect(px, py, cellInterior, cellInterior, colours.greenBackground);
                    this.disc(px, py, discs.greenTile, colours.greenDisc, colours.grid);
                    break;
                case bits.tileH:
                    this.tile(px + tile.inset, py + tile.inset, tile.length, tile.thickness, c & bits.fixed);
                    break;
                case bits.tileV:
                    this.tile(px + tile.inset, py + tile.inset, tile.thickness, tile.length, c & bits.fixed);
                    break;
            }
        });
        each((px, py, c) => {
            if (c & bits.disc) this.disc(px, py, discs.greenCell, colours.greenCellDiscFill, colours.greenCellDiscOutline);
        });
        each((px, py, c) => {
            if (c & bits.markOwn) this.disc(px, py, discs.mark, colours.markOwnCell);
            else if (c & bits.markCovered) this.disc(px, py, discs.mark, colours.markCovered);
        });
        if (hints)
            for (let y = 1; y <= dim; ++y)
                for (let x = 1; x <= dim; ++x) {
                    const h = hints[(y - 1) * dim + x - 1];
                    const px = this.cellToPixel(x);
                    const py = this.cellToPixel(y);
                    if (h & bits.hintCrossed) this.cross(px, py);
                    if (h & bits.hintMarked) this.disc(px, py, discs.mark, colours.hintMark);
                }
        each((px, py, c) => {
            if (!(c & bits.cursor)) return;
            this.ring(px, py, cellInterior, cursor.frame, colours.cursorFrame);
            const inside = cursor.frame;
            this.ring(px + inside, py + inside, cellInterior - 2 * inside, cursor.line, colours.cursorLine);
        });
    }

    // A cell of a tile the hint ruled out, crossed corner to corner.
    cross(px, py) {
        const s = this.scale, ctx = this.ctx;
        const a = 3, b = this.look.cellInterior - 3;
        ctx.strokeStyle = this.look.colours.hintCross;
        ctx.lineWidth = this.look.hintCrossWidth * s;
        ctx.beginPath();
        ctx.moveTo((px + a) * s, (py + a) * s);
        ctx.lineTo((px + b) * s, (py + b) * s);
        ctx.moveTo((px + b) * s, (py + a) * s);
        ctx.lineTo((px + a) * s, (py + b) * s);
        ctx.stroke();
    }

    // A tile from its anchor's corner; a puzzle's given tile (fixed) with
    // the darker body.
    tile(x, y, w, h, fixed) {
        const f = this.look.tile.frame;
        const { grid, tileBody, fixedTileBody } = this.look.colours;
        this.rect(x, y, w, h, grid);
        this.rect(x + f, y + f, w - 2 * f, h - 2 * f, fixed ? fixedTileBody : tileBody);
    }

    ring(x, y, size, width, colour) {
        this.rect(x, y, size, width, colour);
        this.rect(x, y + size - width, size, width, colour);
        this.rect(x, y, width, size, colour);
        this.rect(x + size - width, y, width, size, colour);
    }
}
