// The page served on a free loopback port and opened in the system's
// Chromium, headless, with the flags this machine's closed network needs.
// Every page opens in a browser context of its own: its storage, cache and
// service workers are shared with no other page. Every request the pages
// make and every console error are recorded.
import { chromium } from 'playwright-core';
import { serve } from '../../serve.mjs';

export const chromiumPath = process.env.VULLO_CHROMIUM ?? '/usr/bin/chromium';
export const webDir = process.env.VULLO_WEB_DIR ?? new URL('../../../build-web/site', import.meta.url).pathname;

export const flags = [
    '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

// Generous: the CI machine has two cores and runs other work.
export const patience = 60_000;

export const desktop = { viewport: { width: 800, height: 600 } };

// folder: what the server serves, the page's site unless another is named.
export async function startBrowser(folder = webDir) {
    const server = await serve(folder, 0);
    const origin = `http://127.0.0.1:${server.address().port}`;
    const browser = await chromium.launch({ executablePath: chromiumPath, headless: true, args: flags });
    const requests = [];
    const consoleErrors = [];
    function watch(page) {
        page.on('console', (m) => { if (m.type() === 'error') consoleErrors.push(m.text()); });
        page.on('pageerror', (e) => consoleErrors.push(String(e)));
        page.on('response', (r) => { if (r.status() >= 400) consoleErrors.push(`${r.status()} ${r.url()}`); });
    }
    return {
        origin, server, requests, consoleErrors,
        // The browser's product and version, as "Chromium 156.0.8078.149".
        async version() {
            return `Chromium ${browser.version()}`;
        },
        // A fresh context (options: playwright's, e.g. a phone's viewport and touch).
        async newContext(options = desktop) {
            const context = await browser.newContext(options);
            context.setDefaultTimeout(patience);
            context.on('request', (r) => requests.push(r.url()));
            context.on('page', watch);
            return context;
        },
        // A new page in a fresh context (query: e.g. '?search=plain'), ready
        // to play; closing the page closes its context.
        async openPage(query = '', options = desktop) {
            const context = await this.newContext(options);
            const page = await context.newPage();
            page.once('close', () => context.close().catch(() => {}));
            await page.goto(`${origin}/${query}`);
            await page.waitForSelector('html[data-ready="true"]');
            return page;
        },
        async close() {
            await browser.close();
            await new Promise((done) => server.close(done));
        },
    };
}
