// What the end-to-end suite knows of our page, in one place: the hooks it reads (window.nekoniwa
// of a page opened with "?debug", hosts/web/page/debug.js; the service worker's cache) and
// where on the page a design point is. Each helper takes an engine's driver.
'use strict';

const DESIGN = [640, 1136]; // design units, origin bottom left

function started(d, timeout = 60000) {
  return d.waitFor(() => window.nekoniwa && nekoniwa.page.startedAt > 0 &&
                   nekoniwa.canvas.firstFrameAt > 0, null, timeout);
}

const tree = (d) => d.evaluate(() => nekoniwa.tree());
const store = (d) => d.evaluate(() => nekoniwa.store());

function storedValue(text, key) {
  const m = text.match(new RegExp('^' + key + ' = (.*)$', 'm'));
  return m ? m[1] : undefined;
}

async function stored(d, key) {
  return storedValue(await store(d), key);
}

async function waitTree(d, pattern, timeout = 30000) {
  try {
    await d.waitFor((p) => new RegExp(p, 'm').test(nekoniwa.tree()), pattern.source, timeout);
  } catch (e) {
    throw new Error('no ' + pattern + ' in the scene within ' + timeout + ' ms:\n' +
                    await tree(d).catch(() => '(no page)'));
  }
}

// A tap at a design point.
async function tapDesign(d, x, y) {
  const at = await d.evaluate(([x, y, w, h]) => {
    const r = nekoniwa.page.canvas.getBoundingClientRect();
    return [r.left + x / w * r.width, r.top + (h - y) / h * r.height];
  }, [x, y, ...DESIGN]);
  await d.tap(at[0], at[1]);
}

// A tap on the n-th tappable node of a class.
async function tapNode(d, className, n = 0) {
  const at = await d.evaluate(([c, n]) => nekoniwa.nodeAt(c, n), [className, n]);
  if (!at) throw new Error('no tappable ' + className + ' ' + n + ' in\n' + await tree(d));
  await d.tap(at[0], at[1]);
}

// The sound: the context's state ('none' before the first gesture has made it), whether the
// game has let it play, what it started.
const audio = (d) => d.evaluate(() => ({
  state: nekoniwa.audio.ctx ? nekoniwa.audio.ctx.state : 'none', unlocked: nekoniwa.audio.unlocked,
  log: nekoniwa.audio.log,
  music: nekoniwa.audio.music && { url: nekoniwa.audio.music.url,
                                   paused: nekoniwa.audio.music.paused,
                                   playing: !!nekoniwa.audio.music.source },
}));

// The browser's resume() of the sound left pending for good, as in a browser without an
// audio output, or given back (the context's, whether it is made yet or not).
const stallResume = (d, stalled) => d.evaluate((stalled) => {
  const proto = nekoniwa.audio.Context.prototype;
  if (stalled) {
    window.nekoniwaResume = proto.resume;
    proto.resume = () => new Promise(() => {});
  } else {
    proto.resume = window.nekoniwaResume;
  }
}, stalled);

const saveIdle = (d) => d.evaluate(() => nekoniwa.save.idle());

const framesDrawn = (d) => d.evaluate(() => nekoniwa.canvas.framesDrawn);

// The canvas as the frames drawn in their changed areas left it, against the last frame drawn
// again whole, in one task (no frame runs between): how many pixels differ, and where the
// first one is.
const partialAgainstWhole = (d) => d.evaluate(() => {
  const c = nekoniwa.canvas.canvas, g = nekoniwa.canvas.ctx;
  const kept = g.getImageData(0, 0, c.width, c.height).data;
  nekoniwa.module._nw_draw_whole();
  const whole = g.getImageData(0, 0, c.width, c.height).data;
  let differ = 0, first = null;
  for (let i = 0; i < kept.length; i += 4) {
    if (kept[i] !== whole[i] || kept[i + 1] !== whole[i + 1] || kept[i + 2] !== whole[i + 2]) {
      if (!differ++) first = [(i / 4) % c.width, Math.floor(i / 4 / c.width)];
    }
  }
  return { differ, first };
});

// The page told it is hidden or shown, the way a browser tells it (drivers keep every tab visible).
const setHidden = (d, hidden) => d.evaluate((hidden) => {
  Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
  Object.defineProperty(document, 'visibilityState', {
    configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);

// Until the service worker has the whole game in its one cache.
function offlineReady(d) {
  return d.waitFor(async () => {
    await navigator.serviceWorker.ready;
    const names = await caches.keys();
    return names.length === 1 && (await (await caches.open(names[0])).keys()).length > 300;
  }, null, 90000);
}

const failedPictures = (d) => d.evaluate(() =>
  [...nekoniwa.canvas.pictures.entries()].filter(([, p]) => p.state === 'failed').map(([u]) => u));

// How a tap reaches the page: the pointer type of the next pointerdown.
const watchPointerType = (d) => d.evaluate(() => {
  window.nekoniwaPointerType = null;
  addEventListener('pointerdown', (e) => { window.nekoniwaPointerType = e.pointerType; },
                   { capture: true, once: true });
});
const lastPointerType = (d) => d.evaluate(() => window.nekoniwaPointerType);

// The running scene as it stands once the page's next pointerup has been handled by the
// canvas (a listener on the window hears it after): what a tap did within its input event.
const watchTapAnswer = (d) => d.evaluate(() => {
  window.nekoniwaTreeAfterTap = null;
  addEventListener('pointerup', () => { window.nekoniwaTreeAfterTap = nekoniwa.tree(); },
                   { once: true });
});
const treeAfterTap = (d) => d.evaluate(() => window.nekoniwaTreeAfterTap);

const pageState = (d) => d.evaluate(() => ({
  path: location.pathname, history: history.state && history.state.nekoniwa }));

module.exports = { started, tree, store, storedValue, stored, waitTree, tapDesign, tapNode, audio,
                   stallResume, saveIdle, framesDrawn, partialAgainstWhole, setHidden, offlineReady, failedPictures,
                   watchPointerType, lastPointerType, watchTapAnswer, treeAfterTap, pageState };
