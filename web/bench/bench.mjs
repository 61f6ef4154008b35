// The browser build's figures, side by side from one run (`make web` first):
//   - start-up: from navigation to the first frame of the main menu (fresh visitor, no cache);
//   - frames per second in play on the heaviest level (4-17), with a shot in flight;
//   - the download: wasm, data (the packed pictures and sounds) and script, raw and gzipped.
//
//   node web/bench/bench.mjs [--site build-web/site] [--runs 5] [--seconds 6] [--screenshot FILE]
//
// --screenshot keeps a picture of the page with the shot in flight (the README's).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { gzipSync } from 'node:zlib';

import {
  defaultSite, launchChromium, repoRoot, sleep, startServer, stopByPid, stopChromium,
} from '../test/harness.mjs';

const { values: options } = parseArgs({
  options: {
    site: { type: 'string', default: defaultSite },
    runs: { type: 'string', default: '5' },
    seconds: { type: 'string', default: '6' },
    screenshot: { type: 'string' },
  },
});

// The heaviest level (most bodies in its world, as bench/HeaviestLevel.h finds it): 4-17, on
// page two of the chapter select. Places in design units (origin bottom-left).
const Heaviest = { name: '4-17', chapter: 3, level: 16 };
const At = {
  start: [830, 150],
  pageTwo: [932, 10],
  pageTwoChapter: [480, 270],
  levelButton: (level) => [180 + 150 * (level % 5), 395 - 105 * Math.floor(level / 5)],
  story: [480, 270],
};
const toPage = ([x, y]) => [x, 540 - y];
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function downloadSizes(site) {
  const rows = [];
  for (const file of ['morva.wasm', 'morva.data', 'morva.js', 'index.html', 'morva-page.js']) {
    const bytes = readFileSync(join(site, file));
    rows.push({ file, raw: bytes.length, gzipped: gzipSync(bytes, { level: 9 }).length });
  }
  return rows;
}

async function firstFrameTimes(browser, url, runs) {
  const times = [];
  for (let i = 0; i < runs; ++i) {
    // A fresh context each time: no cache, no stored save.
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 960, height: 540 });
    await page.goto(url);
    await page.waitForFunction(() => window.morvaFirstFrameMs, { timeout: 30000 });
    times.push(await page.evaluate(() => window.morvaFirstFrameMs));
    await context.close();
  }
  return times;
}

async function waitForState(page, test, what, timeout = 20000) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    const state = await page.evaluate(() => window.morvaState && window.morvaState());
    if (state && test(state)) return state;
    await sleep(50);
  }
  throw new Error(`timed out waiting for ${what}`);
}

async function tap(page, at) {
  await page.mouse.click(...toPage(at));
}

async function playFps(browser, url, seconds) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 960, height: 540 });
  await page.goto(url);
  await page.waitForFunction(() => window.morvaFirstFrameMs, { timeout: 30000 });

  // Every level open: the game's own save code writes the save, the page stores it, and the next
  // visit reads it (this visit stores nothing more, so its own save cannot replace it).
  const dir = mkdtempSync(join(tmpdir(), 'morva-opened-save-'));
  execFileSync('/usr/bin/node', ['--no-experimental-fetch', join(repoRoot, 'build-web', 'bench', 'opened-save.js'), dir]);
  const save = [...readFileSync(join(dir, 'MorvaV2.vok'))];
  rmSync(dir, { recursive: true, force: true });
  await page.evaluate(async (bytes) => {
    Module.FS.writeFile('/save/MorvaV2.vok', new Uint8Array(bytes));
    const before = Module.morvaSavesStored;
    Module.morvaPersistSave();
    while (Module.morvaSavesStored === before) await new Promise((resolve) => setTimeout(resolve, 20));
    Module.morvaSaveDisabled = true;
  }, save);
  await page.reload();
  await page.waitForFunction(() => window.morvaFirstFrameMs, { timeout: 30000 });

  const afterFade = () => sleep(1300);
  await waitForState(page, (s) => s.scene === 1, 'the main menu');
  await afterFade();
  await tap(page, At.start);
  await waitForState(page, (s) => s.scene === 2, 'the chapter select');
  await afterFade();
  await tap(page, At.pageTwo);
  await waitForState(page, (s) => s.scene === 3, 'page two');
  await afterFade();
  await tap(page, At.pageTwoChapter);
  await waitForState(page, (s) => s.scene === 5 && s.chapter === Heaviest.chapter, 'the level select of chapter 4');
  await afterFade();
  await tap(page, At.levelButton(Heaviest.level));
  const next = await waitForState(page, (s) => s.scene === 6 || s.scene === 7, 'the level');
  if (next.scene === 6) {
    await afterFade();
    await tap(page, At.story);
  }
  const ready = await waitForState(page, (s) => s.scene === 7 && s.play && s.play.ready, 'play ready');
  if (ready.chapter !== Heaviest.chapter || ready.level !== Heaviest.level) throw new Error('not the heaviest level');
  await sleep(2500);

  // A shot towards the middle of the field, then the frames the browser shows while it flies.
  await page.mouse.move(...toPage([300, 300]));
  await page.mouse.down();
  await page.mouse.move(...toPage([480, 270]), { steps: 5 });
  await page.mouse.up();
  const frames = await page.evaluate((ms) => new Promise((resolve) => {
    const times = [];
    const start = performance.now();
    const step = (now) => {
      times.push(now);
      if (now - start < ms) requestAnimationFrame(step);
      else resolve(times);
    };
    requestAnimationFrame(step);
  }), seconds * 1000);
  const state = await page.evaluate(() => window.morvaState());
  if (options.screenshot) {
    await page.mouse.move(...toPage([300, 300]));
    await page.mouse.down();
    await page.mouse.move(...toPage([470, 330]), { steps: 5 });
    await page.mouse.up();
    await sleep(700);
    await page.screenshot({ path: options.screenshot });
  }
  await context.close();

  const gaps = frames.slice(1).map((t, i) => t - frames[i]);
  const span = (frames[frames.length - 1] - frames[0]) / 1000;
  return {
    fps: gaps.length / span,
    worstGap: Math.max(...gaps),
    slowFrames: gaps.filter((g) => g > 1000 / 50).length,
    frames: gaps.length,
    drawCalls: state.drawCalls,
  };
}

const sizes = downloadSizes(options.site);
const server = await startServer(options.site);
let chromium = null;
try {
  chromium = await launchChromium();
  const times = await firstFrameTimes(chromium.browser, server.url, Number(options.runs));
  const play = await playFps(chromium.browser, server.url, Number(options.seconds));

  const kb = (n) => `${(n / 1024).toFixed(0)} KB`;
  const total = (key, files) => sizes.filter((r) => files.includes(r.file)).reduce((s, r) => s + r[key], 0);
  console.log('Morva in the browser (headless Chromium, WebGL on SwiftShader)');
  console.log(`  navigation to first main-menu frame: median ${median(times).toFixed(0)} ms ` +
              `(${times.map((t) => t.toFixed(0)).join(', ')} ms over ${times.length} fresh visits; goal 2000 ms)`);
  console.log(`  play on ${Heaviest.name}, shot in flight: ${play.fps.toFixed(1)} frames/s over ${play.frames} frames, ` +
              `slowest frame ${play.worstGap.toFixed(1)} ms, ${play.slowFrames} frames over 20 ms, ` +
              `${play.drawCalls} draw calls (goal 60 frames/s)`);
  for (const row of sizes) console.log(`  ${row.file.padEnd(14)} ${kb(row.raw).padStart(9)} raw ${kb(row.gzipped).padStart(9)} gzipped`);
  const all = sizes.map((r) => r.file);
  console.log(`  ${'wasm + data'.padEnd(14)} ${kb(total('raw', ['morva.wasm', 'morva.data'])).padStart(9)} raw ` +
              `${kb(total('gzipped', ['morva.wasm', 'morva.data'])).padStart(9)} gzipped (wasm goal: under 1536 KB gzipped)`);
  console.log(`  ${'everything'.padEnd(14)} ${kb(total('raw', all)).padStart(9)} raw ${kb(total('gzipped', all)).padStart(9)} gzipped`);
} finally {
  await stopChromium(chromium);
  await stopByPid(server.pid, 'the server');
}
