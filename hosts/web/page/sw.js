// The service worker: caches the whole game at its first visit, so that it plays offline from
// then on. The site build writes SITE below: a version (a hash of every file) and the files.
// Requests are answered from the cache of this version first, the network after; a new
// version caches itself whole before it takes over, then drops the old caches.
'use strict';
const SITE = { version: 'unbuilt', files: [] }; // SITE

const CACHE = 'nekoniwa-' + SITE.version;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // A few at a time, so that the game's own first requests are not queued behind them all.
    const files = SITE.files.slice();
    const next = async () => {
      for (let f; (f = files.shift());) await cache.add(new Request(f, { cache: 'reload' }));
    };
    await Promise.all([next(), next(), next(), next()]);
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('nekoniwa-') && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const hit = await cache.match(request, { ignoreSearch: true });
    if (hit) return hit;
    const response = await fetch(request);
    if (response.ok && response.type === 'basic') cache.put(request, response.clone());
    return response;
  })());
});
