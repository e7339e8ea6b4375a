// Debian's WebKitGTK through WebKitWebDriver (webkit2gtk-driver), in raw W3C WebDriver calls
// over HTTP. The browser is webkit-browser.py, which keeps its website data in the profile
// folder (the stock MiniBrowser's automation mode keeps none across sessions). It needs an X
// display (run.sh starts Xvfb) and shows a window of a phone's viewport at 1 pixel per CSS pixel.
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const net = require('net');
const path = require('path');
const { LOCALE } = require('../browser.js');
const { Driver } = require('./driver.js');

const BROWSER = path.join(__dirname, 'webkit-browser.py');
const KEYS = { Escape: '\uE00C', F5: '\uE035' }; // WebDriver's code points for keys that are no letter

function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer().once('error', reject);
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => resolve(port));
    });
  });
}

// Every process below pid (pid included), from /proc.
function processTree(pid) {
  const children = new Map();
  for (const p of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      const stat = fs.readFileSync('/proc/' + p + '/stat', 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (!children.has(ppid)) children.set(ppid, []);
      children.get(ppid).push(Number(p));
    } catch (e) {
      // ended meanwhile
    }
  }
  const out = [];
  const visit = (p) => {
    out.push(p);
    (children.get(p) || []).forEach(visit);
  };
  visit(pid);
  return out;
}

const alive = (pid) => fs.existsSync('/proc/' + pid);

class WebKitDriver extends Driver {
  constructor(profile) {
    super('webkit');
    this.profile = profile;
    this.cannot.touch = "WebKitGTK's WebDriver has no touch input: every tap is a mouse click";
  }

  async start() {
    if (!this.service) await this.startService();
    const session = await this.call('POST', '/session', { capabilities: { alwaysMatch: {
      'webkitgtk:browserOptions': { binary: BROWSER, args: ['--profile=' + this.profile] },
    } } });
    this.session = '/session/' + session.sessionId;
  }

  // WebKitWebDriver, whose output is the browser's: the page's console lines are read there,
  // the rest passed on. Two device pixels a CSS pixel, as on a phone.
  async startService() {
    this.port = await freePort();
    this.service = spawn('WebKitWebDriver', ['--port=' + this.port],
                         { stdio: ['ignore', 'pipe', 'pipe'],
                           env: { ...process.env, GDK_SCALE: '2', LANGUAGE: LOCALE.replace('-', '_') } });
    const streams = [[this.service.stdout, process.stdout], [this.service.stderr, process.stderr]];
    for (const [stream, out] of streams) {
      let rest = '';
      stream.setEncoding('utf8').on('data', (chunk) => {
        const parts = (rest + chunk).split('\n');
        rest = parts.pop();
        for (const line of parts) {
          const m = line.match(/CONSOLE (?:([A-Z-]+) )?(LOG|INFO|DEBUG|WARN|ERROR) (.*)$/);
          if (m) this.lines.push((m[1] === 'JS' && m[2] === 'ERROR' ? 'pageerror: ' : '') + m[3]);
          else out.write(line + '\n');
        }
      });
    }
    const end = Date.now() + 10000;
    for (;;) {
      try {
        if ((await this.call('GET', '/status')).ready) return;
      } catch (e) {
        if (Date.now() > end) throw new Error('WebKitWebDriver did not start: ' + e.message);
      }
      await this.sleep(100);
    }
  }

  async call(method, where, body) {
    const r = await fetch('http://127.0.0.1:' + this.port + where, {
      method, headers: { 'Content-Type': 'application/json; charset=utf-8' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const { value } = await r.json();
    if (value && value.error) throw new Error('webkit: ' + value.error + ': ' + value.message);
    return value;
  }

  command(method, where, body) {
    return this.call(method, this.session + where, body);
  }

  async open(url) {
    await this.command('POST', '/url', { url });
  }

  async reload() {
    await this.command('POST', '/refresh', {});
  }

  async back() {
    await this.command('POST', '/back', {});
  }

  async evaluate(fn, arg) {
    const result = await this.command('POST', '/execute/async', {
      script: 'const done = arguments[arguments.length - 1];' +
        'Promise.resolve().then(() => (' + fn + ')(arguments[0]))' +
        '.then((v) => done({ value: v === undefined ? null : v }),' +
        '      (e) => done({ error: String(e) }));',
      args: [arg === undefined ? null : arg],
    });
    if (result.error) throw new Error('webkit: in the page: ' + result.error);
    return result.value;
  }

  async actions(source) {
    await this.command('POST', '/actions', { actions: [source] });
    await this.command('DELETE', '/actions');
  }

  async tap(x, y) {
    await this.actions({ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
      actions: [
        { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
        { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] });
  }

  async press(key) {
    await this.actions({ type: 'key', id: 'keys', actions: [
      { type: 'keyDown', value: KEYS[key] || key }, { type: 'keyUp', value: KEYS[key] || key }] });
  }

  async newTab(url) {
    const { handle } = await this.command('POST', '/window/new', { type: 'tab' });
    await this.command('DELETE', '/window');
    await this.command('POST', '/window', { handle });
    await this.open(url);
  }

  async tabs() {
    return (await this.command('GET', '/window/handles')).length;
  }

  async closeOtherTabs() {
    const mine = await this.command('GET', '/window');
    for (const handle of await this.command('GET', '/window/handles')) {
      if (handle === mine) continue;
      await this.command('POST', '/window', { handle });
      await this.command('DELETE', '/window');
    }
    await this.command('POST', '/window', { handle: mine });
  }

  // The browser's process and its web and network processes, which keep the profile open.
  browserProcesses() {
    for (const p of processTree(this.service.pid)) {
      try {
        const cmd = fs.readFileSync('/proc/' + p + '/cmdline', 'utf8');
        if (cmd.includes('--profile=' + this.profile)) return processTree(p);
      } catch (e) {
        // ended meanwhile
      }
    }
    throw new Error('webkit: no browser process on ' + this.profile);
  }

  async ended(pids) {
    const end = Date.now() + 15000;
    while (pids.some(alive)) {
      if (Date.now() > end) {
        throw new Error('webkit: the browser did not end: ' + pids.filter(alive));
      }
      await this.sleep(100);
    }
  }

  async restart() {
    const pids = this.browserProcesses();
    await this.call('DELETE', this.session);
    await this.ended(pids);
    await this.start();
  }

  async kill() {
    const pids = this.browserProcesses();
    process.kill(pids[0], 'SIGKILL');
    await this.ended(pids);
    await this.call('DELETE', this.session).catch(() => {});
    await this.start();
  }

  async close() {
    if (this.session) await this.call('DELETE', this.session).catch(() => {});
    if (this.service) this.service.kill();
  }
}

async function launch(profile) {
  const d = new WebKitDriver(profile);
  try {
    await d.start();
  } catch (e) {
    await d.close();
    throw e;
  }
  return d;
}

module.exports = { launch };
