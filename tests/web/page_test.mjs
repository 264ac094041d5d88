// The web build in headless Chromium, against the native program: the
// page's canvas must show the very pixels of the native headless
// screenshots after the same keys. Run by scripts/test-web.sh.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { launch, serve, settled } from './harness.mjs';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
// GLIMMORE_WEB_SITE: the folder to serve (default the published site).
const site = path.resolve(process.env.GLIMMORE_WEB_SITE || path.join(root, 'build-web/site'));
const nativeBin = path.join(root, 'build/glimmore');
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'glimmore-web-'));

const PALETTE = [
  [0, 0, 0], [0, 0, 170], [0, 170, 0], [0, 170, 170], [170, 0, 0], [170, 0, 170], [170, 85, 0],
  [170, 170, 170], [85, 85, 85], [85, 85, 255], [85, 255, 85], [85, 255, 255], [255, 85, 85],
  [255, 85, 255], [255, 255, 85], [255, 255, 255],
];

// The colour numbers of an indexed 640 x 480 PNG (filter type 0 rows, as
// the program writes them).
function pngIndices(file) {
  const d = fs.readFileSync(file);
  const parts = [];
  for (let i = 8; i < d.length;) {
    const n = d.readUInt32BE(i);
    if (d.toString('latin1', i + 4, i + 8) === 'IDAT') parts.push(d.subarray(i + 8, i + 8 + n));
    i += 12 + n;
  }
  const raw = zlib.inflateSync(Buffer.concat(parts));
  const out = new Uint8Array(640 * 480);
  for (let y = 0; y < 480; ++y) {
    assert.equal(raw[y * 641], 0, 'unfiltered rows');
    out.set(raw.subarray(y * 641 + 1, y * 641 + 641), y * 640);
  }
  return out;
}

// The native program's screenshots after a key script, by shot name. The
// game is the built-in sample, or the data file `game` when given.
function nativeShots(script, shots, dir, { game, seed } = {}) {
  fs.mkdirSync(path.join(dir, 'game'), { recursive: true });
  const keys = path.join(dir, 'keys.txt');
  fs.writeFileSync(keys, script.replace(/<shot (\w+)>/g, (_, n) => `<shot ${dir}/${n}.png>`));
  const args = ['--headless', '--dir', path.join(dir, 'game'), '--keys', keys];
  if (game) fs.copyFileSync(game, path.join(dir, 'game/glimmore.dat'));
  else args.push('--sample');
  if (seed !== undefined) args.push('--seed', String(seed));
  execFileSync(nativeBin, args, { cwd: dir, stdio: 'pipe' });
  return Object.fromEntries(shots.map((s) => [s, pngIndices(path.join(dir, s + '.png'))]));
}

// The canvas as colour numbers; -1 for a colour outside the palette.
async function canvasIndices(page) {
  const rgba = await page.evaluate(() => {
    const c = document.getElementById('screen');
    return Array.from(c.getContext('2d').getImageData(0, 0, 640, 480).data);
  });
  const out = new Int8Array(640 * 480);
  for (let i = 0; i < out.length; ++i) {
    const [r, g, b] = rgba.slice(i * 4, i * 4 + 3);
    out[i] = PALETTE.findIndex((p) => p[0] === r && p[1] === g && p[2] === b);
  }
  return out;
}

function assertSameScreen(got, want, what) {
  let differ = 0, first = -1;
  for (let i = 0; i < want.length; ++i)
    if (got[i] !== want[i]) {
      if (first < 0) first = i;
      ++differ;
    }
  assert.equal(differ, 0, `${what}: ${differ} pixels differ, first at (${first % 640}, ${
                 Math.floor(first / 640)}): page ${got[first]}, native ${want[first]}`);
}


// Presses the keys of a key script (the subset the tests use) on the page,
// by physical key as a keyboard would; <shot NAME> calls onShot(NAME).
async function pressScript(page, script, onShot) {
  const names = { Enter: 'Enter', Space: 'Space', Del: 'Delete', Down: 'ArrowDown', Up: 'ArrowUp',
                  Left: 'ArrowLeft', Right: 'ArrowRight', Esc: 'Escape', F10: 'F10' };
  for (const m of script.matchAll(/<(\w+)(?: (\w+))?>|(.)/g)) {
    if (m[1] === 'shot') await onShot(m[2]);
    else if (m[1] === 'wait') await new Promise((ok) => setTimeout(ok, Number(m[2])));
    else if (m[1]) await page.keyboard.press(names[m[1]]);
    else if (/[A-Z]/.test(m[3])) {
      await page.keyboard.down('ShiftLeft');
      await page.keyboard.press('Key' + m[3]);
      await page.keyboard.up('ShiftLeft');
    } else await page.keyboard.press('Key' + m[3].toUpperCase());
    // Keys pressed while the program is still drawing may be flushed, as
    // on a PC: each waits for the screen to rest.
    await settled(page, 100);
  }
}

// Plays a key script on the page and natively; every shot must match.
async function samePictures(page, script, what, native = {}) {
  const shots = [...script.matchAll(/<shot (\w+)>/g)].map((m) => m[1]);
  const want = nativeShots(script, shots, path.join(work, what), native);
  await pressScript(page, script, async (name) => {
    await settled(page);
    if (process.env.GLIMMORE_WEB_SHOTS)
      await page.screenshot({ path: path.join(process.env.GLIMMORE_WEB_SHOTS, `${what}-${name}.png`) });
    assertSameScreen(await canvasIndices(page), want[name], `${what}: ${name}`);
  });
}

// The browser saves downloads into this folder (set at its start).
const downloads = path.join(work, 'downloads');

// Waits for the browser to have saved the download `name`; its bytes.
async function downloaded(name) {
  const file = path.join(downloads, name);
  for (let i = 0; i < 200 && !fs.existsSync(file); ++i) await new Promise((ok) => setTimeout(ok, 50));
  assert.ok(fs.existsSync(file), `${name} was downloaded`);
  return fs.readFileSync(file);
}

async function fileOnPage(page, name) {
  return Buffer.from(await page.evaluate((n) => Array.from(FS.readFile(n)), name));
}

const tests = [];
const test = (name, fn) => tests.push({ name, fn });

// F12 saves the screen as a download: an indexed PNG, as the native
// program's screenshots are.
test('the main menu shows the same pixels as the native program, also in an F12 screenshot',
     async ({ browser, url }) => {
  const want = nativeShots('<shot menu>', ['menu'], path.join(work, 'menu'));
  const page = await browser.newPage();
  await page.goto(url);
  await settled(page);
  assertSameScreen(await canvasIndices(page), want.menu, 'main menu');
  await page.keyboard.press('F12');
  const shot = path.join(work, 'menu-f12.png');
  fs.writeFileSync(shot, await downloaded('shot0001.png'));
  assertSameScreen(pngIndices(shot), want.menu, 'F12 screenshot');
  await page.close();
});

// The page's play loop runs on real time and the native one on virtual
// time, so the two take different numbers of ticks, and each tick draws from
// the random generator (a wandering enemy's turn). A seed alone cannot line
// the draws up; the game played here therefore has nothing that a draw
// changes: the sample game with its wanderers kept in place, published
// beside the page and opened by ?game=, and commands that draw nothing
// (look, save; a step would draw the hunger chance).
function stillSampleGame() {
  const game = JSON.parse(fs.readFileSync(path.join(root, 'games/sample/game.json'), 'utf8'));
  for (const e of game.enemies) delete e.moves;
  const json = path.join(work, 'still.json');
  fs.writeFileSync(json, JSON.stringify(game));
  const dat = path.join(work, 'site/still.dat');
  execFileSync(path.join(root, 'build/glimmore-tool'), ['import', json, '-o', dat], { stdio: 'pipe' });
  return dat;
}

// A look and a save: the play screens match, the save offered for download
// has the native save's bytes, and a reload finds it.
test('play, save, download and reload', async ({ browser, url }) => {
  const seed = 7;
  const game = stillSampleGame();
  const script = '<Enter><Space>qhk<Enter><shot looked>wjwkd<Enter><Del>HERO<Enter><shot saved>';
  const page = await browser.newPage();
  await page.goto(`${url}?game=still.dat&seed=${seed}`);
  await settled(page);
  await samePictures(page, script, 'play', { game, seed });
  const native = fs.readFileSync(path.join(work, 'play/game/HERO.SAV'));
  await page.waitForFunction(() => window.glimSaved > 0, { timeout: 10000 });
  await page.click('#download');
  const links = await page.$$eval('#files a', (as) => as.map((a) => a.download));
  assert.deepEqual(links.map((n) => n.toUpperCase()).sort(), ['GLIMMORE.DAT', 'HERO.SAV']);
  await page.click('#files a[download="HERO.SAV"]');
  const saved = await downloaded('HERO.SAV');
  assert.equal(saved.length, 3178);
  assert.ok(saved.equals(native), 'the downloaded save is the native save');
  await page.reload();
  await settled(page);
  assert.ok((await fileOnPage(page, '/glimmore/link-still.dat/HERO.SAV')).equals(native),
            'the save survives a reload');
  await page.close();
});

test('an editor screen shows the same pixels as the native program', async ({ browser, url }) => {
  const page = await browser.newPage();
  await page.goto(url);
  await settled(page);
  await samePictures(page, '<Down><Enter><wait 200><Enter><wait 500><shot editor>', 'editor');
  await page.close();
});

// The page is served from a copy of the site, so a test can publish a game
// beside it.
const served = path.join(work, 'site');
fs.mkdirSync(served);
for (const f of fs.readdirSync(site)) fs.copyFileSync(path.join(site, f), path.join(served, f));
const server = await serve(served);
const url = `http://127.0.0.1:${server.address().port}/`;
let browser;
try {
  browser = await launch(work);
} catch (e) {
  // Said apart from a failed test, so the caller may start it once more.
  console.log(`not ok - the browser did not start: ${e.message}`);
  server.close();
  fs.rmSync(work, { recursive: true, force: true });
  process.exit(3);
}
let failed = 0;
try {
  fs.mkdirSync(downloads);
  const cdp = await browser.target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  for (const t of tests) {
    try {
      await t.fn({ browser, url });
      console.log(`ok - ${t.name}`);
    } catch (e) {
      ++failed;
      console.log(`not ok - ${t.name}\n  ${String(e.stack || e).split('\n').join('\n  ')}`);
    }
  }
} finally {
  await browser.close();
  server.close();
  fs.rmSync(work, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
