// Linked in front of the game's module (--pre-js): the save folder lives in IndexedDB.
//
// Before main() runs, /save is mounted on IndexedDB and read back; the game reads and writes its
// save files there like any folder. After each write the game calls Module.morvaPersistSave,
// which hands the folder's changes to IndexedDB in a single transaction: a tab closed or
// reloaded half-way through leaves the stored save as it was before.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('morva-save');
  FS.syncfs(true, function (error) {
    if (error) {
      // Playing on is better than not playing, but a fresh save must then never replace the
      // stored one that could not be read: nothing is handed over for the rest of the visit.
      console.warn('morva: the saved progress cannot be read; this visit will not be saved', error);
      Module.morvaSaveDisabled = true;
    }
    removeRunDependency('morva-save');
  });
});

Module.morvaSavesStored = 0;
(function () {
  var storing = false;
  var again = false;
  Module.morvaPersistSave = function () {
    if (Module.morvaSaveDisabled) return;
    if (storing) {
      again = true;
      return;
    }
    storing = true;
    FS.syncfs(false, function (error) {
      storing = false;
      if (error) console.warn('morva: the progress could not be stored', error);
      else Module.morvaSavesStored++;
      if (again) {
        again = false;
        Module.morvaPersistSave();
      }
    });
  };
})();
