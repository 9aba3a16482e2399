// The page's memory over minutes of continuous play, on a phone-like
// screen (412 x 915, touch) and on the desktop, each in a fresh browser
// context. Play goes round a realistic mix: new puzzles of several sizes
// and levels, tiles laid by keys and by drags (a finger's on the phone),
// lifted, runs of undo and redo, hints up to a solved puzzle, the day's
// puzzle, the language switched, the help opened and closed, the record
// opened and closed, a board cleared.
//
// Sampled after the load has settled and then every EVERY seconds, each
// after two garbage collections: the resident memory (RSS and PSS, from
// /proc; and its private part) of the renderer process that runs the page (found once, as the
// one that grows when the page fills 64 MiB), the JavaScript heap in use (CDP
// Performance.getMetrics), the module's memory (its WebAssembly.Memory's
// buffer), and the page's DOM nodes and event listeners. Printed: a table
// per screen with each figure's ratio to the start.
//
// The input goes through the browser's input (CDP), and the page is asked
// what it shows through a fixed set of expressions in its main world, not
// through playwright's selectors, waits and clicks: those run playwright's
// injected scripts in the page, whose compiled code would count in the
// heap measured (about 0.25 MiB more over the first minute).
//
// Usage: node web/bench/memory.mjs [--minutes N] [--every SECONDS] [--only phone|desktop] [--trace] [SITE]
//   --trace: also prints each key or drag after which the module's memory grew.
//   SITE: a built site folder (the first named; default: VULLO_WEB_DIR, else build-web/site).
//   Linux only (the renderer's memory is read from /proc).
import { readdirSync, readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { startBrowser } from '../tests/browser/browser.mjs';

const args = process.argv.slice(2);
let minutes = 5;
let every = 30;
let only = null;
let site = null;
let trace = false;
for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--minutes') minutes = Number(args[++i]);
    else if (args[i] === '--every') every = Number(args[++i]);
    else if (args[i] === '--only') only = args[++i].split(',');
    else if (args[i] === '--trace') trace = true;
    else site ??= resolve(args[i]);
}
site ??= resolve(process.env.VULLO_WEB_DIR ?? new URL('../../build-web/site', import.meta.url).pathname);
if (!(minutes > 0) || !(every > 0)) {
    console.error('usage: node web/bench/memory.mjs [--minutes N] [--every SECONDS] [--only phone|desktop] [--trace] [SITE]');
    process.exit(2);
}

const screens = [
    { name: 'phone', options: { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true } },
    { name: 'desktop', options: { viewport: { width: 800, height: 600 } } },
].filter((s) => !only || only.includes(s.name));

const mib = (b) => (b / 1048576).toFixed(1);

// --- the renderer's memory, from /proc ------------------------------------------
const procStat = (pid) => {
    try {
        // The parent's pid is the 2nd field after the command's closing parenthesis.
        const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
        return Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
    } catch {
        return null;
    }
};
// The renderer processes of the Chromium this bench started (those whose
// ancestors include this node process; other Chromiums may run beside it).
function renderers() {
    const found = [];
    for (const entry of readdirSync('/proc')) {
        if (!/^\d+$/.test(entry)) continue;
        let cmdline;
        try {
            cmdline = readFileSync(`/proc/${entry}/cmdline`, 'utf8');
        } catch {
            continue;
        }
        if (!cmdline.includes('--type=renderer')) continue;
        for (let pid = Number(entry), hops = 0; pid > 1 && hops < 8; ++hops) {
            pid = procStat(pid);
            if (pid === process.pid) {
                found.push(Number(entry));
                break;
            }
        }
    }
    return found;
}
// RSS, PSS and private (USS) bytes of a process, or null once it is gone.
// PSS shares each page among the processes that map it, so it moves when
// other renderers (a help page's) come and go; the private bytes do not.
function residentMemory(pid) {
    try {
        const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
        const kib = (name) => Number(new RegExp(`^${name}:\\s+(\\d+) kB`, 'm').exec(rollup)?.[1] ?? NaN) * 1024;
        return { rss: kib('Rss'), pss: kib('Pss'), own: kib('Private_Clean') + kib('Private_Dirty') };
    } catch {
        return null;
    }
}

// --- in the page -------------------------------------------------------------------
// Notes the module's memory as the page instantiates it.
function watchModuleMemory() {
    const note = (result) => {
        const exports = (result.instance ?? result).exports;
        window.vulloBenchMemory = Object.values(exports).find((e) => e instanceof WebAssembly.Memory);
        return result;
    };
    const instantiate = WebAssembly.instantiate;
    WebAssembly.instantiate = (...a) => instantiate(...a).then(note);
    const streaming = WebAssembly.instantiateStreaming;
    if (streaming) WebAssembly.instantiateStreaming = (...a) => streaming(...a).then(note);
}

// The page asked through CDP's Runtime.evaluate in its main world, with a
// fixed set of expressions: playwright's own queries (selectors, waits,
// clicks) run its injected scripts in the page, whose code and objects
// would count in the heap measured here.
class PageQueries {
    constructor(cdp) {
        this.cdp = cdp;
    }

    async value(expression) {
        const { result, exceptionDetails } = await this.cdp.send('Runtime.evaluate',
                                                                 { expression, returnByValue: true, awaitPromise: true });
        if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.text}`);
        return result.value;
    }

    // Until no search and no puzzle being made is at work on the board, and two frames after.
    async settled() {
        const deadline = Date.now() + 120_000;
        while (await this.value("document.getElementById('boardCells').getAttribute('aria-busy') === 'true'")) {
            if (Date.now() > deadline) throw new Error('the board stays busy');
            await new Promise((done) => setTimeout(done, 20));
        }
        await this.value('new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))');
    }

    async until(expression) {
        const deadline = Date.now() + 60_000;
        while (!(await this.value(expression))) {
            if (Date.now() > deadline) throw new Error(`never: ${expression}`);
            await new Promise((done) => setTimeout(done, 20));
        }
    }

    dim() {
        return this.value("Number(document.getElementById('dimlabel').getAttribute('aria-valuenow'))");
    }

    inPuzzle() {
        return this.value("document.documentElement.classList.contains('inPuzzle')");
    }

    status() {
        return this.value("document.getElementById('msgtext').textContent");
    }

    isOpen(id) {
        return this.value(`document.getElementById('${id}').open`);
    }

    // The middle of an element, scrolled into view, in the viewport's CSS pixels.
    async middle(id) {
        const r = await this.value(`((e) => { e.scrollIntoView({ block: 'nearest' }); const { x, y, width, height } = e.getBoundingClientRect();`
                                   + ` return { x, y, width, height }; })(document.getElementById('${id}'))`);
        return { x: r.x + r.width / 2, y: r.y + r.height / 2, box: r };
    }
}

// --- play ----------------------------------------------------------------------------
const sizes = [5, 7, 8, 10, 4, 11, 7, 13];
const cellPitch = 30;
// A small random generator of its own, so that every run plays alike.
let seed = 12345;
const random = (n) => {
    seed = (seed * 1103515245 + 12345) % 2 ** 31;
    return seed % n;
};

// Input as a player gives it, through the browser's input (CDP), the page
// asked only through PageQueries.
class Player {
    constructor(page, cdp, phone) {
        this.page = page;
        this.cdp = cdp;
        this.ask = new PageQueries(cdp);
        this.phone = phone;
        this.round = 0;
        this.actions = 0;
        this.lastTouch = 0;
    }

    async key(name, times = 1) {
        for (let i = 0; i < times; ++i) {
            await this.page.keyboard.press(name);
            ++this.actions;
            if (trace) await this.traced(name);
        }
    }

    // With --trace: each action after which the module's memory is larger.
    async traced(what) {
        const now = await this.ask.value('window.vulloBenchMemory?.buffer.byteLength ?? 0');
        if (this.wasm && now > this.wasm) {
            console.log(`round ${this.round}, ${what}: the module's memory ${mib(this.wasm)} -> ${mib(now)} MiB, `
                        + `status "${await this.ask.status()}"`);
        }
        this.wasm = now;
    }

    touch(type, points) {
        return this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    }

    // A click, or on the phone a tap: a moment after the last swipe, which
    // Chromium would otherwise take it for the end of.
    async press(id) {
        const { x, y } = await this.ask.middle(id);
        if (!this.phone) return this.page.mouse.click(x, y);
        const wait = this.lastTouch + 700 - Date.now();
        if (wait > 0) await new Promise((done) => setTimeout(done, wait));
        await this.touch('touchStart', [{ x, y }]);
        await this.touch('touchEnd', []);
    }

    // A drag from the middle of one cell to another's, a mouse's or a finger's.
    async drag([x0, y0], [x1, y1]) {
        const { box } = await this.ask.middle('PaintBox1');
        const zoom = box.width / (cellPitch * (await this.ask.dim()) + 1);
        const at = (x, y) => ({ x: box.x + ((x - 1) * cellPitch + 15) * zoom, y: box.y + ((y - 1) * cellPitch + 15) * zoom });
        const [a, b] = [at(x0, y0), at(x1, y1)];
        if (this.phone) {
            await this.touch('touchStart', [a]);
            for (let i = 1; i <= 4; ++i) await this.touch('touchMove', [{ x: a.x + (b.x - a.x) * i / 4, y: a.y + (b.y - a.y) * i / 4 }]);
            await this.touch('touchEnd', []);
            this.lastTouch = Date.now();
        } else {
            await this.page.mouse.move(a.x, a.y);
            await this.page.mouse.down();
            await this.page.mouse.move(b.x, b.y, { steps: 3 });
            await this.page.mouse.up();
        }
        ++this.actions;
        if (trace) await this.traced(`drag ${x0},${y0}`);
    }

    async toSize(want) {
        for (let now = await this.ask.dim(); now !== want; now = await this.ask.dim()) {
            await this.key(now < want ? 'PageDown' : 'PageUp');
            await this.ask.settled();
        }
    }

    async newPuzzle(size) {
        await this.toSize(size);
        // Level 3 only on the smaller boards, where it is made quickly.
        await this.key(size <= 8 && random(2) ? 'Shift+N' : 'n');
        await this.ask.settled();
    }

    // Tiles laid and lifted from the keyboard's cursor.
    async keys(size) {
        await this.key('ArrowRight');
        for (let i = 0; i < 12; ++i) {
            const way = ['ArrowRight', 'ArrowDown', 'ArrowLeft', 'ArrowUp'][random(4)];
            await this.key(way, 1 + random(Math.max(1, size - 3)));
            await this.key(`Shift+${['ArrowRight', 'ArrowDown'][random(2)]}`);
            if (random(3) === 0) await this.key('Delete');
        }
    }

    // Tiles laid by drags.
    async drags(size) {
        for (let i = 0; i < 6; ++i) {
            const x = 1 + random(size - 2), y = 1 + random(size - 2);
            await this.drag([x, y], random(2) ? [x + 2, y] : [x, y + 2]);
        }
    }

    async undoRedo() {
        await this.key('Control+z', 10 + random(20));
        await this.key('Control+y', 5 + random(20));
        await this.key('Control+z', random(10));
    }

    // Hints until the puzzle is solved (a hint lays a tile every few presses).
    async solveByHints() {
        for (let i = 0; i < 400 && (await this.ask.inPuzzle()); ++i) {
            await this.key('h');
            if (/^(Gefeliciteerd|Congratulations)/.test(await this.ask.status())) break;
        }
        await this.ask.settled();
    }

    async help() {
        const opened = this.page.context().waitForEvent('page');
        await this.key('F1');
        const help = await opened;
        await help.waitForLoadState('load').catch(() => {});
        await help.close();
    }

    async record() {
        await this.key('s');
        await this.ask.until("document.getElementById('recordView').open");
        await this.press('recordClose');
        await this.ask.until("!document.getElementById('recordView').open");
    }

    // The day's result card, if the daily was finished, is closed.
    async closeCard() {
        if (!(await this.ask.isOpen('resultCard'))) return;
        await this.press('resultClose');
        await this.ask.until("!document.getElementById('resultCard').open");
    }

    // One round of play: a puzzle of the next size, played, partly undone,
    // then solved by hints; now and then the rest.
    async playRound() {
        const size = sizes[this.round % sizes.length];
        await this.newPuzzle(size);
        await this.keys(size);
        await this.drags(size);
        await this.undoRedo();
        await this.key('m', 2);
        await this.key('c', 2);
        await this.newPuzzle(size);
        await this.keys(size);
        await this.undoRedo();
        // The hints solve the smaller ones; the larger are left.
        if (size <= 8) await this.solveByHints();
        if (this.round % 3 === 0) await this.key('l');
        if (this.round % 4 === 1) await this.record();
        // Every help page opened runs in the page's renderer (the same site)
        // and leaves about 0.3 MiB there once closed, as a tab opened on it
        // by hand does (0.1 MiB): Chromium's, not the page's. A player opens
        // it now and then, not every few seconds.
        if (this.round % 25 === 2) await this.help();
        if (this.round % 6 === 3) {
            await this.key('d');
            await this.ask.settled();
            await this.solveByHints();
        }
        await this.closeCard();
        await this.ask.settled();
        ++this.round;
    }
}

// --- a run -------------------------------------------------------------------------
async function sample(cdp, ask, pid) {
    await cdp.send('HeapProfiler.collectGarbage');
    await cdp.send('HeapProfiler.collectGarbage');
    const { metrics } = await cdp.send('Performance.getMetrics');
    const metric = (name) => metrics.find((m) => m.name === name)?.value ?? NaN;
    const wasm = await ask.value('window.vulloBenchMemory?.buffer.byteLength ?? NaN');
    const { rss, pss, own } = residentMemory(pid) ?? { rss: NaN, pss: NaN, own: NaN };
    return { rss, pss, own, js: metric('JSHeapUsedSize'), wasm, nodes: metric('Nodes'), listeners: metric('JSEventListeners') };
}

// The renderer that runs the page: of this Chromium's renderers, the one
// whose resident memory grows by the 64 MiB the page fills and lets go.
async function pageRenderer(ask) {
    const before = new Map(renderers().map((pid) => [pid, residentMemory(pid)?.rss ?? 0]));
    await ask.value('window.vulloBenchBlock = new Uint8Array(64 << 20).fill(1), 0');
    let grown = null;
    for (const [pid, rss] of before) {
        if ((residentMemory(pid)?.rss ?? 0) - rss > 48 << 20) grown = pid;
    }
    await ask.value('delete window.vulloBenchBlock');
    if (grown === null) throw new Error('no renderer of this Chromium runs the page');
    return grown;
}

async function run(browser, screen) {
    const context = await browser.newContext(screen.options);
    await context.addInitScript(watchModuleMemory);
    const page = await context.newPage();
    await page.goto(`${browser.origin}/`);
    await page.waitForSelector('html[data-ready="true"]');
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    const player = new Player(page, cdp, screen.name === 'phone');
    const pid = await pageRenderer(player.ask);
    // The queries once each before the start, compiled then.
    await player.ask.settled();
    await player.ask.dim();
    await player.ask.inPuzzle();
    await player.ask.status();
    for (const id of ['PaintBox1', 'recordClose', 'resultClose']) await player.ask.middle(id);
    await player.ask.isOpen('resultCard');
    await page.waitForTimeout(2000);
    const samples = [{ at: 0, ...(await sample(cdp, player.ask, pid)), actions: 0 }];
    const start = Date.now();
    for (let next = every; next <= minutes * 60; next += every) {
        while (Date.now() - start < next * 1000) await player.playRound();
        samples.push({ at: (Date.now() - start) / 1000, ...(await sample(cdp, player.ask, pid)), actions: player.actions });
    }
    await context.close();
    return { samples, rounds: player.round };
}

function print(screen, { samples, rounds }) {
    const [first] = samples;
    const ratio = (s, what) => (s[what] / first[what]).toFixed(2);
    console.log(`\n${screen.name}: ${rounds} rounds of play, ${samples.at(-1).actions} keys and drags; `
                + 'MiB, ratios to the start');
    console.log('  time | RSS    (x)    | PSS    (x)    | private (x)   | JS heap (x)   | wasm   (x)    | nodes | listeners');
    for (const s of samples) {
        const cell = (what, width = 6) => `${mib(s[what]).padStart(width)} ${ratio(s, what).padStart(5)}x`;
        console.log(`${`${s.at.toFixed(0)} s`.padStart(6)} | ${cell('rss')} | ${cell('pss')} | ${cell('own', 7)} | ${cell('js', 7)} | `
                    + `${cell('wasm')} | ${String(s.nodes).padStart(5)} | ${String(s.listeners).padStart(9)}`);
    }
}

const browser = await startBrowser(site);
try {
    console.log(`${minutes} min of play per screen, a sample every ${every} s, after two garbage collections`);
    for (const screen of screens) print(screen, await run(browser, screen));
} finally {
    await browser.close();
}
