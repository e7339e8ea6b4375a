// The page side of the web panels (engine::CanvasRenderer): each panel the game draws is an
// <iframe> over the canvas at the panel's quad, showing the maker's page from this site (the
// site serves the maker's pages at their own paths). The frames sit in a layer that covers the
// canvas exactly and clips them to it (the play field's panel reaches past the screen's right
// edge). A frame shows once its page has loaded. Every link followed in a page goes to the game,
// whose rule for the panel decides: the game loads an allowed page into the panel, and hands
// any other address to the browser (a new tab). A page that navigates by other means is put
// back and the address it went to is handed to the game the same way.
const NekoPanels = {
  module: null, // the game module (nekoniwa.js), given by the page
  // What the pages shown in panels may call, on their frame's element as `nekoniwa`
  // (window.frameElement in the page); given by the page.
  frameApi: null,
  site: '', // the maker's web host as the game names it ("https://host", no trailing slash)
  canvas: null,
  layer: null,
  // In drawing order: {frame (shown), next (loading), url (the game's), src (this site's),
  // place (the frames' style for the panel's quad)}.
  slots: [],
  drawn: 0, // panels drawn in the frame being placed
  design: [640, 1136],

  attach(canvas, site) {
    this.canvas = canvas;
    this.site = site;
    const layer = document.createElement('div');
    layer.id = 'web-panels';
    Object.assign(layer.style, {
      position: 'fixed', overflow: 'hidden', pointerEvents: 'none', left: '0', top: '0',
      width: '0', height: '0',
    });
    document.body.appendChild(layer);
    this.layer = layer;
  },

  // A link followed in the page of the panel showing `panel` (the game's address) leads to
  // `url`: to the game (engine/backends/web/IframePanels.cpp), whose rule for the panel decides.
  onLink(panel, url) {
    const copy = (text) => {
      const size = text.length * 4 + 1, at = this.module._malloc(size);
      this.module.stringToUTF8(text, at, size);
      return at;
    };
    const p = copy(panel), u = copy(url);
    this.module._nw_panel_link(p, u);
    this.module._free(p);
    this.module._free(u);
  },

  // Where this site keeps the maker's pages: at their own paths, and the English edition's
  // (the page's language, set by boot.js) below en/ (hosts/web/make_web_assets.py).
  pagesBase() {
    return new URL(document.documentElement.lang === 'en' ? './en/' : './', document.baseURI).href;
  },

  // This site's address of a page the game names on the maker's host; null for any other.
  local(url) {
    if (!url.startsWith(this.site + '/')) return null;
    return new URL('./' + url.substring(this.site.length + 1), this.pagesBase()).href;
  },

  // The game's name of an address followed in a page: the maker's host for this site's pages.
  game(href) {
    const base = this.pagesBase();
    return href.startsWith(base) ? this.site + '/' + href.substring(base.length) : href;
  },

  begin(designWidth, designHeight) {
    this.design = [designWidth, designHeight];
    this.drawn = 0;
    const r = this.canvas.getBoundingClientRect();
    Object.assign(this.layer.style, {
      left: r.left + 'px', top: r.top + 'px', width: r.width + 'px', height: r.height + 'px',
    });
  },

  // A panel of the game's frame: its page's address and its top-left, top-right and
  // bottom-left corners in design points (origin bottom left).
  panel(url, tlx, tly, trx, try_, blx, bly, alpha) {
    const slot = this.slot(this.drawn++);
    if (slot.url !== url) this.show(slot, url);
    const k = this.layer.clientWidth / this.design[0];
    const h0 = this.design[1];
    const w = Math.hypot(trx - tlx, try_ - tly), h = Math.hypot(blx - tlx, bly - tly);
    // Laid out at the panel's size in design points, then carried onto its quad.
    const X = (x) => x * k, Y = (y) => (h0 - y) * k;
    const m = [(X(trx) - X(tlx)) / w, (Y(try_) - Y(tly)) / w, (X(blx) - X(tlx)) / h,
      (Y(bly) - Y(tly)) / h, X(tlx), Y(tly)];
    slot.place = w < 1 || h < 1 ? { display: 'none' } : {
      display: '', width: w + 'px', height: h + 'px', opacity: String(alpha / 255),
      transform: 'matrix(' + m.join(',') + ')',
    };
    for (const frame of [slot.frame, slot.next]) {
      if (frame) Object.assign(frame.style, slot.place);
    }
  },

  // Frames of panels no longer drawn go.
  end() {
    for (const slot of this.slots.splice(this.drawn)) {
      for (const frame of [slot.frame, slot.next]) {
        if (frame) frame.remove();
      }
    }
  },

  slot(i) {
    if (i >= this.slots.length) this.slots.push({ frame: null, next: null, url: null, src: null });
    return this.slots[i];
  },

  // The slot's page becomes `url`'s. A new frame loads it under cover, and replaces the one
  // shown when it has loaded: a frame that changed its address would add an entry to the
  // page's history, which the back gesture would then walk instead of the game.
  show(slot, url) {
    slot.url = url;
    slot.src = this.local(url);
    if (slot.next) slot.next.remove();
    slot.next = null;
    if (!slot.src) {
      console.warn('web panel: ' + url + ' is not one of the maker\'s pages this site serves');
      if (slot.frame) slot.frame.remove();
      slot.frame = null;
      return;
    }
    const frame = document.createElement('iframe');
    // Same origin, so that the page's links can be read here; scripts and downloads for the
    // about page's save transfer (our own pages only: other addresses never load in a panel).
    // No form or popup.
    frame.setAttribute('sandbox', 'allow-same-origin allow-scripts allow-downloads');
    frame.title = 'web page';
    Object.assign(frame.style, {
      position: 'absolute', left: '0', top: '0', border: '0', margin: '0', padding: '0',
      transformOrigin: '0 0', pointerEvents: 'auto', visibility: 'hidden',
      background: 'transparent',
    }, slot.place || {});
    frame.nekoniwa = this.frameApi;
    frame.src = slot.src;
    frame.addEventListener('load', () => this.loaded(slot, frame));
    this.layer.appendChild(frame);
    slot.next = frame;
  },

  loaded(slot, frame) {
    if (frame !== slot.next && frame !== slot.frame) return;
    let href = null;
    try {
      href = frame.contentWindow.location.href;
    } catch (e) {
      // Another origin: not a page of this site.
    }
    if (href !== slot.src) {
      // The page went elsewhere by itself: the game decides about the address, and the panel
      // shows its page again.
      const url = slot.url;
      if (frame === slot.frame) slot.frame = null;
      frame.remove();
      this.show(slot, url);
      if (href && href !== 'about:blank') this.onLink(url, this.game(href));
      return;
    }
    frame.contentDocument.addEventListener('click', (e) => {
      const a = e.target.closest && e.target.closest('a[href]');
      if (!a) return;
      e.preventDefault();
      this.onLink(slot.url, this.game(a.href));
    });
    if (frame === slot.next) {
      if (slot.frame) slot.frame.remove();
      slot.frame = frame;
      slot.next = null;
    }
    frame.style.visibility = 'visible';
  },
};

export default NekoPanels;
