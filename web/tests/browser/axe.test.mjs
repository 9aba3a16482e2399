// The page checked by axe-core, the accessibility standard's own checker,
// in headless Chromium: at a desktop's and a phone's size, light and dark,
// in either language, with a puzzle in play, the record's view open and the
// day's result card open. No WCAG 2.1 A or AA rule and no best practice may
// fail, save one: on the desktop layout the window's own button colours
// (red, blue, green and magenta on grey) stay as the window has them, and
// only those texts are left out of the contrast rule there.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { existsSync } from 'node:fs';
import { startBrowser } from './browser.mjs';
import { PageDriver, tilesToLay } from './page_driver.mjs';

const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const tags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'];
// The window's coloured texts, as it draws them.
const windowColours = ['#clearBtn', '#solveBtn', '#stopBtn', '#CheckBox1label', '#helpBtn'];

const screens = {
    desktop: { viewport: { width: 1280, height: 800 } },
    phone: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
};

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser?.close(); });

// What axe finds on the page as it is now, one line a rule and node.
async function violations(page, desktop) {
    if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ path: axePath });
    const found = await page.evaluate(async ({ tags, skip }) => {
        const result = await window.axe.run(
            { exclude: [] },
            { runOnly: { type: 'tag', values: tags }, resultTypes: ['violations'] },
        );
        return result.violations.flatMap((v) => v.nodes
            .filter((n) => !(v.id === 'color-contrast' && n.target.some((t) => skip.includes(String(t)))))
            .map((n) => `${v.id}: ${n.target.join(' ')}: ${n.failureSummary?.split('\n').slice(0, 2).join(' ')}`));
    }, { tags, skip: desktop ? windowColours : [] });
    return found;
}

async function check(p, desktop, what, problems) {
    for (const line of await violations(p.page, desktop)) problems.push(`${what}: ${line}`);
}

// Puts the page in the other language, as the key L does.
async function switchLanguage(p, want) {
    await p.page.evaluate(() => document.getElementById('langBtn').click());
    await p.page.waitForFunction((tag) => document.documentElement.lang === tag, want);
}

const solver = process.env.VULLO_SOLVE;
for (const [screen, size] of Object.entries(screens)) {
    for (const colorScheme of ['light', 'dark']) {
        test(`axe finds nothing at the ${screen}'s size, ${colorScheme}, in both languages`,
             { skip: !(solver && existsSync(solver)) && 'vullo-solve not built' }, async () => {
            const desktop = screen === 'desktop';
            const p = new PageDriver(await browser.openPage('', { ...size, colorScheme }));
            const problems = [];
            for (const lang of ['nl', 'en']) {
                if (lang !== 'nl') await switchLanguage(p, lang);
                await p.page.evaluate(() => document.getElementById('puzzleBtn').click());
                await p.page.waitForFunction(() => document.documentElement.classList.contains('inPuzzle'));
                await check(p, desktop, `${lang}, a puzzle in play`, problems);
                await p.page.evaluate(() => document.getElementById('statsBtn').click());
                await p.page.waitForSelector('#recordView[open]');
                await check(p, desktop, `${lang}, the record`, problems);
                await p.page.evaluate(() => document.getElementById('recordClose').click());
            }
            // The day's puzzle solved: its card, in English, then in Dutch.
            const today = await p.page.evaluate(() => new Date().toISOString().slice(0, 10));
            await p.page.evaluate(() => document.getElementById('dailyBtn').click());
            await p.waitForStatus(`puzzle of the day ${today}`);
            for (const [x, y, across] of tilesToLay(today)) {
                const to = across ? [x + 1, y] : [x, y + 1];
                await (desktop ? p.drag([x, y], to) : p.touchDrag([x, y], to));
            }
            await p.page.waitForSelector('#resultCard[open]');
            await check(p, desktop, 'en, the result card', problems);
            await switchLanguage(p, 'nl');
            await check(p, desktop, 'nl, the result card', problems);
            assert.deepEqual(problems, []);
            await p.page.close();
        });
    }
}
