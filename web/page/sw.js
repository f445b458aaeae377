// Keeps the page, the game and the content pack for play without a network.
// Installed at the first visit, it fetches everything the build lists into a
// cache named after the build's version and takes the page over at once; from
// then on every request is answered from the cache first, the network only for
// what the cache lacks (which is kept too). A new build (another version) fills
// a new cache and throws the old ones away.
'use strict';

var VERSION = '@VERSION@';
var CACHE = 'scrubbleton-' + VERSION;
var FILES = @FILES@;

function urlOf(path) {
  return new URL(path.split('/').map(encodeURIComponent).join('/').replace(/^\.$/, './'), self.registration.scope).href;
}

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    // A file the server does not have (a pack with a picture taken out) is left out, not fatal.
    return Promise.all(FILES.map(function (path) {
      var url = path === './' ? self.registration.scope : urlOf(path);
      return fetch(url, { cache: 'no-cache' }).then(function (r) {
        if (r.ok) return cache.put(url, r);
      }).catch(function () {});
    }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) {
      return n.indexOf('scrubbleton-') === 0 && n !== CACHE;
    }).map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(request, { ignoreSearch: true }).then(function (hit) {
      if (hit) return hit;
      // What the list lacks (a pack served file by file) is kept as it comes.
      return fetch(request).then(function (r) {
        if (r.ok) cache.put(request, r.clone());
        return r;
      });
    });
  }));
});
