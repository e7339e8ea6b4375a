// The play field in phaser, drawn the way a phaser page would: a Game with one Scene that
// preloads the pictures and places them as images in a container scaled from design points;
// the game loop renders every animation frame.
'use strict';
(async () => {
  const field = await PeerField.load();
  const { width, height, dpr } = PeerField.size();
  const pixels = [Math.round(width * dpr), Math.round(height * dpr)];
  class FieldScene extends Phaser.Scene {
    preload() {
      for (const url of field.pictures) this.load.image(url, field.files[url]);
    }

    create() {
      const root = this.add.container(0, 0);
      root.setScale(pixels[0] / PeerField.design[0]);
      this.items = field.frame.map((f) => {
        const [x, y, w, h] = PeerField.box(f.quad);
        const item = { x, y, w, h, eaten: false, walk: null };
        if (f.picture) {
          item.node = this.add.image(x, y, f.picture).setOrigin(0, 0).setDisplaySize(w, h);
        } else {
          item.node = this.add.rectangle(x, y, w, h, (f.fill[0] << 16) | (f.fill[1] << 8) | f.fill[2])
            .setOrigin(0, 0);
        }
        item.node.setAlpha(f.alpha / 255);
        item.fish = f.picture && f.picture.endsWith('/st1_item1.png');
        root.add(item.node);
        return item;
      });
      this.cat = this.items[field.cat];
      const canvas = this.game.canvas;
      const fishAt = PeerField.expose(canvas, this.items.filter((f) => f.fish));
      canvas.addEventListener('pointerdown', (e) => {
        const r = canvas.getBoundingClientRect(), s = PeerField.design[0] / r.width;
        const fish = fishAt((e.clientX - r.left) * s, (e.clientY - r.top) * s);
        if (fish) PeerField.walkTo(this.cat, fish, performance.now());
      });
      // The first frame with every picture is the next render.
      this.game.events.once('postrender', () => {
        window.fieldCompleteAt = performance.now();
        PeerField.panels(field);
      });
    }

    update() {
      const eaten = PeerField.step(this.cat, performance.now());
      if (eaten) {
        eaten.eaten = true;
        eaten.node.setVisible(false);
      }
      this.cat.node.setPosition(this.cat.x, this.cat.y);
    }
  }
  const game = new Phaser.Game({
    type: PeerField.canvasRenderer ? Phaser.CANVAS : Phaser.AUTO, parent: 'stage', width: pixels[0], height: pixels[1],
    backgroundColor: '#000000', banner: false, audio: { noAudio: true },
    scale: { mode: Phaser.Scale.NONE }, scene: FieldScene,
  });
  game.events.once('ready', () => {
    // The backing store at the device pixel ratio, shown at the stage's size.
    Object.assign(game.canvas.style, { width: '100%', height: '100%' });
    window.peerRenderer = game.renderer.type === Phaser.WEBGL ? 'webgl' : 'canvas';
  });
})();
