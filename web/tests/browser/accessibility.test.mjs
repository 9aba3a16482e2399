// The page as assistive technology and the keyboard reach it, in headless
// Chromium: its ARIA snapshot (the controls' roles and names, the size
// selector as a spin button, the board as a grid of named cells, the status
// line), the descriptions and tooltips, Tab through the controls in the
// window's order, the space bar and the arrows on the focused control, the
// keys of the buttons, and a look that the hidden cells leave unchanged.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './browser.mjs';
import { PageDriver, colours } from './page_driver.mjs';

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser?.close(); });

async function open() {
    return new PageDriver(await browser.openPage(), browser);
}

// The snapshot's lines, without their indentation.
async function snapshot(p) {
    return (await p.page.locator('#Form1').ariaSnapshot()).split('\n').map((l) => l.trim());
}

const gridcells = (lines) => lines.filter((l) => l.startsWith('- gridcell '));
const focused = (p) => p.page.evaluate(() => document.activeElement?.id || 'none');
const size = (p) => p.page.evaluate(() => {
    const d = document.getElementById('dimlabel');
    return { now: d.getAttribute('aria-valuenow'), text: d.getAttribute('aria-valuetext'), shown: d.textContent };
});

test('the accessibility tree names every control, the size, the board\'s cells and the status', async () => {
    const p = await open();
    const lines = await snapshot(p);
    for (const line of ['- img "logo"', '- spinbutton "afmeting": 10 * 10', '- button "clear"', '- button "solve"',
                        '- checkbox "stepmode"', '- button "stop"', '- button "help"', '- grid "bord":', '- row "rij 10":',
                        '- status "statusregel": welkom bij de Vullo']) {
        assert.ok(lines.includes(line), `no "${line}" in\n${lines.slice(0, 12).join('\n')}`);
    }
    const cells = gridcells(lines);
    assert.equal(cells.length, 100);
    assert.deepEqual(cells.filter((l) => l.includes('groene tegel')), ['- gridcell "groene tegel, kolom 5, rij 5"']);
    assert.equal(cells[0], '- gridcell "leeg, kolom 1, rij 1"');
    assert.equal(cells[99], '- gridcell "leeg, kolom 10, rij 10"');
    // The value a reader says, and the range.
    assert.deepEqual(await size(p), { now: '10', text: '10 × 10', shown: '10 * 10' });
    assert.deepEqual(await p.page.evaluate(() => ['aria-valuemin', 'aria-valuemax'].map(
        (a) => document.getElementById('dimlabel').getAttribute(a))), ['4', '13']);
    await p.page.close();
});

test('every control has a Dutch tooltip that the browser gives as its description', async () => {
    const p = await open();
    const cdp = await p.page.context().newCDPSession(p.page);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const described = Object.fromEntries(nodes.filter((n) => n.description?.value)
        .map((n) => [`${n.role.value} ${n.name?.value}`, n.description.value]));
    const titles = await p.page.evaluate(() => Object.fromEntries(
        ['Image1', 'dimlabel', 'clearBtn', 'solveBtn', 'CheckBox1', 'stopBtn', 'helpBtn', 'PaintBox1', 'boardCells', 'msgtext']
            .map((id) => [id, document.getElementById(id).title])));
    for (const [key, id] of [['image logo', 'Image1'], ['spinbutton afmeting', 'dimlabel'], ['button clear', 'clearBtn'],
                             ['button solve', 'solveBtn'], ['checkbox stepmode', 'CheckBox1'], ['button stop', 'stopBtn'],
                             ['button help', 'helpBtn'], ['grid bord', 'boardCells'], ['status statusregel', 'msgtext']]) {
        assert.ok(titles[id].length > 10, `${id} has the tooltip "${titles[id]}"`);
        assert.equal(described[key], titles[id], key);
    }
    assert.equal(titles.PaintBox1, titles.boardCells, 'the canvas shows the board\'s tooltip');
    assert.match(titles.dimlabel, /linker.*kleiner.*rechter.*groter/);
    await p.page.close();
});

test('Tab and Shift+Tab visit the controls in the window\'s order', async () => {
    const p = await open();
    const order = ['dimlabel', 'clearBtn', 'solveBtn', 'CheckBox1', 'stopBtn', 'helpBtn', 'boardCells'];
    // The blue frame the window draws around the focused control (the
    // step-mode box's around its text too).
    const frame = () => p.page.evaluate(() => {
        const f = document.activeElement;
        const s = getComputedStyle(f.id === 'CheckBox1' ? f.closest('label') : f);
        return `${s.outlineStyle} ${s.outlineWidth} ${s.outlineColor} ${s.outlineOffset}`;
    });
    for (const id of order) {
        await p.page.keyboard.press('Tab');
        assert.equal(await focused(p), id);
        assert.equal(await frame(), 'solid 2px rgb(0, 0, 255) 2px', id);
    }
    for (const id of order.slice(0, -1).reverse()) {
        await p.page.keyboard.press('Shift+Tab');
        assert.equal(await focused(p), id);
    }
    assert.equal(await p.status(), 'welkom bij de Vullo');
    await p.page.close();
});

test('the focused size selector takes the arrows as a spin button; elsewhere they move the cursor', async () => {
    const p = await open();
    await p.page.keyboard.press('ArrowRight');  // no focus: the cursor shows on (1, 1)
    assert.deepEqual(await p.pixel(1, 1), colours.cursorFrame);
    await p.page.keyboard.press('Tab');
    assert.equal(await focused(p), 'dimlabel');
    for (const [key, dim] of [['ArrowRight', 11], ['ArrowUp', 13], ['ArrowLeft', 11], ['ArrowDown', 10], ['ArrowDown', 8]]) {
        await p.page.keyboard.press(key);
        assert.deepEqual(await size(p), { now: String(dim), text: `${dim} × ${dim}`, shown: `${dim} * ${dim}` }, key);
    }
    const lines = await snapshot(p);
    assert.equal(gridcells(lines).length, 64);
    assert.ok(lines.includes('- spinbutton "afmeting": 8 * 8'));
    assert.equal(await p.status(), 'plaats groene tegel');
    assert.equal(await focused(p), 'dimlabel');
    await p.page.close();
});

test('the grid follows the board, and the cursor\'s cell is its active cell while it has the focus', async () => {
    const p = await open();
    await p.drag([1, 1], [2, 1]);
    await p.drag([10, 1], [10, 2]);
    let cells = gridcells(await snapshot(p));
    assert.ok(cells.includes('- gridcell "liggende tegel, kolom 2, rij 1"'));
    assert.ok(cells.includes('- gridcell "staande tegel, kolom 10, rij 3"'));
    await p.page.keyboard.press('Tab');  // from where the pointer was: the board
    assert.equal(await focused(p), 'boardCells');
    const active = () => p.page.evaluate(() => document.getElementById('boardCells').getAttribute('aria-activedescendant'));
    assert.equal(await active(), 'cell-1-1', 'the board taking the focus shows its cursor');
    assert.deepEqual(await p.pixel(1, 1), colours.cursorFrame);
    await p.page.keyboard.press('ArrowDown');
    await p.page.keyboard.press('ArrowRight');
    assert.equal(await active(), 'cell-2-2');
    await p.page.keyboard.press('Shift+ArrowRight');
    cells = gridcells(await snapshot(p));
    assert.ok(cells.includes('- gridcell "liggende tegel, kolom 4, rij 2"'));
    await p.drag([7, 7], [7, 7]);  // the pointer on the board hides the cursor
    assert.equal(await active(), null);
    await p.page.close();
});

test('the space bar clicks the focused control when no search runs, and only steps in a search', async () => {
    const p = await open();
    await p.page.keyboard.press('Tab');
    await p.page.keyboard.press('Tab');
    await p.drag([1, 1], [2, 1]);
    assert.equal(await focused(p), 'clearBtn', 'play on the board leaves the focus alone');
    await p.page.keyboard.press(' ');
    assert.equal(await p.status(), '');
    assert.deepEqual(await p.cellColour(1, 1), colours.background);
    assert.equal(await focused(p), 'clearBtn', 'a key\'s click keeps the focus');
    await p.page.keyboard.press('Tab');
    await p.page.keyboard.press('Tab');
    assert.equal(await focused(p), 'CheckBox1');
    await p.page.keyboard.press(' ');
    assert.equal(await p.page.evaluate(() => document.getElementById('CheckBox1').checked), true);

    // Step mode on 4 x 4, the step-mode box still focused: each space is a step.
    for (let i = 0; i < 4; ++i) await p.clickSize('left');
    await p.drag([1, 1], [1, 1]);
    await p.page.focus('#CheckBox1');
    await p.page.keyboard.press('Enter');  // solves, whatever has the focus
    for (let n = 1; n <= 5; ++n) {
        await p.waitForStatus(`pauze zet ${n} <spatie> voor volgende zet`);
        await p.page.keyboard.press(' ');
    }
    await p.waitForStatus(/^oplossing gevonden/);
    assert.equal(await p.page.evaluate(() => document.getElementById('CheckBox1').checked), true, 'no space unticked it');
    await p.page.close();
});

test('Enter solves, C clears in two stages, T switches step mode', async () => {
    const p = await open();
    for (let i = 0; i < 5; ++i) await p.page.keyboard.press('Tab');
    assert.equal(await focused(p), 'stopBtn');
    await p.drag([5, 5], [4, 4]);
    await p.page.keyboard.press('Enter');
    await p.waitForStatus(/^oplossing gevonden \(/);
    await p.page.keyboard.press('c');
    assert.equal(await p.status(), '');
    assert.deepEqual(await p.cellColour(4, 4), colours.green);
    await p.page.keyboard.press('C');
    assert.equal(await p.status(), 'zet groene tegel');
    for (const checked of [true, false]) {
        await p.page.keyboard.press('t');
        assert.equal(await p.page.evaluate(() => document.getElementById('CheckBox1').checked), checked);
    }
    await p.page.close();
});

test('the hidden cells change nothing the page draws', async () => {
    const p = await open();
    await p.drag([1, 1], [2, 1]);
    const form = p.page.locator('#Form1');
    const withCells = await form.screenshot();
    await p.page.evaluate(() => { document.getElementById('boardCells').style.display = 'none'; });
    assert.ok((await form.screenshot()).equals(withCells));
    await p.page.close();
});
