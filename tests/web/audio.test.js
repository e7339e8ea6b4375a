// The music's fade-out as it is heard: the page's audio.js in Chromium, rendering into an
// OfflineAudioContext (the same Web Audio graph, rendered exactly and faster than real time).
// Track "a" is a 400 Hz tone, track "b" 700 Hz; each 10 ms block holds whole cycles of both,
// so the level of each track is read apart from the other in the mix.
'use strict';
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const test = require('node:test');
const b = require('./browser.js');

const AUDIO_JS = path.join(__dirname, '../../engine/backends/web/js/audio.js');

// In the page: renders 2 s of music, track "a" from the start and `act` ("stop" or "replace")
// at 1 s, and returns the level of each track in every 10 ms block.
/* global NekoAudio */ // audio.js's object, added to the page below
function renderMusic(act) {
  const RATE = 44100;
  const BLOCK = RATE / 100;
  const ctx = new OfflineAudioContext(1, 2 * RATE, RATE);
  const tone = (hz) => {
    const buf = ctx.createBuffer(1, RATE, RATE);
    const d = buf.getChannelData(0);
    for (let i = 0; i < d.length; i++) d[i] = 0.5 * Math.sin((2 * Math.PI * hz * i) / RATE);
    return buf;
  };
  const level = (d, from, hz) => {
    let re = 0;
    let im = 0;
    for (let i = 0; i < BLOCK; i++) {
      re += d[from + i] * Math.cos((2 * Math.PI * hz * i) / RATE);
      im += d[from + i] * Math.sin((2 * Math.PI * hz * i) / RATE);
    }
    return (2 * Math.hypot(re, im)) / BLOCK;
  };
  const a = NekoAudio;
  a.Context = OfflineAudioContext;
  a.ctx = ctx;
  a.unlocked = true;
  a.log = [];
  a.musicGain = ctx.createGain();
  a.musicGain.connect(ctx.destination);
  a.buffers = new Map([['a', Promise.resolve(tone(400))], ['b', Promise.resolve(tone(700))]]);
  a.playMusic('a', true);
  ctx.suspend(1).then(async () => {
    if (act === 'stop') a.stopMusic(false);
    else a.playMusic('b', true);
    await new Promise((resolve) => setTimeout(resolve, 0)); // the new track's start
    ctx.resume();
  });
  return new Promise((resolve) => setTimeout(resolve, 0))
    .then(() => ctx.startRendering())
    .then((out) => {
      const d = out.getChannelData(0);
      const blocks = [];
      for (let at = 0; at + BLOCK <= d.length; at += BLOCK) {
        blocks.push({ a: level(d, at, 400), b: level(d, at, 700) });
      }
      return { blocks, log: a.log.slice() };
    });
}

// Milliseconds from the block at 1 s until track "a" is below 1 % of its level before.
function fadeMillis(blocks) {
  const before = blocks[99].a;
  const silent = blocks.findIndex((x, i) => i >= 100 && x.a < before / 100);
  return (silent - 100) * 10;
}

test('a stopped or replaced music track fades out', async (t) => {
  const browser = await b.launch();
  t.after(() => browser.close());
  const page = await browser.context.newPage();
  // The module's object as a script's own (NekoAudio), without its export.
  await page.addScriptTag({
    content: fs.readFileSync(AUDIO_JS, 'utf8').replace(/^export default NekoAudio;$/m, ''),
  });

  await t.test('stopped: a falls to silence over 0.3 to 0.5 s, through half its level', async () => {
    const { blocks } = await page.evaluate(renderMusic, 'stop');
    assert.ok(Math.abs(blocks[99].a - 0.5) < 0.01, 'a is heard before: ' + blocks[99].a);
    const ms = fadeMillis(blocks);
    console.log('stopped: faded out in ' + ms + ' ms');
    assert.ok(ms >= 300 && ms <= 500, ms + ' ms');
    assert.ok(blocks[120].a > 0.2 && blocks[120].a < 0.4, 'halfway: ' + blocks[120].a);
    assert.ok(blocks.slice(150).every((x) => x.a < 0.001 && x.b < 0.001));
  });

  await t.test('replaced: a fades out the same way while b plays at once', async () => {
    const { blocks, log } = await page.evaluate(renderMusic, 'replace');
    const ms = fadeMillis(blocks);
    console.log('replaced: faded out in ' + ms + ' ms');
    assert.ok(ms >= 300 && ms <= 500, ms + ' ms');
    assert.ok(blocks[99].b < 0.001, 'b is not heard before');
    assert.ok(blocks.slice(101).every((x) => Math.abs(x.b - 0.5) < 0.01), 'b at full level');
    assert.deepEqual(log, ['music a', 'music b']);
  });
});
