// The hardest 13 x 13 boards solved in the page, through its own solve
// button and slices, against vullo-solve's search time on the same boards.
// Each run loads the page anew, so that the search starts without what an
// earlier one remembered, as each vullo-solve process does.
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
    for (const b of boards) {
        const inPage = [];
        for (let i = 0; i < runs; ++i) inPage.push(await pageRun(browser, b.green));
        const native = solver && existsSync(solver) ? median(Array.from({ length: runs }, () => nativeRun(b.green))) : NaN;
        const p = median(inPage);
        console.log(`${b.name.padEnd(30)} ${p.toFixed(1).padStart(6)} ${native.toFixed(1).padStart(13)} ${(p / native).toFixed(2).padStart(7)}`);
    }
} finally {
    await browser.close();
}
