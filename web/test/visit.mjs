// What the browser tests share: the scenes' codes and the places to press, the checks and their
// count, a visit of the page that reads the game's state and plays with mouse or finger, and the
// run of a test against the locally served site.
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import {
  difference, launchChromium, readPng, repoRoot, showsSomething, sleep, startServer, stopByPid, stopChromium,
  thumbnail,
} from './harness.mjs';

// Scene codes of the game's state.
export const Scene = { mainMenu: 1, chapters: 2, levels: 5, story: 6, play: 7 };
// Where to press, in design units (960 x 540, origin bottom-left), from the scenes' layouts.
export const At = {
  start: [830, 150],
  emptyMenuSpot: [600, 40],
  soundSwitch: [925, 30],
  frontChapter: [300, 270],
  levelOne: [180, 395],
  story: [480, 270],
};
// Level 1-1's winning drag: pressed near the cannon, lifted on the line 15.9 degrees above
// straight ahead (the level checker's solution), through the three targets.
export const Drag = [[300, 300], [350, 330], [388, 352]];
// A scene takes input once its entry fade (0.8 s) is over.
export const kAfterFade = 1300;
// The desktop's pictures of the scenes (scripts/screenshots), to tell the scenes apart.
const references = Object.fromEntries(
  ['main-menu', 'chapter-select', 'level-select', 'story', 'play'].map((name) => [
    name, thumbnail(readPng(join(repoRoot, 'docs', 'screenshots', `${name}.png`))),
  ]));

export const checks = { passed: 0, failed: 0 };
export function check(ok, what, detail = '') {
  if (ok) ++checks.passed;
  else ++checks.failed;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ` (${detail})` : ''}`);
  return ok;
}

// The page is 960 x 540 CSS pixels at ratio 1, so a design unit is a page pixel (y flipped).
export const toPage = ([x, y]) => [x, 540 - y];

export class Visit {
  // Screenshots go to `shots`.
  constructor(page, shots) {
    this.page = page;
    this.shots = shots;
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
    writeFileSync(join(this.shots, `${name}.png`), bytes);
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

// Serves `site`, opens a page in a fresh Chromium and runs `play(page, url, browser)` on it, with
// the page's script errors counted and its dialogs dismissed; then ends the process, failing if
// any check failed.
export async function runBrowserTest(name, { site, shots }, play) {
  mkdirSync(shots, { recursive: true });
  const server = await startServer(site);
  try {
    const chromium = await launchChromium();
    const errors = [];
    try {
      const page = await chromium.browser.newPage();
      page.on('pageerror', (error) => errors.push(error.message));
      page.on('dialog', (dialog) => dialog.dismiss());
      await play(page, server.url, chromium.browser);
    } finally {
      check(errors.length === 0, 'no script errors on the page', errors.join('; '));
      await stopChromium(chromium);
    }
  } catch (error) {
    check(false, `the ${name} ran to its end`, error.stack || String(error));
  } finally {
    await stopByPid(server.pid, 'the server');
  }
  console.log(`${name}: ${checks.passed} passed, ${checks.failed} failed (screenshots in ${shots})`);
  process.exit(checks.failed === 0 ? 0 : 1);
}
