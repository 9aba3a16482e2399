// Puzzles by name, the puzzle of the day and the record on the page in
// headless Chromium: a link's #puzzel=NAME opens its puzzle as one step,
// a damaged link changes nothing, the share control copies the link, D and
// the day control open the day's puzzle, and the record of a puzzle solved
// by hand comes back after a reload (a damaged one is set aside). The rules
// are the core's; here, the page's wiring.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { startBrowser } from './browser.mjs';
import { PageDriver, tilesToLay } from './page_driver.mjs';

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser?.close(); });

const clipboard = { viewport: { width: 800, height: 600 }, permissions: ['clipboard-read', 'clipboard-write'] };

async function open(address = '', options = clipboard) {
    const context = await browser.newContext(options);
    const page = await context.newPage();
    page.once('close', () => context.close().catch(() => {}));
    await page.goto(`${browser.origin}/${address}`);
    await page.waitForSelector('html[data-ready="true"]');
    return new PageDriver(page);
}
async function reload(p) {
    await p.page.reload();
    await p.page.waitForSelector('html[data-ready="true"]');
}
const kept = (p, key = 'vullo.game') => p.page.evaluate((k) => localStorage.getItem(k), key);

test('a link\'s #puzzel=NAME opens that puzzle as one step, and leaves the address', async () => {
    const p = await open('#puzzel=8-2-77/2');
    await p.waitForStatus('puzzel 8-2-77/2');
    assert.equal(await p.text('#dimlabel'), '8 * 8');
    assert.equal(await p.page.evaluate(() => location.hash), '', 'a reload keeps the game as it is');
    assert.equal(await p.page.getAttribute('#Form1', 'aria-description'), 'puzzel 8-2-77/2', 'for a screen reader');
    await p.page.keyboard.press('l');
    await p.waitForStatus('puzzle 8-2-77/2');
    assert.equal(await p.page.getAttribute('#Form1', 'aria-description'), 'puzzle 8-2-77/2', 'in English, no Dutch word');
    await p.page.keyboard.press('l');
    await p.waitForStatus('puzzel 8-2-77/2');
    assert.match(await kept(p), /\npuzzle 8 2 77 g2 /);
    // A reload brings the puzzle back, not a second one.
    await reload(p);
    assert.match(await p.status(), /^zet 0 \/ \d+ \(puzzel 8-2-77\/2\)$/);
    assert.match(await kept(p), /\npuzzle 8 2 77 g2 /);
    // Undo goes back to the game before it.
    await p.page.keyboard.press('Control+z');
    assert.equal(await p.text('#dimlabel'), '10 * 10');
    assert.doesNotMatch(await kept(p), /\npuzzle /);
    // A link followed on the page opens its puzzle too.
    await p.page.evaluate(() => { location.hash = '#puzzel=2026-12-16'; });
    await p.waitForStatus('puzzel van de dag 2026-12-16');
    await p.page.close();
    assert.deepEqual(browser.consoleErrors, []);
});

test('a damaged link says why in one line and changes nothing', async () => {
    const p = await open();
    await p.drag([1, 1], [2, 1]);
    const before = await kept(p);
    for (const [link, said] of [['#puzzel=10-2-5/5', 'geen puzzel: generator 5 kent deze Vullo niet'],
                                ['#puzzel=9-2-5', 'geen puzzel: geen bord van 9 \u00d7 9'],
                                ['#puzzel=%E0%A4%A', 'geen puzzelnaam (zoals 10-2-48213/2 of 2026-12-16)']]) {
        await p.page.evaluate((h) => { location.hash = h; }, link);
        await p.waitForStatus(said);
        assert.equal(await kept(p), before, link);
        assert.equal(await p.text('#dimlabel'), '10 * 10');
    }
    await p.page.close();
});

test('the share control copies the puzzle\'s link, Ctrl+C its name and Ctrl+V opens one', async () => {
    const p = await open('#puzzel=8-2-77/2');
    await p.waitForStatus('puzzel 8-2-77/2');
    assert.ok(await p.page.isVisible('#shareBtn'), 'shown while a puzzle is in play');
    await p.page.click('#shareBtn');
    await p.waitForStatus('gekopieerd: 8-2-77/2');
    const copied = () => p.page.evaluate(() => navigator.clipboard.readText());
    assert.equal(await copied(), `${browser.origin}/#puzzel=8-2-77/2`);
    await p.page.evaluate(() => navigator.clipboard.writeText(''));
    await p.page.keyboard.press('Control+c');
    await p.waitForStatus('gekopieerd: 8-2-77/2');
    assert.equal(await copied(), '8-2-77/2');
    await p.page.evaluate(() => navigator.clipboard.writeText('7-1-9/2'));
    await p.page.keyboard.press('Control+v');
    await p.waitForStatus('puzzel 7-1-9/2');
    assert.equal(await p.text('#dimlabel'), '7 * 7');
    await p.page.close();
});

test('D and the day control open the puzzle of the day', async () => {
    const p = await open();
    assert.ok(await p.page.isVisible('#dailyBtn'), 'the puzzle bar shows below the desktop window from the start');
    const today = await p.page.evaluate(() => new Date().toISOString().slice(0, 10));
    await p.page.keyboard.press('d');
    await p.waitForStatus(`puzzel van de dag ${today}`);
    await p.page.keyboard.press('Control+z');
    await p.page.keyboard.press('n');
    await p.waitForStatus('nieuwe puzzel');
    await p.page.click('#dailyBtn');
    await p.waitForStatus(`puzzel van de dag ${today}`);
    await p.page.close();
});

// The puzzle's covering from vullo-solve, its tiles as [x, y, across].
const solver = process.env.VULLO_SOLVE;
test('a puzzle solved by hand says its time, and the record comes back after a reload',
     { skip: !(solver && existsSync(solver)) && 'vullo-solve not built' }, async () => {
    const p = await open('#puzzel=7-1-9/2');
    await p.waitForStatus('puzzel 7-1-9/2');
    for (const [x, y, across] of tilesToLay('7-1-9/2')) await p.drag([x, y], across ? [x + 1, y] : [x, y + 1]);
    await p.waitForStatus(/^Gefeliciteerd ! Opgelost in \d+:\d\d\. Volgende: N\.$/);
    assert.match(await kept(p, 'vullo.record'),
                 /^vullo-record 2\nfolded-through -\ndaily-longest 0\ndaily\nsolve \d{4}-\d\d-\d\d 7-1-9\/2 \d+ 0 -\nend\n$/);
    await reload(p);
    await p.page.keyboard.press('s');
    await p.page.waitForSelector('#recordView[open]');
    assert.equal(await p.text('#recordTitle'), 'Statistieken');
    assert.match(await p.text('#recordLines'), /^7 \u00d7 7, niveau 1: 1 opgelost, beste \d+:\d\d, gemiddeld \d+:\d\d, 0 hints/);
    await p.page.click('#recordClose');
    assert.ok(!(await p.page.isVisible('#recordView')));
    await p.page.close();
});

// Two tabs on one storage, each solving in turn what the other did not
// read yet: the record keeps all three.
test('two tabs that solve three puzzles between them keep all three',
     { skip: !(solver && existsSync(solver)) && 'vullo-solve not built' }, async () => {
    const context = await browser.newContext(clipboard);
    const tabs = [];
    for (let i = 0; i < 2; ++i) {
        const page = await context.newPage();
        await page.goto(`${browser.origin}/`);
        await page.waitForSelector('html[data-ready="true"]');
        tabs.push(new PageDriver(page));
    }
    const names = ['7-1-9/2', '7-1-10/2', '7-1-11/2'];
    for (const [i, name] of names.entries()) {
        const p = tabs[i % 2];
        await p.page.evaluate((n) => { location.hash = `#puzzel=${n}`; }, name);
        await p.waitForStatus(`puzzel ${name}`);
        for (const [x, y, across] of tilesToLay(name)) await p.drag([x, y], across ? [x + 1, y] : [x, y + 1]);
        await p.waitForStatus(/^Gefeliciteerd ! Opgelost in \d+:\d\d\. Volgende: N\.$/);
    }
    const record = await kept(tabs[0], 'vullo.record');
    for (const name of names) assert.ok(record.includes(` ${name} `), record);
    // Each tab shows them all, the one that heard of the last by the storage event too.
    for (const p of tabs) {
        await p.page.keyboard.press('s');
        await p.page.waitForSelector('#recordView[open]');
        assert.match(await p.text('#recordLines'), /^7 \u00d7 7, niveau 1: 3 opgelost/);
    }
    await context.close();
});

test('a damaged record is set aside with one line, and the game stays', async () => {
    const p = await open();
    await p.drag([1, 1], [2, 1]);
    const game = await kept(p);
    await p.page.evaluate(() => localStorage.setItem('vullo.record', 'vullo-record 1\npuzzles 9 9 9'));
    const warnings = [];
    p.page.on('console', (m) => { if (m.type() === 'warning') warnings.push(m.text()); });
    await reload(p);
    assert.equal(warnings.filter((w) => w.includes('record')).length, 1, warnings.join('\n'));
    assert.equal(await kept(p, 'vullo.record'), null);
    assert.equal(await kept(p, 'vullo.record.bad'), 'vullo-record 1\npuzzles 9 9 9');
    assert.equal(await kept(p), game);
    // A second one refused keeps the first aside too.
    await p.page.evaluate(() => localStorage.setItem('vullo.record', 'vullo-record 7'));
    await reload(p);
    assert.equal(await kept(p, 'vullo.record.bad'), 'vullo-record 7');
    assert.equal(await kept(p, 'vullo.record.bad.1'), 'vullo-record 1\npuzzles 9 9 9');
    await p.page.keyboard.press('s');
    await p.page.waitForSelector('#recordView[open]');
    assert.match(await p.text('#recordLines'), /^nog geen puzzel opgelost/);
    await p.page.close();
});
