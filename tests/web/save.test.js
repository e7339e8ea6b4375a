// The browser's save under faults, in Debian's Chromium: IndexedDB failing to open or
// refusing commits (injected by init scripts), storage blocked, two tabs, browser kills with
// the WAL of a long session, and the transfer code from one profile to a fresh one.
//   SITE=build-web/site NATIVE=build SHOTS=DIR node --test tests/web/save.test.js
// NATIVE's script runner writes the saves the tests start from; SHOTS receives what the
// notices and the transfer page look like, for a person to look at.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const b = require('./browser.js');

const SITE = process.env.SITE;
const NATIVE = process.env.NATIVE;
const SHOTS = process.env.SHOTS;

// A game at level 2 on the play field (no title card), one item found.
const LEVEL2 = { my_lebel: 2, exp_point: 3, fst_play: 'false', disp_ttl: 'false',
                 get_item_lst: '"010000000"' };

// Init scripts (run in the page before its own scripts).
const failOpens = (count) => {
  const open = IDBFactory.prototype.open;
  let left = count;
  IDBFactory.prototype.open = function (...args) {
    if (left <= 0) return open.apply(this, args);
    left -= 1;
    const request = { result: undefined, error: new DOMException('injected', 'UnknownError') };
    setTimeout(() => request.onerror && request.onerror({ preventDefault() {} }), 0);
    return request;
  };
};
const abortCopies = (count) => {
  const put = IDBObjectStore.prototype.put;
  window.abortedCopies = 0;
  IDBObjectStore.prototype.put = function (value, key) {
    const request = put.call(this, value, key);
    // The folder's record is the last write of a copy; the claim at launch is left alone.
    if (key === '/save' && window.nekoniwa && nekoniwa.save.state === 'saving' &&
        window.abortedCopies < count) {
      window.abortedCopies += 1;
      this.transaction.abort();
    }
    return request;
  };
};
const blockStorage = (name) => {
  IDBFactory.prototype.open = () => {
    throw new DOMException('The user denied permission to access the database.', name);
  };
};
// The next `count` copies fail as on a full disk; window.fullStore = 0 gives room again.
const fillStore = (count) => {
  const put = IDBObjectStore.prototype.put;
  window.fullStore = count;
  IDBObjectStore.prototype.put = function (value, key) {
    const request = put.call(this, value, key);
    if (key === '/save' && window.nekoniwa && nekoniwa.save.state === 'saving' &&
        window.fullStore > 0) {
      window.fullStore -= 1;
      const tx = this.transaction;
      tx.abort();
      Object.defineProperty(tx, 'error', { get: () => new DOMException('full', 'QuotaExceededError') });
    }
    return request;
  };
};
const noWebLocks = () => {
  Object.defineProperty(Navigator.prototype, 'locks', { get: () => undefined });
};
const noTabLocks = () => {
  Object.defineProperty(Navigator.prototype, 'locks', { get: () => undefined });
  delete window.BroadcastChannel;
};

let server, url;
test.before(async () => {
  assert.ok(SITE && NATIVE, 'SITE and NATIVE must be set');
  ({ server, url } = await b.startServer(SITE));
});
test.after(() => server.close());

// A fresh profile with the save seeded; the game opened on a new page with `init` first.
async function open(values, init, arg) {
  const browser = await b.launch();
  const seeder = await browser.context.newPage();
  const seeded = values ? await b.seedSave(seeder, url, NATIVE, values) : {};
  await seeder.close();
  const page = await browser.context.newPage();
  const log = b.watchConsole(page);
  if (init) await page.addInitScript(init, arg);
  await page.goto(url + '?debug');
  return { browser, page, log, seeded };
}

const stored = async (page, key) => b.storedValue(await b.store(page), key);

async function waitStored(page, key, value, timeout = 15000) {
  await page.waitForFunction(([k, v]) => new RegExp('^' + k + ' = ' + v + '$', 'm')
    .test(nekoniwa.store()), [key, String(value)], { timeout, polling: 50 });
}

// One meal: a fish tapped and eaten (experience + 1), its save copied into IndexedDB.
async function eat(page) {
  const before = Number(await stored(page, 'exp_point'));
  await b.tapNode(page, 'EnemySprite');
  await waitStored(page, 'exp_point', before + 1);
  await page.evaluate(() => nekoniwa.save.idle());
  return before + 1;
}

// The stored save as a game in a new page of the same browser would load it.
async function reopened(browser) {
  const page = await browser.context.newPage();
  await page.goto(url + '?debug');
  await b.waitStarted(page);
  await page.waitForTimeout(500);
  const text = await b.store(page);
  await page.close();
  return text;
}

const told = (log, start) => log.lines.filter((l) => l.includes('web: told the player: ' + start));

// The colour at the left edge of a notice's card (design point 45, 568), beside its text.
const middle = (page) => page.evaluate(() => {
  const c = nekoniwa.page.canvas;
  const x = Math.round(45 / 640 * c.width), y = Math.round(c.height / 2);
  return Array.from(c.getContext('2d').getImageData(x, y, 1, 1).data);
});

async function shot(page, name) {
  if (SHOTS) await page.screenshot({ path: path.join(SHOTS, name) });
}

test('a first failure to open IndexedDB is tried again and the stored save plays', async () => {
  const { browser, page, log } = await open(LEVEL2, failOpens, 1);
  try {
    await b.waitStarted(page);
    await b.waitTree(page, /GameLayer/);
    assert.equal(await stored(page, 'my_lebel'), '2');
    assert.equal(await stored(page, 'exp_point'), '3');
    assert.equal(log.lines.filter((l) => l.includes('cannot be read')).length, 1);
    // The first copy asked the browser to keep the site's storage.
    await log.waitFor('save: the browser ');
  } finally {
    await browser.close();
  }
});

test('a save that cannot be opened stays untouched, the tab plays in memory and says so once',
  async () => {
    const { browser, page, log, seeded } = await open(LEVEL2, failOpens, 100);
    try {
      await b.waitStarted(page);
      await b.waitTree(page, /PrologueLayer/);
      assert.equal(await page.evaluate(() => nekoniwa.save.state), 'memory');
      await page.waitForTimeout(2000);
      assert.equal(told(log, 'のこっている きろくを').length, 1);
      await shot(page, 'save-unreadable.png');
      const reader = await browser.context.newPage();
      await reader.goto(url + 'manifest.webmanifest');
      const files = await b.readSave(reader);
      assert.deepEqual(Object.keys(files).sort(), Object.keys(seeded).sort());
      for (const name of Object.keys(seeded)) assert.ok(files[name].equals(seeded[name]), name);
      await page.close();
      const text = await reopened(browser);
      assert.equal(b.storedValue(text, 'my_lebel'), '2');
      assert.equal(b.storedValue(text, 'exp_point'), '3');
    } finally {
      await browser.close();
    }
  });

test('aborted commits are counted and tried again, and later saves reach IndexedDB', async () => {
  const { browser, page, log } = await open(LEVEL2, abortCopies, 2);
  try {
    await b.waitStarted(page);
    await b.waitTree(page, /GameLayer/);
    await eat(page);
    const exp = await eat(page);
    const stats = await page.evaluate(() => [window.abortedCopies, nekoniwa.save.stats.failures,
      nekoniwa.save.state]);
    assert.deepEqual(stats, [2, 2, 'saving']);
    assert.ok(log.lines.some((l) => l.includes('save: saving works again')));
    await page.close();
    assert.equal(b.storedValue(await reopened(browser), 'exp_point'), String(exp));
  } finally {
    await browser.close();
  }
});

for (const [way, init] of [['Web Locks', null], ['a BroadcastChannel', noWebLocks]]) {
  test('a second tab is refused until it takes over; the first stops writing and says so (' +
       way + ')', async () => {
    const browser = await b.launch();
    try {
      const seeder = await browser.context.newPage();
      await b.seedSave(seeder, url, NATIVE, LEVEL2);
      await seeder.close();
      if (init) await browser.context.addInitScript(init);
      const first = await browser.context.newPage();
      await first.goto(url + '?debug');
      await b.waitStarted(first);
      await b.waitTree(first, /GameLayer/);
      const second = await browser.context.newPage();
      await second.goto(url + '?debug');
      await second.waitForSelector('#nekoniwa-tabs >> text=ほかの タブで ひらいているよ');
      await shot(second, 'save-second-tab.png');
      assert.equal(await second.evaluate(() => nekoniwa.page.startedAt), 0, 'the game waits');
      const firstMeal = await eat(first);

      await second.click('#nekoniwa-tabs button');
      await b.waitStarted(second);
      await b.waitTree(second, /GameLayer/);
      assert.equal(await stored(second, 'exp_point'), String(firstMeal));
      await first.waitForSelector('#nekoniwa-tabs >> text=あそびはじめたよ');
      assert.equal(await first.evaluate(() => nekoniwa.save.state), 'superseded');
      const secondMeal = await eat(second);

      // The first tab shown again goes to the background and back: nothing of it is written.
      const copies = () => first.evaluate(() =>
        nekoniwa.save.stats.syncs + nekoniwa.save.stats.failures);
      const before = await copies();
      for (const hidden of [true, false]) {
        await first.evaluate((hidden) => {
          Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
          document.dispatchEvent(new Event('visibilitychange'));
        }, hidden);
      }
      await first.waitForTimeout(1000);
      assert.equal(await copies(), before);
      // Its button takes the game back, with the newest progress.
      const reloaded = first.waitForEvent('load');
      await first.click('#nekoniwa-tabs button');
      await reloaded;
      await b.waitStarted(first);
      await b.waitTree(first, /GameLayer/);
      assert.equal(await stored(first, 'exp_point'), String(secondMeal));
      await second.waitForSelector('#nekoniwa-tabs >> text=あそびはじめたよ');
      await first.close();
      await second.close();
      assert.equal(b.storedValue(await reopened(browser), 'exp_point'), String(secondMeal));
    } finally {
      await browser.close();
    }
  });
}

test('without tab locks, an older tab never writes over the newer save', async () => {
  const browser = await b.launch();
  try {
    const seeder = await browser.context.newPage();
    await b.seedSave(seeder, url, NATIVE, LEVEL2);
    await seeder.close();
    await browser.context.addInitScript(noTabLocks);
    const older = await browser.context.newPage();
    await older.goto(url + '?debug');
    await b.waitStarted(older);
    await b.waitTree(older, /GameLayer/);
    const newer = await browser.context.newPage();
    await newer.goto(url + '?debug');
    await b.waitStarted(newer);
    await b.waitTree(newer, /GameLayer/);
    const kept = await eat(newer);
    await eat(newer);
    // The older tab eats too: its copy finds a newer generation and stops.
    await b.tapNode(older, 'EnemySprite');
    await older.waitForSelector('#nekoniwa-tabs >> text=あそびはじめたよ');
    assert.equal(await older.evaluate(() => nekoniwa.save.state), 'superseded');
    await older.close();
    await newer.close();
    assert.equal(b.storedValue(await reopened(browser), 'exp_point'), String(kept + 1));
  } finally {
    await browser.close();
  }
});

for (const [why, error, words] of [['blocked storage', 'SecurityError', 'この ブラウザでは'],
  ['a private window without storage', 'InvalidStateError', 'プライベート ウィンドウでは']]) {
  test(why + ': the game plays in memory and says so once, until a tap', async () => {
  const { browser, page, log } = await open(null, blockStorage, error);
  try {
    await b.waitStarted(page);
    await b.waitTree(page, /PrologueLayer/);
    assert.equal(await page.evaluate(() => nekoniwa.save.state), 'memory');
    await page.waitForFunction(() => nekoniwa.canvas.framesDrawn > 2);
    await page.waitForTimeout(500);
    await shot(page, 'save-' + error + '.png');
    assert.deepEqual(await middle(page), [255, 249, 236, 255], 'the notice is shown');
    await b.tapDesign(page, 320, 568);
    await page.waitForTimeout(300);
    assert.notDeepEqual(await middle(page), [255, 249, 236, 255], 'a tap dismisses it');
    // Going to the background flushes: the notice is not told again.
    for (const hidden of [true, false, true, false]) {
      await page.evaluate((hidden) => {
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
        document.dispatchEvent(new Event('visibilitychange'));
      }, hidden);
    }
    await page.waitForTimeout(500);
    assert.equal(told(log, words).length, 1);
    assert.notDeepEqual(await middle(page), [255, 249, 236, 255]);
  } finally {
    await browser.close();
  }
});
}

test('a full store is said once, and saving resumes once there is room', async () => {
  const { browser, page, log } = await open(LEVEL2, fillStore, 1000);
  try {
    await b.waitStarted(page);
    await b.waitTree(page, /GameLayer/);
    await page.waitForFunction(() => nekoniwa.save.stats.failures >= 3);
    await page.waitForTimeout(500);
    await shot(page, 'save-full.png');
    await b.tapDesign(page, 320, 568); // the notice
    await b.tapNode(page, 'EnemySprite');
    await waitStored(page, 'exp_point', 4);
    await page.waitForFunction(() => nekoniwa.save.stats.failures >= 5, null, { timeout: 20000 });
    await page.evaluate(() => { window.fullStore = 0; });
    await page.waitForFunction(() =>
      nekoniwa.save.stats.syncs > 0 && nekoniwa.save.failuresInRow === 0,
    null, { timeout: 40000, polling: 100 });
    assert.equal(told(log, 'ほぞんする ばしょが いっぱいで').length, 1);
    await page.close();
    assert.equal(b.storedValue(await reopened(browser), 'exp_point'), '4');
  } finally {
    await browser.close();
  }
});

test('a store the browser emptied while the game ran is written again', async () => {
  const { browser, page } = await open(LEVEL2);
  try {
    await b.waitStarted(page);
    await b.waitTree(page, /GameLayer/);
    await page.evaluate(() => nekoniwa.save.idle());
    await page.evaluate(() => new Promise((resolve, reject) => {
      const tx = nekoniwa.save.db.transaction('FILE_DATA', 'readwrite');
      tx.objectStore('FILE_DATA').clear();
      tx.oncomplete = resolve;
      tx.onabort = () => reject(tx.error);
    }));
    const exp = await eat(page);
    await page.close();
    const text = await reopened(browser);
    assert.equal(b.storedValue(text, 'exp_point'), String(exp));
    assert.equal(b.storedValue(text, 'my_lebel'), '2');
  } finally {
    await browser.close();
  }
});

// A save file that is not a database, and one whose table has other columns (python3's sqlite3).
function oddSave(kind) {
  if (kind === 'damaged') return { 'save.db': Buffer.from('this is not a database'.repeat(40)) };
  const dir = fs.mkdtempSync(path.join(require('node:os').tmpdir(), 'nekoniwa-shape-'));
  try {
    require('node:child_process').execFileSync('python3', ['-c',
      'import sqlite3, sys; db = sqlite3.connect(sys.argv[1]); ' +
      'db.execute("CREATE TABLE store (a, b)"); db.execute("INSERT INTO store VALUES (1, 2)"); ' +
      'db.commit()', path.join(dir, 'save.db')]);
    return { 'save.db': fs.readFileSync(path.join(dir, 'save.db')) };
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

for (const [kind, aside, words] of [['damaged', 'save.db.broken-', 'きろくが こわれていたので'],
  ['other', 'save.db.other-', 'ちがう かたちの きろくが']]) {
  const what = kind === 'damaged' ? 'a damaged save' : 'a save of another shape';
  test(what + ' is kept aside, said once, and the new game is saved', async () => {
    const browser = await b.launch();
    try {
      const seeder = await browser.context.newPage();
      await seeder.goto(url + 'manifest.webmanifest');
      const odd = oddSave(kind);
      await b.writeSave(seeder, odd);
      const page = await browser.context.newPage();
      const log = b.watchConsole(page);
      await page.goto(url + '?debug');
      await b.waitStarted(page);
      await b.waitTree(page, /PrologueLayer/);
      await page.evaluate(() => nekoniwa.save.idle());
      await page.waitForTimeout(500);
      await shot(page, 'save-' + kind + '.png');
      assert.equal(told(log, words).length, 1);
      const files = await b.readSave(seeder);
      const kept = Object.keys(files).find((n) => n.startsWith(aside));
      assert.ok(kept, 'kept aside in ' + Object.keys(files).join(', '));
      assert.ok(files[kept].equals(odd['save.db']));
      assert.ok(files['save.db'].length > 0);
      await page.close();
      // The next visit plays the new game's save, with nothing to tell.
      const next = await browser.context.newPage();
      const nextLog = b.watchConsole(next);
      await next.goto(url + '?debug');
      await b.waitStarted(next);
      await next.waitForTimeout(1000);
      assert.equal(nextLog.lines.filter((l) => l.includes('web: told the player')).length, 0);
    } finally {
      await browser.close();
    }
  });
}

test('the WAL of a long session is read, emptied, and kills lose nothing saved', async () => {
  const files = await b.longSessionSave(NATIVE, LEVEL2, 1735689600);
  assert.ok(files['save.db-wal'].length > 3e6, 'a WAL of ' + files['save.db-wal'].length);
  let browser = await b.launch();
  const profile = browser.profile;
  try {
    const seeder = await browser.context.newPage();
    await seeder.goto(url + 'manifest.webmanifest');
    await b.writeSave(seeder, files);
    await seeder.close();
    let page = await browser.context.newPage();
    await page.goto(url + '?debug');
    await b.waitStarted(page);
    await b.waitTree(page, /GameLayer/);
    assert.equal(await stored(page, 'exp_point'), '3');
    let exp = await eat(page);
    assert.equal(await page.evaluate(() => nekoniwa.save.localFiles()['save.db-wal'].length), 0);
    const reader = await browser.context.newPage();
    await reader.goto(url + 'manifest.webmanifest');
    assert.equal((await b.readSave(reader))['save.db-wal'].length, 0, 'only the file is copied');
    await reader.close();
    for (let kill = 1; kill <= 5; ++kill) {
      exp = await eat(page);
      await browser.kill();
      browser = await b.launch(profile);
      page = await browser.context.newPage();
      await page.goto(url + '?debug');
      await b.waitStarted(page);
      await b.waitTree(page, /GameLayer/);
      assert.equal(await stored(page, 'exp_point'), String(exp), 'after kill ' + kill);
    }
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
});

// The about page in a frame of the game, as the contact panel shows it (with its sandbox, and
// the transfer on the frame's element).
async function transferPage(page) {
  await page.evaluate((src) => {
    const frame = document.createElement('iframe');
    frame.setAttribute('sandbox', 'allow-same-origin allow-scripts allow-downloads');
    frame.nekoniwa = nekoniwa.panels.frameApi;
    frame.src = src;
    frame.id = 'about';
    Object.assign(frame.style, { position: 'fixed', left: '0', top: '0', width: '100%',
                                 height: '70%', background: '#fff', zIndex: '5' });
    document.body.append(frame);
  }, url + 'mofutama/mail_and.html');
  const frame = page.frameLocator('#about');
  await frame.locator('#nekoniwa-transfer').waitFor(); // shown once its script found the game
  // The script has run once the buttons answer.
  await page.waitForFunction(() => document.getElementById('about').contentWindow.document
    .readyState === 'complete');
  return frame;
}

test('a save exported as a code and a file is imported on a fresh profile', async () => {
  const LEVEL3 = { my_lebel: 3, exp_point: 5, fst_play: 'false', disp_ttl: 'false',
                   get_item_lst: '"011000000"', end_game: 'true' };
  const { browser: from, page: source } = await open(LEVEL3);
  let code, fileText;
  try {
    await b.waitStarted(source);
    await b.waitTree(source, /GameLayer/);
    const frame = await transferPage(source);
    await frame.locator('[data-nt="show"]').click();
    code = (await frame.locator('[data-nt="code"]').textContent()).trim();
    assert.match(code, /^NEKO(-[0-9A-Z]{1,5})+$/);
    const download = source.waitForEvent('download');
    await frame.locator('[data-nt="download"]').click();
    fileText = fs.readFileSync(await (await download).path(), 'utf8');
    assert.ok(fileText.includes(code));
  } finally {
    await from.close();
  }

  for (const how of ['code', 'file']) {
    const { browser, page } = await open(null);
    try {
      await b.waitStarted(page);
      await b.waitTree(page, /PrologueLayer/);
      const frame = await transferPage(page);
      if (how === 'code') {
        await frame.locator('[data-nt="input"]').fill(code.toLowerCase());
        await frame.locator('[data-nt="check"]').click();
      } else {
        await frame.locator('[data-nt="file"]').setInputFiles({
          name: 'nekoniwa-save.txt', mimeType: 'text/plain', buffer: Buffer.from(fileText) });
      }
      await frame.locator('[data-nt="summary"]').waitFor();
      assert.equal(await frame.locator('[data-nt="summary"]').textContent(),
                   'レベル 3、けいけんち 5、みつけた たからもの 2 こ（エンディング みたよ）');
      await shot(page, 'save-transfer-' + how + '.png');
      // Nothing is replaced before the player confirms.
      assert.equal(await stored(page, 'my_lebel'), undefined);
      assert.equal(await stored(page, 'fst_play'), 'true');
      const reloaded = page.waitForEvent('load');
      await frame.locator('[data-nt="replace"]').click();
      await reloaded;
      await b.waitStarted(page);
      await b.waitTree(page, /GameLayer/);
      const text = await b.store(page);
      assert.equal(b.storedValue(text, 'my_lebel'), '3');
      assert.equal(b.storedValue(text, 'exp_point'), '5');
      assert.equal(b.storedValue(text, 'get_item_lst'), '"011000000"');
      assert.equal(b.storedValue(text, 'end_game'), 'true');
    } finally {
      await browser.close();
    }
  }
});

test('a bad or foreign code is refused with its reason and nothing changes', async () => {
  const { browser, page } = await open(LEVEL2);
  try {
    await b.waitStarted(page);
    await b.waitTree(page, /GameLayer/);
    const before = await b.store(page);
    const good = await page.evaluate(() => nekoniwa.transfer.exportCode());
    const typo = good.slice(0, 8) + (good[8] === 'A' ? 'B' : 'A') + good.slice(9);
    const cases = [['', 'empty'], ['hello neko', 'foreign'], [typo, 'damaged'],
      ['NEKO-0BYYJ-2V8', 'newer']];
    for (const [text, error] of cases) {
      const r = await page.evaluate((t) => nekoniwa.transfer.import(t), text);
      assert.equal(r.ok, false, text);
      assert.equal(r.error, error, text);
      assert.ok(r.message.length > 0);
    }
    const frame = await transferPage(page);
    await frame.locator('[data-nt="input"]').fill(typo);
    await frame.locator('[data-nt="check"]').click();
    await frame.locator('[data-nt="message"] >> text=コードが どこか ちがうみたい').waitFor();
    assert.ok(await frame.locator('[data-nt="confirm"]').isHidden());
    assert.equal(await b.store(page), before);
  } finally {
    await browser.close();
  }
});
