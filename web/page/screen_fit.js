// Fits the window to the screen's width. On a screen narrower than the
// window's 592 CSS pixels the whole client area is scaled by one factor,
// every control keeping its place and proportions; on a wider screen it
// stays 1:1. Page zoom and the screen's pixel ratio are followed too.
//
// The factor is a whole number of device pixels per 48 CSS pixels of the
// window, so that the board's corner, (144, 48) in the window, falls on a
// device pixel: the board's canvas, holding one pixel per device pixel it
// covers, then lies on the screen's pixels one to one and stays crisp.

const windowWidth = 592;
const boardGrain = 48;

// The factor for a viewport room CSS pixels wide at a pixel ratio.
export function fitScale(room, ratio) {
    if (room >= windowWidth) return 1;
    const steps = boardGrain * ratio;
    return Math.max(1, Math.floor((room / windowWidth) * steps)) / steps;
}

export class ScreenFit {
    // onChange: called after the factor or the pixel ratio has changed.
    constructor(onChange = () => {}) {
        this.onChange = onChange;
        this.scale = 1;
        this.ratio = 0;
        this.ratioQuery = null;
        this.follow = this.follow.bind(this);
        window.addEventListener('resize', this.follow);
        this.measure();
    }

    // Device pixels per CSS pixel of the window.
    get devicePixels() {
        return this.scale * this.ratio;
    }

    measure() {
        const ratio = window.devicePixelRatio || 1;
        const scale = fitScale(document.documentElement.clientWidth, ratio);
        const changed = scale !== this.scale || ratio !== this.ratio;
        this.scale = scale;
        this.ratio = ratio;
        const root = document.documentElement;
        root.style.setProperty('--fit', String(scale));
        root.classList.toggle('fitted', scale < 1);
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
}
