// The service worker: caches the whole game at its first visit, so that it plays offline from
// then on. The site build writes SITE below: every file with the SHA-256 of its contents, and a
// version made of them all.
// A version is installed whole or not at all: each file is taken from the browser's HTTP cache
// (what the page has just downloaded is not downloaded again) or fetched, its hash checked, and
// a file the server holds in another version (a deploy half done) fails the install, which the
// browser tries again later. A tab keeps the version it was loaded with
// until it is reloaded: the cache of a version also notes the tabs whose page came from it
// ("tabs/ID"), and the caches of versions no open tab uses are dropped.
'use strict';
const SITE = { version: 'unbuilt', files: {} }; // SITE
// The page's edition ("sw.js?lang=en"): the files only the other edition uses are not cached
// (SITE.editions names them); a page of the other edition registers the worker anew.
const EDITION = new URL(self.location.href).searchParams.get('lang') === 'en' ? 'en' : 'ja';

const PREFIX = 'nekoniwa-';
const CACHE = PREFIX + SITE.version;
const STAGED = PREFIX + 'staged'; // the page's downloads of its first visit (loading.js, boot.js)
const tabVersions = new Map(); // tab id -> version of its page, while the worker runs

async function sha256(buffer) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', buffer));
  return Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
}

// The file in the cache or fetched, checked against its hash; throws when it does not match.
// What the page has just downloaded is taken first: the copies it left (STAGED), then what the
// browser's HTTP cache holds; the network only for what they lack or hold in another version.
async function cacheFile(cache, name, hash) {
  const held = await cache.match(name);
  if (held && (await sha256(await held.arrayBuffer())) === hash) return;
  const staged = await caches.match(name, { cacheName: STAGED });
  if (staged) {
    const copy = staged.clone();
    if ((await sha256(await staged.arrayBuffer())) === hash) {
      await cache.put(name, copy);
      return;
    }
  }
  let response, body;
  for (const from of ['force-cache', 'reload']) {
    response = await fetch(new Request(name, { cache: from }));
    if (!response.ok) throw new Error(name + ': HTTP ' + response.status);
    body = await response.arrayBuffer();
    if ((await sha256(body)) === hash) break;
    if (from === 'reload') throw new Error(name + ' is not of version ' + SITE.version);
  }
  // The body is kept decoded: it no longer has the transfer's encoding or length.
  const headers = new Headers(response.headers);
  headers.delete('Content-Encoding');
  headers.delete('Content-Length');
  await cache.put(name, new Response(body, { status: 200, headers }));
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // A few at a time, so that the game's own requests are not queued behind them all.
    const editions = SITE.editions || {};
    const files = Object.entries(SITE.files)
      .filter(([name]) => !editions[name] || editions[name] === EDITION);
    const next = async () => {
      for (let f; (f = files.shift());) await cacheFile(cache, f[0], f[1]);
    };
    await Promise.all([next(), next(), next(), next()]);
    await caches.delete(STAGED);
    await self.skipWaiting();
  })());
});

async function versionOfTab(id) {
  if (!id) return SITE.version;
  if (!tabVersions.has(id)) {
    const kept = await caches.match('tabs/' + id);
    tabVersions.set(id, kept ? await kept.text() : SITE.version);
  }
  return tabVersions.get(id);
}

async function rememberTab(id) {
  if (!id) return;
  tabVersions.set(id, SITE.version);
  await (await caches.open(CACHE)).put('tabs/' + id, new Response(SITE.version));
}

// Forgets the tabs that are closed and drops the caches of other versions no open tab uses.
async function dropUnused() {
  const open = new Set((await self.clients.matchAll({ includeUncontrolled: true }))
    .map((c) => c.id));
  for (const name of await caches.keys()) {
    if (!name.startsWith(PREFIX) || name === STAGED) continue;
    const cache = await caches.open(name);
    let used = name === CACHE;
    for (const request of await cache.keys()) {
      const m = /\/tabs\/([^/]+)$/.exec(new URL(request.url).pathname);
      if (!m) continue;
      if (open.has(m[1])) used = true;
      else await cache.delete(request);
    }
    if (!used) await caches.delete(name);
  }
}

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    // A tab open before any worker (the first visit) was loaded from the network, of the
    // version the server held then: this one, which it is about to control.
    for (const tab of await self.clients.matchAll({ includeUncontrolled: true })) {
      if (!(await caches.match('tabs/' + tab.id))) await rememberTab(tab.id);
    }
    await dropUnused();
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    let version = SITE.version;
    if (request.mode === 'navigate') {
      event.waitUntil(rememberTab(event.resultingClientId).then(dropUnused));
    } else {
      version = await versionOfTab(event.clientId);
    }
    // Looked up by the address without its query (the page's own "?video=off" and the like):
    // WebKit fails a match with ignoreSearch on a navigation with an internal error.
    const url = new URL(request.url);
    url.search = '';
    const cached = (await caches.has(PREFIX + version)) &&
      (await (await caches.open(PREFIX + version)).match(url.href));
    return cached || fetch(request);
  })());
});
