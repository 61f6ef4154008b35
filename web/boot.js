// Starts the game on the page: downloads what the main menu needs with a progress bar, then the
// rest of the game once the menu is up, and has a service worker keep the whole build for the
// next visit and for playing offline.
//
// The packaging (web/package-site) puts the build's description in `morvaBuild` before this
// script: every file by its content name and size, and the data packages of each picture set, the
// first of which is needed before the game starts. A page downloads one set's packages: the 2x
// set's on a screen of at least 1.5 device pixels a CSS pixel (where the game would show the 1x
// pictures magnified that much: engine/render/PictureSet.h), else the 1x set's.
'use strict';

(function () {
  var build = window.morvaBuild;
  var screen = document.getElementById('loading');
  var track = screen.querySelector('.track');
  var fill = screen.querySelector('.fill');
  // The densest set the screen wants, or the densest the build has below it.
  var wanted = window.devicePixelRatio >= 1.5 ? 2 : 1;
  var pictureSet = build.sets.filter(function (s) { return s.scale <= wanted; })
    .reduce(function (best, s) { return s.scale > best.scale ? s : best; });
  Module.morvaPictureSet = pictureSet.scale;  // the game takes it (app/host/WebHost.cpp)
  var start = pictureSet.packages[0];
  var later = pictureSet.packages.slice(1);

  // The runtime and the package loaders ask for the files by their plain names.
  var names = {};
  Object.keys(build.files).forEach(function (file) { names[file] = build.files[file].name; });
  pictureSet.packages.forEach(function (p) { names[p.name + '.data'] = p.data; });
  Module.locateFile = function (path) { return names[path] || path; };
  // The game decodes its pictures and sounds itself.
  Module.noImageDecoding = true;
  Module.noAudioDecoding = true;
  var downloaded = {};
  Module.getPreloadedPackage = function (name) {
    var bytes = downloaded[name];
    delete downloaded[name];
    return bytes;
  };

  function showShare(received, total) {
    var share = total ? Math.min(1, received / total) : 0;
    fill.style.width = (share * 100).toFixed(1) + '%';
    track.setAttribute('aria-valuenow', Math.round(share * 100));
    window.morvaLoadedShare = share;
  }

  // Downloads files at once, reporting the bytes of all of them received so far against their
  // total; resolves to their bytes in the order given.
  function downloadAll(files) {
    var total = files.reduce(function (sum, f) { return sum + f.bytes; }, 0);
    var received = 0;
    showShare(0, total);
    return Promise.all(files.map(function (file) {
      return fetch(file.name).then(function (response) {
        if (!response.ok) throw new Error(file.name + ': ' + response.status + ' ' + response.statusText);
        var reader = response.body.getReader();
        var parts = [];
        var length = 0;
        function next() {
          return reader.read().then(function (step) {
            if (step.done) return;
            parts.push(step.value);
            length += step.value.length;
            received += step.value.length;
            showShare(received, total);
            return next();
          });
        }
        return next().then(function () {
          var bytes = new Uint8Array(length);
          var at = 0;
          parts.forEach(function (part) { bytes.set(part, at); at += part.length; });
          return bytes.buffer;
        });
      });
    }));
  }

  function addScript(name) {
    return new Promise(function (resolve, reject) {
      var script = document.createElement('script');
      script.src = name;
      script.async = false;
      script.onload = resolve;
      script.onerror = function () { reject(new Error('cannot load ' + name)); };
      document.body.appendChild(script);
    });
  }

  function fail(error) {
    if (Module.morvaFailed) Module.morvaFailed(String(error && error.message || error));
  }

  // While the rest of the game is still arriving, the menu takes no input: every scene after it
  // needs those files. A tap or key in that time shows the bar at the foot of the menu instead.
  var complete = later.length === 0;
  window.morvaComplete = complete;
  var gated = ['pointerdown', 'pointerup', 'mousedown', 'mouseup', 'click', 'touchstart', 'touchend',
               'keydown', 'keyup', 'wheel'];
  function holdInput(event) {
    if (complete) return;
    // The page's own choice over the game (another tab's "Play here", web/pre.js) is no input of it.
    if (event.target instanceof Element && event.target.closest('#tab-choice')) return;
    if (event.type.indexOf('key') === 0 && (event.ctrlKey || event.metaKey || event.altKey)) return;
    event.stopImmediatePropagation();
    event.preventDefault();
    if (window.morvaFirstFrameMs) screen.hidden = false;
  }
  gated.forEach(function (type) { window.addEventListener(type, holdInput, { capture: true, passive: false }); });

  function loadLater() {
    var files = later.map(function (p) { return { name: p.data, bytes: p.bytes }; });
    return downloadAll(files).then(function (buffers) {
      later.forEach(function (p, i) { downloaded[p.data] = buffers[i]; });
      return later.reduce(function (done, p) {
        return done.then(function () { return addScript(p.loader); });
      }, Promise.resolve());
    }).then(function () {
      complete = true;
      window.morvaComplete = true;
      screen.hidden = true;
    });
  }

  function keepForOffline() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    // The worker keeps the set this page took (web/sw.js).
    navigator.serviceWorker.register('sw.js?pictures=' + pictureSet.scale).catch(function (error) {
      console.warn('morva: the game cannot be kept for offline play', error);
    });
  }

  window.addEventListener('morva-first-frame', function () {
    screen.hidden = true;
    screen.classList.add('later');
    loadLater().catch(fail).then(keepForOffline);
  });

  var first = [build.files['morva.wasm'], build.files['morva.js'], { name: start.data, bytes: start.bytes }];
  downloadAll(first).then(function (buffers) {
    Module.wasmBinary = buffers[0];
    downloaded[start.data] = buffers[2];
    // The runtime comes from the HTTP cache (or the service worker) this time.
    return addScript(start.loader).then(function () { return addScript(build.files['morva.js'].name); });
  }).catch(fail);
})();
