// Linked in front of the game's module (--pre-js, before pre.js): the browser's store of the save
// folder, over IndexedDB.
//
// One database, "/save", with one object store, "FILE_DATA": each of the game's files is one
// record under its path ("/save/MorvaV2.vok"), { timestamp: Date, mode, contents: Uint8Array },
// the layout the earlier builds' IDBFS mount kept, so a visit's stored save loads as it is. Every
// write is one transaction, so a tab closed half-way leaves the files as they were before it.
//
// Two more records, which IDBFS never read (they have no timestamp): "morva-writer", the tab that
// last claimed the store, checked inside every write so a tab that lost the claim never writes
// over a newer one's files; and the malformed records set aside under "morva-set-aside …".
var morvaSaveStore = (function () {
  'use strict';
  var kDatabase = '/save';
  var kVersion = 21;
  var kStore = 'FILE_DATA';
  var kFolder = '/save/';
  var kWriterKey = 'morva-writer';
  var kSetAsidePrefix = 'morva-set-aside ';
  var kFileMode = 33206;  // a regular file, rw-rw-rw-, as MEMFS makes it
  var kTypeBits = 61440;
  var kRegularFile = 32768;

  // A write refused because another tab has claimed the store since this one did.
  function ClaimLost() { this.name = 'ClaimLost'; this.message = 'another tab now keeps the progress'; }

  function describe(error) {
    if (!error) return 'unknown error';
    return (error.name ? error.name + ': ' : '') + (error.message || String(error));
  }

  function openDatabase() {
    return new Promise(function (resolve, reject) {
      var request = indexedDB.open(kDatabase, kVersion);
      request.onupgradeneeded = function () {
        var db = request.result;
        var store = db.objectStoreNames.contains(kStore) ? request.transaction.objectStore(kStore)
                                                          : db.createObjectStore(kStore);
        if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', { unique: false });
      };
      request.onsuccess = function () {
        var db = request.result;
        db.onversionchange = function () { db.close(); };
        resolve(db);
      };
      request.onerror = function () { reject(request.error || new Error('the database did not open')); };
      request.onblocked = function () { reject(new Error('the database is held open by an older page')); };
    });
  }

  // Runs `work(store, guard)` in one transaction (read-write unless `mode` says otherwise);
  // resolves when it has been committed, rejects with why when it was aborted (by the browser, as at a full quota, or by a
  // refusal or an exception of `work`). `work` runs its request callbacks through guard.run, so
  // that whatever they throw aborts the whole transaction with that reason.
  function inTransaction(db, work, mode) {
    return new Promise(function (resolve, reject) {
      var transaction = db.transaction(kStore, mode || 'readwrite');
      var refusal = null;
      var guard = {
        refuse: function (why) {
          refusal = refusal || why;
          try { transaction.abort(); } catch (ignored) { /* already finished */ }
        },
        run: function (callback) {
          return function () {
            try { callback.apply(this, arguments); } catch (error) { guard.refuse(error); }
          };
        },
      };
      transaction.oncomplete = function () { resolve(); };
      transaction.onabort = function () { reject(refusal || transaction.error || new Error('the transaction was aborted')); };
      guard.run(work)(transaction.objectStore(kStore), guard);
    });
  }

  function fileName(key) {
    if (typeof key !== 'string' || key.indexOf(kFolder) !== 0) return null;
    var name = key.slice(kFolder.length);
    return name && name.indexOf('/') < 0 ? name : null;
  }

  function bytesOf(contents) {
    if (contents instanceof Uint8Array) return contents;
    if (contents instanceof ArrayBuffer) return new Uint8Array(contents);
    if (ArrayBuffer.isView(contents)) return new Uint8Array(contents.buffer, contents.byteOffset, contents.byteLength);
    return null;
  }

  function isDirectory(value) {
    return value && typeof value === 'object' && typeof value.mode === 'number' &&
           (value.mode & kTypeBits) !== kRegularFile && !('contents' in value);
  }

  function isWellFormed(value, bytes) {
    return bytes !== null && value.timestamp instanceof Date && !isNaN(value.timestamp.getTime()) &&
           typeof value.mode === 'number' && (value.mode & kTypeBits) === kRegularFile;
  }

  function fileRecord(bytes) { return { timestamp: new Date(), mode: kFileMode, contents: bytes }; }

  function Store(db, tab) {
    this.db = db;
    this.tab = tab;
    // Whether this tab's claim is in the store; until then, the claim it saw when it read
    // (another tab's, or none), which the first write replaces if nobody has changed it since.
    this.claimed = false;
    this.seenWriter = null;
  }

  // A record of the save folder: its file name and bytes (null when it holds none), and whether
  // it is well formed; null for any other record (the folder's own, the claim, set-aside ones).
  function folderFile(key, value) {
    var name = fileName(key);
    if (name === null || isDirectory(value)) return null;
    var bytes = value && typeof value === 'object' ? bytesOf(value.contents) : null;
    return { name: name, bytes: bytes, wellFormed: isWellFormed(value, bytes) };
  }

  // Claims the store for this tab and reads every file of the save folder, in one transaction.
  // A malformed file record is moved under a set-aside key (never lost): if its contents are
  // still bytes they are read, and written back under the file's name in good form.
  // Resolves to { files: { name: bytes }, setAside: [keys] }.
  Store.prototype.claimAndRead = function () {
    var self = this;
    var found = { files: {}, setAside: [] };
    return inTransaction(this.db, function (store, guard) {
      store.put({ tab: self.tab, since: new Date() }, kWriterKey);
      var cursorRequest = store.openCursor();
      cursorRequest.onsuccess = guard.run(function () {
        var cursor = cursorRequest.result;
        if (!cursor) return;
        var file = folderFile(cursor.key, cursor.value);
        if (file && !file.wellFormed) {
          var aside = kSetAsidePrefix + new Date().toISOString() + ' ' + cursor.key;
          store.put({ setAside: cursor.value, from: cursor.key, at: new Date() }, aside);
          found.setAside.push(aside);
          if (file.bytes) cursor.update(fileRecord(file.bytes));
          else cursor.delete();
        }
        if (file && file.bytes) found.files[file.name] = file.bytes;
        cursor.continue();
      });
    }).then(function () {
      self.claimed = true;
      return found;
    });
  };

  // Only reads, when the claim could not be written (a full quota): the files with bytes, as
  // they are, and whose claim the store holds.
  Store.prototype.readOnly = function () {
    var self = this;
    var found = { files: {}, setAside: [] };
    return inTransaction(this.db, function (store, guard) {
      var writerRequest = store.get(kWriterKey);
      writerRequest.onsuccess = function () {
        self.seenWriter = writerRequest.result ? writerRequest.result.tab : null;
      };
      var cursorRequest = store.openCursor();
      cursorRequest.onsuccess = guard.run(function () {
        var cursor = cursorRequest.result;
        if (!cursor) return;
        var file = folderFile(cursor.key, cursor.value);
        if (file && file.bytes) found.files[file.name] = file.bytes;
        cursor.continue();
      });
    }, 'readonly').then(function () { return found; });
  };

  // Writes the changed files ({ name: bytes, or null for a file that was removed }) in one
  // transaction, only while this tab is still the one that claimed the store (or, before its
  // claim was written, while nobody else has claimed it since this tab read it).
  Store.prototype.write = function (changes) {
    var self = this;
    return inTransaction(this.db, function (store, guard) {
      var writerRequest = store.get(kWriterKey);
      writerRequest.onsuccess = guard.run(function () {
        var writer = writerRequest.result ? writerRequest.result.tab : null;
        if (writer !== (self.claimed ? self.tab : self.seenWriter)) {
          guard.refuse(new ClaimLost());
          return;
        }
        if (!self.claimed) store.put({ tab: self.tab, since: new Date() }, kWriterKey);
        Object.keys(changes).forEach(function (name) {
          if (changes[name]) store.put(fileRecord(changes[name]), kFolder + name);
          else store.delete(kFolder + name);
        });
      });
    }).then(function () { self.claimed = true; });
  };

  return {
    ClaimLost: ClaimLost,
    describe: describe,
    // Resolves to a Store claimed for `tab` and the files it holds ({ store, files, setAside,
    // unclaimed }: `unclaimed` says why the claim could not be written when the files could
    // still be read); rejects with why when there is no IndexedDB or it cannot be opened or read.
    open: function (tab) {
      return new Promise(function (resolve) {
        if (typeof indexedDB === 'undefined' || !indexedDB) throw new Error('this browser has no IndexedDB');
        resolve(openDatabase());
      }).then(function (db) {
        var store = new Store(db, tab);
        var opened = function (unclaimed) {
          return function (found) {
            return { store: store, files: found.files, setAside: found.setAside, unclaimed: unclaimed };
          };
        };
        return store.claimAndRead().then(opened(null), function (claimError) {
          return store.readOnly().then(opened(claimError), function () {
            db.close();
            throw claimError;
          });
        });
      });
    },
  };
})();
