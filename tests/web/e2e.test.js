// The game in one browser engine (ENGINE: chromium, firefox or webkit; engines/*.js) on a
// phone-sized page, from the first launch to the play field, its progress kept across a
// reload, a closed tab, a restarted and a killed browser; sound from the first touch, hidden
// and shown, the sound setting, the back key, a share, the offline copy (each file downloaded
// once) and offline play, and the reward video.
//   ENGINE=firefox SITE=build-web/site SHOTS=DIR node --test tests/web/e2e.test.js
// SHOTS holds the native runner's pictures of tests/web/moments.scn; the test writes what the
// browser drew at the same moments beside them (web-*.png), for a person to look at. What an
// engine cannot do is said in the output (a diagnostic and a skipped check), never left out.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const g = require('./engines/page.js');
const { startSite } = require('./site.js');
const { saveFrame, compareWithShot } = require('./compare.js');

const ENGINE = process.env.ENGINE || 'chromium';
// The browsers' language (NEKONIWA_LOCALE) chooses the edition the page plays.
const ENGLISH = require('./browser.js').LOCALE.startsWith('en');
const SITE = process.env.SITE;
const SHOTS = process.env.SHOTS;
// Text rasterised by the browser and by SDL_ttf differs along every glyph's edge; pictures
// scaled to the phone's canvas and back differ by a little everywhere.
// The cat blinks and the page marker pulses on the real clock, at their own phase.
const TOLERANCE = { mean: 8, off: 0.03 };

async function expectLike(d, name, top, bottom) {
  await saveFrame(d, path.join(SHOTS, 'web-' + name));
  const diff = await compareWithShot(d, path.join(SHOTS, name), top, bottom);
  assert.ok(diff.mean <= TOLERANCE.mean && diff.off <= TOLERANCE.off,
            name + ' differs from the native shot: ' + JSON.stringify(diff));
}

test('the browser build plays on a phone in ' + ENGINE, { timeout: 900000 }, async (t) => {
  assert.ok(SITE && SHOTS, 'SITE and SHOTS must be set');
  const { launch } = require('./engines/' + ENGINE + '.js');
  const site = await startSite(SITE);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'nekoniwa-e2e-' + ENGINE + '-'));
  const d = await launch(profile);
  t.after(async () => {
    await d.close();
    fs.rmSync(profile, { recursive: true, force: true });
    site.close();
  });
  for (const [what, why] of Object.entries(d.cannot)) {
    t.diagnostic(ENGINE + ' cannot ' + what + ': ' + why);
  }
  await d.open(site.url + '?debug');
  await g.started(d);

  await t.test('first launch: the prologue, silent until the first touch', async () => {
    await g.waitTree(d, /PrologueLayer/);
    await d.sleep(19000);
    const sound = await g.audio(d);
    assert.deepEqual([sound.state, sound.log.length], ['none', 0], 'no sound made before a touch');
    await expectLike(d, 'prologue.png', 0, 1136);
  });

  await t.test('a tap opens chapter 1 and starts its music', async () => {
    await g.watchPointerType(d);
    await g.tapDesign(d, 320, 568);
    await g.waitTree(d, /StoryLayer/);
    await d.waitFor(() => nekoniwa.audio.ctx.state === 'running' &&
                    nekoniwa.audio.log.some((l) => l.startsWith('music ')));
  });

  await t.test('taps reach the game as touches', { skip: d.cannot.touch }, async () => {
    assert.equal(await g.lastPointerType(d), 'touch');
  });

  await t.test('chapter 1 is read page by page', async () => {
    // A page is revealed within this (the English pages are longer; moments.scn waits as long).
    const page = ENGLISH ? 14000 : 8000;
    await d.sleep(1000);
    for (let i = 0; i < 2; ++i) {
      await d.sleep(page);
      await g.tapDesign(d, 320, 568);
    }
    await d.sleep(page);
    await expectLike(d, 'story-page3.png', 0, 1136);
    for (let i = 0; i < 9; ++i) {
      await d.sleep(page);
      await g.tapDesign(d, 320, 568);
    }
    await g.waitTree(d, /GameLayer/);
  });

  await t.test('on the play field a tapped fish is eaten and the counter moves', async () => {
    await g.tapDesign(d, 320, 568); // the stage's title card
    await d.sleep(2000);
    assert.equal(await g.stored(d, 'exp_point'), '0');
    await g.tapNode(d, 'EnemySprite');
    // Meanwhile (the cat walking, the fish fading, the counter moving) the frames drawn in
    // their changed areas leave the canvas as whole frames would, pixel for pixel.
    for (let i = 0; i < 8; ++i) {
      await d.sleep(250);
      assert.deepEqual(await g.partialAgainstWhole(d), { differ: 0, first: null }, 'at ' + i);
    }
    await d.sleep(1000);
    assert.equal(await g.stored(d, 'exp_point'), '1');
    assert.ok((await g.audio(d)).log.includes('effect res/sound/st1.mp3'),
              'the cat is heard eating');
    // The header's rows above the clouds, which drift on the real clock.
    await expectLike(d, 'play-field.png', 0, 60);
  });


  await t.test('a reload keeps the progress', async () => {
    await g.saveIdle(d);
    await d.reload();
    await g.started(d);
    await g.waitTree(d, /GameLayer/);
    assert.equal(await g.stored(d, 'exp_point'), '1');
    assert.equal(await g.stored(d, 'fst_play'), 'false');
  });

  await t.test('a sound that does not start is said, and asked for again on the next key',
               async () => {
    await g.stallResume(d, true);
    const mark = d.lines.length;
    await d.press('a');
    await d.waitForLine('audio: the browser did not start the sound within a second', mark);
    assert.equal((await g.audio(d)).unlocked, false);
    await g.stallResume(d, false);
    await d.press('a');
    await d.waitFor(() => nekoniwa.audio.ctx.state === 'running' && nekoniwa.audio.unlocked);
  });

  await t.test('a closed tab keeps the progress', async () => {
    await g.saveIdle(d);
    await d.newTab(site.url + '?debug');
    await g.started(d);
    await g.waitTree(d, /GameLayer/);
    assert.equal(await g.stored(d, 'exp_point'), '1');
  });

  await t.test('the page hidden and shown is the background and the foreground', async () => {
    // This tab has had no touch yet: a key is the gesture that lets its sound start (a letter:
    // Firefox takes no modifier key for one).
    await d.press('a');
    await d.waitFor(() => nekoniwa.audio.ctx.state === 'running' && nekoniwa.audio.music &&
                    !!nekoniwa.audio.music.source);
    const mark = d.lines.length;
    await g.setHidden(d, true);
    await d.waitForLine('web: the game goes to the background', mark);
    const frames = await g.framesDrawn(d);
    await d.sleep(500);
    assert.equal(await g.framesDrawn(d), frames, 'nothing drawn');
    const hidden = await g.audio(d);
    assert.deepEqual([hidden.music.paused, hidden.state], [true, 'suspended']);
    await g.setHidden(d, false);
    await d.waitForLine('web: the game comes back to the foreground', mark);
    await d.waitFor(() => !nekoniwa.audio.music.paused && nekoniwa.audio.ctx.state === 'running');
  });

  await t.test('the sound setting silences the game and brings the music back', async () => {
    await g.watchTapAnswer(d);
    await g.tapDesign(d, 590, 1086); // settings
    await g.waitTree(d, /SetLayer.*z=99/);
    // The tap reached the game inside its input event, not a frame later.
    assert.match(await g.treeAfterTap(d), /SetLayer.*z=99/);
    await g.tapDesign(d, 490, 614); // off
    await d.waitFor(() => nekoniwa.audio.music === null);
    assert.equal(await g.stored(d, 'is_sound'), 'false');
    const heard = (await g.audio(d)).log.length;
    await g.tapDesign(d, 325, 614); // on
    await d.waitFor((n) => nekoniwa.audio.log.slice(n).includes('music res/sound/ikusei.mp3'),
                    heard);
    assert.equal(await g.stored(d, 'is_sound'), 'true');
    await g.tapDesign(d, 520, 816); // close
    await d.waitFor(() => !/SetLayer/.test(nekoniwa.tree()));
  });

  await t.test('the back key and the back gesture do what the game does', async () => {
    const before = await g.store(d);
    await d.press('Escape');
    await d.sleep(300);
    await d.back(); // the browser's back gesture
    await d.sleep(300);
    assert.deepEqual(await g.pageState(d), { path: '/', history: 'game' });
    await g.waitTree(d, /GameLayer/);
    assert.doesNotMatch(await g.tree(d), /Layer.* z=99 /);
    assert.equal(await g.store(d), before);
  });

  // The share page opens from the tap's own input event: WebKit lets a page open a tab only
  // while it handles one.
  await t.test('a share opens the share page in a new tab', async () => {
    const mark = d.lines.length;
    const tabs = await d.tabs();
    await g.tapDesign(d, 430, 1086); // the share button
    await g.waitTree(d, /TwtLayer/);
    await g.tapDesign(d, 320, 470); // share
    // None of the three engines has the Web Share API on Linux.
    await d.waitForLine('share: ', mark);
    const said = d.lines.slice(mark);
    const opened = 'share: opened https://twitter.com/intent/tweet?text=';
    assert.ok(said.some((l) => l.startsWith(opened)), said.join('\n'));
    for (const end = Date.now() + 5000; (await d.tabs()) === tabs && Date.now() < end;) {
      await d.sleep(100);
    }
    assert.equal(await d.tabs(), tabs + 1, 'the share page in a tab of its own');
  });

  await t.test('after a share the thanks lead back', async () => {
    await d.closeOtherTabs();
    await d.sleep(2500);
    await g.tapDesign(d, 100, 100);
    await g.waitTree(d, /GameLayer/);
    assert.equal(await g.stored(d, 'twt_state'), '1');
  });

  await t.test('the offline copy is whole, and no file was downloaded twice', async () => {
    await g.offlineReady(d);
    // The page opened as "/?debug" is another address than the "./" the offline copy keeps, so
    // the page itself comes twice here (a player's page, at "/", comes once: page.test.js).
    assert.deepEqual(site.sentTwice().filter(([at]) => at !== '/'), []);
  });

  await t.test('offline, a reload still plays', async () => {
    await g.offlineReady(d);
    site.setOffline(true);
    await d.reload();
    await g.started(d);
    await g.waitTree(d, /GameLayer/);
    await d.sleep(1000);
    await saveFrame(d, path.join(SHOTS, 'web-offline.png'));
    assert.deepEqual(await g.failedPictures(d), []);
    site.setOffline(false);
  });

  await t.test('a restarted browser keeps the progress', async () => {
    await g.saveIdle(d);
    await d.restart();
    await d.open(site.url + '?debug');
    await g.started(d);
    await g.waitTree(d, /GameLayer/);
    assert.equal(await g.stored(d, 'exp_point'), '1');
    assert.equal(await g.stored(d, 'twt_state'), '1');
  });

  await t.test('a killed browser keeps the progress', async () => {
    await g.saveIdle(d);
    await d.kill();
    await d.open(site.url + '?debug');
    await g.started(d);
    await g.waitTree(d, /GameLayer/);
    assert.equal(await g.stored(d, 'exp_point'), '1');
    assert.equal(await g.stored(d, 'twt_state'), '1');
  });

  await t.test('F5 takes the reward video away: the offer shows the can\'t-play note', async () => {
    await g.tapDesign(d, 490, 160); // the video button
    await g.waitTree(d, /MovPlayLayer/);
    await d.press('F5');
    await g.tapDesign(d, 320, 568); // the movie button
    const note = ENGLISH ? /text="The video couldn't play\."/ : /text="動画を再生できませんでした"/;
    await g.waitTree(d, note);
    assert.equal(await g.stored(d, 'use_mov'), 'false');
    await g.tapDesign(d, 100, 100);
    await g.waitTree(d, /GameLayer/);
    await d.press('F5'); // a video again: the button (its menu) comes back
    await g.waitTree(d, /visible=1\n *MenuItemImage pic="movie_cat.png"/);
  });

  await t.test('the reward video is the house film, and its note leads back to the bonus', async () => {
    await g.tapDesign(d, 490, 160);
    await g.waitTree(d, /MovPlayLayer/);
    await g.tapDesign(d, 320, 568);
    await d.sleep(2000);
    await saveFrame(d, path.join(SHOTS, 'web-film.png'));
    assert.ok(await d.evaluate(() =>
      [...nekoniwa.canvas.pictures.keys()].some((u) => u.endsWith('/film_title.png'))),
              'the film\'s title was drawn');
    // Twenty seconds in all, then the boost note fills the screen.
    await g.waitTree(d, /letter_background\.png" pos=\(320,568\) z=110/, 40000);
    await g.tapDesign(d, 320, 568);
    await g.waitTree(d, /GameLayer/);
    assert.equal(await g.stored(d, 'use_mov'), 'true');
    assert.equal(await g.stored(d, 'exp_point'), '7'); // 1 and 30 % of 20
  });

  await t.test('with ?video=off the game starts with no reward video', async () => {
    await g.saveIdle(d);
    const mark = d.lines.length;
    await d.open(site.url + '?debug&video=off');
    await g.started(d);
    await g.waitTree(d, /GameLayer/);
    await d.waitForLine('reward video: not available', mark);
    await g.waitTree(d, /visible=0\n *MenuItemImage pic="movie_cat.png"/);
  });

  await t.test('no uncaught error in the page', async () => {
    assert.deepEqual(d.lines.filter((l) => l.startsWith('pageerror: ')), []);
  });
});
