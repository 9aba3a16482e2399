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

const journalKey = 'vullo.game.journal';

// The game as kept: the snapshot and the journal beside it; null without a snapshot.
const kept = (p) => p.page.evaluate(([key, journal]) => {
    const snapshot = localStorage.getItem(key);
    return snapshot === null ? null : snapshot + (localStorage.getItem(journal) ?? '');
}, [storeKey, journalKey]);
// What was kept last: the journal's last entry, or the snapshot.
const lastKept = async (p) => {
    const all = await kept(p);
    const at = all.lastIndexOf('\nchange ');
    return at < 0 ? all : all.slice(at + 1);
};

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
    assert.match(await kept(p), /^vullo-game 1\n/);
    assert.match(await lastKept(p), /\ndiscs on\n/);
    await reload(p);
    assert.equal(await p.text('#dimlabel'), '8 * 8');
    assert.equal(await p.status(), 'zet 2 / 21', 'what the last step said');
    assert.deepEqual(await p.cellColour(4, 4), colours.green);
    for (const cell of [[1, 1], [3, 1], [1, 2], [1, 4]]) assert.deepEqual(await p.cellColour(...cell), colours.tile, `${cell}`);
    // The switch came back on: M turns it off.
    await p.page.keyboard.press('m');
    assert.match(await lastKept(p), /\ndiscs off\n/);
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
    assert.match(await kept(p), /\npuzzle 10 2 \d+ g\d+( [HV]\d+,\d+)+\n/);
    await reload(p);
    assert.deepEqual(await p.cellsShowing(10, colours.givenTile), given);
    assert.deepEqual(await p.cellsShowing(10, colours.tile), laid);
    assert.match(await p.status(), /^zet 1 \/ \d+ \(puzzel 10-2-\d+\/\d+\)$/);
    // Undo takes back the hint's tile, then the puzzle itself.
    await p.page.keyboard.press('Control+z');
    assert.deepEqual(await p.cellsShowing(10, colours.tile), []);
    assert.deepEqual(await p.cellsShowing(10, colours.givenTile), given);
    await p.page.keyboard.press('Control+z');
    assert.deepEqual(await p.cellsShowing(10, colours.givenTile), []);
    await p.page.close();
    assert.deepEqual(browser.consoleErrors, []);
});

// The clock line of what was kept last: [milliseconds, hints].
const keptClock = async (p) => {
    const clock = /\nclock (\d+) (\d+)/.exec(await lastKept(p));
    return clock ? [Number(clock[1]), Number(clock[2])] : null;
};

test('a puzzle reloaded in the middle keeps its time and its hints', async () => {
    const p = await open();
    await p.page.keyboard.press('n');
    await p.waitForStatus('nieuwe puzzel');
    await p.hintLays();  // a deduction and its tile: one hint
    await p.page.waitForTimeout(2000);
    await reload(p);
    const [ms, hints] = await keptClock(p) ?? [];
    assert.ok(ms >= 2000, `the time before the reload is kept: ${ms}`);
    assert.equal(hints, 1);
    // The game read back goes on from there: the next hint is the second.
    await p.page.keyboard.press('h');
    const [after, more] = await keptClock(p) ?? [];
    assert.ok(after >= ms, `the time goes on from ${ms}: ${after}`);
    assert.equal(more, 2);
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
        // Two tiles laid by hints that cross none out: the hints' crosses
        // are this puzzle's lessons, which a puzzle left does not keep.
        for (let tries = 0; ; ++tries) {
            assert.ok(tries < 20, 'a puzzle whose first two hints lay their tiles');
            await p.page.keyboard.press('n');
            await p.waitForStatus('nieuwe puzzel');
            let crossed = false;
            for (let laid = 0; laid < 2 && !crossed;) {
                await p.page.keyboard.press('h');
                const said = await p.status();
                crossed = said === 'hint: deze tegel valt af';
                if (/^zet \d/.test(said)) ++laid;
            }
            if (!crossed) break;
        }
        const status = await p.status();
        assert.match(status, /^zet 2 \//);
        const board = p.page.locator('#PaintBox1');
        // The picture once its frames have settled: two alike in a row.
        let picture = await board.screenshot();
        for (let i = 0; i < 20; ++i) {
            await p.page.waitForTimeout(50);
            const next = await board.screenshot();
            if (next.equals(picture)) break;
            picture = next;
        }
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

// Storage that takes the first `limit` writes of the game's keys and
// refuses every one after them, as a tab that dies right after its
// limit-th write leaves the storage; the writes so far in gameWrites.
function writesUpTo(limit) {
    const setItem = Storage.prototype.setItem;
    window.gameWrites = 0;
    Storage.prototype.setItem = function (key, value) {
        if (key.startsWith('vullo.game')) {
            if (window.gameWrites >= limit) throw new DOMException('gone', 'QuotaExceededError');
            ++window.gameWrites;
        }
        return setItem.call(this, key, value);
    };
}

// Storage whose game keys take no write once gameFrozen is set, but for
// writeKept(key, text): the page then leaves them as they are.
function freezable() {
    const setItem = Storage.prototype.setItem;
    window.writeKept = (key, value) => setItem.call(localStorage, key, value);
    Storage.prototype.setItem = function (key, value) {
        if (window.gameFrozen && key.startsWith('vullo.game')) throw new DOMException('frozen', 'QuotaExceededError');
        return setItem.call(this, key, value);
    };
}

// Moves that write a snapshot (the first after the page loads) and entries.
const journalMoves = [
    (p) => p.drag([1, 1], [3, 1]),
    (p) => p.drag([1, 2], [3, 2]),
    (p) => p.page.keyboard.press('Control+z'),
    (p) => p.drag([1, 3], [1, 5]),
];

// A tab whose writes stop after `limit` of them plays the moves and is
// closed; a new tab then shows the game. Gives the writes after each move
// and the tiles' cells after each move (index 0: before the first).
async function playUntilWrites(limit) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.addInitScript(writesUpTo, limit);
    await page.goto(`${browser.origin}/`);
    await page.waitForSelector('html[data-ready="true"]');
    const p = new PageDriver(page);
    const writes = [0];
    const tiles = [await p.cellsShowing(10, colours.tile)];
    for (const move of journalMoves) {
        await move(p);
        writes.push(await page.evaluate(() => window.gameWrites));
        tiles.push(await p.cellsShowing(10, colours.tile));
    }
    await page.close();
    const next = await context.newPage();
    await next.goto(`${browser.origin}/`);
    await next.waitForSelector('html[data-ready="true"]');
    const back = await new PageDriver(next).cellsShowing(10, colours.tile);
    const aside = await next.evaluate(() => Object.keys(localStorage).filter((k) => k.endsWith('.bad')));
    await context.close();
    return { writes, tiles, back, aside };
}

test('a tab gone after any write of the game: the next one has the move of that write or the one before', async () => {
    const whole = await playUntilWrites(1e9);
    const total = whole.writes[whole.writes.length - 1];
    assert.ok(total >= journalMoves.length + 1, `${total} writes`);
    assert.deepEqual(whole.back, whole.tiles[journalMoves.length]);
    for (let limit = 0; limit < total; ++limit) {
        const run = await playUntilWrites(limit);
        // The move whose writes were under way.
        const during = whole.writes.findIndex((w) => w > limit);
        const allowed = [JSON.stringify(whole.tiles[during - 1]), JSON.stringify(whole.tiles[during])];
        assert.ok(allowed.includes(JSON.stringify(run.back)),
                  `after ${limit} writes (move ${during}): ${JSON.stringify(run.back)}`);
        assert.deepEqual(run.aside, [], `after ${limit} writes`);
    }
    assert.deepEqual(browser.consoleErrors, []);
});

test('a journal entry that does not apply ends the journal there: the game up to it, the rest set aside', async () => {
    const p = await open(freezable);
    await p.drag([1, 1], [3, 1]);
    await p.drag([1, 2], [3, 2]);
    const twoTiles = await p.cellsShowing(10, colours.tile);
    await p.drag([1, 3], [3, 3]);
    const journal = await p.page.evaluate((key) => localStorage.getItem(key), journalKey);
    const last = journal.lastIndexOf('change ');
    const damaged = `${journal.slice(0, last)}change x\n${journal.slice(last)}`;
    // Not folded into a snapshot as the page is left.
    await p.page.evaluate(([key, text]) => {
        window.gameFrozen = true;
        window.writeKept(key, text);
    }, [journalKey, damaged]);
    await reload(p);
    assert.deepEqual(await p.cellsShowing(10, colours.tile), twoTiles);
    assert.equal(await p.page.evaluate((key) => localStorage.getItem(key), `${journalKey}.bad`), damaged.slice(last));
    // The next move keeps the game in a snapshot with a journal of its own.
    await p.drag([1, 4], [3, 4]);
    assert.match(await p.page.evaluate((key) => localStorage.getItem(key), journalKey), /^vullo-journal 1 [0-9a-f]{16}\n$/);
    await reload(p);
    assert.equal((await p.cellsShowing(10, colours.tile)).length, 9);
    await p.page.close();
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
