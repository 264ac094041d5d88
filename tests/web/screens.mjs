// The page's screens against the native program's: colour numbers of the
// canvas and of the native headless screenshots, and key scripts played on
// both. Shared by the page tests.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { settled } from './harness.mjs';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const nativeBin = path.join(root, 'build/glimmore');

const PALETTE = [
  [0, 0, 0], [0, 0, 170], [0, 170, 0], [0, 170, 170], [170, 0, 0], [170, 0, 170], [170, 85, 0],
  [170, 170, 170], [85, 85, 85], [85, 85, 255], [85, 255, 85], [85, 255, 255], [255, 85, 85],
  [255, 85, 255], [255, 255, 85], [255, 255, 255],
];

// The colour numbers of an indexed 640 x 480 PNG (filter type 0 rows, as
// the program writes them).
export function pngIndices(file) {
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
export function nativeShots(script, shots, dir, { game, seed } = {}) {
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
export async function canvasIndices(page) {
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

export function assertSameScreen(got, want, what) {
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
export async function pressScript(page, script, onShot) {
  const names = { Enter: 'Enter', Space: 'Space', Del: 'Delete', Down: 'ArrowDown', Up: 'ArrowUp',
                  Left: 'ArrowLeft', Right: 'ArrowRight', Esc: 'Escape', F5: 'F5', F10: 'F10' };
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

// Plays a key script on the page and natively (in the folder dir, named
// for the case); every shot must match.
export async function samePictures(page, script, dir, native = {}) {
  const what = path.basename(dir);
  const shots = [...script.matchAll(/<shot (\w+)>/g)].map((m) => m[1]);
  const want = nativeShots(script, shots, dir, native);
  await pressScript(page, script, async (name) => {
    await settled(page);
    if (process.env.GLIMMORE_WEB_SHOTS)
      await page.screenshot({ path: path.join(process.env.GLIMMORE_WEB_SHOTS, `${what}-${name}.png`) });
    assertSameScreen(await canvasIndices(page), want[name], `${what}: ${name}`);
  });
}

// The page's play loop runs on real time and the native one on virtual
// time, so the two take different numbers of ticks, and each tick draws from
// the random generator (a wandering enemy's turn). A seed alone cannot line
// the draws up; the game played here therefore has nothing that a draw
// changes: the sample game with its wanderers kept in place, and commands
// that draw nothing (look, save; a step would draw the hunger chance).
// Written to dat (work holds its JSON).
export function stillSampleGame(work, dat) {
  const game = JSON.parse(fs.readFileSync(path.join(root, 'games/sample/game.json'), 'utf8'));
  for (const e of game.enemies) delete e.moves;
  const json = path.join(work, 'still.json');
  fs.writeFileSync(json, JSON.stringify(game));
  execFileSync(path.join(root, 'build/glimmore-tool'), ['import', json, '-o', dat], { stdio: 'pipe' });
  return dat;
}
