// The page around the game in Debian's Chromium on a phone viewport: the loading screen and its
// bar, a failed or stalled download said with a retry on a tap, a returning player's first
// frame, what comes before the first frame (boot.js's modules at once, the module with them, one
// small icon, no sound context before a touch), the faces fetched after it, no animation-frame
// loop at rest, the hint on a phone held sideways, no page menu on the black bars, a player's
// page without the tests' way in, and the edition the browser's languages (or the address)
// choose, with only its own files fetched. The screens are left in SHOTS
// (page-*.png) for a person to look at.
//   SITE=build-web/site SAVE=FOLDER SHOTS=DIR node --test tests/web/page.test.js
// SAVE holds the save of a player past the prologue (bench/web/returning-player.scn).
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const b = require('./browser.js');

const { SITE, SAVE, SHOTS } = process.env;

// The loading screen's state: shown, the bar's share (0..100), the trouble message shown.
const loadingState = (page) => page.evaluate(() => ({
  shown: getComputedStyle(document.getElementById('loading')).display !== 'none',
  bar: Number(document.getElementById('loading-bar').getAttribute('aria-valuenow')),
  trouble: !document.getElementById('trouble').hidden,
}));

// Holds every request for `pattern` until the returned function is called.
async function hold(page, pattern) {
  let release;
  const held = new Promise((resolve) => (release = resolve));
  await page.route(pattern, async (route) => {
    await held;
    await route.continue().catch(() => {});
  });
  return release;
}

test('the page in Chromium', { timeout: 300000 }, async (t) => {
  assert.ok(SITE && SAVE && SHOTS, 'SITE, SAVE and SHOTS must be set');
  const { server, url } = await b.startServer(SITE);
  const browser = await b.launch();
  t.after(async () => {
    await browser.close();
    server.close();
  });

  await t.test('while loading: the title picture and a bar that fills, gone at the first frame',
               async () => {
    const page = await browser.context.newPage();
    const release = await hold(page, '**/nekoniwa.wasm');
    await page.goto(url + '?debug');
    await page.waitForFunction(() => document.querySelector('#loading-title img').complete);
    await page.waitForFunction(() =>
      Number(document.getElementById('loading-bar').getAttribute('aria-valuenow')) > 0);
    const waiting = await loadingState(page);
    assert.equal(waiting.shown, true);
    assert.equal(waiting.trouble, false);
    assert.ok(waiting.bar > 0 && waiting.bar < 60, 'the bar without the module: ' + waiting.bar);
    await page.screenshot({ path: path.join(SHOTS, 'page-loading.png') });
    release();
    await b.waitStarted(page);
    await page.waitForFunction(() =>
      getComputedStyle(document.getElementById('loading')).display === 'none');
    // Every byte the bar waited for has come, and nothing it did not wait for.
    const bytes = await page.evaluate(() =>
      [nekoniwa.loading.received, nekoniwa.loading.expected]);
    assert.equal(bytes[0], bytes[1]);
    await page.close();
  });

  await t.test('before the first frame: the modules at once, the module and core with them, ' +
               'one small icon, no sound context until a touch', async () => {
    const page = await browser.context.newPage();
    await page.addInitScript(() => {
      window.contextsMade = 0;
      const Real = window.AudioContext;
      window.AudioContext = class extends Real {
        constructor(...args) {
          super(...args);
          window.contextsMade += 1;
        }
      };
    });
    // A link with a phone's latency: what waits for what shows as round trips.
    const cdp = await browser.context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions',
                   { offline: false, latency: 100, downloadThroughput: -1, uploadThroughput: -1 });
    await page.goto(url + '?debug');
    await b.waitStarted(page);
    await page.waitForFunction(() => nekoniwa.canvas.firstFrameAt > 0);
    const seen = await page.evaluate(() => {
      const t = nekoniwa.canvas.firstFrameAt;
      const all = performance.getEntriesByType('resource').map((r) => ({
        name: new URL(r.name).pathname.slice(1), start: r.startTime, end: r.responseEnd }));
      return { before: all.filter((r) => r.start < t), contexts: window.contextsMade };
    });
    const at = (name) => seen.before.find((r) => r.name === name);
    const scripts = seen.before.filter((r) => /\.js$/.test(r.name) && r.name !== 'nekoniwa.js');
    assert.ok(scripts.length >= 10, scripts.map((r) => r.name).join(' '));
    for (const s of scripts) {
      assert.ok(s.start < at('boot.js').end, s.name + ' waited for boot.js');
    }
    for (const name of ['nekoniwa.wasm', 'nekoniwa.js', 'core.json']) {
      assert.ok(at(name).start < at('debug.js').end, name + " waited for boot.js's modules");
    }
    const names = seen.before.map((r) => r.name);
    assert.deepEqual(names.filter((n, i) => names.indexOf(n) !== i), [], 'fetched twice');
    assert.deepEqual(names.filter((n) => /^icons\/|manifest/.test(n) && n !== 'icons/icon-32.png'),
                     [], 'icons or the manifest before the first frame');
    assert.equal(seen.contexts, 0, 'a sound context before any touch');
    await page.touchscreen.tap(100, 400);
    await page.waitForFunction(() => nekoniwa.audio.unlocked);
    assert.equal(await page.evaluate(() => window.contextsMade), 1);
    await page.close();
  });

  await t.test('the faces no first scene shows come after the first frame; touches wait for them',
               async () => {
    const page = await browser.context.newPage();
    const release = await hold(page, '**/fonts/regular.woff2');
    await page.goto(url + '?debug');
    await b.waitStarted(page);
    await page.waitForFunction(() => nekoniwa.canvas.firstFrameAt > 0);
    await page.touchscreen.tap(100, 400);
    assert.deepEqual(await page.evaluate(() => [nekoniwa.page.fontsIn, nekoniwa.page.held.length]),
                     [false, 2], 'the touch (press and release) held');
    release();
    await page.waitForFunction(() => nekoniwa.page.fontsIn);
    assert.deepEqual(await page.evaluate(() => [nekoniwa.page.held.length,
      document.fonts.check('10px nekoniwa-regular'), document.fonts.check('10px nekoniwa-soft')]),
    [0, true, true]);
    await page.close();
  });

  await t.test('a failed download is said, and a tap loads the game again', async () => {
    const page = await browser.context.newPage();
    const log = b.watchConsole(page);
    await page.route('**/nekoniwa.wasm', (route) => route.abort('internetdisconnected'));
    await page.goto(url + '?debug');
    await page.waitForFunction(() => !document.getElementById('trouble').hidden);
    await log.waitFor('page: the game cannot be loaded');
    await page.screenshot({ path: path.join(SHOTS, 'page-failed.png') });
    await page.unroute('**/nekoniwa.wasm');
    const box = await page.locator('#trouble').boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    await b.waitStarted(page);
    const after = await loadingState(page);
    assert.deepEqual([after.shown, after.trouble], [false, false]);
    await page.close();
  });

  await t.test('a download that stops coming is said too', async () => {
    const page = await browser.context.newPage();
    const release = await hold(page, '**/fonts/bold.woff2');
    await page.goto(url + '?debug');
    const started = Date.now();
    await page.waitForFunction(() => !document.getElementById('trouble').hidden, null,
                               { timeout: 30000 });
    const waited = Date.now() - started;
    assert.ok(waited > 10000, 'said after ' + waited + ' ms');
    release();
    await page.close();
  });

  await t.test("a returning player's first frame is the whole play field", async () => {
    const page = await browser.context.newPage();
    await page.goto(url + 'manifest.webmanifest');
    await b.writeSave(page, Object.fromEntries(fs.readdirSync(SAVE).map((f) =>
      [f, fs.readFileSync(path.join(SAVE, f))])));
    // What the canvas holds right after its first frame was drawn, and the scene then.
    await page.addInitScript(() => {
      const wrap = setInterval(() => {
        if (!window.nekoniwa) return;
        clearInterval(wrap);
        const frame = nekoniwa.canvas.frame.bind(nekoniwa.canvas);
        nekoniwa.canvas.frame = () => {
          if (!window.firstFrame) {
            const scene = nekoniwa.tree();
            setTimeout(() => {
              window.firstFrame = { scene, picture: nekoniwa.canvas.canvas.toDataURL() };
            }, 0);
          }
          return frame();
        };
      }, 1);
    });
    await page.goto(url + '?debug');
    await page.waitForFunction(() => window.firstFrame);
    const first = await page.evaluate(() => window.firstFrame);
    fs.writeFileSync(path.join(SHOTS, 'page-first-frame.png'),
                     Buffer.from(first.picture.split(',')[1], 'base64'));
    assert.match(first.scene, /GameLayer/);
    assert.match(first.scene, /background1\.png/);
    // Of the canvas at that frame, a quarter size: the field's grass and sky, not black.
    const dark = await page.evaluate(async (picture) => {
      const image = new Image();
      image.src = picture;
      await image.decode();
      const c = document.createElement('canvas');
      c.width = 160;
      c.height = 284;
      const g = c.getContext('2d');
      g.drawImage(image, 0, 0, 160, 284);
      const d = g.getImageData(0, 0, 160, 284).data;
      let n = 0;
      for (let i = 0; i < d.length; i += 4) if (d[i] + d[i + 1] + d[i + 2] < 60) ++n;
      return n / (d.length / 4);
    }, first.picture);
    assert.ok(dark < 0.1, 'share of black pixels in the first frame: ' + dark);
    await page.close();
  });

  await t.test('the play field at rest runs no animation-frame loop', async () => {
    const page = await browser.context.newPage();
    await page.addInitScript(() => {
      window.animationFrames = 0;
      const raf = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (cb) => raf((t) => {
        ++window.animationFrames;
        cb(t);
      });
    });
    await page.goto(url + '?debug'); // the returning player's save, from the test above
    await b.waitStarted(page);
    await b.waitTree(page, /GameLayer/);
    await page.waitForTimeout(3000);
    const before = await page.evaluate(() => window.animationFrames);
    await page.waitForTimeout(2000);
    // A loop would run about 120; the cat's blink wakes ten or so.
    const ran = (await page.evaluate(() => window.animationFrames)) - before;
    assert.ok(ran <= 30, ran + ' animation frames in 2 s at rest');
    await page.close();
  });

  await t.test('a phone on its side shows the hint; the bars take no page menu', async () => {
    const page = await browser.context.newPage();
    await page.goto(url + '?debug');
    await b.waitStarted(page);
    const hint = () => page.evaluate(() =>
      getComputedStyle(document.getElementById('turn')).display !== 'none');
    assert.equal(await hint(), false);
    await page.setViewportSize({ width: 915, height: 412 });
    await page.waitForFunction(() => getComputedStyle(document.getElementById('turn')).display !==
                               'none');
    await page.screenshot({ path: path.join(SHOTS, 'page-landscape.png') });
    await page.setViewportSize({ width: 412, height: 915 });
    assert.equal(await hint(), false);
    const refused = await page.evaluate(() => ['body', '#stage', '#game'].map((where) => {
      const e = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
      return !document.querySelector(where).dispatchEvent(e);
    }));
    assert.deepEqual(refused, [true, true, true]);
    await page.close();
  });

  await t.test('a player\'s page (no "?debug") plays and has no way in: no globals of its parts',
               async () => {
    const page = await browser.context.newPage();
    const log = b.watchConsole(page);
    await page.goto(url);
    await page.waitForFunction(() =>
      getComputedStyle(document.getElementById('loading')).display === 'none');
    const names = await page.evaluate(() =>
      Object.keys(window).filter((k) => /^(nekoniwa|Neko|Module$)/.test(k)));
    assert.deepEqual(names, []);
    assert.deepEqual(log.lines.filter((l) => /error/i.test(l)), []);
    await page.close();
  });

  await t.test("the browser's language chooses the edition, and only its files come",
               async () => {
    const cases = [
      { locale: 'en-US', query: '', edition: 'en', loading: 'Loading…' },
      { locale: 'fr-FR', query: '', edition: 'ja', loading: '読み込み中…' },
      { locale: 'en-GB', query: '?lang=ja', edition: 'ja', loading: '読み込み中…' },
      { locale: 'ja-JP', query: '?lang=en', edition: 'en', loading: 'Loading…' },
    ];
    const own = { ja: ['fonts/bold.woff2', 'core-ja.json'], en: ['fonts/latin.woff2', 'core-en.json'] };
    const other = { ja: own.en, en: own.ja };
    const plain = await b.chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                                            args: b.CHROMIUM_ARGS });
    t.after(() => plain.close());
    for (const c of cases) {
      const context = await plain.newContext({ ...b.PHONE, locale: c.locale });
      const page = await context.newPage();
      const fetched = [];
      page.on('request', (r) => fetched.push(new URL(r.url()).pathname.slice(1)));
      await page.goto(url + (c.query ? c.query + '&debug' : '?debug'));
      await b.waitStarted(page);
      const seen = await page.evaluate(() => [nekoniwa.page.language, document.documentElement.lang,
        document.getElementById('loading-text').textContent]);
      assert.deepEqual(seen, [c.edition, c.edition, c.loading], c.locale + c.query);
      for (const f of own[c.edition]) assert.ok(fetched.includes(f), c.locale + ': ' + f);
      for (const f of other[c.edition]) assert.ok(!fetched.includes(f), c.locale + ': ' + f);
      await context.close();
    }
  });
});
