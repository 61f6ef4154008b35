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

  // Over the game when another tab keeps the progress (web/pre.js): what is the matter, and the
  // button that moves the game to this tab.
  var tabChoice = null;
  function showTabChoice(text, buttonText, onPress) {
    hideTabChoice();
    tabChoice = document.createElement('div');
    tabChoice.id = 'tab-choice';
    tabChoice.style.cssText = 'position:fixed;inset:0;display:flex;flex-direction:column;align-items:center;' +
      'justify-content:center;gap:24px;background:rgba(4,8,20,0.88);color:#b8c4d8;font:20px sans-serif;' +
      'text-align:center;padding:24px;z-index:10';
    var words = document.createElement('p');
    words.textContent = text;
    words.style.margin = '0';
    var button = document.createElement('button');
    button.id = 'tab-choice-play-here';
    button.textContent = buttonText;
    button.style.cssText = 'font:bold 20px sans-serif;color:#0b1430;background:#f2c94c;border:0;' +
      'border-radius:22px;padding:10px 32px;cursor:pointer';
    button.addEventListener('click', onPress);
    tabChoice.appendChild(words);
    tabChoice.appendChild(button);
    document.body.appendChild(tabChoice);
    show('');
  }
  function hideTabChoice() {
    if (tabChoice) tabChoice.remove();
    tabChoice = null;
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
    morvaShowTabChoice: showTabChoice,
    morvaHideTabChoice: hideTabChoice,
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
