// The hardest 13 x 13 boards solved in the page, through its own solve
// button and slices, against vullo-solve's search time on the same boards.
// Each run loads the page anew, so that the search starts without what an
// earlier one remembered, as each vullo-solve process does. Page and native
// runs take turns, so that other work on the machine weighs on both alike;
// the ratio is the median of the pairs' ratios.
// Usage (after building both): node web/tests/browser/bench.mjs [RUNS]
import { spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { startBrowser } from './browser.mjs';
import { PageDriver } from './page_driver.mjs';

const runs = Number(process.argv[2] ?? 7);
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

const browser = await startBrowser();
try {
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
} finally {
    await browser.close();
}
