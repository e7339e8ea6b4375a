// The page's static server (hosts/web/serve.js) against a hostile or careless client: bad
// addresses, aborted downloads, files gone while being served, ranges, other methods, and the
// headers every answer carries. In this process, on a small folder of its own.
//   node --test tests/web/serve.test.js
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { test, before, after } = require('node:test');
const { serve } = require('../../hosts/web/serve.js');

let site, server, port;
const BIG = Buffer.alloc(1 << 20, 7); // over any socket buffer: an abort leaves most unsent

before(async () => {
  site = fs.mkdtempSync(path.join(os.tmpdir(), 'nekoniwa-serve-'));
  fs.writeFileSync(path.join(site, 'index.html'), '<!doctype html><title>t</title>');
  fs.writeFileSync(path.join(site, 'big.png'), BIG);
  fs.writeFileSync(path.join(site, 'digits.txt'), '0123456789');
  fs.writeFileSync(path.join(site, 'game.js'), 'console.log(1);\n'.repeat(100));
  server = await new Promise((resolve) => serve(site, '127.0.0.1', 0, resolve));
  port = server.address().port;
});

after(() => {
  server.close();
  fs.rmSync(site, { recursive: true, force: true });
});

// One request: {status, headers, body}.
function request(pathname, { method = 'GET', headers = {} } = {}) {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port, path: pathname, method, headers }, (res) => {
      const parts = [];
      res.on('data', (d) => parts.push(d));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers,
                                    body: Buffer.concat(parts) }));
    });
    req.on('error', reject);
    // A server that threw in its handler never answers.
    req.setTimeout(3000, () => req.destroy(new Error('no answer to ' + method + ' ' + pathname)));
    req.end();
  });
}

const openDescriptors = () => fs.readdirSync('/proc/self/fd').length;

test('a bad address is refused and the server keeps serving', async () => {
  for (const bad of ['/%00', '/index.html%00.png', '/%E0%A4%A']) {
    assert.equal((await request(bad)).status, 400, bad);
  }
  assert.equal((await request('/')).status, 200);
  assert.equal((await request('/../../etc/passwd')).status, 404);
});

test('aborted downloads leave no file open', async () => {
  const opened = openDescriptors();
  for (let i = 0; i < 60; ++i) {
    await new Promise((resolve) => {
      const req = http.get({ host: '127.0.0.1', port, path: '/big.png', agent: false }, (res) => {
        res.once('data', () => {
          req.destroy();
          resolve();
        });
      });
      req.on('error', () => {});
      req.setTimeout(3000, () => req.destroy(new Error('no answer')));
    });
  }
  await new Promise((resolve) => setTimeout(resolve, 300));
  assert.ok(openDescriptors() <= opened + 5,
            'open descriptors ' + opened + ' before, ' + openDescriptors() + ' after 60 aborts');
});

test('a file that disappears between its stat and its read is a 404, not a crash', async (t) => {
  const stat = fs.stat;
  t.after(() => {
    fs.stat = stat;
  });
  // The deploy removes the file right after the server has looked at it.
  fs.stat = (file, cb) => stat(file, (err, st) => {
    if (!err && path.basename(file).startsWith('vanishing')) fs.unlinkSync(file);
    cb(err, st);
  });
  for (const name of ['vanishing.js', 'vanishing.png']) {
    fs.writeFileSync(path.join(site, name), 'x'.repeat(1000));
    const answer = await request('/' + name, { headers: { 'Accept-Encoding': 'gzip' } });
    assert.equal(answer.status, 404, name);
  }
  fs.stat = stat;
  assert.equal((await request('/digits.txt')).status, 200);
});

test('a byte range is honoured or refused as HTTP says', async () => {
  const cases = [ // [Range, status, body, Content-Range]
    ['bytes=2-4', 206, '234', 'bytes 2-4/10'],
    ['bytes=7-', 206, '789', 'bytes 7-9/10'],
    ['bytes=-2', 206, '89', 'bytes 8-9/10'],
    ['bytes=8-100', 206, '89', 'bytes 8-9/10'],
    ['bytes=10-', 416, '', 'bytes */10'],
    ['bytes=-0', 416, '', 'bytes */10'],
    ['bytes=1-2,5-6', 200, '0123456789', undefined], // several ranges: the whole file
    ['lines=1-2', 200, '0123456789', undefined],
  ];
  for (const [range, status, body, contentRange] of cases) {
    const answer = await request('/digits.txt', { headers: { Range: range } });
    assert.equal(answer.status, status, range);
    assert.equal(answer.body.toString(), body, range);
    assert.equal(answer.headers['content-range'], contentRange, range);
  }
  const big = await request('/big.png', { headers: { Range: 'bytes=1000-1999' } });
  assert.equal(big.status, 206);
  assert.deepEqual(big.body, BIG.subarray(1000, 2000));
  assert.equal((await request('/big.png')).headers['accept-ranges'], 'bytes');
});

test('only GET and HEAD are answered', async () => {
  for (const method of ['POST', 'PUT', 'DELETE', 'TRACE', 'PATCH', 'OPTIONS']) {
    const answer = await request('/index.html', { method });
    assert.equal(answer.status, 405, method);
    assert.equal(answer.headers.allow, 'GET, HEAD', method);
  }
  const headed = await request('/digits.txt', { method: 'HEAD' });
  assert.equal(headed.status, 200);
  assert.equal(headed.headers['content-length'], '10');
  assert.equal(headed.body.length, 0);
});

test('every answer carries the security headers and says what it varies on', async () => {
  for (const [pathname, encoding] of [['/', 'gzip'], ['/game.js', ''], ['/big.png', 'gzip'],
    ['/missing', '']]) {
    const h = (await request(pathname, { headers: { 'Accept-Encoding': encoding } })).headers;
    const csp = h['content-security-policy'] || '';
    assert.match(csp, /default-src 'self'/, pathname);
    assert.match(csp, /script-src 'self' 'wasm-unsafe-eval'/, pathname);
    assert.match(csp, /frame-src 'self'/, pathname);
    assert.doesNotMatch(csp, /unsafe-inline/, pathname);
    assert.equal(h['x-content-type-options'], 'nosniff', pathname);
    assert.equal(h['referrer-policy'], 'no-referrer', pathname);
  }
  const zipped = await request('/game.js', { headers: { 'Accept-Encoding': 'gzip' } });
  assert.equal(zipped.headers['content-encoding'], 'gzip');
  assert.equal(zipped.headers.vary, 'Accept-Encoding');
  assert.equal((await request('/game.js')).headers.vary, 'Accept-Encoding');
});

test('a file the client holds already is answered 304, per encoding', async () => {
  for (const encoding of ['gzip', '']) {
    const first = await request('/game.js', { headers: { 'Accept-Encoding': encoding } });
    assert.ok(first.headers.etag, encoding);
    const again = await request('/game.js', {
      headers: { 'Accept-Encoding': encoding, 'If-None-Match': first.headers.etag } });
    assert.equal(again.status, 304, encoding);
    assert.equal(again.body.length, 0, encoding);
  }
  const plain = await request('/game.js');
  const zipped = await request('/game.js', { headers: { 'Accept-Encoding': 'gzip' } });
  assert.notEqual(plain.headers.etag, zipped.headers.etag);
});
