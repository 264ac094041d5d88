// Serving the web build and driving it in headless Chromium, for the page
// test and the benchmark.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

// With gzip, files go compressed to a browser that takes them so, as a
// published site serves them.
export function serve(site, { gzip = false, maxAge = 0 } = {}) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
                  '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json',
                  '.png': 'image/png' };
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(site, path.normalize(name === '/' ? '/index.html' : name));
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    const headers = { 'content-type': types[path.extname(file)] || 'application/octet-stream' };
    if (maxAge) headers['cache-control'] = `max-age=${maxAge}`;
    if (gzip && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      res.writeHead(200, { ...headers, 'content-encoding': 'gzip' });
      res.end(zlib.gzipSync(fs.readFileSync(file), { level: 9 }));
      return;
    }
    res.writeHead(200, headers);
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((ok) => server.listen(0, '127.0.0.1', () => ok(server)));
}

export async function launch(work) {
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync',
                `--user-data-dir=${fs.mkdtempSync(path.join(work, 'profile-'))}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args });
}

// Firefox ESR, headless, driven by WebDriver BiDi.
export function launchFirefox(work) {
  return puppeteer.launch({ browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
                            userDataDir: fs.mkdtempSync(path.join(work, 'profile-')) });
}

// Waits until the canvas has been drawn and left alone for a while, and
// the program is waiting for a key.
export async function settled(page, quietMs = 400) {
  await page.waitForFunction(() => window.glimPresents > 0, { timeout: 10000 });
  let last = -1;
  for (;;) {
    const n = await page.evaluate(() => window.glimPresents);
    await new Promise((ok) => setTimeout(ok, quietMs));
    const [later, waiting] = await page.evaluate(() => [window.glimPresents, !!Module.glimInKeyWait]);
    if (later === n && n === last && waiting) return;
    last = later;
  }
}

// Runs the tests one after another in one browser (start makes it, headless
// Chromium by default), each given the browser and url, and exits: 0 when
// all passed, 1 when one failed, 3 when the browser did not start (said
// apart from a failed test, so the caller may start it once more). prepare
// runs on the browser first; at the end the server (if any) is closed and
// the folder work removed.
export async function runTests(tests, { work, server, url, prepare, start = () => launch(work) }) {
  const cleanUp = () => {
    if (server) server.close();
    fs.rmSync(work, { recursive: true, force: true });
  };
  let browser;
  try {
    browser = await start();
  } catch (e) {
    console.log(`not ok - the browser did not start: ${e.message}`);
    cleanUp();
    process.exit(3);
  }
  let failed = 0;
  try {
    if (prepare) await prepare(browser);
    for (const t of tests) {
      // ONLY=TEXT runs the tests whose names hold TEXT.
      if (process.env.ONLY && !t.name.includes(process.env.ONLY)) continue;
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
    cleanUp();
  }
  process.exit(failed ? 1 : 0);
}
