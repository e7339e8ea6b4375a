// What the animated prologue costs in Debian's WebKitGTK (tests/web/engines/webkit.js, in an
// X display: xvfb-run): the CPU time of the browser's processes over 10 s of the prologue, in
// cores, from /proc (user + system time), the web process apart.
//   xvfb-run -a -s "-screen 0 1280x2048x24" node bench/web/webkit-prologue.js SITE
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { startSite } = require('../../tests/web/site.js');
const { launch } = require('../../tests/web/engines/webkit.js');
const g = require('../../tests/web/engines/page.js');

const SITE = process.argv[2];
const TICKS = 100; // clock ticks a second (getconf CLK_TCK on Linux)

// CPU seconds of each process so far, by pid, with its name.
function cpu(pids) {
  const out = new Map();
  for (const pid of pids) {
    try {
      const stat = fs.readFileSync('/proc/' + pid + '/stat', 'utf8');
      const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const name = stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')'));
      out.set(pid, { name, seconds: (Number(f[11]) + Number(f[12])) / TICKS });
    } catch (e) {
      // ended meanwhile
    }
  }
  return out;
}

(async () => {
  const site = await startSite(SITE);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'nekoniwa-webkit-bench-'));
  const d = await launch(profile);
  try {
    await d.open(site.url + '?debug');
    await g.started(d);
    await g.waitTree(d, /PrologueLayer/);
    await d.sleep(2000);
    const pids = d.browserProcesses();
    const before = cpu(pids);
    const t0 = Date.now();
    await d.sleep(10000);
    const after = cpu(pids);
    const wall = (Date.now() - t0) / 1000;
    let total = 0;
    for (const [pid, a] of after) {
      const used = a.seconds - (before.get(pid) || { seconds: 0 }).seconds;
      total += used;
      console.log('webkit prologue: %s (%d) %s cores', a.name, pid, (used / wall).toFixed(3));
    }
    console.log('webkit prologue: all its processes %s cores over %s s', (total / wall).toFixed(3),
                wall.toFixed(1));
  } finally {
    await d.close();
    fs.rmSync(profile, { recursive: true, force: true });
    site.close();
  }
})();
