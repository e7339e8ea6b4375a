// The web panels in Debian's Chromium on a phone viewport: each is an <iframe> over the canvas
// at the panel's quad, clipped to the canvas, showing this site's copy of the maker's page; a
// link inside goes through the game's rule (an allowed page loads in the panel, any other
// address opens in a new tab); the contact page over the settings is the game's about page
// with its credits.
//   SITE=build-web/site NATIVE=build SHOTS=DIR node --test tests/web/panels.test.js
// NATIVE is the native build whose script runner seeds the save; the screenshots of the page
// (web-panel-*.png) are left in SHOTS for a person to look at.
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');
const { test } = require('node:test');
const b = require('./browser.js');
const { PlayThrough } = require('./playthrough.js');

const { SITE, NATIVE, SHOTS } = process.env;
const HOST = 'https://nekoniwa.example'; // the deployment's web host (game/settings.cmake)

// The frames over the canvas, with where they are (client pixels) and what they show.
function frames(page) {
  return page.evaluate(() => [...document.querySelectorAll('#web-panels iframe')].map((f) => {
    const r = f.getBoundingClientRect();
    let text = '';
    try {
      text = f.contentDocument.body.innerText;
    } catch (e) {
      // not loaded
    }
    return { src: f.src, visible: getComputedStyle(f).visibility === 'visible',
             rect: [r.left, r.top, r.width, r.height], text };
  }));
}

// Client pixels of a panel of w x h design points centred at (x, y).
function panelRect(page, x, y, w, h) {
  return page.evaluate(([x, y, w, h]) => {
    const r = nekoniwa.page.canvas.getBoundingClientRect();
    const k = r.width / 640;
    return [r.left + (x - w / 2) * k, r.top + (1136 - y - h / 2) * k, w * k, h * k];
  }, [x, y, w, h]);
}

// Waits until exactly one frame shows the page at `pagePath`, loaded, and returns it.
async function waitFrame(page, pagePath) {
  await page.waitForFunction((p) => {
    const all = [...document.querySelectorAll('#web-panels iframe')];
    return all.length === 1 && all[0].src.endsWith(p) &&
      getComputedStyle(all[0]).visibility === 'visible';
  }, pagePath, { timeout: 15000, polling: 50 });
  return (await frames(page))[0];
}

function assertNear(actual, expected, what) {
  for (let i = 0; i < 4; ++i) {
    assert.ok(Math.abs(actual[i] - expected[i]) <= 1,
              what + ': ' + JSON.stringify(actual) + ' is not at ' + JSON.stringify(expected));
  }
}

test('web panels are the maker\'s pages in frames over the canvas', { timeout: 300000 },
  async (t) => {
    assert.ok(SITE && NATIVE && SHOTS, 'SITE, NATIVE and SHOTS must be set');
    const { server, url } = await b.startServer(SITE);
    const browser = await b.launch();
    t.after(async () => {
      await browser.close();
      server.close();
    });
    const page = await browser.context.newPage();
    const log = b.watchConsole(page);
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    const play = new PlayThrough({ page, url, site: SITE, native: NATIVE });
    await play.seed({ fst_play: false, disp_ttl: false }, false);
    await b.waitTree(page, /GameLayer/);

    await t.test('the play field\'s panel is a frame at its quad showing the house page',
      async () => {
        const frame = await waitFrame(page, '/mofutama/amoad1a.html');
        assert.equal(new URL(frame.src).origin, new URL(url).origin);
        assertNear(frame.rect, await panelRect(page, 550, 920, 386, 251), 'the frame');
        assert.match(frame.text, /あそびかた/);
        // The frames' layer lies over the canvas and clips the part past its right edge.
        const [layer, canvas] = await page.evaluate(() => [
          document.getElementById('web-panels').getBoundingClientRect(),
          nekoniwa.page.canvas.getBoundingClientRect(),
        ].map((r) => [r.left, r.top, r.width, r.height]));
        assertNear(layer, canvas, 'the layer');
        assert.equal(await page.evaluate(() =>
          getComputedStyle(document.getElementById('web-panels')).overflow), 'hidden');
        await page.screenshot({ path: path.join(SHOTS, 'web-panel-play-field.png') });
      });

    await t.test('a link to the sibling page loads in the panel', async () => {
      const mark = log.lines.length;
      await page.frameLocator('#web-panels iframe').locator('a.more').tap();
      await log.waitFor('web allow ' + HOST + '/mofutama/amoad1.html', mark);
      const frame = await waitFrame(page, '/mofutama/amoad1.html');
      assert.match(frame.text, /ねこの ひみつ/);
    });

    await t.test('the settings hide the field\'s panel and show their own', async () => {
      await b.tapDesign(page, 590, 1086);
      await b.waitTree(page, /SetLayer/);
      const frame = await waitFrame(page, '/mofutama/amoad4a.html');
      assertNear(frame.rect, await panelRect(page, 193, 1011, 386, 251), 'the frame');
    });

    await t.test('the contact page is the about page with the credits', async () => {
      await b.tapDesign(page, 320, 436);
      await b.waitTree(page, /WebViewLayer/);
      await page.waitForFunction(() =>
        [...document.querySelectorAll('#web-panels iframe')].some((f) =>
          f.src.endsWith('/mofutama/mail_and.html') && getComputedStyle(f).visibility === 'visible'),
      null, { timeout: 15000, polling: 50 });
      const all = await frames(page);
      const about = all.find((f) => f.src.endsWith('/mofutama/mail_and.html'));
      assertNear(about.rect, await panelRect(page, 320, 568 - 30, 480, 450), 'the about page');
      for (const words of [/ねこにわ/, /バージョン \d+\.\d+\.\d+/, /@/, /Twemoji/, /CC BY 4\.0/,
        /Noto Sans CJK JP/, /SIL Open Font License 1\.1/, /Apache License 2\.0/]) {
        assert.match(about.text, words);
      }
      await page.screenshot({ path: path.join(SHOTS, 'web-panel-about.png') });
    });

    await t.test('a link away from the maker\'s pages opens a new tab and leaves the page',
      async () => {
        // The machine may have no way out: the tab gets a page of ours.
        await browser.context.route('https://creativecommons.org/**',
          (r) => r.fulfill({ contentType: 'text/plain', body: 'licence' }));
        const mark = log.lines.length;
        const tab = browser.context.waitForEvent('page');
        const about = page.frameLocator('#web-panels iframe[src$="/mofutama/mail_and.html"]');
        await about.locator('a[href*="creativecommons.org"]').tap();
        const opened = await tab;
        await opened.waitForLoadState();
        await log.waitFor('web refuse https://creativecommons.org/licenses/by/4.0/', mark);
        assert.equal(opened.url(), 'https://creativecommons.org/licenses/by/4.0/');
        await opened.close();
        assert.ok((await frames(page)).some((f) => f.src.endsWith('/mofutama/mail_and.html')));
      });

    await t.test('closing the contact page removes its frame', async () => {
      await b.tapDesign(page, 560, 1136 - 370 + 70);
      await b.waitTree(page, /SetLayer/);
      await page.waitForFunction(() => !document.querySelector('#web-panels iframe[src$="mail_and.html"]'),
        null, { timeout: 15000, polling: 50 });
      await waitFrame(page, '/mofutama/amoad4a.html');
    });

    await t.test('the English page shows the English pages, and their links stay English',
      async () => {
        await page.close();
        const english = await browser.context.newPage();
        const englishLog = b.watchConsole(english);
        english.on('pageerror', (e) => errors.push(e.message));
        await english.goto(url + '?lang=en&debug');
        await b.waitStarted(english);
        await b.waitTree(english, /GameLayer/);
        let frame = await waitFrame(english, '/en/mofutama/amoad1a.html');
        assert.match(frame.text, /How to Play/);
        const mark = englishLog.lines.length;
        await english.frameLocator('#web-panels iframe').locator('a.more').tap();
        // The game names the page as ever; the frame shows its English copy.
        await englishLog.waitFor('web allow ' + HOST + '/mofutama/amoad1.html', mark);
        frame = await waitFrame(english, '/en/mofutama/amoad1.html');
        assert.match(frame.text, /Cat Secrets/);
        await english.screenshot({ path: path.join(SHOTS, 'web-panel-play-field-en.png') });
        await english.close();
      });

    assert.deepEqual(errors, []);
  });
