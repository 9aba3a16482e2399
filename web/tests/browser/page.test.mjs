// The page in headless Chromium: what a player sees and does, through real
// pointer events and keys, against the page served on the loopback address.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { startBrowser, patience } from './browser.mjs';
import { PageDriver, colours, decodePng } from './page_driver.mjs';

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser?.close(); });

async function open(query = '') {
    return new PageDriver(await browser.openPage(query), browser);
}

test('the page loads from the loopback address alone, without console errors, as the window starts', async () => {
    const p = await open();
    assert.equal(await p.status(), 'welkom bij de Vullo');
    assert.equal(await p.text('#dimlabel'), '10 * 10');
    assert.deepEqual(await p.cellColour(5, 5), colours.green);
    assert.deepEqual(await p.cellColour(1, 1), colours.background);
    // Controls where the window has them, in CSS pixels of its client area.
    const places = {
        Image1: [16, 8, 79, 19], helpBtn: [464, 8, 75, 27], PaintBox1: [144, 48, 301, 301],
        dimlabel: [16, 72, 73, 21], clearBtn: [16, 104, 75, 33], solveBtn: [16, 144, 75, 33],
        CheckBox1label: [16, 200, 89, 17], stopBtn: [16, 232, 75, 33], msgtext: [16, 472, 521, 25],
        Form1: [0, 0, 592, 514],
    };
    for (const [id, place] of Object.entries(places)) assert.deepEqual(await p.place(id), place, id);
    assert.equal(await p.page.evaluate(() => document.getElementById('CheckBox1').checked), false);
    // The shipped page carries no hooks for tests: they play it as a player does.
    assert.equal(await p.page.evaluate(() => 'vulloPage' in window), false);
    await p.page.close();
    assert.deepEqual(browser.consoleErrors, []);
    const foreign = browser.requests.filter((url) => !url.startsWith(`${browser.origin}/`));
    assert.deepEqual(foreign, []);
});

test('the welcome is on the page before the module has come', async () => {
    const context = await browser.newContext();
    try {
        // The module's code never arrives.
        await context.route('**/vullo.wasm', () => {});
        const page = await context.newPage();
        await page.goto(`${browser.origin}/`, { waitUntil: 'domcontentloaded' });
        assert.equal(await page.textContent('#msgtext'), 'welkom bij de Vullo');
        assert.equal(await page.evaluate(() => document.documentElement.dataset.ready), undefined);
    } finally {
        await context.close();
    }
});

test('a pointer drag lays a tile and counts it; the canvas shows it between the grid lines', async () => {
    const p = await open();
    await p.drag([1, 1], [2, 1]);
    assert.equal(await p.status(), 'zet 1 / 33');
    for (const x of [1, 2, 3]) assert.deepEqual(await p.cellColour(x, 1), colours.tile, `cell ${x}`);
    assert.deepEqual(await p.cellColour(4, 1), colours.background);
    // A grid line away from the tile, and the tile's own black frame.
    assert.deepEqual(await p.pixel(30, 200), colours.grid);
    assert.deepEqual(await p.pixel(2, 2), colours.grid);
    // A press on the tile lifts it.
    await p.drag([2, 1], [2, 1]);
    assert.equal(await p.status(), '');
    assert.deepEqual(await p.cellColour(2, 1), colours.background);
    await p.page.close();
});

test('a canvas the browser cleared is drawn whole again when its context comes back', async () => {
    const p = await open();
    await p.drag([1, 1], [2, 1]);
    // As a phone's browser may do to a page in the background.
    await p.page.evaluate(() => {
        const canvas = document.getElementById('PaintBox1');
        canvas.getContext('2d').clearRect(0, 0, canvas.width, canvas.height);
    });
    assert.notDeepEqual(await p.cellColour(1, 1), colours.tile);
    await p.page.evaluate(() => document.getElementById('PaintBox1').dispatchEvent(new Event('contextrestored')));
    for (const x of [1, 2, 3]) assert.deepEqual(await p.cellColour(x, 1), colours.tile, `cell ${x}`);
    assert.deepEqual(await p.cellColour(5, 5), colours.green);
    assert.deepEqual(await p.pixel(30, 200), colours.grid);
    await p.page.close();
});

test('a touch drag lays a tile as the mouse does', async () => {
    const p = await open();
    const cdp = await p.page.context().newCDPSession(p.page);
    await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
    // A touch screen's main pointer is coarse: the page takes the phone layout, its board zoomed.
    await p.page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    const [[left, top], zoom] = [await p.boardOrigin(), await p.boardZoom()];
    const at = (x, y) => [{ x: left + ((x - 1) * 30 + 15) * zoom, y: top + ((y - 1) * 30 + 15) * zoom }];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(3, 3) });
    for (const y of [3.5, 4, 4.5, 5]) await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(3, y) });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await p.waitForStatus('zet 1 / 33');
    for (const y of [3, 4, 5]) assert.deepEqual(await p.cellColour(3, y), colours.tile, `cell (3, ${y})`);
    await p.page.close();
});

test('keys play through the game: cursor, a tile from the cursor, undo and redo', async () => {
    const p = await open();
    await p.page.keyboard.press('ArrowRight');  // only shows the cursor on (1, 1)
    assert.deepEqual(await p.pixel(1, 1), colours.cursorFrame);
    await p.page.keyboard.press('Shift+ArrowDown');
    assert.equal(await p.status(), 'zet 1 / 33');
    assert.deepEqual(await p.cellColour(1, 3), colours.tile);
    await p.page.keyboard.press('Control+z');
    assert.deepEqual(await p.cellColour(1, 3), colours.background);
    await p.page.keyboard.press('Control+y');
    assert.deepEqual(await p.cellColour(1, 3), colours.tile);
    await p.page.keyboard.press('PageUp');  // a smaller board: 8 x 8
    assert.equal(await p.text('#dimlabel'), '8 * 8');
    assert.equal(await p.status(), 'plaats groene tegel');
    assert.deepEqual((await p.place('PaintBox1')).slice(2), [241, 241]);
    await p.page.close();
});

test('the size selector: the left button smaller, the right one larger, each press empties the board', async () => {
    const p = await open();
    await p.clickSize('left');
    assert.equal(await p.text('#dimlabel'), '8 * 8');
    for (const caption of ['10 * 10', '11 * 11', '13 * 13', '13 * 13']) {
        await p.clickSize('right');
        assert.equal(await p.text('#dimlabel'), caption);
    }
    assert.equal(await p.status(), 'plaats groene tegel');
    assert.deepEqual((await p.place('PaintBox1')).slice(2), [391, 391]);
    await p.page.close();
});

test('clear lifts the tiles first, then the green tile', async () => {
    const p = await open();
    await p.drag([1, 1], [2, 1]);
    await p.page.click('#clearBtn');
    assert.equal(await p.status(), '');
    assert.deepEqual(await p.cellColour(1, 1), colours.background);
    assert.deepEqual(await p.cellColour(5, 5), colours.green);
    await p.page.click('#clearBtn');
    assert.equal(await p.status(), 'zet groene tegel');
    assert.notDeepEqual(await p.cellColour(5, 5), colours.green);
    await p.page.close();
});

test('the board stays crisp at any device pixel ratio: one device pixel is one canvas pixel, edges on device pixels', async () => {
    const p = await open();
    const cdp = await p.page.context().newCDPSession(p.page);
    for (const [i, ratio] of [1.5, 2, 3].entries()) {
        // Headless Chromium tells the page of an emulated ratio only with a
        // change of size (a real screen change comes with its own events).
        const width = 801 + i;
        await cdp.send('Emulation.setDeviceMetricsOverride', { width, height: 600, deviceScaleFactor: ratio, mobile: false });
        await p.page.waitForFunction((r) => document.getElementById('PaintBox1').width === Math.round(301 * r), ratio);
        assert.deepEqual((await p.place('PaintBox1')).slice(2), [301, 301], `ratio ${ratio}`);
        // The grid line at x = 30 covers whole device pixels; the ones beside it are background.
        const [first, end] = [Math.round(30 * ratio), Math.round(31 * ratio)];
        const row = await p.page.evaluate(([from, to, y]) => {
            const c = document.getElementById('PaintBox1').getContext('2d');
            return Array.from(c.getImageData(from, y, to - from, 1).data.filter((_, i) => i % 4 === 0));
        }, [first - 1, end + 1, Math.round(100 * ratio)]);
        assert.deepEqual(row, [240, ...Array(end - first).fill(0), 240], `ratio ${ratio}`);
        assert.deepEqual(await p.cellColour(5, 5), colours.green, `ratio ${ratio}`);
    }
    await cdp.send('Emulation.clearDeviceMetricsOverride');
    await p.page.close();
});

test('on a large screen the window is drawn at the largest whole factor that fits, crisp, and plays at it', async () => {
    const cases = [
        // [width, height, ratio, factor]
        [1920, 1080, 1, 2], [1920, 1080, 2, 2], [3000, 1600, 1, 3],
        // Not twice the window in both directions: as it always was.
        [1183, 1080, 1, 1], [1920, 1027, 1, 1],
    ];
    for (const [width, height, ratio, factor] of cases) {
        const what = `${width} x ${height} at ratio ${ratio}`;
        const p = new PageDriver(await browser.openPage('', { viewport: { width, height }, deviceScaleFactor: ratio }));
        assert.equal(await p.scale(), factor, what);
        const board = await p.page.locator('#PaintBox1').boundingBox();
        assert.deepEqual([board.x, board.y, board.height], [144 * factor, 48 * factor, 301 * factor], what);
        if (width === 1920 && height === 1080) assert.ok(board.height >= 540, what);
        // One canvas pixel per device pixel, a grid line a whole factor of device pixels wide.
        const device = factor * ratio;
        assert.equal(await p.page.evaluate(() => document.getElementById('PaintBox1').width), 301 * device, what);
        const shot = await p.page.screenshot({ clip: { x: board.x + 25 * factor, y: board.y + 100 * factor, width: 10 * factor, height: 1 },
                                                scale: 'device' });
        const row = await decodePng(p, shot);
        assert.deepEqual(row, [...Array(5 * device).fill(240), ...Array(device).fill(0), ...Array(4 * device).fill(240)], what);
        // The pointer lands on the cells drawn.
        await p.drag([1, 1], [3, 1]);
        await p.waitForStatus('zet 1 / 33');
        assert.deepEqual(await p.cellColour(3, 1), colours.tile, what);
        await p.page.close();
    }
});

test('a change of pixel ratio during a search leaves it running, and space and Escape still act on it', async (t) => {
    const ratios = [[801, 2], [802, 1.5], [803, 3], [804, 1]];
    const change = (p, i) => p.emulateScreen(ratios[i][0], 600, ratios[i][1]);
    await t.test('a long search: the slices go on and Escape stops it', async () => {
        const p = await open('?search=plain');
        for (let i = 0; i < 3; ++i) await p.clickSize('right');
        await p.page.click('#solveBtn');
        await p.waitForStatus(/^searching \d+ secs\.$/);
        for (let i = 0; i < ratios.length; ++i) await change(p, i);
        // The search still reports: its seconds go on counting.
        const seconds = async () => Number((await p.status()).match(/^searching (\d+)/)?.[1]);
        const before = await seconds();
        await p.page.waitForFunction((n) => Number(document.getElementById('msgtext').textContent.match(/^searching (\d+)/)?.[1]) > n,
                                     before, { polling: 'raf' });
        await p.page.keyboard.press('Escape');
        await p.waitForStatus('zoekproces afgebroken');
        assert.equal(await p.searchBusy(), false);
        await p.page.close();
    });
    await t.test('step mode: space goes on from each pause, Escape acts after the next space', async () => {
        const p = await open();
        await p.startStepSolveOnFourByFour();
        await p.waitForStatus('pauze zet 1 <spatie> voor volgende zet');
        await change(p, 0);
        await p.page.keyboard.press(' ');
        await p.waitForStatus('pauze zet 2 <spatie> voor volgende zet');
        await change(p, 1);
        await p.page.keyboard.press('Escape');
        await change(p, 2);
        assert.equal(await p.status(), 'pauze zet 2 <spatie> voor volgende zet');
        await p.page.keyboard.press(' ');
        await p.waitForStatus('zoekproces afgebroken');
        await p.page.close();
    });
});

test('solve on the start board finds no covering and leaves the green tile alone', async () => {
    const p = await open();
    await p.page.click('#solveBtn');
    await p.waitForStatus('geen oplossing');
    assert.deepEqual(await p.cellColour(5, 5), colours.green);
    assert.deepEqual(await p.cellColour(1, 1), colours.background);
    await p.page.close();
});

test('the green tile dragged to (4, 4) and solved: a covering of every cell', async () => {
    const p = await open();
    await p.drag([5, 5], [4, 4]);
    assert.equal(await p.status(), 'OK');
    await p.page.click('#solveBtn');
    await p.waitForStatus(/^oplossing gevonden \(\d+(\.\d{1,3})? msecs\)$/);
    for (let y = 1; y <= 10; ++y) {
        for (let x = 1; x <= 10; ++x) {
            const want = x === 4 && y === 4 ? colours.green : colours.tile;
            assert.deepEqual(await p.cellColour(x, y), want, `cell (${x}, ${y})`);
        }
    }
    await p.page.close();
});

test('step mode on 4 x 4 pauses after each of the five tiles and waits for the space bar', async () => {
    const p = await open();
    await p.startStepSolveOnFourByFour();
    assert.equal(await p.text('#dimlabel'), '4 * 4');
    for (let n = 1; n <= 5; ++n) {
        await p.waitForStatus(`pauze zet ${n} <spatie> voor volgende zet`);
        // The pause holds: the search is still there and waits.
        assert.equal(await p.searchBusy(), true);
        await p.page.keyboard.press(' ');
    }
    await p.waitForStatus(/^oplossing gevonden/);
    assert.deepEqual(await p.cellColour(4, 4), colours.tile);
    await p.page.close();
});

test('a long 13 x 13 search keeps the page painting, ignores the board, and stop ends it', async () => {
    // The plain loop of the search, which takes hours on 13 x 13 without the green tile.
    const p = await open('?search=plain');
    for (let i = 0; i < 3; ++i) await p.clickSize('right');
    assert.equal(await p.text('#dimlabel'), '13 * 13');
    await p.page.click('#solveBtn');
    await p.waitForStatus(/^searching \d+ secs\.$/);
    const frames = await p.framesInOneSecond();
    assert.ok(frames >= 10, `${frames} frames in one second`);
    // Input to the board waits for the search, and leaves it running.
    await p.page.click('#clearBtn');
    await p.clickSize('left');
    await p.drag([1, 1], [2, 1]);
    await p.page.keyboard.press('Control+z');
    assert.equal(await p.text('#dimlabel'), '13 * 13');
    assert.match(await p.status(), /^searching/);
    await p.page.click('#stopBtn');
    await p.waitForStatus('zoekproces afgebroken');
    assert.equal(await p.searchBusy(), false);
    // The partial tiling stays on the board.
    assert.deepEqual(await p.cellColour(1, 1), colours.tile);
    await p.page.close();
});

test('Escape stops a search in a step pause only after the next space bar', async () => {
    const p = await open();
    await p.startStepSolveOnFourByFour();
    await p.waitForStatus('pauze zet 1 <spatie> voor volgende zet');
    await p.page.keyboard.press(' ');
    await p.waitForStatus('pauze zet 2 <spatie> voor volgende zet');
    await p.page.keyboard.press('Escape');
    assert.equal(await p.status(), 'pauze zet 2 <spatie> voor volgende zet');
    await p.page.keyboard.press(' ');
    await p.waitForStatus('zoekproces afgebroken');
    await p.page.close();
});

test('the help button and the logo open the shipped pages in a new tab', async () => {
    const p = await open();
    for (const [selector, path, title] of [['#helpBtn', '/help/help.html', /Vullo/], ['#Image1', '/help/index.html', /Vullo/]]) {
        const [tab] = await Promise.all([p.page.context().waitForEvent('page'), p.page.click(selector)]);
        await tab.waitForLoadState();
        assert.equal(tab.url(), `${browser.origin}${path}`);
        assert.match(await tab.title(), title);
        await tab.close();
    }
    await p.page.close();
    assert.deepEqual(browser.consoleErrors, []);
});

const solver = process.env.VULLO_SOLVE;
// The page's search, built as its module is, beside the site (web/tests/solve_count.cpp).
const moduleCount = process.env.VULLO_SOLVE_COUNT ?? `${process.env.VULLO_WEB_DIR}/../tests/vullo_solve_count.js`;
test('tile counts of the page\'s build of the search equal vullo-solve\'s', { skip: !(solver && existsSync(solver)) && 'vullo-solve not built' }, () => {
    for (const position of [[13], [13, 11, 13], [13, 7, 7], [10, 4, 4], [10, 5, 5], [7, 1, 1], [4, 1, 1]]) {
        const native = spawnSync(solver, position.map(String), { encoding: 'utf8' });
        assert.equal(native.status, 0, native.stderr);
        const [, result, tiles] = native.stdout.match(/^result=(\d+) tiles=(\d+) /);
        const built = spawnSync(process.execPath, [moduleCount, ...position.map(String)], { encoding: 'utf8' });
        assert.equal(built.status, 0, built.stderr);
        assert.equal(built.stdout, `result=${result} tiles=${tiles}\n`, position.join(' '));
    }
});

export { patience };

test('N sets out a puzzle whose darker given tiles stay under a press, Delete, clear and undo', async () => {
    const p = await open();
    await p.page.keyboard.press('n');
    await p.waitForStatus('nieuwe puzzel');
    const given = await p.cellsShowing(10, colours.givenTile);
    assert.ok(given.length > 0 && given.length % 3 === 0, `${given.length} cells of given tiles`);
    assert.deepEqual(await p.cellsShowing(10, colours.tile), []);
    const stays = async (what) => assert.deepEqual(await p.cellsShowing(10, colours.givenTile), given, what);

    const [gx, gy] = given[0];
    await p.drag([gx, gy], [gx, gy]);
    await stays('a press');
    await p.page.keyboard.press('ArrowRight');  // shows the cursor on (1, 1)
    for (let x = 1; x < gx; ++x) await p.page.keyboard.press('ArrowRight');
    for (let y = 1; y < gy; ++y) await p.page.keyboard.press('ArrowDown');
    await p.page.keyboard.press('Delete');
    await p.page.keyboard.press('Backspace');
    await stays('Delete');

    // The player's tiles: a hint's, counted against the tiles to lay with the puzzle's name.
    await p.hintLays();
    assert.match(await p.status(), /^zet 1 \/ \d+ \(puzzel 10-2-\d+\/\d+\)$/);
    assert.equal((await p.cellsShowing(10, colours.tile)).length, 3);
    await p.hintLays();
    await p.page.click('#clearBtn');
    assert.match(await p.status(), /^zet 0 \/ \d+ \(puzzel 10-2-\d+\/\d+\)$/);
    assert.deepEqual(await p.cellsShowing(10, colours.tile), []);
    await stays('clear');
    // Undo takes back the clear and the two hints, back to the puzzle as set out.
    for (let i = 0; i < 3; ++i) await p.page.keyboard.press('Control+z');
    assert.deepEqual(await p.cellsShowing(10, colours.tile), []);
    await stays('undo');

    // A clear with none of the player's tiles ends the puzzle and empties
    // the board; undo brings the puzzle back.
    await p.page.click('#clearBtn');
    assert.equal(await p.status(), '');
    assert.deepEqual(await p.cellsShowing(10, colours.givenTile), []);
    await p.page.keyboard.press('Control+z');
    await stays('undo of the clear that ended the puzzle');
    await p.page.close();
});

test('hints lead a Shift+N puzzle to the congratulation, and the puzzle button sets out the next', async () => {
    const p = await open();
    await p.page.keyboard.press('Shift+N');
    // 10 x 10 reaches level 3.
    await p.waitForStatus('nieuwe puzzel');
    for (let i = 0; i < 300 && !(await p.status()).startsWith('Gefeliciteerd'); ++i) {
        await p.page.keyboard.press('h');
        assert.match(await p.status(), /^zet \d+ \/ \d+ \(puzzel 10-3-\d+\/4\)$|^hint: |^Gefeliciteerd/);
    }
    // The hint's last tile finishes the puzzle, with its time and hints.
    assert.match(await p.status(), /^Gefeliciteerd ! Opgelost in \d+:\d\d met \d+ hints?\. Volgende: N\.$/);
    assert.deepEqual(await p.cellsShowing(10, colours.background), []);
    await p.page.evaluate(() => document.getElementById('puzzleBtn').click());
    await p.waitForStatus('nieuwe puzzel');
    assert.ok((await p.cellsShowing(10, colours.background)).length > 0);
    await p.page.close();
});
