// The browser build's figures, side by side with a peer build in one run (`make web` first):
//   - bytes over the wire before the first main-menu frame, and for the whole game;
//   - navigation to the first main-menu frame of a fresh visitor at 10 Mbit/s with 40 ms round
//     trips and at 1.6 Mbit/s with 150 ms (Chrome's network emulation), and of a repeat visit;
//   - the same at 10 Mbit/s on a screen of device pixel ratio 2, which takes the 2x pictures;
//   - frames per second and the 99th percentile frame time in play on the heaviest level (4-17)
//     at 1280 x 720, with a shot in flight, as it is and with the CPU throttled 4 times;
//   - what a still screen costs: the CPU time per second of every Chromium process (the page's,
//     the GPU process that rasterises WebGL, the browser's) while that level stands under its
//     pause menu, against the same level animating before the pause.
//
//   node web/bench/bench.mjs [--site build-web/site] [--peer DIR] [--runs 3] [--seconds 6]
//                            [--screenshot FILE] [--only idle]
//
// --peer is another build's site folder (the previous build: main's `make web`, copied aside),
// measured the same way in the same run.
// --screenshot keeps a picture of the page with the shot in flight (the README's).
// --dense-screenshots DIR keeps what a screen of pixel ratio 2 shows at 960 x 540 CSS pixels (the
// 2x pictures as the browser gets them): browser-main-menu-dpr2.png and browser-play-dpr2.png,
// level 1-1 past its story, and measures nothing.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { parseArgs } from 'node:util';

import {
  defaultSite, launchChromium, repoRoot, sleep, startServer, stopByPid, stopChromium,
} from '../test/harness.mjs';

const { values: options } = parseArgs({
  options: {
    site: { type: 'string', default: defaultSite },
    peer: { type: 'string' },
    runs: { type: 'string', default: '3' },
    seconds: { type: 'string', default: '6' },
    screenshot: { type: 'string' },
    'dense-screenshots': { type: 'string' },
    only: { type: 'string' },
  },
});

// The heaviest level (most bodies in its world, as bench/HeaviestLevel.h finds it): 4-17, on
// page two of the chapter select. Places in design units (origin bottom-left).
const Heaviest = { name: '4-17', chapter: 3, level: 16 };
const At = {
  start: [830, 150],
  pageTwo: [932, 10],
  pageTwoChapter: [480, 270],
  firstChapter: [300, 270],
  levelButton: (level) => [180 + 150 * (level % 5), 395 - 105 * Math.floor(level / 5)],
  story: [480, 270],
  pause: [115, 40],
};
// The design (960 x 540) fills the page, whatever its size.
const toPage = (page, [x, y]) => {
  const { width, height } = page.viewport();
  return [x * width / 960, (540 - y) * height / 540];
};
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];
const Networks = [
  { name: '10 Mbit/s, 40 ms', bits: 10e6, latency: 40 },
  { name: '1.6 Mbit/s, 150 ms', bits: 1.6e6, latency: 150 },
];

// Counts the bytes the page receives over the wire (as sent, compressed), from the first request.
async function countBytes(page) {
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  const counter = { bytes: 0, cdp };
  cdp.on('Network.loadingFinished', (event) => { counter.bytes += event.encodedDataLength; });
  return counter;
}

// The first main-menu frame's time after navigation (the page notes it; the state is read only
// once the game runs).
async function firstFrame(page, timeout = 180000) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    try {
      const ms = await page.evaluate(() => window.morvaFirstFrameMs);
      if (ms && (await page.evaluate(() => window.morvaState().scene)) === 1) return ms;
    } catch {
      // the page is between documents
    }
    await sleep(50);
  }
  throw new Error('no main menu');
}

// A fresh visitor on `network` with a screen of `pixelRatio`: first-frame time, bytes before it
// and bytes of the whole game.
async function visit(browser, url, network, pixelRatio = 1) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 720, deviceScaleFactor: pixelRatio });
  const counter = await countBytes(page);
  await counter.cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: network.latency, downloadThroughput: network.bits / 8, uploadThroughput: network.bits / 8,
  });
  await page.goto(url);
  const ms = await firstFrame(page);
  const before = counter.bytes;
  // The whole game: what a build fetches after its first frame too (and a moment for the service
  // worker to settle).
  await page.waitForFunction(() => window.morvaComplete !== false, { timeout: 120000 });
  await sleep(3000);
  const whole = counter.bytes;
  // The repeat visit, on the same network.
  await page.reload();
  const repeat = await firstFrame(page);
  await context.close();
  return { ms, before, whole, repeat };
}

async function waitForState(page, test, what, timeout = 20000, keepPicture = true) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    const state = await page.evaluate(() => window.morvaState && window.morvaState());
    if (state && test(state)) return state;
    await sleep(50);
  }
  if (!keepPicture) throw new Error(`timed out waiting for ${what}`);
  const picture = join(repoRoot, 'build-web', 'bench-failure.png');
  await page.screenshot({ path: picture });
  throw new Error(`timed out waiting for ${what} (the page as it was: ${picture})`);
}

async function tap(page, at) {
  await page.mouse.click(...toPage(page, at));
}

// Taps until the scene changes: a tap during a fade (longer on a loaded machine) is not taken.
async function tapTowards(page, at, test, what) {
  for (let attempt = 0; attempt < 5; ++attempt) {
    await tap(page, at);
    try {
      return await waitForState(page, test, what, 3000, false);
    } catch {
      // not yet
    }
  }
  return waitForState(page, test, what, 1000);
}

// A new browser context on the heaviest level, every level open, the level settled.
async function openHeaviestLevel(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 720 });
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
    // Two stores: a store the game had started before the file was written may be the first to
    // finish, and it need not hold the file.
    for (let round = 0; round < 2; ++round) {
      const before = Module.morvaSavesStored;
      Module.morvaPersistSave();
      while (Module.morvaSavesStored === before) await new Promise((resolve) => setTimeout(resolve, 20));
    }
    Module.morvaSaveDisabled = true;
  }, save);
  await page.reload();
  await page.waitForFunction(() => window.morvaFirstFrameMs, { timeout: 30000 });

  const afterFade = () => sleep(1300);
  await waitForState(page, (s) => s.scene === 1, 'the main menu');
  await afterFade();
  await tapTowards(page, At.start, (s) => s.scene === 2, 'the chapter select');
  await afterFade();
  await tapTowards(page, At.pageTwo, (s) => s.scene === 3, 'page two');
  await afterFade();
  await tapTowards(page, At.pageTwoChapter, (s) => s.scene === 5 && s.chapter === Heaviest.chapter,
    'the level select of chapter 4');
  await afterFade();
  const next = await tapTowards(page, At.levelButton(Heaviest.level), (s) => s.scene === 6 || s.scene === 7, 'the level');
  if (next.scene === 6) {
    await afterFade();
    await tap(page, At.story);
  }
  const ready = await waitForState(page, (s) => s.scene === 7 && s.play && s.play.ready, 'play ready');
  if (ready.chapter !== Heaviest.chapter || ready.level !== Heaviest.level) throw new Error('not the heaviest level');
  await sleep(2500);
  return { context, page };
}

async function playFps(browser, url, seconds, cpuSlowdown) {
  const { context, page } = await openHeaviestLevel(browser, url);
  if (cpuSlowdown > 1) {
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpuSlowdown });
  }

  // A shot towards the middle of the field, then the frames the browser shows while it flies.
  await page.mouse.move(...toPage(page, [300, 300]));
  await page.mouse.down();
  await page.mouse.move(...toPage(page, [480, 270]), { steps: 5 });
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
    await page.mouse.move(...toPage(page, [300, 300]));
    await page.mouse.down();
    await page.mouse.move(...toPage(page, [470, 330]), { steps: 5 });
    await page.mouse.up();
    await sleep(700);
    await page.screenshot({ path: options.screenshot });
  }
  await context.close();

  const gaps = frames.slice(1).map((t, i) => t - frames[i]);
  const span = (frames[frames.length - 1] - frames[0]) / 1000;
  return {
    fps: gaps.length / span,
    p99: percentile(gaps, 0.99),
    worstGap: Math.max(...gaps),
    slowFrames: gaps.filter((g) => g > 1000 / 50).length,
    frames: gaps.length,
    drawCalls: state.drawCalls,
  };
}

async function denseScreenshots(browser, url, dir) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 960, height: 540, deviceScaleFactor: 2 });
  await page.goto(url);
  await page.waitForFunction(() => window.morvaFirstFrameMs, { timeout: 120000 });
  await waitForState(page, (s) => s.scene === 1, 'the main menu', 120000);
  await page.waitForFunction(() => window.morvaComplete, { timeout: 120000 });
  await sleep(1500);
  await page.screenshot({ path: join(dir, 'browser-main-menu-dpr2.png') });
  await tapTowards(page, At.start, (s) => s.scene === 2, 'the chapter select');
  await sleep(1300);
  await tapTowards(page, At.firstChapter, (s) => s.scene === 5, 'the level select');
  await sleep(1300);
  const next = await tapTowards(page, At.levelButton(0), (s) => s.scene === 6 || s.scene === 7, 'level 1-1');
  if (next.scene === 6) {
    await sleep(1300);
    await tap(page, At.story);
  }
  await waitForState(page, (s) => s.scene === 7 && s.play && s.play.ready, 'play ready');
  await sleep(2500);
  await page.screenshot({ path: join(dir, 'browser-play-dpr2.png') });
  await context.close();
}

// The CPU seconds every process of the tree under `root` has had so far (the scheduler's own
// nanoseconds of each thread).
function cpuSecondsOfTree(root) {
  const parents = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      parents.set(Number(entry), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch {
      // gone meanwhile
    }
  }
  const inTree = (pid) => {
    for (let p = pid; p > 1; p = parents.get(p)) if (p === root) return true;
    return false;
  };
  let total = 0;
  for (const pid of parents.keys()) {
    if (!inTree(pid)) continue;
    try {
      for (const task of readdirSync(`/proc/${pid}/task`))
        total += Number(readFileSync(`/proc/${pid}/task/${task}/schedstat`, 'utf8').split(' ')[0]) * 1e-9;
    } catch {
      // gone meanwhile
    }
  }
  return total;
}

// CPU milliseconds per second of the whole browser over `seconds`.
async function cpuPerSecond(root, seconds) {
  const cpu = cpuSecondsOfTree(root);
  const start = performance.now();
  await sleep(seconds * 1000);
  return (1000 * (cpuSecondsOfTree(root) - cpu)) / ((performance.now() - start) / 1000);
}

// The heaviest level animating (its light, rings and marks move, no shot), then the same level
// under its pause menu once the menu is up.
async function idleCpu(browser, root, url, seconds) {
  const { context, page } = await openHeaviestLevel(browser, url);
  const animating = await cpuPerSecond(root, seconds);
  await tapTowards(page, At.pause, (s) => s.paused, 'the pause menu');
  await sleep(1500);
  const paused = await cpuPerSecond(root, seconds);
  await context.close();
  return { animating, paused };
}

async function measure(browser, root, site) {
  const server = await startServer(site);
  try {
    const result = { networks: [] };
    const idle = [];
    for (let i = 0; i < Number(options.runs); ++i) idle.push(await idleCpu(browser, root, server.url, Number(options.seconds)));
    result.idle = {
      animating: median(idle.map((r) => r.animating)), paused: median(idle.map((r) => r.paused)),
      share: median(idle.map((r) => r.paused / r.animating)),
    };
    if (options.only === 'idle') return result;
    for (const network of Networks) {
      const runs = [];
      for (let i = 0; i < Number(options.runs); ++i) runs.push(await visit(browser, server.url, network));
      result.networks.push({
        name: network.name,
        ms: median(runs.map((r) => r.ms)),
        repeat: median(runs.map((r) => r.repeat)),
        before: median(runs.map((r) => r.before)),
        whole: median(runs.map((r) => r.whole)),
      });
    }
    const dense = [];
    for (let i = 0; i < Number(options.runs); ++i) dense.push(await visit(browser, server.url, Networks[0], 2));
    result.dense = {
      ms: median(dense.map((r) => r.ms)), before: median(dense.map((r) => r.before)), whole: median(dense.map((r) => r.whole)),
    };
    result.play = await playFps(browser, server.url, Number(options.seconds), 1);
    result.throttled = await playFps(browser, server.url, Number(options.seconds), 4);
    return result;
  } finally {
    await stopByPid(server.pid, 'the server');
  }
}

let chromium = null;
try {
  chromium = await launchChromium();
  if (options['dense-screenshots']) {
    const server = await startServer(options.site);
    try {
      await denseScreenshots(chromium.browser, server.url, options['dense-screenshots']);
    } finally {
      await stopByPid(server.pid, 'the server');
    }
  } else {
    await compare(chromium.browser);
  }
} finally {
  await stopChromium(chromium);
}

async function compare(browser) {
  const builds = [{ name: 'this build', site: options.site }];
  if (options.peer) builds.push({ name: 'peer', site: options.peer });
  for (const build of builds) build.result = await measure(chromium.browser, chromium.pid, build.site);

  const kb = (n) => `${(n / 1024).toFixed(0)} KB`;
  const idleRows = [
    ['4-17 animating, no shot: CPU time of all Chromium processes', (r) => `${r.idle.animating.toFixed(0)} ms/s`],
    ['4-17 under its pause menu: CPU time of all Chromium processes', (r) => `${r.idle.paused.toFixed(0)} ms/s`],
    ['paused ÷ animating (goal 0.1)', (r) => `${r.idle.share.toFixed(3)}`],
  ];
  const rows = options.only === 'idle' ? idleRows : [
    ...idleRows,
    ['bytes before the first main-menu frame (goal 1536 KB)', (r) => kb(r.networks[0].before)],
    ['bytes of the whole game (goal 4096 KB)', (r) => kb(r.networks[0].whole)],
    ...Networks.map((n, i) => [`first main-menu frame at ${n.name} (goal ${i ? 10000 : 2000} ms)`, (r) => `${r.networks[i].ms.toFixed(0)} ms`]),
    // A screen that takes the 2x set may download three times the 1x budgets.
    ['pixel ratio 2: bytes before the first main-menu frame (goal 4608 KB)', (r) => kb(r.dense.before)],
    ['pixel ratio 2: bytes of the whole game (goal 12288 KB)', (r) => kb(r.dense.whole)],
    [`pixel ratio 2: first main-menu frame at ${Networks[0].name} (goal 3000 ms)`, (r) => `${r.dense.ms.toFixed(0)} ms`],
    ...Networks.map((n, i) => [`repeat visit at ${n.name} (goal 1000 ms)`, (r) => `${r.networks[i].repeat.toFixed(0)} ms`]),
    ['4-17 at 1280x720: frames/s, p99 frame', (r) => `${r.play.fps.toFixed(1)}, ${r.play.p99.toFixed(1)} ms`],
    ['4-17 at 1280x720, CPU 4x slower: frames/s, p99 frame', (r) => `${r.throttled.fps.toFixed(1)}, ${r.throttled.p99.toFixed(1)} ms`],
  ];
  console.log('Morva in the browser (headless Chromium, WebGL on SwiftShader; medians of ' + options.runs + ' fresh visits)');
  console.log(`| | ${builds.map((b) => b.name).join(' | ')} |`);
  console.log(`|---|${builds.map(() => '---').join('|')}|`);
  for (const [label, cell] of rows) console.log(`| ${label} | ${builds.map((b) => cell(b.result)).join(' | ')} |`);
}
