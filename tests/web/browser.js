// What the web tests and benchmarks share: the page served on a free loopback port, Debian's
// Chromium through playwright-core, and helpers that read the game through the page's
// NekoPage hooks (hosts/web/page/boot.js).
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { chromium, devices } = require('playwright-core');
const { serve } = require('../../hosts/web/serve.js');

const CHROMIUM_ARGS = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];
const PHONE = devices['Pixel 7']; // 412 x 915 CSS pixels at 2.625, touch

function startServer(site) {
  return new Promise((resolve) => serve(site, '127.0.0.1', 0, (server) =>
    resolve({ server, url: 'http://127.0.0.1:' + server.address().port + '/' })));
}

// A browser on a profile folder: a fresh one unless given (close() removes the folder it
// made). kill() ends the browser as a crash or a task killer would (SIGKILL), keeping the folder.
async function launch(folder) {
  const profile = folder || fs.mkdtempSync(path.join(os.tmpdir(), 'nekoniwa-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: CHROMIUM_ARGS, headless: true, ...PHONE,
  });
  return {
    context, profile,
    async close() {
      await context.close();
      if (!folder) fs.rmSync(profile, { recursive: true, force: true });
    },
    async kill() {
      process.kill(browserPid(profile), 'SIGKILL');
      await new Promise((resolve) => context.once('close', resolve));
    },
  };
}

// The browser's main process: our child whose command line names the profile.
function browserPid(profile) {
  for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      const cmd = fs.readFileSync('/proc/' + pid + '/cmdline', 'utf8');
      const stat = fs.readFileSync('/proc/' + pid + '/stat', 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (ppid === process.pid && cmd.includes('--user-data-dir=' + profile)) return Number(pid);
    } catch (e) {
      // ended meanwhile
    }
  }
  throw new Error('no browser process on ' + profile);
}

// Collects the page's console lines, so that a test can wait for one.
function watchConsole(page) {
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  page.on('pageerror', (e) => lines.push('pageerror: ' + e.message));
  return {
    lines,
    since(mark) { return lines.slice(mark); },
    async waitFor(text, from = 0, timeout = 15000) {
      const end = Date.now() + timeout;
      while (Date.now() < end) {
        if (lines.slice(from).some((l) => l.includes(text))) return;
        await page.waitForTimeout(50);
      }
      throw new Error('no console line with "' + text + '" within ' + timeout + ' ms; got:\n' +
                      lines.slice(from).join('\n'));
    },
  };
}

async function waitStarted(page, timeout = 30000) {
  await page.waitForFunction(() => window.NekoPage && NekoPage.startedAt > 0 &&
                             NekoCanvas.firstFrameAt > 0, null, { timeout });
}

const tree = (page) => page.evaluate(() => NekoPage.tree());
const store = (page) => page.evaluate(() => NekoPage.store());

function storedValue(text, key) {
  const m = text.match(new RegExp('^' + key + ' = (.*)$', 'm'));
  return m ? m[1] : undefined;
}

async function waitTree(page, pattern, timeout = 30000) {
  await page.waitForFunction((p) => new RegExp(p, 'm').test(NekoPage.tree()), pattern.source,
                             { timeout, polling: 50 });
}

// A touch at a design point (640 x 1136, origin bottom left).
async function tapDesign(page, x, y) {
  const at = await page.evaluate(([x, y]) => {
    const r = NekoPage.canvas.getBoundingClientRect();
    return [r.left + x / 640 * r.width, r.top + (1136 - y) / 1136 * r.height];
  }, [x, y]);
  await page.touchscreen.tap(at[0], at[1]);
}

async function tapNode(page, className, n = 0) {
  const at = await page.evaluate(([c, n]) => NekoPage.nodeAt(c, n), [className, n]);
  if (!at) throw new Error('no tappable ' + className + ' ' + n + ' in\n' + await tree(page));
  await page.touchscreen.tap(at[0], at[1]);
}

module.exports = { chromium, CHROMIUM_ARGS, PHONE, browserPid, startServer, launch, watchConsole, waitStarted, tree,
                   store, storedValue, waitTree, tapDesign, tapNode };
