// Compares the game's canvas with a picture the native script runner shot (640 x 1136): both
// are drawn at a quarter of that size in the page and compared pixel by pixel over a band of
// rows (of the 640 x 1136 picture, multiples of 4). The browser rasterises text a little
// differently, and its canvas has finer pixels and samples them half a pixel apart from the
// native renderer, which at full size differs along every sharp edge.
'use strict';
const fs = require('fs');

// The canvas as a 640 x 1136 PNG, written to `file` for a person to look at.
async function saveFrame(page, file) {
  const url = await page.evaluate(() => {
    const c = document.createElement('canvas');
    c.width = 640;
    c.height = 1136;
    c.getContext('2d').drawImage(nekoniwa.page.canvas, 0, 0, 640, 1136);
    return c.toDataURL('image/png');
  });
  fs.writeFileSync(file, Buffer.from(url.split(',')[1], 'base64'));
}

// {mean: mean absolute difference per channel (0..255), off: share of pixels whose largest
// channel difference exceeds 64} over rows [top, bottom) counted from the top.
async function compareWithShot(page, shotFile, top = 0, bottom = 1136) {
  const data = 'data:image/png;base64,' + fs.readFileSync(shotFile).toString('base64');
  return page.evaluate(async ([data, top, bottom]) => {
    // Halved until within twice the compared size: a single large step down samples too
    // few pixels in engines whose smoothing has no mipmaps (WebKitGTK), and edges alias.
    const pixels = async (picture) => {
      let source = picture, w = picture.width, h = picture.height;
      while (w > 320) {
        const half = document.createElement('canvas');
        half.width = w = Math.ceil(w / 2);
        half.height = h = Math.ceil(h / 2);
        const hg = half.getContext('2d');
        hg.imageSmoothingQuality = 'high';
        hg.drawImage(source, 0, 0, w, h);
        source = half;
      }
      const c = document.createElement('canvas');
      c.width = 160;
      c.height = 284;
      const g = c.getContext('2d');
      g.imageSmoothingQuality = 'high';
      g.drawImage(source, 0, 0, 160, 284);
      return g.getImageData(0, top / 4, 160, (bottom - top) / 4).data;
    };
    const web = await pixels(nekoniwa.page.canvas);
    const img = new Image();
    img.src = data;
    await img.decode();
    const shot = await pixels(img);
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
