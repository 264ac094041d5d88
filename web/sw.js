'use strict';
// Keeps the site for use without the network: the page, the program (with
// the sample game inside) and the files they name, in a cache named for
// this release. scripts/build-web.sh writes the release's name and file
// list in; a new release is a new sw.js, which the browser installs at the
// next load: it fills its own cache and drops the old ones.
var CACHE = 'glimmore-@RELEASE@';
var FILES = @FILES@;

self.addEventListener('install', function (e) {
  // Past the browser's HTTP cache: a release's cache holds that release's
  // files, not ones a server let the browser keep from the release before.
  var fresh = FILES.map(function (f) { return new Request(f, { cache: 'reload' }); });
  e.waitUntil(caches.open(CACHE).then(function (c) { return c.addAll(fresh); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (e) {
  e.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.indexOf('glimmore-') === 0 && n !== CACHE; })
      .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

// The release's own files from the cache (whatever the address's ?seed= or
// ?local=); anything else, a game named by ?game= among them, from the
// network as before.
self.addEventListener('fetch', function (e) {
  if (e.request.method !== 'GET') return;
  e.respondWith(caches.open(CACHE).then(function (c) {
    return c.match(e.request, { ignoreSearch: true });
  }).then(function (hit) { return hit || fetch(e.request); }));
});
