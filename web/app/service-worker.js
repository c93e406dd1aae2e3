// The service worker of the web edition: it keeps one release, every file of the
// folder, in one cache named by the release's content hash, and serves the pages
// from it, with or without a network. A new release is fetched whole into a
// cache of its own, each file checked against its hash, and takes over only when
// a page asks (the reload the page offers); the old cache is then deleted, so the
// files of two releases are never served side by side.
'use strict';

const kCachePrefix = 'radiocalc-';
const kCacheName = kCachePrefix + RELEASE_HASH;
const kFiles = RELEASE_FILES;  // path in the folder -> SHA-256 of its contents

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

async function fetchChecked(cache, path) {
  // Past the HTTP cache, which may hold a file of another release.
  const response = await fetch(new Request(path, { cache: 'reload' }));
  if (!response.ok) throw new Error(`${path}: ${response.status}`);
  const digest = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
  if (digest !== kFiles[path]) throw new Error(`${path} is not of this release`);
  await cache.put(path, response);
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCacheName);
    try {
      await Promise.all(Object.keys(kFiles).map((path) => fetchChecked(cache, path)));
    } catch (error) {
      // Half a release is no release: the browser tries again at its next look.
      await caches.delete(kCacheName);
      throw error;
    }
  })());
});

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(kCachePrefix) && name !== kCacheName) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The folder's path of a request, or null for what is not a file of the release.
function releasePath(url) {
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  let path = decodeURIComponent(url.pathname.slice(scope.pathname.length));
  // A folder's address (the site's, a language's: en/) is its start page.
  if (path === '' || path.endsWith('/')) path += 'index.html';
  return Object.prototype.hasOwnProperty.call(kFiles, path) ? path : null;
}

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const path = releasePath(new URL(event.request.url));
  if (path === null) return;
  event.respondWith((async () => {
    const cache = await caches.open(kCacheName);
    return (await cache.match(path)) || fetch(event.request);
  })());
});
