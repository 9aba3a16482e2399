// Long play leaves the page as it found it: what a round of play builds
// (a new puzzle's cells, the record's view, the texts of a language) is
// built in place of what was there, so that after many rounds the page
// holds as many DOM nodes, event listeners and canvases as after the
// first. Counted after a full garbage collection, which the counts
// (unlike the heap's bytes) come out of exactly.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './browser.mjs';

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser?.close(); });

// Until no puzzle is being made and the page has drawn what came.
async function settled(page) {
    await page.waitForFunction(() => document.getElementById('boardCells').getAttribute('aria-busy') !== 'true');
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

// A round: a new puzzle, a tile laid and taken back, the record opened and
// closed, the language switched there and back.
async function round(page) {
    await page.keyboard.press('n');
    await settled(page);
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('Shift+ArrowDown');
    await page.keyboard.press('Control+z');
    await page.keyboard.press('s');
    await page.waitForSelector('#recordView[open]');
    await page.click('#recordClose');
    await page.keyboard.press('l');
    await page.keyboard.press('l');
    await settled(page);
}

async function counts(page, cdp) {
    await cdp.send('HeapProfiler.collectGarbage');
    await cdp.send('HeapProfiler.collectGarbage');
    const { metrics } = await cdp.send('Performance.getMetrics');
    const metric = (name) => metrics.find((m) => m.name === name).value;
    return {
        nodes: metric('Nodes'),
        listeners: metric('JSEventListeners'),
        canvases: await page.evaluate(() => document.querySelectorAll('canvas').length),
    };
}

test('fifty rounds of new puzzles, the record and the language leave as many nodes, listeners and canvases', async () => {
    const page = await browser.openPage();
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Performance.enable');
    // The first round makes what stays (the words a screen reader hears, the record's view).
    await round(page);
    await round(page);
    const first = await counts(page, cdp);
    for (let i = 0; i < 50; ++i) await round(page);
    const last = await counts(page, cdp);
    // A text node comes and goes with a text that is empty a moment (the
    // status line as a puzzle is made): a leak of a round's work would be
    // fifty or more.
    assert.ok(Math.abs(last.nodes - first.nodes) <= 2, `nodes ${first.nodes} -> ${last.nodes}`);
    assert.deepEqual({ ...last, nodes: 0 }, { ...first, nodes: 0 });
    await page.close();
});
