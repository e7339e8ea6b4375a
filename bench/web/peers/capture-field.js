// Writes field.json, the play field the peer pages draw: one frame of the game's own canvas
// drawing at rest (every picture, fill and text with its quad, in design points, 640 x 1136
// from the top left) and the web panel's place, from the browser build on the save of
// bench/web/returning-player.scn. Run again when the play field changes:
//   node bench/web/peers/capture-field.js SITE NATIVE_BUILD
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const b = require('../../../tests/web/browser.js');

const [SITE, NATIVE] = process.argv.slice(2);

async function main() {
  const save = fs.mkdtempSync(path.join(os.tmpdir(), 'nekoniwa-field-'));
  const script = 'save-dir ' + save + '\n' +
    fs.readFileSync(path.join(__dirname, '../returning-player.scn'), 'utf8');
  execFileSync(path.join(NATIVE, 'hosts/nekoniwa'), ['--script', '-', '--res', path.join(NATIVE, 'res')],
               { input: script });
  const files = Object.fromEntries(fs.readdirSync(save).filter((n) => n !== 'save.lock')
    .map((n) => [n, fs.readFileSync(path.join(save, n))]));
  fs.rmSync(save, { recursive: true, force: true });
  const { server, url } = await b.startServer(SITE);
  const browser = await b.launch();
  try {
    const page = await browser.context.newPage();
    await page.goto(url + 'manifest.webmanifest');
    await b.writeSave(page, files);
    await page.goto(url + '?debug');
    await b.waitStarted(page, 60000);
    await b.waitTree(page, /GameLayer/);
    await page.waitForTimeout(3000);
    const field = await page.evaluate(() => new Promise((resolve) => {
      const c = nekoniwa.canvas;
      const k = 640 / c.canvas.width;
      const quad = (xs) => xs.map((v) => Math.round(v * k * 100) / 100);
      const frame = [];
      const original = { begin: c.begin, picture: c.picture, fill: c.fill, text: c.text };
      c.picture = function (url, ...rest) {
        // A picture that failed to load is not drawn.
        if (c.pictures.get(url).state === 'ready') frame.push({ picture: url, quad: quad(rest.slice(0, 6)), alpha: rest[6] });
        return original.picture.call(this, url, ...rest);
      };
      c.fill = function (...args) {
        frame.push({ fill: args.slice(6, 9), quad: quad(args.slice(0, 6)), alpha: args[9] });
        return original.fill.apply(this, args);
      };
      c.text = function (text, font, size, ...rest) {
        frame.push({ text, font: c.face(font).family, size: size * k, quad: quad(rest.slice(0, 6)),
                     color: rest.slice(6, 9), alpha: rest[9] });
        return original.text.call(this, text, font, size, ...rest);
      };
      c.begin = function () {
        if (frame.length) {
          Object.assign(c, original);
          const r = c.canvas.getBoundingClientRect();
          const panels = [...document.querySelectorAll('#web-panels iframe')].map((f) => {
            const p = f.getBoundingClientRect();
            const s = 640 / r.width;
            return { src: new URL(f.src).pathname.slice(1),
                     rect: quad([(p.left - r.left) * s / k, (p.top - r.top) * s / k,
                                 p.width * s / k, p.height * s / k]) };
          });
          resolve({ design: [640, 1136], frame, panels });
        }
        return original.begin.call(this);
      };
    }));
    // One command a line, so that a change of the field reads as a change of its lines.
    const lines = field.frame.map((f) => '  ' + JSON.stringify(f)).join(',\n');
    fs.writeFileSync(path.join(__dirname, 'field.json'),
                     '{"design": [640, 1136],\n "panels": ' + JSON.stringify(field.panels) +
                     ',\n "frame": [\n' + lines + '\n]}\n');
    console.log('field.json: %d commands, %d panels', field.frame.length, field.panels.length);
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
