// The page on a phone: small screens, touch alone, a device pixel ratio of 3.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './browser.mjs';
import { PageDriver, colours } from './page_driver.mjs';

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser?.close(); });

const phone = (width, height) => ({ viewport: { width, height }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
const phones = { '360 x 640': phone(360, 640), '390 x 844': phone(390, 844) };

async function open(options, query = '') {
    return new PageDriver(await browser.openPage(query, options));
}

// Whether the page navigates within a while after what act() does.
async function navigatesOn(page, act) {
    const navigated = page.waitForEvent('framenavigated', { timeout: 3000 }).then(() => true, () => false);
    await act();
    return navigated;
}

test('no sideways swipe leaves the game, in either direction, or pans the page', async () => {
    const context = await browser.newContext(phone(360, 640));
    const page = await context.newPage();
    // A page before the game and one after it, so that both swipes have somewhere to go.
    await page.goto(`${browser.origin}/help/index.html`);
    await page.goto(`${browser.origin}/`);
    await page.goto(`${browser.origin}/help/help.html`);
    await page.goBack();
    await page.waitForSelector('html[data-ready="true"]');
    const p = new PageDriver(page);
    await p.drag([1, 1], [2, 1]);
    assert.equal(await p.status(), 'zet 1 / 33');
    for (const [from, to] of [[[10, 400], [300, 400]], [[350, 400], [20, 400]], [[10, 150], [300, 150]]]) {
        assert.equal(await navigatesOn(page, () => p.swipe(from, to)), false, `swipe ${from} -> ${to}`);
        assert.equal(page.url(), `${browser.origin}/`);
        assert.equal(await p.status(), 'zet 1 / 33');
        assert.equal(await page.evaluate(() => window.scrollX), 0);
    }
    await context.close();
});

test('the page scrolls up and down where it is taller than the screen, but not under a finger laying a tile', async () => {
    const p = await open(phone(640, 360));
    const scrollY = () => p.page.evaluate(() => window.scrollY);
    // Down the board: a vertical tile, and the page stays where it is.
    const [left, top] = await p.boardOrigin();
    await p.swipe([left + 45, top + 15], [left + 45, top + 75]);
    await p.waitForStatus('zet 1 / 33');
    assert.equal(await scrollY(), 0);
    // Beside the board the same swipe upwards scrolls the page.
    await p.swipe([560, 300], [560, 60]);
    await p.page.waitForFunction(() => window.scrollY > 0);
    await p.page.close();
});
