// What the browser test and the benchmark share: the local server, Debian's Chromium under
// puppeteer-core, the sound probe, and reading pictures.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { PNG } from 'pngjs';
import puppeteer from 'puppeteer-core';

export const repoRoot = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const defaultSite = join(repoRoot, 'build-web', 'site');
export const chromiumPath = process.env.MORVA_CHROMIUM || '/usr/bin/chromium';

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A test's checks, each printed as it is made; `checks` counts them.
export const checks = { passed: 0, failed: 0 };
export function check(ok, what, detail = '') {
  if (ok) ++checks.passed;
  else ++checks.failed;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ` (${detail})` : ''}`);
  return ok;
}

// Starts web/serve on a free port of 127.0.0.1 (with any further options); resolves to
// { url, port, pid }.
export function startServer(site, options = []) {
  const child = spawn(join(repoRoot, 'web', 'serve'), ['--port', '0', '--dir', site, '--quiet', ...options], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  return new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error('the server did not start')), 10000);
    child.on('exit', (code) => reject(new Error(`the server ended (${code})`)));
    child.stdout.on('data', (chunk) => {
      text += chunk;
      const found = text.match(/http:\/\/127\.0\.0\.1:(\d+)\//);
      if (found) {
        clearTimeout(timer);
        resolve({ url: found[0], port: Number(found[1]), pid: child.pid });
      }
    });
  });
}

// Debian's Chromium, headless with WebGL on SwiftShader, a fresh profile and nothing of its own
// on the network. Sound stays blocked until a gesture, as for a visitor. Resolves to
// { browser, pid, profile }.
export async function launchChromium() {
  const profile = mkdtempSync(join(tmpdir(), 'morva-chromium-'));
  const args = [
    '--enable-unsafe-swiftshader',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
    '--autoplay-policy=user-gesture-required',
  ];
  // Chromium's sandbox cannot start as root; anyone else keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: chromiumPath,
    headless: true, // Chromium's new headless mode (--headless=new)
    userDataDir: profile,
    args,
    protocolTimeout: 60000,
  });
  return { browser, pid: browser.process().pid, profile };
}

// Ends a process we started by its id, and waits until it is gone.
export async function stopByPid(pid, name) {
  if (!pid) return;
  const alive = () => {
    try {
      process.kill(pid, 0);
      return true;
    } catch {
      return false;
    }
  };
  if (!alive()) return;
  process.kill(pid, 'SIGTERM');
  for (let i = 0; i < 50 && alive(); ++i) await sleep(100);
  if (alive()) {
    console.warn(`${name} (pid ${pid}) ignored SIGTERM; killing it`);
    process.kill(pid, 'SIGKILL');
  }
}

export async function stopChromium(chromium) {
  if (!chromium) return;
  await stopByPid(chromium.pid, 'chromium');
  rmSync(chromium.profile, { recursive: true, force: true });
}

// Installed before the page's scripts: every audio graph that reaches the speakers passes an
// analyser on the way, so a test can measure what is actually being played. Headless Chromium
// lets every page play sound at once; the probe applies the rule a browser has for a visitor
// (an audio context stays suspended until the page has had a click, touch or key) so the test
// sees what a visitor hears.
export async function probeSound(page) {
  await page.evaluateOnNewDocument(() => {
    // (Not navigator.userActivation: puppeteer's own evaluate calls count as activation.)
    let gestured = false;
    for (const type of ['mousedown', 'pointerdown', 'touchstart', 'keydown']) {
      window.addEventListener(type, (event) => { if (event.isTrusted) gestured = true; }, true);
    }
    const activated = () => gestured;
    const Native = window.AudioContext;
    const resume = Native.prototype.resume;
    Native.prototype.resume = function () {
      return activated() ? resume.call(this) : Promise.resolve();
    };
    window.AudioContext = window.webkitAudioContext = class extends Native {
      constructor(...options) {
        super(...options);
        if (!activated()) this.suspend();
      }
    };
    const taps = [];
    const connect = AudioNode.prototype.connect;
    AudioNode.prototype.connect = function (target, ...rest) {
      if (target instanceof AudioDestinationNode) {
        const analyser = this.context.createAnalyser();
        analyser.fftSize = 2048;
        connect.call(this, analyser);
        taps.push({ context: this.context, analyser });
      }
      return connect.call(this, target, ...rest);
    };
    // The loudest sample of the last 2048, and the state of every audio context.
    window.morvaSoundProbe = () => {
      let peak = 0;
      const data = new Float32Array(2048);
      for (const { analyser } of taps) {
        analyser.getFloatTimeDomainData(data);
        for (const v of data) peak = Math.max(peak, Math.abs(v));
      }
      return { peak, states: taps.map((t) => t.context.state) };
    };
  });
}

// The loudest peak over `ms` milliseconds of listening.
export async function listen(page, ms) {
  let peak = 0;
  let states = [];
  for (let waited = 0; waited < ms; waited += 100) {
    const probe = await page.evaluate(() => window.morvaSoundProbe());
    peak = Math.max(peak, probe.peak);
    states = probe.states;
    await sleep(100);
  }
  return { peak, states };
}

export function readPng(bytes) {
  return PNG.sync.read(Buffer.isBuffer(bytes) ? bytes : readFileSync(bytes));
}

// A picture as a small grid of mean colours (cells of `cell` pixels), for comparing scenes.
export function thumbnail(png, cell = 10) {
  const w = Math.floor(png.width / cell);
  const h = Math.floor(png.height / cell);
  const out = new Float64Array(w * h * 3);
  for (let y = 0; y < h * cell; ++y) {
    for (let x = 0; x < w * cell; ++x) {
      const from = (y * png.width + x) * 4;
      const to = (Math.floor(y / cell) * w + Math.floor(x / cell)) * 3;
      for (let c = 0; c < 3; ++c) out[to + c] += png.data[from + c] / (cell * cell);
    }
  }
  return { w, h, data: out };
}

// Mean difference of two thumbnails of the same size, 0 (equal) to 255.
export function difference(a, b) {
  if (a.w !== b.w || a.h !== b.h) return Infinity;
  let sum = 0;
  for (let i = 0; i < a.data.length; ++i) sum += Math.abs(a.data[i] - b.data[i]);
  return sum / a.data.length;
}

// A picture that shows something: its brightness varies and it has many colours.
export function showsSomething(png) {
  const colours = new Set();
  let sum = 0;
  let sumSquares = 0;
  const pixels = png.width * png.height;
  for (let i = 0; i < pixels; ++i) {
    const r = png.data[i * 4], g = png.data[i * 4 + 1], b = png.data[i * 4 + 2];
    const light = 0.299 * r + 0.587 * g + 0.114 * b;
    sum += light;
    sumSquares += light * light;
    if (colours.size < 1000) colours.add((r << 16) | (g << 8) | b);
  }
  const mean = sum / pixels;
  const spread = Math.sqrt(Math.max(0, sumSquares / pixels - mean * mean));
  return { spread, colours: colours.size, ok: spread > 10 && colours.size >= 200 };
}
