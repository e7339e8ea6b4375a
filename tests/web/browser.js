// What the web tests and benchmarks share: the page served on a free loopback port, Debian's
// Chromium through playwright-core, and helpers that read the game through the page's test
// hooks (window.nekoniwa of a page opened with "?debug", hosts/web/page/debug.js).
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { chromium, devices } = require('playwright-core');
const { serve } = require('../../hosts/web/serve.js');

const CHROMIUM_ARGS = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];
const PHONE = devices['Pixel 7']; // 412 x 915 CSS pixels at 2.625, touch
// The browsers' language: the page plays the edition it names (Japanese unless told), whatever
// the machine's locale. NEKONIWA_LOCALE=en-US plays the English edition.
const LOCALE = process.env.NEKONIWA_LOCALE || 'ja-JP';

function startServer(site) {
  return new Promise((resolve) => serve(site, '127.0.0.1', 0, (server) =>
    resolve({ server, url: 'http://127.0.0.1:' + server.address().port + '/' })));
}

// A browser on a profile folder: a fresh one unless given (close() removes the folder it
// made). kill() ends the browser as a crash or a task killer would (SIGKILL), keeping the folder.
async function launch(folder) {
  const profile = folder || fs.mkdtempSync(path.join(os.tmpdir(), 'nekoniwa-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: CHROMIUM_ARGS, headless: true, ...PHONE, locale: LOCALE,
  });
  return {
    context, profile,
    async close() {
      await context.close();
      if (!folder) fs.rmSync(profile, { recursive: true, force: true });
    },
    async kill() {
      process.kill(browserPid(profile), 'SIGKILL');
      await new Promise((resolve) => context.once('close', resolve));
    },
  };
}

// The browser's main process: our child whose command line names the profile.
function browserPid(profile) {
  for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      const cmd = fs.readFileSync('/proc/' + pid + '/cmdline', 'utf8');
      const stat = fs.readFileSync('/proc/' + pid + '/stat', 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (ppid === process.pid && cmd.includes('--user-data-dir=' + profile)) return Number(pid);
    } catch (e) {
      // ended meanwhile
    }
  }
  throw new Error('no browser process on ' + profile);
}

// Collects the page's console lines, so that a test can wait for one.
function watchConsole(page) {
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  page.on('pageerror', (e) => lines.push('pageerror: ' + e.message));
  return {
    lines,
    since(mark) { return lines.slice(mark); },
    async waitFor(text, from = 0, timeout = 15000) {
      const end = Date.now() + timeout;
      while (Date.now() < end) {
        if (lines.slice(from).some((l) => l.includes(text))) return;
        await page.waitForTimeout(50);
      }
      throw new Error('no console line with "' + text + '" within ' + timeout + ' ms; got:\n' +
                      lines.slice(from).join('\n'));
    },
  };
}

async function waitStarted(page, timeout = 30000) {
  await page.waitForFunction(() => window.nekoniwa && nekoniwa.page.startedAt > 0 &&
                             nekoniwa.canvas.firstFrameAt > 0, null, { timeout });
}

const tree = (page) => page.evaluate(() => nekoniwa.tree());
const store = (page) => page.evaluate(() => nekoniwa.store());

function storedValue(text, key) {
  const m = text.match(new RegExp('^' + key + ' = (.*)$', 'm'));
  return m ? m[1] : undefined;
}

async function waitTree(page, pattern, timeout = 30000) {
  await page.waitForFunction((p) => new RegExp(p, 'm').test(nekoniwa.tree()), pattern.source,
                             { timeout, polling: 50 });
}

// A touch at a design point (640 x 1136, origin bottom left).
async function tapDesign(page, x, y) {
  const at = await page.evaluate(([x, y]) => {
    const r = nekoniwa.page.canvas.getBoundingClientRect();
    return [r.left + x / 640 * r.width, r.top + (1136 - y) / 1136 * r.height];
  }, [x, y]);
  await page.touchscreen.tap(at[0], at[1]);
}

async function tapNode(page, className, n = 0) {
  const at = await page.evaluate(([c, n]) => nekoniwa.nodeAt(c, n), [className, n]);
  if (!at) throw new Error('no tappable ' + className + ' ' + n + ' in\n' + await tree(page));
  await page.touchscreen.tap(at[0], at[1]);
}

// The page origin's save folder as the page keeps it in IndexedDB (js/save.js): read it into
// {name: bytes}, or replace it with such files, while the game is not loaded (the page shows
// another address of the same origin).
async function readSave(page) {
  const files = await page.evaluate(async () => {
    const db = await new Promise((resolve, reject) => {
      const open = indexedDB.open('/save', 21);
      open.onupgradeneeded = () => {
        open.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
      };
      open.onsuccess = () => resolve(open.result);
      open.onerror = () => reject(open.error);
    });
    const out = {};
    await new Promise((resolve, reject) => {
      const tx = db.transaction('FILE_DATA', 'readonly');
      const cursor = tx.objectStore('FILE_DATA').openCursor();
      cursor.onsuccess = () => {
        const c = cursor.result;
        if (!c) return;
        if (c.value.contents) out[c.key.replace('/save/', '')] = Array.from(c.value.contents);
        c.continue();
      };
      tx.oncomplete = resolve;
      tx.onerror = () => reject(tx.error);
    });
    db.close();
    return out;
  });
  return Object.fromEntries(Object.entries(files).map(([n, b]) => [n, Buffer.from(b)]));
}

async function writeSave(page, files) {
  const list = Object.entries(files).map(([name, bytes]) => [name, Array.from(bytes)]);
  await page.evaluate(async (files) => {
    const db = await new Promise((resolve, reject) => {
      const open = indexedDB.open('/save', 21);
      open.onupgradeneeded = () => {
        open.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
      };
      open.onsuccess = () => resolve(open.result);
      open.onerror = () => reject(open.error);
    });
    await new Promise((resolve, reject) => {
      const tx = db.transaction('FILE_DATA', 'readwrite');
      const now = new Date();
      const store = tx.objectStore('FILE_DATA');
      store.clear();
      store.put({ timestamp: now, mode: 16877 }, '/save');
      for (const [name, bytes] of files) {
        store.put({ timestamp: now, mode: 33188, contents: new Uint8Array(bytes) }, '/save/' + name);
      }
      tx.oncomplete = resolve;
      tx.onerror = () => reject(tx.error);
    });
    db.close();
  }, list);
}

// The files of a save folder the native script runner wrote, by name (its lock left out).
function saveFolderFiles(dir) {
  return Object.fromEntries(fs.readdirSync(dir).filter((n) => n !== 'save.lock')
    .map((n) => [n, fs.readFileSync(path.join(dir, n))]));
}

// Replaces the page origin's save with the save folder `dir`, from a page of the origin other
// than the game.
async function writeSaveFolder(page, url, dir) {
  await page.goto(url + 'manifest.webmanifest');
  await writeSave(page, saveFolderFiles(dir));
}

// Replaces the page origin's save with a folder the native script runner wrote `values` into
// (KEY: VALUE as its `store` command takes them), from a page of the origin other than the game.
async function seedSave(page, url, native, values) {
  const { execFileSync } = require('child_process');
  await page.goto(url + 'manifest.webmanifest');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'nekoniwa-seed-'));
  try {
    const script = ['save-dir ' + dir]
      .concat(Object.entries(values).map(([k, v]) => 'store ' + k + ' ' + v)).join('\n') + '\n';
    execFileSync(path.join(native, 'hosts/nekoniwa'), ['--script', '-'], { input: script });
    const files = saveFolderFiles(dir);
    await writeSave(page, files);
    return files;
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// What the page holds after it has run: the wasm heap, the JS heap after a garbage
// collection (CDP), the pictures and sounds it keeps decoded (outside both heaps), and the
// proportional set size of every Chromium process of this browser (/proc, Linux).
async function memory(browser, page) {
  const cdp = await browser.context.newCDPSession(page);
  await cdp.send('HeapProfiler.collectGarbage');
  const heap = await cdp.send('Runtime.getHeapUsage');
  await cdp.detach();
  const held = await page.evaluate(async () => {
    let sounds = 0, soundCount = 0;
    for (const p of nekoniwa.audio.buffers.values()) {
      const buf = await p;
      if (buf) {
        sounds += buf.length * buf.numberOfChannels * 4;
        soundCount += 1;
      }
    }
    let pictures = 0, pictureCount = 0;
    for (const p of nekoniwa.canvas.pictures.values()) {
      if (p.state !== 'ready') continue;
      pictures += p.image.naturalWidth * p.image.naturalHeight * 4;
      pictureCount += 1;
    }
    return { wasm: nekoniwa.module.HEAPU8.length, sounds, soundCount, pictures, pictureCount };
  });
  return { jsUsed: heap.usedSize, jsTotal: heap.totalSize, ...held, processes: processPss(browser) };
}

// The summed PSS in bytes of the browser's main process and all its descendants.
function processPss(browser) {
  const children = new Map();
  for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      const stat = fs.readFileSync('/proc/' + pid + '/stat', 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (!children.has(ppid)) children.set(ppid, []);
      children.get(ppid).push(Number(pid));
    } catch (e) {
      // ended meanwhile
    }
  }
  let total = 0;
  const visit = (pid) => {
    try {
      const m = fs.readFileSync('/proc/' + pid + '/smaps_rollup', 'utf8').match(/^Pss:\s+(\d+) kB/m);
      if (m) total += Number(m[1]) * 1024;
    } catch (e) {
      // ended meanwhile
    }
    (children.get(pid) || []).forEach(visit);
  };
  visit(browserPid(browser.profile));
  return total;
}

function formatMemory(m) {
  const mib = (n) => (n / 1048576).toFixed(1) + ' MiB';
  return 'wasm heap ' + mib(m.wasm) + ', JS heap ' + mib(m.jsUsed) + ' used (' + mib(m.jsTotal) +
    ' total); wasm + JS ' + mib(m.wasm + m.jsUsed) + '; decoded pictures ' + mib(m.pictures) +
    ' (' + m.pictureCount + '), decoded sounds ' + mib(m.sounds) + ' (' + m.soundCount +
    '); Chromium processes ' + mib(m.processes) + ' PSS';
}

// A save folder as a game killed after a long session leaves it: the values `game` (stored as
// the runner's `store` takes them) newest only in a WAL of about 4 MB (1500 flushes of
// last_time, counting up from `firstTime`), written by the native script runner in `native`
// and killed at the end. Returns the folder's files by name.
async function longSessionSave(native, game, firstTime) {
  const { spawn } = require('node:child_process');
  const dir = fs.mkdtempSync(path.join(require('node:os').tmpdir(), 'nekoniwa-wal-'));
  try {
    const runner = spawn(path.join(native, 'hosts/nekoniwa'), ['--script', '-']);
    let out = '';
    runner.stdout.on('data', (d) => { out += d; });
    const lines = ['save-dir ' + dir];
    for (let i = 0; i < 1500; ++i) lines.push('store last_time ' + (firstTime + i));
    for (const [k, v] of Object.entries(game)) lines.push('store ' + k + ' ' + v);
    lines.push('print store');
    runner.stdin.write(lines.join('\n') + '\n');
    while (!out.includes('my_lebel = ' + game.my_lebel)) await new Promise((r) => setTimeout(r, 50));
    runner.kill('SIGKILL');
    await new Promise((r) => runner.once('close', r));
    const files = {};
    for (const name of fs.readdirSync(dir).filter((n) => n !== 'save.lock')) {
      files[name] = fs.readFileSync(path.join(dir, name));
    }
    return files;
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

module.exports = { chromium, CHROMIUM_ARGS, PHONE, LOCALE, browserPid, startServer, launch, watchConsole, waitStarted, tree,
                   store, storedValue, waitTree, tapDesign, tapNode, readSave, writeSave, saveFolderFiles, writeSaveFolder, seedSave,
                   memory, formatMemory, longSessionSave };
