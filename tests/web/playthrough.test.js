// The whole game in Debian's Chromium on a phone viewport with touch, from the first launch to
// the ending and the completion letter's new game (tests/web/playthrough.js), and what the page
// holds in memory at the end of it.
//   SITE=build-web/site NATIVE=build SHOTS=DIR node --test tests/web/playthrough.test.js
// NATIVE is the native build whose script runner seeds the save; the screenshots (web-*.png)
// are left in SHOTS for a person to look at.
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');
const b = require('./browser.js');
const { PlayThrough } = require('./playthrough.js');

const { SITE, NATIVE, SHOTS } = process.env;

test('the whole game plays on a phone, to the ending and a new game', { timeout: 1800000 },
  async (t) => {
    assert.ok(SITE && NATIVE && SHOTS, 'SITE, NATIVE and SHOTS must be set');
    const { server, url } = await b.startServer(SITE);
    const browser = await b.launch();
    t.after(async () => {
      await browser.close();
      server.close();
    });
    const page = await browser.context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    const started = Date.now();
    const play = new PlayThrough({
      page, url, site: SITE, native: NATIVE, shots: SHOTS,
      log: (line) => t.diagnostic(((Date.now() - started) / 1000).toFixed(0) + ' s: ' + line),
      onLevel1: async () => t.diagnostic('memory on the first play field: ' +
                                         b.formatMemory(await b.memory(browser, page))) });
    await play.run();
    t.diagnostic('memory at the completion letter: ' + b.formatMemory(await b.memory(browser, page)));
    await play.newGame();
    assert.deepEqual(errors, []);
    t.diagnostic('played in ' + ((Date.now() - started) / 1000).toFixed(0) + ' s');
  });
