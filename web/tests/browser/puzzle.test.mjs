// Puzzles on the page in headless Chromium: the hint that teaches (the
// first H marks and names, the next lays; a wrong tile is named and
// nothing laid), and a puzzle slow to make, made in slices between which
// the page paints and handles its input.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './browser.mjs';
import { PageDriver, colours } from './page_driver.mjs';

const hintMark = [0, 160, 255];

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser?.close(); });

async function open() {
    return new PageDriver(await browser.openPage(), browser);
}

const playersTiles = async (p) => (await p.cellsShowing(10, colours.tile)).length / 3;

test('in a puzzle the first H marks and names a deduction, the second lays or crosses out its tile', async () => {
    const p = await open();
    await p.page.keyboard.press('n');
    await p.waitForStatus('nieuwe puzzel');
    for (let pair = 0; pair < 20 && (await playersTiles(p)) === 0; ++pair) {
        await p.page.keyboard.press('h');
        assert.match(await p.status(), /^hint: .* gemarkeerd: kolom \d+, rij \d+/);
        const marked = await p.cellsShowing(10, hintMark);
        assert.ok(marked.length > 0, `the hint "${await p.status()}" marks no cell`);
        assert.equal(await playersTiles(p), 0, 'the first H lays nothing');
        await p.page.keyboard.press('h');
        const said = await p.status();
        if (said === 'hint: deze tegel valt af') continue;  // a tile ruled out, crossed: the next H goes on
        assert.match(said, /^zet 1 \/ \d+ \(puzzel 10-2-\d+\/\d+\)$/);
        assert.deepEqual(await p.cellsShowing(10, hintMark), [], 'the marks go with the tile laid');
    }
    assert.equal(await playersTiles(p), 1);
    await p.page.close();
});

test('a tile not in the puzzle\'s covering is marked and named, and nothing is laid', async () => {
    const p = await open();
    await p.page.keyboard.press('n');
    await p.waitForStatus('nieuwe puzzel');
    // Lay tiles across empty cells until one is wrong: the hint names it.
    const empty = await p.cellsShowing(10, colours.background);
    const isEmpty = (x, y) => empty.some(([ex, ey]) => ex === x && ey === y);
    let wrong = null;
    for (const [x, y] of empty) {
        if (!isEmpty(x + 1, y) || !isEmpty(x + 2, y)) continue;
        await p.drag([x, y], [x + 1, y]);
        assert.equal(await playersTiles(p), 1, `a tile at (${x}, ${y})`);
        await p.page.keyboard.press('h');
        if ((await p.status()).startsWith('deze tegel hoort er niet bij')) {
            wrong = [[x, y], [x + 1, y], [x + 2, y]];
            break;
        }
        await p.page.keyboard.press('Control+z');
        assert.equal(await playersTiles(p), 0);
    }
    assert.ok(wrong, 'every tile laid was in the covering');
    assert.deepEqual(await p.cellsShowing(10, hintMark), wrong, 'the wrong tile is marked');
    // The screen reader hears the marked cells after the status line.
    const named = 'deze tegel hoort er niet bij gemarkeerd: ' + wrong.map(([x, y]) => `kolom ${x}, rij ${y}`).join('; ');
    assert.equal(await p.status(), named);
    // Again: still named, and still nothing laid.
    await p.page.keyboard.press('h');
    assert.equal(await p.status(), named);
    assert.deepEqual(await p.cellsShowing(10, hintMark), wrong);
    assert.deepEqual(await p.cellsShowing(10, colours.tile), [], 'no tile laid beside it');
    await p.page.close();
});

// On a 13 x 13 board: Shift+N, typed as a key, until a puzzle is not made
// at once; then, in the same task, what follow(key, status, board) gives
// (in the page; board: the canvas before that Shift+N, as a data URL).
// Null when every puzzle was made within its first slice.
async function slowPuzzleThen(p, follow) {
    await p.clickSize('right');
    await p.clickSize('right');
    await p.waitForText('#dimlabel', '13 * 13');
    return p.page.evaluate(async (followSource) => {
        const key = (k, shiftKey = false) =>
            document.dispatchEvent(new KeyboardEvent('keydown', { key: k, shiftKey, bubbles: true }));
        const status = () => document.getElementById('msgtext').textContent;
        for (let i = 0; i < 20; ++i) {
            const board = document.getElementById('PaintBox1').toDataURL();
            key('N', true);
            // A search at work, as the board's grid tells a screen reader.
            if (document.getElementById('boardCells').getAttribute('aria-busy') === 'true') {
                return new Function('key', 'status', 'board', `return (${followSource})(key, status, board);`)(key, status, board);
            }
        }
        return null;
    }, follow.toString());
}

test('a 13 x 13 puzzle slow to make is made in slices: the page paints, and takes no input but stop', async () => {
    const p = await open();
    const seen = await slowPuzzleThen(p, async (key, status) => {
        const making = status();
        key('h');
        key('n');
        const afterKeys = status();
        let frames = 0;
        while (document.getElementById('boardCells').getAttribute('aria-busy') === 'true') {
            await new Promise((done) => requestAnimationFrame(done));
            ++frames;
        }
        return { making, afterKeys, frames, made: status() };
    });
    assert.ok(seen, 'every puzzle was made within its first slice');
    assert.equal(seen.making, 'puzzel maken...');
    assert.equal(seen.afterKeys, 'puzzel maken...', 'H and N are ignored meanwhile');
    assert.ok(seen.frames >= 1, 'the page painted while it made the puzzle');
    assert.equal(seen.made, 'nieuwe puzzel');
    assert.ok((await p.cellsShowing(13, colours.givenTile)).length > 0);
    await p.page.keyboard.press('h');
    assert.match(await p.status(), /^hint: /, 'keys act again');
    await p.page.close();
});

test('Escape gives up a puzzle being made: the board stays as it was', async () => {
    const p = await open();
    const board = () => document.getElementById('PaintBox1').toDataURL();
    const seen = await slowPuzzleThen(p, (key, status, before) => {
        key('Escape');
        return { searching: document.getElementById('boardCells').getAttribute('aria-busy') === 'true', status: status(), before };
    });
    assert.ok(seen, 'every puzzle was made within its first slice');
    assert.equal(seen.searching, false);
    assert.match(seen.status, /^$|^nieuwe puzzel|^zet|^plaats groene tegel$|^zet groene tegel$/);
    assert.notEqual(seen.status, 'puzzel maken...');
    await p.page.waitForTimeout(100);
    assert.equal(await p.page.evaluate(board), seen.before, 'the board as it was before Shift+N');
    assert.equal(await p.status(), seen.status);
    await p.page.close();
});
