// web/text_keys.js under node: the text states a phone's keyboard or an
// input method goes through, and the program's keys each one must give.
// Keys are written as in the key scripts: letters as typed, <BS> Backspace,
// <HE> the Hangul/English toggle.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const TK = require('../../web/text_keys.js');

const write = (keys) => keys.map((k) => (k.code === 'Backspace' ? '<BS>' : k.code === 'Lang1' ? '<HE>' : k.key)).join('');

// [what, input mode at the start, [text state, keys it gives]...]
const CASES = [
  ['syllables growing as a phone sends them', 1,
   ['가', 'rk'], ['간', 's'], ['간ㄷ', 'e'], ['간다', 'k']],
  ['a final moving on to the next syllable', 1, ['간', 'rks'], ['가나', 'k']],
  ['compound vowels and finals as two keys, doubled initials with Shift', 1,
   ['와', 'dhk'], ['와 값', ' rkqt'], ['와 값 꿈', ' Rna']],
  ['a vowel changed in the open syllable: undone a key at a time', 1,
   ['과', 'rhk'], ['고', '<BS>'], ['궈', '<BS>nj']],
  ['a Backspace across a delivered syllable: one Backspace, kept keys retyped', 1,
   ['간다', 'rksek'], ['간', '<BS><BS>'], ['가', '<BS>rk'], ['', '<BS><BS>']],
  ['a syllable changed in the middle', 1, ['동쪽', 'ehdWhr'], ['동족', '<BS><BS><BS>whr']],
  ['Latin letters switch the mode, and back for Hangul', 1,
   ['ab', '<HE>ab'], ['ab가', '<HE>rk'], ['ab가C', '<HE>C'], ['ab가C1 ', '1 ']],
  ['digits and signs type in either mode', 0, ['3!?', '3!?'], ['3!?동', '<HE>ehd']],
  // Lone jamo typed one after another compose in the program: what it shows
  // is kept as the state to diff against.
  ['lone jamo that compose when typed', 1, ['ㄱ', 'r'], ['ㄱㄱ', 'r'], ['ㄲ', '']],
  ['characters no key types are left out', 1, ['가€', 'rk']],
];

let failed = 0;
for (const [what, mode, ...steps] of CASES) {
  try {
    const m = TK.newModel(mode);
    for (const [text, keys] of steps) {
      const got = TK.diff(m, text);
      assert.equal(write(got), keys, `${what}: keys for ${JSON.stringify(text)}`);
      got.forEach((k) => TK.press(m, k));
    }
    console.log(`ok - ${what}`);
  } catch (e) {
    ++failed;
    console.log(`not ok - ${what}\n  ${e.message.split('\n').join('\n  ')}`);
  }
}
// Every syllable round-trips through its keys: typed into an empty line, the
// model shows it back.
{
  const m0 = TK.newModel(1);
  const bad = [];
  for (let c = 0xAC00; c <= 0xD7A3; ++c) {
    const ch = String.fromCharCode(c);
    const m = TK.cloneModel(m0);
    TK.diff(m, ch).forEach((k) => TK.press(m, k));
    if (TK.shown(m) !== ch) bad.push(ch);
  }
  if (bad.length) {
    ++failed;
    console.log(`not ok - every syllable typed alone shows itself: ${bad.length} do not, e.g. ${bad.slice(0, 5)}`);
  } else console.log('ok - every syllable typed alone shows itself');
}
process.exit(failed ? 1 : 0);
