// The page served on a free loopback port and opened in the system's
// Chromium, headless, with the flags this machine's closed network needs.
// Every request the page makes and every console error are recorded.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from '../../serve.mjs';

export const chromiumPath = process.env.VULLO_CHROMIUM ?? '/usr/bin/chromium';
export const webDir = process.env.VULLO_WEB_DIR ?? new URL('../../../build-web', import.meta.url).pathname;

const flags = [
    '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

// Generous: the CI machine has two cores and runs other work.
export const patience = 60_000;

export async function startBrowser() {
    const server = await serve(webDir, 0);
    const origin = `http://127.0.0.1:${server.address().port}`;
    const profile = await mkdtemp(join(tmpdir(), 'vullo-chromium-'));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: chromiumPath,
        headless: true,
        args: flags,
        viewport: { width: 800, height: 600 },
    });
    context.setDefaultTimeout(patience);
    const requests = [];
    const consoleErrors = [];
    context.on('request', (r) => requests.push(r.url()));
    context.on('page', (p) => watch(p));
    function watch(page) {
        page.on('console', (m) => { if (m.type() === 'error') consoleErrors.push(m.text()); });
        page.on('pageerror', (e) => consoleErrors.push(String(e)));
        page.on('response', (r) => { if (r.status() >= 400) consoleErrors.push(`${r.status()} ${r.url()}`); });
    }
    return {
        origin, context, requests, consoleErrors,
        // A new tab with the page (query: e.g. '?search=plain'), ready to play.
        async openPage(query = '') {
            const page = await context.newPage();
            watch(page);
            await page.goto(`${origin}/${query}`);
            await page.waitForSelector('html[data-ready="true"]');
            return page;
        },
        async close() {
            await context.close();
            await new Promise((done) => server.close(done));
            await rm(profile, { recursive: true, force: true });
        },
    };
}
