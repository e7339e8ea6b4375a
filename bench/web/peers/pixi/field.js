// The play field in pixi.js, drawn the way a pixi.js page would: an Application whose ticker
// renders every animation frame, sprites in a container scaled from design points.
'use strict';
(async () => {
  const field = await PeerField.load();
  const { width, height, dpr } = PeerField.size();
  const app = new PIXI.Application();
  await app.init({ width, height, resolution: dpr, autoDensity: true, background: '#000000',
                   preference: PeerField.canvasRenderer ? 'canvas' : undefined });
  document.getElementById('stage').appendChild(app.canvas);
  // Pictures load on the page, as ours do, so that the bench's network emulation (set on the
  // page) slows them and its resource timing counts them; a worker's fetches escape both.
  PIXI.Assets.setPreferences({ preferWorkers: false });
  const textures = await PIXI.Assets.load(field.pictures.map((p) => ({ alias: p, src: field.files[p] })));
  const root = new PIXI.Container();
  root.scale.set(width / PeerField.design[0]);
  app.stage.addChild(root);
  const items = field.frame.map((f, i) => {
    const [x, y, w, h] = PeerField.box(f.quad);
    const item = { x, y, w, h, eaten: false, walk: null };
    if (f.picture) {
      item.node = new PIXI.Sprite(textures[f.picture]);
      item.node.width = w;
      item.node.height = h;
    } else {
      item.node = new PIXI.Graphics().rect(0, 0, w, h).fill((f.fill[0] << 16) | (f.fill[1] << 8) | f.fill[2]);
    }
    item.node.position.set(x, y);
    item.node.alpha = f.alpha / 255;
    item.fish = f.picture && f.picture.endsWith('/st1_item1.png');
    item.index = i;
    root.addChild(item.node);
    return item;
  });
  const cat = items[field.cat];
  const fishAt = PeerField.expose(app.canvas, items.filter((f) => f.fish));
  app.canvas.addEventListener('pointerdown', (e) => {
    const r = app.canvas.getBoundingClientRect(), s = PeerField.design[0] / r.width;
    const fish = fishAt((e.clientX - r.left) * s, (e.clientY - r.top) * s);
    if (fish) PeerField.walkTo(cat, fish, performance.now());
  });
  app.ticker.add(() => {
    const eaten = PeerField.step(cat, performance.now());
    if (eaten) {
      eaten.eaten = true;
      eaten.node.visible = false;
    }
    cat.node.position.set(cat.x, cat.y);
  });
  app.render();
  window.fieldCompleteAt = performance.now();
  window.peerRenderer = app.renderer.name;
  PeerField.panels(field);
})();
