// The dark look: with the system's dark setting the page around the board
// is dark, on the desktop and in the phone layout, and the board's parts
// stay apart on the screen; without it the page is light.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './browser.mjs';
import { PageDriver, colours } from './page_driver.mjs';

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser?.close(); });

const screens = {
    'desktop 800 x 600': { viewport: { width: 800, height: 600 } },
    'phone 360 x 640': { viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    'phone 640 x 360': { viewport: { width: 640, height: 360 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
};

const lightness = ([r, g, b]) => 0.2126 * r + 0.7152 * g + 0.0722 * b;
const distance = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
const rgb = (css) => css.match(/\d+/g).slice(0, 3).map(Number);

// The colours the page's parts are given: background, status line, controls.
function pageColours(p) {
    return p.page.evaluate(() => {
        const style = (id) => getComputedStyle(document.getElementById(id));
        return {
            background: getComputedStyle(document.body).backgroundColor,
            status: style('msgtext').color,
            buttons: ['clearBtn', 'solveBtn', 'stopBtn', 'helpBtn', 'undoBtn'].map((id) => [style(id).color, style(id).backgroundColor]),
            step: style('CheckBox1label').color,
        };
    });
}

// The colour the screen shows in the middle of a cell.
async function screenCell(p, cell) {
    const { x, y } = await p.cellPoint(cell);
    return screenPixel(p, x, y);
}

// The colour the screen shows at (x, y), in CSS pixels of the viewport.
async function screenPixel(p, x, y) {
    const png = await p.page.screenshot({ clip: { x: Math.floor(x), y: Math.floor(y), width: 1, height: 1 } });
    return p.page.evaluate(async (data) => {
        const image = new Image();
        image.src = `data:image/png;base64,${data}`;
        await image.decode();
        const c = new OffscreenCanvas(1, 1).getContext('2d');
        c.drawImage(image, 0, 0);
        return Array.from(c.getImageData(0, 0, 1, 1).data.slice(0, 3));
    }, png.toString('base64'));
}

test('dark: the page around the board is dark, its texts light, the board\'s parts told apart', async (t) => {
    for (const [name, screen] of Object.entries(screens)) {
        await t.test(name, async () => {
            const p = new PageDriver(await browser.openPage('', { ...screen, colorScheme: 'dark' }));
            const look = await pageColours(p);
            assert.ok(lightness(rgb(look.background)) < 50, `${name}: background ${look.background}`);
            assert.ok(lightness(rgb(look.status)) > 180, `${name}: status ${look.status}`);
            for (const [text, ground] of [...look.buttons, [look.step, look.background]]) {
                assert.ok(Math.abs(lightness(rgb(text)) - lightness(rgb(ground))) > 60, `${name}: ${text} on ${ground}`);
            }
            // A puzzle with its given tiles, a player's tile from a hint, the
            // green tile and the discs beside it.
            await (screen.hasTouch ? p.tap('#puzzleBtn') : p.page.keyboard.press('n'));
            await p.waitForStatus('nieuwe puzzel');
            await p.hintLays(() => (screen.hasTouch ? p.tap('#hintBtn') : p.page.keyboard.press('h')));
            await p.waitForStatus(/^zet 1 /);
            const parts = { tile: colours.tile, given: colours.givenTile, green: colours.green, face: colours.background };
            const seen = {};
            for (const [part, colour] of Object.entries(parts)) {
                const [cell] = await p.cellsShowing(10, colour);
                assert.ok(cell, `${name}: no cell shows the ${part}`);
                seen[part] = await screenCell(p, cell);
            }
            // The grid: the line left of the first cell's middle.
            const [left, top] = await p.boardOrigin();
            const zoom = await p.boardZoom();
            seen.grid = await screenPixel(p, left, top + 15 * zoom);
            seen.page = rgb(look.background);
            const names = Object.keys(seen);
            for (let i = 0; i < names.length; ++i) {
                for (let j = i + 1; j < names.length; ++j) {
                    const d = distance(seen[names[i]], seen[names[j]]);
                    assert.ok(d > 40, `${name}: ${names[i]} ${seen[names[i]]} and ${names[j]} ${seen[names[j]]} are too alike`);
                }
            }
            await p.page.close();
        });
    }
});

test('without the dark setting the page is light', async () => {
    for (const [name, screen] of Object.entries(screens)) {
        const p = new PageDriver(await browser.openPage('', { ...screen, colorScheme: 'no-preference' }));
        const look = await pageColours(p);
        assert.deepEqual(rgb(look.background), [240, 240, 240], name);
        assert.deepEqual(rgb(look.status), [0, 0, 0], name);
        await p.page.close();
    }
});
