// A small static server for the page: serves one folder on the loopback
// address only. Usage: node web/serve.mjs FOLDER [PORT] (port 0: any free one;
// the address is printed on the first line).
//
// A file with a compressed twin beside it (NAME.br, NAME.gz, written by the
// build) is sent as that twin, with its Content-Encoding, to a browser
// whose Accept-Encoding takes it: brotli first, then gzip.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.png': 'image/png',
    '.ico': 'image/png',  // the page's icon is a PNG under the name browsers look for
    '.svg': 'image/svg+xml',
    '.webmanifest': 'application/manifest+json',
};

// The encodings a request's Accept-Encoding takes (those not given q=0).
function accepted(header = '') {
    const taken = new Set();
    for (const part of header.split(',')) {
        const [name, ...params] = part.trim().toLowerCase().split(';');
        const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
        if (name && !(q && Number(q.slice(2)) === 0)) taken.add(name);
    }
    return taken;
}
const twins = [['br', '.br'], ['gzip', '.gz']];

// The body to send for a file: its compressed twin where the request takes
// one and it exists, else the file itself.
async function body(file, req) {
    const taken = accepted(req.headers['accept-encoding']);
    for (const [encoding, suffix] of twins) {
        if (!taken.has(encoding)) continue;
        try {
            return { bytes: await readFile(file + suffix), encoding };
        } catch {
            // No such twin: the next, or the file itself.
        }
    }
    return { bytes: await readFile(file), encoding: null };
}

export function serve(folder, port = 0) {
    const root = resolve(folder);
    const server = createServer(async (req, res) => {
        try {
            const path = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
            let file = normalize(join(root, path));
            if (file !== root && !file.startsWith(root + sep)) throw new Error('outside');
            if (path.endsWith('/')) file = join(file, 'index.html');
            const { bytes, encoding } = await body(file, req);
            res.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream',
                                 'Cache-Control': 'no-cache', 'Vary': 'Accept-Encoding',
                                 'Content-Length': bytes.length, ...(encoding && { 'Content-Encoding': encoding }) });
            res.end(req.method === 'HEAD' ? undefined : bytes);
        } catch {
            res.writeHead(404, { 'Content-Type': 'text/plain' });
            res.end('not found');
        }
    });
    return new Promise((done, fail) => {
        server.once('error', fail);
        server.listen(port, '127.0.0.1', () => done(server));
    });
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const server = await serve(process.argv[2] ?? 'build-web/site', Number(process.argv[3] ?? 8080));
    console.log(`http://127.0.0.1:${server.address().port}/`);
}
