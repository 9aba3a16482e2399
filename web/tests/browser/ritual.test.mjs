// The puzzle bar below the desktop window and the day's ritual in headless
// Chromium: the bar on the first screen, the level kept across a reload,
// the result card of a finished daily whose share holds the date and the
// time and no tile, and the record's calendar opening an earlier day.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { startBrowser } from './browser.mjs';
import { PageDriver, tilesToLay } from './page_driver.mjs';

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser?.close(); });

async function open(query = '') {
    return new PageDriver(await browser.openPage(query), browser);
}

test('the desktop page shows the puzzle bar below its window from the start', async () => {
    const p = await open();
    const form = await p.page.locator('#Form1').boundingBox();
    for (const id of ['puzzleBtn', 'undoBtn', 'redoBtn', 'hintBtn', 'dailyBtn', 'statsBtn', 'shareBtn']) {
        const box = await p.page.locator(`#${id}`).boundingBox();
        assert.ok(box && box.y >= form.y + form.height, `${id} below the window: ${JSON.stringify(box)}`);
        assert.equal(await p.page.locator(`#${id}`).getAttribute('tabindex'), '0', `${id} in the Tab order`);
    }
    assert.ok(await p.page.isVisible('#puzzleLevels [data-level="1"]'));
    await p.page.close();
});

test('the level chosen is the one N asks for and survives a reload', async () => {
    const p = await open();
    await p.page.click('#puzzleLevels [data-level="1"]');
    await p.page.reload();
    await p.page.waitForSelector('html[data-ready="true"]');
    assert.equal(await p.page.getAttribute('#puzzleLevels [data-level="1"]', 'aria-checked'), 'true');
    await p.page.keyboard.press('n');
    await p.waitForStatus('nieuwe puzzel');
    assert.match(await p.page.getAttribute('#Form1', 'aria-description'), /^puzzel 10-1-\d+\/\d+$/);
    await p.page.close();
});

const solver = process.env.VULLO_SOLVE;
test('a finished daily shows its card, whose share holds the date and the time and no tile',
     { skip: !(solver && existsSync(solver)) && 'vullo-solve not built' }, async () => {
    const p = await open();
    const today = await p.page.evaluate(() => new Date().toISOString().slice(0, 10));
    await p.page.evaluate(() => {
        navigator.clipboard.writeText = async (t) => { window.shared = t; };
    });
    await p.page.click('#dailyBtn');
    await p.waitForStatus(`puzzel van de dag ${today}`);
    for (const [x, y, across] of tilesToLay(today)) await p.drag([x, y], across ? [x + 1, y] : [x, y + 1]);
    await p.page.waitForSelector('#resultCard[open]');
    assert.equal(await p.text('#resultTitle'), `Vullo, puzzel van de dag ${today}`);
    assert.match(await p.text('#resultCountdown'), /^Tot morgen! De volgende puzzel van de dag over \d+:\d\d:\d\d\.$/);
    await p.page.click('#resultShare');
    const shared = await p.page.waitForFunction(() => window.shared).then((h) => h.jsonValue());
    assert.ok(shared.includes(today), shared);
    assert.match(shared, /\ntijd \d+:\d\d, 0 hints\n/);
    assert.ok(shared.endsWith(`#puzzel=${today}`), shared);
    assert.ok(!/kolom|rij|[<>^v|-]{2}/.test(shared.split('\n').slice(0, -1).join('\n')), 'no cell of the board');
    await p.page.close();
});

test('the record\'s calendar says each day and opens an earlier one', async () => {
    const p = await open();
    await p.page.click('#statsBtn');
    await p.page.waitForSelector('#recordView[open]');
    const days = p.page.locator('#recordCalendar button');
    const count = await days.count();
    assert.ok(count >= 36, `${count} days`);
    const label = await days.nth(0).getAttribute('aria-label');
    const [, date] = /^(\d{4}-\d\d-\d\d): gemist$/.exec(label) ?? [];
    assert.ok(date, label);
    await days.nth(0).click();
    await p.waitForStatus(`puzzel van de dag ${date}`);
    await p.page.close();
});
