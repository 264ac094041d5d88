// The on-screen key bar for touch screens (#keys): the keys a phone's
// keyboard has not, sent as the physical keys are; arrows and Backspace
// repeat while held, as on a keyboard. Shown by itself where there is no
// fine pointer, and by the bar's toggle anywhere; the choice is kept.
(function (root) {
  'use strict';
  var doc = root.document;
  var bar = doc.getElementById('keys');
  var toggle = doc.getElementById('keys-toggle');
  var send = root.GlimGameKeys.send;
  var KEYS = [
    ['Escape', 'Escape', 'Esc', 'Esc'], ['Tab', 'Tab', 'Tab', 'Tab'],
    ['F1', 'F1', 'F1', 'F1'], ['F2', 'F2', 'F2', 'F2'], ['F10', 'F10', 'F10', 'F10'],
    ['Lang1', 'HangulMode', '한/영', '한영 전환'],
    ['PageUp', 'PageUp', 'PgUp', 'Page Up'], ['PageDown', 'PageDown', 'PgDn', 'Page Down'],
    ['Delete', 'Delete', 'Del', 'Delete'], ['Backspace', 'Backspace', '⌫', '백스페이스', true],
    ['ArrowLeft', 'ArrowLeft', '←', '왼쪽', true], ['ArrowUp', 'ArrowUp', '↑', '위', true],
    ['ArrowDown', 'ArrowDown', '↓', '아래', true], ['ArrowRight', 'ArrowRight', '→', '오른쪽', true],
    ['Enter', 'Enter', 'Enter', 'Enter'], [null, null, '⌨', '글자판 열기'],
  ];
  var REPEAT_DELAY_MS = 500, REPEAT_EVERY_MS = 33; // a PC keyboard's typematic rate

  function raiseKeyboard() {
    var area = root.GlimTextInput.area;
    area.setAttribute('inputmode', 'text');
    area.blur();
    area.focus();
  }

  KEYS.forEach(function (k) {
    var b = doc.createElement('button');
    b.type = 'button';
    b.tabIndex = -1;
    b.textContent = k[2];
    b.setAttribute('aria-label', k[3]);
    if (k[0]) b.dataset.code = k[0];
    var timer = 0;
    function stop() {
      clearTimeout(timer);
      clearInterval(timer);
      timer = 0;
      b.classList.remove('down');
    }
    b.addEventListener('pointerdown', function (e) {
      e.preventDefault(); // the screen keeps the focus
      b.classList.add('down');
      if (!k[0]) return raiseKeyboard();
      root.GlimTextInput.focus();
      send(k[0], k[1], false);
      if (k[4]) timer = setTimeout(function () {
        timer = setInterval(function () { send(k[0], k[1], false); }, REPEAT_EVERY_MS);
      }, REPEAT_DELAY_MS);
    });
    ['pointerup', 'pointercancel', 'pointerleave'].forEach(function (t) { b.addEventListener(t, stop); });
    b.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    bar.appendChild(b);
  });

  var stored = null;
  try { stored = localStorage.getItem('glimmore-keys'); } catch (e) { /* private mode */ }
  function show(on) {
    doc.body.classList.toggle('touch-keys', on);
    toggle.setAttribute('aria-pressed', on ? 'true' : 'false');
    if (root.GlimLayout) root.GlimLayout.fit();
  }
  var coarse = !root.matchMedia('(pointer: fine)').matches;
  show(stored === null ? coarse : stored === '1');
  // A phone's keyboard comes up only when asked for (the ⌨ key).
  if (coarse) root.GlimTextInput.area.setAttribute('inputmode', 'none');
  toggle.addEventListener('click', function () {
    var on = !doc.body.classList.contains('touch-keys');
    try { localStorage.setItem('glimmore-keys', on ? '1' : '0'); } catch (e) { /* private mode */ }
    show(on);
  });
})(this);
