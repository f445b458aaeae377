// A tiny static server for the web build, on 127.0.0.1 and a free port, that
// the tests control: it can refuse chosen files, slow every answer down, count
// what was asked for, and stop (taking the network away from the page).
import { createReadStream, statSync } from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.css': 'text/css',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.jpeg': 'image/jpeg',
  '.mp3': 'audio/mpeg',
  '.ogg': 'audio/ogg',
  '.wav': 'audio/wav',
  '.ttf': 'font/ttf',
  '.txt': 'text/plain; charset=utf-8',
};

// An empty page of the same origin: the tests reach the game's IndexedDB from it
// while no game runs to write over what they put there.
export const kBlankPath = '/__tests__/blank.html';

export class StaticServer {
  // root: the folder served. refuse(pathname) -> true answers 404 for that file.
  constructor(root, { refuse = () => false, delayMs = 0 } = {}) {
    this.root = path.resolve(root);
    this.refuse = refuse;
    this.delayMs = delayMs;
    this.requests = [];   // every path asked for, in order
    this.refused = [];    // those answered 404 on purpose
    this.sockets = new Set();
    this.server = null;
    this.port = 0;
  }

  get origin() { return `http://127.0.0.1:${this.port}`; }
  url(pathname = '/') { return this.origin + pathname; }

  // Starts listening; a restart after stop() keeps the same port when it can.
  async start() {
    this.server = http.createServer((req, res) => this.answer(req, res));
    this.server.on('connection', (socket) => {
      this.sockets.add(socket);
      socket.on('close', () => this.sockets.delete(socket));
    });
    await new Promise((resolve, reject) => {
      this.server.once('error', reject);
      this.server.listen(this.port, '127.0.0.1', resolve);
    });
    this.port = this.server.address().port;
    return this;
  }

  // Stops listening and cuts every open connection: the page is offline.
  async stop() {
    if (!this.server) return;
    const server = this.server;
    this.server = null;
    for (const socket of this.sockets) socket.destroy();
    this.sockets.clear();
    await new Promise((resolve) => server.close(() => resolve()));
  }

  answer(req, res) {
    let pathname;
    try {
      pathname = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    this.requests.push(pathname);
    const send = () => this.sendFile(pathname, res);
    if (this.delayMs > 0) setTimeout(send, this.delayMs);
    else send();
  }

  sendFile(pathname, res) {
    if (pathname === kBlankPath) {
      res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8', 'Cache-Control': 'no-store' });
      res.end('<!doctype html><title>blank</title>');
      return;
    }
    if (this.refuse(pathname)) {
      this.refused.push(pathname);
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('refused by the test');
      return;
    }
    let file = path.join(this.root, pathname);
    // Nothing outside the served folder, whatever the path says.
    if (file !== this.root && !file.startsWith(this.root + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    let stat;
    try {
      stat = statSync(file);
      if (stat.isDirectory()) {
        file = path.join(file, 'index.html');
        stat = statSync(file);
      }
    } catch {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
      return;
    }
    res.writeHead(200, {
      'Content-Type': kTypes[path.extname(file).toLowerCase()] || 'application/octet-stream',
      'Content-Length': stat.size,
      // Every visit asks again; what a visit keeps is the service worker's business.
      'Cache-Control': 'no-cache',
    });
    createReadStream(file).pipe(res);
  }
}

export async function serve(root, options) {
  return new StaticServer(root, options).start();
}
