// web/serve on its own: malformed paths are answered 400, idle connections are closed after the
// idle timeout, and the server's threads stay bounded however many connections sit idle.
//
//   node web/test/serve-test.mjs
import { mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { check, checks, sleep, startServer, stopByPid } from './harness.mjs';

const kIdleSeconds = 1;
const kThreads = 4;

// Sends raw bytes on a fresh connection; resolves to what came back before the server closed
// it (or '' after `waitMs` without an answer) and how long the connection lived.
function exchange(port, bytes, waitMs = 5000) {
  return new Promise((resolve) => {
    const started = Date.now();
    const socket = connect(port, '127.0.0.1');
    let answer = '';
    const timer = setTimeout(() => socket.destroy(), waitMs);
    socket.on('connect', () => { if (bytes.length) socket.write(bytes); });
    socket.on('data', (chunk) => { answer += chunk.toString('latin1'); });
    socket.on('error', () => {});
    socket.on('close', () => {
      clearTimeout(timer);
      resolve({ answer, livedMs: Date.now() - started });
    });
  });
}

const request = (target) => Buffer.concat([
  Buffer.from('GET '), Buffer.isBuffer(target) ? target : Buffer.from(target, 'latin1'),
  Buffer.from(' HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n'),
]);
const status = (answer) => (answer.match(/^HTTP\/1\.[01] (\d{3})/) || [])[1] || 'no answer';

const threadsOf = (pid) => readdirSync(`/proc/${pid}/task`).length;

const site = mkdtempSync(join(tmpdir(), 'morva-serve-'));
writeFileSync(join(site, 'index.html'), '<!doctype html><title>t</title>');
writeFileSync(join(site, 'caf\u00e9.txt'), 'ok');
const server = await startServer(site, ['--idle-timeout', String(kIdleSeconds), '--threads', String(kThreads)]);
try {
  const cases = [
    ['/index.html', '200'],
    ['/caf%C3%A9.txt', '200'],
    ['/missing.html', '404'],
    ['/index.html%00.evil', '400'],
    [Buffer.from('/index\u0000.html', 'latin1'), '400'],
    ['/%0a', '400'],
    ['/%zz', '400'],
    ['/index.html%', '400'],
    ['/%4', '400'],
    ['/%ff%fe', '400'],
    ['/%C3', '400'],
    [Buffer.from([0x2f, 0xc3, 0x28]), '400'],
    ['/index.html?q=%zz', '200'],
  ];
  for (const [target, expected] of cases) {
    const { answer } = await exchange(server.port, request(target));
    check(status(answer) === expected, `GET ${JSON.stringify(target.toString('latin1'))} is answered ${expected}`,
          status(answer));
  }

  // A connection that never sends a request (as a browser's preconnected sockets), and one
  // that stops half-way through its request line.
  for (const [what, bytes] of [['a silent connection', ''], ['a request cut short', 'GET /index.ht']]) {
    const { answer, livedMs } = await exchange(server.port, Buffer.from(bytes), 10000);
    check(answer === '' && livedMs < (kIdleSeconds + 2) * 1000, `${what} is closed after the idle timeout`,
          `${livedMs} ms`);
  }

  // Many idle connections at once: the threads stay within the bound, and a request behind
  // them is answered once the idle ones have been closed.
  const before = threadsOf(server.pid);
  const idle = [];
  for (let i = 0; i < 16; ++i) idle.push(exchange(server.port, Buffer.alloc(0), 15000));
  await sleep(300);
  const during = threadsOf(server.pid);
  check(during <= before + kThreads, 'sixteen idle connections hold no more threads than the bound',
        `${before} threads before, ${during} during`);
  const behind = await exchange(server.port, request('/index.html'), 30000);
  check(status(behind.answer) === '200', 'a request behind the idle connections is answered', status(behind.answer));
  await Promise.all(idle);
  await sleep(300);
  check(threadsOf(server.pid) <= before, 'their threads end with them', `${threadsOf(server.pid)} threads after`);
} finally {
  await stopByPid(server.pid, 'the server');
  rmSync(site, { recursive: true, force: true });
}
console.log(`serve test: ${checks.passed} passed, ${checks.failed} failed`);
process.exit(checks.failed === 0 ? 0 : 1);
