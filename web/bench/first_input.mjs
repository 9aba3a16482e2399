// How soon a fresh load greets the player and answers the first key, on a
// phone-like screen (412 x 915, touch), side by side with a blank page
// served by the same server: at full CPU speed, with the CPU throttled 4x
// and 6x, on a mobile network (150 ms round trip, 1.6 Mbit/s) and with
// both. Each load is a new browser context (no cache, no service worker);
// the loads of the pages take turns, so that other work on the machine
// weighs on all alike.
//
// welcome painted: ms from the navigation to the frame that shows
// "welkom bij de Vullo". first input answered: the key L (or the one
// --key names, or a tap on the element --tap names by its id) is pressed as
// soon as that frame is painted; the ms from the navigation to the frame
// that shows its answer: the page's texts changed (L: in English), or the
// board drawn anew after the key. A page that lost the key (one
// that had not started yet and kept no input) gets it again the moment it
// says it is ready, as a player who tries again would; its time counts from
// the same navigation. The blank page sets the welcome from a one-line
// script and answers the key by setting another text. The last column:
// the bytes the page had on the wire up to its answer (headers included).
//
// The bench hears from the page through bindings only (exposeFunction), and
// asks it nothing while it loads: a question (waitForFunction) would put
// Playwright's own script into the page in the middle of its start.
//
// Usage: node web/bench/first_input.mjs [--runs N] [--only NAME,...] [--key KEY | --tap ID] [SITE ...]
//   SITE: a built site folder (default: VULLO_WEB_DIR, else build-web/site);
//   several are measured side by side, e.g. this build and an older one.
//   NAME: conditions to run (normal, cpu4, cpu6, network, cpu6+network).
//   KEY: the key pressed, as Playwright names it (default l; e.g. ArrowRight, Enter).
//   ID: the element tapped instead (e.g. PaintBox1, hintBtn), at its middle.
import { mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, dirname, join, resolve } from 'node:path';
import { startBrowser } from '../tests/browser/browser.mjs';

const args = process.argv.slice(2);
let runs = 22;
let only = null;
let key = 'l';
let tap = null;
const sites = [];
for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--runs') runs = Number(args[++i]);
    else if (args[i] === '--only') only = args[++i].split(',');
    else if (args[i] === '--key') key = args[++i];
    else if (args[i] === '--tap') tap = args[++i];
    else sites.push(resolve(args[i]));
}
if (!sites.length) sites.push(resolve(process.env.VULLO_WEB_DIR ?? new URL('../../build-web/site', import.meta.url).pathname));
if (!(runs > 0)) {
    console.error('usage: node web/bench/first_input.mjs [--runs N] [--only NAME,...] [--key KEY | --tap ID] [SITE ...]');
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
// welcome and tells the bench (which then presses the key, or taps the
// middle of the element `tapped` names, which it is told), and the frame
// after the page's texts first differ from those it greeted with, or after
// the board is first drawn once the key came. When the page says it is
// ready (html[data-ready]) without having answered, the key, which it had
// been given, was lost: the bench is told to press it again.
function watch({ welcome, tapped }) {
    let greeted = null;
    let answered = false;
    const bench = {};
    window.vulloBench = bench;
    const texts = () => ['msgtext', 'Label2'].map((id) => document.getElementById(id)?.textContent ?? '').join('|');
    const answer = () => {
        if (answered) return;
        answered = true;
        requestAnimationFrame(() => {
            bench.answered = performance.now();
            window.vulloBenchAnswered(bench);
        });
    };
    const canvas = window.CanvasRenderingContext2D?.prototype;
    for (const name of canvas ? ['fillRect', 'fill', 'stroke', 'strokeRect', 'drawImage', 'clearRect'] : []) {
        const draw = canvas[name];
        canvas[name] = function (...a) {
            if (bench.keySeen !== undefined) answer();
            return draw.apply(this, a);
        };
    }
    const observer = new MutationObserver(() => {
        if (greeted === null) {
            if (document.getElementById('msgtext')?.textContent !== welcome) return;
            greeted = texts();
            requestAnimationFrame(() => {
                bench.welcomed = performance.now();
                const r = tapped && document.getElementById(tapped)?.getBoundingClientRect();
                window.vulloBenchWelcomed(r ? [r.left + r.width / 2, r.top + r.height / 2] : null);
            });
            return;
        }
        if (!answered && texts() !== greeted) {
            answer();
        } else if (!answered && bench.keySeen !== undefined && document.documentElement.dataset.ready === 'true'
                   && !bench.lost) {
            bench.lost = true;
            window.vulloBenchLost();
        }
    });
    const seen = () => { bench.keySeen ??= performance.now(); };
    window.addEventListener('keydown', seen, true);
    window.addEventListener('pointerdown', seen, true);
    observer.observe(document, { childList: true, subtree: true, characterData: true, attributes: true,
                                 attributeFilter: ['data-ready'] });
}

const blankPage = '<!DOCTYPE html><html lang="nl"><meta charset="utf-8">'
    + '<meta name="viewport" content="width=device-width, initial-scale=1"><title>Vullo</title>'
    + '<div id="msgtext"></div><script>msgtext.textContent = "welkom bij de Vullo";'
    + 'const answer = () => { msgtext.textContent = "welcome to Vullo"; };'
    + 'addEventListener("keydown", answer); addEventListener("pointerdown", answer);</script></html>\n';

async function load(browser, url, condition) {
    const context = await browser.newContext(phone);
    try {
        await context.addInitScript(watch, { welcome, tapped: tap });
        const page = await context.newPage();
        let where = null;
        const press = () => (tap ? page.touchscreen.tap(...where) : page.keyboard.press(key)).catch(() => {});
        let done;
        let late;
        const answered = new Promise((resolve, reject) => {
            done = resolve;
            late = setTimeout(() => reject(new Error(`no answer within 60 s from ${url}`)), 60_000);
        });
        await page.exposeFunction('vulloBenchWelcomed', (middle) => {
            // The blank page, which has no such element, is tapped in the screen's middle.
            where = middle ?? [phone.viewport.width / 2, phone.viewport.height / 2];
            return press();
        });
        await page.exposeFunction('vulloBenchLost', press);
        await page.exposeFunction('vulloBenchAnswered', (bench) => done(bench));
        const cdp = await context.newCDPSession(page);
        await cdp.send('Emulation.setCPUThrottlingRate', { rate: condition.cpu });
        await cdp.send('Network.enable');
        if (condition.network) await cdp.send('Network.emulateNetworkConditions', condition.network);
        // The bytes on the wire up to the answer, headers included.
        let wire = 0;
        cdp.on('Network.loadingFinished', (e) => { wire += e.encodedDataLength; });
        await page.goto(url, { waitUntil: 'commit' });
        const { welcomed, answered: at, lost } = await answered.finally(() => clearTimeout(late));
        return { welcomed, answered: at, lost: Boolean(lost), wire };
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
    pages.push({ name: sites.length > 1 ? `${basename(dirname(site))}/${basename(site)}` : 'the game',
                 path: `site${i}/` });
});
const browser = await startBrowser(served);
const origin = browser.origin;
try {
    console.log(`${runs} fresh loads of each page per condition, 412 x 915 with touch, `
                + `${tap ? `a tap on ${tap}` : `the key ${key}`}; medians in ms, ratios to the blank page`);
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
