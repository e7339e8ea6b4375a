// Which browser store keeps a flushed save when the browser is killed: a value written to
// localStorage, and a save file's worth of bytes put into IndexedDB (as the page's save.js
// stores the save folder) and completed. Each is written, the browser is killed (SIGKILL) some
// milliseconds later, and a new browser on the same profile reads it back.
//   node bench/web/store-durability.js
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { chromium, CHROMIUM_ARGS, browserPid } = require('../../tests/web/browser.js');

const DELAYS = [0, 1000, 3000, 6000];
const SAVE_BYTES = 8192; // the save file of a game in progress

function launch(profile) {
  return chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: CHROMIUM_ARGS,
    headless: true,
  });
}

async function write(page, kind) {
  return page.evaluate(async ([kind, size]) => {
    const t0 = performance.now();
    if (kind === 'localStorage') {
      localStorage.setItem('save', 'x'.repeat(size));
      return performance.now() - t0;
    }
    const db = await new Promise((resolve) => {
      const o = indexedDB.open('save', 1);
      o.onupgradeneeded = () => o.result.createObjectStore('files');
      o.onsuccess = () => resolve(o.result);
    });
    const t1 = performance.now();
    await new Promise((resolve, reject) => {
      const tx = db.transaction('files', 'readwrite');
      tx.objectStore('files').put({ timestamp: new Date(), contents: new Uint8Array(size) }, 'save');
      tx.oncomplete = resolve;
      tx.onerror = () => reject(tx.error);
    });
    return performance.now() - t1;
  }, [kind, SAVE_BYTES]);
}

async function read(page, kind) {
  return page.evaluate(async (kind) => {
    if (kind === 'localStorage') return localStorage.getItem('save') !== null;
    const db = await new Promise((resolve) => {
      const o = indexedDB.open('save', 1);
      o.onupgradeneeded = () => o.result.createObjectStore('files');
      o.onsuccess = () => resolve(o.result);
    });
    return new Promise((resolve) => {
      const r = db.transaction('files').objectStore('files').get('save');
      r.onsuccess = () => resolve(r.result !== undefined);
    });
  }, kind);
}

async function trial(url, kind, delay) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'nekoniwa-durability-'));
  try {
    let context = await launch(profile);
    let page = await context.newPage();
    await page.goto(url);
    const ms = await write(page, kind);
    await page.waitForTimeout(delay);
    process.kill(browserPid(profile), 'SIGKILL');
    await new Promise((r) => setTimeout(r, 500));
    context = await launch(profile);
    page = await context.newPage();
    await page.goto(url);
    const kept = await read(page, kind);
    await context.close();
    return { ms, kept };
  } finally {
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

(async () => {
  const server = http.createServer((q, r) => r.end('<!doctype html><title>store</title>'));
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  const url = 'http://127.0.0.1:' + server.address().port + '/';
  try {
    for (const kind of ['localStorage', 'IndexedDB']) {
      const rows = [];
      for (const delay of DELAYS) {
        const r = await trial(url, kind, delay);
        rows.push('kill after ' + delay + ' ms: ' + (r.kept ? 'kept' : 'LOST') +
                  ' (write ' + r.ms.toFixed(1) + ' ms)');
      }
      console.log('%s, %d bytes: %s', kind, SAVE_BYTES, rows.join('; '));
    }
  } finally {
    server.close();
  }
})();
