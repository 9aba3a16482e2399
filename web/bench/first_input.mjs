// How soon a fresh load greets the player and answers the first key, on a
// phone-like screen (412 x 915, touch), side by side with a blank page
// served by the same server: at full CPU speed, with the CPU throttled 4x
// and 6x, on a mobile network (150 ms round trip, 1.6 Mbit/s) and with
// both. Each load is a new browser context (no cache, no service worker);
// the loads of the pages take turns, so that other work on the machine
// weighs on all alike.
//
// welcome painted: ms from the navigation to the frame that shows
// "welkom bij de Vullo". first input answered: the key L is pressed as soon
// as that frame is painted; the ms from the navigation to the frame that
// shows its answer (the texts in English). A page that lost the key (one
// that had not started yet and kept no input) gets it again the moment it
// says it is ready, as a player who tries again would; its time counts from
// the same navigation. The blank page sets the welcome from a one-line
// script and answers the key by setting another text. The last column:
// the bytes the page had on the wire up to its answer (headers included).
//
// Usage: node web/bench/first_input.mjs [--runs N] [--only NAME,...] [SITE ...]
//   SITE: a built site folder (default: VULLO_WEB_DIR, else build-web/site);
//   several are measured side by side, e.g. this build and an older one.
//   NAME: conditions to run (normal, cpu4, cpu6, network, cpu6+network).
import { mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, dirname, join, resolve } from 'node:path';
import { startBrowser } from '../tests/browser/browser.mjs';

const args = process.argv.slice(2);
let runs = 22;
let only = null;
const sites = [];
for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--runs') runs = Number(args[++i]);
    else if (args[i] === '--only') only = args[++i].split(',');
    else sites.push(resolve(args[i]));
}
if (!sites.length) sites.push(resolve(process.env.VULLO_WEB_DIR ?? new URL('../../build-web/site', import.meta.url).pathname));
if (!(runs > 0)) {
    console.error('usage: node web/bench/first_input.mjs [--runs N] [--only NAME,...] [SITE ...]');
    process.exit(2);
}

const mobileNetwork = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };
const conditions = [
    { name: 'normal', cpu: 1 },
    { name: 'cpu4', cpu: 4 },
    { name: 'cpu6', cpu: 6 },
    { name: 'network', cpu: 1, network: mobileNetwork },
    { name: 'cpu6+network', cpu: 6, network: mobileNetwork },
].filter((c) => !only || only.includes(c.name));

const phone = { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
const welcome = 'welkom bij de Vullo';

// In the page, from its first line on: notes the frame that shows the
// welcome and tells the bench (which then presses the key), and the frame
// after the page's texts first differ from those it greeted with. When the
// page says it is ready (html[data-ready]) without having answered, the
// key, which it had been given, was lost: the bench is told to press it again.
function watch(welcome) {
    let greeted = null;
    let answered = false;
    const texts = () => ['msgtext', 'Label2'].map((id) => document.getElementById(id)?.textContent ?? '').join('|');
    const observer = new MutationObserver(() => {
        if (greeted === null) {
            if (document.getElementById('msgtext')?.textContent !== welcome) return;
            greeted = texts();
            requestAnimationFrame(() => {
                window.vulloBench.welcomed = performance.now();
                window.vulloBenchWelcomed();
            });
            return;
        }
        if (!answered && texts() !== greeted) {
            answered = true;
            requestAnimationFrame(() => { window.vulloBench.answered = performance.now(); });
        } else if (!answered && window.vulloBench.keySeen && document.documentElement.dataset.ready === 'true'
                   && !window.vulloBench.lost) {
            window.vulloBench.lost = true;
            window.vulloBenchLost();
        }
    });
    window.vulloBench = {};
    window.addEventListener('keydown', () => { window.vulloBench.keySeen ??= performance.now(); }, true);
    observer.observe(document, { childList: true, subtree: true, characterData: true, attributes: true,
                                 attributeFilter: ['data-ready'] });
}

const blankPage = '<!DOCTYPE html><html lang="nl"><meta charset="utf-8">'
    + '<meta name="viewport" content="width=device-width, initial-scale=1"><title>Vullo</title>'
    + '<div id="msgtext"></div><script>msgtext.textContent = "welkom bij de Vullo";'
    + 'addEventListener("keydown", () => { msgtext.textContent = "welcome to Vullo"; });</script></html>\n';

async function load(browser, url, condition) {
    const context = await browser.newContext(phone);
    try {
        await context.addInitScript(watch, welcome);
        const page = await context.newPage();
        const press = () => page.keyboard.press('l').catch(() => {});
        await page.exposeFunction('vulloBenchWelcomed', press);
        await page.exposeFunction('vulloBenchLost', press);
        const cdp = await context.newCDPSession(page);
        await cdp.send('Emulation.setCPUThrottlingRate', { rate: condition.cpu });
        await cdp.send('Network.enable');
        if (condition.network) await cdp.send('Network.emulateNetworkConditions', condition.network);
        // The bytes on the wire up to the answer, headers included.
        let wire = 0;
        cdp.on('Network.loadingFinished', (e) => { wire += e.encodedDataLength; });
        await page.goto(url, { waitUntil: 'commit' });
        const done = await page.waitForFunction(() => window.vulloBench?.answered && window.vulloBench,
                                                null, { timeout: 60_000, polling: 50 });
        const { welcomed, answered, lost } = await done.jsonValue();
        return { welcomed, answered, lost: Boolean(lost), wire };
    } finally {
        await context.close();
    }
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// One server for all: the blank page beside each site, each site in a folder of its own.
const served = mkdtempSync(join(tmpdir(), 'vullo-first-input-'));
writeFileSync(join(served, 'blank.html'), blankPage);
const pages = [{ name: 'blank page', path: 'blank.html' }];
sites.forEach((site, i) => {
    symlinkSync(site, join(served, `site${i}`));
    pages.push({ name: sites.length > 1 ? `${basename(dirname(dirname(site)))}/${basename(dirname(site))}` : 'the game',
                 path: `site${i}/` });
});
const browser = await startBrowser(served);
const origin = browser.origin;
try {
    console.log(`${runs} fresh loads of each page per condition, 412 x 915 with touch; medians in ms, ratios to the blank page`);
    console.log(`${'condition'.padEnd(13)} | ${'page'.padEnd(22)} | welcome painted        | first input answered   `
                + '| keys lost | KB on the wire');
    for (const condition of conditions) {
        // The browser's own start-up, not the pages'.
        for (const p of pages) await load(browser, `${origin}/${p.path}`, condition);
        const times = pages.map(() => []);
        for (let r = 0; r < runs; ++r) {
            for (const [i, p] of pages.entries()) times[i].push(await load(browser, `${origin}/${p.path}`, condition));
        }
        const blank = { welcomed: median(times[0].map((t) => t.welcomed)), answered: median(times[0].map((t) => t.answered)) };
        for (const [i, p] of pages.entries()) {
            const w = median(times[i].map((t) => t.welcomed));
            const a = median(times[i].map((t) => t.answered));
            const lost = times[i].filter((t) => t.lost).length;
            const kb = median(times[i].map((t) => t.wire)) / 1024;
            const cell = (ms, base) => `${ms.toFixed(0).padStart(6)} ms ${(ms / base).toFixed(2).padStart(5)}x`.padEnd(22);
            console.log(`${condition.name.padEnd(13)} | ${p.name.padEnd(22)} | ${cell(w, blank.welcomed)} | `
                        + `${cell(a, blank.answered)} | ${`${lost}/${runs}`.padEnd(9)} | ${kb.toFixed(1).padStart(6)}`);
        }
    }
} finally {
    await browser.close();
    rmSync(served, { recursive: true });
}
