// The game in Debian's Chromium on a phone viewport with touch, from the first launch to the
// play field, its progress kept across a reload, a closed tab and a killed browser; hidden and
// shown, the sound setting, the back key, a share, offline play and the reward video.
//   SITE=build-web/site SHOTS=DIR node --test tests/web/e2e.test.js
// SHOTS holds the native runner's pictures of tests/web/moments.scn; the test writes what the
// browser drew at the same moments beside them (web-*.png), for a person to look at.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const b = require('./browser.js');
const { saveFrame, compareWithShot } = require('./compare.js');

const SITE = process.env.SITE;
const SHOTS = process.env.SHOTS;
// Text rasterised by the browser and by SDL_ttf differs along every glyph's edge; pictures
// scaled to the phone's canvas and back differ by a little everywhere.
// The cat blinks and the page marker pulses on the real clock, at their own phase.
const TOLERANCE = { mean: 8, off: 0.03 };

async function expectLike(page, name, top, bottom) {
  await saveFrame(page, path.join(SHOTS, 'web-' + name));
  const d = await compareWithShot(page, path.join(SHOTS, name), top, bottom);
  assert.ok(d.mean <= TOLERANCE.mean && d.off <= TOLERANCE.off,
            name + ' differs from the native shot: ' + JSON.stringify(d));
}

test('the browser build plays on a phone', { timeout: 600000 }, async (t) => {
  assert.ok(SITE && SHOTS, 'SITE and SHOTS must be set');
  const { server, url } = await b.startServer(SITE);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'nekoniwa-e2e-'));
  let browser = await b.launch(profile);
  t.after(async () => {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
    server.close();
  });
  let page = await browser.context.newPage();
  let log = b.watchConsole(page);
  await page.goto(url);
  await b.waitStarted(page);

  await t.test('first launch: the prologue, silent until the first touch', async () => {
    await b.waitTree(page, /PrologueLayer/);
    await page.waitForTimeout(19000);
    const audio = await page.evaluate(() => [NekoAudio.ctx.state, NekoAudio.log.length]);
    assert.deepEqual(audio, ['suspended', 0]);
    await expectLike(page, 'prologue.png', 0, 1136);
  });

  await t.test('a tap opens chapter 1 and starts its music', async () => {
    await b.tapDesign(page, 320, 568);
    await b.waitTree(page, /StoryLayer/);
    await page.waitForFunction(() => NekoAudio.ctx.state === 'running' &&
                               NekoAudio.log.some((l) => l.startsWith('music ')));
  });

  await t.test('chapter 1 is read page by page', async () => {
    await page.waitForTimeout(1000);
    for (let i = 0; i < 2; ++i) {
      await page.waitForTimeout(8000);
      await b.tapDesign(page, 320, 568);
    }
    await page.waitForTimeout(8000);
    await expectLike(page, 'story-page3.png', 0, 1136);
    for (let i = 0; i < 9; ++i) {
      await page.waitForTimeout(8000);
      await b.tapDesign(page, 320, 568);
    }
    await b.waitTree(page, /GameLayer/);
  });

  await t.test('on the play field a tapped fish is eaten and the counter moves', async () => {
    await b.tapDesign(page, 320, 568); // the stage's title card
    await page.waitForTimeout(2000);
    assert.equal(b.storedValue(await b.store(page), 'exp_point'), '0');
    await b.tapNode(page, 'EnemySprite');
    await page.waitForTimeout(3000);
    assert.equal(b.storedValue(await b.store(page), 'exp_point'), '1');
    assert.ok((await page.evaluate(() => NekoAudio.log)).includes('effect res/sound/st1.mp3'),
              'the cat is heard eating');
    // The header's rows above the clouds, which drift on the real clock.
    await expectLike(page, 'play-field.png', 0, 60);
  });

  await t.test('a reload keeps the progress', async () => {
    await page.evaluate(() => NekoSave.idle());
    await page.reload();
    await b.waitStarted(page);
    await b.waitTree(page, /GameLayer/);
    assert.equal(b.storedValue(await b.store(page), 'exp_point'), '1');
    assert.equal(b.storedValue(await b.store(page), 'fst_play'), 'false');
  });

  await t.test('a closed tab keeps the progress', async () => {
    await page.evaluate(() => NekoSave.idle());
    await page.close();
    page = await browser.context.newPage();
    log = b.watchConsole(page);
    await page.goto(url);
    await b.waitStarted(page);
    await b.waitTree(page, /GameLayer/);
    assert.equal(b.storedValue(await b.store(page), 'exp_point'), '1');
  });

  await t.test('the page hidden and shown is the background and the foreground', async () => {
    // Playwright keeps every page of a browser visible, so the page is told it is hidden the way
    // Chromium tells it: document.hidden and a visibilitychange event.
    const setHidden = (hidden) => page.evaluate((hidden) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
      Object.defineProperty(document, 'visibilityState', {
        configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    // This tab has had no touch yet: a key is the gesture that lets its sound start.
    await page.keyboard.press('Shift');
    await page.waitForFunction(() => NekoAudio.ctx.state === 'running' && NekoAudio.music &&
                               NekoAudio.music.source);
    const mark = log.lines.length;
    await setHidden(true);
    await log.waitFor('web: the game goes to the background', mark);
    const frames = await page.evaluate(() => NekoCanvas.framesDrawn);
    await page.waitForTimeout(500);
    assert.equal(await page.evaluate(() => NekoCanvas.framesDrawn), frames, 'nothing drawn');
    assert.deepEqual(await page.evaluate(() => [NekoAudio.music.paused, NekoAudio.ctx.state]),
                     [true, 'suspended']);
    await setHidden(false);
    await log.waitFor('web: the game comes back to the foreground', mark);
    await page.waitForFunction(() => !NekoAudio.music.paused && NekoAudio.ctx.state === 'running');
  });

  await t.test('the sound setting silences the game and brings the music back', async () => {
    await b.tapDesign(page, 590, 1086); // settings
    await b.waitTree(page, /SetLayer.*z=99/);
    await b.tapDesign(page, 490, 614); // off
    await page.waitForFunction(() => NekoAudio.music === null);
    assert.equal(b.storedValue(await b.store(page), 'is_sound'), 'false');
    const heard = await page.evaluate(() => NekoAudio.log.length);
    await b.tapDesign(page, 325, 614); // on
    await page.waitForFunction((n) => NekoAudio.log.slice(n).includes('music res/sound/ikusei.mp3'),
                               heard);
    assert.equal(b.storedValue(await b.store(page), 'is_sound'), 'true');
    await b.tapDesign(page, 520, 816); // close
    await page.waitForFunction(() => !/SetLayer/.test(NekoPage.tree()));
  });

  await t.test('the back key and the back gesture do what the game does', async () => {
    const before = await b.store(page);
    await page.keyboard.press('Escape');
    await page.waitForTimeout(300);
    await page.goBack(); // the browser's back gesture
    await page.waitForTimeout(300);
    assert.equal(new URL(page.url()).pathname, '/');
    assert.equal(await page.evaluate(() => history.state && history.state.nekoniwa), 'game');
    await b.waitTree(page, /GameLayer/);
    assert.doesNotMatch(await b.tree(page), /Layer.* z=99 /);
    assert.equal(await b.store(page), before);
  });

  await t.test('a share opens the share page in a new tab and the thanks lead back', async () => {
    const shared = browser.context.waitForEvent('page');
    const mark = log.lines.length;
    await b.tapDesign(page, 430, 1086); // the share button
    await b.waitTree(page, /TwtLayer/);
    await b.tapDesign(page, 320, 470); // share
    // Chromium on Linux has no Web Share API.
    await log.waitFor('share: opened https://twitter.com/intent/tweet?text=', mark);
    await (await shared).close();
    await page.waitForTimeout(2500);
    await b.tapDesign(page, 100, 100);
    await b.waitTree(page, /GameLayer/);
    assert.equal(b.storedValue(await b.store(page), 'twt_state'), '1');
  });

  await t.test('offline, a reload still plays', async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(async () => {
      const names = await caches.keys();
      return names.length === 1 && (await (await caches.open(names[0])).keys()).length > 300;
    }, null, { timeout: 60000, polling: 500 });
    await browser.context.setOffline(true);
    await page.reload();
    await b.waitStarted(page);
    await b.waitTree(page, /GameLayer/);
    await page.waitForTimeout(1000);
    await saveFrame(page, path.join(SHOTS, 'web-offline.png'));
    const missing = await page.evaluate(() =>
      [...NekoCanvas.pictures.entries()].filter(([, p]) => p.state === 'failed').map(([u]) => u));
    assert.deepEqual(missing, []);
    await browser.context.setOffline(false);
  });

  await t.test('a killed browser keeps the progress', async () => {
    await page.evaluate(() => NekoSave.idle());
    await browser.kill();
    browser = await b.launch(profile);
    page = await browser.context.newPage();
    await page.goto(url);
    await b.waitStarted(page);
    await b.waitTree(page, /GameLayer/);
    const stored = await b.store(page);
    assert.equal(b.storedValue(stored, 'exp_point'), '1');
    assert.equal(b.storedValue(stored, 'twt_state'), '1');
  });

  await t.test('F5 takes the reward video away: the offer shows the can\'t-play note', async () => {
    await b.tapDesign(page, 490, 160); // the video button
    await b.waitTree(page, /MovPlayLayer/);
    await page.keyboard.press('F5');
    await b.tapDesign(page, 320, 568); // the movie button
    await b.waitTree(page, /text="動画を再生できませんでした"/);
    assert.equal(b.storedValue(await b.store(page), 'use_mov'), 'false');
    await b.tapDesign(page, 100, 100);
    await b.waitTree(page, /GameLayer/);
    await page.keyboard.press('F5'); // a video again: the button (its menu) comes back
    await b.waitTree(page, /visible=1\n *MenuItemImage pic="movie_cat.png"/);
  });

  await t.test('the reward video is the house film, and its note leads back to the bonus', async () => {
    await b.tapDesign(page, 490, 160);
    await b.waitTree(page, /MovPlayLayer/);
    await b.tapDesign(page, 320, 568);
    await page.waitForTimeout(2000);
    await saveFrame(page, path.join(SHOTS, 'web-film.png'));
    const filmDrawn = await page.evaluate(() =>
      [...NekoCanvas.pictures.keys()].some((u) => u.endsWith('/film_title.png')));
    assert.ok(filmDrawn, 'the film\'s title was drawn');
    // Twenty seconds in all, then the boost note fills the screen.
    await b.waitTree(page, /letter_background\.png" pos=\(320,568\) z=110/, 40000);
    await b.tapDesign(page, 320, 568);
    await b.waitTree(page, /GameLayer/);
    const stored = await b.store(page);
    assert.equal(b.storedValue(stored, 'use_mov'), 'true');
    assert.equal(b.storedValue(stored, 'exp_point'), '7'); // 1 and 30 % of 20
  });

  await t.test('with ?video=off the game starts with no reward video', async () => {
    await page.evaluate(() => NekoSave.idle());
    log = b.watchConsole(page); // the page of the relaunched browser
    await page.goto(url + '?video=off');
    await b.waitStarted(page);
    await b.waitTree(page, /GameLayer/);
    await log.waitFor('reward video: not available');
    await b.waitTree(page, /visible=0\n *MenuItemImage pic="movie_cat.png"/);
  });
});
