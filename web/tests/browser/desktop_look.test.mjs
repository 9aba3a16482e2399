// The desktop page (a mouse, no touch, the light look) pixel for pixel as
// it was before the page learnt a phone layout and a dark look: those live
// in rules of their own and must leave it untouched. The references in
// reference/ were taken from that page; VULLO_WRITE_REFERENCE=1 takes them
// anew from the page under test. Text is drawn by the system's fonts and
// the browser's own rasteriser, so the comparison is made only under the
// Chromium version that took the references (reference/chromium.txt).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startBrowser } from './browser.mjs';
import { PageDriver } from './page_driver.mjs';

const referenceDir = new URL('./reference/', import.meta.url).pathname;
const writing = process.env.VULLO_WRITE_REFERENCE === '1';

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser?.close(); });

const desktop = (width, height, deviceScaleFactor = 1) => ({ viewport: { width, height }, deviceScaleFactor, colorScheme: 'light' });

// Each case: the screen, and what is done before the picture is taken.
const cases = {
    'start 800 x 600': { screen: desktop(800, 600), play: async () => {} },
    'start 1280 x 800 at ratio 2': { screen: desktop(1280, 800, 2), play: async () => {} },
    // Narrower than the window: the whole window scaled to the width.
    'start 400 x 700 at ratio 1.5': { screen: desktop(400, 700, 1.5), play: async () => {} },
    'played 800 x 600': {
        screen: desktop(800, 600),
        play: async (p) => {
            await p.drag([1, 1], [2, 1]);
            await p.page.click('#CheckBox1');
            await p.page.keyboard.press('m');
            await p.page.keyboard.press('ArrowDown');
            await p.page.mouse.move(700, 550);
        },
    },
    'size selector focused 800 x 600': {
        screen: desktop(800, 600),
        play: async (p) => {
            await p.page.keyboard.press('Tab');
            await p.page.keyboard.press('ArrowUp');
        },
    },
};

test('the desktop page looks as it did before the phone layout, pixel for pixel', async (t) => {
    const version = (await browser.version()).trim();
    if (writing) writeFileSync(join(referenceDir, 'chromium.txt'), `${version}\n`);
    const made = readFileSync(join(referenceDir, 'chromium.txt'), 'utf8').trim();
    if (made !== version) {
        t.skip(`the references come from Chromium ${made}, this is ${version}`);
        return;
    }
    for (const [name, { screen, play }] of Object.entries(cases)) {
        await t.test(name, async () => {
            const p = new PageDriver(await browser.openPage('', screen));
            await play(p);
            const shot = await p.page.screenshot({ fullPage: true });
            await p.page.close();
            const file = join(referenceDir, `${name.replaceAll(' ', '_')}.png`);
            if (writing) {
                writeFileSync(file, shot);
                return;
            }
            if (!shot.equals(readFileSync(file))) {
                const kept = join(mkdtempSync(join(tmpdir(), 'vullo-look-')), 'actual.png');
                writeFileSync(kept, shot);
                assert.fail(`${name} differs from ${file} (this page's picture: ${kept})`);
            }
        });
    }
});
