// Linked in front of the game's module (--pre-js, after save-store.js and save-tabs.js): the save
// folder /save, kept in the browser's store.
//
// Before main() runs, this tab takes over keeping the progress (when another tab of the game
// keeps it, the player is asked first), and the stored files are read into /save. The game reads
// and writes its files there like any folder; after each change (Module.morvaPersistSave, called
// by the game), when the page is hidden and when it goes, the files that changed are handed to
// the store in one transaction. A store that fails is told to the game (which tells the player)
// and to the console, and is tried again at the next change, when the page is hidden, and after
// a while. Without a store the game plays all the same, and says that nothing is saved.
Module.preRun = Module.preRun || [];
// How often the store has been brought up to date with the save folder (for the tests).
Module.morvaSavesStored = 0;

var morvaSaveFolder = (function () {
  'use strict';
  var kFolder = '/save';
  // Set by "Play here" in a tab that another tab took the progress from: the reload takes it back.
  var kTakeOverKey = 'morva-take-over';
  // How long the start waits for the store before the game plays without it.
  var kOpenWaitMs = 8000;
  var kRetryFirstMs = 2000;
  var kRetryMostMs = 60000;
  // What the game is told (WebHost.cpp's BrowserStore).
  var Outcome = { stored: 0, failed: 1, unavailable: 2 };

  var started = false;    // this tab keeps the progress, and has read the store (or found none)
  var store = null;       // the claimed store; null while there is none
  var stored = {};        // file name -> its bytes as the store holds them
  var storing = false;
  var again = false;
  var reopening = false;
  var lostToAnotherTab = false;
  var keptUnread = false; // the store opened late and holds progress this visit never read
  var retryTimer = null;
  var retryMs = kRetryFirstMs;
  var outcome = null;     // the last outcome told, null before the first
  var outcomeWhy = '';
  var gameListens = false;

  var describe = morvaSaveStore.describe;

  // The game tells the player, and says on the console what failed and why (WebHost.cpp).
  function tellGame() {
    if (!gameListens || outcome === null || !Module._morva_store_outcome) return;
    var size = lengthBytesUTF8(outcomeWhy) + 1;
    var stack = stackSave();
    var why = stackAlloc(size);
    stringToUTF8(outcomeWhy, why, size);
    Module._morva_store_outcome(outcome, why);
    stackRestore(stack);
  }

  // Every failure is told; a success only when it ends failures.
  function tell(code, why) {
    if (code === Outcome.stored && (outcome === null || outcome === Outcome.stored)) return;
    outcome = code;
    outcomeWhy = why || '';
    tellGame();
  }

  // Temporary files of a write are never stored (nor dot files such as a write probe).
  function isGameFile(name) { return name.charAt(0) !== '.' && name.indexOf('.tmp') < 0; }

  function sameBytes(a, b) {
    if (!a || !b || a.length !== b.length) return false;
    for (var i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  }

  // The game's files that differ from the stored ones: { name: bytes, or null when removed }.
  function changesSinceStored() {
    var now = {};
    FS.readdir(kFolder).forEach(function (name) {
      if (!isGameFile(name) || !FS.isFile(FS.stat(kFolder + '/' + name).mode)) return;
      now[name] = FS.readFile(kFolder + '/' + name);
    });
    var changes = {};
    var any = false;
    Object.keys(now).forEach(function (name) {
      if (!sameBytes(now[name], stored[name])) { changes[name] = now[name]; any = true; }
    });
    Object.keys(stored).forEach(function (name) {
      if (!(name in now)) { changes[name] = null; any = true; }
    });
    return any ? changes : null;
  }

  function retryLater() {
    if (retryTimer || lostToAnotherTab) return;
    retryTimer = setTimeout(function () {
      retryTimer = null;
      persist();
    }, retryMs);
    retryMs = Math.min(retryMs * 2, kRetryMostMs);
  }

  function persist() {
    // (Module.morvaSaveDisabled: a visit told to store nothing more, as the benchmark's after it
    // has stored a save of its own for the next visit.)
    if (!started || lostToAnotherTab || keptUnread || Module.morvaSaveDisabled) return;
    if (!store) {
      reopen();
      return;
    }
    if (storing) {
      again = true;
      return;
    }
    var changes = changesSinceStored();
    if (!changes) {
      // The store already holds what the game has: as good as stored.
      ++Module.morvaSavesStored;
      if (outcome === Outcome.failed) tell(Outcome.stored);
      return;
    }
    storing = true;
    store.write(changes).then(function () {
      storing = false;
      Object.keys(changes).forEach(function (name) {
        if (changes[name]) stored[name] = changes[name];
        else delete stored[name];
      });
      ++Module.morvaSavesStored;
      retryMs = kRetryFirstMs;
      tell(Outcome.stored);
      if (again) {
        again = false;
        persist();
      }
    }, function (error) {
      storing = false;
      again = false;
      if (error instanceof morvaSaveStore.ClaimLost) {
        lose();
        return;
      }
      // The game's save status adds that the next save tries again; the page says its own times.
      tell(Outcome.failed, 'the progress could not be stored in the browser: ' + describe(error) +
                           '; also tried again when the page is hidden, and in ' + retryMs / 1000 + ' s');
      retryLater();
    });
  }

  // Said once for each new reason, however often the store is tried again.
  var lastUnavailable = '';
  function warnUnavailable(error) {
    var why = describe(error);
    if (why !== lastUnavailable) tell(Outcome.unavailable, 'progress cannot be saved in this browser: ' + why);
    lastUnavailable = why;
  }

  // The store could not be opened when the game started: tried again at each save. Only a store
  // that holds none of the game's files may take this visit's; one that does holds progress
  // this visit never read, and is not written over.
  function reopen() {
    if (reopening) return;
    reopening = true;
    morvaSaveStore.open(morvaTabs.tab).then(function (found) {
      reopening = false;
      if (Object.keys(found.files).length > 0) {
        found.store.db.close();
        console.warn('morva: the browser\'s store opened only after the game had started without the ' +
                     'progress it holds; that progress is kept as it is, and this visit is not saved over it');
        keptUnread = true;
        return;
      }
      store = found.store;
      console.info('morva: the browser\'s store can be used again');
      persist();
    }, function (error) {
      reopening = false;
      warnUnavailable(error);
      retryLater();
    });
  }

  // Another tab has taken over: this one writes nothing more, and says so.
  function lose() {
    if (lostToAnotherTab) return;
    lostToAnotherTab = true;
    clearTimeout(retryTimer);
    console.warn('morva: the game was opened in another tab, which now keeps the progress; this tab no longer saves');
    Module.morvaShowTabChoice('Morva is now being played in another tab. This tab no longer saves your progress.',
                              'Play here', function () {
                                sessionStorage.setItem(kTakeOverKey, '1');
                                location.reload();
                              });
  }

  function openWithin(ms) {
    return new Promise(function (resolve, reject) {
      var timer = setTimeout(function () {
        timer = null;
        reject(new Error('the store did not answer within ' + ms / 1000 + ' s'));
      }, ms);
      morvaSaveStore.open(morvaTabs.tab).then(function (found) {
        if (timer === null) found.store.db.close();
        else resolve(found);
        clearTimeout(timer);
      }, function (error) {
        clearTimeout(timer);
        reject(error);
      });
    });
  }

  function readStoredFiles(found) {
    store = found.store;
    Object.keys(found.files).forEach(function (name) {
      FS.writeFile(kFolder + '/' + name, found.files[name]);
      stored[name] = found.files[name];
    });
    if (found.unclaimed) {
      console.warn('morva: the progress was read, but this tab could not claim the browser\'s store (' +
                   describe(found.unclaimed) + '); it is claimed with the first save');
    }
    if (found.setAside.length) {
      console.warn('morva: stored records that were not well formed are kept aside under ' +
                   found.setAside.map(function (key) { return '"' + key + '"'; }).join(', '));
    }
  }

  // Takes the progress (asking the player when another tab keeps it), then reads the store.
  function start(takeOver, done) {
    morvaTabs.hold(takeOver, lose).then(function (holding) {
      if (!holding) {
        Module.morvaShowTabChoice('Morva is already open in another tab.', 'Play here', function () {
          Module.morvaHideTabChoice();
          start(true, done);
        });
        return;
      }
      openWithin(kOpenWaitMs).then(readStoredFiles, warnUnavailable).then(function () {
        started = true;
        done();
      });
    });
  }

  Module.preRun.push(function () {
    FS.mkdir(kFolder);
    addRunDependency('morva-save');
    var takeOver = false;
    try {
      takeOver = sessionStorage.getItem(kTakeOverKey) === '1';
      sessionStorage.removeItem(kTakeOverKey);
    } catch (ignored) { /* no session storage: ask as usual */ }
    start(takeOver, function () { removeRunDependency('morva-save'); });
  });

  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') persist();
  });
  window.addEventListener('pagehide', persist);

  return {
    persist: persist,
    // The game starts listening, and hears the outcome so far.
    listen: function () {
      gameListens = true;
      tellGame();
    },
  };
})();

Module.morvaPersistSave = morvaSaveFolder.persist;
Module.morvaListenToStore = morvaSaveFolder.listen;
