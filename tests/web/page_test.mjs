// The web build in headless Chromium, against the native program: the
// page's canvas must show the very pixels of the native headless
// screenshots after the same keys. Run by scripts/test-web.sh.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { runTests, serve, settled } from './harness.mjs';
import { assertSameScreen, canvasIndices, nativeShots, pngIndices, samePictures, stillSampleGame } from './screens.mjs';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
// GLIMMORE_WEB_SITE: the folder to serve (default the published site).
const site = path.resolve(process.env.GLIMMORE_WEB_SITE || path.join(root, 'build-web/site'));
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'glimmore-web-'));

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

// A look and a save: the play screens match, the save offered for download
// has the native save's bytes, and a reload finds it.
test('play, save, download and reload', async ({ browser, url }) => {
  const seed = 7;
  const game = stillSampleGame(work, path.join(work, 'site/still.dat'));
  const script = '<Enter><Space>qhk<Enter><shot looked>wjwkd<Enter><Del>HERO<Enter><shot saved>';
  const page = await browser.newPage();
  // Published beside the page and opened by ?game=.
  await page.goto(`${url}?game=still.dat&seed=${seed}`);
  await settled(page);
  await samePictures(page, script, path.join(work, 'play'), { game, seed });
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
  await samePictures(page, '<Down><Enter><wait 200><Enter><wait 500><shot editor>', path.join(work, 'editor'));
  await page.close();
});

// F5 alone is the map editor's test play in the page as in the window; the
// browser's reload in its place would throw make mode's unsaved work away.
test('F5 in the map editor test-plays the game and does not reload the page',
     async ({ browser, url }) => {
  const seed = 7;
  const game = stillSampleGame(work, path.join(work, 'site/still.dat'));
  const page = await browser.newPage();
  await page.goto(`${url}?game=still.dat&seed=${seed}`);
  await settled(page);
  await page.evaluate(() => { window.glimSamePage = true; });
  await samePictures(page, '<Down><Enter><wait 200><Enter><wait 500><F5><wait 500><shot testplay>',
                     path.join(work, 'testplay'), { game, seed });
  assert.equal(await page.evaluate(() => window.glimSamePage), true, 'the page was not reloaded');
  await page.close();
});

// The page is served from a copy of the site, so a test can publish a game
// beside it.
const served = path.join(work, 'site');
fs.mkdirSync(served);
for (const f of fs.readdirSync(site)) fs.copyFileSync(path.join(site, f), path.join(served, f));
const server = await serve(served);
const url = `http://127.0.0.1:${server.address().port}/`;
await runTests(tests, {
  work, server, url,
  prepare: async (browser) => {
    fs.mkdirSync(downloads);
    const cdp = await browser.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  },
});
