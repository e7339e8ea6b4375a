// Lighthouse's mobile audit of the served site in Debian's Chromium: the four category scores,
// total blocking time, layout shift and largest contentful paint, and the audits that cost
// points. A measurement, not a gate: it exits non-zero only when Lighthouse cannot run.
//   node bench/web/lighthouse.js SITE [RUNS]
// RUNS (default 1) audits of a fresh profile each; with more, each figure is their median.
// CHROME_PATH names the browser (default /usr/bin/chromium).
'use strict';
const { serve } = require('../../hosts/web/serve.js');

const [SITE, RUNS = '1'] = process.argv.slice(2);
const CATEGORIES = ['performance', 'accessibility', 'best-practices', 'seo'];
const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function audit(url) {
  const { default: lighthouse } = await import('lighthouse');
  const chromeLauncher = await import('chrome-launcher');
  const chrome = await chromeLauncher.launch({
    chromePath: process.env.CHROME_PATH || '/usr/bin/chromium',
    chromeFlags: ['--headless', '--disable-gpu', '--no-sandbox', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  try {
    const result = await lighthouse(url, { port: chrome.port, output: 'json', logLevel: 'error',
                                           onlyCategories: CATEGORIES });
    return result.lhr;
  } finally {
    await chrome.kill();
  }
}

async function main() {
  if (!SITE) {
    console.error('usage: node bench/web/lighthouse.js SITE [RUNS]');
    process.exit(2);
  }
  const server = await new Promise((resolve) => serve(SITE, '127.0.0.1', 0, resolve));
  const url = 'http://127.0.0.1:' + server.address().port + '/';
  const reports = [];
  try {
    for (let i = 0; i < Number(RUNS); ++i) reports.push(await audit(url));
  } finally {
    server.close();
  }
  const failed = reports.find((r) => r.runtimeError);
  if (failed) throw new Error('Lighthouse: ' + failed.runtimeError.message);
  const score = (id) => Math.round(median(reports.map((r) => r.categories[id].score * 100)));
  const value = (id) => median(reports.map((r) => r.audits[id].numericValue));
  console.log('lighthouse %s (mobile, %d run%s): performance %d, accessibility %d, ' +
              'best practices %d, SEO %d', reports[0].lighthouseVersion, reports.length,
              reports.length > 1 ? 's, medians' : '', ...CATEGORIES.map(score));
  console.log('  total blocking time %s ms, cumulative layout shift %s, largest contentful ' +
              'paint %s ms, first contentful paint %s ms, speed index %s ms',
              value('total-blocking-time').toFixed(0),
              value('cumulative-layout-shift').toFixed(3),
              value('largest-contentful-paint').toFixed(0),
              value('first-contentful-paint').toFixed(0), value('speed-index').toFixed(0));
  // What cost points in the last run, so that a lower score says where to look.
  const last = reports[reports.length - 1];
  for (const id of CATEGORIES) {
    const low = last.categories[id].auditRefs
      .map((ref) => last.audits[ref.id])
      .filter((a) => a.score !== null && a.score < 0.9 && a.scoreDisplayMode !== 'informative' &&
              a.scoreDisplayMode !== 'manual' && a.scoreDisplayMode !== 'notApplicable');
    for (const a of low) {
      console.log('  %s: %s (%s)%s', id, a.title, Math.round(a.score * 100),
                  a.displayValue ? ' ' + a.displayValue : '');
    }
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
