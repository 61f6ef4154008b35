// The browser build played in a real browser: Debian's Chromium, headless, driven by
// puppeteer-core with real mouse and touch input, the game's state read from the page.
//
//   node web/test/browser-test.mjs [--site build-web/site] [--shots DIR]
//
// Main menu → chapter select → level select → story → level 1-1 won with three stars by a drag
// of the mouse; the progress survives a reload; 1-1 again with a finger; the sound starts with
// the first gesture and the sound switch silences it; Escape and the browser's back gesture
// act as the back key; a squarer window gets border mode. Screenshots must show something and
// be closest to the desktop's picture of the scene they should show.
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';

import {
  defaultSite, difference, launchChromium, listen, probeSound, readPng, repoRoot, showsSomething,
  sleep, startServer, stopByPid, stopChromium, thumbnail,
} from './harness.mjs';

const { values: options } = parseArgs({
  options: {
    site: { type: 'string', default: defaultSite },
    shots: { type: 'string', default: join(repoRoot, 'build-web', 'browser-test') },
  },
});

// Scene codes of the game's state.
const Scene = { mainMenu: 1, chapters: 2, levels: 5, story: 6, play: 7 };
// Where to press, in design units (960 x 540, origin bottom-left), from the scenes' layouts.
const At = {
  start: [830, 150],
  emptyMenuSpot: [600, 40],
  soundSwitch: [925, 30],
  frontChapter: [300, 270],
  levelOne: [180, 395],
  story: [480, 270],
};
// Level 1-1's winning drag: pressed near the cannon, lifted on the line 15.9 degrees above
// straight ahead (the level checker's solution), through the three targets.
const Drag = [[300, 300], [350, 330], [388, 352]];
// A scene takes input once its entry fade (0.8 s) is over.
const kAfterFade = 1300;
// The desktop's pictures of the scenes (scripts/screenshots), to tell the scenes apart.
const references = Object.fromEntries(
  ['main-menu', 'chapter-select', 'level-select', 'story', 'play'].map((name) => [
    name, thumbnail(readPng(join(repoRoot, 'docs', 'screenshots', `${name}.png`))),
  ]));

let passed = 0;
let failed = 0;
function check(ok, what, detail = '') {
  if (ok) ++passed;
  else ++failed;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ` (${detail})` : ''}`);
  return ok;
}

// The page is 960 x 540 CSS pixels at ratio 1, so a design unit is a page pixel (y flipped).
const toPage = ([x, y]) => [x, 540 - y];

class Visit {
  constructor(page) {
    this.page = page;
    this.touch = false;
  }

  state() { return this.page.evaluate(() => window.morvaState()); }

  async waitFor(test, what, timeout = 15000) {
    const end = Date.now() + timeout;
    let state = null;
    while (Date.now() < end) {
      state = await this.state();
      if (state && test(state)) return state;
      await sleep(50);
    }
    throw new Error(`timed out waiting for ${what}; last state: ${JSON.stringify(state && {
      scene: state.scene, play: state.play, paused: state.paused })}`);
  }

  async waitForScene(scene) {
    const state = await this.waitFor((s) => s.scene === scene, `scene ${scene}`);
    await sleep(kAfterFade);
    return state;
  }

  async tap(at) {
    const [x, y] = toPage(at);
    if (this.touch) await this.page.touchscreen.tap(x, y);
    else await this.page.mouse.click(x, y);
  }

  async drag(points) {
    const [first, ...rest] = points.map(toPage);
    if (this.touch) {
      await this.page.touchscreen.touchStart(...first);
      for (const p of rest) {
        await sleep(80);
        await this.page.touchscreen.touchMove(...p);
      }
      await sleep(80);
      await this.page.touchscreen.touchEnd();
    } else {
      await this.page.mouse.move(...first);
      await this.page.mouse.down();
      for (const p of rest) {
        await sleep(80);
        await this.page.mouse.move(...p, { steps: 5 });
      }
      await sleep(80);
      await this.page.mouse.up();
    }
  }

  // A screenshot that must show something, and look most like the desktop's `scene` picture.
  async screenshot(name, scene) {
    const bytes = await this.page.screenshot({ type: 'png' });
    writeFileSync(join(options.shots, `${name}.png`), bytes);
    const png = readPng(bytes);
    const shown = showsSomething(png);
    check(shown.ok, `${name}.png is not blank`, `brightness spread ${shown.spread.toFixed(1)}, ${shown.colours} colours`);
    if (!scene) return;
    const picture = thumbnail(png);
    const distances = Object.entries(references).map(([ref, thumb]) => [ref, difference(picture, thumb)]);
    distances.sort((a, b) => a[1] - b[1]);
    check(distances[0][0] === scene, `${name}.png shows the ${scene}`,
          distances.slice(0, 3).map(([ref, d]) => `${ref} ${d.toFixed(1)}`).join(', '));
  }

  async open(url) {
    await this.page.goto(url);
    await this.page.waitForFunction(() => window.morvaFirstFrameMs || window.morvaError, { timeout: 30000 });
    const error = await this.page.evaluate(() => window.morvaError);
    if (error) throw new Error(`the game did not start: ${error}`);
    return this.waitForScene(Scene.mainMenu);
  }

  // From the main menu into level 1-1, ready to aim.
  async intoLevelOne() {
    await this.tap(At.start);
    await this.waitForScene(Scene.chapters);
    await this.tap(At.frontChapter);
    await this.waitForScene(Scene.levels);
    await this.tap(At.levelOne);
    const next = await this.waitFor((s) => s.scene === Scene.story || s.scene === Scene.play, 'the story or play');
    if (next.scene === Scene.story) {
      await sleep(kAfterFade);
      await this.tap(At.story);
    }
    await this.waitFor((s) => s.scene === Scene.play && s.play && s.play.ready, 'level 1-1 ready');
    // The cannon slides in and holds the first shot back for a second.
    await sleep(2500);
  }

  async winLevelOne(how) {
    const stored = await this.page.evaluate(() => Module.morvaSavesStored);
    await this.drag(Drag);
    const won = await this.waitFor((s) => s.play && s.play.levelWon && s.play.panelShown, 'the level won', 20000);
    check(won.chapter === 0 && won.level === 0 && won.play.stars === 3,
          `1-1 won with three stars by a ${how} drag`, `score ${won.play.score}, stars ${won.play.stars}`);
    check(won.save.openLevels[0].includes(1) && won.save.chapterStars[0] >= 3,
          `the save holds 1-1's stars and opens 1-2 (${how})`, JSON.stringify(won.save.openLevels[0]));
    // The change is written and handed to IndexedDB before anything else happens.
    await this.page.waitForFunction((before) => Module.morvaSavesStored > before, { timeout: 10000 }, stored);
    return won;
  }
}

async function run(url) {
  const chromium = await launchChromium();
  const errors = [];
  try {
    const page = await chromium.browser.newPage();
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('dialog', (dialog) => dialog.dismiss());
    await probeSound(page);
    await page.setViewport({ width: 960, height: 540, deviceScaleFactor: 1 });
    const visit = new Visit(page);

    let state = await visit.open(url);
    check(state.frame.width === 960 && state.frame.height === 540 && !state.border,
          'a 960 x 540 window is the game\'s frame, without border mode', JSON.stringify(state.frame));
    await visit.screenshot('main-menu', 'main-menu');

    // Sound: held back by the browser until the player's first gesture, then playing.
    let sound = await listen(page, 500);
    check(sound.states.length > 0 && !sound.states.includes('running') && sound.peak === 0,
          'no sound before the first gesture', JSON.stringify(sound));
    await visit.tap(At.emptyMenuSpot);
    sound = await listen(page, 1500);
    check(sound.states.includes('running') && sound.peak > 0.01, 'the menu music plays after the first click',
          `peak ${sound.peak.toFixed(3)}, ${sound.states}`);
    await visit.tap(At.soundSwitch);
    state = await visit.waitFor((s) => !s.soundOn, 'the sound switched off');
    await sleep(800);
    sound = await listen(page, 1000);
    check(sound.peak < 0.002, 'the sound switch silences the game', `peak ${sound.peak.toFixed(4)}`);
    await visit.tap(At.soundSwitch);
    await visit.waitFor((s) => s.soundOn, 'the sound switched on');
    sound = await listen(page, 1500);
    check(sound.peak > 0.01, 'switched on again, the music is back', `peak ${sound.peak.toFixed(3)}`);

    // Escape on the main menu would end the game; a page stays.
    await page.keyboard.press('Escape');
    await sleep(500);
    state = await visit.state();
    check(state.scene === Scene.mainMenu && !state.ended, 'Escape on the main menu keeps the game running');

    // Menus, with Escape and the browser's back gesture as the back key.
    await visit.tap(At.start);
    await visit.waitForScene(Scene.chapters);
    await visit.screenshot('chapter-select', 'chapter-select');
    await visit.tap(At.frontChapter);
    await visit.waitForScene(Scene.levels);
    await visit.screenshot('level-select', 'level-select');
    await page.keyboard.press('Escape');
    state = await visit.waitForScene(Scene.chapters);
    check(state.scene === Scene.chapters, 'Escape goes back from the level select');
    await visit.tap(At.frontChapter);
    await visit.waitForScene(Scene.levels);
    await page.evaluate(() => history.back());
    state = await visit.waitForScene(Scene.chapters);
    check(state.scene === Scene.chapters && page.url().startsWith(url),
          'the browser\'s back goes back from the level select and stays on the page');
    await visit.tap(At.frontChapter);
    await visit.waitForScene(Scene.levels);
    await visit.tap(At.levelOne);
    await visit.waitForScene(Scene.story);
    await visit.screenshot('story', 'story');
    await visit.tap(At.story);
    await visit.waitFor((s) => s.scene === Scene.play && s.play && s.play.ready, 'level 1-1 ready');
    await sleep(2500);
    await visit.screenshot('play', 'play');

    // 1-1 with the mouse.
    const first = await visit.winLevelOne('mouse');
    await visit.screenshot('won-by-mouse');

    // The progress is still there after a reload.
    await visit.open(url);
    state = await visit.state();
    check(state.save.openLevels[0].includes(1) && state.save.chapterStars[0] === first.save.chapterStars[0] &&
          state.save.coins === first.save.coins,
          'a reload keeps the progress', `open ${JSON.stringify(state.save.openLevels[0])}, coins ${state.save.coins}`);

    // 1-1 again with a finger: every tap reaches the game once.
    await page.setViewport({ width: 960, height: 540, deviceScaleFactor: 1, hasTouch: true });
    await visit.open(url);
    visit.touch = true;
    const touchesBefore = await page.evaluate(() => window.morvaTouchesBegun());
    await visit.tap(At.emptyMenuSpot);
    await sleep(300);
    const touchesAfter = await page.evaluate(() => window.morvaTouchesBegun());
    check(touchesAfter - touchesBefore === 1, 'a tap of a finger is one touch', `${touchesAfter - touchesBefore}`);
    await visit.intoLevelOne();
    await visit.winLevelOne('touch');
    await visit.screenshot('won-by-touch');

    // A squarer window: border mode and the letter-boxed design, as on the desktop.
    await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 1 });
    state = await visit.open(url);
    check(state.border && state.frame.width === 800 && state.frame.height === 600,
          'a 4:3 window gets border mode', JSON.stringify(state.frame));
    await visit.screenshot('main-menu-4x3');
  } finally {
    check(errors.length === 0, 'no script errors on the page', errors.join('; '));
    await stopChromium(chromium);
  }
}

mkdirSync(options.shots, { recursive: true });
const server = await startServer(options.site);
try {
  await run(server.url);
} catch (error) {
  check(false, 'the browser test ran to its end', error.stack || String(error));
} finally {
  await stopByPid(server.pid, 'the server');
}
console.log(`browser test: ${passed} passed, ${failed} failed (screenshots in ${options.shots})`);
process.exit(failed === 0 ? 0 : 1);
