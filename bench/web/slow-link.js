// Loading on a slow phone link in Debian's Chromium: 1.6 Mbit/s down, 750 kbit/s up, 150 ms
// latency (Chromium's network emulation; it slows the page's downloads, not those a service
// worker makes itself, which a first visit here leaves to the page), a fresh profile each run,
// median of 3:
//   - a returning player (a save past the prologue, nothing cached): the time until the play
//     field is complete (its first frame drawn and every picture of the field's group in
//     hosts/web/first-pictures.txt decoded), and the bytes received before then;
//   - a first visit: the same for the prologue, the first scene, and for the play field's
//     pictures, fetched ahead while the prologue plays;
//   - for each, when the service worker's offline cache was whole, and the bytes received by
//     then.
// Bytes are response bodies as they reach the browser through the emulated link (gzip-compressed
// where serve.js does; Chromium's network events), the page's and the worker's alike: the
// server's own count would not do, for it hands every body to the socket at once.
//   node bench/web/slow-link.js SITE SAVE_FOLDER
// SAVE_FOLDER holds the save of a player past the prologue (bench/web/returning-player.scn).
'use strict';
const fs = require('fs');
const path = require('path');
const b = require('../../tests/web/browser.js');

const [SITE, SAVE_FOLDER] = process.argv.slice(2);
const LINK = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8,
               uploadThroughput: 750e3 / 8 };
const kb = (n) => (n / 1024).toFixed(0) + ' KiB';
const median = (xs) => xs.slice().sort((a, c) => a - c)[Math.floor(xs.length / 2)];

// The pictures of each group of first-pictures.txt, as patterns over the site's pictures
// (read from the source tree, so that an older site is measured by the same groups).
function sceneGroups(pictures) {
  const groups = {};
  let group = null;
  const text = fs.readFileSync(path.join(__dirname, '../../hosts/web/first-pictures.txt'), 'utf8');
  for (let line of text.split('\n')) {
    line = line.split('#')[0].trim();
    if (!line) continue;
    const named = /^\[(.+)\]$/.exec(line);
    if (named) {
      group = groups[named[1]] = [];
      continue;
    }
    const pattern = new RegExp('^' + line.replace(/[.]/g, '\\.').replace(/\*/g, '[^/]*') + '$');
    group.push(...pictures.filter((p) => pattern.test(p) && !group.includes(p)));
  }
  return groups;
}

// Throttles every page of the browser as it appears and notes into `received` the body bytes
// each page and service worker receives (a worker's from a few milliseconds after its start).
async function throttleAll(browser, received) {
  const cdp = await browser.newBrowserCDPSession();
  let id = 0;
  const watch = async ({ targetId, type }) => {
    if (!['page', 'service_worker'].includes(type)) return;
    const { sessionId } = await cdp.send('Target.attachToTarget', { targetId, flatten: false });
    const calls = [['Network.enable', {}]];
    if (type === 'page') calls.push(['Network.emulateNetworkConditions', LINK]);
    for (const [method, params] of calls) {
      await cdp.send('Target.sendMessageToTarget', {
        sessionId, message: JSON.stringify({ id: ++id, method, params }) });
    }
  };
  cdp.on('Target.targetCreated', ({ targetInfo }) => watch(targetInfo).catch(() => {}));
  cdp.on('Target.receivedMessageFromTarget', ({ message }) => {
    const m = JSON.parse(message);
    if (m.method === 'Network.dataReceived') {
      received.push({ at: Date.now(), bytes: m.params.encodedDataLength });
    }
  });
  await cdp.send('Target.setDiscoverTargets', { discover: true });
}

// Whether the service worker controls the page and its version's cache holds every file.
const cacheWhole = (page) => page.evaluate(async () => {
  const names = (await caches.keys()).filter((n) => /^nekoniwa-[0-9a-f]+$/.test(n));
  return Boolean(navigator.serviceWorker.controller) && names.length === 1 &&
    (await (await caches.open(names[0])).keys()).length > 300;
});

async function run(url, returning, group) {
  const received = [];
  const browser = await b.chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: b.CHROMIUM_ARGS,
    headless: true });
  try {
    const context = await browser.newContext({ ...b.PHONE });
    const page = await context.newPage();
    if (returning) {
      await b.writeSaveFolder(page, url, SAVE_FOLDER);
    }
    await throttleAll(browser, received);
    // The page notes (epoch milliseconds) when the scene's group was whole on a drawn frame.
    await page.addInitScript((urls) => {
      const check = setInterval(() => {
        const canvas = window.nekoniwa && nekoniwa.canvas;
        if (!canvas || !canvas.framesDrawn) return;
        if (!urls.every((u) => canvas.pictures.has(u) &&
                        canvas.pictures.get(u).state !== 'loading')) return;
        window.completeAt = performance.timeOrigin + performance.now();
        clearInterval(check);
      }, 20);
    }, group.map((p) => 'res/' + p));
    received.length = 0;
    const start = Date.now();
    await page.goto(url + '#debug'); // the tests' way in, the address the page's own
    await page.waitForFunction(() => window.completeAt, null, { timeout: 300000, polling: 100 });
    const completeAt = await page.evaluate(() => window.completeAt);
    const scene = await page.evaluate(() => nekoniwa.tree());
    while (!(await cacheWhole(page))) await page.waitForTimeout(250);
    const cachedAt = Date.now();
    const before = (t) => received.filter((s) => s.at <= t).reduce((a, s) => a + s.bytes, 0);
    return { ms: completeAt - start, bytes: before(completeAt), cacheMs: cachedAt - start,
             cacheBytes: before(cachedAt), field: /GameLayer/.test(scene) };
  } finally {
    await browser.close();
  }
}

(async () => {
  const { server, url } = await b.startServer(SITE);
  try {
    const core = JSON.parse(fs.readFileSync(path.join(SITE, 'core.json'), 'utf8'));
    const groups = sceneGroups(Object.keys(core.pictures));
    for (const [who, returning, group] of [['returning player, play field', true, 'field'],
                                           ['first visit, prologue', false, 'prologue'],
                                           ['first visit, field pictures', false, 'field']]) {
      const runs = [];
      for (let i = 0; i < 3; ++i) runs.push(await run(url, returning, groups[group]));
      if (returning && !runs.every((r) => r.field)) throw new Error('the play field was not shown');
      const m = (k) => median(runs.map((r) => r[k]));
      console.log('%s complete after %s ms (%s), %s received before it; offline cache ' +
                  'whole after %s ms, %s received by then', who, m('ms').toFixed(0),
                  runs.map((r) => r.ms.toFixed(0)).join(', '), kb(m('bytes')),
                  m('cacheMs').toFixed(0), kb(m('cacheBytes')));
    }
  } finally {
    server.close();
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
