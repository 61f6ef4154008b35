// The service worker: keeps one build of the game (morvaBuild, written in front of this file by
// the packaging) so the next visit starts from it and it plays offline.
//
// It keeps the files of the picture set its page took (registered as sw.js?pictures=SCALE), so a
// dense screen's visit keeps the 2x pictures and no 1x ones.
//
// Every file but the page is named by its content, so a cache holds exactly one build. The page
// is asked of the network first: a new build's page then loads its own files (from the network,
// as this cache has none of them) while this worker still runs; the next worker, which comes with
// the new build's sw.js, keeps the new build and drops the old cache. Offline, the page and
// every file come from this build's cache: never a page of one build with files of another.
'use strict';

var PICTURES = new URL(self.location.href).searchParams.get('pictures') || '1';
var CACHE = 'morva-' + morvaBuild.version + '-' + PICTURES + 'x';
var KEPT = morvaBuild.cached.concat(morvaBuild.sets[PICTURES] || morvaBuild.sets['1']);

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(KEPT); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (keys) {
    return Promise.all(keys.filter(function (key) {
      return key.indexOf('morva-') === 0 && key !== CACHE;
    }).map(function (key) { return caches.delete(key); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET') return;
  if (request.mode === 'navigate') {
    event.respondWith(fetch(request).catch(function () {
      return caches.open(CACHE).then(function (cache) {
        return cache.match(request, { ignoreSearch: true }).then(function (page) {
          return page || cache.match('./');
        });
      });
    }));
    return;
  }
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(request).then(function (kept) { return kept || fetch(request); });
  }));
});
