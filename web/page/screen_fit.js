// Fits the window to the screen's width. On a screen narrower than the
// window's 592 CSS pixels the whole client area is scaled by one factor,
// every control keeping its place and proportions; on a screen that holds
// it twice or more in both directions it is drawn at the largest whole
// factor that fits (2 on 1920 x 1080), the board's canvas still holding
// one pixel per device pixel; in between it stays 1:1. Page zoom and the
// screen's pixel ratio are followed too.
//
// The factor is a whole number of device pixels per 48 CSS pixels of the
// window, so that the board's corner, (144, 48) in the window, falls on a
// device pixel: the board's canvas, holding one pixel per device pixel it
// covers, then lies on the screen's pixels one to one and stays crisp.
//
// Where the main pointer is coarse (a phone), the page has a layout of its
// own (page.css) instead: the window is not scaled, and the board takes the
// room the layout leaves it, the screen's width in portrait and its height
// in landscape, at a zoom that makes a cell a whole number of device pixels
// with its corner on a device pixel.

const windowWidth = 592;
const windowHeight = 514;
const boardGrain = 48;
const cellPitch = 30;
const phoneRule = '(pointer: coarse)';
// On a phone held sideways, the least width the controls beside the board take.
const controlsWidth = 260;

// The factor for a viewport room CSS pixels wide and high CSS pixels high
// at a pixel ratio.
export function fitScale(room, ratio, high = 0) {
    if (room >= windowWidth) return Math.max(1, Math.floor(Math.min(room / windowWidth, high / windowHeight)));
    const steps = boardGrain * ratio;
    return Math.max(1, Math.floor((room / windowWidth) * steps)) / steps;
}

// The zoom (CSS pixels per pixel of the board) that fits a board of `side`
// pixels into a square of `room` CSS pixels at a pixel ratio, a cell being
// a whole number of device pixels.
export function phoneZoom(room, side, ratio) {
    const devicePerPixel = Math.max(1, Math.floor((room * ratio * cellPitch) / side)) / cellPitch;
    return devicePerPixel / ratio;
}

export class ScreenFit {
    // onChange: called after the factor or the pixel ratio has changed.
    constructor(onChange = () => {}) {
        this.onChange = onChange;
        this.scale = 1;
        this.ratio = 0;
        this.ratioQuery = null;
        // The phone layout, and the board's zoom (CSS pixels per pixel of the board).
        this.phoneQuery = matchMedia(phoneRule);
        this.phone = this.phoneQuery.matches;
        this.zoom = 1;
        this.follow = this.follow.bind(this);
        window.addEventListener('resize', this.follow);
        this.phoneQuery.addEventListener('change', this.follow);
        this.measure();
    }

    // Device pixels per CSS pixel of the window.
    get devicePixels() {
        return this.scale * this.ratio;
    }

    measure() {
        const ratio = window.devicePixelRatio || 1;
        const phone = this.phoneQuery.matches;
        // A phone's layout changes with every change of the screen's size.
        const root = document.documentElement;
        const scale = phone ? 1 : fitScale(root.clientWidth, ratio, root.clientHeight);
        const changed = phone || phone !== this.phone || scale !== this.scale || ratio !== this.ratio;
        this.phoneChanged = phone !== this.phone;
        this.phone = phone;
        this.scale = scale;
        this.ratio = ratio;
        root.style.setProperty('--fit', String(scale));
        root.classList.toggle('fitted', scale < 1);
        root.classList.toggle('grown', scale > 1);
        root.classList.add('measured');
        // A move to a screen of another ratio may come without a resize.
        this.ratioQuery?.removeEventListener('change', this.follow);
        this.ratioQuery = matchMedia(`(resolution: ${ratio}dppx)`);
        this.ratioQuery.addEventListener('change', this.follow);
        return changed;
    }

    follow() {
        if (this.measure()) this.onChange();
    }

    // The zoom for a board of side dim, kept as this.zoom: the window's
    // scale, or on a phone the most that the room beside the other
    // controls holds. On a phone this is the one layout the board's sizing
    // reads: it also notes where the canvas's corner lies with no margin
    // (which the canvas's size does not move: its row or column starts
    // where the controls before it end) and the body's room across, for
    // settle(), which then reads no layout of its own.
    boardZoom(dim, canvas, cells) {
        if (!this.phone) return (this.zoom = this.scale);
        const side = dim * cellPitch + 1;
        const root = document.documentElement;
        const body = document.body;
        // Every change first, then every read, so that they take one layout.
        const landscape = matchMedia('(orientation: landscape)').matches;
        for (const el of [canvas, cells]) el.style.marginLeft = el.style.marginTop = '0px';
        if (!landscape) {
            // In portrait the height the other rows take, measured with the
            // board left out. (The cells' zoom is set on the cells alone: on
            // the root it would have every element's style worked out anew.)
            canvas.style.width = canvas.style.height = '0px';
            cells.style.setProperty('--board-zoom', '0');
        }
        const style = getComputedStyle(body);
        const padding = parseFloat(style.paddingTop) + parseFloat(style.paddingBottom);
        const across = parseFloat(style.paddingLeft) + parseFloat(style.paddingRight);
        let room;
        if (landscape) {
            // Beside the board, room for the controls.
            room = Math.min(root.clientHeight - padding, root.clientWidth - padding - controlsWidth);
        } else {
            const bottom = Math.max(...Array.from(body.querySelectorAll('#Form1 > *, #touchBar > *'),
                                                  (e) => e.getBoundingClientRect().bottom));
            room = Math.min(body.clientWidth - padding, root.clientHeight - padding / 2 - bottom);
        }
        const corner = canvas.getBoundingClientRect();
        this.board = { left: corner.left, top: corner.top, room: body.clientWidth - across, landscape };
        cells.style.removeProperty('--board-zoom');
        this.zoom = phoneZoom(room, side, this.ratio);
        root.style.setProperty('--board-zoom', String(this.zoom));
        return this.zoom;
    }

    // After the canvas has its size, width CSS pixels (boardZoom() just
    // before): on a phone it is centred in its row (in portrait) with its
    // corner on a device pixel, as the cells over it. (A margin, not a
    // transform: a transform would draw it resampled.)
    settle(canvas, cells, width) {
        if (!this.phone) return;
        const { left, top, room, landscape } = this.board;
        // The width as the layout holds it, in 1/64 of a pixel.
        const laid = Math.floor(width * 64) / 64;
        const centred = landscape ? 0 : Math.max(0, (room - laid) / 2);
        // On a whole CSS pixel where that is a device pixel, as the canvas's size.
        const unit = Number.isInteger(this.ratio) ? 1 : 1 / this.ratio;
        const snap = (v) => Math.round(v / unit) * unit - v;
        const [marginLeft, marginTop] = [`${centred + snap(left + centred)}px`, `${snap(top)}px`];
        for (const el of [canvas, cells]) {
            el.style.marginLeft = marginLeft;
            el.style.marginTop = marginTop;
        }
    }
}
