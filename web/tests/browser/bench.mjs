// The hardest 13 x 13 boards solved in the page, through its own solve
// button and slices, against vullo-solve's search time on the same boards.
// Each run loads the page anew, so that the search starts without what an
// earlier one remembered, as each vullo-solve process does. Page and native
// runs take turns, so that other work on the machine weighs on both alike;
// the ratio is the median of the pairs' ratios.
// Usage (after building both): node web/tests/browser/bench.mjs [RUNS]
//
// With greet: the time from the navigation to the frame that shows the
// welcome text, over fresh loads (each in a new browser context: no cache,
// no service worker), and its median; side by side with a blank page that
// sets the same text from a one-line script, served by the same server
// (loads of the two taking turns), and the ratio of the two medians.
// Usage: node web/tests/browser/bench.mjs greet [RUNS]
//
// With keep: what a key that lays or lifts a tile costs the page, the game
// kept in its storage after it included, once the history holds STEPS
// steps (by default each of 0, 1,000, 5,000 and 10,000 on a fresh page):
// the median, mean and slowest of 400 keys, and the sizes of the kept
// snapshot and journal. THROTTLE slows the page's CPU that many times (as
// a slow phone; 1 unless given).
// Usage: node web/tests/browser/bench.mjs keep [STEPS|all] [THROTTLE]
//
// With memory: the page's memory (its JavaScript heap, after a garbage
// collection, and the module's memory) at the start and after SECONDS of
// play (default 60): a key every few milliseconds that lays, lifts, or
// undoes, the game kept after each.
// Usage: node web/tests/browser/bench.mjs memory [SECONDS]
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startBrowser, webDir } from './browser.mjs';
import { PageDriver } from './page_driver.mjs';

const mode = ['greet', 'keep', 'memory'].includes(process.argv[2]) ? process.argv[2] : 'solve';
const greet = mode === 'greet';
const runs = Number(process.argv[mode === 'solve' ? 2 : 3] ?? (greet ? 15 : 7));
const solver = process.env.VULLO_SOLVE;
const boards = [{ name: '13 x 13, no green tile', green: null }, { name: '13 x 13, green on (11, 13)', green: [11, 13] }];
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function pageRun(browser, green) {
    const p = new PageDriver(await browser.openPage());
    for (let i = 0; i < 3; ++i) await p.clickSize('right');
    if (green) await p.drag(green, green);
    // A player's click comes later than a script's: the page has had its
    // half second to settle after loading.
    await p.page.waitForTimeout(500);
    const ms = await p.page.evaluate(() => new Promise((done) => {
        const status = document.getElementById('msgtext');
        let start = 0;
        const observer = new MutationObserver(() => {
            if (/^(geen oplossing|oplossing gevonden)/.test(status.textContent)) {
                observer.disconnect();
                done(performance.now() - start);
            }
        });
        observer.observe(status, { childList: true, characterData: true, subtree: true });
        start = performance.now();
        document.getElementById('solveBtn').click();
    }));
    await p.page.close();
    return ms;
}

function nativeRun(green) {
    const args = ['13', ...(green ? green.map(String) : [])];
    const out = spawnSync(solver, args, { encoding: 'utf8' });
    return Number(out.stdout.match(/ ms=([0-9.]+)/)[1]);
}

// The page notes when the status line first reads the welcome text, at the
// start of the next frame (the one that paints it), in ms since navigation.
function noteGreeting() {
    const observer = new MutationObserver(() => {
        if (document.getElementById('msgtext')?.textContent !== 'welkom bij de Vullo') return;
        observer.disconnect();
        requestAnimationFrame(() => { window.vulloGreetedMs = performance.now(); });
    });
    observer.observe(document, { childList: true, subtree: true, characterData: true });
}

async function greetRun(browser, path) {
    const context = await browser.newContext();
    await context.addInitScript(noteGreeting);
    const page = await context.newPage();
    await page.goto(`${browser.origin}/${path}`);
    const handle = await page.waitForFunction(() => window.vulloGreetedMs);
    const ms = await handle.jsonValue();
    await context.close();
    return ms;
}

// The browser's floor: a page of one line that sets the welcome text.
const blankPage = '<!DOCTYPE html><html lang="nl"><meta charset="utf-8"><title>Vullo</title>'
    + '<div id="msgtext"></div><script>msgtext.textContent = "welkom bij de Vullo";</script></html>\n';

async function benchGreet(browser) {
    const loads = { game: { path: 'site/', times: [] }, blank: { path: 'blank.html', times: [] } };
    // The browser's own start-up, not the pages'.
    for (const { path } of Object.values(loads)) await greetRun(browser, path);
    for (let i = 0; i < runs; ++i) {
        for (const load of Object.values(loads)) load.times.push(await greetRun(browser, load.path));
    }
    console.log(`welcome text shown, ${runs} fresh loads each, ms since navigation:`);
    for (const [name, { times }] of Object.entries(loads)) {
        const sorted = [...times].sort((a, b) => a - b);
        console.log(`${(name === 'game' ? 'the game' : 'blank page').padEnd(10)}  median ${median(times).toFixed(1).padStart(6)}  `
                    + `fastest ${sorted[0].toFixed(1).padStart(6)}  slowest ${sorted[runs - 1].toFixed(1).padStart(6)}`
                    + `  all: ${times.map((t) => t.toFixed(0)).join(' ')}`);
    }
    console.log(`ratio of the medians, game / blank page: ${(median(loads.game.times) / median(loads.blank.times)).toFixed(2)}`);
}

// Keys as the page gets them, handled at once: Shift+Right on (1, 1) lays
// a tile, Delete lifts it; ms of each of the last `timed`.
function layAndLiftKeys([steps, timed]) {
    const key = (i) => new KeyboardEvent('keydown', i % 2 ? { key: 'Delete' } : { key: 'ArrowRight', shiftKey: true });
    document.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowRight' }));  // shows the cursor on (1, 1)
    for (let i = 0; i < steps; ++i) document.dispatchEvent(key(i));
    const times = [];
    for (let i = steps; i < steps + timed; ++i) {
        const start = performance.now();
        document.dispatchEvent(key(i));
        times.push(performance.now() - start);
    }
    const length = (key) => localStorage.getItem(key)?.length ?? 0;
    return { times, kept: length('vullo.game'), journal: length('vullo.game.journal') };
}

async function keepRun(browser, steps, throttle) {
    const p = new PageDriver(await browser.openPage());
    const cdp = await p.page.context().newCDPSession(p.page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
    const { times, kept, journal } = await p.page.evaluate(layAndLiftKeys, [steps, 400]);
    const sorted = [...times].sort((a, b) => a - b);
    const mean = times.reduce((a, b) => a + b, 0) / times.length;
    console.log(`${String(steps).padStart(6)} steps  median ${median(times).toFixed(2).padStart(6)} ms  `
                + `mean ${mean.toFixed(2).padStart(6)} ms  slowest ${sorted[sorted.length - 1].toFixed(2).padStart(6)} ms  `
                + `snapshot ${kept} bytes, journal ${journal} bytes`);
    await p.page.close();
}

async function benchKeep(browser) {
    const asked = process.argv[3];
    const throttle = Number(process.argv[4] ?? 1);
    console.log(`a key that lays or lifts a tile, kept after it, CPU slowed ${throttle}x:`);
    for (const steps of asked && asked !== 'all' ? [Number(asked)] : [0, 1_000, 5_000, 10_000]) {
        await keepRun(browser, steps, throttle);
    }
}

// Notes the module's memory as the page instantiates it.
function watchModuleMemory() {
    const instantiate = WebAssembly.instantiate;
    const note = (result) => {
        const exports = (result.instance ?? result).exports;
        window.moduleMemory = Object.values(exports).find((e) => e instanceof WebAssembly.Memory);
        return result;
    };
    WebAssembly.instantiate = (...args) => instantiate(...args).then(note);
    const streaming = WebAssembly.instantiateStreaming;
    if (streaming) WebAssembly.instantiateStreaming = (...args) => streaming(...args).then(note);
}

// Keys for `ms` milliseconds, a few at a time between two tasks.
function playFor(ms) {
    const keys = [{ key: 'ArrowRight', shiftKey: true }, { key: 'Delete' }, { key: 'ArrowRight', shiftKey: true },
                  { key: 'z', ctrlKey: true }, { key: 'ArrowDown' }];
    document.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowRight' }));
    const end = performance.now() + ms;
    let i = 0;
    return new Promise((done) => {
        const some = () => {
            for (let k = 0; k < 5; ++k) document.dispatchEvent(new KeyboardEvent('keydown', keys[i++ % keys.length]));
            if (performance.now() < end) setTimeout(some, 4);
            else done(i);
        };
        some();
    });
}

async function benchMemory(browser) {
    const seconds = Number(process.argv[3] ?? 60);
    const context = await browser.newContext();
    await context.addInitScript(watchModuleMemory);
    const page = await context.newPage();
    await page.goto(`${browser.origin}/`);
    await page.waitForSelector('html[data-ready="true"]');
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    const measure = async () => {
        await cdp.send('HeapProfiler.collectGarbage');
        const { metrics } = await cdp.send('Performance.getMetrics');
        const metric = (name) => metrics.find((m) => m.name === name)?.value ?? NaN;
        const moduleBytes = await page.evaluate(() => window.moduleMemory?.buffer.byteLength ?? NaN);
        return { js: metric('JSHeapUsedSize'), module: moduleBytes, listeners: metric('JSEventListeners') };
    };
    const mib = (b) => (b / 1048576).toFixed(1);
    const start = await measure();
    const keys = await page.evaluate(playFor, seconds * 1000);
    const end = await measure();
    console.log(`${keys} keys in ${seconds} s of play:`);
    for (const [name, what] of [['JavaScript heap', 'js'], ["module's memory", 'module']]) {
        console.log(`${name.padEnd(16)} start ${mib(start[what]).padStart(6)} MiB  end ${mib(end[what]).padStart(6)} MiB  `
                    + `ratio ${(end[what] / start[what]).toFixed(2)}`);
    }
    console.log(`event listeners  start ${start.listeners}  end ${end.listeners}`);
    await context.close();
}

async function benchSolve(browser) {
    console.log(`${runs} runs each, medians in ms`);
    console.log('board                           page    vullo-solve   ratio');
    const haveSolver = solver && existsSync(solver);
    for (const b of boards) {
        const inPage = [], native = [], ratios = [];
        for (let i = 0; i < runs; ++i) {
            inPage.push(await pageRun(browser, b.green));
            native.push(haveSolver ? nativeRun(b.green) : NaN);
            ratios.push(inPage[i] / native[i]);
        }
        const [p, n, r] = [median(inPage), median(native), median(ratios)];
        console.log(`${b.name.padEnd(30)} ${p.toFixed(1).padStart(6)} ${n.toFixed(1).padStart(13)} ${r.toFixed(2).padStart(7)}`);
    }
}

// For greet, one server serves the site (under site/) and the blank page beside it.
const served = greet ? mkdtempSync(join(tmpdir(), 'vullo-greet-')) : webDir;
if (greet) {
    symlinkSync(webDir, join(served, 'site'));
    writeFileSync(join(served, 'blank.html'), blankPage);
}
const browser = await startBrowser(served);
try {
    await ({ greet: benchGreet, keep: benchKeep, memory: benchMemory, solve: benchSolve }[mode])(browser);
} finally {
    await browser.close();
    if (greet) rmSync(served, { recursive: true });
}
