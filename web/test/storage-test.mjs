// The browser's store of the save folder when things go wrong, in a real browser (Debian's
// Chromium, headless): each case runs in a fresh browser profile of its own, with the failure
// injected in the page before the game's scripts run.
//
//   node web/test/storage-test.mjs [--site build-web/site] [--only NAME]
//
// A transaction aborted (as at a full quota) or a write that throws: the player is told, and the
// win is stored later. No IndexedDB, or one whose open() throws: the game plays and says progress
// cannot be saved; an open() that fails once is tried again. A stored record with a malformed
// field is set aside and later stores work; the layout of the earlier IDBFS builds still loads.
// A settings-only change is stored at once. Two tabs: the second says the game is open elsewhere,
// taking over works, and the older tab never writes over the newer one's win.
import { parseArgs } from 'node:util';

import { check, checks, defaultSite, launchChromium, sleep, startServer, stopByPid, stopChromium } from './harness.mjs';

const { values: options } = parseArgs({
  options: { site: { type: 'string', default: defaultSite }, only: { type: 'string' } },
});

const Scene = { mainMenu: 1, chapters: 2, levels: 5, story: 6, play: 7 };
// Design units (960 x 540, origin bottom-left), as in browser-test.mjs.
const At = { start: [830, 150], soundSwitch: [925, 30], frontChapter: [300, 270], levelOne: [180, 395], story: [480, 270] };
// Level 1-1's winning drag (the level checker's solution).
const Drag = [[300, 300], [350, 330], [388, 352]];
const kAfterFade = 1300;
const kSpeciesShot = 3;
const kFailedNotice = 'could not be saved';
const kUnavailableNotice = 'cannot be saved in this browser';

const toPage = ([x, y]) => [x, 540 - y];

// One tab of the game, with what it showed the player (boxes) and said on the console.
class Tab {
  constructor(page) {
    this.page = page;
    this.boxes = [];
    this.console = [];
    this.errors = [];
    page.on('dialog', (dialog) => {
      this.boxes.push(dialog.message());
      dialog.dismiss().catch(() => {});
    });
    page.on('console', (message) => this.console.push(message.text()));
    page.on('pageerror', (error) => this.errors.push(error.message));
  }

  static async open(context, url, fault) {
    const page = await context.newPage();
    await page.setViewport({ width: 960, height: 540, deviceScaleFactor: 1 });
    if (fault) await page.evaluateOnNewDocument(fault.script, fault.arg);
    const tab = new Tab(page);
    if (url) await tab.load(url);
    return tab;
  }

  async load(url) {
    await this.page.goto(url);
    await this.waitForGame();
  }

  async waitForGame() {
    await this.page.waitForFunction(() => window.morvaFirstFrameMs || window.morvaError, { timeout: 30000 });
    const error = await this.page.evaluate(() => window.morvaError);
    if (error) throw new Error(`the game did not start: ${error}`);
    await this.waitFor((s) => s.scene === Scene.mainMenu, 'the main menu');
    await sleep(kAfterFade);
  }

  // The game's state; the boxes it showed since the last look are kept, and a drawn box over the
  // scene is answered (Enter takes its button), as a player would before going on.
  async state() {
    const state = await this.page.evaluate(() => window.morvaState());
    if (state) {
      for (const box of state.messageBoxes || []) this.boxes.push(box.text);
      if (state.messagePanel) await this.page.keyboard.press('Enter');
    }
    return state;
  }

  async waitFor(test, what, timeout = 20000) {
    const end = Date.now() + timeout;
    let state = null;
    while (Date.now() < end) {
      state = await this.state();
      if (state && test(state)) return state;
      await sleep(50);
    }
    throw new Error(`timed out waiting for ${what}; last scene ${state && state.scene}`);
  }

  async tap(at) {
    const [x, y] = toPage(at);
    await this.page.mouse.click(x, y);
  }

  async intoLevelOne() {
    await this.tap(At.start);
    await this.waitFor((s) => s.scene === Scene.chapters, 'the chapter select');
    await sleep(kAfterFade);
    await this.tap(At.frontChapter);
    await this.waitFor((s) => s.scene === Scene.levels, 'the level select');
    await sleep(kAfterFade);
    await this.tap(At.levelOne);
    const next = await this.waitFor((s) => s.scene === Scene.story || s.scene === Scene.play, 'the story or play');
    if (next.scene === Scene.story) {
      await sleep(kAfterFade);
      await this.tap(At.story);
    }
    await this.waitFor((s) => s.scene === Scene.play && s.play && s.play.ready, 'level 1-1 ready');
    await sleep(2500);  // the cannon slides in and holds the first shot back
  }

  async fire() {
    const [first, ...rest] = Drag.map(toPage);
    await this.page.mouse.move(...first);
    await this.page.mouse.down();
    for (const p of rest) {
      await sleep(80);
      await this.page.mouse.move(...p, { steps: 5 });
    }
    await sleep(80);
    await this.page.mouse.up();
  }

  waitForWin() {
    return this.waitFor((s) => s.play && s.play.levelWon && s.play.panelShown && s.save.openLevels[0].includes(1),
                        'the level won and its save', 25000);
  }

  async winLevelOne() {
    await this.intoLevelOne();
    await this.fire();
    return this.waitForWin();
  }

  // A first visit that wins 1-1 and has it stored; resolves to { tab, won } (the won state).
  static async storeAWin(context, url) {
    const tab = await Tab.open(context, url);
    const won = await tab.winLevelOne();
    await tab.page.waitForFunction(() => Module.morvaSavesStored > 0);
    return { tab, won };
  }

  // Brings the tab to the front; back in a level, the game shows its pause menu, and P plays on.
  async playOnInFront() {
    await this.page.bringToFront();
    const back = await this.waitFor((s) => s.scene !== Scene.play || (s.play && (s.play.pauseMenu || s.play.levelWon)),
                                    'the tab in front again', 5000).catch(() => null);
    if (back && back.play && back.play.pauseMenu) {
      await this.page.keyboard.press('p');
      await this.waitFor((s) => !s.play.pauseMenu && !s.paused, 'the level playing on');
    }
  }

  storedCount() { return this.page.evaluate(() => Module.morvaSavesStored); }

  // The save folder's bytes as the game has them.
  folderBytes(name) { return this.page.evaluate((n) => Array.from(Module.FS.readFile(`/save/${n}`)), name); }

  said(text) { return this.console.some((line) => line.includes(text)); }
  // Whether a box said `text`, the boxes shown up to now included.
  async told(text) {
    await this.state();
    return this.boxes.some((box) => box.includes(text));
  }
}

// What the browser's store holds, read in the page: { key: value } with byte contents as arrays.
function readStore(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('/save');
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const db = request.result;
      const out = {};
      const cursor = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
      cursor.onsuccess = () => {
        const c = cursor.result;
        if (!c) {
          db.close();
          resolve(out);
          return;
        }
        const plain = (v) => (v instanceof Uint8Array ? Array.from(v) : v instanceof Date ? `Date ${v.toISOString()}` :
          v && typeof v === 'object' ? Object.fromEntries(Object.entries(v).map(([k, x]) => [k, plain(x)])) : v);
        out[c.key] = plain(c.value);
        c.continue();
      };
    };
  }));
}

// Puts one record into the page's store as it is (a string timestamp stays a string).
function putRecord(page, key, value) {
  return page.evaluate((k, v) => new Promise((resolve, reject) => {
    const request = indexedDB.open('/save');
    request.onsuccess = () => {
      const db = request.result;
      const transaction = db.transaction('FILE_DATA', 'readwrite');
      const revive = (x) => (Array.isArray(x) ? new Uint8Array(x) : typeof x === 'string' && x.startsWith('Date ') ? new Date(x.slice(5)) : x);
      transaction.objectStore('FILE_DATA').put(Object.fromEntries(Object.entries(v).map(([n, x]) => [n, revive(x)])), k);
      transaction.oncomplete = () => { db.close(); resolve(); };
      transaction.onabort = () => reject(transaction.error);
    };
    request.onerror = () => reject(request.error);
  }), key, value);
}

const sameBytes = (a, b) => Array.isArray(a) && Array.isArray(b) && a.length === b.length && a.every((x, i) => x === b[i]);
const settingsText = (record) => (record ? String.fromCharCode(...record.contents) : '');

// Failures injected before the page's scripts: `script` runs in the page with `arg`.
const Faults = {
  // The next `arg` transactions that write a file of the save folder are aborted by the browser.
  abortWrites: {
    arg: 1,
    script: (times) => {
      let left = times;
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (value, key) {
        const request = put.call(this, value, key);
        if (left > 0 && typeof key === 'string' && key.startsWith('/save/')) {
          --left;
          this.transaction.abort();
        }
        return request;
      };
    },
  },
  // The next `arg.times` puts of a key that starts with `arg.key` throw, as put does at a full
  // quota in some browsers (a file of the save folder; the tab's claim).
  throwingPuts: {
    arg: { times: 1, key: '/save/' },
    script: ({ times, key: start }) => {
      let left = times;
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (value, key) {
        if (left > 0 && typeof key === 'string' && key.startsWith(start)) {
          --left;
          throw new DOMException('the quota has been exceeded', 'QuotaExceededError');
        }
        return put.call(this, value, key);
      };
    },
  },
  // indexedDB.open() throws `arg` times.
  throwingOpen: {
    arg: 1e9,
    script: (times) => {
      let left = times;
      const open = IDBFactory.prototype.open;
      IDBFactory.prototype.open = function (...args) {
        // Only the game's own opens (the test's reads pass a name without a version).
        if (left > 0 && args.length > 1) {
          --left;
          throw new DOMException('the storage is not allowed here', 'SecurityError');
        }
        return open.apply(this, args);
      };
    },
  },
  noIndexedDB: {
    arg: null,
    script: () => {
      Object.defineProperty(window, 'indexedDB', { get: () => undefined, configurable: true });
    },
  },
  noWebLocks: {
    arg: null,
    script: () => {
      Object.defineProperty(Navigator.prototype, 'locks', { get: () => undefined, configurable: true });
    },
  },
};

async function withContext(browser, work) {
  const context = await browser.createBrowserContext();
  try {
    await work(context);
  } finally {
    await context.close();
  }
}

// A store that fails once: the player is told, the console says why, and the win that follows
// is stored (a reload finds it).
async function failingOnce(browser, url, name, fault, consoleWords, notice = kFailedNotice) {
  await withContext(browser, async (context) => {
    const tab = await Tab.open(context, url, fault);
    const boxAtStart = (await tab.told(notice)) || (await sleep(2000), await tab.told(notice));
    check(boxAtStart, `${name}: the player is told "${notice}"`, JSON.stringify(tab.boxes));
    check(tab.said(consoleWords), `${name}: the console says what failed and why`,
          tab.console.filter((l) => l.startsWith('morva')).join(' | '));
    const won = await tab.winLevelOne();
    await tab.page.waitForFunction(() => Module.morvaSavesStored > 0, { timeout: 10000 }).catch(() => {});
    await tab.page.close();
    const again = await Tab.open(context, url);
    const state = await again.state();
    check(state.save.openLevels[0].includes(1) && state.save.coins === won.save.coins,
          `${name}: the win is stored after all`, `open ${JSON.stringify(state.save.openLevels[0])}, coins ${state.save.coins} of ${won.save.coins}`);
    check(tab.errors.length === 0 && again.errors.length === 0, `${name}: no script errors`,
          tab.errors.concat(again.errors).join('; '));
  });
}

// No store at all: a playable game that says progress cannot be saved.
async function withoutStore(browser, url, name, fault) {
  await withContext(browser, async (context) => {
    const tab = await Tab.open(context, url, fault);
    check(await tab.told(kUnavailableNotice), `${name}: the player is told progress cannot be saved in this browser`,
          JSON.stringify(tab.boxes));
    check(tab.said('progress cannot be saved in this browser'), `${name}: the console says why`,
          tab.console.filter((l) => l.startsWith('morva')).join(' | '));
    const won = await tab.winLevelOne();
    check(won.play.stars === 3, `${name}: the game is played all the same`, `stars ${won.play.stars}`);
    check(tab.errors.length === 0, `${name}: no script errors`, tab.errors.join('; '));
  });
}

const cases = {
  'aborted transaction': (browser, url) =>
    failingOnce(browser, url, 'an aborted transaction', Faults.abortWrites, 'could not be stored'),
  'throwing put': (browser, url) =>
    failingOnce(browser, url, 'a throwing put', Faults.throwingPuts, 'QuotaExceededError'),
  'open throws once': (browser, url) =>
    failingOnce(browser, url, 'an open() that throws once', { ...Faults.throwingOpen, arg: 1 }, 'SecurityError',
                kUnavailableNotice),
  // An open() that fails at the start of a visit whose progress is stored: the game plays from
  // the start, and what it writes never replaces the progress it did not read.
  'open throws once over progress': (browser, url) => withContext(browser, async (context) => {
    const { tab: first, won } = await Tab.storeAWin(context, url);
    await first.page.close();
    const second = await Tab.open(context, url, { ...Faults.throwingOpen, arg: 1 });
    check((await second.told(kUnavailableNotice)) && (await second.state()).save.coins === 0,
          'an open() that fails over stored progress: the game says so and plays from the start');
    await second.tap(At.soundSwitch);
    await second.waitFor((s) => !s.soundOn, 'the sound switched off');
    await sleep(1500);
    await second.page.close();
    const third = await Tab.open(context, url);
    const state = await third.state();
    check(state.save.coins === won.save.coins && state.save.openLevels[0].includes(1) && state.soundOn,
          'the stored progress is not written over by that visit', `coins ${state.save.coins} of ${won.save.coins}`);
    check(second.said('this visit is not saved over it'), 'the console says why that visit is not saved');
  }),
  // A full quota at the start of a visit: the tab's claim cannot be written, but the progress is
  // read all the same, and the next win stored.
  'claim throws': (browser, url) => withContext(browser, async (context) => {
    const { tab: first, won } = await Tab.storeAWin(context, url);
    await first.page.close();
    const second = await Tab.open(context, url, { ...Faults.throwingPuts, arg: { times: 1, key: 'morva-writer' } });
    const state = await second.state();
    check(state.save.coins === won.save.coins && state.save.openLevels[0].includes(1),
          'a claim that cannot be written: the progress is read all the same', `coins ${state.save.coins} of ${won.save.coins}`);
    const again = await second.winLevelOne();
    await second.page.waitForFunction(() => Module.morvaSavesStored > 0, { timeout: 10000 }).catch(() => {});
    await second.page.close();
    const third = await Tab.open(context, url);
    const coins = (await third.state()).save.coins;
    check(again.save.coins > won.save.coins && coins === again.save.coins,
          'a claim that cannot be written: the next win is stored', `coins ${won.save.coins}, ${again.save.coins}, ${coins}`);
    check(second.said('could not claim'), 'a claim that cannot be written: the console says so');
  }),
  'open always throws': (browser, url) => withoutStore(browser, url, 'an open() that always throws', Faults.throwingOpen),
  'no IndexedDB': (browser, url) => withoutStore(browser, url, 'no IndexedDB', Faults.noIndexedDB),

  // A record with a string timestamp (which the earlier builds' store threw on forever after):
  // kept under another key, its progress still read, and later wins stored.
  'malformed record': (browser, url) => withContext(browser, async (context) => {
    const { tab: first, won } = await Tab.storeAWin(context, url);
    const save = (await readStore(first.page))['/save/MorvaV2.vok'];
    await putRecord(first.page, '/save/MorvaV2.vok', { ...save, timestamp: 'yesterday' });
    await putRecord(first.page, '/save/MorvaSettings.txt', { timestamp: 'Date 2026-01-01T00:00:00.000Z', mode: 33206, contents: 'not bytes' });
    await first.page.close();

    const second = await Tab.open(context, url);
    let state = await second.state();
    check(state.save.openLevels[0].includes(1) && state.save.coins === won.save.coins,
          'a malformed record: the progress it holds is still read', `coins ${state.save.coins} of ${won.save.coins}`);
    const store = await readStore(second.page);
    const aside = Object.entries(store).filter(([key]) => key.startsWith('morva-set-aside '));
    const asideSave = aside.find(([, v]) => v.from === '/save/MorvaV2.vok');
    const asideSettings = aside.find(([, v]) => v.from === '/save/MorvaSettings.txt');
    check(asideSave && asideSave[1].setAside.timestamp === 'yesterday' && sameBytes(asideSave[1].setAside.contents, save.contents),
          'a malformed record is kept aside as it was', aside.map(([k]) => k).join(', '));
    check(asideSettings && asideSettings[1].setAside.contents === 'not bytes',
          'a record without bytes is kept aside too', asideSettings ? JSON.stringify(asideSettings[1].setAside) : 'none');
    check(String(store['/save/MorvaV2.vok'].timestamp).startsWith('Date '), 'the save\'s record is written back well formed');
    const coinsBefore = state.save.coins;
    const stored = await second.storedCount();
    await second.winLevelOne();
    await second.page.waitForFunction((n) => Module.morvaSavesStored > n, { timeout: 10000 }, stored).catch(() => {});
    await second.page.close();
    const third = await Tab.open(context, url);
    state = await third.state();
    check(state.save.coins > coinsBefore, 'a malformed record: later wins are stored', `coins ${coinsBefore} -> ${state.save.coins}`);
    check(second.errors.length === 0 && third.errors.length === 0, 'a malformed record: no script errors',
          second.errors.concat(third.errors).join('; '));
  }),

  // The layout the earlier builds' IDBFS mount kept (a record for the folder, one per file) is
  // what the store reads: a visit's progress carries over.
  'earlier layout': (browser, url) => withContext(browser, async (context) => {
    const { tab: first, won } = await Tab.storeAWin(context, url);
    const save = (await readStore(first.page))['/save/MorvaV2.vok'];
    await first.page.evaluate((contents) => new Promise((resolve, reject) => {
      indexedDB.deleteDatabase('/save').onsuccess = () => {
        const request = indexedDB.open('/save', 21);
        request.onupgradeneeded = () => {
          request.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
        };
        request.onsuccess = () => {
          const db = request.result;
          const transaction = db.transaction('FILE_DATA', 'readwrite');
          const store = transaction.objectStore('FILE_DATA');
          store.put({ timestamp: new Date(), mode: 16895 }, '/save');
          store.put({ timestamp: new Date(), mode: 33188, contents: new Uint8Array(contents) }, '/save/MorvaV2.vok');
          transaction.oncomplete = () => { db.close(); resolve(); };
          transaction.onabort = () => reject(transaction.error);
        };
      };
    }), save.contents);
    await first.page.close();
    const second = await Tab.open(context, url);
    const state = await second.state();
    check(state.save.openLevels[0].includes(1) && state.save.coins === won.save.coins,
          'a save stored in the earlier builds\' layout loads', `coins ${state.save.coins} of ${won.save.coins}`);
    const store = await readStore(second.page);
    check(store['/save'] && store['/save'].mode === 16895 && !Object.keys(store).some((k) => k.startsWith('morva-set-aside')),
          'the earlier layout\'s folder record is left alone and nothing is set aside', Object.keys(store).join(', '));
  }),

  // The sound switch on the main menu is a settings-only change: stored at once, before the tab
  // is closed or anything else happens.
  'settings change': (browser, url) => withContext(browser, async (context) => {
    const tab = await Tab.open(context, url);
    await tab.waitFor((s) => s.soundOn, 'the sound on');
    const before = await tab.storedCount();
    await tab.tap(At.soundSwitch);
    await tab.waitFor((s) => !s.soundOn, 'the sound switched off');
    await tab.page.waitForFunction((n) => Module.morvaSavesStored > n, { timeout: 5000 }, before).catch(() => {});
    const settings = settingsText((await readStore(tab.page))['/save/MorvaSettings.txt']);
    check(/sound = off/.test(settings), 'a settings-only change is stored at once', JSON.stringify(settings));
    await tab.page.close();
    const again = await Tab.open(context, url);
    check(!(await again.state()).soundOn, 'the next visit has the sound off');
  }),

  // Two tabs of one profile.
  'two tabs': (browser, url) => withContext(browser, async (context) => {
    const older = await Tab.open(context, url);
    await older.intoLevelOne();
    const newer = await Tab.open(context, null);
    await newer.page.goto(url);
    const choice = await newer.page.waitForSelector('#tab-choice', { timeout: 15000 }).then(() => true, () => false);
    const words = choice ? await newer.page.$eval('#tab-choice', (e) => e.textContent) : '';
    check(choice && /open in another tab/.test(words), 'a second tab says the game is open elsewhere', words);
    check(!(await newer.page.evaluate(() => window.morvaFirstFrameMs)), 'the second tab waits for the player\'s choice');
    // Hidden while it waits (the player goes back to the first tab), it takes nothing over.
    const claim = (await readStore(older.page))['morva-writer'];
    await older.playOnInFront();
    await sleep(800);
    check(claim && (await readStore(older.page))['morva-writer'].tab === claim.tab,
          'a waiting tab that is hidden leaves the store to the first tab');

    // The older tab fires its winning shot, and the newer one takes over while it flies (the
    // older tab, hidden now, holds its shot in the air).
    await older.fire();
    // (The shot must have left the cannon before the tab is hidden and its game paused.)
    await older.waitFor((s) => s.play && s.play.bodies.some((b) => b.species === kSpeciesShot), 'the shot in flight', 3000);
    await newer.page.bringToFront();
    await newer.page.click('#tab-choice-play-here');
    await newer.waitForGame();
    const olderWords = await older.page.waitForSelector('#tab-choice', { timeout: 10000 })
      .then(() => older.page.$eval('#tab-choice', (e) => e.textContent), () => '');
    check(/another tab/.test(olderWords) && /no longer saves/.test(olderWords), 'the older tab says it no longer saves', olderWords);

    // The newer tab wins; then the player looks at the older tab again, where the shot lands
    // and wins too; then the older tab is closed. The store keeps the newer tab's save.
    const storedBefore = await newer.storedCount();
    await newer.winLevelOne();
    await newer.page.waitForFunction((n) => Module.morvaSavesStored > n, { timeout: 10000 }, storedBefore);
    const newerBytes = await newer.folderBytes('MorvaV2.vok');
    await older.playOnInFront();
    const olderWon = await older.waitForWin();
    await sleep(1500);
    const olderBytes = await older.folderBytes('MorvaV2.vok');
    let stored = (await readStore(newer.page))['/save/MorvaV2.vok'];
    check(!sameBytes(olderBytes, newerBytes) && sameBytes(stored.contents, newerBytes),
          'the older tab\'s win after the take-over is not stored', `older tab coins ${olderWon.save.coins}`);
    await older.page.close({ runBeforeUnload: true });
    await sleep(1500);
    stored = (await readStore(newer.page))['/save/MorvaV2.vok'];
    check(sameBytes(stored.contents, newerBytes), 'closing the older tab does not write over the newer tab\'s win');
    check(older.errors.length === 0 && newer.errors.length === 0, 'two tabs: no script errors',
          older.errors.concat(newer.errors).join('; '));
  }),

  // Without Web Locks the tabs agree on a channel.
  'two tabs without locks': (browser, url) => withContext(browser, async (context) => {
    const older = await Tab.open(context, url, Faults.noWebLocks);
    const newer = await Tab.open(context, null, Faults.noWebLocks);
    await newer.page.goto(url);
    const choice = await newer.page.waitForSelector('#tab-choice', { timeout: 15000 }).then(() => true, () => false);
    check(choice, 'without Web Locks, a second tab says the game is open elsewhere');
    if (!choice) return;
    await newer.page.click('#tab-choice-play-here');
    await newer.waitForGame();
    const olderTold = await older.page.waitForSelector('#tab-choice', { timeout: 10000 }).then(() => true, () => false);
    check(olderTold, 'without Web Locks, the older tab says it no longer saves');
  }),
};

const server = await startServer(options.site);
let chromium = null;
try {
  chromium = await launchChromium();
  for (const [name, run] of Object.entries(cases)) {
    if (options.only && name !== options.only) continue;
    try {
      await run(chromium.browser, server.url);
    } catch (error) {
      check(false, `${name}: ran to its end`, error.stack || String(error));
    }
  }
} finally {
  await stopChromium(chromium);
  await stopByPid(server.pid, 'the server');
}
console.log(`storage test: ${checks.passed} passed, ${checks.failed} failed`);
process.exit(checks.failed === 0 ? 0 : 1);
