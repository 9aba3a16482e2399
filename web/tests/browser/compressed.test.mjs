// The site served compressed: the build writes NAME.gz and NAME.br beside
// every text and wasm file, web/serve.mjs sends the one the request takes
// with its Content-Encoding, and the page loads and plays from them.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { request } from 'node:http';
import { join } from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { startBrowser, webDir } from './browser.mjs';
import { PageDriver } from './page_driver.mjs';

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser?.close(); });

const compressible = /\.(html|js|css|wasm|svg|webmanifest)$/;
const siteFiles = (dir = webDir, prefix = '') => readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? siteFiles(join(dir, e.name), `${prefix}${e.name}/`) : [`${prefix}${e.name}`]);

// A raw GET (node's http: no decoding of its own): status, headers and the bytes as sent.
function get(path, acceptEncoding) {
    return new Promise((done, fail) => {
        const headers = acceptEncoding === undefined ? {} : { 'Accept-Encoding': acceptEncoding };
        request(`${browser.origin}/${path}`, { headers }, (res) => {
            const chunks = [];
            res.on('data', (c) => chunks.push(c));
            res.on('end', () => done({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
        }).on('error', fail).end();
    });
}

test('every text and wasm file of the site has its gzip and brotli twin, the same file once decoded', () => {
    const files = siteFiles().filter((f) => compressible.test(f));
    for (const name of ['index.html', 'vullo.js', 'vullo.wasm', 'page.js', 'sw.js', 'help/help.html']) {
        assert.ok(files.includes(name), `${name} is in the site`);
    }
    for (const file of files) {
        const plain = readFileSync(join(webDir, file));
        assert.ok(gunzipSync(readFileSync(join(webDir, `${file}.gz`))).equals(plain), `${file}.gz`);
        assert.ok(brotliDecompressSync(readFileSync(join(webDir, `${file}.br`))).equals(plain), `${file}.br`);
    }
    // The worker keeps each file once, as the browser sees it, never a twin.
    assert.doesNotMatch(readFileSync(join(webDir, 'sw.js'), 'utf8'), /\.(gz|br)'/);
});

test('the server sends the twin the request takes, with its encoding, and the file itself otherwise', async () => {
    const cases = [
        // [path, Accept-Encoding, the encoding sent]
        ['vullo.wasm', 'gzip, deflate, br', 'br'],
        ['vullo.wasm', 'gzip', 'gzip'],
        ['vullo.wasm', 'br;q=0, gzip;q=0.8', 'gzip'],
        ['vullo.wasm', undefined, null],
        ['vullo.wasm', 'identity', null],
        ['', 'br', 'br'],
        ['help/help.html', 'gzip', 'gzip'],
        // Not compressed: sent as it is whatever the request takes.
        ['logo.png', 'gzip, br', null],
    ];
    for (const [path, accept, encoding] of cases) {
        const { status, headers, body } = await get(path, accept);
        const what = `${path || '/'} with Accept-Encoding ${accept}`;
        assert.equal(status, 200, what);
        assert.equal(headers['content-encoding'] ?? null, encoding, what);
        assert.equal(headers.vary, 'Accept-Encoding', what);
        const file = join(webDir, path || 'index.html');
        const suffix = { br: '.br', gzip: '.gz' }[encoding] ?? '';
        assert.ok(body.equals(readFileSync(file + suffix)), `${what}: the bytes of ${file}${suffix}`);
        assert.equal(Number(headers['content-length']), body.length, what);
    }
    assert.equal((await get('vullo.wasm', 'br')).headers['content-type'], 'application/wasm');
});

test('the page loads from the compressed files and plays, well under 140 KB on the wire', async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    const responses = [];
    page.on('response', (r) => responses.push(r));
    await page.goto(`${browser.origin}/`);
    await page.waitForSelector('html[data-ready="true"]');
    const p = new PageDriver(page);
    await p.drag([1, 1], [3, 1]);
    await p.waitForStatus(/^zet 1/);
    const encodings = new Map(await Promise.all(responses.map(async (r) =>
        [new URL(r.url()).pathname, (await r.allHeaders())['content-encoding'] ?? null])));
    for (const path of ['/', '/vullo.js', '/vullo.wasm', '/page.js', '/board_canvas.js']) {
        assert.equal(encodings.get(path), 'br', path);
    }
    let wire = 0;
    for (const r of responses) {
        const sizes = await r.request().sizes();
        wire += sizes.responseBodySize + sizes.responseHeadersSize;
    }
    assert.ok(wire < 140 * 1024, `${wire} bytes on the wire`);
    await context.close();
});
