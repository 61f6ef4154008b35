// Linked in front of the game's module (--pre-js, before pre.js): the tabs of one site agree on
// which of them keeps the progress, so two tabs never write over each other's wins.
//
// Through the Web Locks API where the browser has it (the lock goes with its tab, however the tab
// ends); else through a BroadcastChannel, where the tab that keeps the progress answers the
// others. A tab takes over by stealing the lock (or saying so on the channel); the tab that had it
// is told. The store's own claim (save-store.js) backs this up inside every write.
var morvaTabs = (function () {
  'use strict';
  var kName = 'morva-save';
  // How long a tab waits for an answer on the channel before it takes the progress as nobody's.
  var kChannelAnswerMs = 300;

  var tab = (typeof crypto !== 'undefined' && crypto.randomUUID) ? crypto.randomUUID()
                                                                 : String(Date.now()) + '-' + Math.random();
  var onLost = function () {};
  var holding = false;

  function lost() {
    if (!holding) return;
    holding = false;
    onLost();
  }

  function viaLocks(steal) {
    return new Promise(function (resolve, reject) {
      navigator.locks.request(kName, steal ? { steal: true } : { ifAvailable: true }, function (lock) {
        if (!lock) {
          resolve(false);
          return undefined;
        }
        holding = true;
        resolve(true);
        return new Promise(function () {});  // held for the life of the page
      }).catch(function (error) {
        // Another tab stole it (AbortError); before it was granted, the request itself failed.
        if (holding) lost();
        else reject(error);
      });
    });
  }

  var channel = null;
  function viaChannel(steal) {
    if (!channel) {
      channel = new BroadcastChannel(kName);
      channel.onmessage = function (event) {
        var message = event.data || {};
        if (message.tab === tab) return;
        if (message.kind === 'hello' && holding) channel.postMessage({ kind: 'here', tab: tab });
        if (message.kind === 'take') lost();
      };
    }
    return new Promise(function (resolve) {
      if (steal) {
        channel.postMessage({ kind: 'take', tab: tab });
        holding = true;
        resolve(true);
        return;
      }
      var answered = false;
      var listen = function (event) {
        if (event.data && event.data.kind === 'here') answered = true;
      };
      channel.addEventListener('message', listen);
      channel.postMessage({ kind: 'hello', tab: tab });
      setTimeout(function () {
        channel.removeEventListener('message', listen);
        holding = !answered;
        resolve(holding);
      }, kChannelAnswerMs);
    });
  }

  return {
    // This tab's name in the store's claim.
    tab: tab,
    // Resolves to whether this tab now keeps the progress: taken over from another tab when
    // `steal`, otherwise only if no other tab keeps it. `whenLost` runs once another tab takes
    // over later.
    hold: function (steal, whenLost) {
      onLost = whenLost;
      var locks = typeof navigator !== 'undefined' && navigator.locks && navigator.locks.request;
      if (locks) {
        return viaLocks(steal).catch(function (error) {
          console.warn('morva: the tabs cannot agree through a lock (' + (error && error.message) +
                       '); using a channel instead');
          return typeof BroadcastChannel !== 'undefined' ? viaChannel(steal) : true;
        });
      }
      if (typeof BroadcastChannel !== 'undefined') return viaChannel(steal);
      // Nothing to agree through: the store's claim alone keeps an older tab from writing.
      holding = true;
      return Promise.resolve(true);
    },
    isHolding: function () { return holding; },
  };
})();
