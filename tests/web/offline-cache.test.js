// The service worker's versions in Debian's Chromium, on a copy of the site that the test
// deploys a new version into: a version half deployed (the new worker, an old file) is never
// installed; once whole it is, and a tab keeps the version it was loaded with until it reloads;
// a first visit fetches the pictures of the scene on screen and of the next before anything for
// the offline copy, which ends whole with nothing downloaded twice.
//   SITE=build-web/site node --test tests/web/offline-cache.test.js
'use strict';
const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const b = require('./browser.js');

const SITE = process.env.SITE;

// The built site's files copied (its asset folder linked), so that the test may change them.
function copySite(folder) {
  for (const name of fs.readdirSync(SITE)) {
    const from = path.join(SITE, name);
    if (name === 'res') fs.symlinkSync(fs.realpathSync(from), path.join(folder, name));
    else fs.cpSync(from, path.join(folder, name), { recursive: true });
  }
}

// sw.js of a new version in which `file` has the contents `text`.
function workerFor(folder, file, text) {
  const worker = fs.readFileSync(path.join(folder, 'sw.js'), 'utf8');
  const line = /^const SITE = (.*);$/m.exec(worker);
  const site = JSON.parse(line[1]);
  site.files[file] = crypto.createHash('sha256').update(text).digest('hex');
  site.version = crypto.createHash('sha256').update(JSON.stringify(site.files)).digest('hex')
    .slice(0, 16);
  return { version: site.version, text: worker.replace(line[0], 'const SITE = ' + JSON.stringify(site) + ';') };
}

// Asks the browser to look for a new worker; the state its install ends in, or 'none'.
const update = (page) => page.evaluate(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  await registration.update();
  const w = registration.installing;
  if (!w) return 'none';
  return new Promise((resolve) => {
    const done = () => {
      if (w.state === 'activated' || w.state === 'redundant') resolve(w.state);
    };
    w.addEventListener('statechange', done);
    done();
  });
});

const versionCaches = (page) => page.evaluate(async () =>
  (await caches.keys()).filter((n) => n.startsWith('nekoniwa-')).sort());
const pageCss = (page) => page.evaluate(async () => (await fetch('page.css')).text());

// The game's first frame is on the page (its loading screen gone).
const firstFrame = (page) => page.waitForFunction(
  () => getComputedStyle(document.getElementById('loading')).display === 'none', null,
  { timeout: 30000 });

test('the offline cache installs whole versions and keeps a tab on its own', { timeout: 300000 },
     async (t) => {
  assert.ok(SITE, 'SITE must be set');
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'nekoniwa-site-'));
  copySite(folder);
  const { server, url } = await b.startServer(folder);
  // Bodies sent per path, the page's requests and the worker's alike, and the paths in the order
  // they were first asked for.
  const sent = new Map();
  const asked = [];
  server.on('request', (req, res) => {
    const at = new URL(req.url, 'http://x').pathname;
    if (!asked.includes(at)) asked.push(at);
    res.on('finish', () => {
      if (res.statusCode !== 200) return;
      const p = new URL(req.url, 'http://x').pathname;
      sent.set(p, (sent.get(p) || 0) + 1);
    });
  });
  const browser = await b.launch();
  t.after(async () => {
    await browser.close();
    server.close();
    fs.rmSync(folder, { recursive: true, force: true });
  });
  const oldCss = fs.readFileSync(path.join(folder, 'page.css'), 'utf8');
  const first = /version":\s*"([0-9a-f]+)"/.exec(fs.readFileSync(path.join(folder, 'sw.js'), 'utf8'))[1];

  const tab = await browser.context.newPage();
  await t.test('a first visit caches the whole version, each file downloaded once', async () => {
    // The page's own address, which the worker caches as "./"; the tests' way in by its fragment.
    await tab.goto(url + '#debug');
    await firstFrame(tab);
    await tab.evaluate(() => navigator.serviceWorker.ready);
    await tab.waitForFunction(() => navigator.serviceWorker.controller);
    // The copies the page left for the install are gone with it.
    assert.deepEqual(await versionCaches(tab), ['nekoniwa-' + first]);
    const worker = fs.readFileSync(path.join(folder, 'sw.js'), 'utf8');
    // The files of the page's edition (the test's browser speaks Japanese) and the shared ones.
    const site = JSON.parse(/^const SITE = (.*);$/m.exec(worker)[1]);
    const files = Object.keys(site.files).filter((f) => (site.editions[f] || 'ja') === 'ja');
    const missing = await tab.evaluate(async ([name, files]) => {
      const cache = await caches.open(name);
      const held = await Promise.all(files.map((f) => cache.match(f)));
      return files.filter((f, i) => !held[i]);
    }, ['nekoniwa-' + first, files]);
    assert.deepEqual(missing, [], 'not in the offline cache');
    const twice = [...sent.entries()].filter(([, n]) => n > 1);
    assert.deepEqual(twice, [], 'downloaded more than once');
  });

  await t.test("the scenes' pictures came before the rest of the offline copy", async () => {
    // The prologue's pictures and the play field's (first-pictures.txt), as the site serves
    // them; the game's own requests (what it drew or played) may come at any time.
    const read = (name) => JSON.parse(fs.readFileSync(path.join(folder, name), 'utf8'));
    const core = read('core.json'), edition = read('core-ja.json');
    const webp = new Set(core.webp.concat(edition.webp).map((p) => 'res/' + p));
    const served = (url) =>
      '/' + (webp.has(url) ? url.replace(/^res\/(.*)\.png$/, 'webp/$1.webp') : url);
    const scenes = edition.scenes.flat().map((p) => served('res/' + p));
    const game = new Set((await tab.evaluate(() =>
      [...nekoniwa.canvas.pictures.keys(), ...nekoniwa.audio.buffers.keys()])).map(served));
    const lastScene = Math.max(...scenes.map((p) => asked.indexOf(p)));
    assert.ok(scenes.every((p) => asked.includes(p)), 'a picture of the first scenes not fetched');
    const rest = asked.filter((p, i) => i < lastScene && !scenes.includes(p) && !game.has(p) &&
                              /^\/(res|webp)\//.test(p));
    assert.deepEqual(rest, [], 'fetched before the first scenes were in');
  });

  const newCss = oldCss + '\n/* the next version */\n';
  const next = workerFor(folder, 'page.css', newCss);
  await t.test('a new worker whose files are not all deployed yet is not installed', async () => {
    fs.writeFileSync(path.join(folder, 'sw.js'), next.text);
    assert.equal(await update(tab), 'redundant');
    assert.deepEqual((await versionCaches(tab)).includes('nekoniwa-' + first), true);
    assert.equal(await pageCss(tab), oldCss);
  });

  await t.test('once the deploy is whole the new version takes over', async () => {
    fs.writeFileSync(path.join(folder, 'page.css'), newCss);
    assert.equal(await update(tab), 'activated');
    assert.ok((await versionCaches(tab)).includes('nekoniwa-' + next.version));
  });

  await t.test('the open tab keeps its version until it is reloaded', async () => {
    assert.equal(await pageCss(tab), oldCss);
    const other = await browser.context.newPage();
    await other.goto(url);
    // One tab plays at a time: the second one says the game is open in another tab, which is
    // enough to see which version serves it.
    await other.waitForFunction(() => document.getElementById('nekoniwa-tabs'));
    assert.equal(await pageCss(other), newCss);
    await other.close();
    assert.equal(await pageCss(tab), oldCss);
    await tab.reload();
    await firstFrame(tab);
    assert.equal(await pageCss(tab), newCss);
    // The old version's cache goes with the last tab that used it.
    await tab.waitForFunction(async (name) => !(await caches.keys()).includes(name),
                              'nekoniwa-' + first, { polling: 200 });
  });

  await t.test('offline, the new version plays', async () => {
    await browser.context.setOffline(true);
    await tab.reload();
    await firstFrame(tab);
    assert.equal(await pageCss(tab), newCss);
    await browser.context.setOffline(false);
  });
});
