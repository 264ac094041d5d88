// The one file (glimmore-tool html) in Firefox ESR, driven headless by
// WebDriver BiDi: opened from file://, it shows the native main menu and
// opens the editor as the native program does. Run by scripts/test-web.sh;
// exits with 3 when the browser did not start.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launchFirefox, runTests, settled } from './harness.mjs';
import { assertSameScreen, canvasIndices, nativeShots, samePictures } from './screens.mjs';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const single = path.join(root, 'build-web/site/glimmore.html');
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'glimmore-firefox-'));

const start = () => launchFirefox(work);
await runTests([{
  name: 'the one file from file:// in Firefox shows the native main menu and the editor',
  fn: async ({ browser }) => {
    const page = await browser.newPage();
    await page.goto('file://' + single);
    await settled(page);
    const want = nativeShots('<shot menu>', ['menu'], path.join(work, 'menu'));
    assertSameScreen(await canvasIndices(page), want.menu, 'main menu');
    await samePictures(page, '<Down><Enter><wait 200><Enter><wait 500><shot editor>', path.join(work, 'editor'));
    await page.close();
  },
}], { work, start });
