// A small static server for the web page (no packages needed): serves SITE at
// http://HOST:PORT/, gzip-compressed where that helps, and nothing outside SITE but its own
// links. Every answer must be revalidated (no-cache) and carries an ETag: a file unchanged since
// the browser's copy of it is a 304, not downloaded again.
// Only GET and HEAD; a single byte range is honoured on uncompressed answers.
//   node serve.js SITE [--host 127.0.0.1] [--port 8080]
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.wasm': 'application/wasm',
  '.png': 'image/png', '.webp': 'image/webp', '.mp3': 'audio/mpeg', '.woff2': 'font/woff2',
  '.plist': 'application/xml', '.txt': 'text/plain; charset=utf-8',
};
const COMPRESSED = new Set(['.html', '.js', '.css', '.json', '.webmanifest', '.wasm', '.plist',
  '.txt']);
// The game runs from its own origin only: its scripts, the wasm module (compiled by the page),
// its pictures (and canvas snapshots as data: addresses), sounds and fonts, and its own pages
// in frames. No inline script or style.
const SECURITY = {
  'Content-Security-Policy': "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; " +
    "img-src 'self' data:; frame-src 'self'; frame-ancestors 'self'; object-src 'none'; " +
    "base-uri 'none'; form-action 'self'",
  'X-Content-Type-Options': 'nosniff',
  'Referrer-Policy': 'no-referrer',
};

// The byte range a Range header asks for within `size` bytes: {start, end} (inclusive), null
// when the header is absent or not a single bytes range (the whole file is sent), or
// 'unsatisfiable'.
function byteRange(header, size) {
  const m = /^bytes=(\d*)-(\d*)$/.exec((header || '').trim());
  if (!m || (m[1] === '' && m[2] === '')) return null;
  let start, end;
  if (m[1] === '') {
    const suffix = Number(m[2]);
    if (suffix === 0) return 'unsatisfiable';
    start = Math.max(0, size - suffix);
    end = size - 1;
  } else {
    start = Number(m[1]);
    end = m[2] === '' ? size - 1 : Math.min(Number(m[2]), size - 1);
    if (m[2] !== '' && Number(m[2]) < start) return null;
  }
  if (start >= size || end < start) return 'unsatisfiable';
  return { start, end };
}

function serve(site, host, port, ready) {
  const root = path.resolve(site);
  const gzipped = new Map(); // path -> {mtimeMs, size, body}

  // The file's gzip-compressed body, made once per version of the file.
  function compressed(file, st, done) {
    const g = gzipped.get(file);
    if (g && g.mtimeMs === st.mtimeMs && g.size === st.size) return done(null, g.body);
    fs.readFile(file, (err, data) => {
      if (err) return done(err);
      zlib.gzip(data, { level: 9 }, (zerr, body) => {
        if (zerr) return done(zerr);
        gzipped.set(file, { mtimeMs: st.mtimeMs, size: st.size, body });
        done(null, body);
      });
    });
  }

  const server = http.createServer((req, res) => {
    const head = req.method === 'HEAD';
    if (req.method !== 'GET' && !head) {
      res.writeHead(405, { Allow: 'GET, HEAD', 'Content-Type': 'text/plain', ...SECURITY })
        .end('method not allowed');
      return;
    }
    const fail = (status, text) => {
      if (res.headersSent) {
        res.destroy();
        return;
      }
      res.writeHead(status, { 'Content-Type': 'text/plain', ...SECURITY });
      res.end(head ? undefined : text);
    };
    let rel;
    try {
      rel = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    } catch (e) {
      fail(400, 'bad address');
      return;
    }
    if (rel.includes('\0')) {
      fail(400, 'bad address');
      return;
    }
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.resolve(root, '.' + rel);
    if (file !== root && !file.startsWith(root + path.sep)) {
      fail(403, 'forbidden');
      return;
    }
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) {
        fail(404, 'not found');
        return;
      }
      const ext = path.extname(file);
      const gzip = COMPRESSED.has(ext) && /\bgzip\b/.test(req.headers['accept-encoding'] || '');
      const tag = '"' + st.size.toString(36) + '-' + Math.floor(st.mtimeMs).toString(36) +
        (gzip ? '-gz' : '') + '"';
      const headers = { 'Content-Type': TYPES[ext] || 'application/octet-stream',
                        'Cache-Control': 'no-cache', ETag: tag, ...SECURITY };
      if (COMPRESSED.has(ext)) headers.Vary = 'Accept-Encoding';
      const match = req.headers['if-none-match'];
      if (match && match.split(',').some((t) => t.trim().replace(/^W\//, '') === tag)) {
        res.writeHead(304, headers).end();
        return;
      }
      if (gzip) {
        // A range of a compressed body is not offered: the whole of it is sent.
        compressed(file, st, (cerr, body) => {
          if (cerr) {
            fail(404, 'not found');
            return;
          }
          headers['Content-Encoding'] = 'gzip';
          headers['Content-Length'] = body.length;
          res.writeHead(200, headers);
          res.end(head ? undefined : body);
        });
        return;
      }
      headers['Accept-Ranges'] = 'bytes';
      let range = byteRange(req.headers.range, st.size);
      if (range && req.headers['if-range'] && req.headers['if-range'] !== tag) range = null;
      if (range === 'unsatisfiable') {
        res.writeHead(416, { ...headers, 'Content-Range': 'bytes */' + st.size }).end();
        return;
      }
      const start = range ? range.start : 0;
      const end = range ? range.end : st.size - 1;
      if (head || st.size === 0) {
        headers['Content-Length'] = st.size === 0 ? 0 : end - start + 1;
        if (range) headers['Content-Range'] = 'bytes ' + start + '-' + end + '/' + st.size;
        res.writeHead(range ? 206 : 200, headers).end();
        return;
      }
      // The file is opened before anything is sent, so that one gone since the stat is a 404;
      // the stream is destroyed (its descriptor closed) when the client goes away early.
      const stream = fs.createReadStream(file, { start, end });
      stream.on('error', () => fail(404, 'not found'));
      stream.on('open', () => {
        headers['Content-Length'] = end - start + 1;
        if (range) headers['Content-Range'] = 'bytes ' + start + '-' + end + '/' + st.size;
        res.writeHead(range ? 206 : 200, headers);
        stream.pipe(res);
      });
      res.on('close', () => stream.destroy());
    });
  });
  server.listen(port, host, () => ready && ready(server));
  return server;
}

module.exports = { serve, byteRange };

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
