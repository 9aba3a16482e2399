// A small static server for the page: serves one folder on the loopback
// address only. Usage: node web/serve.mjs FOLDER [PORT] (port 0: any free one;
// the address is printed on the first line).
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

export function serve(folder, port = 0) {
    const root = resolve(folder);
    const server = createServer(async (req, res) => {
        try {
            const path = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
            let file = normalize(join(root, path));
            if (file !== root && !file.startsWith(root + sep)) throw new Error('outside');
            if (path.endsWith('/')) file = join(file, 'index.html');
            const body = await readFile(file);
            res.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream',
                                 'Cache-Control': 'no-cache' });
            res.end(body);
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
