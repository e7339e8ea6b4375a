// What a first visit downloads, counted by the server (the page's and the service worker's
// requests alike): bytes of response bodies as sent (gzip-compressed where serve.js does), the
// files sent more than once, and how many bytes the page had received when it drew its first
// frame (its resource timing: the HTML itself is not counted).
// Waits until the service worker is active and its cache holds the whole site.
//   node bench/web/first-visit.js SITE
'use strict';
const b = require('../../tests/web/browser.js');

const SITE = process.argv[2];
const kb = (n) => (n / 1024).toFixed(0) + ' KiB';

// Counts the body bytes each answer sends, per path, beside serve.js's own handler.
function countBodies(server) {
  const sent = new Map(); // path -> [bytes of each answer with a body]
  let total = 0;
  server.on('request', (req, res) => {
    let bytes = 0;
    const count = (chunk) => {
      if (chunk && typeof chunk !== 'function') bytes += Buffer.byteLength(chunk);
    };
    const write = res.write.bind(res), end = res.end.bind(res);
    res.write = (chunk, ...rest) => {
      count(chunk);
      return write(chunk, ...rest);
    };
    res.end = (chunk, ...rest) => {
      count(chunk);
      return end(chunk, ...rest);
    };
    res.on('close', () => {
      total += bytes;
      if (!bytes) return;
      const p = decodeURIComponent(new URL(req.url, 'http://x').pathname);
      if (!sent.has(p)) sent.set(p, []);
      sent.get(p).push(bytes);
    });
  });
  return { sent, total: () => total };
}

async function main() {
  const { server, url } = await b.startServer(SITE);
  const counted = countBodies(server);
  const browser = await b.launch();
  try {
    const page = await browser.context.newPage();
    await page.goto(url + '?debug');
    await b.waitStarted(page, 60000);
    // What the page had received when it drew its first frame, by its own resource timing.
    const atFirstFrame = await page.evaluate(() => performance.getEntriesByType('resource')
      .filter((r) => r.responseEnd <= nekoniwa.canvas.firstFrameAt)
      .reduce((s, r) => s + r.encodedBodySize, 0));
    await page.evaluate(() => navigator.serviceWorker.ready);
    // Polled from here: waitForFunction takes a promise for a truthy answer.
    const whole = () => page.evaluate(async () => {
      const names = (await caches.keys()).filter((n) => /^nekoniwa-[0-9a-f]+$/.test(n));
      return names.length === 1 && (await (await caches.open(names[0])).keys()).length > 300;
    });
    for (const end = Date.now() + 120000; !(await whole());) {
      if (Date.now() > end) throw new Error('the offline cache is not whole after 120 s');
      await page.waitForTimeout(500);
    }
    await page.waitForTimeout(2000);
    const twice = [...counted.sent.entries()].filter(([, list]) => list.length > 1);
    const twiceBytes = twice.reduce((s, [, list]) => s + list.slice(1).reduce((a, n) => a + n, 0), 0);
    console.log('first visit: ' + kb(counted.total()) + ' sent in ' + counted.sent.size +
                ' files; ' + kb(atFirstFrame) + ' before the first frame');
    console.log('sent more than once: ' + twice.length + ' files, ' + kb(twiceBytes) + ' extra');
    for (const [p, list] of twice.slice(0, 12)) console.log('  ' + p + ' ' + list.map(kb).join(', '));
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
