// Compares the game's canvas with a picture the native script runner shot (640 x 1136): both
// are drawn at 640 x 1136 in the page and compared pixel by pixel over a band of rows, since
// the browser rasterises text (and scales pictures) a little differently.
'use strict';
const fs = require('fs');

// The canvas as a 640 x 1136 PNG, written to `file` for a person to look at.
async function saveFrame(page, file) {
  const url = await page.evaluate(() => {
    const c = document.createElement('canvas');
    c.width = 640;
    c.height = 1136;
    c.getContext('2d').drawImage(NekoPage.canvas, 0, 0, 640, 1136);
    return c.toDataURL('image/png');
  });
  fs.writeFileSync(file, Buffer.from(url.split(',')[1], 'base64'));
}

// {mean: mean absolute difference per channel (0..255), off: share of pixels whose largest
// channel difference exceeds 64} over rows [top, bottom) counted from the top.
async function compareWithShot(page, shotFile, top = 0, bottom = 1136) {
  const data = 'data:image/png;base64,' + fs.readFileSync(shotFile).toString('base64');
  return page.evaluate(async ([data, top, bottom]) => {
    const pixels = async (draw) => {
      const c = document.createElement('canvas');
      c.width = 640;
      c.height = 1136;
      const g = c.getContext('2d');
      await draw(g);
      return g.getImageData(0, top, 640, bottom - top).data;
    };
    const web = await pixels((g) => g.drawImage(NekoPage.canvas, 0, 0, 640, 1136));
    const img = new Image();
    img.src = data;
    await img.decode();
    const shot = await pixels((g) => g.drawImage(img, 0, 0, 640, 1136));
    let sum = 0, off = 0;
    for (let i = 0; i < web.length; i += 4) {
      let worst = 0;
      for (let k = 0; k < 3; ++k) {
        const d = Math.abs(web[i + k] - shot[i + k]);
        sum += d;
        worst = Math.max(worst, d);
      }
      if (worst > 64) off += 1;
    }
    const n = web.length / 4;
    return { mean: sum / (3 * n), off: off / n };
  }, [data, top, bottom]);
}

module.exports = { saveFrame, compareWithShot };
