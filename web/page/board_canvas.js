// Draws the board on the canvas from the view the game gives: one byte a
// cell (see web/src/view_cells.h). The geometry and colours are the desktop
// board picture's: 30-pixel cells between 1-pixel grid lines. The canvas
// holds devicePixelRatio device pixels per CSS pixel and every edge is
// snapped to a device pixel, so lines stay crisp at any ratio.

const cellPitch = 30;

export const colours = {
    background: 'rgb(240, 240, 240)',
    grid: 'rgb(0, 0, 0)',
    greenBackground: 'rgb(16, 16, 16)',
    greenDisc: 'rgb(0, 255, 0)',
    tileBody: 'rgb(255, 255, 0)',
    markOwnCell: 'rgb(255, 0, 0)',
    markCovered: 'rgb(255, 192, 0)',
    cursorFrame: 'rgb(0, 0, 255)',
    cursorLine: 'rgb(255, 255, 255)',
};

const view = {
    content: 7,
    empty: 0, green: 1, tileH: 2, tileV: 3,
    markOwn: 8, markCovered: 16, disc: 32, cursor: 64,
};

export const boardSide = (dim) => dim * cellPitch + 1;
// Top-left interior pixel of cell x (or row y), counted from 1.
const cellToPixel = (cell) => (cell - 1) * cellPitch + 1;

export class BoardCanvas {
    constructor(canvas) {
        this.canvas = canvas;
        this.ctx = canvas.getContext('2d');
        this.side = 0;
        this.scale = 1;
    }

    // Sizes the canvas for a board of side dim at the screen's ratio now,
    // in a window scaled by zoom; the canvas covers as many whole device
    // pixels as it holds.
    resize(dim, zoom = 1) {
        this.side = boardSide(dim);
        this.scale = (window.devicePixelRatio || 1) * zoom;
        const device = Math.round(this.side * this.scale);
        this.canvas.style.width = `${device / this.scale}px`;
        this.canvas.style.height = `${device / this.scale}px`;
        if (this.canvas.width !== device) this.canvas.width = device;
        if (this.canvas.height !== device) this.canvas.height = device;
    }

    // A rectangle in CSS pixels with its edges on device pixels.
    rect(x, y, w, h, colour) {
        const s = this.scale;
        const x0 = Math.round(x * s), y0 = Math.round(y * s);
        this.ctx.fillStyle = colour;
        this.ctx.fillRect(x0, y0, Math.round((x + w) * s) - x0, Math.round((y + h) * s) - y0);
    }

    disc(cx, cy, radius, fill, outline) {
        const s = this.scale, ctx = this.ctx;
        ctx.beginPath();
        ctx.arc(cx * s, cy * s, radius * s, 0, 2 * Math.PI);
        ctx.fillStyle = fill;
        ctx.fill();
        if (outline) {
            ctx.lineWidth = s;
            ctx.strokeStyle = outline;
            ctx.stroke();
        }
    }

    // cells: dim * dim bytes, row by row.
    draw(dim, cells) {
        const side = this.side;
        this.rect(0, 0, side, side, colours.background);
        for (let off = 0; off <= side; off += cellPitch) {
            this.rect(0, off, side, 1, colours.grid);
            this.rect(off, 0, 1, side, colours.grid);
        }
        const each = (f) => {
            for (let y = 1; y <= dim; ++y)
                for (let x = 1; x <= dim; ++x) f(x, y, cells[(y - 1) * dim + x - 1]);
        };
        each((x, y, c) => {
            const px = cellToPixel(x), py = cellToPixel(y);
            switch (c & view.content) {
                case view.green:
                    this.rect(px, py, 29, 29, colours.greenBackground);
                    // The circle through the box (2, 2)-(26, 26), outline centred on its edge pixels.
                    this.disc(px + 14, py + 14, 11.5, colours.greenDisc, colours.grid);
                    break;
                case view.tileH: this.tile(px + 1, py + 1, 87, 27); break;
                case view.tileV: this.tile(px + 1, py + 1, 27, 87); break;
            }
        });
        each((x, y, c) => {
            if (!(c & view.disc)) return;
            const px = cellToPixel(x), py = cellToPixel(y);
            // 13 x 13 pixels centred in the cell, outline included.
            this.disc(px + 14.5, py + 14.5, 6, colours.greenDisc, colours.grid);
        });
        each((x, y, c) => {
            if (!(c & (view.markOwn | view.markCovered))) return;
            const px = cellToPixel(x), py = cellToPixel(y);
            this.disc(px + 15, py + 15, 13, c & view.markOwn ? colours.markOwnCell : colours.markCovered);
        });
        each((x, y, c) => {
            if (!(c & view.cursor)) return;
            const px = cellToPixel(x), py = cellToPixel(y);
            this.ring(px, py, 29, 2, colours.cursorFrame);
            this.ring(px + 2, py + 2, 25, 1, colours.cursorLine);
        });
    }

    tile(x, y, w, h) {
        this.rect(x, y, w, h, colours.grid);
        this.rect(x + 2, y + 2, w - 4, h - 4, colours.tileBody);
    }

    ring(x, y, size, width, colour) {
        this.rect(x, y, size, width, colour);
        this.rect(x, y + size - width, size, width, colour);
        this.rect(x, y, width, size, colour);
        this.rect(x + size - width, y, width, size, colour);
    }
}
