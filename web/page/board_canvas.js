// Draws the board on the canvas: the shapes the module describes it with
// (vullo_board_shapes(), src/frontend/cell_picture.h), the very shapes the
// desktop window paints. This file supplies the primitives (a rectangle, a
// ring, a disc, a line) and holds no colour, measure or layer of its own.
// The canvas holds one pixel for every device pixel it covers and every
// edge is snapped to a device pixel, so lines stay crisp at any ratio and
// scale.

export class BoardCanvas {
    // cellPitch: the board's cell pitch in CSS pixels; shapes: the module's
    // numbers of the shape kinds and how many numbers a shape takes.
    constructor(canvas, cellPitch, shapes) {
        this.canvas = canvas;
        this.ctx = canvas.getContext('2d');
        this.cellPitch = cellPitch;
        this.shapes = shapes;
        this.colours = new Map();
        this.side = 0;
        this.scale = 1;
    }

    // Side of the board for a dimension: grid lines at 0, pitch, ..., dim * pitch.
    boardSide(dim) {
        return dim * this.cellPitch + 1;
    }

    // Sizes the canvas for a board of side dim at the screen's ratio now,
    // in a window scaled by zoom, or (own) zoomed on its own, as the phone
    // layout does; the canvas covers as many whole device pixels as it holds.
    // Returns the canvas's width (and height) in CSS pixels.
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
        return css;
    }

    // A colour given as 0xRRGGBB, as the canvas takes it.
    colour(rgb) {
        let css = this.colours.get(rgb);
        if (!css) {
            css = `rgb(${rgb >> 16}, ${(rgb >> 8) & 255}, ${rgb & 255})`;
            this.colours.set(rgb, css);
        }
        return css;
    }

    // A rectangle in CSS pixels with its edges on device pixels.
    rect(x, y, w, h, colour) {
        const s = this.scale;
        const x0 = Math.round(x * s), y0 = Math.round(y * s);
        this.ctx.fillStyle = colour;
        this.ctx.fillRect(x0, y0, Math.round((x + w) * s) - x0, Math.round((y + h) * s) - y0);
    }

    // The edge of a rectangle, width pixels wide inward.
    ring(x, y, w, h, width, colour) {
        this.rect(x, y, w, width, colour);
        this.rect(x, y + h - width, w, width, colour);
        this.rect(x, y, width, h, colour);
        this.rect(x + w - width, y, width, h, colour);
    }

    // A disc around (cx, cy), with a 1-pixel outline centred on its edge
    // when one is given.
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

    // A stroke from (x0, y0) to (x1, y1), width pixels wide, its ends
    // squared off half its width beyond the points.
    line(x0, y0, x1, y1, width, colour) {
        const s = this.scale, ctx = this.ctx;
        ctx.strokeStyle = colour;
        ctx.lineWidth = width * s;
        ctx.lineCap = 'square';
        ctx.beginPath();
        ctx.moveTo(x0 * s, y0 * s);
        ctx.lineTo(x1 * s, y1 * s);
        ctx.stroke();
    }

    // shapes: the module's numbers, `size` to a shape: kind, x, y, w, h,
    // width, fill, outline, outlined.
    draw(shapes) {
        const { rect, ring, disc, line, size } = this.shapes;
        for (let i = 0; i + size <= shapes.length; i += size) {
            const kind = shapes[i], x = shapes[i + 1], y = shapes[i + 2], w = shapes[i + 3], h = shapes[i + 4];
            const width = shapes[i + 5], fill = shapes[i + 6], outline = shapes[i + 7], outlined = shapes[i + 8];
            const colour = this.colour(fill);
            if (kind === rect) this.rect(x, y, w, h, colour);
            else if (kind === ring) this.ring(x, y, w, h, width, colour);
            else if (kind === disc) this.disc(x, y, w, colour, outlined ? this.colour(outline) : null);
            else if (kind === line) this.line(x, y, x + w, y + h, width, colour);
        }
    }
}
