// The game's text for screen readers: a polite log (#log) fed from the same
// stream as the program's transcript. Pieces gather while the program draws
// and are read as one entry when it rests; a line revealed letter by letter
// is read once, whole; the status panel's numbers only when they change;
// a highlighted menu entry and the input mode (한/En) on their own. The
// optional speech setting reads the same entries aloud.
(function (root) {
  'use strict';
  var doc = root.document;
  var log = doc.getElementById('log');
  var speakBox = doc.getElementById('speak');
  var MAX_ENTRIES = 60;
  var QUIET_MS = 400; // what the program draws within this is one entry
  var pending = '';     // text since the last entry
  var held = '';        // positioned text told before it settled
  var lastNumbers = []; // the status panel's values last read
  var timer = 0;
  var mode = -1;
  root.glimTranscript = ''; // the stream itself, for the page test

  // A list that is one shorter list (of two or more) over and over: that one.
  function oneCopy(list) {
    for (var n = 2; n <= list.length / 2; ++n) {
      if (list.length % n) continue;
      var first = list.slice(0, n).join(' '), same = true;
      for (var i = n; same && i < list.length; i += n) same = list.slice(i, i + n).join(' ') === first;
      if (same) return list.slice(0, n);
    }
    return list;
  }

  function clean(text) {
    var lines = text.split('\n').map(function (l) {
      return l.replace(/^[-=_*\s]+(?=\S)/, '').replace(/\s+/g, ' ').trim();
    }).filter(function (l) { return l && !/^[-=_*.\s]*$/.test(l); });
    // A line that the next one begins is the same line still appearing.
    lines = lines.filter(function (l, i) {
      var next = lines[i + 1];
      return next === undefined || !next.startsWith(l);
    });
    // The status panel's values, a run of lines of a number each. The
    // program draws the whole panel more than once in a move, and a single
    // value on its own between: copies of the panel last read are left out,
    // a run of copies of a new one is read once, and what is left is read.
    var out = [], run = [];
    function endRun() {
      var rest = [];
      for (var i = 0; i < run.length;) {
        var n = lastNumbers.length;
        if (n && run.slice(i, i + n).join(' ') === lastNumbers.join(' ')) i += n;
        else rest.push(run[i++]);
      }
      rest = oneCopy(rest);
      out.push.apply(out, rest);
      // The whole panel (the longest run seen) is the one to compare with,
      // not a single value drawn on its own.
      if (rest.length && rest.length >= lastNumbers.length) lastNumbers = rest;
      run = [];
    }
    lines.forEach(function (l) {
      if (/^[0-9]+$/.test(l)) return run.push(l);
      endRun();
      out.push(l);
    });
    endRun();
    lines = out;
    return lines.join('\n');
  }

  var voice = null;
  function speak(text) {
    if (!speakBox || !speakBox.checked || !root.speechSynthesis) return;
    if (!voice) voice = speechSynthesis.getVoices().filter(function (v) { return /^ko/i.test(v.lang); })[0] || null;
    var u = new SpeechSynthesisUtterance(text);
    u.lang = 'ko-KR';
    if (voice) u.voice = voice;
    speechSynthesis.speak(u);
  }

  var lastEntry = null, lastEntryAt = -1e9;
  function entry(text, kind) {
    if (!text) return;
    // A line still appearing when the last entry was read: only what it
    // has grown by is new.
    var now = performance.now();
    if (!kind && lastEntry && now - lastEntryAt < 2000 && text.startsWith(lastEntry) && text !== lastEntry) {
      var grown = text.slice(lastEntry.length).trim();
      lastEntry = text;
      lastEntryAt = now;
      text = grown;
    } else if (!kind) {
      lastEntry = text;
      lastEntryAt = now;
    }
    if (!text) return;
    var p = doc.createElement('p');
    p.textContent = text;
    if (kind) p.className = kind;
    log.appendChild(p);
    while (log.childNodes.length > MAX_ENTRIES) log.removeChild(log.firstChild);
    speak(text);
  }

  function flush() {
    timer = 0;
    var text = clean(pending);
    pending = '';
    entry(text);
  }
  function soon() {
    if (timer) clearTimeout(timer);
    timer = setTimeout(flush, QUIET_MS);
  }

  root.Module.glimText = function (kind, text) {
    if (kind === 0) {
      root.glimTranscript += text;
      // Held text told before comes again once settled: not read twice.
      if (held && text.replace(/\n/g, '') === held) { held = ''; return; }
      pending += text;
      soon();
    } else if (kind === 1) {
      held = text;
      pending += '\n' + text + '\n';
      soon();
    } else if (kind === 2) {
      if (timer) flush();
      entry(text.trim(), 'highlight');
    } else if (kind === 3) {
      var m = text === '1' ? 1 : 0;
      if (root.GlimTextInput) root.GlimTextInput.modeChanged(m);
      if (mode >= 0 && m !== mode) entry(m ? '한글 입력' : '영문 입력', 'mode');
      mode = m;
    }
  };

  if (speakBox) {
    speakBox.checked = root.localStorage && localStorage.getItem('glimmore-speak') === '1';
    speakBox.addEventListener('change', function () {
      try { localStorage.setItem('glimmore-speak', speakBox.checked ? '1' : '0'); } catch (e) { /* private mode */ }
      if (!speakBox.checked && root.speechSynthesis) speechSynthesis.cancel();
    });
  }
})(this);
