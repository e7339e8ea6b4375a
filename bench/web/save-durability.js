// The browser save's figures in Debian's Chromium, from the save a long session leaves (its
// newest values in a WAL of about 4 MB, written by the native script runner killed at the end):
//   - flush to IndexedDB: the time from a flush to its copy completed, for every copy during
//     MEALS meals on the play field (median, 95th percentile, largest);
//   - kills: KILLS times a meal is eaten, the browser is killed (SIGKILL) 0 to 60 ms after the
//     meal is in the game's store, and a new browser on the profile reads the save back. A
//     meal is acknowledged when its copy had completed before the kill. Counted: acknowledged
//     meals lost, and saves rolled back beyond the last meal (an earlier, acknowledged one lost).
//     With "sooner" the kill comes 0 to 10 ms after the meal, unasked, mostly while its copy is
//     on its way: then only saves rolled back beyond the last meal are counted.
//   node bench/web/save-durability.js SITE NATIVE_BUILD [KILLS] [MEALS] [sooner]
// SITE may be an older build's site: the copy's time is then taken around Emscripten's IDBFS
// sync, which that build used.
'use strict';
const fs = require('fs');
const b = require('../../tests/web/browser.js');

const [SITE, NATIVE, KILLS = '200', MEALS = '40', WHEN = 'asked'] = process.argv.slice(2);
const SOONER = WHEN === 'sooner';

// Level 8 (630 meals to the next level), every item found: nothing but meals on the field.
const GAME = { my_lebel: 8, exp_point: 100, fst_play: 'false', disp_ttl: 'false',
               get_item_lst: '"111111111"', foof_num: 15 };

const exp = async (page) => Number(b.storedValue(await b.store(page), 'exp_point'));

// Times every copy from here on (window.copyTimes), whichever way the build copies.
const timeCopies = (page) => page.evaluate(() => {
  window.copyTimes = [];
  if (nekoniwa.save.stats.times) {
    nekoniwa.save.stats.times = window.copyTimes;
    return;
  }
  const FS = nekoniwa.module.FS;
  const syncfs = FS.syncfs.bind(FS);
  FS.syncfs = (populate, done) => {
    const t0 = performance.now();
    syncfs(populate, (err) => {
      if (!populate && !err) window.copyTimes.push(performance.now() - t0);
      done(err);
    });
  };
});

const idle = (page) => page.evaluate(() => nekoniwa.save.idle());

async function openGame(browser, url) {
  const page = await browser.context.newPage();
  await page.goto(url + '?debug');
  await b.waitStarted(page, 60000);
  await b.waitTree(page, /GameLayer/);
  return page;
}

// One meal made in the game's store (the copy may still be on its way); false without a fish.
async function eat(page) {
  const before = await exp(page);
  try {
    await page.waitForFunction(() => nekoniwa.nodeAt('EnemySprite', 0), null,
                               { timeout: 8000, polling: 100 });
    await b.tapNode(page, 'EnemySprite');
    await page.waitForFunction((e) => new RegExp('^exp_point = ' + e + '$', 'm')
      .test(nekoniwa.store()), before + 1, { timeout: 10000, polling: 5 });
    return true;
  } catch (e) {
    return false;
  }
}

function quantile(sorted, q) {
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}

(async () => {
  const { server, url } = await b.startServer(SITE);
  const files = await b.longSessionSave(NATIVE, GAME, Math.floor(Date.now() / 1000) - 1500);
  let browser = await b.launch();
  const profile = browser.profile;
  try {
    const seeder = await browser.context.newPage();
    await seeder.goto(url + 'manifest.webmanifest');
    await b.writeSave(seeder, files);
    await seeder.close();

    let page = await openGame(browser, url);
    await page.waitForTimeout(2000);
    await idle(page);
    await timeCopies(page);
    for (let i = 0; i < Number(MEALS); ++i) {
      await eat(page);
      await idle(page);
    }
    const times = (await page.evaluate(() => window.copyTimes)).sort((x, y) => x - y);
    const wal = await page.evaluate(() => nekoniwa.module.FS.stat('/save/save.db-wal').size);
    console.log('flush to IndexedDB over %d copies (WAL %d bytes): median %s ms, 95th %s ms, ' +
                'largest %s ms', times.length, wal, quantile(times, 0.5).toFixed(1),
                quantile(times, 0.95).toFixed(1), times[times.length - 1].toFixed(1));

    const counts = { meals: 0, acknowledged: 0, kept: 0, lastMealLost: 0, acknowledgedLost: 0,
                     rolledBack: 0, noFish: 0 };
    let kills = 0;
    for (; kills < Number(KILLS); ++kills) {
      await idle(page);
      const saved = await exp(page);
      const ate = await eat(page);
      if (!ate) counts.noFish += 1;
      else counts.meals += 1;
      await new Promise((r) => setTimeout(r, Math.floor(Math.random() * (SOONER ? 10 : 60))));
      const acked = ate && !SOONER &&
        await page.evaluate(() => !nekoniwa.save.running && !nekoniwa.save.again);
      await browser.kill();
      browser = await b.launch(profile);
      page = await openGame(browser, url);
      const now = await exp(page);
      if (acked) counts.acknowledged += 1;
      if (now < saved) counts.rolledBack += 1;
      if (ate && now === saved) counts.lastMealLost += 1;
      if (ate && now === saved + 1) counts.kept += 1;
      if (acked && now < saved + 1) counts.acknowledgedLost += 1;
      if ((kills + 1) % 25 === 0) console.log('  after %d kills: %s', kills + 1, JSON.stringify(counts));
    }
    console.log('%d kills: %s', kills, JSON.stringify(counts));
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
    server.close();
  }
})();
