// What the play field costs in Debian's Chromium on a phone viewport, at rest and in a burst
// (the cat fed: the fish fades out, the cat walks), with no slowdown and under 6x CPU
// throttling (Emulation.setCPUThrottlingRate):
//   - CPU: the renderer's main-thread task time (Performance.getMetrics TaskDuration) per
//     second of wall time;
//   - main-thread time per drawn frame and per wake (an animation frame or a timeout the page
//     ran): that task time over their number;
//   - while the picture moves (intervals over 100 ms left out): the page's animation frames
//     per second and the 95th percentile interval between them, the same of the frames drawn;
//   - the timeouts the page ran per second.
//   node bench/web/frames.js SITE SAVE_FOLDER
// SAVE_FOLDER holds the save of a player past the prologue (bench/web/run.sh makes it).
'use strict';
const b = require('../../tests/web/browser.js');

const [SITE, SAVE_FOLDER] = process.argv.slice(2);

async function taskSeconds(cdp) {
  const { metrics } = await cdp.send('Performance.getMetrics');
  return metrics.find((m) => m.name === 'TaskDuration').value;
}

// One spell of `ms` on the page: what `during` starts, measured.
async function spell(page, cdp, ms, during) {
  await page.evaluate(() => {
    window.__draws = [];
    window.__frames = [];
    window.__timeouts = 0;
  });
  const task0 = await taskSeconds(cdp);
  const t0 = Date.now();
  if (during) await during();
  await page.waitForTimeout(Math.max(0, ms - (Date.now() - t0)));
  const task = (await taskSeconds(cdp)) - task0;
  const wall = (Date.now() - t0) / 1000;
  const { draws, frames, timeouts } = await page.evaluate(() => ({
    draws: window.__draws, frames: window.__frames, timeouts: window.__timeouts }));
  // While the picture moves: the intervals between consecutive frames, those over 100 ms
  // (the page at rest between two movements) left out.
  const moving = (times) => times.slice(1).map((t, i) => t - times[i]).filter((g) => g <= 100)
    .sort((x, y) => x - y);
  const rate = (gaps) => (gaps.length ? 1000 * gaps.length / gaps.reduce((a, x) => a + x, 0) : 0);
  const p95 = (gaps) => (gaps.length ? gaps[Math.floor(gaps.length * 0.95)] : 0);
  const frameGaps = moving(frames), drawGaps = moving(draws);
  return {
    cpu: task / wall,
    msPerFrame: draws.length ? task * 1000 / draws.length : 0,
    msPerWake: frames.length + timeouts ? task * 1000 / (frames.length + timeouts) : 0,
    drawn: rate(drawGaps),
    drawnP95: p95(drawGaps),
    fps: rate(frameGaps),
    p95: p95(frameGaps),
    timeouts: timeouts / wall,
  };
}

async function feedTheCat(page) {
  for (let i = 0; i < 3; ++i) {
    try {
      await b.tapNode(page, 'EnemySprite');
    } catch (e) {
      // no fish left: the rest is the cat walking
    }
    await page.waitForTimeout(600);
  }
}

(async () => {
  const { server, url } = await b.startServer(SITE);
  const browser = await b.launch();
  try {
    const page = await browser.context.newPage();
    await b.writeSaveFolder(page, url, SAVE_FOLDER);
    await page.addInitScript(() => {
      window.__draws = [];
      window.__frames = [];
      window.__timeouts = 0;
      const raf = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (cb) => raf((t) => {
        window.__frames.push(t);
        cb(t);
      });
      const timeout = window.setTimeout.bind(window);
      window.setTimeout = (cb, ...rest) => timeout((...a) => {
        ++window.__timeouts;
        return typeof cb === 'function' ? cb(...a) : undefined;
      }, ...rest);
      // Each drawn frame begins with the canvas's frame().
      const watch = setInterval(() => {
        if (!window.nekoniwa) return;
        clearInterval(watch);
        const canvas = nekoniwa.canvas, frame = canvas.frame;
        canvas.frame = function (...a) {
          window.__draws.push(performance.now());
          return frame.apply(this, a);
        };
      }, 1);
    });
    await page.goto(url + '?debug');
    await b.waitStarted(page, 60000);
    await b.waitTree(page, /GameLayer/);
    const cdp = await browser.context.newCDPSession(page);
    await cdp.send('Performance.enable', { timeDomain: 'threadTicks' });
    await page.waitForTimeout(4000);
    const show = (what, r) => console.log(
      '%s: CPU %s %% of a core, %s ms main thread per drawn frame, %s ms per wake; ' +
      'while moving %s animation frames/s (95th percentile interval %s ms), %s drawn/s ' +
      '(%s ms); %s timeouts/s', what, (r.cpu * 100).toFixed(2), r.msPerFrame.toFixed(2),
      r.msPerWake.toFixed(2), r.fps.toFixed(1), r.p95.toFixed(1), r.drawn.toFixed(1),
      r.drawnP95.toFixed(1), r.timeouts.toFixed(1));
    show('play field at rest, 10 s', await spell(page, cdp, 10000));
    show('play field in a burst (the cat fed), 2 s', await spell(page, cdp, 2000, () => feedTheCat(page)));
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 6 });
    await page.waitForTimeout(3000);
    show('6x CPU: play field at rest, 10 s', await spell(page, cdp, 10000));
    show('6x CPU: play field in a burst, 2 s', await spell(page, cdp, 2000, () => feedTheCat(page)));
  } finally {
    await browser.close();
    server.close();
  }
})();
