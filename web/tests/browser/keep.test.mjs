// The page keeps the game in progress in the browser's storage (each test's
// context has storage of its own): a reload brings the game back; a search
// is kept only once it has ended; a damaged, missing, refused or full
// storage gives the start-up board and lets play go on, without errors; a
// puzzle left by a change of size comes back with Ctrl+Z, also after a
// reload between the change and the undo.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './browser.mjs';
import { PageDriver, colours } from './page_driver.mjs';

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser?.close(); });

const storeKey = 'vullo.game';

// A page in a fresh context; init, if given, runs in the page before its own scripts.
async function open(init) {
    const context = await browser.newContext();
    if (init) await context.addInitScript(init);
    const page = await context.newPage();
    page.once('close', () => context.close().catch(() => {}));
    await page.goto(`${browser.origin}/`);
    await page.waitForSelector('html[data-ready="true"]');
    return new PageDriver(page);
}

async function reload(p) {
    await p.page.reload();
    await p.page.waitForSelector('html[data-ready="true"]');
}

const kept = (p) => p.page.evaluate((key) => localStorage.getItem(key), storeKey);

// The start-up board: 10 x 10, the green tile on (5, 5) and nothing else.
async function assertStartUpBoard(p) {
    assert.equal(await p.text('#dimlabel'), '10 * 10');
    assert.equal(await p.status(), 'welkom bij de Vullo');
    assert.deepEqual(await p.cellColour(5, 5), colours.green);
    for (const cell of [[1, 1], [2, 1], [10, 10]]) assert.deepEqual(await p.cellColour(...cell), colours.background);
}

test('after a reload the game is back: its size, its tiles, the discs switch and undo', async () => {
    const p = await open();
    await p.clickSize('left');
    await p.drag([4, 4], [4, 4]);  // the green tile on the 8 x 8 board
    await p.drag([1, 1], [2, 1]);
    await p.drag([1, 2], [1, 4]);
    await p.page.keyboard.press('m');
    assert.match(await kept(p), /^vullo-game 1\n(.*\n)*discs on\n/);
    await reload(p);
    assert.equal(await p.text('#dimlabel'), '8 * 8');
    assert.equal(await p.status(), 'zet 2 / 21', 'what the last step said');
    assert.deepEqual(await p.cellColour(4, 4), colours.green);
    for (const cell of [[1, 1], [3, 1], [1, 2], [1, 4]]) assert.deepEqual(await p.cellColour(...cell), colours.tile, `${cell}`);
    // The switch came back on: M turns it off.
    await p.page.keyboard.press('m');
    assert.match(await kept(p), /\ndiscs off\n/);
    await p.page.keyboard.press('Control+z');
    assert.deepEqual(await p.cellColour(1, 2), colours.background);
    assert.deepEqual(await p.cellColour(1, 1), colours.tile);
    assert.equal(await p.status(), 'zet 1 / 21');
    await p.page.close();
    assert.deepEqual(browser.consoleErrors, []);
});

test('a puzzle in progress comes back after a reload, its given tiles still given', async () => {
    const p = await open();
    await p.page.keyboard.press('n');
    await p.waitForStatus('nieuwe puzzel');
    const given = await p.cellsShowing(10, colours.givenTile);
    assert.ok(given.length > 0);
    await p.hintLays();
    const laid = await p.cellsShowing(10, colours.tile);
    assert.equal(laid.length, 3);
    assert.match(await kept(p), /\npuzzle 10 2 \d+ g2( [HV]\d+,\d+)+\n/);
    await reload(p);
    assert.deepEqual(await p.cellsShowing(10, colours.givenTile), given);
    assert.deepEqual(await p.cellsShowing(10, colours.tile), laid);
    assert.match(await p.status(), /^zet 1 \/ \d+ \(puzzel 10-2-\d+\/2\)$/);
    // Undo takes back the hint's tile, then the puzzle itself.
    await p.page.keyboard.press('Control+z');
    assert.deepEqual(await p.cellsShowing(10, colours.tile), []);
    assert.deepEqual(await p.cellsShowing(10, colours.givenTile), given);
    await p.page.keyboard.press('Control+z');
    assert.deepEqual(await p.cellsShowing(10, colours.givenTile), []);
    await p.page.close();
    assert.deepEqual(browser.consoleErrors, []);
});

for (const [way, change, again] of [
    ['PageDown', (p) => p.page.keyboard.press('PageDown'), false],
    ['the selector, left', (p) => p.clickSize('left'), false],
    ['the focused selector and the Left key', async (p) => {
        await p.page.focus('#dimlabel');
        await p.page.keyboard.press('ArrowLeft');
    }, false],
    ['PageUp, then a reload', (p) => p.page.keyboard.press('PageUp'), true],
    ['the selector, right, then a reload', (p) => p.clickSize('right'), true],
]) {
    test(`a puzzle left by ${way} comes back with Ctrl+Z, pixel for pixel`, async () => {
        const p = await open();
        await p.page.keyboard.press('n');
        await p.waitForStatus('nieuwe puzzel');
        await p.hintLays();
        await p.hintLays();
        const status = await p.status();
        assert.match(status, /^zet 2 \//);
        const board = p.page.locator('#PaintBox1');
        const picture = await board.screenshot();
        await change(p);
        assert.notEqual(await p.text('#dimlabel'), '10 * 10');
        if (again) {
            await reload(p);
            assert.equal(await p.status(), 'plaats groene tegel');
        }
        await p.page.keyboard.press('Control+z');
        assert.equal(await p.text('#dimlabel'), '10 * 10');
        assert.equal(await p.status(), status);
        // The next frames may still be on their way on a loaded machine.
        let same = false;
        for (let i = 0; i < 20 && !same; ++i) {
            same = (await board.screenshot()).equals(picture);
            if (!same) await p.page.waitForTimeout(100);
        }
        assert.ok(same, 'the puzzle is drawn as it was');
        await p.page.close();
        assert.deepEqual(browser.consoleErrors, []);
    });
}

test('a reload during a step pause brings back the game from before the search', async () => {
    const p = await open();
    await p.startStepSolveOnFourByFour();
    await p.waitForStatus('pauze zet 1 <spatie> voor volgende zet');
    assert.deepEqual(await p.cellColour(2, 1), colours.tile);
    await reload(p);
    assert.equal(await p.text('#dimlabel'), '4 * 4');
    assert.deepEqual(await p.cellColour(1, 1), colours.green);
    for (const cell of [[2, 1], [1, 2], [4, 4]]) assert.deepEqual(await p.cellColour(...cell), colours.background, `${cell}`);
    // A search that ends is a step, kept with the rest (step mode is off
    // after the reload).
    assert.equal(await p.page.evaluate(() => document.getElementById('CheckBox1').checked), false);
    await p.page.click('#solveBtn');
    await p.waitForStatus(/^oplossing gevonden/);
    await reload(p);
    assert.deepEqual(await p.cellColour(4, 4), colours.tile);
    await p.page.close();
    assert.deepEqual(browser.consoleErrors, []);
});

test('two tabs of the site: each takes the game the other keeps, once no search runs in it', async () => {
    const context = await browser.newContext();
    const tab = async () => {
        const page = await context.newPage();
        await page.goto(`${browser.origin}/`);
        await page.waitForSelector('html[data-ready="true"]');
        return new PageDriver(page);
    };
    const a = await tab();
    const b = await tab();
    await a.drag([1, 1], [3, 1]);
    assert.deepEqual(await b.waitForCellColour(2, 1, colours.tile), colours.tile);
    await b.drag([1, 10], [1, 8]);
    assert.deepEqual(await a.waitForCellColour(1, 9, colours.tile), colours.tile);
    assert.deepEqual(await a.cellColour(2, 1), colours.tile, "the tab's own tile is still there");
    assert.equal(await kept(a), await kept(b));
    // Undo in A undoes B's tile: A took B's history with its game.
    await a.page.keyboard.press('Control+z');
    assert.deepEqual(await b.waitForCellColour(1, 9, colours.background), colours.background);

    // A search runs in B (from a step pause): A's game waits until it ends.
    await b.startStepSolveOnFourByFour();
    await b.waitForStatus('pauze zet 1 <spatie> voor volgende zet');
    assert.deepEqual(await a.waitForCellColour(1, 1, colours.green), colours.green, 'A took the 4 x 4 board');
    assert.equal(await a.text('#dimlabel'), '4 * 4');
    await a.drag([2, 4], [4, 4]);
    await b.page.waitForTimeout(200);
    assert.deepEqual(await b.cellColour(3, 4), colours.background, 'not taken during the search');
    assert.deepEqual(await b.cellColour(2, 1), colours.tile, "the search's tile");
    await b.page.keyboard.press('Escape');
    await b.page.keyboard.press(' ');
    assert.deepEqual(await b.waitForCellColour(3, 4, colours.tile), colours.tile, 'taken once the search ended');
    assert.deepEqual(await b.cellColour(2, 1), colours.background);
    assert.match(await kept(a), /\n\.<->\n/);
    await context.close();
    assert.deepEqual(browser.consoleErrors, []);
});

test('a damaged kept game gives the start-up board and is removed, without errors', async () => {
    const p = await open();
    await p.drag([1, 1], [2, 1]);
    const valid = await kept(p);
    for (const damaged of ['', 'not a game', valid.slice(0, -5), valid.replace('board 10', 'board 6'), 'vullo-game 9\n']) {
        await p.page.evaluate(([key, text]) => localStorage.setItem(key, text), [storeKey, damaged]);
        await reload(p);
        await assertStartUpBoard(p);
        assert.equal(await kept(p), null, JSON.stringify(damaged));
    }
    // Play goes on, and is kept again.
    await p.drag([1, 1], [2, 1]);
    assert.equal(await p.status(), 'zet 1 / 33');
    assert.equal(await kept(p), valid);
    await p.page.close();
    assert.deepEqual(browser.consoleErrors, []);
});

test('storage that is missing, refused or full lets play go on without errors', async (t) => {
    const storages = {
        missing: () => { Object.defineProperty(window, 'localStorage', { value: undefined }); },
        refused: () => {
            Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('refused', 'SecurityError'); } });
        },
        full: () => {
            Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
        },
    };
    for (const [name, init] of Object.entries(storages)) {
        await t.test(name, async () => {
            const p = await open(init);
            await assertStartUpBoard(p);
            await p.drag([1, 1], [2, 1]);
            assert.equal(await p.status(), 'zet 1 / 33');
            await p.page.keyboard.press('Control+z');
            assert.deepEqual(await p.cellColour(1, 1), colours.background);
            await reload(p);
            await assertStartUpBoard(p);
            await p.page.close();
            assert.deepEqual(browser.consoleErrors, []);
        });
    }
});
