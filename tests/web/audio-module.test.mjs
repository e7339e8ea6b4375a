// engine/backends/web/js/audio.js on its own, under node, against a small fake of Web Audio
// (the graph it builds, not its sound) and of fetch: what waits for the first touch (the
// context itself among it), held
// preloads, which decoded tracks are kept, the fade-out, pause and resume, effects, and a
// resume() the browser never settles. audio.test.js hears the fade-out in Chromium.
//   node --test tests/web/audio-module.test.mjs
import assert from 'node:assert/strict';
import { test, mock } from 'node:test';

const AUDIO_JS = new URL('../../engine/backends/web/js/audio.js', import.meta.url).href;

// An AudioParam: its value and the automation asked of it.
const param = (value) => ({
  value,
  events: [],
  setValueAtTime(v, at) { this.events.push(['set', v, at]); },
  linearRampToValueAtTime(v, at) { this.events.push(['ramp', v, at]); },
});

const node = (fields) => ({
  outputs: [],
  connect(to) { this.outputs.push(to); },
  disconnect() { this.outputs = []; },
  ...fields,
});

// An AudioContext whose resume() settles as `resumes` says ('run', 'refuse' or 'hang').
class FakeContext {
  constructor() {
    this.state = 'suspended';
    this.currentTime = 0;
    this.destination = node({ name: 'destination' });
    this.sources = [];
    this.resumes = [];
    this.decoded = [];
  }

  resume() {
    const how = this.resumes.shift() || 'run';
    if (how === 'hang') return new Promise(() => {});
    if (how === 'refuse') return Promise.reject(new Error('not allowed'));
    this.state = 'running';
    return Promise.resolve();
  }

  createGain() { return node({ gain: param(1) }); }
  createStereoPanner() { return node({ pan: param(0) }); }

  createBufferSource() {
    const s = node({
      buffer: null, loop: false, playbackRate: param(1), started: null, stoppedAt: null,
      start(when, offset) { this.started = [when, offset]; },
      stop(when) { this.stoppedAt = when === undefined ? 'now' : when; },
    });
    this.sources.push(s);
    return s;
  }

  // The "file" is its url; a url with "broken" in it does not decode.
  decodeAudioData(data) {
    this.decoded.push(data);
    if (data.includes('broken')) return Promise.reject(new Error('EncodingError'));
    return Promise.resolve({ url: data, duration: 10 });
  }
}

// A fresh audio.js with the fake, the context it makes once it makes one, the urls fetched and
// how many contexts it made.
let loads = 0;
async function loadAudio() {
  const fetched = [];
  const ctx = new FakeContext();
  let made = 0;
  globalThis.window = {
    AudioContext: class {
      constructor() {
        made += 1;
        return ctx;
      }
    },
  };
  globalThis.fetch = async (url) => {
    fetched.push(url);
    return { ok: true, arrayBuffer: async () => url };
  };
  const audio = (await import(AUDIO_JS + '?' + ++loads)).default;
  audio.log = [];
  audio.init();
  return { audio, ctx, fetched, made: () => made };
}

// Lets fetches, decodes and resumes settle.
async function settle() {
  for (let i = 0; i < 20; ++i) await new Promise((resolve) => setImmediate(resolve));
}

const playing = (ctx) => ctx.sources.filter((s) => s.started && s.stoppedAt === null);

console.log = console.warn = () => {}; // the module's own lines

test('before the first touch: music and looped effects wait for it, one-shot effects are dropped',
  async () => {
    const { audio, ctx, made } = await loadAudio();
    audio.setMusicVolume(0.5);
    audio.playMusic('res/sound/title.mp3', true);
    audio.playEffect(1, 'res/sound/rain.mp3', true, 1, 0, 1);
    audio.playEffect(2, 'res/sound/tap.mp3', false, 1, 0, 1);
    await settle();
    assert.equal(made(), 0, 'no context before the touch');
    assert.equal(ctx.sources.length, 0, 'nothing plays before the touch');
    audio.unlock();
    audio.unlock();
    await settle();
    assert.equal(made(), 1);
    assert.equal(audio.musicGain.gain.value, 0.5, 'the volume set before the context');
    assert.equal(audio.unlocked, true);
    assert.deepEqual(audio.log, ['music res/sound/title.mp3', 'effect res/sound/rain.mp3']);
    assert.deepEqual(playing(ctx).map((s) => [s.buffer.url, s.loop]),
                     [['res/sound/title.mp3', true], ['res/sound/rain.mp3', true]]);
  });

test('a context the browser does not run stays locked, and the next touch asks again',
  async () => {
    const { audio, ctx } = await loadAudio();
    ctx.resumes = ['refuse'];
    audio.playMusic('res/sound/title.mp3', true);
    audio.unlock();
    await settle();
    assert.equal(audio.unlocked, false);
    assert.equal(ctx.sources.length, 0);
    audio.unlock();
    await settle();
    assert.equal(audio.unlocked, true);
    assert.deepEqual(audio.log, ['music res/sound/title.mp3']);
  });

test('a resume() that never settles is said once a second at most', async (t) => {
  mock.timers.enable({ apis: ['setTimeout'] });
  t.after(() => mock.timers.reset());
  const { audio, ctx } = await loadAudio();
  const warnings = [];
  t.mock.method(console, 'warn', (line) => warnings.push(line));
  ctx.resumes = ['hang', 'hang', 'hang'];
  audio.unlock();
  audio.unlock(); // a second gesture within the second: no second watch
  mock.timers.tick(999);
  await settle();
  assert.equal(warnings.length, 0);
  mock.timers.tick(1);
  await settle();
  assert.equal(warnings.length, 1);
  assert.match(warnings[0], /did not start the sound within a second/);
  audio.unlock();
  mock.timers.tick(1000);
  await settle();
  assert.equal(warnings.length, 2, 'the next gesture watches again');
  assert.equal(audio.unlocked, false);
});

test('preloads wait for release(), then each file is fetched once and decoded at the touch',
  async () => {
    const { audio, ctx, fetched, made } = await loadAudio();
    audio.preload('res/sound/a.mp3');
    audio.preload('res/sound/b.mp3');
    await settle();
    assert.deepEqual(fetched, []);
    audio.release();
    audio.preload('res/sound/c.mp3'); // after the release: at once
    audio.preload('res/sound/a.mp3');
    await settle();
    assert.deepEqual(fetched, ['res/sound/a.mp3', 'res/sound/b.mp3', 'res/sound/c.mp3']);
    assert.deepEqual([made(), ctx.decoded], [0, []]);
    audio.unlock();
    await settle();
    assert.deepEqual(ctx.decoded, fetched);
  });

test('only tracks asked for ahead stay decoded when the next one starts', async () => {
  const cases = [
    { preloaded: false, kept: false },
    { preloaded: true, kept: true },
  ];
  for (const { preloaded, kept } of cases) {
    const { audio } = await loadAudio();
    audio.release();
    if (preloaded) audio.preload('res/sound/a.mp3');
    audio.unlock();
    audio.playMusic('res/sound/a.mp3', true);
    await settle();
    audio.playMusic('res/sound/b.mp3', true);
    assert.equal(audio.buffers.has('res/sound/a.mp3'), kept, 'preloaded: ' + preloaded);
    assert.equal(audio.buffers.has('res/sound/b.mp3'), true);
  }
});

test('a stopped or replaced track fades out over MUSIC_FADE_OUT; a paused one stops at once',
  async () => {
    for (const act of ['stop', 'replace', 'pause']) {
      const { audio, ctx } = await loadAudio();
      audio.unlock();
      audio.playMusic('res/sound/a.mp3', true);
      await settle();
      const [a] = ctx.sources;
      ctx.currentTime = 3;
      if (act === 'stop') audio.stopMusic(false);
      if (act === 'replace') audio.playMusic('res/sound/b.mp3', true);
      if (act === 'pause') audio.pauseMusic();
      await settle();
      const fade = a.outputs[0].gain.events;
      if (act === 'pause') {
        assert.equal(a.stoppedAt, 'now');
        assert.deepEqual(fade, []);
        continue;
      }
      assert.equal(a.stoppedAt, 3 + audio.MUSIC_FADE_OUT, act);
      assert.deepEqual(fade, [['set', 1, 3], ['ramp', 0, 3 + audio.MUSIC_FADE_OUT]], act);
      assert.equal(playing(ctx).length, act === 'replace' ? 1 : 0, act);
    }
  });

test('a paused track goes on where it was; a stopped one with release is forgotten', async () => {
  const { audio, ctx } = await loadAudio();
  audio.release();
  audio.unlock();
  audio.preload('res/sound/a.mp3');
  audio.playMusic('res/sound/a.mp3', true);
  await settle();
  ctx.currentTime = 12.5; // 2.5 s into the second round of the 10 s track
  audio.pauseMusic();
  audio.resumeMusic();
  await settle();
  assert.deepEqual(ctx.sources[1].started, [0, 2.5]);
  audio.stopMusic(true);
  assert.equal(audio.music, null);
  assert.equal(audio.buffers.has('res/sound/a.mp3'), false);
  assert.equal(audio.preloaded.has('res/sound/a.mp3'), false);
});

test('an effect plays at its pitch, pan and gain, and stops by its id', async () => {
  const { audio, ctx } = await loadAudio();
  audio.unlock();
  await settle(); // one-shot effects play only once the sound runs
  audio.playEffect(7, 'res/sound/eat.mp3', false, 1.5, -0.5, 0.8);
  await settle();
  const [s] = ctx.sources;
  const gain = s.outputs[0];
  const pan = gain.outputs[0];
  assert.equal(s.playbackRate.value, 1.5);
  assert.equal(gain.gain.value, 0.8);
  assert.equal(pan.pan.value, -0.5);
  assert.equal(pan.outputs[0], audio.effectsGain);
  audio.stopEffect(7);
  assert.equal(s.stoppedAt, 'now');
  assert.equal(audio.effects.has(7), false);
});

test('a file that does not decode is not played, and the game goes on', async () => {
  const { audio, ctx } = await loadAudio();
  audio.unlock();
  audio.playMusic('res/sound/broken.mp3', true);
  audio.playEffect(1, 'res/sound/broken.mp3', false, 1, 0, 1);
  await settle();
  assert.equal(ctx.sources.length, 0);
  assert.equal(await audio.buffers.get('res/sound/broken.mp3'), null);
  audio.playMusic('res/sound/a.mp3', false);
  await settle();
  assert.deepEqual(audio.log, ['music res/sound/a.mp3']);
});

test('without a test log the module plays the same', async () => {
  const { audio, ctx } = await loadAudio();
  audio.log = null;
  audio.unlock();
  await settle();
  audio.playMusic('res/sound/a.mp3', true);
  audio.playEffect(1, 'res/sound/eat.mp3', false, 1, 0, 1);
  await settle();
  assert.equal(playing(ctx).length, 2);
});
