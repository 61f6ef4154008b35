// The page's side of the game: the module's settings, the loading text, the back gesture, the
// keyboard focus, the page's visibility, the turn picture of a phone held upright, fullscreen,
// and the functions a test (or the console) uses to read the game.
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
    // The game is running: it learns at once whether the page can be seen.
    postRun: [function () { window.dispatchEvent(new Event('morva-running')); }],
  };
})();

// The keys reach the game without a click first: the page takes the keyboard when it is the
// window the player opened (inside a portal's frame, the portal's page keeps it).
if (window.top === window) {
  window.focus();
  Module.canvas.focus();
}

// The browser's back acts as the game's back key; on the main menu, where the game's back key
// would end the game, it leaves the page instead.
window.addEventListener('popstate', function () {
  if (Module._morva_back && Module._morva_back()) history.pushState({ morva: true }, '');
  else history.back();
});

// A phone held upright shows the turn picture instead of the game in a strip. The game cannot be
// seen then, nor in a hidden tab: either way it goes to the background at once (paused, silent,
// its progress written), and comes back when it can be seen again.
(function () {
  var upright = window.matchMedia('(orientation: portrait) and (pointer: coarse)');
  var picture = null;

  function showTurnPicture(on) {
    if (on && !picture) {
      // Only a phone held upright downloads it.
      picture = document.createElement('img');
      picture.id = 'turn-picture';
      picture.alt = 'Turn your phone to play sideways';
      picture.src = 'turn-phone.png';
      picture.style.cssText = 'position:fixed;left:0;top:0;width:100%;height:100%;object-fit:contain;' +
        'background:#090419;z-index:10;display:none';
      document.body.appendChild(picture);
    }
    if (picture) picture.style.display = on ? 'block' : 'none';
  }

  function tellTheGame() {
    showTurnPicture(upright.matches);
    if (Module._morva_set_away) Module._morva_set_away(document.hidden || upright.matches ? 1 : 0);
  }

  document.addEventListener('visibilitychange', tellTheGame);
  upright.addEventListener('change', tellTheGame);
  window.addEventListener('morva-running', tellTheGame);
  showTurnPicture(upright.matches);
})();

// Fullscreen through the browser's fullscreen interface: the settings' switch and F11 call
// Module.morvaSetFullscreen. A page may only ask during the player's gesture, so the first tap
// on a touch screen asks for it (and for the landscape lock, which needs fullscreen), and so
// does the first gesture of a visit while the player's switch is on.
(function () {
  function ignore() {}

  function lockLandscape() {
    if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(ignore);
  }

  function ask(alsoLock) {
    var root = document.documentElement;
    var request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!request || document.fullscreenElement) return;
    var asked = request.call(root, { navigationUI: 'hide' });
    if (asked && asked.then) asked.then(alsoLock ? lockLandscape : ignore, ignore);
  }

  Module.morvaSetFullscreen = function (on) {
    if (on) ask(false);
    else if (document.fullscreenElement && document.exitFullscreen) document.exitFullscreen().catch(ignore);
  };

  var gestures = ['pointerup', 'pointerdown', 'keydown'];
  function firstGesture(event) {
    // A finger's activation comes with its lift, a mouse's with its press.
    var touch = event.pointerType === 'touch' || event.pointerType === 'pen';
    if (event.type === 'pointerup' && !touch) return;
    if (event.type === 'pointerdown' && touch) return;
    var wanted = Module._morva_wants_fullscreen && Module._morva_wants_fullscreen();
    // Before the game runs its switch is unknown: a mouse or a key waits for a later gesture.
    if (!touch && !Module._morva_wants_fullscreen) return;
    gestures.forEach(function (type) { window.removeEventListener(type, firstGesture, true); });
    if (touch || wanted) ask(touch);
  }
  gestures.forEach(function (type) { window.addEventListener(type, firstGesture, true); });
})();

// The game's state as JSON, the same as the desktop host's `state` dump.
window.morvaState = function () {
  return Module._morva_state ? JSON.parse(Module.UTF8ToString(Module._morva_state())) : null;
};
// Touches the game has been given since the page loaded (a tap is one, mouse or finger).
window.morvaTouchesBegun = function () {
  return Module._morva_touches_begun ? Module._morva_touches_begun() : 0;
};
