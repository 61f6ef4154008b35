// The browser build played as on a desktop and on a phone, in Debian's Chromium, headless:
//
//   node web/test/play-test.mjs [--site build-web/site] [--shots DIR] [--part keys,hidden,...]
//
// keys       every key of the desktop's table (pause, back, restart, the arrows' aim, fire with
//            Enter and Space, next level), with the keyboard the page's own without a click
// hidden     a hidden page goes silent and pauses at once, its progress written; back in a level
//            it shows the pause menu
// clock      with the CPU slowed to about 5 frames a second, a scene's 0.8 s fade still lasts 0.8 s
// fullscreen the settings' switch and F11 ask the browser for fullscreen; leaving it by the
//            browser's own means keeps the switch on
// phone      upright, the turn picture; sideways on a 20:9 screen, the design keeps its shape;
//            the first tap asks for fullscreen and the landscape lock
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';

import { defaultSite, listen, probeSound, readPng, repoRoot, sleep } from './harness.mjs';
import { At, Scene, Visit, check, kAfterFade, runBrowserTest } from './visit.mjs';

const parts = ['keys', 'hidden', 'clock', 'fullscreen', 'phone'];
const { values: options } = parseArgs({
  options: {
    site: { type: 'string', default: defaultSite },
    shots: { type: 'string', default: join(repoRoot, 'build-web', 'play-test') },
    part: { type: 'string', default: parts.join(',') },
  },
});
const chosen = options.part.split(',');

const kSettings = 10;
const kSettingsButton = [215, 110];
const kFullscreenSwitch = [565, 190];
const kSpeciesShot = 3;
// Quieter than this is silence (the sound switch's own check uses the same).
const kSilence = 0.002;
const kFadeSeconds = 0.8;
const kTurnPicture = join(repoRoot, 'build', 'assets', 'page', 'turn-phone.png');

// Installed before the page's scripts: counts the page's requests for fullscreen and the
// orientation lock, and, while window.morvaFrameLog is an array, logs every frame the game draws
// (when it began, and whether a scene fade is running once it is drawn).
async function instrument(page) {
  await page.evaluateOnNewDocument(() => {
    window.morvaAsked = { fullscreen: 0, lock: 0 };
    const request = Element.prototype.requestFullscreen;
    Element.prototype.requestFullscreen = function (...args) {
      ++window.morvaAsked.fullscreen;
      return request.apply(this, args);
    };
    if (window.ScreenOrientation) {
      const lock = ScreenOrientation.prototype.lock;
      ScreenOrientation.prototype.lock = function (...args) {
        ++window.morvaAsked.lock;
        return lock.apply(this, args);
      };
    }
    const frameCallback = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => frameCallback((time) => {
      const at = performance.now();
      callback(time);
      const log = window.morvaFrameLog;
      if (!Array.isArray(log) || !window.morvaState) return;
      const state = window.morvaState();
      if (state && (!log.length || log[log.length - 1].frames !== state.frames))
        log.push({ at, frames: state.frames, transition: state.transition });
    });
  });
}

const asked = (page) => page.evaluate(() => ({ ...window.morvaAsked }));
const pressWithShift = async (page, key) => {
  await page.keyboard.down('Shift');
  await page.keyboard.press(key);
  await page.keyboard.up('Shift');
};

// Hides the page behind another tab, as a player switching tabs does, and `then` brings it back.
// Resolves to the game's state and sound while hidden, whether the progress was handed to
// IndexedDB, and the state once shown again.
async function awayAndBack(visit, browser) {
  const { page } = visit;
  const stored = await page.evaluate(() => Module.morvaSavesStored);
  const other = await browser.newPage();
  await other.bringToFront();
  await sleep(300);  // what the speakers were given before
  const away = await visit.state();
  const sound = await listen(page, 800);
  const saved = await page.evaluate((before) => Module.morvaSavesStored > before, stored);
  const still = await visit.state();
  await page.bringToFront();
  await other.close();
  await sleep(500);
  return { away, still, sound, saved, back: await visit.state() };
}

async function keys(visit, browser) {
  const { page } = visit;
  await visit.open(visit.url);
  const focus = await page.evaluate(() => ({
    canvas: document.activeElement === document.getElementById('canvas'), page: document.hasFocus() }));
  check(focus.canvas && focus.page, 'the page has the keyboard without a click', JSON.stringify(focus));

  await visit.intoLevelOne();
  const aim = async () => (await visit.state()).play.keyAimDegrees;
  const row = async (key, test, what) => {
    await page.keyboard.press(key);
    const state = await visit.waitFor(test, what, 3000).catch(() => null);
    check(state !== null, what);
  };
  await row('p', (s) => s.play.pauseMenu && s.paused, 'P opens the pause menu');
  await row('p', (s) => !s.play.pauseMenu && !s.paused, 'P continues');
  await row(' ', (s) => s.play.pauseMenu, 'Space opens the pause menu while the aim is the mouse\'s');
  await row(' ', (s) => !s.play.pauseMenu, 'Space continues');
  await row('Escape', (s) => s.play.pauseMenu, 'Escape (the back key) opens the pause menu');
  await row('Backspace', (s) => !s.play.pauseMenu && s.scene === Scene.play, 'Backspace (the back key) closes it');

  const before = await visit.waitFor((s) => s.play.ticks > 60, 'the level running');
  await page.keyboard.press('r');
  const restarted = await visit.waitFor((s) => s.play.ticks < before.play.ticks, 'the restart', 3000).catch(() => null);
  check(restarted !== null, 'R restarts the level', `ticks ${before.play.ticks} → ${restarted && restarted.play.ticks}`);
  await sleep(2500);  // the cannon slides in again

  const turns = [['ArrowUp', 0.1], ['ArrowLeft', 0.2], ['ArrowDown', 0.1], ['ArrowRight', 0]];
  for (const [key, degrees] of turns) {
    await page.keyboard.press(key);
    await sleep(100);
    const now = await aim();
    check(Math.abs(now - degrees) < 1e-9, `${key} turns the aim to ${degrees}°`, `${now}`);
  }
  await pressWithShift(page, 'ArrowUp');
  await sleep(100);
  check(Math.abs((await aim()) - 1) < 1e-9, 'Shift+ArrowUp turns it by a whole degree', `${await aim()}`);
  // On to the recorded winning line of 1-1: 15.9 degrees.
  for (let i = 0; i < 14; ++i) await pressWithShift(page, 'ArrowUp');
  for (let i = 0; i < 9; ++i) await page.keyboard.press('ArrowUp');
  await sleep(100);
  check(Math.abs((await aim()) - 15.9) < 1e-9, 'the keys reach 15.9°', `${await aim()}`);
  await page.keyboard.press('Enter');
  const won = await visit.waitFor((s) => s.play.levelWon && s.play.panelShown, 'the level won', 20000).catch(() => null);
  check(won && won.play.stars === 3, 'Enter fires the aimed shot: 1-1 won with three stars', won && `${won.play.stars} stars`);

  // Away while the summary's fanfare (a sound effect) plays: silent at once, the summary kept.
  const fanfare = await listen(page, 200);
  check(fanfare.peak > 0.01, 'the summary\'s fanfare is heard', `peak ${fanfare.peak.toFixed(3)}`);
  let trip = await awayAndBack(visit, browser);
  check(trip.sound.peak < kSilence && trip.away.paused, 'a hidden page silences the sound effects and pauses',
        `peak ${trip.sound.peak.toFixed(4)}`);
  check(trip.back.play.panelShown && trip.back.play.levelWon && !trip.back.play.pauseMenu && !trip.back.paused,
        'coming back to a summary shows the summary');
  await sleep(kAfterFade);
  await page.keyboard.press('n');
  const next = await visit.waitFor((s) => s.scene === Scene.play && s.level === 1 && s.play.ready, 'level 1-2', 10000)
    .catch(() => null);
  check(next !== null, 'N takes the next level from the summary');
  await sleep(2500);
  await page.keyboard.press('ArrowUp');
  await page.keyboard.press(' ');
  const flying = await visit.waitFor((s) => s.play.bodies.some((b) => b.species === kSpeciesShot), 'a shot', 3000)
    .catch(() => null);
  check(flying !== null, 'Space fires the aimed shot');

  // Away while the shot flies: silent and paused at once, and back to the pause menu.
  const flight = await listen(page, 300);
  check(flight.peak > 0.01, 'the flight is heard', `peak ${flight.peak.toFixed(3)}`);
  trip = await awayAndBack(visit, browser);
  check(trip.away.paused && trip.away.play.pauseMenu, 'a hidden page pauses the level behind its pause menu',
        `paused ${trip.away.paused}, pause menu ${trip.away.play.pauseMenu}`);
  check(trip.sound.peak < kSilence, 'a hidden page is silent', `peak ${trip.sound.peak.toFixed(4)}`);
  check(trip.saved, 'a hidden page writes the progress');
  check(trip.still.play.ticks === trip.away.play.ticks, 'the world stands still while the page is hidden');
  check(trip.back.paused && trip.back.play.pauseMenu && !trip.back.backgroundPause,
        'coming back shows the pause menu', `paused ${trip.back.paused}, pause menu ${trip.back.play.pauseMenu}`);
  await visit.screenshot('back-to-the-pause-menu');
  await page.keyboard.press('p');
  const goesOn = await visit.waitFor((s) => !s.paused && s.play.ticks > trip.back.play.ticks + 10, 'play going on', 5000)
    .catch(() => null);
  check(goesOn !== null, 'the player continues from the pause menu');
}

async function hiddenMenu(visit, browser) {
  const { page } = visit;
  await visit.open(visit.url);
  await visit.tap(At.emptyMenuSpot);  // the browser lets the sound start
  let sound = await listen(page, 1500);
  check(sound.peak > 0.01, 'the menu music plays', `peak ${sound.peak.toFixed(3)}`);
  const trip = await awayAndBack(visit, browser);
  check(trip.sound.peak < kSilence && trip.away.paused, 'a hidden page silences the menu music and pauses',
        `peak ${trip.sound.peak.toFixed(4)}, paused ${trip.away.paused}`);
  sound = await listen(page, 1500);
  check(sound.peak > 0.01 && !trip.back.paused && trip.back.scene === Scene.mainMenu, 'shown again, the menu plays on',
        `peak ${sound.peak.toFixed(3)}, paused ${trip.back.paused}`);
}

// The frames the game drew during one scene fade: from the frame that took the tap (or key) to
// the first frame after it. The fade ended between that frame and the one before.
async function fadeFrames(visit, act, scene) {
  const { page } = visit;
  await page.evaluate(() => { window.morvaFrameLog = []; });
  await act();
  await visit.waitFor((s) => s.scene === scene && !s.transition, `scene ${scene}`, 60000).catch(() => null);
  await sleep(1000);
  const log = await page.evaluate(() => { const l = window.morvaFrameLog; window.morvaFrameLog = null; return l; });
  const first = log.findIndex((f) => f.transition);
  const end = log.findIndex((f, i) => i > first && !f.transition);
  if (first < 0 || end < 0) return null;
  const frames = log.slice(first, end + 1);
  return {
    seconds: ((frames[frames.length - 2].at + frames[frames.length - 1].at) / 2 - frames[0].at) / 1000,
    fps: (frames.length - 1) / ((frames[frames.length - 1].at - frames[0].at) / 1000),
    gaps: frames.slice(1).map((f, i) => Math.round(f.at - frames[i].at)),
  };
}

async function clock(visit) {
  const { page } = visit;
  await visit.open(visit.url);
  const cdp = await page.createCDPSession();
  // Slow the CPU until the fades themselves run at about 5 frames a second (a fade draws two
  // scenes, and its first frame builds the next one), going back and forth between the main menu
  // and the chapter select.
  const there = () => visit.tap(At.start);
  const back = () => visit.page.keyboard.press('Escape');
  let rate = 60;
  let used = rate;
  let fade = null;
  // The machine's own load moves the frame rate too: a few fades may be needed to settle.
  for (let attempt = 0; attempt < 10; ++attempt) {
    await cdp.send('Emulation.setCPUThrottlingRate', { rate });
    used = rate;
    fade = attempt % 2 === 0 ? await fadeFrames(visit, there, Scene.chapters)
                             : await fadeFrames(visit, back, Scene.mainMenu);
    if (!fade || (fade.fps >= 4 && fade.fps <= 6)) break;
    rate = Math.min(400, Math.max(2, Math.round(rate * fade.fps / 5)));
  }
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  if (!check(fade && fade.fps >= 4 && fade.fps <= 6, 'the CPU throttle brings a fade to about 5 frames a second',
             fade ? `${fade.fps.toFixed(1)} fps at ${used}× slower` : 'no fade seen'))
    return;
  check(Math.abs(fade.seconds - kFadeSeconds) <= kFadeSeconds * 0.2,
        `at ${fade.fps.toFixed(1)} frames a second the 0.8 s fade lasts ${fade.seconds.toFixed(2)} s`,
        `frames every ${fade.gaps} ms`);
}

async function fullscreen(visit, browser) {
  const { page } = visit;
  await visit.open(visit.url);
  let before = await asked(page);
  await visit.tap(kSettingsButton);
  await visit.waitForScene(kSettings);
  await visit.tap(kFullscreenSwitch);
  let state = await visit.waitFor((s) => s.fullscreen, 'the switch on', 3000).catch(() => null);
  await sleep(300);
  let now = await asked(page);
  check(state && now.fullscreen > before.fullscreen && await page.evaluate(() => !!document.fullscreenElement),
        'the settings\' fullscreen switch asks the browser for fullscreen', JSON.stringify(now));
  // Leaving by the browser's own means (its Esc, its button): the switch stays on.
  await page.evaluate(() => document.exitFullscreen());
  await sleep(500);
  state = await visit.state();
  check(state.fullscreen && await page.evaluate(() => !document.fullscreenElement),
        'leaving fullscreen by the browser\'s own means keeps the switch on');
  // The next visit asks again at its first gesture. (The player leaves the tab first, which has
  // the settings stored for certain before the reload.)
  const trip = await awayAndBack(visit, browser);
  check(trip.saved && trip.back.fullscreen, 'the switch is stored');
  await visit.open(visit.url);
  before = await asked(page);
  await visit.tap(At.emptyMenuSpot);
  await sleep(300);
  now = await asked(page);
  check(now.fullscreen > before.fullscreen, 'with the switch on, the next visit asks at the first click');
  await visit.tap(kSettingsButton);
  await visit.waitForScene(kSettings);
  await visit.tap(kFullscreenSwitch);
  state = await visit.waitFor((s) => !s.fullscreen, 'the switch off', 3000).catch(() => null);
  await sleep(300);
  check(state && await page.evaluate(() => !document.fullscreenElement), 'the switch off leaves fullscreen');

  before = await asked(page);
  await page.keyboard.press('F11');
  state = await visit.waitFor((s) => s.fullscreen, 'F11 on', 3000).catch(() => null);
  await sleep(300);
  now = await asked(page);
  check(state && now.fullscreen > before.fullscreen && await page.evaluate(() => !!document.fullscreenElement),
        'F11 asks for fullscreen');
  await page.keyboard.press('F11');
  state = await visit.waitFor((s) => !s.fullscreen, 'F11 off', 3000).catch(() => null);
  await sleep(300);
  check(state && await page.evaluate(() => !document.fullscreenElement), 'F11 again leaves it');
}

// The mean colour of a picture over a grid of `columns` x `rows` cells, whatever its size.
function grid(png, columns, rows) {
  const out = new Float64Array(columns * rows * 3);
  const count = new Float64Array(columns * rows);
  for (let y = 0; y < png.height; ++y) {
    for (let x = 0; x < png.width; ++x) {
      const cell = Math.floor(y * rows / png.height) * columns + Math.floor(x * columns / png.width);
      for (let c = 0; c < 3; ++c) out[cell * 3 + c] += png.data[(y * png.width + x) * 4 + c];
      ++count[cell];
    }
  }
  return out.map((v, i) => v / count[Math.floor(i / 3)]);
}

function meanDifference(a, b) {
  let sum = 0;
  for (let i = 0; i < a.length; ++i) sum += Math.abs(a[i] - b[i]);
  return sum / a.length;
}

// The mean brightness of the columns from x0 to x1.
function columnsBrightness(png, x0, x1) {
  let sum = 0;
  for (let y = 0; y < png.height; ++y)
    for (let x = x0; x < x1; ++x) for (let c = 0; c < 3; ++c) sum += png.data[(y * png.width + x) * 4 + c];
  return sum / (png.height * (x1 - x0) * 3);
}

const phoneScreen = { deviceScaleFactor: 1, isMobile: true, hasTouch: true };

// Opened upright: the turn picture, the game waiting behind it until the phone is turned.
async function phoneUpright(visit) {
  const { page } = visit;
  await page.setViewport({ width: 540, height: 960, ...phoneScreen });
  await page.goto(visit.url);
  const seen = await page.waitForFunction(() => {
    const p = document.getElementById('turn-picture');
    return window.morvaFirstFrameMs && p && p.complete && getComputedStyle(p).display !== 'none';
  }, { timeout: 30000 }).catch(() => null);
  const bytes = await page.screenshot({ type: 'png' });
  writeFileSync(join(options.shots, 'phone-upright.png'), bytes);
  const likeness = meanDifference(grid(readPng(bytes), 27, 48), grid(readPng(kTurnPicture), 27, 48));
  check(seen && likeness < 8, 'a phone held upright shows the turn picture', `${likeness.toFixed(1)} from the picture`);
  let state = await visit.state();
  check(state && state.paused && state.backgroundPause, 'behind the turn picture the game waits');

  await page.setViewport({ width: 960, height: 540, ...phoneScreen });
  state = await visit.waitForScene(Scene.mainMenu).catch(() => null);
  const hidden = await page.evaluate(() => {
    const picture = document.getElementById('turn-picture');
    return !picture || getComputedStyle(picture).display === 'none';
  });
  check(state && hidden && !state.paused, 'turned sideways, the game comes out from behind it');
}

// A 20:9 phone on its side: the design keeps its shape, bands at the sides; the first tap asks
// for fullscreen and the landscape lock.
async function phoneSideways(visit) {
  const { page } = visit;
  await page.setViewport({ width: 1200, height: 540, ...phoneScreen });
  await visit.open(visit.url);
  const state = await visit.state();
  const { viewport } = state;
  const bytes = await page.screenshot({ type: 'png' });
  writeFileSync(join(options.shots, 'phone-20x9.png'), bytes);
  const shot = readPng(bytes);
  const bands = [columnsBrightness(shot, 0, 110), columnsBrightness(shot, 1090, 1200)];
  const middle = columnsBrightness(shot, 300, 900);
  check(state.frame.width === 1200 && !state.border && viewport.width === 960 && viewport.height === 540 &&
        viewport.x === 120, 'a 20:9 screen shows the design at its own shape, planets round', JSON.stringify(viewport));
  check(bands.every((b) => b < 3) && middle > 10, 'with dark bands at the sides',
        `bands ${bands.map((b) => b.toFixed(1))}, middle ${middle.toFixed(1)}`);

  const before = await asked(page);
  await page.touchscreen.tap(600, 500);
  await sleep(500);
  const now = await asked(page);
  check(now.fullscreen === before.fullscreen + 1 && now.lock === before.lock + 1,
        'the first tap asks for fullscreen and the landscape lock', JSON.stringify(now));
  await page.touchscreen.tap(600, 500);
  await sleep(300);
  check((await asked(page)).fullscreen === now.fullscreen, 'later taps ask nothing more');
  await page.evaluate(() => document.fullscreenElement && document.exitFullscreen());
}

await runBrowserTest('play test', options, async (page, url, browser) => {
  await probeSound(page);
  await instrument(page);
  await page.setViewport({ width: 960, height: 540, deviceScaleFactor: 1 });
  const visit = new Visit(page, options.shots);
  visit.url = url;
  const steps = {
    keys: () => keys(visit, browser),
    hidden: () => hiddenMenu(visit, browser),
    clock: () => clock(visit),
    fullscreen: () => fullscreen(visit, browser),
    phone: async () => {
      await phoneSideways(visit);
      await phoneUpright(visit);
    },
  };
  for (const part of parts) if (chosen.includes(part)) await steps[part]();
});
