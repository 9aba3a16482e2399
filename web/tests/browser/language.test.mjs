// The page in English and back, in headless Chromium: ?lang=en in the
// address, the key L and the language control; the choice kept after a
// reload; the ARIA snapshot in English with no Dutch left; and what a
// screen reader hears beside a cell's name (its tile's part, where a tile
// fits from the cursor, a row as a whole) and after a key that changed
// nothing.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './browser.mjs';
import { PageDriver } from './page_driver.mjs';

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser?.close(); });

async function open(query = '') {
    return new PageDriver(await browser.openPage(query), browser);
}

// The snapshot's lines, without their indentation; then every label,
// text and tooltip of the phone's buttons (out of sight on a desktop).
async function snapshot(p) {
    const lines = (await p.page.locator('#Form1').ariaSnapshot()).split('\n').map((l) => l.trim());
    lines.push(...await p.page.evaluate(() => Array.from(
        document.querySelectorAll('#touchBar, #touchBar button, #puzzleLevels'),
        (el) => `${el.id} "${el.getAttribute('aria-label') ?? ''}" "${el.textContent.trim()}" "${el.title}"`)));
    return lines;
}

// Dutch words the English page never shows or speaks.
const dutchWords = ['welkom', 'afmeting', 'bord', 'statusregel', 'leeg', 'tegel', 'kolom', 'rij ', 'ongedaan',
                    'opnieuw', 'stippen', 'puzzel', 'niveau', 'spelknoppen', 'bedek'];

function assertEnglish(lines) {
    for (const line of ['- img "logo"', '- spinbutton "size": 10 * 10', '- grid "board":', '- row "row 10":',
                        '- gridcell "green tile, column 5, row 5"', '- status "status line": welcome to Vullo',
                        'undoBtn "undo" "undo" "undo (Ctrl+Z)"', 'discsBtn "dots" "dots" "dots on or off (M)"']) {
        assert.ok(lines.includes(line), `no "${line}" in\n${lines.slice(0, 14).join('\n')}`);
    }
    for (const line of lines) {
        for (const word of dutchWords) assert.ok(!line.includes(word), `Dutch "${word}" in "${line}"`);
    }
}

const pageTexts = (p) => p.page.evaluate(() => ({
    lang: document.documentElement.lang,
    instruction: document.getElementById('Label2').textContent,
    tips: ['helpBtn', 'PaintBox1', 'hintBtn'].map((id) => document.getElementById(id).title),
    control: document.getElementById('langBtn').textContent,
}));

test('?lang=en shows and speaks the page in English, its snapshot without a Dutch word', async () => {
    const p = await open('?lang=en');
    await p.waitForStatus('welcome to Vullo');
    assertEnglish(await snapshot(p));
    assert.deepEqual(await pageTexts(p), {
        lang: 'en',
        instruction: 'fill the board with tiles',
        tips: ['opens the game\'s help (F1)', 'drag from an empty cell to lay a tile; click a tile to lift it',
               'hint: the next tile (H)'],
        control: 'Nederlands',
    });
    await p.page.close();
});

test('L and the control switch the language and back to the very same Dutch page', async () => {
    const p = await open();
    const dutch = await snapshot(p);
    const dutchTexts = await pageTexts(p);
    assert.equal(dutchTexts.lang, 'nl');
    await p.page.keyboard.press('l');
    await p.waitForStatus('welcome to Vullo');
    assertEnglish(await snapshot(p));
    await p.page.focus('#langBtn');
    await p.page.keyboard.press('Space');  // on the focused control, as on the others
    await p.waitForStatus('welkom bij de Vullo');
    assert.deepEqual(await snapshot(p), dutch);
    assert.deepEqual(await pageTexts(p), dutchTexts);
    await p.page.click('#langBtn');  // the control in sight while it has the focus
    await p.waitForStatus('welcome to Vullo');
    await p.page.close();
});

test('the choice is kept after a reload, and ?lang=nl takes it back', async () => {
    const p = await open();
    await p.page.keyboard.press('l');
    await p.waitForStatus('welcome to Vullo');
    await p.page.reload();
    await p.page.waitForSelector('html[data-ready="true"]');
    await p.waitForStatus('welcome to Vullo');
    assertEnglish(await snapshot(p));
    await p.page.goto(p.page.url().replace(/\?.*$/, '') + '?lang=nl');
    await p.page.waitForSelector('html[data-ready="true"]');
    await p.waitForStatus('welkom bij de Vullo');
    await p.page.reload();
    await p.page.waitForSelector('html[data-ready="true"]');
    await p.waitForStatus('welkom bij de Vullo');
    await p.page.close();
});

const described = (p, id) => p.page.evaluate((id) => document.getElementById(id).getAttribute('aria-description'), id);

test('the free board\'s hint says the cells it laid', async () => {
    const p = await open();
    // A 5 x 5 board with the green tile on (3, 3), which has coverings.
    for (const key of ['PageUp', 'PageUp', 'PageUp', 'ArrowDown', 'ArrowRight', 'ArrowRight', 'ArrowDown', 'ArrowDown', 'g']) {
        await p.page.keyboard.press(key);
    }
    await p.hintLays();
    await p.page.waitForFunction(() => /^gelegd: kolom \d+, rij \d+; kolom/.test(document.getElementById('said').textContent));
    await p.page.close();
});

test('cells say their part and where a tile fits, a row reads whole, a key that did nothing says so', async () => {
    const p = await open();
    await p.drag([1, 1], [2, 1]);
    assert.deepEqual([await described(p, 'cell-1-1'), await described(p, 'cell-2-1'), await described(p, 'cell-3-1')],
                     ['linkerdeel van een liggende tegel', 'midden', 'rechterdeel']);
    const row = await p.page.evaluate(() => document.querySelector('#boardCells > div').getAttribute('aria-description'));
    assert.equal(row, 'liggende tegel; liggende tegel; liggende tegel; leeg; leeg; leeg; leeg; leeg; leeg; leeg');
    await p.page.keyboard.press('ArrowDown');  // the cursor shows on (1, 1)
    await p.page.keyboard.press('ArrowDown');  // (1, 2)
    assert.equal(await described(p, 'cell-1-2'), 'tegel past naar rechts, onder');
    await p.page.keyboard.press('Shift+ArrowLeft');
    await p.waitForText('#said', 'geen ruimte');
    await p.page.keyboard.press('Delete');
    await p.waitForText('#said', 'geen tegel om weg te nemen');
    assert.equal(await p.status(), 'zet 1 / 33', 'the status line as it was');
    await p.page.keyboard.press('l');
    await p.waitForStatus(/^move 1 \/ 33/);
    assert.equal(await described(p, 'cell-1-2'), 'a tile fits right, down');
    assert.equal(await described(p, 'cell-1-1'), 'left part of a horizontal tile');
    await p.page.close();
});
