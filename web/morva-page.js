// The page's side of the game: the module's settings, the loading text, the back gesture, and
// the functions a test (or the console) uses to read the game.
'use strict';

var Module = (function () {
  var canvas = document.getElementById('canvas');
  var status = document.getElementById('status');
  canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });

  function show(text) {
    status.textContent = text;
    status.style.display = text ? '' : 'none';
  }

  return {
    canvas: canvas,
    // Emscripten reports the download of the game and its pictures here.
    setStatus: function (text) {
      if (!window.morvaFirstFrameMs) show(text ? text.replace(/\(.*\)/, '').trim() || 'Loading…' : '');
    },
    morvaFirstFrame: function () {
      window.morvaFirstFrameMs = performance.now();
      show('');
      // One history entry of our own, for the browser's back gesture to take (see below).
      history.pushState({ morva: true }, '');
      window.dispatchEvent(new Event('morva-first-frame'));
    },
    morvaFailed: function (message) {
      window.morvaError = message;
      show('The game cannot start: ' + message);
    },
    printErr: function (text) { console.warn(text); },
  };
})();

// The browser's back acts as the game's back key; on the main menu, where the game's back key
// would end the game, it leaves the page instead.
window.addEventListener('popstate', function () {
  if (Module._morva_back && Module._morva_back()) history.pushState({ morva: true }, '');
  else history.back();
});

// The game's state as JSON, the same as the desktop host's `state` dump.
window.morvaState = function () {
  return Module._morva_state ? JSON.parse(Module.UTF8ToString(Module._morva_state())) : null;
};
// Touches the game has been given since the page loaded (a tap is one, mouse or finger).
window.morvaTouchesBegun = function () {
  return Module._morva_touches_begun ? Module._morva_touches_begun() : 0;
};
