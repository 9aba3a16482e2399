// A player at the page: pointer drags on cells, the size selector's
// buttons, the status line and the colours the canvas shows.
import { spawnSync } from 'node:child_process';
import { patience } from './browser.mjs';

export const colours = {
    background: [240, 240, 240],
    grid: [0, 0, 0],
    tile: [255, 255, 0],
    givenTile: [176, 140, 0],
    green: [0, 255, 0],
    cursorFrame: [0, 0, 255],
};

const cellPitch = 30;
// The middle of a cell, in the board's CSS pixels.
const middle = (cell) => (cell - 1) * cellPitch + 15;

// In the page: CSS pixels per pixel of the board.
function boardZoomInPage() {
    if (matchMedia('(pointer: coarse)').matches) {
        return parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--board-zoom'));
    }
    return document.getElementById('Form1').getBoundingClientRect().width / 592;
}

export class PageDriver {
    constructor(page) {
        this.page = page;
    }

    text(selector) {
        return this.page.textContent(selector);
    }

    status() {
        return this.text('#msgtext');
    }

    // Whether a search is at work on the board, as the board's grid tells a
    // screen reader (aria-busy).
    async searchBusy() {
        return (await this.page.getAttribute('#boardCells', 'aria-busy')) === 'true';
    }

    // Waits until an element's text is want.
    async waitForText(selector, want) {
        await this.page.waitForFunction(([selector, want]) => document.querySelector(selector).textContent === want,
                                        [selector, want], { timeout: patience, polling: 'raf' });
    }

    async waitForStatus(want) {
        const source = want instanceof RegExp ? want.source : null;
        await this.page.waitForFunction(
            ([text, re]) => {
                const now = document.getElementById('msgtext').textContent;
                return re ? new RegExp(re).test(now) : now === text;
            },
            [source ? null : want, source],
            { timeout: patience, polling: 'raf' });
    }

    // [left, top, width, height] in CSS pixels from the window's client area.
    place(id) {
        return this.page.evaluate((id) => {
            const form = document.getElementById('Form1').getBoundingClientRect();
            const r = document.getElementById(id).getBoundingClientRect();
            return [r.left - form.left, r.top - form.top, r.width, r.height].map(Math.round);
        }, id);
    }

    async boardOrigin() {
        const [left, top] = await this.place('PaintBox1');
        const form = await this.page.evaluate(() => {
            const r = document.getElementById('Form1').getBoundingClientRect();
            return [r.left, r.top];
        });
        return [form[0] + left, form[1] + top];
    }

    // CSS pixels of the viewport per CSS pixel of the window (below 1 where
    // the window is fitted to a narrow screen).
    scale() {
        return this.page.evaluate(() => document.getElementById('Form1').getBoundingClientRect().width / 592);
    }

    // CSS pixels of the viewport per pixel of the board: the window's
    // scale, or in the phone layout (a coarse main pointer) the board's zoom.
    boardZoom() {
        return this.page.evaluate(boardZoomInPage);
    }

    // The middle of a cell in the viewport's CSS pixels.
    async cellPoint([x, y]) {
        const [[left, top], scale] = await Promise.all([this.boardOrigin(), this.boardZoom()]);
        return { x: left + middle(x) * scale, y: top + middle(y) * scale };
    }

    // Presses on one cell, moves to another and lets go, as a mouse does.
    async drag(from, to) {
        const [a, b] = [await this.cellPoint(from), await this.cellPoint(to)];
        const mouse = this.page.mouse;
        await mouse.move(a.x, a.y);
        await mouse.down();
        await mouse.move(b.x, b.y, { steps: 3 });
        await mouse.up();
    }

    // The same with a finger (the page needs a context with touch).
    async touchDrag(from, to) {
        const [a, b] = [await this.cellPoint(from), await this.cellPoint(to)];
        await this.swipe([a.x, a.y], [b.x, b.y], 4);
    }

    async tapCell(cell) {
        const { x, y } = await this.cellPoint(cell);
        await this.afterSwipe();
        await this.page.touchscreen.tap(x, y);
    }

    // A tap on an element, at a fraction of its width and height.
    async tap(selector, fx = 0.5, fy = 0.5) {
        const r = await this.page.locator(selector).boundingBox();
        await this.afterSwipe();
        await this.page.touchscreen.tap(r.x + r.width * fx, r.y + r.height * fy);
    }

    // A finger's drag from one point to another, in CSS pixels of the
    // viewport, in steps, through the browser's touch input.
    async swipe([x0, y0], [x1, y1], steps = 8) {
        this.cdp ??= await this.page.context().newCDPSession(this.page);
        const touch = (type, points) => this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
        await touch('touchStart', [{ x: x0, y: y0 }]);
        for (let i = 1; i <= steps; ++i) {
            await touch('touchMove', [{ x: x0 + (x1 - x0) * i / steps, y: y0 + (y1 - y0) * i / steps }]);
        }
        await touch('touchEnd', []);
        this.lastSwipeEnd = Date.now();
    }

    // A tap comes a moment after a swipe, as a finger's does: Chromium takes
    // a tap right after a quick swipe for one that stops a fling, and makes
    // no click of it.
    async afterSwipe() {
        const wait = (this.lastSwipeEnd ?? 0) + 700 - Date.now();
        if (wait > 0) await this.page.waitForTimeout(wait);
    }

    // H until a tile is laid: in a puzzle the first H of a deduction only
    // marks and names it, and one that rules a tile out crosses it out.
    async hintLays(press = () => this.page.keyboard.press('h')) {
        for (let i = 0; i < 40; ++i) {
            await press();
            if (/^(zet \d|Gefeliciteerd)/.test(await this.status())) return;
        }
        throw new Error(`no hint laid a tile: "${await this.status()}"`);
    }

    async clickSize(button) {
        await this.page.click('#dimlabel', { button });
    }

    // A 4 x 4 board with the green tile on (1, 1), solved in step mode: the
    // search starts and pauses after its first tile.
    async startStepSolveOnFourByFour() {
        for (let i = 0; i < 4; ++i) await this.clickSize('left');
        await this.drag([1, 1], [1, 1]);  // puts the green tile down
        await this.page.click('#CheckBox1');
        await this.page.click('#solveBtn');
    }

    // The colour of one CSS pixel of the board, as the canvas holds it.
    pixel(x, y) {
        return this.page.evaluate(([x, y]) => {
            const canvas = document.getElementById('PaintBox1');
            // Canvas pixels per CSS pixel of the window (in the phone layout, per pixel of the board).
            const scale = matchMedia('(pointer: coarse)').matches
                ? parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--board-zoom')) * devicePixelRatio
                : canvas.width / parseFloat(getComputedStyle(canvas).width);
            const d = canvas.getContext('2d').getImageData(Math.floor((x + 0.5) * scale), Math.floor((y + 0.5) * scale), 1, 1).data;
            return [d[0], d[1], d[2]];
        }, [x, y]);
    }

    cellColour(x, y) {
        return this.pixel(middle(x), middle(y));
    }

    // The cells of the board (side dim) whose middle shows a colour, as
    // [x, y] in reading order.
    cellsShowing(dim, colour) {
        return this.page.evaluate(([dim, colour, pitch]) => {
            const canvas = document.getElementById('PaintBox1');
            const scale = matchMedia('(pointer: coarse)').matches
                ? parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--board-zoom')) * devicePixelRatio
                : canvas.width / parseFloat(getComputedStyle(canvas).width);
            const ctx = canvas.getContext('2d');
            const cells = [];
            for (let y = 1; y <= dim; ++y) {
                for (let x = 1; x <= dim; ++x) {
                    const at = (cell) => Math.floor(((cell - 1) * pitch + 15 + 0.5) * scale);
                    const d = ctx.getImageData(at(x), at(y), 1, 1).data;
                    if (d[0] === colour[0] && d[1] === colour[1] && d[2] === colour[2]) cells.push([x, y]);
                }
            }
            return cells;
        }, [dim, colour, cellPitch]);
    }

    // Waits until a cell shows a colour: for input whose effect comes a
    // little later, as a tap's click does after the finger is lifted.
    async waitForCellColour(x, y, want) {
        const deadline = Date.now() + patience;
        let now;
        while (String(now = await this.cellColour(x, y)) !== String(want) && Date.now() < deadline) {
            await this.page.waitForTimeout(20);
        }
        return now;
    }

    // The page as on a screen of another pixel ratio. Headless Chromium
    // tells the page of an emulated ratio only with a change of size, so
    // the width changes too. Returns once the page has had two frames to
    // follow.
    async emulateScreen(width, height, ratio, mobile = false) {
        this.cdp ??= await this.page.context().newCDPSession(this.page);
        await this.cdp.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: ratio, mobile });
        await this.page.waitForFunction((r) => window.devicePixelRatio === r, ratio);
        await this.page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    }

    // Animation frames the page painted in one second.
    framesInOneSecond() {
        return this.page.evaluate(() => new Promise((done) => {
            let frames = 0;
            const start = performance.now();
            const frame = (now) => {
                if (now - start >= 1000) return done(frames);
                ++frames;
                requestAnimationFrame(frame);
            };
            requestAnimationFrame(frame);
        }));
    }
}

// The tiles that solve a named puzzle, as [x, y, across] of each tile's
// first cell, from vullo-solve (VULLO_SOLVE): what a test lays to finish it.
export function tilesToLay(name) {
    const solver = process.env.VULLO_SOLVE;
    const board = spawnSync(solver, ['--generate', name], { encoding: 'utf8' }).stdout;
    const solved = spawnSync(solver, ['--board', '-'], { input: board, encoding: 'utf8' }).stdout.split('\n').slice(1);
    const given = board.split('\n');
    const tiles = [];
    solved.forEach((row, y) => [...row].forEach((c, x) => {
        if ((c === '<' || c === '^') && given[y][x] === '.') tiles.push([x + 1, y + 1, c === '<']);
    }));
    return tiles;
}

// The red levels of a PNG's first row, decoded by the page.
export function decodePng(p, png) {
    return p.page.evaluate(async (data) => {
        const image = new Image();
        image.src = `data:image/png;base64,${data}`;
        await image.decode();
        const c = new OffscreenCanvas(image.width, image.height).getContext('2d');
        c.drawImage(image, 0, 0);
        return Array.from(c.getImageData(0, 0, image.width, 1).data.filter((_, i) => i % 4 === 0));
    }, png.toString('base64'));
}
