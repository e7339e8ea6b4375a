// What both peer pages share: the play field as our page draws it at rest (field.json, made by
// capture-field.js; bench/web/peers.js adds `files`, the site's file of each picture: its WebP
// where ours downloads one), the canvas size ours has, the web panel's frame, and what the bench reads:
// window.fieldCompleteAt (performance.now() once every picture is on the canvas) and
// window.fishAt(n) (the n-th fish's centre in client pixels, or null).
'use strict';
/* exported PeerField */
const PeerField = {
  design: [640, 1136],
  // The library's own choice (WebGL where there is one), or its 2-D canvas renderer with
  // ?renderer=canvas, which draws in software as ours does.
  canvasRenderer: new URLSearchParams(location.search).get('renderer') === 'canvas',

  // The canvas in CSS pixels and its backing store's scale, as our page fits it.
  size() {
    const [dw, dh] = this.design;
    const k = Math.min(window.innerWidth / dw, window.innerHeight / dh);
    return { width: Math.floor(dw * k), height: Math.floor(dh * k), dpr: window.devicePixelRatio || 1 };
  },

  async load() {
    const field = await (await fetch('field.json')).json();
    // The cat is the one on the screen; the fish are the food targets.
    field.cat = field.frame.findIndex((f) => f.picture && f.picture.endsWith('/cat1_1.png') &&
                                           f.quad[0] >= 0);
    field.pictures = [...new Set(field.frame.filter((f) => f.picture).map((f) => f.picture))];
    return field;
  },

  // The quad's box in design points: left, top, width, height.
  box(quad) {
    return [quad[0], quad[1], quad[2] - quad[0], quad[5] - quad[1]];
  },

  panels(field) {
    const stage = document.getElementById('stage');
    for (const p of field.panels) {
      const frame = document.createElement('iframe');
      const [x, y, w, h] = p.rect;
      // The page at the panel's size in design points, scaled with the canvas, as ours.
      const k = stage.getBoundingClientRect().width / this.design[0];
      Object.assign(frame.style, { left: x * k + 'px', top: y * k + 'px', width: w + 'px',
                                   height: h + 'px', transform: 'scale(' + k + ')',
                                   transformOrigin: '0 0' });
      frame.src = p.src;
      stage.appendChild(frame);
    }
  },

  // A tap on a fish sends the cat there for 0.8 s; the fish is eaten when it arrives.
  walkTo(cat, fish, now) {
    cat.walk = { from: [cat.x, cat.y], to: [fish.x + fish.w / 2 - cat.w / 2, fish.y + fish.h / 2 - cat.h * 0.8],
                 start: now, fish };
  },

  // Moves the cat along its walk; returns the fish it has just reached, if any.
  step(cat, now) {
    const w = cat.walk;
    if (!w) return null;
    const t = Math.min(1, (now - w.start) / 800);
    cat.x = w.from[0] + (w.to[0] - w.from[0]) * t;
    cat.y = w.from[1] + (w.to[1] - w.from[1]) * t;
    if (t < 1) return null;
    cat.walk = null;
    return w.fish;
  },

  expose(canvas, fish) {
    window.fishAt = (n) => {
      const live = fish.filter((f) => !f.eaten);
      if (n >= live.length) return null;
      const f = live[n], r = canvas.getBoundingClientRect(), s = r.width / this.design[0];
      return [r.left + (f.x + f.w / 2) * s, r.top + (f.y + f.h / 2) * s];
    };
    // The fish under a design point, the topmost first.
    return (x, y) => fish.slice().reverse().find((f) => !f.eaten && x >= f.x && x < f.x + f.w &&
                                                   y >= f.y && y < f.y + f.h);
  },
};
