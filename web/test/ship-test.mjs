// The published page in the real browser: the loading screen under a throttled network, the
// offline start from the service worker, a dense screen's page taking the 2x pictures only, and a
// new build taking over on reload.
//
//   node web/test/ship-test.mjs [--site build-web/site]
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { execFileSync } from 'node:child_process';
import { parseArgs } from 'node:util';

import { defaultSite, launchChromium, repoRoot, sleep, startServer, stopByPid, stopChromium } from './harness.mjs';

const { values: options } = parseArgs({ options: { site: { type: 'string', default: defaultSite } } });

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

// (The state is read only once the game has drawn: before, its functions exist but not its runtime.)
async function mainMenu(page, timeout = 60000) {
  await page.waitForFunction(() => window.morvaFirstFrameMs && window.morvaState().scene === 1,
    { timeout, polling: 50 });
}

// Chrome's own throttling of the page's requests: bits per second and the round trip's delay.
async function throttle(page, bitsPerSecond, latencyMs) {
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: latencyMs, downloadThroughput: bitsPerSecond / 8, uploadThroughput: bitsPerSecond / 8,
  });
  return cdp;
}

async function loadingBarMoves(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 960, height: 540 });
  await throttle(page, 1.6e6, 150);
  // What the loading screen shows, sampled by the page itself every 100 ms until the first frame.
  await page.evaluateOnNewDocument(() => {
    window.morvaLoadingSamples = [];
    const sample = () => {
      const screen = document.getElementById('loading');
      if (screen) {
        const fill = screen.querySelector('.fill');
        window.morvaLoadingSamples.push({
          at: performance.now(), shown: !screen.hidden && screen.getBoundingClientRect().height > 0,
          width: fill ? fill.getBoundingClientRect().width : 0,
          name: screen.textContent.trim(),
        });
      }
      if (!window.morvaFirstFrameMs) setTimeout(sample, 100);
    };
    document.addEventListener('DOMContentLoaded', sample);
  });
  await page.goto(url);
  await mainMenu(page, 120000);
  const samples = await page.evaluate(() => window.morvaLoadingSamples);
  const paint = await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0]?.startTime);
  const first = samples[0];
  check(first && first.shown && first.name === 'MORVA', 'the loading screen shows the game\'s name from the first sample');
  check(paint !== undefined && paint < 500 + 2 * 150, `the page paints within 0.5 s of its bytes arriving (${paint?.toFixed(0)} ms at 150 ms round trips)`);
  const widths = samples.filter((s) => s.shown).map((s) => s.width);
  const distinct = new Set(widths.map((w) => Math.round(w))).size;
  check(distinct >= 5, `the bar advances while the game downloads (${distinct} different widths)`);
  check(widths.every((w, i) => i === 0 || w >= widths[i - 1]), 'the bar never goes back');
  const hidden = await page.evaluate(() => document.getElementById('loading').hidden);
  check(hidden, 'the loading screen is gone once the menu is up');

  // The rest of the game is still on its way (a megabyte at 1.6 Mbit/s): the menu's play button
  // waits for it behind the bar instead of opening a scene without its pictures.
  await sleep(1500);
  const early = await page.evaluate(() => window.morvaComplete);
  await page.mouse.click(830, 540 - 150);
  await sleep(600);
  const held = await page.evaluate(() => ({
    scene: window.morvaState().scene, bar: !document.getElementById('loading').hidden,
  }));
  check(early === false && held.scene === 1 && held.bar,
    `a tap before the rest of the game is in stays on the menu and shows the bar (scene ${held.scene}, bar ${held.bar})`);
  await page.waitForFunction(() => window.morvaComplete, { timeout: 60000 });
  await page.mouse.click(830, 540 - 150);
  await page.waitForFunction(() => window.morvaState().scene === 2, { timeout: 10000 }).catch(() => {});
  const after = await page.evaluate(() => ({
    scene: window.morvaState().scene, bar: !document.getElementById('loading').hidden,
  }));
  check(after.scene === 2 && !after.bar, `once it is in, the same tap opens the chapter select (scene ${after.scene})`);
  await context.close();
}

// Offline for real: the page's network is switched off and the server is gone (the page's offline
// switch does not reach the service worker's own requests).
async function playsOffline(browser) {
  const server = await startServer(options.site);
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport({ width: 960, height: 540 });
    await page.goto(server.url);
    await mainMenu(page);
    await page.waitForFunction(() => window.morvaComplete, { timeout: 60000 });
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(async () => {
      const keys = await caches.keys();
      if (keys.length !== 1) return false;
      const kept = await (await caches.open(keys[0])).keys();
      const set = window.morvaBuild.sets.find((s) => s.scale === Module.morvaPictureSet);
      return kept.length === window.morvaBuild.cached.length + set.cached.length;
    }, { timeout: 60000, polling: 200 });
    // The worker takes the page over once it is active.
    await page.waitForFunction(() => navigator.serviceWorker.controller, { timeout: 20000 });
    await stopByPid(server.pid, 'the server');
    await page.setOfflineMode(true);
    await page.reload();
    await mainMenu(page);
    await page.waitForFunction(() => window.morvaComplete, { timeout: 20000 });
    const started = await page.evaluate(() => window.morvaFirstFrameMs);
    check(true, `offline, the reload reaches the main menu from the service worker (${started.toFixed(0)} ms)`);
    // The files of play came from the cache too: a chapter select needs them.
    const missing = await page.evaluate(() => {
      const FS = Module.FS;
      return ['0001.png', '1.png', 'androidMusic/gw1.ogg'].filter((f) => !FS.analyzePath('/assets/' + f).exists);
    });
    check(missing.length === 0, `offline, the files that arrive after the menu are there (${missing.join(', ') || 'all'})`);
  } finally {
    await context.close();
    await stopByPid(server.pid, 'the server');
  }
}

// A second build of the same game: the same files with a different page script.
function secondBuild(into) {
  const page = mkdtempSync(join(tmpdir(), 'morva-page-'));
  cpSync(join(repoRoot, 'web'), page, { recursive: true, filter: (f) => !f.includes('node_modules') });
  writeFileSync(join(page, 'boot.js'), readFileSync(join(page, 'boot.js'), 'utf8') + '\n// the second build\n');
  execFileSync(join(repoRoot, 'web', 'package-site'), [
    '--link', join(repoRoot, 'build-web', 'link'), '--assets', join(repoRoot, 'build', 'web-assets'),
    '--icons', join(repoRoot, 'build', 'assets', 'web-icons'),
    '--page-pictures', join(repoRoot, 'build', 'assets', 'page'), '--page', page, '--out', into,
    '--file-packager', '/usr/share/emscripten/tools/file_packager.py',
    ...packagesOf(options.site).flatMap((p) => ['--package', p]),
  ]);
  rmSync(page, { recursive: true, force: true });
}

// The packages of a built site, as package-site takes them (the 1x set's: the others follow them).
function packagesOf(site) {
  const html = readFileSync(join(site, 'index.html'), 'utf8');
  const { packages } = JSON.parse(html.match(/var morvaBuild = (\{.*?\});<\/script>/)[1]).sets[0];
  return packages.map((p, i) => `${p.name}=${i === packages.length - 1 ? '*' : p.files.join(',')}`);
}

// At a device pixel ratio of 2 the page downloads the 2x set's packages and none of the 1x set's,
// every picture the game holds is a 2x one, and the service worker keeps that set alone.
async function densePageTakesTheDenserSet(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport({ width: 960, height: 540, deviceScaleFactor: 2 });
    const fetched = [];
    page.on('request', (request) => fetched.push(request.url().split('/').pop()));
    await page.goto(url);
    await mainMenu(page);
    await page.waitForFunction(() => window.morvaComplete, { timeout: 60000 });
    const { sets, set, textures } = await page.evaluate(() => ({
      sets: window.morvaBuild.sets, set: Module.morvaPictureSet, textures: window.morvaState().texturePictures,
    }));
    const packagesOfSet = (scale) => sets.find((s) => s.scale === scale).packages.map((p) => p.data);
    const dense = packagesOfSet(2), plain = packagesOfSet(1);
    check(set === 2 && dense.every((d) => fetched.includes(d)) && !plain.some((d) => fetched.includes(d)),
      `at pixel ratio 2 the page fetches the 2x packages (${dense.join(', ')}) and no 1x one`);
    const notDense = textures.filter((t) => t.texelScale !== 2).map((t) => t.file);
    check(textures.length > 0 && notDense.length === 0,
      `every picture the game holds there is a 2x one (${textures.length} pictures; not: ${notDense.join(', ') || 'none'})`);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const kept = await page.waitForFunction(async () => {
      const keys = await caches.keys();
      if (keys.length !== 1) return false;
      const names = (await (await caches.open(keys[0])).keys()).map((r) => r.url.split('/').pop());
      const set = window.morvaBuild.sets.find((s) => s.scale === 2);
      return names.length === window.morvaBuild.cached.length + set.cached.length && names;
    }, { timeout: 60000, polling: 200 }).then((handle) => handle.jsonValue()).catch(() => []);
    check(dense.every((d) => kept.includes(d)) && !plain.some((d) => kept.includes(d)),
      `the service worker keeps the 2x packages and none of the 1x ones (${kept.length} files)`);
  } finally {
    await context.close();
  }
}

async function newBuildTakesOver(browser) {
  const folder = mkdtempSync(join(tmpdir(), 'morva-site-'));
  cpSync(options.site, folder, { recursive: true });
  const server = await startServer(folder);
  try {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(server.url);
    await mainMenu(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const before = await page.evaluate(() => window.morvaBuild.version);

    const next = mkdtempSync(join(tmpdir(), 'morva-next-'));
    secondBuild(next);
    rmSync(folder, { recursive: true, force: true });
    cpSync(next, folder, { recursive: true });
    const version = JSON.parse(readFileSync(join(next, 'index.html'), 'utf8').match(/var morvaBuild = (\{.*?\});<\/script>/)[1]).version;
    rmSync(next, { recursive: true, force: true });

    await page.reload();
    await mainMenu(page);
    const after = await page.evaluate(() => ({
      version: window.morvaBuild.version,
      scripts: [...document.scripts].map((s) => s.src.split('/').pop()).filter(Boolean),
    }));
    check(before !== version && after.version === version, `the reload runs the new build (${before} -> ${after.version})`);
    const served = new Set(readFileSync(join(folder, 'index.html'), 'utf8').match(/[\w-]+\.[0-9a-f]{10}\.js/g));
    check(after.scripts.every((s) => served.has(s)), 'every script of the page is the new build\'s');
    await context.close();
  } finally {
    await stopByPid(server.pid, 'the second server');
    rmSync(folder, { recursive: true, force: true });
  }
}

const server = await startServer(options.site);
let chromium = null;
try {
  chromium = await launchChromium();
  await loadingBarMoves(chromium.browser, server.url);
  await playsOffline(chromium.browser);
  await densePageTakesTheDenserSet(chromium.browser, server.url);
  await newBuildTakesOver(chromium.browser);
} catch (error) {
  failures.push(String(error.stack || error));
  console.log('FAIL', error);
} finally {
  await stopChromium(chromium);
  await stopByPid(server.pid, 'the server');
}
if (failures.length) {
  console.log(`${failures.length} failed`);
  process.exit(1);
}
console.log('all passed');
