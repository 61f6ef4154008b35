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
import { join } from 'node:path';
import { parseArgs } from 'node:util';

import { defaultSite, listen, probeSound, repoRoot, sleep } from './harness.mjs';
import { At, Scene, Visit, check, runBrowserTest } from './visit.mjs';

const { values: options } = parseArgs({
  options: {
    site: { type: 'string', default: defaultSite },
    shots: { type: 'string', default: join(repoRoot, 'build-web', 'browser-test') },
  },
});

await runBrowserTest('browser test', options, async (page, url) => {
  await probeSound(page);
  await page.setViewport({ width: 960, height: 540, deviceScaleFactor: 1 });
  const visit = new Visit(page, options.shots);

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
});
