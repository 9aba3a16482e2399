// The page installed on a phone's home screen and played without a
// network: its manifest, and the service worker that keeps one build of
// the site. The worker tests serve a site of their own, which they stop or
// change.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { chromiumPath, flags, patience, startBrowser, webDir } from './browser.mjs';
import { PageDriver } from './page_driver.mjs';
import { serve } from '../../serve.mjs';

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser?.close(); });

const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const workerScript = new URL('../../site_worker.cmake', import.meta.url).pathname;
const workerTemplate = new URL('../../page/sw.js.in', import.meta.url).pathname;
const compressScript = new URL('../../site_compress.cmake', import.meta.url).pathname;


// One of the build's steps after the files: the worker written, or the compressed twins made anew.
function cmakeScript(script, defines) {
    const run = spawnSync(process.env.CMAKE ?? 'cmake', [...defines, '-P', script], { encoding: 'utf8' });
    assert.equal(run.status, 0, run.stderr);
}

// A copy of the site on a server of its own.
async function siteCopy() {
    const folder = await mkdtemp(join(tmpdir(), 'vullo-site-'));
    await cp(webDir, folder, { recursive: true });
    const server = await serve(folder, 0);
    return {
        folder,
        origin: `http://127.0.0.1:${server.address().port}`,
        // The site as a new build makes it: one file changed, the worker written anew.
        async rebuild(file, addition) {
            await writeFile(join(folder, file), (await readFile(join(folder, file), 'utf8')) + addition);
            cmakeScript(workerScript, [`-DSITE=${folder}`, `-DTEMPLATE=${workerTemplate}`]);
            cmakeScript(compressScript, [`-DSITE=${folder}`]);
        },
        // One file changed on the host, its compressed twins with it.
        async change(file, addition) {
            await writeFile(join(folder, file), (await readFile(join(folder, file), 'utf8')) + addition);
            cmakeScript(compressScript, [`-DSITE=${folder}`]);
        },
        async stop() {
            if (!server.listening) return;
            server.closeAllConnections();
            await new Promise((done) => server.close(done));
        },
        async remove() {
            await this.stop();
            await rm(folder, { recursive: true, force: true });
        },
    };
}

async function openAt(context, url) {
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForSelector('html[data-ready="true"]');
    return page;
}

// Once the worker of the page's site is active: every file is kept.
const workerReady = (page) => page.evaluate(() => navigator.serviceWorker.ready.then((r) => r.active.scriptURL));
const cacheNames = (page) => page.evaluate(() => caches.keys());
const served = (page, path) => page.evaluate((path) => fetch(path).then((r) => r.text()), path);

test('the manifest names the game, starts it standalone and gives icons of 192 and 512 px, also maskable', async () => {
    const p = new PageDriver(await browser.openPage('', phone));
    const cdp = await p.page.context().newCDPSession(p.page);
    const { url, errors } = await cdp.send('Page.getAppManifest');
    assert.equal(url, `${browser.origin}/manifest.webmanifest`);
    assert.deepEqual(errors, []);
    const manifest = JSON.parse(await served(p.page, 'manifest.webmanifest'));
    assert.equal(manifest.name, 'Vullo');
    assert.equal(manifest.short_name, 'Vullo');
    assert.equal(new URL(manifest.start_url, url).href, `${browser.origin}/`);
    assert.equal(manifest.display, 'standalone');
    assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
    assert.match(manifest.background_color, /^#[0-9a-f]{6}$/);
    const icons = manifest.icons.map((i) => `${i.sizes} ${i.purpose}`).sort();
    assert.deepEqual(icons, ['192x192 any', '192x192 maskable', '512x512 any', '512x512 maskable']);
    for (const icon of manifest.icons) {
        const size = await p.page.evaluate(async (src) => {
            const image = new Image();
            image.src = src;
            await image.decode();
            return `${image.naturalWidth}x${image.naturalHeight}`;
        }, icon.src);
        assert.equal(size, icon.sizes, icon.src);
    }
    await p.page.close();
});

test('Chromium finds the page installable (in a profile of its own: a private context never is)', async () => {
    const profile = await mkdtemp(join(tmpdir(), 'vullo-profile-'));
    const context = await chromium.launchPersistentContext(profile, { executablePath: chromiumPath, headless: true, args: flags, ...phone });
    try {
        context.setDefaultTimeout(patience);
        const page = await openAt(context, `${browser.origin}/`);
        await workerReady(page);
        const cdp = await context.newCDPSession(page);
        assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
    } finally {
        await context.close();
        await rm(profile, { recursive: true, force: true });
    }
});

test('after one visit, a reload without network shows the game, plays and solves; the help pages are there too', async () => {
    const site = await siteCopy();
    const context = await browser.newContext(phone);
    try {
        const first = await openAt(context, `${site.origin}/`);
        assert.equal(await workerReady(first), `${site.origin}/sw.js`);
        await site.stop();
        await context.setOffline(true);
        await first.reload();
        await first.waitForSelector('html[data-ready="true"]');
        const p = new PageDriver(first);
        assert.equal(await p.status(), 'welkom bij de Vullo');
        await p.touchDrag([5, 5], [4, 4]);
        await p.waitForStatus('OK');
        await p.tap('#solveBtn');
        await p.waitForStatus(/^oplossing gevonden/);
        const help = await context.newPage();
        await help.goto(`${site.origin}/help/help.html`);
        assert.match(await help.title(), /Vullo/);
        assert.equal(await help.evaluate(() => document.images[0]?.complete && document.images[0].naturalWidth > 0), true);
        // The English page, reached by its link at the top, with every picture.
        await help.click('header a[href="help-en.html"]');
        await help.waitForURL(`${site.origin}/help/help-en.html`);
        await help.waitForLoadState('load');
        assert.match(await help.title(), /English/);
        const pictures = await help.evaluate(() => Array.from(document.images).map((i) => i.complete && i.naturalWidth > 0));
        assert.ok(pictures.length > 1);
        assert.deepEqual(pictures, pictures.map(() => true));
    } finally {
        await context.close();
        await site.remove();
    }
});

test('a new build takes over once the pages of the old one are closed, and its cache replaces the old', async () => {
    const site = await siteCopy();
    const context = await browser.newContext(phone);
    try {
        let page = await openAt(context, `${site.origin}/`);
        await workerReady(page);
        const [oldCache] = await cacheNames(page);
        await site.rebuild('board_cells.js', '\n/* the next build */\n');
        // A page opened while the old build's worker is active is all old build.
        await page.close();
        page = await openAt(context, `${site.origin}/`);
        assert.doesNotMatch(await served(page, 'board_cells.js'), /the next build/);
        await page.evaluate(async () => {
            const registration = await navigator.serviceWorker.getRegistration();
            await registration.update();
            while (!registration.waiting) await new Promise((done) => setTimeout(done, 50));
        });
        // The new build waits, kept beside the old one, which still serves this page.
        assert.doesNotMatch(await served(page, 'board_cells.js'), /the next build/);
        assert.equal((await cacheNames(page)).length, 2);
        // With its last page closed, the new build's worker takes over.
        await page.close();
        page = await openAt(context, `${site.origin}/`);
        await page.waitForFunction(async () => (await caches.keys()).length === 1);
        assert.match(await served(page, 'board_cells.js'), /the next build/);
        const [newCache] = await cacheNames(page);
        assert.notEqual(newCache, oldCache);
    } finally {
        await context.close();
        await site.remove();
    }
});

test('a site whose files are not those the worker lists is not kept: no build is mixed with another', async () => {
    const site = await siteCopy();
    const context = await browser.newContext(phone);
    try {
        // A file of another build on the host, the worker of this one.
        await site.change('page.js', '\n// another build\n');
        const page = await openAt(context, `${site.origin}/`);
        const kept = await page.evaluate(async () => {
            let seen = false;
            let idle = 0;
            for (let polls = 0; polls < 400; ++polls) {
                const registration = await navigator.serviceWorker.getRegistration();
                if (registration?.active) return true;
                // The page registers its worker once idle after the start; its install then
                // ends either way, a failed one with no worker installing or waiting (a
                // registration may show none for a moment after it is made, so a failure
                // is taken only once none has shown for a while).
                if (registration) seen = true;
                idle = seen && !registration?.installing && !registration?.waiting ? idle + 1 : 0;
                if (idle >= 10) return false;
                await new Promise((done) => setTimeout(done, 50));
            }
            return 'still installing after 20 s';
        });
        assert.equal(kept, false);
        // The failed install has dropped what it had fetched.
        await page.waitForFunction(async () => (await caches.keys()).length === 0, null, { timeout: 5000 })
            .catch(() => {});
        assert.deepEqual(await cacheNames(page), []);
    } finally {
        await context.close();
        await site.remove();
    }
});
