// Text typed by a phone's keyboard or an input method, turned into the key
// strokes the program composes itself: syllables into jamo, jamo into
// 2-beolsik keys, and each new state of the typed text diffed against what
// the program has already been given. A model of the program's line (the
// syllables it has stored, the one it is composing and that one's undo
// steps, the input mode) says what each Backspace and key will do there, so
// the keys chosen are checked before they are sent.
(function (root) {
  'use strict';

  var INITIALS = 'ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ';
  var VOWELS = 'ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ';
  var FINALS = ' ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ'; // index 0: none

  // The 2-beolsik layout: the jamo of each letter key, lower case, and the
  // Shift forms that differ.
  var LOWER = 'ㅁㅠㅊㅇㄷㄹㅎㅗㅑㅓㅏㅣㅡㅜㅐㅔㅂㄱㄴㅅㅕㅍㅈㅌㅛㅋ';
  var UPPER = { 'ㅃ': 'Q', 'ㅉ': 'W', 'ㄸ': 'E', 'ㄲ': 'R', 'ㅆ': 'T', 'ㅒ': 'O', 'ㅖ': 'P' };
  // Jamo typed as two: compound vowels and compound finals.
  var PAIRS = {
    'ㅘ': 'ㅗㅏ', 'ㅙ': 'ㅗㅐ', 'ㅚ': 'ㅗㅣ', 'ㅝ': 'ㅜㅓ', 'ㅞ': 'ㅜㅔ', 'ㅟ': 'ㅜㅣ', 'ㅢ': 'ㅡㅣ',
    'ㄳ': 'ㄱㅅ', 'ㄵ': 'ㄴㅈ', 'ㄶ': 'ㄴㅎ', 'ㄺ': 'ㄹㄱ', 'ㄻ': 'ㄹㅁ', 'ㄼ': 'ㄹㅂ', 'ㄽ': 'ㄹㅅ',
    'ㄾ': 'ㄹㅌ', 'ㄿ': 'ㄹㅍ', 'ㅀ': 'ㄹㅎ', 'ㅄ': 'ㅂㅅ',
  };
  // The composing rules, as the program has them.
  var DOUBLED = { 'ㄱ': 'ㄲ', 'ㄷ': 'ㄸ', 'ㅂ': 'ㅃ', 'ㅅ': 'ㅆ', 'ㅈ': 'ㅉ' };
  var JOINED = {
    'ㅏㅣ': 'ㅐ', 'ㅑㅣ': 'ㅒ', 'ㅓㅣ': 'ㅔ', 'ㅕㅣ': 'ㅖ', 'ㅘㅣ': 'ㅙ', 'ㅝㅣ': 'ㅞ', 'ㅗㅏ': 'ㅘ',
    'ㅗㅐ': 'ㅙ', 'ㅗㅣ': 'ㅚ', 'ㅜㅓ': 'ㅝ', 'ㅜㅔ': 'ㅞ', 'ㅜㅣ': 'ㅟ', 'ㅡㅣ': 'ㅢ',
  };
  var COMPOUND = {};
  Object.keys(PAIRS).forEach(function (j) { if (FINALS.indexOf(j) > 0) COMPOUND[PAIRS[j]] = j; });
  var NO_FINAL_OF = 'ㄸㅃㅉ';
  // What stays and what moves on when a vowel follows a final.
  function splitFinal(f) {
    var pair = PAIRS[f];
    return pair ? [pair[0], pair[1]] : ['', f];
  }

  // The US keyboard's keys for the characters other than letters: the
  // physical key and whether Shift is held.
  var PLAIN = { '`': 'Backquote', '-': 'Minus', '=': 'Equal', '[': 'BracketLeft',
                ']': 'BracketRight', '\\': 'Backslash', ';': 'Semicolon', "'": 'Quote',
                ',': 'Comma', '.': 'Period', '/': 'Slash', ' ': 'Space' };
  var SHIFTED = { '~': 'Backquote', '!': 'Digit1', '@': 'Digit2', '#': 'Digit3', '$': 'Digit4',
                  '%': 'Digit5', '^': 'Digit6', '&': 'Digit7', '*': 'Digit8', '(': 'Digit9',
                  ')': 'Digit0', '_': 'Minus', '+': 'Equal', '{': 'BracketLeft',
                  '}': 'BracketRight', '|': 'Backslash', ':': 'Semicolon', '"': 'Quote',
                  '<': 'Comma', '>': 'Period', '?': 'Slash' };

  function isVowel(j) { return VOWELS.indexOf(j) >= 0; }

  // One key: the physical key's code, the character it types, Shift held.
  function key(code, ch, shift) { return { code: code, key: ch, shift: !!shift }; }

  // The key of one simple jamo.
  function jamoKey(j) {
    if (UPPER[j]) return key('Key' + UPPER[j], UPPER[j], true);
    var i = LOWER.indexOf(j);
    return i < 0 ? null : key('Key' + String.fromCharCode(65 + i), String.fromCharCode(97 + i), false);
  }

  // A character as jamo to type: a syllable's parts, a lone jamo, or null
  // for a character that is not Hangul.
  function jamoOf(ch) {
    var c = ch.charCodeAt(0);
    if (c >= 0xAC00 && c <= 0xD7A3) {
      var n = c - 0xAC00;
      var parts = INITIALS[Math.floor(n / 588)] + VOWELS[Math.floor((n % 588) / 28)];
      if (n % 28) parts += FINALS[n % 28];
      return parts.split('').map(function (j) { return PAIRS[j] || j; }).join('').split('');
    }
    if (INITIALS.indexOf(ch) >= 0 || isVowel(ch) || FINALS.indexOf(ch) > 0)
      return (PAIRS[ch] || ch).split('');
    return null;
  }

  // The keys that type a character in its mode: { mode: 1 Hangul, 0 English,
  // -1 either; keys }, or null for a character no key types.
  function keysOf(ch) {
    var jamo = jamoOf(ch);
    if (jamo) return { mode: 1, keys: jamo.map(jamoKey) };
    if (/^[a-z]$/.test(ch)) return { mode: 0, keys: [key('Key' + ch.toUpperCase(), ch, false)] };
    if (/^[A-Z]$/.test(ch)) return { mode: 0, keys: [key('Key' + ch, ch, true)] };
    if (/^[0-9]$/.test(ch)) return { mode: -1, keys: [key('Digit' + ch, ch, false)] };
    if (PLAIN[ch]) return { mode: -1, keys: [key(PLAIN[ch], ch, false)] };
    if (SHIFTED[ch]) return { mode: -1, keys: [key(SHIFTED[ch], ch, true)] };
    return null;
  }

  // --- The model of the program's line ---------------------------------

  var EMPTY = { i: '', v: '', f: '' };
  var UNDO_ENTRIES = 8;

  function syllableText(s) {
    if (s.i && s.v)
      return String.fromCharCode(0xAC00 + INITIALS.indexOf(s.i) * 588 + VOWELS.indexOf(s.v) * 28 +
                                 Math.max(0, FINALS.indexOf(s.f)));
    return s.i || s.v;
  }
  function isEmpty(s) { return !s.i && !s.v && !s.f; }
  function copy(s) { return { i: s.i, v: s.v, f: s.f }; }

  function newModel(mode) {
    return { stored: [], comp: copy(EMPTY), undo: [], depth: 0, mode: mode === 0 ? 0 : 1 };
  }
  function cloneModel(m) {
    return { stored: m.stored.slice(), comp: copy(m.comp), undo: m.undo.map(copy), depth: m.depth,
             mode: m.mode };
  }
  function shown(m) { return m.stored.join('') + syllableText(m.comp); }

  function pushState(m, s) {
    m.undo[m.depth] = copy(s);
    if (m.depth < UNDO_ENTRIES - 1) ++m.depth;
  }

  // One jamo into the composing syllable s; what does not fit goes into next.
  function addJamo(m, j, s, next) {
    if (isEmpty(s)) m.depth = 0;
    if (isVowel(j)) {
      if (!s.v) s.v = j;
      else if (!s.f) {
        if (JOINED[s.v + j]) s.v = JOINED[s.v + j];
        else next.v = j;
      } else {
        var split = splitFinal(s.f);
        s.f = split[0];
        next.i = split[1];
        next.v = j;
      }
    } else if (!s.i) s.i = j;
    else if (!s.f) {
      if (!s.v) {
        if (s.i === j && DOUBLED[j]) s.i = DOUBLED[j];
        else next.i = j;
      } else if (NO_FINAL_OF.indexOf(j) < 0) s.f = j;
      else next.i = j;
    } else if (COMPOUND[s.f + j]) s.f = COMPOUND[s.f + j];
    else next.i = j;
  }

  function recordStep(m, s, next) {
    if (isEmpty(next)) return pushState(m, s);
    m.depth = 0;
    if (next.v) pushState(m, { i: next.i, v: '', f: next.f });
    pushState(m, next);
  }

  function completeSyllable(m) {
    if (!isEmpty(m.comp)) m.stored.push(syllableText(m.comp));
    m.comp = copy(EMPTY);
  }

  // What one key does to the model.
  function press(m, k) {
    if (k.code === 'Lang1') {
      completeSyllable(m);
      m.mode ^= 1;
      return;
    }
    if (k.code === 'Backspace') {
      if (!isEmpty(m.comp)) {
        if (m.depth > 0) --m.depth;
        m.comp = m.depth > 0 ? copy(m.undo[m.depth - 1]) : copy(EMPTY);
      } else m.stored.pop();
      return;
    }
    var j = null;
    if (m.mode === 1 && /^Key[A-Z]$/.test(k.code)) {
      var up = k.code.charAt(3);
      j = (k.shift && Object.keys(UPPER).filter(function (u) { return UPPER[u] === up; })[0]) ||
          LOWER.charAt(up.charCodeAt(0) - 65);
    }
    if (j) {
      var next = copy(EMPTY);
      addJamo(m, j, m.comp, next);
      recordStep(m, m.comp, next);
      if (!isEmpty(next)) {
        m.stored.push(syllableText(m.comp));
        m.comp = next;
      }
      return;
    }
    completeSyllable(m);
    m.stored.push(k.key);
  }

  // The keys that type text (an array of characters) from model m: mode
  // toggles where the text's letters need the other mode. Characters no key
  // types are left out.
  function typeKeys(m, chars) {
    var mode = m.mode, out = [];
    chars.forEach(function (ch) {
      var k = keysOf(ch);
      if (!k) return;
      if (k.mode >= 0 && k.mode !== mode) {
        out.push(key('Lang1', 'HangulMode', false));
        mode = k.mode;
      }
      out.push.apply(out, k.keys);
    });
    return out;
  }

  function run(m, keys) { keys.forEach(function (k) { press(m, k); }); return m; }

  var BACKSPACE = key('Backspace', 'Backspace', false);

  // The keys that take model m from what it shows to text: Backspaces, one
  // per undo step of the composing syllable and one per stored character,
  // as few as will do, then the keys of the rest. The first number of
  // Backspaces whose keys give text exactly wins; when none does (lone jamo
  // that compose when typed one after another), the fewest Backspaces that
  // keep a prefix of the text, and what the program then shows stands.
  function diff(m, text) {
    var want = Array.from(text);
    var probe = cloneModel(m), fallback = null;
    for (var back = 0; ; ++back) {
      var stored = probe.stored, ok = stored.length <= want.length;
      for (var i = 0; ok && i < stored.length; ++i) ok = stored[i] === want[i];
      if (ok) {
        var rest = want.slice(stored.length);
        var keys = typeKeys(probe, rest);
        var compKeys = isEmpty(probe.comp) ? [] : typeKeys(probe, [syllableText(probe.comp)]);
        // Keys after the composing syllable's own, when its keys begin the rest's.
        var same = compKeys.length <= keys.length && compKeys.every(function (k, n) {
          return k.code === keys[n].code && k.shift === keys[n].shift;
        });
        if (same) {
          var tail = keys.slice(compKeys.length);
          var out = [];
          for (var b = 0; b < back; ++b) out.push(BACKSPACE);
          out = out.concat(tail);
          if (shown(run(cloneModel(m), out)) === text) return out;
          if (!fallback) fallback = out;
        }
      }
      if (isEmpty(probe.comp) && !probe.stored.length) break;
      press(probe, BACKSPACE);
    }
    return fallback || [];
  }

  var api = { newModel: newModel, cloneModel: cloneModel, press: press, shown: shown, diff: diff,
              keysOf: keysOf };
  if (typeof module !== 'undefined' && module.exports) module.exports = api;
  else root.GlimTextKeys = api;
})(this);
