// Figures of the web build in headless Chromium, each beside its goal:
// download size, load to first picture (also on a throttled phone), idle
// CPU of the whole browser at the main menu, key and touch key to canvas,
// and the play loop's passes per second.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { launch, serve, settled } from './harness.mjs';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
// GLIMMORE_WEB_SITE: the folder to serve (default the published site).
const site = path.resolve(process.env.GLIMMORE_WEB_SITE || path.join(root, 'build-web/site'));
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'glimmore-bench-'));
const secs = Number(process.env.SECONDS_PER_RUN || 10);
// Idle is measured longer: the browser does some one-off work of its own
// (a collection, a compile) in the first half minute after a load.
const idleSecs = Number(process.env.IDLE_SECONDS || 60);
const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));
const rows = [];
const row = (figure, value, goal) => rows.push([figure, value, goal]);

const gz = (f) => zlib.gzipSync(fs.readFileSync(path.join(site, f)), { level: 9 }).length;
row('wasm size, gzip -9', `${(gz('glimmore.wasm') / 1024).toFixed(1)} KB`, '<= 200 KB');
row('js + html size, gzip -9', `${((gz('glimmore.js') + gz('index.html')) / 1024).toFixed(1)} KB`, '');

// CPU time (user + system) of a process and all its descendants, in ticks.
function treeTicks(pid) {
  const kids = {};
  for (const p of fs.readdirSync('/proc').filter((n) => /^\d+$/.test(n))) {
    try {
      const f = fs.readFileSync(`/proc/${p}/stat`, 'utf8').split(') ')[1].split(' ');
      (kids[f[1]] ||= []).push([p, Number(f[11]) + Number(f[12])]);
    } catch { /* gone */ }
  }
  let total = 0;
  const walk = (id) => (kids[id] || []).forEach(([p, t]) => { total += t; walk(p); });
  const own = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
  walk(String(pid));
  return total + Number(own[11]) + Number(own[12]);
}
const hz = Number(execFileSync('getconf', ['CLK_TCK']).toString());

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const gzServer = await serve(site, { gzip: true });
const gzUrl = `http://127.0.0.1:${gzServer.address().port}/`;
const browser = await launch(work);
const pid = browser.process().pid;
// The whole browser's CPU over `n` seconds, in per cent of a core.
const cpu = async (n) => {
  const t0 = treeTicks(pid), w0 = performance.now();
  await sleep(n * 1000);
  return ((treeTicks(pid) - t0) / hz / ((performance.now() - w0) / 1000)) * 100;
};
try {
  const page = await browser.newPage();
  // The same browser with a blank page: what the program's idle adds to.
  await page.goto('about:blank');
  await sleep(2000);
  row(`idle CPU, blank page, whole browser (${idleSecs} s)`, `${(await cpu(idleSecs)).toFixed(2)} %`, 'baseline');
  const loads = [];
  for (let i = 0; i < 5; ++i) {
    await page.goto(url);
    await page.waitForFunction(() => window.glimFirstPicture > 0, { timeout: 20000 });
    loads.push(await page.evaluate(() => window.glimFirstPicture));
  }
  loads.sort((a, b) => a - b);
  row('load to first picture (median of 5, served locally)', `${loads[2].toFixed(0)} ms`, '<= 150 ms');


  await settled(page);
  row(`idle CPU at the main menu, whole browser (${idleSecs} s from its first picture)`,
      `${(await cpu(idleSecs)).toFixed(2)} %`, '<= 1 % of a core');

  // Key to canvas: from the key event to the next picture put on the canvas.
  const lat = [];
  for (let i = 0; i < 10; ++i) {
    await page.evaluate(() => {
      window.glimLatency = null;
      const before = window.glimPresents;
      const t = performance.now();
      const check = () => {
        if (window.glimPresents !== before) window.glimLatency = performance.now() - t;
        else requestAnimationFrame(check);
      };
      document.addEventListener('keydown', () => requestAnimationFrame(check), { once: true });
    });
    await page.keyboard.press(i % 2 ? 'ArrowUp' : 'ArrowDown');
    await page.waitForFunction(() => window.glimLatency !== null, { timeout: 5000 });
    lat.push(await page.evaluate(() => window.glimLatency));
    await sleep(200);
  }
  lat.sort((a, b) => a - b);
  row('key to canvas (median of 10 menu moves)', `${lat[5].toFixed(1)} ms`, '<= 16.7 ms (one frame)');

  // A touch key to the canvas: from the key bar's Down (a tap) to the next
  // picture put on the canvas.
  if (!(await page.evaluate(() => document.body.classList.contains('touch-keys')))) await page.click('#keys-toggle');
  const touch = [];
  for (let i = 0; i < 10; ++i) {
    const code = i % 2 ? 'ArrowUp' : 'ArrowDown';
    await page.evaluate((c) => {
      window.glimLatency = null;
      const b = document.querySelector(`#keys button[data-code="${c}"]`);
      b.addEventListener('pointerdown', () => {
        const before = window.glimPresents, t = performance.now();
        const check = () => {
          if (window.glimPresents !== before) window.glimLatency = performance.now() - t;
          else requestAnimationFrame(check);
        };
        requestAnimationFrame(check);
      }, { once: true, capture: true });
    }, code);
    const box = await (await page.$(`#keys button[data-code="${code}"]`)).boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    await page.waitForFunction(() => window.glimLatency !== null, { timeout: 5000 });
    touch.push(await page.evaluate(() => window.glimLatency));
    await sleep(200);
  }
  touch.sort((a, b) => a - b);
  row('touch key to canvas (median of 10 menu moves by the key bar)', `${touch[5].toFixed(1)} ms`, '<= 16.7 ms (one frame)');

  // The play loop: the sample game started, then its ticks counted.
  await page.keyboard.press('Enter');
  await settled(page, 200);
  await page.keyboard.press('Space');
  await settled(page, 200);
  const k0 = await page.evaluate(() => [Module.glimTicks, performance.now()]);
  await sleep(secs * 1000);
  const k1 = await page.evaluate(() => [Module.glimTicks, performance.now()]);
  const pps = ((k1[0] - k0[0]) * 1000) / (k1[1] - k0[1]);
  row('play-loop passes per second (tick rate 500)', pps.toFixed(1), '500, as the native build');

  // Load to first picture on a slow phone: the CPU 4 times slower,
  // 1.6 Mbit/s with a 150 ms round trip, nothing cached and no service
  // worker. Measured last: the page closed at its end takes its
  // process's CPU time out of the whole browser's.
  {
    const slow = await browser.newPage();
    const cdp = await slow.target().createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    await cdp.send('Network.setBypassServiceWorker', { bypass: true });
    await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 150,
      downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 });
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    for (const [how, at] of [['served gzip', gzUrl], ['served uncompressed', url]]) {
      const slowLoads = [];
      for (let i = 0; i < 3; ++i) {
        await slow.goto(at);
        await slow.waitForFunction(() => window.glimFirstPicture > 0, { timeout: 60000 });
        slowLoads.push(await slow.evaluate(() => window.glimFirstPicture));
      }
      slowLoads.sort((a, b) => a - b);
      row(`load to first picture, CPU 4x slower, 1.6 Mbit/s, 150 ms round trip, ${how} (median of 3)`,
          `${slowLoads[1].toFixed(0)} ms`, how === 'served gzip' ? '<= 2000 ms' : '');
    }
    await slow.close();
  }
} finally {
  await browser.close();
  server.close();
  gzServer.close();
  fs.rmSync(work, { recursive: true, force: true });
}
const w = [0, 1, 2].map((i) => Math.max(...rows.map((r) => r[i].length)));
for (const r of [['figure', 'value', 'goal'], ...rows])
  console.log(r.map((c, i) => c.padEnd(w[i])).join(' | '));
