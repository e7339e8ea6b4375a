// A small static server for the web page (no packages needed): serves SITE at
// http://HOST:PORT/, gzip-compressed where that helps, never cached by the browser's HTTP
// cache (the service worker does the caching), and nothing outside SITE but its own links.
//   node serve.js SITE [--host 127.0.0.1] [--port 8080]
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm', '.png': 'image/png', '.mp3': 'audio/mpeg',
  '.woff2': 'font/woff2', '.plist': 'application/xml', '.txt': 'text/plain; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
};
const COMPRESSED = new Set(['.html', '.js', '.json', '.webmanifest', '.wasm', '.plist', '.txt',
  '.css']);

function serve(site, host, port, ready) {
  const root = path.resolve(site);
  const gzipped = new Map(); // path -> {mtimeMs, body}
  const server = http.createServer((req, res) => {
    let rel;
    try {
      rel = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    } catch (e) {
      res.writeHead(400).end();
      return;
    }
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.resolve(root, '.' + rel);
    if (file !== root && !file.startsWith(root + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) {
        res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
        return;
      }
      const ext = path.extname(file);
      const headers = { 'Content-Type': TYPES[ext] || 'application/octet-stream',
                        'Cache-Control': 'no-cache' };
      if (COMPRESSED.has(ext) && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
        let g = gzipped.get(file);
        if (!g || g.mtimeMs !== st.mtimeMs) {
          g = { mtimeMs: st.mtimeMs, body: zlib.gzipSync(fs.readFileSync(file), { level: 9 }) };
          gzipped.set(file, g);
        }
        headers['Content-Encoding'] = 'gzip';
        headers['Content-Length'] = g.body.length;
        res.writeHead(200, headers);
        res.end(req.method === 'HEAD' ? undefined : g.body);
        return;
      }
      headers['Content-Length'] = st.size;
      res.writeHead(200, headers);
      if (req.method === 'HEAD') res.end();
      else fs.createReadStream(file).pipe(res);
    });
  });
  server.listen(port, host, () => ready && ready(server));
  return server;
}

module.exports = { serve };

if (require.main === module) {
  const args = process.argv.slice(2);
  const option = (name, def) => {
    const i = args.indexOf(name);
    return i >= 0 ? args.splice(i, 2)[1] : def;
  };
  const host = option('--host', '127.0.0.1');
  const port = Number(option('--port', '8080'));
  if (args.length !== 1) {
    console.error('usage: node serve.js SITE [--host ADDRESS] [--port PORT]');
    process.exit(2);
  }
  serve(args[0], host, port, (server) => {
    const shown = host === '0.0.0.0' ? '127.0.0.1' : host;
    console.log('nekoniwa is served at http://' + shown + ':' + server.address().port + '/');
    if (host === '0.0.0.0') {
      for (const list of Object.values(require('os').networkInterfaces())) {
        for (const a of list) {
          if (a.family === 'IPv4' && !a.internal) {
            console.log('  on this network: http://' + a.address + ':' + server.address().port + '/');
          }
        }
      }
    }
  });
}
