// web/live_text.js under node, over a small stand-in for the page: what the
// screen reader's log gets from the program's text stream.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import vm from 'node:vm';

function page() {
  const log = { childNodes: [], appendChild(p) { this.childNodes.push(p); },
                removeChild(p) { this.childNodes.splice(this.childNodes.indexOf(p), 1); },
                get firstChild() { return this.childNodes[0]; } };
  const timers = [];
  const root = {
    document: { getElementById: (id) => (id === 'log' ? log : null),
                createElement: () => ({ textContent: '', className: '' }) },
    performance: { now: () => 0 },
    setTimeout: (f) => timers.push(f) && timers.length,
    clearTimeout: () => {},
    Module: {},
  };
  vm.runInNewContext(readFileSync(new URL('../../web/live_text.js', import.meta.url), 'utf8'), root);
  // The program's text, then the quiet that ends an entry.
  const tell = (text) => {
    root.Module.glimText(0, text);
    while (timers.length) timers.shift()();
  };
  return { tell, entries: () => log.childNodes.map((p) => p.textContent) };
}

const panel = (values) => values.map((v) => `      ${v}\n`).join('');
const A = [8, 6, 3, 60, 70, 95, 60];
const B = [8, 6, 3, 60, 110, 95, 60];

// [what, [text told, entries it adds]...]
const CASES = [
  ['the status panel drawn twice in one move is read once, and not again while unchanged',
   ['[ 갈림길 ] 입니다.\n' + panel(A) + '\n\n' + panel(A), ['[ 갈림길 ] 입니다.\n' + A.join('\n')]],
   ['[ 논두렁 ] 입니다.\n' + panel(A) + '\n' + panel(A), ['[ 논두렁 ] 입니다.']]],
  ['a changed panel is read once; a single value drawn after an unchanged panel is read alone',
   [panel(A), [A.join('\n')]],
   ['엽전을 주웠다!\n' + panel(B) + '\n' + panel(B), ['엽전을 주웠다!\n' + B.join('\n')]],
   [panel(B) + '\n' + panel(B) + '      94\n', ['94']]],
  ['a single value seen before the whole panel does not stand for it',
   ['      94\n', ['94']], [panel(A) + panel(A), [A.join('\n')]], [panel(A), []]],
];

let failed = 0;
for (const [what, ...steps] of CASES) {
  try {
    const p = page();
    let before = 0;
    for (const [text, want] of steps) {
      p.tell(text);
      const all = p.entries();
      assert.deepEqual(all.slice(before), want, `${what}: after ${JSON.stringify(text.slice(0, 20))}`);
      before = all.length;
    }
    console.log(`ok - ${what}`);
  } catch (e) {
    ++failed;
    console.log(`not ok - ${what}\n  ${e.message.split('\n').join('\n  ')}`);
  }
}
process.exit(failed ? 1 : 0);
