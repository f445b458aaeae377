// The page around the game: loads the content pack with a progress bar, opens
// the settings store in the browser's storage (IndexedDB), hands every line the
// game logs to the console as the window writes it to standard error, catches
// the browser's back, starts sound at the first gesture and registers the
// service worker that keeps everything for offline play.
//
// URL parameters (for tests and people who keep several games apart):
//   ?store=NAME  a store of its own (letters, digits, '-' and '_'), else the one store
'use strict';

(function () {
  var params = new URLSearchParams(location.search);
  var storeName = params.get('store');
  if (storeName !== null && !/^[A-Za-z0-9_-]{1,64}$/.test(storeName)) {
    console.log('W/web: store name "' + storeName + '" is not letters, digits, - or _: using the default store');
    storeName = null;
  }
  var storeDir = storeName ? '/store-' + storeName : '/store';
  var fill = document.getElementById('fill');
  var loading = document.getElementById('loading');
  var started = false;

  function logLine(text) { console.log(text); }

  var Module = window.Module = {
    scrubStorePath: storeDir + '/store',
    scrubFonts: {},
    print: logLine,
    printErr: logLine,
    preRun: [setUp],
    onRuntimeInitialized: function () { started = true; catchBack(); },
    onFrameShown: function () {
      Module.onFrameShown = null;
      loading.style.display = 'none';
      registerWorker();
    },
    onGameEnded: function () {
      // A page a script opened may close itself; any other starts the game again.
      if (window.opener) window.close();
      setTimeout(function () { location.reload(); }, 200);
    }
  };
  Module.scrubAudio = makeScrubAudio(function (path) { return Module.FS.readFile(path); });

  // ---- the settings store: the game's own file in IDBFS, written to IndexedDB
  // within a moment of every change. Each sync is one IndexedDB transaction, so a
  // page closed during one keeps the whole old file or the whole new one.
  var syncing = false, again = false, lastSeen = '', failing = false;
  function storeSignature() {
    var FS = Module.FS, parts = [];
    try {
      FS.readdir(storeDir).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var st = FS.stat(storeDir + '/' + name);
        parts.push(name + ':' + st.size + ':' + st.mtime.getTime());
      });
    } catch (e) { return lastSeen; }
    return parts.sort().join('|');
  }
  function syncStore(force) {
    if (!started) return;
    if (syncing) { again = true; return; }
    var seen = storeSignature();
    if (!force && seen === lastSeen) return;
    syncing = true;
    Module.FS.syncfs(false, function (err) {
      syncing = false;
      // Tried again at the next look; said once until a write succeeds again.
      if (err && !failing) console.log('W/web: store: cannot write to the browser\'s storage: ' + err);
      else if (!err && failing) console.log('I/web: store: the browser\'s storage is written again');
      failing = !!err;
      if (!err) lastSeen = seen;
      if (again) { again = false; syncStore(false); }
    });
  }
  // Looked at twenty times a second: a look is a stat of a file or two.
  setInterval(function () { syncStore(false); }, 50);
  document.addEventListener('visibilitychange', function () { if (document.hidden) syncStore(false); });
  window.addEventListener('pagehide', function () { syncStore(false); });

  function setUp() {
    var FS = Module.FS;
    FS.mkdir(storeDir);
    FS.mount(FS.filesystems.IDBFS, {}, storeDir);
    Module.addRunDependency('store');
    FS.syncfs(true, function (err) {
      if (err) console.log('W/web: store: cannot read the browser\'s storage: ' + err + '; the settings start afresh');
      lastSeen = storeSignature();
      Module.removeRunDependency('store');
    });
    FS.mkdir('/content');
    Module.addRunDependency('content');
    pack.then(function (files) {
      files.forEach(function (f) { putFile('/content/' + f[0], f[1]); });
      Module.removeRunDependency('content');
    });
  }

  // ---- the content pack, beside the page: every file of content/files.json,
  // for /content once the game's file system is there, the bar moving with the
  // bytes that came. They come in one
  // request from the bundle of them all (content/bundle.bin) when it is there
  // and whole; else one by one, a few at a time, and a file the server does
  // not have is left out.
  function loadPack() {
    return fetch('content/files.json').then(function (r) {
      if (!r.ok) throw new Error('content/files.json: ' + r.status);
      return r.json();
    }).then(function (list) {
      var total = list.bytes || 1, got = 0;
      function progress(n) {
        got += n;
        fill.style.width = Math.min(100, 100 * got / total).toFixed(1) + '%';
      }
      if (!list.bundle) return loadFiles(list.files, progress);
      return fetch('content/' + list.bundle).then(function (r) {
        if (!r.ok) return null;
        return readWithProgress(r, progress);
      }).catch(function () { return null; }).then(function (bundle) {
        if (!bundle || bundle.length !== list.bytes) {
          got = 0;
          return loadFiles(list.files, progress);
        }
        var at = 0;
        return list.files.map(function (entry) {
          var bytes = bundle.subarray(at, at + entry[1]);
          at += entry[1];
          return [entry[0], bytes];
        });
      });
    }).then(function (files) {
      // The pack's fonts become the page's before the game measures a text.
      return Promise.all(files.filter(function (f) { return /\.(ttf|otf)$/i.test(f[0]); }).map(function (f) {
        return addFont(f[0], f[1]);
      })).then(function () { return files; });
    }).catch(function (e) {
      console.log('E/web: content: the pack\'s list could not be loaded (' + e + '); the game starts without it');
      return [];
    });
  }

  function loadFiles(files, progress) {
    var next = 0, got = [];
    function one(entry) {
      var name = entry[0];
      var url = 'content/' + name.split('/').map(encodeURIComponent).join('/');
      return fetch(url).then(function (r) {
        if (!r.ok) {
          // The game says what is missing, as on the desktop, and goes on without it.
          console.log('W/web: content: ' + name + ' was not served (' + r.status + ')');
          progress(entry[1]);
          return null;
        }
        return readWithProgress(r, progress);
      }).then(function (bytes) {
        if (bytes) got.push([name, bytes]);
      }).catch(function (e) {
        console.log('W/web: content: ' + name + ' could not be loaded (' + e + ')');
      });
    }
    function lane() {
      if (next >= files.length) return Promise.resolve();
      return one(files[next++]).then(lane);
    }
    var lanes = [];
    for (var i = 0; i < 6; ++i) lanes.push(lane());
    return Promise.all(lanes).then(function () { return got; });
  }

  function readWithProgress(response, progress) {
    if (!response.body || !response.body.getReader) {
      return response.arrayBuffer().then(function (b) { progress(b.byteLength); return new Uint8Array(b); });
    }
    var reader = response.body.getReader(), chunks = [], size = 0;
    function pump() {
      return reader.read().then(function (step) {
        if (step.done) {
          var all = new Uint8Array(size), at = 0;
          chunks.forEach(function (c) { all.set(c, at); at += c.length; });
          return all;
        }
        chunks.push(step.value);
        size += step.value.length;
        progress(step.value.length);
        return pump();
      });
    }
    return pump();
  }

  function putFile(path, bytes) {
    var FS = Module.FS, parts = path.split('/'), dir = '';
    for (var i = 1; i < parts.length - 1; ++i) {
      dir += '/' + parts[i];
      try { FS.mkdir(dir); } catch (e) {}
    }
    FS.writeFile(path, bytes);
  }

  function addFont(name, bytes) {
    if (!window.FontFace || !document.fonts) return;
    var family = 'scrub-' + name.replace(/[^A-Za-z0-9]/g, '-');
    var face = new FontFace(family, bytes.slice().buffer);
    return face.load().then(function (f) {
      document.fonts.add(f);
      Module.scrubFonts[name.split('/').pop()] = family;
    }).catch(function () {
      console.log('W/web: content: the font ' + name + ' could not be read');
    });
  }

  // ---- the browser's back: a history entry of the page's own, taken back each time.
  function catchBack() {
    if (!history.pushState) return;
    history.pushState({ scrubbleton: true }, '');
    window.addEventListener('popstate', function () {
      history.pushState({ scrubbleton: true }, '');
      if (Module._scrub_page_back) Module._scrub_page_back();
    });
  }

  // ---- sound starts with the first gesture the browser counts.
  // (Escape is no gesture to a browser: sound asked for then would be refused.)
  function unlockAudio(e) {
    if (e.type === 'keydown' && e.key === 'Escape') return;
    if (navigator.userActivation && !navigator.userActivation.isActive) return;
    Module.scrubAudio.unlock();
  }
  ['touchend', 'mousedown', 'keydown', 'pointerup'].forEach(function (type) {
    window.addEventListener(type, unlockAudio, { capture: true, passive: true });
  });

  // ---- no pinch zoom, no scrolling: the game's listeners are on window, where the
  // browser makes touch listeners passive, so touch-action alone does not stop a
  // quick two-finger stroke from zooming the page; this one may cancel it.
  ['touchstart', 'touchmove'].forEach(function (type) {
    document.addEventListener(type, function (e) {
      if (e.cancelable) e.preventDefault();
    }, { passive: false });
  });

  // ---- offline: once the game shows, the worker keeps page, game and pack.
  function registerWorker() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').catch(function (e) {
      console.log('W/web: offline play is not available: ' + e);
    });
  }

  // The pack comes while the game's code does.
  var pack = loadPack();
  var script = document.createElement('script');
  script.src = 'scrubbleton.js';
  document.body.appendChild(script);
})();
