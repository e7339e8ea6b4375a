// The page around the game module: fits the canvas, takes over the downloads of the module,
// core.json and the web fonts that downloads.js started (one request each, counted by the
// loading screen, hosts/web/page/loading.js), fills the module's file system from core.json,
// mounts the save, then lets the game start; afterwards it feeds touches, keys and the page's
// visibility to the host (hosts/web/WebMain.cpp), fetches the other fonts, the pictures of the
// scene on screen and of the next one in the background, then what the offline copy needs, and
// registers the service worker.
//
// The page's parts are modules (the paths are the site's: make_web_assets.py puts the engine's
// and the host's into js/); the game module nekoniwa.js is a factory, given the parts as
// Module.neko, through which the C++ calls them (engine/backends/web/page-parts.js,
// hosts/web/page-parts.js). No part is a global of the page; "?debug" in the page's address
// opens the tests' way in (debug.js).
import NekoAudio from './js/audio.js';
import NekoCanvas from './js/canvas.js';
import NekoLinks from './js/links.js';
import NekoPanels from './js/panels.js';
import NekoSave from './js/save.js';
import NekoTabs from './js/tabs.js';
import NekoTransfer from './js/transfer.js';
import NekoLoading from './loading.js';
import { debugHooks } from './debug.js';
import { editionFaces, firstFonts, game, language, laterFonts } from './downloads.js';

// The page's own words in English; the Japanese ones are index.html's.
const NekoEnglish = {
  title: { 'loading-text': 'Loading…', 'trouble-title': 'Could not load the game' },
  html: { 'trouble-text': 'Check your connection,<br>then tap the screen' },
  turn: ['Please turn your phone upright', 'The game is played in portrait'],
  progress: 'Loading',
  refused: 'The game could not start',
};

const NekoPage = {
  design: [640, 1136],
  language,
  canvas: null,
  core: null,
  ready: null, // resolves with core.json once the first scene's fonts are in
  wasm: null, // the response of nekoniwa.wasm, its body counted as it comes
  startedAt: 0, // performance.now() when main() returned
  pointer: null, // id of the pointer that is the finger
  fontsIn: false, // the faces no first scene shows are in (or no longer waited for)
  held: [], // the game's touches and keys waiting for them
  laterFontsMillis: 10000, // the longest they wait
  hidden: false,

  // The canvas backing store in pixels (the engine's view).
  pixels() {
    return [this.canvas.width, this.canvas.height];
  },

  // Portrait, as large as the page allows, letterboxed; the backing store at the device
  // pixel ratio so that a phone shows sharp pictures and text.
  fit() {
    const [dw, dh] = this.design;
    const vw = window.innerWidth, vh = window.innerHeight;
    const k = Math.min(vw / dw, vh / dh);
    const cssW = Math.max(1, Math.floor(dw * k)), cssH = Math.max(1, Math.floor(dh * k));
    const dpr = window.devicePixelRatio || 1;
    const c = this.canvas;
    const stage = c.parentElement; // the canvas and the loading screen over it
    stage.style.width = cssW + 'px';
    stage.style.height = cssH + 'px';
    const w = Math.round(cssW * dpr), h = Math.round(cssH * dpr);
    if (c.width !== w || c.height !== h) {
      c.width = w;
      c.height = h;
      if (Module.calledRun) Module._nw_resize(w, h);
    }
  },

  faces: editionFaces[language], // the game's font names -> the edition's font files

  // In English: the page's words, and the language the tab screen (js/tabs.js) speaks.
  translate() {
    if (this.language !== 'en') return;
    document.documentElement.lang = 'en';
    for (const [id, text] of Object.entries(NekoEnglish.title)) {
      document.getElementById(id).textContent = text;
    }
    for (const [id, html] of Object.entries(NekoEnglish.html)) {
      document.getElementById(id).innerHTML = html;
    }
    document.querySelectorAll('#turn-card p').forEach((p, i) => {
      p.textContent = NekoEnglish.turn[i];
    });
    document.getElementById('loading-bar').setAttribute('aria-label', NekoEnglish.progress);
  },

  // core.json and the edition's own core file, then the fonts of the first scene (already on
  // their way) installed; what the first frame needs is told to the loading screen as soon as
  // core.json says how large it is.
  async loadCore(fonts) {
    const edition = NekoLoading.fetch('core-' + this.language + '.json').then((r) => r.json());
    const bytes = await (await NekoLoading.fetch('core.json')).arrayBuffer();
    const core = JSON.parse(new TextDecoder().decode(bytes));
    const own = ['nekoniwa.js', 'nekoniwa.wasm', 'core-' + this.language + '.json']
      .concat(firstFonts.map((f) => 'fonts/' + f + '.woff2'));
    NekoLoading.expect(bytes.byteLength + own.reduce((a, name) => a + core.sizes[name], 0));
    const extra = await edition;
    Object.assign(core.texts, extra.texts);
    Object.assign(core.pictures, extra.pictures);
    core.others = core.others.concat(extra.others);
    core.webp = core.webp.concat(extra.webp);
    core.scenes = extra.scenes;
    core.site = extra.site;
    NekoLoading.watchPictures(core);
    await Promise.all(firstFonts.map(async (file, i) => this.addFont(file, await fonts[i])));
    this.core = core;
    return core;
  },

  async addFont(file, bytes) {
    const face = new FontFace('nekoniwa-' + file, bytes);
    document.fonts.add(await face.load());
  },

  // The faces no first scene shows (downloads.js), once the game is on screen; until they are
  // in, the game's touches and keys wait (toGame), so that no text is measured in a face still
  // missing. A face that does not come, or not within laterFontsMillis, is said, and the game
  // goes on without it.
  async loadLaterFonts() {
    const loaded = Promise.all(laterFonts.map(async (file) => this.addFont(file,
      await (await NekoLoading.fetch('fonts/' + file + '.woff2', false)).arrayBuffer())))
      .then(() => true, (e) => console.warn('page: a font cannot be loaded: ' + e));
    const late = new Promise((resolve) => setTimeout(resolve, this.laterFontsMillis, 'late'));
    const came = await Promise.race([loaded, late]);
    if (came === 'late') console.warn('page: the fonts have not come yet: the game goes on');
    this.fontsIn = true;
    this.held.splice(0).forEach((call) => call());
  },

  toGame(call) {
    if (this.fontsIn) call();
    else this.held.push(call);
  },

  // Every download the module needs, on their way since downloads.js ran.
  download() {
    const fonts = firstFonts.map(async (file) =>
      (await NekoLoading.fetch('fonts/' + file + '.woff2')).arrayBuffer());
    this.wasm = NekoLoading.fetch('nekoniwa.wasm');
    this.ready = this.loadCore(fonts);
    this.wasm.catch((e) => NekoLoading.fail(e));
    this.ready.catch((e) => NekoLoading.fail(e));
    // The module's script comes with the rest; it is started with the page's parts.
    game.then((factory) => {
      this.ready.then((core) => NekoLoading.add(core.sizes['nekoniwa.js']), () => {});
      factory.default(Module);
    }, () => NekoLoading.fail('nekoniwa.js cannot be loaded'));
  },

  // The module compiled from the page's own download of it (Module.instantiateWasm).
  instantiate(imports, receive) {
    this.wasm.then((response) => {
      if (WebAssembly.instantiateStreaming) {
        const typed = new Response(response.body, { headers: { 'Content-Type': 'application/wasm' } });
        return WebAssembly.instantiateStreaming(typed, imports);
      }
      return response.arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports));
    }).then((result) => receive(result.instance, result.module),
            (e) => NekoLoading.fail('the game module cannot be started: ' + e));
    return {};
  },

  installFonts(core) {
    for (const [fontName, file] of Object.entries(this.faces)) {
      NekoCanvas.fonts[fontName] = Object.assign({ family: 'nekoniwa-' + file }, core.fonts[file]);
    }
    // The pictures the site serves as WebP, where it is smaller (make_web_assets.py).
    for (const p of core.webp) {
      NekoCanvas.sources.set('res/' + p, 'webp/' + p.replace(/\.png$/, '.webp'));
    }
  },

  // The module's asset folder: chapter files whole, pictures as their PNG header (the sizes
  // the engine reads; the browser decodes the pictures themselves), other assets as names.
  fillFileSystem(FS, core) {
    const put = (path, data) => {
      FS.mkdirTree('/res/' + path.substring(0, path.lastIndexOf('/')));
      FS.writeFile('/res/' + path, data);
    };
    for (const [path, text] of Object.entries(core.texts)) put(path, text);
    for (const [path, [w, h]] of Object.entries(core.pictures)) {
      const head = new Uint8Array(24);
      head.set([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 73, 72, 68, 82]);
      new DataView(head.buffer).setUint32(16, w);
      new DataView(head.buffer).setUint32(20, h);
      put(path, head);
    }
    for (const path of core.others) put(path, new Uint8Array(0));
  },

  started(ok) {
    this.startedAt = performance.now();
    NekoLoading.add(0); // the game has started: its first frame's pictures are next
    if (!ok) {
      NekoLoading.refuse(this.language === 'en' ? NekoEnglish.refused : 'ゲームを始められませんでした');
      return;
    }
    this.listen();
    // Nothing else is fetched before the first frame has what it shows.
    NekoCanvas.onFirstFrame = () => {
      NekoLoading.finish();
      this.linkManifest();
      this.loadLaterFonts().then(() => this.prefetch()).then(() => this.keepOffline());
    };
  },

  // The home screen's manifest, once the game is on screen: a browser that reads it at once
  // also fetches its icons (40 KB and more), which would take the link from the module.
  linkManifest() {
    const link = document.createElement('link');
    link.rel = 'manifest';
    link.href = 'manifest.webmanifest';
    document.head.appendChild(link);
  },

  // A picture decoded by the canvas, as when the game draws it; resolves once loaded or failed.
  picture(url) {
    return new Promise((resolve) => {
      if (NekoCanvas.pictureReady(url)) return resolve();
      const image = NekoCanvas.pictures.get(url).image;
      image.addEventListener('load', resolve);
      image.addEventListener('error', resolve);
    });
  },

  // The pictures of the scene on screen (the group of first-pictures.txt its frame draws most
  // from), then the sounds the game asks for ahead, then the pictures of the scene after it,
  // three at a time in that order: on a slow link what is seen next comes before anything else.
  async prefetch() {
    const scenes = this.core.scenes;
    const drawn = scenes.map((g) => g.filter((p) => NekoCanvas.pictures.has('res/' + p)).length);
    const shown = drawn.indexOf(Math.max(...drawn));
    const load = async (pictures) => {
      const next = async () => {
        for (let p; (p = pictures.shift());) await this.picture('res/' + p);
      };
      await Promise.all([next(), next(), next()]);
    };
    await load(drawn[shown] ? scenes[shown].slice() : scenes.flat());
    NekoAudio.release();
    if (drawn[shown]) await load((scenes[shown + 1] || []).slice());
  },

  // Waits until no picture the game has asked for is on its way: the page's own fetches for
  // later yield to the game's.
  gameIdle() {
    return new Promise((resolve) => {
      const check = () => {
        const loading = [...NekoCanvas.pictures.values()].some((p) => p.state === 'loading');
        if (loading) setTimeout(check, 100);
        else resolve();
      };
      check();
    });
  },

  // Fetches each file of `names` (taken from the HTTP cache when the page already has it), two
  // at a time and only while the game fetches nothing; `keep` receives each response.
  async fetchAhead(names, keep) {
    const next = async () => {
      for (let name; (name = names.shift());) {
        await this.gameIdle();
        try {
          const response = await fetch(name, { cache: 'force-cache' });
          if (response.ok) await keep(name, response);
        } catch (e) {
          // Offline: the game loads it when it needs it, the worker's install when it runs.
        }
      }
    };
    await Promise.all([next(), next()]);
  },

  // The offline copy, once the scenes ahead are in. On a first visit (no worker controls the
  // page) the page fetches every file of the site itself, the pictures first, and leaves a copy
  // of each for the worker's install (sw.js), which so downloads nothing again: a worker cannot
  // count on the page's HTTP cache, and one fetching beside the page downloads again what the
  // page is still fetching. Without service workers the pictures and sounds are fetched ahead
  // all the same, for the HTTP cache.
  async keepOffline() {
    const core = this.core;
    if (!('serviceWorker' in navigator)) {
      const rest = Object.keys(core.pictures).map((p) => NekoCanvas.sources.get('res/' + p) ||
        'res/' + p).concat(core.others.map((p) => 'res/' + p));
      await this.fetchAhead(rest, (name, response) => response.arrayBuffer());
      return;
    }
    if (!navigator.serviceWorker.controller && window.caches) {
      try {
        const staged = await caches.open('nekoniwa-staged');
        const held = new Set((await staged.keys()).map((r) => r.url));
        const picture = (name) => (/^(res|webp)\/.*\.(png|webp)$/.test(name) ? 0 : 1);
        const names = core.site.filter((name) => !held.has(new URL(name, location.href).href))
          .sort((a, b) => picture(a) - picture(b));
        await this.fetchAhead(names, (name, response) => staged.put(name, response));
      } catch (e) {
        console.warn('page: the offline copy is left to the service worker: ' + e);
      }
    }
    // The worker caches the files of the page's edition only.
    navigator.serviceWorker.register('sw.js?lang=' + this.language).catch((e) =>
      console.warn('page: no offline play: ' + e));
  },

  listen() {
    const c = this.canvas;
    const at = (e) => {
      const r = c.getBoundingClientRect();
      return [(e.clientX - r.left) * c.width / r.width, (e.clientY - r.top) * c.height / r.height];
    };
    const gesture = () => NekoAudio.unlock();
    c.addEventListener('pointerdown', (e) => {
      gesture();
      e.preventDefault();
      if (this.pointer !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
      this.pointer = e.pointerId;
      c.setPointerCapture(e.pointerId);
      const p = at(e);
      this.toGame(() => Module._nw_touch(0, ...p));
    });
    c.addEventListener('pointermove', (e) => {
      if (e.pointerId !== this.pointer) return;
      const p = at(e);
      this.toGame(() => Module._nw_touch(1, ...p));
    });
    const end = (phase) => (e) => {
      if (phase === 2) gesture();
      if (e.pointerId !== this.pointer) return;
      this.pointer = null;
      const p = at(e);
      this.toGame(() => Module._nw_touch(phase, ...p));
    };
    c.addEventListener('pointerup', end(2));
    c.addEventListener('pointercancel', end(3));
    c.addEventListener('touchstart', (e) => e.preventDefault(), { passive: false });
    window.addEventListener('touchend', gesture);

    const isBack = (e) => e.key === 'Escape' || e.key === 'Backspace';
    window.addEventListener('keydown', (e) => {
      gesture();
      if (!isBack(e)) return;
      e.preventDefault();
      if (!e.repeat) this.toGame(() => Module._nw_back(0));
    });
    window.addEventListener('keyup', (e) => {
      if (!isBack(e)) return;
      e.preventDefault();
      this.toGame(() => Module._nw_back(1));
    });
    // The browser's back gesture is the back key: the page keeps one history entry of its own
    // above the first, and puts it back each time the gesture takes it.
    history.replaceState({ nekoniwa: 'base' }, '');
    history.pushState({ nekoniwa: 'game' }, '');
    window.addEventListener('popstate', (e) => {
      if (e.state && e.state.nekoniwa === 'game') return;
      this.toGame(() => {
        Module._nw_back(0);
        Module._nw_back(1);
      });
      history.pushState({ nekoniwa: 'game' }, '');
    });

    const visibility = (hidden) => {
      if (hidden === this.hidden) return;
      this.hidden = hidden;
      if (NekoAudio.ctx && NekoAudio.unlocked) {
        if (hidden) NekoAudio.ctx.suspend();
        else NekoAudio.ctx.resume();
      }
      Module._nw_hidden(hidden ? 1 : 0);
    };
    document.addEventListener('visibilitychange', () => visibility(document.hidden));
    window.addEventListener('pagehide', () => visibility(true));
    window.addEventListener('pageshow', () => visibility(document.hidden));
  },
};

const Module = {
  // The page's parts as the C++ calls them (page-parts.js); debug: the tests' hooks, or null.
  neko: {
    audio: NekoAudio, canvas: NekoCanvas, links: NekoLinks, panels: NekoPanels, save: NekoSave,
    page: NekoPage, transfer: NekoTransfer, debug: null,
  },
  instantiateWasm: (imports, receive) => NekoPage.instantiate(imports, receive),
  // As soon as the module's script runs, while its wasm may still be on its way.
  preInit: [() => NekoCanvas.attach(NekoPage.canvas)],
  preRun: [() => {
    Module.addRunDependency('nekoniwa-page');
    NekoPage.ready.then((core) => {
      NekoPage.installFonts(core);
      NekoPage.fillFileSystem(Module.FS, core);
      NekoSave.mount(Module.FS, () => Module.removeRunDependency('nekoniwa-page'));
    }, () => {}); // said by the loading screen
  }],
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
};

for (const part of [NekoPanels, NekoSave, NekoTabs, NekoTransfer]) part.module = Module;
NekoPanels.frameApi = NekoTransfer;
Module.neko.debug = debugHooks({ ...Module.neko, tabs: NekoTabs, loading: NekoLoading,
  module: Module });

NekoPage.translate();
NekoLoading.start();
// The sound's context, made while the page loads: one made after a gesture (or a test's script)
// runs at once, though the game's sound waits for the first touch either way (audio.js).
NekoAudio.init();
NekoPage.canvas = document.getElementById('game');
NekoPage.fit();
window.addEventListener('resize', () => NekoPage.fit());
// The black bars around the canvas and the loading screen are the game's too: no page menu.
document.addEventListener('contextmenu', (e) => e.preventDefault());
NekoPage.download();
