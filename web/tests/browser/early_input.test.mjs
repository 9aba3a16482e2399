// Nothing typed or tapped before the game is ready is lost: while the
// module (vullo.wasm) is held back on its way, the page shows its welcome
// and keeps every key, press, drag and click; once the module is there,
// the game gets them all in the order they came.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser, desktop } from './browser.mjs';
import { PageDriver, colours } from './page_driver.mjs';

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser?.close(); });

const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// A page whose module is held back until release() is called: the welcome
// is shown, the game not started.
async function openHeldBack(options) {
    const context = await browser.newContext(options);
    let release;
    const released = new Promise((done) => { release = done; });
    let asked = false;
    await context.route('**/vullo.wasm', async (route) => {
        asked = true;
        await released;
        await route.continue();
    });
    const page = await context.newPage();
    page.once('close', () => context.close().catch(() => {}));
    await page.goto(`${browser.origin}/`);
    const p = new PageDriver(page);
    await p.waitForStatus('welkom bij de Vullo');
    // The module is on its way with the welcome.
    for (let i = 0; !asked && i < 250; ++i) await page.waitForTimeout(20);
    assert.ok(asked, 'vullo.wasm is asked for');
    return { p, release };
}

const notReady = (p) => p.page.evaluate(() => document.documentElement.dataset.ready === undefined);

test('keys, a drag on the board and a click that came before the game are applied in order', async () => {
    const { p, release } = await openHeldBack(desktop);
    const keys = p.page.keyboard;
    // A tile from (1, 2) by keys; clear takes it away; the same keys lay it
    // again; then a drag lays one on the top row.
    await keys.press('ArrowRight');
    await keys.press('ArrowDown');
    await keys.press('Shift+ArrowRight');
    await p.page.click('#clearBtn');
    await keys.press('Shift+ArrowRight');
    await p.drag([1, 1], [3, 1]);
    assert.ok(await notReady(p), 'the game had not started');
    assert.equal(await p.status(), 'welkom bij de Vullo');
    release();
    await p.page.waitForSelector('html[data-ready="true"]');
    // In any other order (clear first or last), or with one input lost, the board differs.
    await p.waitForStatus('zet 2 / 33');
    for (const [cells, colour] of [[[[1, 1], [2, 1], [3, 1], [1, 2], [2, 2], [3, 2]], colours.tile],
                                   [[[5, 5]], colours.green], [[[4, 1], [4, 2], [1, 3]], colours.background]]) {
        for (const cell of cells) assert.deepEqual(await p.cellColour(...cell), colour, `cell ${cell}`);
    }
    await p.page.close();
});

test('taps on a phone that came before the game are applied in order', async () => {
    const { p, release } = await openHeldBack(phone);
    // The size smaller twice (10, 8, 7), then undo back to 8 x 8: undo first
    // would leave 7 x 7, a lost tap 10 x 10.
    await p.tap('#dimlabel', 0.1);
    await p.tap('#dimlabel', 0.1);
    await p.tap('#undoBtn');
    // The step-mode switch keeps its own state: on.
    await p.tap('#CheckBox1');
    assert.ok(await notReady(p), 'the game had not started');
    assert.equal(await p.page.textContent('#dimlabel'), '10 * 10');
    release();
    await p.page.waitForSelector('html[data-ready="true"]');
    await p.waitForText('#dimlabel', '8 × 8');
    assert.equal(await p.page.isChecked('#CheckBox1'), true);
    // Play goes on as usual afterwards.
    await p.tap('#redoBtn');
    await p.waitForText('#dimlabel', '7 × 7');
    await p.page.close();
});

// Every word the page shows or names: each element's text, tooltip, name
// and language (the board's cells, made once the game is there, aside).
const pageWords = (p) => p.page.evaluate(() => [document.documentElement, ...document.querySelectorAll('[id]')]
    .filter((el) => el.id !== 'pageWords' && !el.parentElement?.closest('#boardCells'))
    .map((el) => [el.id, el.childElementCount ? '' : el.textContent, el.title, el.getAttribute('aria-label'), el.lang]));

test('the language key before the game is answered at once, in the words the game then shows', async () => {
    const { p, release } = await openHeldBack(desktop);
    // English, Dutch, English again: each key answered as it comes.
    for (const expected of ['welcome to Vullo', 'welkom bij de Vullo', 'welcome to Vullo']) {
        await p.page.keyboard.press('l');
        assert.equal(await p.status(), expected);
    }
    assert.ok(await notReady(p), 'the game had not started');
    const early = await pageWords(p);
    assert.equal(await p.page.evaluate(() => document.documentElement.lang), 'en');
    assert.equal(await p.page.textContent('#Label2'), 'fill the board with tiles');
    release();
    await p.page.waitForSelector('html[data-ready="true"]');
    // The game took the three keys, once each: English, every word as the page said it early.
    assert.deepEqual(await pageWords(p), early);
    // And the next key is the game's: Dutch.
    await p.page.keyboard.press('l');
    await p.waitForStatus('welkom bij de Vullo');
    assert.equal(await p.page.evaluate(() => document.documentElement.lang), 'nl');
    await p.page.close();
});

test('the language key after other input waits for the game, and then applies in order', async () => {
    const { p, release } = await openHeldBack(phone);
    // A size tap first: the key's answer is the game's, after the tap.
    await p.tap('#dimlabel', 0.1);
    await p.tap('#langBtn');
    assert.equal(await p.status(), 'welkom bij de Vullo');
    assert.equal(await p.page.evaluate(() => document.documentElement.lang), 'nl');
    release();
    await p.page.waitForSelector('html[data-ready="true"]');
    await p.waitForText('#dimlabel', '8 × 8');
    assert.equal(await p.page.evaluate(() => document.documentElement.lang), 'en');
    await p.page.close();
});

test('with a game kept the language key waits for the game, which speaks the kept language', async () => {
    // No worker, which would hand over the module without the route below.
    const context = await browser.newContext({ ...desktop, serviceWorkers: 'block' });
    const page = await context.newPage();
    await page.goto(`${browser.origin}/?lang=en`);
    await page.waitForSelector('html[data-ready="true"]');
    // A tile laid: the game, in English, is kept.
    await page.keyboard.press('Shift+ArrowRight');
    let release;
    const released = new Promise((done) => { release = done; });
    await context.route('**/vullo.wasm', async (route) => {
        await released;
        await route.continue();
    });
    await page.goto(`${browser.origin}/`);
    const p = new PageDriver(page);
    await page.keyboard.press('l');
    assert.equal(await p.page.evaluate(() => document.documentElement.lang), 'nl');
    release();
    await page.waitForSelector('html[data-ready="true"]');
    // Kept in English, switched once: Dutch.
    await p.waitForText('#Label2', 'bedek gehele bord  met tegels ');
    assert.equal(await p.page.evaluate(() => document.documentElement.lang), 'nl');
    await context.close();
});
