// The page on a phone: small screens, touch alone, a device pixel ratio of 3.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './browser.mjs';
import { PageDriver, colours } from './page_driver.mjs';

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser?.close(); });

const phone = (width, height) => ({ viewport: { width, height }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
const phones = { '360 x 640': phone(360, 640), '390 x 844': phone(390, 844) };

async function open(options, query = '') {
    return new PageDriver(await browser.openPage(query, options));
}

// The window's controls, each of which must be on the screen.
const controls = ['Image1', 'Label2', 'helpBtn', 'Label1', 'PaintBox1', 'dimlabel', 'clearBtn', 'solveBtn',
                  'CheckBox1label', 'stopBtn', 'msgtext'];

const touchButtons = ['undoBtn', 'redoBtn', 'hintBtn', 'discsBtn', 'puzzleBtn'];

// The grey levels of one row of device pixels across the board, as the
// screen shows it (y in the board's CSS pixels).
async function screenRow(p, y) {
    const r = await p.page.locator('#PaintBox1').boundingBox();
    const scale = await p.scale();
    // Wider than the canvas: the clip is taken in whole CSS pixels.
    const png = await p.page.screenshot({ clip: { x: r.x, y: r.y + y * scale, width: r.width + 2, height: 1 }, scale: 'device' });
    const device = await p.page.evaluate(() => document.getElementById('PaintBox1').width);
    const row = await p.page.evaluate(async (data) => {
        const image = new Image();
        image.src = `data:image/png;base64,${data}`;
        await image.decode();
        const c = new OffscreenCanvas(image.width, image.height).getContext('2d');
        c.drawImage(image, 0, 0);
        return Array.from(c.getImageData(0, 0, image.width, 1).data.filter((_, i) => i % 4 === 0));
    }, png.toString('base64'));
    return row.slice(0, device);
}

// Runs of equal values: [[value, length], ...].
const runs = (xs) => xs.reduce((acc, x) => {
    if (acc.length && acc[acc.length - 1][0] === x) ++acc[acc.length - 1][1];
    else acc.push([x, 1]);
    return acc;
}, []);

test('the window fits the screen\'s width, scaled as a whole, never above 1:1, the board crisp', async (t) => {
    const screens = {
        ...phones,
        '320 x 568 at ratio 2': { ...phone(320, 568), deviceScaleFactor: 2 },
        'desktop 1280 x 800': { viewport: { width: 1280, height: 800 } },
    };
    const atOneToOne = await open();
    for (const [name, options] of Object.entries(screens)) {
        await t.test(name, async () => {
            const p = await open(options);
            const view = await p.page.evaluate(() => ({
                width: document.documentElement.clientWidth, height: innerHeight,
                scrollWidth: document.documentElement.scrollWidth, ratio: devicePixelRatio,
            }));
            const scale = await p.scale();
            assert.ok(scale <= 1 && scale > 0.9 * Math.min(1, view.width / 592), `scale ${scale}`);
            assert.ok(view.scrollWidth <= view.width, `${view.scrollWidth} px wide`);
            // Every control in view, at the window's place times the scale.
            for (const id of controls) {
                const r = await p.page.locator(`#${id}`).boundingBox();
                assert.ok(r.x >= 0 && r.y >= 0 && r.x + r.width <= view.width && r.y + r.height <= view.height,
                          `${id} at ${JSON.stringify(r)}`);
                const [place, want] = [await p.place(id), await atOneToOne.place(id)];
                for (let i = 0; i < 4; ++i) assert.ok(Math.abs(place[i] - want[i] * scale) <= 1, `${id}: ${place} for ${want}`);
            }
            // The touch buttons, on a touch screen only: below the status line, in view, finger-sized.
            const msgtext = await p.page.locator('#msgtext').boundingBox();
            for (const id of touchButtons) {
                const button = p.page.locator(`#${id}`);
                if (!options.hasTouch) {
                    assert.equal(await button.isVisible(), false, id);
                    continue;
                }
                const r = await button.boundingBox();
                assert.ok(r.y >= msgtext.y + msgtext.height && r.x >= 0 && r.x + r.width <= view.width && r.y + r.height <= view.height,
                          `${id} at ${JSON.stringify(r)}`);
                assert.ok(r.width >= 44 && r.height >= 44, `${id} at ${JSON.stringify(r)}`);
            }
            // The canvas: one pixel per device pixel it covers, its corner on a device pixel.
            const canvas = await p.page.evaluate(() => {
                const c = document.getElementById('PaintBox1');
                const r = c.getBoundingClientRect();
                return { width: c.width, left: r.left, top: r.top, shown: r.width };
            });
            assert.equal(canvas.width, Math.round(301 * scale * view.ratio));
            for (const edge of ['left', 'top', 'shown']) {
                const device = canvas[edge] * view.ratio;
                assert.ok(Math.abs(device - Math.round(device)) < 0.05, `${edge} at device pixel ${device}`);
            }
            assert.ok(Math.abs(canvas.shown * view.ratio - canvas.width) < 0.05);
            // On the screen, a row through the first cells is grid black and background grey,
            // nothing between: eleven lines of one width (give or take the rounding of a pixel).
            const lines = runs(await screenRow(p, 15)).filter(([grey]) => grey !== 240);
            assert.ok(lines.every(([grey]) => grey === 0), `greys: ${lines}`);
            assert.equal(lines.length, 11);
            const k = scale * view.ratio;
            assert.ok(lines.every(([, n]) => n === Math.floor(k) || n === Math.ceil(k)), `widths ${lines} at ${k}`);
            await p.page.close();
        });
    }
    await atOneToOne.page.close();
});

test('turned sideways and back, the page fits again and plays on', async () => {
    const p = await open(phone(360, 640));
    await p.touchDrag([1, 1], [2, 1]);
    await p.waitForStatus('zet 1 / 33');
    for (const [width, height, scale] of [[640, 360, 1], [360, 640, 87 / 144]]) {
        await p.emulateScreen(width, height, 3, true);
        assert.ok(Math.abs(await p.scale() - scale) < 1e-6, `scale ${await p.scale()}`);
        assert.equal(await p.page.evaluate(() => document.getElementById('PaintBox1').width), Math.round(301 * scale * 3));
        assert.deepEqual(await p.cellColour(2, 1), colours.tile);
    }
    await p.touchDrag([1, 2], [1, 3]);
    await p.waitForStatus('zet 2 / 33');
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
    await p.drag([1, 1], [2, 1]);
    assert.equal(await p.status(), 'zet 1 / 33');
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
    assert.equal(await p.status(), 'zet 1 / 33');
    await context.close();
});

test('the page scrolls up and down where it is taller than the screen, but not under a finger laying a tile', async () => {
    const p = await open(phone(640, 360));
    const scrollY = () => p.page.evaluate(() => window.scrollY);
    // Down the board: a vertical tile, and the page stays where it is.
    const [left, top] = await p.boardOrigin();
    await p.swipe([left + 45, top + 15], [left + 45, top + 75]);
    await p.waitForStatus('zet 1 / 33');
    assert.equal(await scrollY(), 0);
    // Beside the board the same swipe upwards scrolls the page.
    await p.swipe([560, 300], [560, 60]);
    await p.page.waitForFunction(() => window.scrollY > 0);
    await p.page.close();
});

test('the size selector by taps: the left half smaller, the right half larger; a mouse keeps its buttons', async () => {
    const p = await open(phones['360 x 640']);
    const steps = [['left', '8 * 8'], ['left', '7 * 7'], ['right', '8 * 8'], ['right', '10 * 10'], ['right', '11 * 11'],
                   ['right', '13 * 13'], ['right', '13 * 13'], ['left', '11 * 11']];
    for (const [half, caption] of steps) {
        await p.tap('#dimlabel', half === 'left' ? 0.25 : 0.75);
        await p.waitForText('#dimlabel', caption);
    }
    assert.equal(await p.status(), 'plaats groene tegel');
    // A left click is smaller wherever it lands.
    const r = await p.page.locator('#dimlabel').boundingBox();
    await p.page.mouse.click(r.x + r.width * 0.75, r.y + r.height / 2);
    await p.waitForText('#dimlabel', '10 * 10');
    await p.page.close();
});

test('a whole 4 x 4 game won by taps and finger drags', async () => {
    const p = await open(phones['390 x 844']);
    for (let i = 0; i < 4; ++i) await p.tap('#dimlabel', 0.25);
    await p.waitForText('#dimlabel', '4 * 4');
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

test('a step-mode solve goes on by taps on the board; the touch buttons and a mouse click wait', async () => {
    const p = await open(phones['360 x 640']);
    for (let i = 0; i < 4; ++i) await p.tap('#dimlabel', 0.25);
    await p.waitForText('#dimlabel', '4 * 4');
    await p.tapCell([1, 1]);
    await p.waitForStatus('OK');
    await p.tap('#CheckBox1label');
    await p.page.waitForFunction(() => document.getElementById('CheckBox1').checked);
    await p.tap('#solveBtn');
    await p.waitForStatus('pauze zet 1 <spatie> voor volgende zet');
    for (const id of touchButtons) await p.tap(`#${id}`);
    const { x, y } = await p.cellPoint([2, 2]);
    await p.page.mouse.click(x, y);
    assert.equal(await p.status(), 'pauze zet 1 <spatie> voor volgende zet');
    assert.deepEqual(await p.cellColour(1, 1), colours.green);
    for (let n = 1; n <= 5; ++n) {
        await p.waitForStatus(`pauze zet ${n} <spatie> voor volgende zet`);
        await p.tapCell([3, 3]);
    }
    await p.waitForStatus(/^oplossing gevonden/);
    assert.equal(await p.page.evaluate(() => vulloPage.searching()), false);
    assert.deepEqual(await p.cellColour(4, 4), colours.tile);
    await p.page.close();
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

test('the puzzle button sets out a puzzle as N does, its given tiles darker', async () => {
    const p = await open(phones['360 x 640']);
    await p.tap('#puzzleBtn');
    await p.waitForStatus('nieuwe puzzel');
    const given = await p.cellsShowing(10, colours.givenTile);
    assert.ok(given.length > 0 && given.length % 3 === 0, `${given.length} cells of given tiles`);
    await p.tapCell(given[0]);
    await p.tap('#hintBtn');
    await p.waitForStatus(/^zet 1 \/ \d+ \(puzzel 10-2-\d+\)$/);
    assert.deepEqual(await p.cellsShowing(10, colours.givenTile), given);
    // The undo button takes back the hint, then the puzzle; redo brings it back.
    await p.tap('#undoBtn');
    await p.tap('#undoBtn');
    assert.deepEqual(await p.cellsShowing(10, colours.givenTile), []);
    await p.tap('#redoBtn');
    await p.waitForStatus(/^zet 0 \/ \d+ \(puzzel 10-2-\d+\)$/);
    assert.deepEqual(await p.cellsShowing(10, colours.givenTile), given);
    await p.page.close();
});
