// Our page against the same play field made with pixi.js and with phaser (bench/web/peers/:
// the same pictures, canvas size and panel), in one run of Debian's Chromium on a phone:
//   - the complete play field: from navigation until every picture of the field is on the
//     canvas, fresh profile each time, on loopback and on 1.6 Mbit/s with 150 ms latency
//     (Network.emulateNetworkConditions), median of RUNS; the bytes received before it (the
//     page's resource timing, the document included);
//   - at rest (10 s after the field has settled): CPU of every process of the browser in percent
//     of one core, main-thread time per second and per animation frame, animation frames/s;
//   - in a burst (a tap on a fish every second for 5 s, the cat walking to it): main-thread time
//     per animation frame, frames/s and the 95th percentile frame interval, at full speed and
//     with the CPU slowed 6x (Emulation.setCPUThrottlingRate).
// The browser's language is the tests' (NEKONIWA_LOCALE, Japanese unless set), so ours plays that
// edition. Our page plays on the save of bench/web/returning-player.scn (a player past the prologue with
// a full field), made by the native script runner.
//   node bench/web/peers.js SITE [NATIVE_BUILD]     NATIVE_BUILD defaults to the checkout's build
// Lighthouse is in lighthouse.js; this needs `npm ci` in bench/web/peers and tests/web (peers.sh).
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const b = require('../../tests/web/browser.js');

const SITE = path.resolve(process.argv[2] || '');
const NATIVE = path.resolve(process.argv[3] || path.join(__dirname, '../../build'));
const RUNS = Number(process.env.RUNS || 3);
const SLOW = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8,
               uploadThroughput: 750e3 / 8 };
const HZ = 100; // Linux clock ticks per second in /proc/PID/stat
const median = (xs) => xs.slice().sort((a, c) => a - c)[Math.floor(xs.length / 2)];
const percentile = (xs, p) => xs.slice().sort((a, c) => a - c)[Math.floor((xs.length - 1) * p)];

// A peer's site: its page, the shared scripts, the library's build from node_modules, and our
// site's pictures and maker's pages linked in.
function peerSite(lib, dist) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'nekoniwa-peer-' + lib + '-'));
  const peers = path.join(__dirname, 'peers');
  for (const f of ['index.html', 'field.js']) fs.copyFileSync(path.join(peers, lib, f), path.join(dir, f));
  for (const f of ['page.css', 'field-common.js']) fs.copyFileSync(path.join(peers, f), path.join(dir, f));
  // The same files ours downloads: the site's WebP of a picture where it has one.
  const field = JSON.parse(fs.readFileSync(path.join(peers, 'field.json'), 'utf8'));
  field.files = {};
  for (const f of field.frame.filter((x) => x.picture)) {
    const webp = 'webp/' + f.picture.replace(/^res\//, '').replace(/\.png$/, '.webp');
    field.files[f.picture] = fs.existsSync(path.join(SITE, webp)) ? webp : f.picture;
  }
  fs.writeFileSync(path.join(dir, 'field.json'), JSON.stringify(field));
  fs.copyFileSync(path.join(peers, 'node_modules', dist), path.join(dir, lib + '.min.js'));
  for (const f of ['res', 'webp', 'mofutama']) fs.symlinkSync(path.join(SITE, f), path.join(dir, f));
  return dir;
}

function returningSave() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'nekoniwa-peers-save-'));
  try {
    const script = 'save-dir ' + dir + '\n' +
      fs.readFileSync(path.join(__dirname, 'returning-player.scn'), 'utf8');
    execFileSync(path.join(NATIVE, 'hosts/nekoniwa'), ['--script', '-', '--res', path.join(NATIVE, 'res')],
                 { input: script });
    return b.saveFolderFiles(dir);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// Run in every page before its scripts: animation frames observed (their time stamps), none
// added; on our page, the time the field is complete: the first frame drawn with the play field
// (the canvas draws a frame only once every picture it shows is ready; a returning player's
// first scene is the field). The pictures the page fetches ahead for later are not waited for.
function observe(ours) {
  if (window !== window.top) return;
  // Callbacks of one frame share its time stamp: a frame is counted once however many ask.
  window.frameTimes = [];
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (cb) => raf((t) => {
    if (window.frameTimes[window.frameTimes.length - 1] !== t) window.frameTimes.push(t);
    cb(t);
  });
  if (!ours) return;
  const poll = () => {
    const drawnAt = window.nekoniwa ? nekoniwa.canvas.firstFrameAt : 0;
    if (drawnAt > 0 && /GameLayer/.test(nekoniwa.tree())) window.fieldCompleteAt = drawnAt;
    else setTimeout(poll, 5);
  };
  poll();
}

async function launch(subject) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'nekoniwa-peers-chromium-'));
  // The peers' libraries compile code at run time, which our server's policy refuses.
  const context = await b.chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: b.CHROMIUM_ARGS,
    headless: true, bypassCSP: true, ...b.PHONE, locale: b.LOCALE,
  });
  await context.addInitScript(observe, subject.ours);
  return { context, profile, async close() {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  } };
}

async function open(browser, subject, network) {
  const page = browser.context.pages()[0] || await browser.context.newPage();
  if (subject.save) {
    await page.goto(subject.url + 'manifest.webmanifest');
    await b.writeSave(page, subject.save);
  }
  const cdp = await browser.context.newCDPSession(page);
  await cdp.send('Network.enable');
  if (network) await cdp.send('Network.emulateNetworkConditions', network);
  // Ours shows its readings (the tree, the pictures) only to a page opened with ?debug.
  await page.goto(subject.url + (subject.ours ? '?debug' : ''));
  await page.waitForFunction(() => window.fieldCompleteAt > 0, null, { timeout: 120000, polling: 50 });
  return { page, cdp };
}

async function completeField(subject, network) {
  const browser = await launch(subject);
  try {
    const { page } = await open(browser, subject, network);
    return await page.evaluate(() => {
      const t = window.fieldCompleteAt;
      const nav = performance.getEntriesByType('navigation')[0];
      const bytes = performance.getEntriesByType('resource').filter((r) => r.responseEnd <= t)
        .reduce((s, r) => s + r.encodedBodySize, nav.encodedBodySize);
      return { ms: t, bytes };
    });
  } finally {
    await browser.close();
  }
}

// CPU ticks of the browser's main process and all its descendants.
function browserTicks(profile) {
  const parent = new Map(), ticks = new Map();
  for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      const stat = fs.readFileSync('/proc/' + pid + '/stat', 'utf8');
      const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parent.set(Number(pid), Number(f[1]));
      ticks.set(Number(pid), Number(f[11]) + Number(f[12]));
    } catch (e) {
      // ended meanwhile
    }
  }
  const root = b.browserPid(profile);
  const within = (pid) => {
    for (let p = pid; p > 1; p = parent.get(p)) if (p === root) return true;
    return false;
  };
  let sum = 0;
  for (const [pid, t] of ticks) if (within(pid)) sum += t;
  return sum;
}

async function mainThreadMs(cdp) {
  const { metrics } = await cdp.send('Performance.getMetrics');
  return metrics.find((m) => m.name === 'TaskDuration').value * 1000;
}

// Frames, main-thread time and CPU over `seconds`, while `act` runs (taps) or at rest.
async function window_(browser, page, cdp, seconds, act) {
  await page.evaluate(() => { window.frameTimes = []; });
  const t0 = await mainThreadMs(cdp), c0 = browserTicks(browser.profile), w0 = Date.now();
  await Promise.all([page.waitForTimeout(seconds * 1000), act ? act() : null]);
  const t1 = await mainThreadMs(cdp), c1 = browserTicks(browser.profile), w1 = Date.now();
  const frames = await page.evaluate(() => window.frameTimes);
  const wall = (w1 - w0) / 1000;
  const gaps = frames.slice(1).map((t, i) => t - frames[i]);
  return { cpu: 100 * (c1 - c0) / HZ / wall, mainPerS: (t1 - t0) / wall, fps: frames.length / wall,
           perFrame: frames.length ? (t1 - t0) / frames.length : null,
           p95: gaps.length ? percentile(gaps, 0.95) : null };
}

async function tapFish(page, subject) {
  for (let i = 0; i < 5; ++i) {
    const at = await page.evaluate((ours) => (ours ? nekoniwa.nodeAt('EnemySprite', 0) : window.fishAt(0)),
                                   subject.ours);
    if (at) await page.touchscreen.tap(at[0], at[1]);
    await page.waitForTimeout(1000);
  }
}

async function frames(subject) {
  const browser = await launch(subject);
  try {
    const { page, cdp } = await open(browser, subject, null);
    await cdp.send('Performance.enable');
    await page.waitForTimeout(4000); // the panel loaded, the offline cache filled, the field still
    const rest = await window_(browser, page, cdp, 10, null);
    const burst = await window_(browser, page, cdp, 5, () => tapFish(page, subject));
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 6 });
    await page.waitForTimeout(1000);
    const slow = await window_(browser, page, cdp, 5, () => tapFish(page, subject));
    const renderer = await page.evaluate(() => window.peerRenderer || 'canvas 2d');
    return { rest, burst, slow, renderer };
  } finally {
    await browser.close();
  }
}

function table(results) {
  const fmt = (v, d) => (v === null || v === undefined ? '—' : v.toFixed(d));
  const rows = [
    ['complete field, loopback (ms)', (r) => r.fast.ms, 0],
    ['complete field, 1.6 Mbit/s + 150 ms (ms)', (r) => r.slow.ms, 0],
    ['bytes before it, slow link (KiB)', (r) => r.slow.bytes / 1024, 0],
    ['CPU at rest, whole browser (% of a core)', (r) => r.frames.rest.cpu, 2],
    ['main thread at rest (ms per s)', (r) => r.frames.rest.mainPerS, 1],
    ['main thread at rest (ms per frame)', (r) => r.frames.rest.perFrame, 2],
    ['animation frames at rest (per s)', (r) => r.frames.rest.fps, 1],
    ['main thread in a burst (ms per frame)', (r) => r.frames.burst.perFrame, 2],
    ['frames/s in a burst', (r) => r.frames.burst.fps, 1],
    ['CPU in a burst (% of a core)', (r) => r.frames.burst.cpu, 1],
    ['frames/s in a burst, 6x slower CPU', (r) => r.frames.slow.fps, 1],
    ['95th pct frame interval, 6x (ms)', (r) => r.frames.slow.p95, 1],
    ['main thread in a burst, 6x (ms per frame)', (r) => r.frames.slow.perFrame, 2],
  ];
  const [ours, ...peers] = results;
  const head = ['', ...results.map((r) => r.name),
                ...peers.map((p) => 'ours / ' + p.name)];
  const lines = [head];
  for (const [label, get, d] of rows) {
    const o = get(ours);
    lines.push([label, ...results.map((r) => fmt(get(r), d)),
                ...peers.map((p) => (o === null || !get(p) ? '—' : fmt(o / get(p), 2)))]);
  }
  const widths = head.map((_, i) => Math.max(...lines.map((l) => String(l[i]).length)));
  for (const l of lines) console.log('| ' + l.map((c, i) => String(c).padEnd(widths[i])).join(' | ') + ' |');
}

async function main() {
  if (!fs.existsSync(path.join(SITE, 'index.html'))) {
    console.error('usage: node bench/web/peers.js SITE [NATIVE_BUILD]');
    process.exit(2);
  }
  const save = returningSave();
  const sites = [['ours', SITE], ['pixi.js', peerSite('pixi', 'pixi.js/dist/pixi.min.js')],
                 ['phaser', peerSite('phaser', 'phaser/dist/phaser.min.js')]];
  const servers = [];
  try {
    // Each peer with its library's own renderer (WebGL, here in software: the browser runs
    // without a GPU) and with its 2-D canvas renderer, which draws in software as ours does.
    const subjects = [];
    for (const [name, dir] of sites) {
      const { server, url } = await b.startServer(dir);
      servers.push(server);
      if (name === 'ours') {
        subjects.push({ name, url, ours: true, save });
        continue;
      }
      subjects.push({ name: name + ' webgl', url, ours: false, save: null });
      subjects.push({ name: name + ' canvas', url: url + '?renderer=canvas', ours: false, save: null });
    }
    const results = [];
    for (const s of subjects) {
      const fast = [], slow = [];
      for (let i = 0; i < RUNS; ++i) fast.push(await completeField(s, null));
      for (let i = 0; i < RUNS; ++i) slow.push(await completeField(s, SLOW));
      const pick = (runs) => runs.find((r) => r.ms === median(runs.map((x) => x.ms)));
      const result = { name: s.name, fast: pick(fast), slow: pick(slow), frames: await frames(s) };
      console.log('%s (%s): complete field %s ms loopback, %s ms slow link (runs: %s / %s)',
                  s.name, result.frames.renderer,
                  result.fast.ms.toFixed(0), result.slow.ms.toFixed(0),
                  fast.map((r) => r.ms.toFixed(0)).join(', '), slow.map((r) => r.ms.toFixed(0)).join(', '));
      results.push(result);
    }
    table(results);
  } finally {
    for (const s of servers) s.close();
    for (const [name, dir] of sites.slice(1)) {
      if (name !== 'ours') fs.rmSync(dir, { recursive: true, force: true });
    }
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
