// Measures the browser build in Debian's Chromium on a phone viewport:
//   - download: nekoniwa.wasm + nekoniwa.js gzip-compressed (as serve.js sends them), the page
//     data (core.json, fonts), every asset, and what the first frame fetched;
//   - time to the first frame of a first launch, on loopback and throttled to 9 Mbit/s with
//     100 ms latency (Chromium's network emulation), fresh profile each time, median of 3;
//   - frame time on the play field: the script time of each animation frame (the host's
//     frames plus the canvas drawing), over 10 s of play;
//   - the save: how long each copy of the save folder into IndexedDB took after a flush;
//   - memory: the wasm heap and the JS heap after every picture and sound has been loaded and
//     the play field has run (what a whole play-through leaves loaded at most).
//   node bench/web/measure.js SITE SAVE_FOLDER
// SAVE_FOLDER holds the save of a player past the prologue (made by the native runner from
// bench/web/returning-player.scn: see bench/web/run.sh); the play field is measured on it.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const b = require('../../tests/web/browser.js');

const [SITE, SAVE_FOLDER] = process.argv.slice(2);
const gz = (f) => zlib.gzipSync(fs.readFileSync(path.join(SITE, f)), { level: 9 }).length;
const kb = (n) => (n / 1024).toFixed(0) + ' KiB';
const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];

function folderSize(dir) {
  let total = 0;
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const p = path.join(dir, e.name);
    total += e.isDirectory() ? folderSize(p) : fs.statSync(p).size;
  }
  return total;
}

async function firstFrame(url, throttled) {
  const browser = await b.launch();
  try {
    const page = await browser.context.newPage();
    if (throttled) {
      const cdp = await browser.context.newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', {
        offline: false, latency: 100, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8 });
    }
    await page.goto(url + '?debug');
    await b.waitStarted(page, 60000);
    return await page.evaluate(() => {
      const t = nekoniwa.canvas.firstFrameAt;
      const bytes = performance.getEntriesByType('resource')
        .filter((r) => r.responseEnd <= t).reduce((s, r) => s + r.encodedBodySize, 0);
      return { ms: t, bytes };
    });
  } finally {
    await browser.close();
  }
}

async function playField(url) {
  const browser = await b.launch();
  try {
    const page = await browser.context.newPage();
    await b.writeSaveFolder(page, url, SAVE_FOLDER);
    // Times every animation frame callback: the host's frames and the canvas drawing.
    await page.addInitScript(() => {
      window.__frameTimes = [];
      const raf = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (cb) => raf((t) => {
        const t0 = performance.now();
        cb(t);
        window.__frameTimes.push(performance.now() - t0);
      });
    });
    await page.goto(url + '?debug');
    await b.waitStarted(page, 60000);
    await b.waitTree(page, /GameLayer/);
    await page.waitForTimeout(3000);
    await page.evaluate(() => { window.__frameTimes = []; nekoniwa.canvas.framesDrawn = 0; });
    for (let i = 0; i < 5; ++i) {
      try {
        await b.tapNode(page, 'EnemySprite');
      } catch (e) {
        // No fish left on the field: the rest of the time is idle play.
      }
      await page.waitForTimeout(2000);
    }
    const frames = await page.evaluate(() => ({ times: window.__frameTimes,
                                                drawn: nekoniwa.canvas.framesDrawn }));
    await page.evaluate(() => nekoniwa.save.idle());
    const save = await page.evaluate(() => nekoniwa.save.stats);
    // Everything a play-through can load: every picture decoded, every sound decoded.
    await page.evaluate(async () => {
      const core = nekoniwa.page.core;
      await Promise.all(Object.keys(core.pictures).map((p) => new Promise((resolve) => {
        const url = 'res/' + p;
        if (nekoniwa.canvas.pictureReady(url)) return resolve();
        const img = nekoniwa.canvas.pictures.get(url).image;
        img.addEventListener('load', resolve);
        img.addEventListener('error', resolve);
      })));
      await Promise.all(core.others.filter((p) => p.endsWith('.mp3'))
        .map((p) => nekoniwa.audio.buffer('res/' + p)));
    });
    await page.waitForTimeout(1000);
    const cdp = await browser.context.newCDPSession(page);
    await cdp.send('HeapProfiler.collectGarbage');
    const heap = await cdp.send('Runtime.getHeapUsage');
    const wasm = await page.evaluate(() => nekoniwa.module.HEAPU8.length);
    const audio = await page.evaluate(async () => {
      let bytes = 0;
      for (const p of nekoniwa.audio.buffers.values()) {
        const buf = await p;
        if (buf) bytes += buf.length * buf.numberOfChannels * 4;
      }
      return bytes;
    });
    const pictures = await page.evaluate(() => {
      let bytes = 0;
      for (const p of nekoniwa.canvas.pictures.values()) {
        bytes += p.image.naturalWidth * p.image.naturalHeight * 4;
      }
      return bytes;
    });
    return { frames, save, heap, wasm, audio, pictures };
  } finally {
    await browser.close();
  }
}

(async () => {
  const { server, url } = await b.startServer(SITE);
  try {
    const code = gz('nekoniwa.wasm') + gz('nekoniwa.js');
    const data = gz('core.json') + gz('core-ja.json') + ['regular', 'bold', 'soft']
      .reduce((s, f) => s + fs.statSync(path.join(SITE, 'fonts', f + '.woff2')).size, 0);
    console.log('download: wasm+js gzip %s (wasm %s, js %s); page data %s (core.json and ' +
                'core-ja.json gzip + fonts); assets %s', kb(code), kb(gz('nekoniwa.wasm')), kb(gz('nekoniwa.js')),
                kb(data), kb(folderSize(path.join(SITE, 'res'))));
    for (const throttled of [false, true]) {
      const runs = [];
      for (let i = 0; i < 3; ++i) runs.push(await firstFrame(url, throttled));
      console.log('first frame (first launch, %s): %s ms median of %s; %s fetched before it',
                  throttled ? '9 Mbit/s + 100 ms' : 'loopback',
                  median(runs.map((r) => r.ms)).toFixed(0),
                  runs.map((r) => r.ms.toFixed(0)).join(', '), kb(median(runs.map((r) => r.bytes))));
    }
    const p = await playField(url);
    const t = p.frames.times.slice().sort((a, b) => a - b);
    const mean = t.reduce((s, x) => s + x, 0) / t.length;
    console.log('play field: %d animation frames in 10 s, %d drawn; script time per frame mean ' +
                '%s ms, median %s ms, 95th %s ms, max %s ms', t.length, p.frames.drawn,
                mean.toFixed(3), t[Math.floor(t.length / 2)].toFixed(3),
                t[Math.floor(t.length * 0.95)].toFixed(3), t[t.length - 1].toFixed(3));
    console.log('save: %d copies of the save folder to IndexedDB after flushes, %s ms mean, ' +
                '%s ms max, %d failed', p.save.syncs, (p.save.totalMs / p.save.syncs).toFixed(1),
                p.save.maxMs.toFixed(1), p.save.failures);
    console.log('memory with everything loaded: wasm heap %s MiB, JS heap %s MiB used ' +
                '(%s MiB total); outside them: decoded sounds %s MiB, decoded pictures %s MiB',
                (p.wasm / 1048576).toFixed(1), (p.heap.usedSize / 1048576).toFixed(1),
                (p.heap.totalSize / 1048576).toFixed(1), (p.audio / 1048576).toFixed(1),
                (p.pictures / 1048576).toFixed(1));
  } finally {
    server.close();
  }
})();
