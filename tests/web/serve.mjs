// A static file server on loopback for the web build: the page is loaded over http, as a player's browser
// would, gzip-compressed (level 9) where the browser takes it, as a web host serves it. It can be stopped
// to prove that the page plays offline.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { gzipSync } from 'node:zlib';

const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.json': 'application/json',
};

export const gzip = (bytes) => gzipSync(bytes, { level: 9 });

// Serves root on a free port of 127.0.0.1; resolves to { url, close() }.
export function serve(root) {
  const packed = new Map();
  const server = createServer(async (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    const file = join(root, path === '/' ? 'plummet.html' : path);
    try {
      let body = await readFile(file);
      const headers = { 'Content-Type': types[extname(file)] || 'application/octet-stream' };
      if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        if (!packed.has(file)) packed.set(file, gzip(body));
        body = packed.get(file);
        headers['Content-Encoding'] = 'gzip';
      }
      response.writeHead(200, headers);
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      const url = `http://127.0.0.1:${server.address().port}/`;
      const close = () => new Promise((done) => {
        server.closeAllConnections();
        server.close(() => done());
      });
      resolve({ url, close });
    });
  });
}
