// Handing a game over, in headless Chromium: the one file glimmore-tool html
// writes (opened from file://), links made by the page and by glimmore-tool
// link, the messages when a link or the program cannot be read, the site
// kept for use offline and installable. Run by
// scripts/test-web.sh after page_test.mjs; prints the sizes it measured.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { runTests, serve, settled } from './harness.mjs';
import { assertSameScreen, canvasIndices, nativeShots, pressScript, samePictures, stillSampleGame } from './screens.mjs';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const site = path.join(root, 'build-web/site');
const tool = path.join(root, 'build/glimmore-tool');
const sample = path.join(root, 'build/games/sample/glimmore.dat');
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'glimmore-share-'));
const GAME_SIZE = 192000;

const runTool = (...args) => execFileSync(tool, args, { encoding: 'utf8', stdio: 'pipe' });
const fileUrl = (file) => 'file://' + file;

function singleFile(game, name) {
  const out = path.join(work, name + '.html');
  runTool('html', game, '--web', site, '-o', out);
  return out;
}

// A game with every cell of the map a place, each with a name and five
// lines of talk that repeat nothing: what a link must carry at its largest.
function denseGame() {
  const game = JSON.parse(fs.readFileSync(path.join(root, 'games/sample/game.json'), 'utf8'));
  let seed = 12345;
  const next = () => (seed = (Math.imul(seed, 1103515245) + 12345) >>> 0) >>> 8;
  const syllable = () => String.fromCharCode(0xac00 + (next() % 11172));
  const words = (n) => Array.from({ length: n }, syllable).join('');
  game.map = Array.from({ length: 20 }, () => '.'.repeat(20));
  game.places = [];
  for (let row = 1; row <= 20; ++row)
    for (let column = 1; column <= 20; ++column)
      game.places.push({ column, row, name: words(4), talk: Array.from({ length: 5 }, () => words(14)),
                         gain_money: next() % 500 });
  const json = path.join(work, 'dense.json');
  const dat = path.join(work, 'dense.dat');
  fs.writeFileSync(json, JSON.stringify(game));
  runTool('import', json, '-o', dat);
  return dat;
}

const fragmentOf = (link) => link.slice(link.indexOf('#g=') + 3);

async function open(browser, address) {
  const page = await browser.newPage();
  page.on('pageerror', (e) => console.log(`  (page error: ${e.message})`));
  await page.goto(address);
  return page;
}

// The folder the page plays in and the names in it, once it has started.
async function playedFolder(page) {
  await settled(page);
  return page.evaluate(() => ({
    folder,
    names: FS.readdir(folder).filter((n) => n[0] !== '.').sort(),
    game: FS.readdir(folder).includes('glimmore.dat') ? Array.from(FS.readFile(folder + '/glimmore.dat')) : null,
  }));
}

async function noticeOf(page) {
  await page.waitForFunction(() => window.glimNotice, { timeout: 10000 });
  return page.evaluate(() => window.glimNotice);
}

// The sizes measured, as comments in the output.
const measured = (text) => console.log(`# ${text}`);
const tests = [];
const test = (name, fn) => tests.push({ name, fn });

test('the one file from file:// shows the native main menu and plays a look, also from a web server',
     async ({ browser, url }) => {
  const still = stillSampleGame(work, path.join(work, 'still.dat'));
  const file = singleFile(still, 'still');
  const raw = fs.readFileSync(file);
  measured(`one file (sample game): ${raw.length} bytes, ${zlib.gzipSync(raw, { level: 9 }).length} gzip`);
  const want = nativeShots('<shot menu>', ['menu'], path.join(work, 'menu'), { game: still });
  const page = await open(browser, fileUrl(file) + '?seed=7');
  await settled(page);
  assertSameScreen(await canvasIndices(page), want.menu, 'main menu');
  await samePictures(page, '<Enter><Space>qhk<Enter><shot looked>', path.join(work, 'look'),
                     { game: still, seed: 7 });
  await page.close();
  const served = await open(browser, url + 'glimmore.html');
  await settled(served);
  assertSameScreen(await canvasIndices(served), want.menu, 'main menu of the one file on the site');
  await served.close();
});

// In Chromium every file:// page shares one storage: the folders keep the
// games apart.
test('two one-file games keep their saves apart, and a file opened again finds its own',
     async ({ browser }) => {
  const first = singleFile(stillSampleGame(work, path.join(work, 'still.dat')), 'first');
  const second = singleFile(sample, 'second');
  let page = await open(browser, fileUrl(first) + '?seed=7');
  await settled(page);
  await pressScript(page, '<Enter><Space>wjwkd<Enter><Del>HERO<Enter>', () => {});
  await page.waitForFunction(() => FS.readdir(folder).includes('HERO.SAV') && window.glimSaved > 0,
                             { timeout: 10000 });
  const firstFolder = (await playedFolder(page)).folder;
  await page.close();
  page = await open(browser, fileUrl(second));
  const other = await playedFolder(page);
  assert.notEqual(other.folder, firstFolder);
  assert.deepEqual(other.names, ['glimmore.dat']);
  assert.ok(Buffer.from(other.game).equals(fs.readFileSync(sample)), 'the second file plays its own game');
  await page.close();
  page = await open(browser, fileUrl(first));
  const again = await playedFolder(page);
  assert.equal(again.folder, firstFolder);
  assert.ok(again.names.includes('HERO.SAV'), 'the save is found again');
  await page.close();
  // A game opened from disk (게임 파일 열기 reloads with ?local=) is played,
  // not the one carried.
  page = await open(browser, fileUrl(first) + '?local=mine');
  assert.equal((await playedFolder(page)).folder, '/glimmore/mine');
  await page.close();
});

// The page's link and the tool's open the same game in the same folder,
// its bytes those of the data file.
test('a link made by the page and one made by glimmore-tool link open the same game',
     async ({ browser, url }) => {
  const dense = denseGame();
  for (const [name, game] of [['sample', sample], ['dense', dense]]) {
    const toolLink = runTool('link', game, '--base', url).trim();
    const page = await open(browser, url + '?local=' + name);
    await settled(page);
    // The page makes its link from the game in its folder.
    await page.evaluate((bytes) => FS.writeFile(folder + '/glimmore.dat', new Uint8Array(bytes)),
                        Array.from(fs.readFileSync(game)));
    await page.click('#make-link');
    await page.waitForFunction(() => window.glimLink, { timeout: 10000 });
    const pageLink = await page.evaluate(() => window.glimLink);
    await page.close();
    assert.ok(pageLink.startsWith(url + '#g='), pageLink.slice(0, 80));
    measured(`${name} game's link fragment: ${fragmentOf(toolLink).length} characters from glimmore-tool link, ` +
               `${fragmentOf(pageLink).length} from the page`);
    if (name === 'sample') {
      assert.ok(fragmentOf(toolLink).length <= 6000, 'the tool\'s sample link is at most 6,000 characters');
      assert.ok(fragmentOf(pageLink).length <= 7500, 'the page\'s sample link is at most 7,500 characters');
    }
    const opened = [];
    for (const link of [pageLink, toolLink]) {
      const p = await open(browser, link);
      opened.push(await playedFolder(p));
      await p.close();
    }
    for (const o of opened) assert.ok(Buffer.from(o.game).equals(fs.readFileSync(game)), `${name}: the game's bytes`);
    assert.equal(opened[0].folder, opened[1].folder, `${name}: one folder for the game`);
  }
});

// A fragment that is not a game: the message on the page, the program not
// started, nothing stored.
test('a damaged link is told on the page and changes nothing', async ({ browser, url }) => {
  const good = fragmentOf(runTool('link', sample).trim());
  const raw = Buffer.from(good, 'base64url');
  const shortGame = Buffer.concat([Buffer.from([1]), zlib.deflateRawSync(Buffer.alloc(1000))]);
  // 256 MiB of zeros in a quarter of a megabyte: refused at the game's
  // size, not inflated whole first.
  const bomb = Buffer.concat([Buffer.from([1]), zlib.deflateRawSync(Buffer.alloc(256 << 20))]);
  const cases = [
    ['cut short', good.slice(0, good.length / 2)],
    ['not base64url', good.slice(0, 100) + '*+/'],
    ['an unknown version', Buffer.concat([Buffer.from([9]), raw.subarray(1)]).toString('base64url')],
    ['too few bytes', shortGame.toString('base64url')],
    ['a deflate bomb', bomb.toString('base64url')],
  ];
  for (const [what, fragment] of cases) {
    const page = await open(browser, url + '#g=' + fragment);
    const said = await noticeOf(page);
    assert.match(said, /링크/, what);
    if (what === 'a deflate bomb') assert.match(said, /more than 192000 bytes/, what);
    await new Promise((ok) => setTimeout(ok, 300));
    const state = await page.evaluate(() => ({ presents: window.glimPresents, saved: window.glimSaved }));
    assert.equal(state.presents, undefined, `${what}: the program did not start`);
    assert.equal(state.saved, undefined, `${what}: nothing stored`);
    await page.close();
  }
});

test('the site opened from file:// says on the page why it cannot start', async ({ browser }) => {
  const page = await open(browser, fileUrl(path.join(site, 'index.html')));
  const said = await noticeOf(page);
  assert.match(said, /file:\/\//);
  assert.match(said, /glimmore\.html/);
  await page.close();
});

// After one visit the service worker has kept the site: with the server
// gone the page loads and plays. The manifest and worker make it
// installable, and a new release's worker replaces the old cache.
test('the site is installable, a release replaces its cache, and once visited it plays offline',
     async ({ browser }) => {
  const copy = path.join(work, 'offline-site');
  fs.cpSync(site, copy, { recursive: true });
  // Served as a host would, letting the browser keep each file an hour.
  const own = await serve(copy, { maxAge: 3600 });
  const address = `http://127.0.0.1:${own.address().port}/`;
  const page = await open(browser, address);
  await settled(page);
  await page.waitForFunction(() => navigator.serviceWorker.controller, { timeout: 10000 });
  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, [], 'no installability errors');
  assert.deepEqual((await cdp.send('Page.getAppManifest')).errors, [], 'the manifest parses');
  const caches = () => page.evaluate(() => caches.keys());
  const [first] = await caches();
  const worker = path.join(copy, 'sw.js');
  fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(first, 'glimmore-next-release'));
  const index = path.join(copy, 'index.html');
  fs.writeFileSync(index, fs.readFileSync(index, 'utf8') + '<!-- next release -->\n');
  await page.reload();
  await page.waitForFunction(async () => (await caches.keys()).join() === 'glimmore-next-release',
                             { timeout: 10000 });
  const kept = await page.evaluate(async () =>
    (await (await caches.open('glimmore-next-release')).match('index.html')).text());
  assert.match(kept, /next release/, "the new release's cache holds its own files");
  own.closeAllConnections();
  await new Promise((ok) => own.close(ok));
  await assert.rejects(fetch(address), 'the server is gone');
  await page.reload();
  await settled(page);
  const want = nativeShots('<shot menu>', ['menu'], path.join(work, 'offline-menu'));
  assertSameScreen(await canvasIndices(page), want.menu, 'main menu offline');
  await samePictures(page, '<Down><Enter><wait 200><Enter><wait 500><shot editor>',
                     path.join(work, 'offline-editor'));
  await page.close();
});

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
await runTests(tests, { work, server, url });
