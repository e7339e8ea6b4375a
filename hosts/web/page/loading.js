// The loading screen over the canvas until the game's first frame: a title picture, a bar of
// the bytes the first scene needs (the module, the fonts, then the pictures of the first frame)
// and, when a download fails or nothing has come for a while, a message; a tap on the screen
// then reloads the page. The page's downloads (started by downloads.js) come through fetch()
// here so that their bytes are counted.
import NekoCanvas from './js/canvas.js';
import NekoTabs from './js/tabs.js';
import { download } from './downloads.js';

const NekoLoading = {
  stallMillis: 15000, // no byte for this long: the network is gone or stuck
  expected: 0, // bytes the first frame needs, as far as known
  received: 0,
  lastMove: 0,
  pictures: new Map(), // url of a picture the first frame waits for -> counted as received
  pictureBytes: null, // url -> bytes of every picture, once core.json is in
  timer: 0,
  failed: false,
  refused: false, // the game cannot start: no retry
  finished: false,

  start() {
    this.lastMove = performance.now();
    this.timer = setInterval(() => this.tick(), 250);
    document.getElementById('loading').addEventListener('click', () => {
      if (this.failed && !this.refused) location.reload();
    });
  },

  expect(bytes) {
    this.expected += bytes;
    this.show();
  },

  add(bytes) {
    this.received += bytes;
    this.lastMove = performance.now();
    this.show();
  },

  // A response whose body is counted as it arrives (unless `count` is false: the bar is
  // gone); a failed answer is an error. On a first visit a copy is left for the service
  // worker's install (sw.js), which would otherwise download it again where the browser's HTTP
  // cache does not hand it over.
  async fetch(url, count = true) {
    const response = await download(url);
    if (!response.ok) throw new Error(url + ': HTTP ' + response.status);
    if (window.caches && 'serviceWorker' in navigator && !navigator.serviceWorker.controller) {
      const copy = response.clone();
      caches.open('nekoniwa-staged').then((c) => c.put(url, copy)).catch(() => {});
    }
    if (!response.body || !count) return response;
    const reader = response.body.getReader();
    const counted = new ReadableStream({
      pull: async (controller) => {
        const { done, value } = await reader.read();
        if (done) {
          controller.close();
          return;
        }
        this.add(value.byteLength);
        controller.enqueue(value);
      },
      cancel: (reason) => reader.cancel(reason),
    });
    return new Response(counted, { headers: response.headers });
  },

  // The pictures the game has asked for but not yet drawn count towards the bar.
  watchPictures(core) {
    this.pictureBytes = new Map(Object.entries(core.pictures).map(([p, s]) => ['res/' + p, s[2]]));
  },

  tick() {
    if (this.pictureBytes) {
      for (const [url, p] of NekoCanvas.pictures) {
        if (!this.pictures.has(url)) {
          this.pictures.set(url, false);
          this.expect(this.pictureBytes.get(url) || 0);
        }
        if (p.state !== 'loading' && !this.pictures.get(url)) {
          this.pictures.set(url, true);
          this.add(this.pictureBytes.get(url) || 0);
        }
      }
    }
    // A hidden page draws no frame and may be held back by the browser, and one that says the
    // game is open in another tab waits for that tab: neither is a stall.
    if (document.hidden || NekoTabs.screen) this.lastMove = performance.now();
    if (performance.now() - this.lastMove > this.stallMillis) {
      this.fail('nothing has come for ' + Math.round(this.stallMillis / 1000) + ' s');
    }
  },

  show() {
    const share = this.expected ? Math.min(1, this.received / this.expected) : 0;
    document.querySelector('#loading-bar div').style.width = (share * 100).toFixed(1) + '%';
    document.getElementById('loading-bar').setAttribute('aria-valuenow', Math.round(share * 100));
  },

  // Says the game cannot be loaded; a tap on the screen reloads the page.
  fail(reason) {
    if (this.failed || this.finished) return;
    this.failed = true;
    console.warn('page: the game cannot be loaded: ' + reason);
    document.getElementById('loading-text').hidden = true;
    document.getElementById('loading-bar').hidden = true;
    document.getElementById('trouble').hidden = false;
    document.getElementById('loading').classList.add('failed');
  },

  // The game cannot start at all: said, without a retry (a reload would fail the same way).
  refuse(text) {
    this.fail(text);
    this.refused = true;
    document.getElementById('trouble-title').textContent = text;
    document.getElementById('trouble-text').hidden = true;
    document.getElementById('loading').classList.remove('failed');
  },

  // The first frame is on the canvas: the screen goes, late failures no longer matter.
  finish() {
    this.tick();
    this.finished = true;
    clearInterval(this.timer);
    document.getElementById('loading').classList.add('gone');
  },
};

export default NekoLoading;
