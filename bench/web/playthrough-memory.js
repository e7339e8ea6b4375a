// Memory after a full play-through in Debian's Chromium on a phone viewport: the whole game
// played with touches to the completion letter (tests/web/playthrough.js), then the wasm heap,
// the JS heap (after a garbage collection), what the page keeps decoded, and the Chromium
// processes' proportional set size.
//   node bench/web/playthrough-memory.js SITE NATIVE_BUILD
'use strict';
const b = require('../../tests/web/browser.js');
const { PlayThrough } = require('../../tests/web/playthrough.js');

const [SITE, NATIVE] = process.argv.slice(2);

(async () => {
  const { server, url } = await b.startServer(SITE);
  const browser = await b.launch();
  try {
    const page = await browser.context.newPage();
    const started = Date.now();
    const onLevel1 = async () => console.log('memory on the first play field: %s',
                                             b.formatMemory(await b.memory(browser, page)));
    await new PlayThrough({ page, url, site: SITE, native: NATIVE, onLevel1 }).run();
    console.log('memory after a full play-through (%d s, at the completion letter): %s',
                ((Date.now() - started) / 1000).toFixed(0),
                b.formatMemory(await b.memory(browser, page)));
  } finally {
    await browser.close();
    server.close();
  }
})();
