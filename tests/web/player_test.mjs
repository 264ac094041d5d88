// The page for players without a desktop keyboard, in headless Chromium
// (GLIMMORE_BROWSER=firefox: Firefox ESR by WebDriver BiDi): phone layouts,
// text typed by a phone's keyboard or an input method (as composition and
// text events only), the screen reader's log and the page's controls. Typed
// text must reach the program as the very keys a keyboard would type: the
// page's transcript equals the native program's after those keys. Run by
// scripts/test-web.sh; exits with 3 when the browser did not start.
//
// What BiDi cannot send to Firefox, the Firefox run makes in the page
// itself: composition and text input (BiDi has no input-method or
// insert-text command, so the text area's value is set and its input and
// composition events dispatched), keys with an empty code (BiDi keys always
// carry one) and a phone's view (BiDi sets the size and pixel ratio, not a
// mobile or touch device). Its accessibility tree is out of BiDi's reach:
// there the log's own text is read.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launchFirefox, runTests, serve, settled } from './harness.mjs';
import { stillSampleGame } from './screens.mjs';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const site = path.resolve(process.env.GLIMMORE_WEB_SITE || path.join(root, 'build-web/site'));
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'glimmore-player-'));
const firefox = process.env.GLIMMORE_BROWSER === 'firefox';

// The sample game with its wanderers kept in place and a fixed seed, so the
// page (real time) and the native run (virtual time) draw the same.
const served = path.join(work, 'site');
fs.mkdirSync(served);
for (const f of fs.readdirSync(site)) fs.copyFileSync(path.join(site, f), path.join(served, f));
const still = stillSampleGame(work, path.join(served, 'still.dat'));
const SEED = 7;

function nativeTranscript(script, name) {
  const dir = path.join(work, name);
  fs.mkdirSync(path.join(dir, 'game'), { recursive: true });
  fs.copyFileSync(still, path.join(dir, 'game/glimmore.dat'));
  fs.writeFileSync(path.join(dir, 'keys.txt'), script);
  execFileSync(path.join(root, 'build/glimmore'), ['--headless', '--dir', path.join(dir, 'game'), '--keys',
    path.join(dir, 'keys.txt'), '--transcript', path.join(dir, 't.txt'), '--seed', String(SEED)],
  { cwd: dir, stdio: 'pipe' });
  return fs.readFileSync(path.join(dir, 't.txt'), 'utf8');
}

// The keys the page gave the program since `mark()`: their codes.
async function watchKeys(page) {
  await page.evaluate(() => {
    window.glimSent = [];
    const q = Module.glimKeys, push = q.push;
    q.push = function (k) { window.glimSent.push(k[0]); return push.apply(q, arguments); };
  });
}
const sent = (page) => page.evaluate(() => window.glimSent.splice(0));

// How the tests type: as a phone's keyboard and an input method send it,
// by CDP in Chromium, by the page's own events in Firefox.
const typist = firefox ? {
  async open(page) { this.page = page; },
  // Keys with an empty code, and text area changes with their events.
  key(key) {
    return this.page.evaluate((k) => document.getElementById('text').dispatchEvent(
      new KeyboardEvent('keydown', { key: k, code: '', bubbles: true, cancelable: true })), key);
  },
  text(text, inputType, composing) {
    return this.page.evaluate((t, type, c) => {
      const a = document.getElementById('text');
      a.value = t;
      a.dispatchEvent(new InputEvent('input', { inputType: type, data: t, isComposing: c, bubbles: true }));
    }, text, inputType, composing);
  },
  async compose(text) { await this.key('Unidentified'); await this.text(text, 'insertCompositionText', true); },
  async commit(text) {
    await this.text(text, 'insertText', false);
    await this.page.evaluate(() => document.getElementById('text').dispatchEvent(new CompositionEvent('compositionend')));
  },
  softKey(key) { return this.key(key); },
  async imeEnter(text) {
    await this.page.evaluate(() => document.getElementById('text').dispatchEvent(
      new KeyboardEvent('keydown', { key: 'Process', code: 'Enter', isComposing: true, bubbles: true, cancelable: true })));
    await this.commit(text);
  },
} : {
  async open(page) { this.cdp = await page.target().createCDPSession(); },
  key(type, key, code, kc) { return this.cdp.send('Input.dispatchKeyEvent', { type, windowsVirtualKeyCode: kc, key, code }); },
  async compose(text) {
    await this.key('rawKeyDown', 'Unidentified', '', 229);
    await this.cdp.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
    await this.key('keyUp', 'Unidentified', '', 229);
  },
  commit(text) { return this.cdp.send('Input.insertText', { text }); },
  async softKey(key) {
    const kc = key === 'Enter' ? 13 : 8;
    await this.key('rawKeyDown', key, '', kc);
    await this.key('keyUp', key, '', kc);
  },
  // The method's keydown (229) for the Enter that commits.
  async imeEnter(text) {
    await this.cdp.send('Input.imeSetComposition', { text, selectionStart: 1, selectionEnd: 1 });
    await this.key('rawKeyDown', 'Process', 'Enter', 229);
    await this.commit(text);
  },
};

// A phone's keyboard: each state of the word composed, then the word
// committed.
async function phoneType(page, states) {
  for (const text of states) {
    await typist.compose(text);
    await settled(page, 60);
  }
  await typist.commit(states[states.length - 1]);
  await settled(page, 60);
}
// A phone's Enter: by key, with no code.
async function phoneKey(page, key) {
  await typist.softKey(key);
  await settled(page, 100);
}

async function startGame(browser, url) {
  const page = await browser.newPage();
  await page.goto(`${url}?game=still.dat&seed=${SEED}`);
  await settled(page);
  await page.keyboard.press('Enter');
  await settled(page, 200);
  await page.keyboard.press(' '); // Space, by a name both protocols know
  await settled(page);
  await typist.open(page);
  return page;
}

// The text of the accessibility tree, one name a line (in Firefox, the
// page's own text: see above).
async function treeText(page) {
  if (firefox) return page.evaluate(() => document.body.innerText + '\n' +
    [...document.querySelectorAll('[aria-label]')].map((e) => e.getAttribute('aria-label')).join('\n'));
  const names = [];
  const walk = (n) => { if (n.name) names.push(n.name); (n.children || []).forEach(walk); };
  walk(await page.accessibility.snapshot({ interestingOnly: false }));
  return names.join('\n');
}

const tests = [];
const test = (name, fn) => tests.push({ name, fn });

const PHONES = [
  { name: '412 x 915 at 2.625', width: 412, height: 915, deviceScaleFactor: 2.625 },
  { name: '360 x 780 at 3', width: 360, height: 780, deviceScaleFactor: 3 },
];
test('phone layouts: the whole screen in view, above or beside the key bar, keys of 44 px at least', async ({ browser, url }) => {
  for (const phone of PHONES)
    for (const landscape of [false, true]) {
      const page = await browser.newPage();
      const [w, h] = landscape ? [phone.height, phone.width] : [phone.width, phone.height];
      const viewport = { width: w, height: h, deviceScaleFactor: phone.deviceScaleFactor };
      if (firefox) await page.setViewport(viewport);
      else await page.emulate({ userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile',
        viewport: { ...viewport, isMobile: true, hasTouch: true, isLandscape: landscape } });
      await page.goto(url);
      await settled(page);
      const what = `${phone.name}, ${landscape ? 'landscape' : 'portrait'}`;
      if (!(await page.evaluate(() => document.body.classList.contains('touch-keys')))) await page.click('#keys-toggle');
      if (process.env.GLIMMORE_WEB_SHOTS)
        await page.screenshot({ path: path.join(process.env.GLIMMORE_WEB_SHOTS, `phone-${firefox ? 'firefox-' : ''}${w}x${h}.png`) });
      const r = await page.evaluate(() => {
        const box = (e) => { const b = e.getBoundingClientRect(); return { l: b.left, t: b.top, r: b.right, b: b.bottom, w: b.width, h: b.height }; };
        return { vw: innerWidth, vh: innerHeight, screen: box(document.getElementById('screen')),
                 bar: box(document.getElementById('bar')), keys: [...document.querySelectorAll('#keys button')].map(box) };
      });
      const s = r.screen;
      assert.ok(s.l >= 0 && s.t >= 0 && s.r <= r.vw + 0.5 && s.b <= r.vh + 0.5, `${what}: the screen ${JSON.stringify(s)} in a ${r.vw} x ${r.vh} view`);
      assert.ok(s.t >= r.bar.b - 0.5, `${what}: the screen is below the bar`);
      assert.ok(Math.abs(s.w / s.h - 4 / 3) < 0.01, `${what}: the screen keeps its shape`);
      assert.equal(r.keys.length, 16, `${what}: the key bar's keys`);
      for (const k of r.keys) {
        assert.ok(k.w >= 44 && k.h >= 44, `${what}: a key of ${k.w} x ${k.h}`);
        assert.ok(k.r <= r.vw + 0.5 && k.b <= r.vh + 0.5, `${what}: a key off the view`);
        const apart = k.r <= s.l || k.l >= s.r || k.b <= s.t || k.t >= s.b;
        assert.ok(apart, `${what}: a key covers the screen`);
      }
      // A Hangul glyph is 16 screen pixels high.
      if (landscape && w === 915) assert.ok(16 * s.h / 480 >= 12, `${what}: glyphs ${16 * s.h / 480} px high`);
      // A touch key works.
      await page.tap('#keys button[data-code="ArrowDown"]');

      await settled(page, 100);
      assert.match(await page.evaluate(() => document.getElementById('log').innerText), /게임 만들기/, `${what}: the Down key moved the menu`);
      await page.close();
    }
});

test('a command typed as a phone types it moves east, and the transcript is the native one', async ({ browser, url }) => {
  const page = await startGame(browser, url);
  await watchKeys(page);
  await phoneType(page, ['ㄷ', '도', '동']);
  await phoneKey(page, 'Enter');
  assert.deepEqual(await sent(page), ['KeyE', 'KeyH', 'KeyD', 'Enter']);
  // 간다, taken back over a delivered syllable, and typed on.
  await phoneType(page, ['가', '간', '간ㄷ', '간다', '간', '가', '가ㄷ', '가다']);
  await phoneKey(page, 'Enter');
  // Latin and Hangul mixed.
  await phoneType(page, ['a', 'ab', 'ab보', 'ab봐']);
  await phoneKey(page, 'Enter');
  await settled(page);
  const want = nativeTranscript('<Enter><Space>ehd<Enter>rksek<Backspace><Backspace><Backspace>rkek<Enter>' +
                                '<Shift+Space>ab<Shift+Space>qhk<Enter>', 'phone');
  const got = await page.evaluate(() => window.glimTranscript);
  assert.match(got, /\[ 주막 \]/, 'moved east');
  // The status panel's numbers are left out: hunger grows with the play
  // loop's ticks, and the page's real time runs more of them than the
  // native run's virtual time.
  const text = (t) => t.split('\n').filter((l) => !/^ *[0-9]+ *$/.test(l)).join('\n').trimEnd();
  assert.equal(text(got), text(want), 'the page\'s transcript is the native one');
  await page.close();
});

test('an input method that passes its Enter on gives one Enter; text committed alone is typed', async ({ browser, url }) => {
  const page = await startGame(browser, url);
  await watchKeys(page);
  // Composing 봐, then Enter: the method's keydown commits, and the Enter
  // key comes again on its own.
  await typist.imeEnter('봐');
  await page.keyboard.press('Enter');
  await settled(page);
  assert.deepEqual(await sent(page), ['KeyQ', 'KeyH', 'KeyK', 'Enter']);
  // Text with no key at all (a paste, a handwriting pad).
  await typist.commit('봐');
  await settled(page, 100);
  assert.deepEqual(await sent(page), ['KeyQ', 'KeyH', 'KeyK']);
  await page.keyboard.press('Enter');
  await settled(page);
  // The command's result reached the accessibility tree.
  assert.match(await treeText(page), /이곳에 있는사람/);
  await page.close();
});

test('the screen reader hears the menu\'s highlighted entry; the page\'s controls take Tab', async ({ browser, url }) => {
  const page = await browser.newPage();
  await page.goto(url);
  await settled(page);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'text', 'the screen has the focus on load');
  await page.keyboard.press('ArrowDown');
  await settled(page, 100);
  const log = await page.evaluate(() => [...document.querySelectorAll('#log p.highlight')].map((p) => p.textContent));
  assert.deepEqual(log, ['게임 실행하기', '게임 만들기']);
  assert.match(await treeText(page), /게임 만들기/);
  assert.match(await treeText(page), /GLIMMORE 게임 화면/);
  // Ctrl+F6 leaves the screen; Tab then walks the page's controls.
  await page.keyboard.down('Control');
  await page.keyboard.press('F6');
  await page.keyboard.up('Control');
  const names = [];
  for (let i = 0; i < 4; ++i) {
    names.push(await page.evaluate(() => { const e = document.activeElement; return e.closest('label') ? e.closest('label').textContent : e.textContent; }));
    await page.keyboard.press('Tab');
  }
  assert.deepEqual(names, ['게임 파일 열기', '게임·저장 파일 내려받기', '화면 키', '소리 내어 읽기']);
  await page.close();
});

const server = await serve(served);
const url = `http://127.0.0.1:${server.address().port}/`;
const start = firefox ? () => launchFirefox(work) : undefined;
await runTests(tests, { work, server, url, start });
