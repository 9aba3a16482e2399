// The page on a phone: small screens, touch alone, a device pixel ratio of 3,
// in the phone layout (a coarse main pointer) in portrait and landscape.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './browser.mjs';
import { PageDriver, colours, decodePng } from './page_driver.mjs';

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser?.close(); });

const phone = (width, height, deviceScaleFactor = 3) => ({ viewport: { width, height }, deviceScaleFactor, isMobile: true, hasTouch: true });
const phones = {
    '360 x 640': phone(360, 640), '390 x 844': phone(390, 844), '320 x 568 at ratio 2': phone(320, 568, 2),
    '640 x 360': phone(640, 360), '844 x 390': phone(844, 390),
};

async function open(options, query = '') {
    return new PageDriver(await browser.openPage(query, options));
}

// Every control a finger uses, each at least 44 x 44 and on the screen.
const controls = ['dimlabel', 'clearBtn', 'solveBtn', 'CheckBox1label', 'CheckBox1', 'stopBtn', 'helpBtn', 'undoBtn', 'redoBtn',
                  'hintBtn', 'discsBtn', 'puzzleBtn', '#puzzleLevels [data-level="1"]', '#puzzleLevels [data-level="2"]',
                  '#puzzleLevels [data-level="3"]', 'shareBtn', 'dailyBtn', 'statsBtn'];
const touchButtons = ['undoBtn', 'redoBtn', 'hintBtn', 'discsBtn', 'puzzleBtn'];

// The grey levels of one row of device pixels across the board and a
// little beyond it, as the screen shows it (y in the board's pixels).
async function screenRow(p, y) {
    const r = await p.page.locator('#PaintBox1').boundingBox();
    const zoom = await p.boardZoom();
    const png = await p.page.screenshot({ clip: { x: r.x - 2, y: r.y + y * zoom, width: r.width + 4, height: 1 }, scale: 'device' });
    return decodePng(p, png);
}

// Runs of equal values: [[value, length], ...].
const runs = (xs) => xs.reduce((acc, x) => {
    if (acc.length && acc[acc.length - 1][0] === x) ++acc[acc.length - 1][1];
    else acc.push([x, 1]);
    return acc;
}, []);

// The page's boxes, overflows and scroll sizes, as the layout has them now.
function measure(p) {
    return p.page.evaluate((controls) => {
        const box = (el) => {
            const r = el.getBoundingClientRect();
            return { x: r.x, y: r.y, width: r.width, height: r.height,
                     overflows: el.scrollWidth > el.clientWidth + 1 || el.scrollHeight > el.clientHeight + 1 };
        };
        const el = (c) => document.querySelector(c.startsWith('#') ? c : `#${c}`);
        const canvas = document.getElementById('PaintBox1');
        const status = document.getElementById('msgtext');
        return {
            width: document.documentElement.clientWidth, height: innerHeight, ratio: devicePixelRatio,
            scrollWidth: document.documentElement.scrollWidth, scrollHeight: document.documentElement.scrollHeight,
            controls: Object.fromEntries(controls.map((c) => [c, box(el(c))])),
            status: { ...box(status), fontSize: parseFloat(getComputedStyle(status).fontSize), visible: status.checkVisibility() },
            board: { ...box(canvas), pixels: canvas.width },
        };
    }, controls);
}

// What every phone size must hold, at the board's size now; emptyRow:
// whether the board's first row is empty, to be read off the screen.
async function checkLayout(p, name, landscape, dim, emptyRow = true) {
    const m = await measure(p);
    const at = `${name}, ${dim} x ${dim}`;
    assert.ok(m.scrollWidth <= m.width && m.scrollHeight <= m.height, `${at}: the page is ${m.scrollWidth} x ${m.scrollHeight}`);
    for (const [id, r] of Object.entries({ ...m.controls, msgtext: m.status, PaintBox1: m.board })) {
        assert.ok(r.x >= 0 && r.y >= 0 && r.x + r.width <= m.width + 0.01 && r.y + r.height <= m.height + 0.01,
                  `${at}: ${id} at ${JSON.stringify(r)} is off the screen`);
        assert.equal(r.overflows, false, `${at}: the text of ${id} does not fit`);
    }
    for (const [id, r] of Object.entries(m.controls)) {
        assert.ok(r.width >= 44 && r.height >= 44, `${at}: ${id} is ${r.width} x ${r.height}`);
    }
    // Nothing lies over anything else (the switch lies in its own label).
    const apart = Object.entries({ ...m.controls, msgtext: m.status, PaintBox1: m.board }).filter(([id]) => id !== 'CheckBox1');
    const overlap = (a, b) => a.x < b.x + b.width - 0.5 && b.x < a.x + a.width - 0.5 && a.y < b.y + b.height - 0.5 && b.y < a.y + a.height - 0.5;
    for (const [i, [id, r]] of apart.entries()) {
        for (const [other, o] of apart.slice(i + 1)) assert.ok(!overlap(r, o), `${at}: ${id} lies over ${other}`);
    }
    assert.ok(m.status.fontSize >= 14 && m.status.visible && m.status.height >= 14, `${at}: status ${JSON.stringify(m.status)}`);
    // The board as wide as the screen in portrait, as high in landscape, square.
    if (landscape) assert.ok(m.board.height >= 0.85 * m.height, `${at}: board ${m.board.height} high`);
    else assert.ok(m.board.width >= 0.9 * m.width, `${at}: board ${m.board.width} wide`);
    assert.equal(m.board.width, m.board.height);
    // In landscape every control stands beside the board.
    if (landscape) {
        for (const [id, r] of Object.entries(m.controls)) assert.ok(r.x >= m.board.x + m.board.width, `${at}: ${id} not beside the board`);
    }
    // Crisp: one canvas pixel per device pixel, the corner on a device pixel.
    assert.equal(m.board.pixels, Math.round(m.board.width * m.ratio), `${at}: canvas pixels`);
    for (const edge of ['x', 'y']) {
        const device = m.board[edge] * m.ratio;
        // (Up to the layout's unit, 1/64 of a CSS pixel; the browser draws it on the nearest device pixel.)
        assert.ok(Math.abs(device - Math.round(device)) <= m.ratio / 64, `${at}: board ${edge} at device pixel ${device}`);
    }
    // On the screen, a row across the top of the first cells (above their
    // discs) is grid black and background grey, nothing between: dim + 1
    // lines, each as wide as a board pixel is (give or take the rounding of
    // a device pixel).
    if (!emptyRow) return;
    const lines = runs(await screenRow(p, 3)).filter(([grey]) => grey !== 240);
    assert.ok(lines.every(([grey]) => grey === 0), `${at}: greys ${lines}`);
    assert.equal(lines.length, dim + 1, `${at}: lines ${lines}`);
    const k = (await p.boardZoom()) * m.ratio;
    assert.ok(lines.every(([, n]) => n === Math.floor(k) || n === Math.ceil(k)), `${at}: widths ${lines} at ${k}`);
}

test('the phone layout at every size: finger-sized controls on the screen, the board as wide or high as it, crisp, no scroll', async (t) => {
    for (const [name, options] of Object.entries(phones)) {
        await t.test(name, async () => {
            const p = await open(options);
            const landscape = options.viewport.width > options.viewport.height;
            await checkLayout(p, name, landscape, 10);
            // The smallest and the largest board as well.
            for (const [taps, half, dim] of [[3, 0.9, 13], [6, 0.1, 4]]) {
                for (let i = 0; i < taps; ++i) await p.tap('#dimlabel', half);
                await p.waitForText('#dimlabel', `${dim} × ${dim}`);
                await checkLayout(p, name, landscape, dim);
            }
            // With a puzzle in play, when its bar shows on any screen.
            await p.tap('#puzzleBtn');
            await p.waitForStatus(/^nieuwe puzzel/);
            await checkLayout(p, name, landscape, 4, false);
            await p.page.close();
        });
    }
    assert.deepEqual(browser.consoleErrors, []);
});

test('a turn of the phone re-lays the page at once and keeps the game and a running search', async () => {
    const p = await open(phone(360, 640), '?search=plain');
    await p.touchDrag([1, 1], [2, 1]);
    await p.waitForStatus('zet 1 / 33');
    // A long search (the plain loop on 13 x 13), then the phone turned sideways and back.
    for (let i = 0; i < 3; ++i) await p.tap('#dimlabel', 0.9);
    await p.waitForText('#dimlabel', '13 × 13');
    await p.tap('#solveBtn');
    await p.waitForStatus(/^searching \d+ secs\.$/);
    for (const [width, height] of [[640, 360], [360, 640], [640, 360]]) {
        await p.emulateScreen(width, height, 3, true);
        await checkLayout(p, `turned to ${width} x ${height}`, width > height, 13, false);
        assert.match(await p.status(), /^searching \d+ secs\.$/);
    }
    // The search counts on, and stops at the stop button, its tiles left on the board.
    const seconds = () => p.status().then((s) => Number(s.match(/\d+/)[0]));
    const now = await seconds();
    await p.page.waitForFunction((n) => Number(document.getElementById('msgtext').textContent.match(/\d+/)?.[0]) > n, now);
    await p.tap('#stopBtn');
    await p.waitForStatus('zoekproces afgebroken');
    assert.deepEqual(await p.cellColour(1, 1), colours.tile);
    // Turned back to portrait, play goes on.
    await p.emulateScreen(360, 640, 3, true);
    assert.deepEqual(await p.cellColour(1, 1), colours.tile);
    await p.tap('#dimlabel', 0.1);
    await p.waitForText('#dimlabel', '11 × 11');
    await p.page.close();
});

test('nothing scrolls: a swipe beside the board moves nothing, one on the board lays a tile', async () => {
    const p = await open(phone(640, 360));
    const scrolled = () => p.page.evaluate(() => [window.scrollX, window.scrollY]);
    const box = await p.page.locator('#msgtext').boundingBox();
    await p.swipe([box.x + 20, box.y + 300], [box.x + 20, box.y + 10]);
    await p.swipe([box.x + 10, box.y + 200], [box.x + 250, box.y + 200]);
    assert.deepEqual(await scrolled(), [0, 0]);
    await p.touchDrag([2, 1], [2, 3]);
    await p.waitForStatus('zet 1 / 33');
    assert.deepEqual(await scrolled(), [0, 0]);
    await p.page.close();
});

test('no sideways swipe leaves the game, in either direction, or pans the page', async () => {
    const context = await browser.newContext(phone(360, 640));
    const page = await context.newPage();
    // A page before the game and one after it, so that both swipes have somewhere to go.
    await page.goto(`${browser.origin}/help/index.html`);
    await page.goto(`${browser.origin}/`);
    await page.goto(`${browser.origin}/help/help.html`);
    await page.goBack();
    await page.waitForSelector('html[data-ready="true"]');
    const p = new PageDriver(page);
    await p.touchDrag([1, 1], [2, 1]);
    await p.waitForStatus('zet 1 / 33');
    const navigations = [];
    page.on('framenavigated', (frame) => navigations.push(frame.url()));
    for (const [from, to] of [[[10, 400], [300, 400]], [[350, 400], [20, 400]], [[10, 150], [300, 150]]]) {
        await p.swipe(from, to);
        assert.equal(await page.evaluate(() => window.scrollX), 0, `swipe ${from} -> ${to}`);
    }
    // A history swipe navigates once its animation is over: time enough for that.
    await page.waitForTimeout(2000);
    assert.deepEqual(navigations, []);
    assert.equal(page.url(), `${browser.origin}/`);
    await context.close();
});

test('the size control by taps: − smaller, + larger, its text between them; a mouse keeps its buttons', async () => {
    const p = await open(phones['360 x 640']);
    const steps = [['left', '8 × 8'], ['left', '7 × 7'], ['right', '8 × 8'], ['right', '10 × 10'], ['right', '11 × 11'],
                   ['right', '13 × 13'], ['right', '13 × 13'], ['left', '11 × 11']];
    for (const [half, caption] of steps) {
        await p.tap('#dimlabel', half === 'left' ? 0.1 : 0.9);
        await p.waitForText('#dimlabel', caption);
    }
    assert.equal(await p.status(), 'plaats groene tegel');
    // − and + are drawn at the control's ends.
    const [minus, plus] = await p.page.evaluate(() => ['::before', '::after'].map((pseudo) => getComputedStyle(document.getElementById('dimlabel'), pseudo).content));
    assert.deepEqual([minus, plus], ['"−"', '"+"']);
    // A left click is smaller wherever it lands.
    const r = await p.page.locator('#dimlabel').boundingBox();
    await p.page.mouse.click(r.x + r.width * 0.75, r.y + r.height / 2);
    await p.waitForText('#dimlabel', '10 × 10');
    await p.page.close();
});

test('a whole 4 x 4 game won by taps and finger drags', async () => {
    const p = await open(phones['390 x 844']);
    for (let i = 0; i < 4; ++i) await p.tap('#dimlabel', 0.1);
    await p.waitForText('#dimlabel', '4 × 4');
    await p.tapCell([1, 1]);
    await p.waitForStatus('OK');
    // One tile along the top row, then four down the columns.
    await p.touchDrag([2, 1], [3, 1]);
    await p.waitForStatus('zet 1 / 5');
    for (const x of [1, 2, 3, 4]) await p.touchDrag([x, 2], [x, 3]);
    await p.waitForStatus('Gefeliciteerd ! Oplossing gevonden.');
    for (let y = 1; y <= 4; ++y) {
        for (let x = 1; x <= 4; ++x) {
            assert.deepEqual(await p.cellColour(x, y), x === 1 && y === 1 ? colours.green : colours.tile, `cell (${x}, ${y})`);
        }
    }
    // Undo tapped at once after the winning drag takes the last tile back.
    await tapAtOnce(p, '#undoBtn');
    assert.deepEqual(await p.waitForCellColour(4, 2, colours.background), colours.background);
    assert.deepEqual(await p.cellColour(3, 2), colours.tile);
    await p.page.close();
});

// A tap on a control at once after a finger's drag on the board, with no
// pause for the browser's gestures: it must be a click all the same.
async function tapAtOnce(p, selector) {
    const r = await p.page.locator(selector).boundingBox();
    await p.page.waitForTimeout(100);
    await p.page.touchscreen.tap(r.x + r.width / 2, r.y + r.height / 2);
}

test('a tap on undo 100 ms after a tile laid by a finger drag takes the tile back', async () => {
    const p = await open(phones['390 x 844']);
    for (const [from, to] of [[[1, 1], [3, 1]], [[2, 2], [2, 4]], [[10, 10], [8, 10]]]) {
        await p.touchDrag(from, to);
        await p.waitForStatus(/^zet 1 /);
        await tapAtOnce(p, '#undoBtn');
        assert.deepEqual(await p.waitForCellColour(...from, colours.background), colours.background, `drag from ${from}`);
        await p.waitForStatus('');
    }
    // A quick fling of a finger across the board as well.
    const [a, b] = [await p.cellPoint([1, 5]), await p.cellPoint([3, 5])];
    await p.swipe([a.x, a.y], [b.x, b.y], 2);
    await p.waitForStatus(/^zet 1 /);
    await tapAtOnce(p, '#undoBtn');
    assert.deepEqual(await p.waitForCellColour(1, 5, colours.background), colours.background);
    await p.page.close();
});

test('undo, redo, hint and discs by their buttons, each named and with a tooltip', async () => {
    const p = await open(phones['360 x 640']);
    for (const [id, name] of [['undoBtn', 'ongedaan maken'], ['redoBtn', 'opnieuw'], ['hintBtn', 'hint'], ['discsBtn', 'stippen'],
                              ['puzzleBtn', 'puzzel']]) {
        assert.equal(await p.page.getByRole('button', { name, exact: true }).getAttribute('id'), id);
        assert.ok((await p.page.getAttribute(`#${id}`, 'title')).length > 0, id);
    }
    // The green tile to (4, 4), where the board has a covering, and a hint's tile.
    await p.touchDrag([5, 5], [4, 4]);
    await p.waitForStatus('OK');
    await p.tap('#hintBtn');
    await p.waitForStatus('zet 1 / 33');
    assert.deepEqual(await p.cellColour(1, 1), colours.tile);
    await p.tap('#undoBtn');
    await p.waitForStatus('');
    assert.deepEqual(await p.cellColour(1, 1), colours.background);
    await p.tap('#redoBtn');
    await p.waitForStatus('zet 1 / 33');
    assert.deepEqual(await p.cellColour(1, 1), colours.tile);
    // The discs mark where else the green tile could lie: (7, 7) by the board's symmetry.
    await p.tap('#discsBtn');
    assert.deepEqual(await p.waitForCellColour(7, 7, colours.green), colours.green);
    await p.tap('#discsBtn');
    assert.deepEqual(await p.waitForCellColour(7, 7, colours.background), colours.background);
    await p.page.close();
});

test('a step-mode solve asks for taps on the board and goes on by them; the touch buttons and a mouse click wait', async () => {
    for (const size of ['320 x 568 at ratio 2', '640 x 360']) {
        const p = await open(phones[size]);
        for (let i = 0; i < 4; ++i) await p.tap('#dimlabel', 0.1);
        await p.waitForText('#dimlabel', '4 × 4');
        await p.tapCell([1, 1]);
        await p.waitForStatus('OK');
        await p.tap('#CheckBox1label');
        await p.page.waitForFunction(() => document.getElementById('CheckBox1').checked);
        await p.tap('#solveBtn');
        await p.waitForStatus('pauze zet 1 tik op het bord voor volgende zet');
        // The longest status line wraps inside its box, in view.
        const status = (await measure(p)).status;
        assert.equal(status.overflows, false, `${size}: status ${JSON.stringify(status)}`);
        for (const id of touchButtons) await p.tap(`#${id}`);
        const { x, y } = await p.cellPoint([2, 2]);
        await p.page.mouse.click(x, y);
        assert.equal(await p.status(), 'pauze zet 1 tik op het bord voor volgende zet');
        assert.deepEqual(await p.cellColour(1, 1), colours.green);
        for (let n = 1; n <= 5; ++n) {
            await p.waitForStatus(`pauze zet ${n} tik op het bord voor volgende zet`);
            await p.tapCell([3, 3]);
        }
        await p.waitForStatus(/^oplossing gevonden/);
        assert.equal(await p.searchBusy(), false);
        assert.deepEqual(await p.cellColour(4, 4), colours.tile);
        await p.page.close();
    }
});

test('the help pages fit a phone\'s width, show every picture and link to each other at their top', async () => {
    const context = await browser.newContext(phone(360, 640));
    try {
        const page = await context.newPage();
        for (const [path, other] of [['help/help.html', 'help-en.html'], ['help/help-en.html', 'help.html']]) {
            await page.goto(`${browser.origin}/${path}`);
            await page.waitForLoadState('load');
            const view = await page.evaluate(() => ({
                width: window.innerWidth,
                scrollWidth: document.documentElement.scrollWidth,
                images: Array.from(document.images).map((i) => ({
                    src: i.getAttribute('src'), shown: i.complete && i.naturalWidth > 0, right: i.getBoundingClientRect().right,
                })),
                topLinks: Array.from(document.querySelectorAll('header a')).map((a) => a.getAttribute('href')),
            }));
            assert.ok(view.scrollWidth <= view.width, `${path}: ${view.scrollWidth} px wide`);
            assert.ok(view.images.length > 1, `${path}: no pictures`);
            for (const image of view.images) {
                assert.ok(image.shown, `${path}: ${image.src} is not shown`);
                assert.ok(image.right <= view.width, `${path}: ${image.src} goes past the screen's edge`);
            }
            assert.ok(view.topLinks.includes(other), `${path}: no link to ${other} at the top`);
        }
    } finally {
        await context.close();
    }
});

test('the puzzle button offers every level; a whole puzzle played by touch alone', async () => {
    const p = await open(phones['360 x 640']);
    // Level 2 is chosen at first, as N has it.
    const levels = p.page.getByRole('radiogroup', { name: 'puzzelniveau' }).getByRole('radio');
    assert.deepEqual(await levels.allTextContents(), ['niveau 1', 'niveau 2', 'niveau 3']);
    await p.tap('#puzzleBtn');
    await p.waitForStatus('nieuwe puzzel');
    await p.hintLays(() => p.tap('#hintBtn'));
    await p.waitForStatus(/^zet 1 \/ \d+ \(puzzel 10-2-\d+\/\d+\)$/);
    // On 7 x 7, each level by its radio button, the last one played to its end.
    for (let i = 0; i < 2; ++i) await p.tap('#dimlabel', 0.1);
    await p.waitForText('#dimlabel', '7 × 7');
    for (const level of [1, 3, 2]) {
        await p.tap(`#puzzleLevels [data-level="${level}"]`);
        assert.equal(await p.page.getAttribute(`#puzzleLevels [data-level="${level}"]`, 'aria-checked'), 'true');
        await p.tap('#puzzleBtn');
        // 7 x 7 reaches level 2 at most, and says so at level 3.
        await p.waitForStatus(/^nieuwe puzzel/);
        const given = await p.cellsShowing(7, colours.givenTile);
        assert.ok(given.length > 0 && given.length % 3 === 0, `level ${level}: ${given.length} cells of given tiles`);
    }
    // Each tile as a hint shows it, then laid again by a finger: the hint
    // taken back, the same cells dragged over.
    for (let move = 1; ; ++move) {
        const before = await p.cellsShowing(7, colours.tile);
        // A tap soon after a drag may be taken for one that stops a fling
        // and make no click, on a busy machine later than afterSwipe() allows
        // for: then the button is tapped again.
        const counted = new RegExp(`^(zet ${move} / \\d+ \\(puzzel 7-2-\\d+/\\d+\\)|Gefeliciteerd ! Opgelost in .*)$`);
        for (let tries = 0; !counted.test(await p.status()); ++tries) {
            // A hint marks and names before it lays, and may first step
            // through a look-ahead's chain and cross tiles out.
            assert.ok(tries < 80, `move ${move}: the status reads ${await p.status()}`);
            const said = await p.status();
            await p.tap('#hintBtn');
            await p.page.waitForFunction(([re, was]) => {
                const now = document.getElementById('msgtext').textContent;
                return new RegExp(re).test(now) || now !== was;
            }, [counted.source, said], { timeout: 3000 }).catch(() => {});
        }
        const after = await p.cellsShowing(7, colours.tile);
        const tile = after.filter(([x, y]) => !before.some(([bx, by]) => bx === x && by === y));
        assert.equal(tile.length, 3, `move ${move}: the hint's tile ${JSON.stringify(tile)}`);
        await p.tap('#undoBtn');
        await p.waitForCellColour(...tile[0], colours.background);
        await p.touchDrag(tile[0], tile[1]);
        await p.waitForCellColour(...tile[1], colours.tile);
        if (/^Gefeliciteerd/.test(await p.status())) break;
        assert.ok(move < 20, 'the puzzle does not end');
    }
    await p.page.close();
});

test('the undo button takes back a puzzle, redo sets it out again', async () => {
    const p = await open(phones['360 x 640']);
    await p.tap('#puzzleBtn');
    await p.waitForStatus('nieuwe puzzel');
    const given = await p.cellsShowing(10, colours.givenTile);
    assert.ok(given.length > 0 && given.length % 3 === 0, `${given.length} cells of given tiles`);
    // The undo button takes back the puzzle; redo brings it back whole.
    await p.tap('#undoBtn');
    await p.waitForStatus(/^(?!nieuwe puzzel)/);
    assert.deepEqual(await p.cellsShowing(10, colours.givenTile), []);
    await p.tap('#redoBtn');
    await p.waitForStatus(/^zet 0 \/ \d+ \(puzzel 10-2-\d+\/\d+\)$/);
    assert.deepEqual(await p.cellsShowing(10, colours.givenTile), given);
    await p.page.close();
});
