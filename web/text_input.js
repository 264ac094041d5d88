// The screen's keyboard focus: a visually hidden text area over the
// screen. Physical keys go on by their code (the program's own key handler
// takes them and cancels their typing); what a phone's keyboard or an input
// method types arrives as text here and is turned into the program's keys
// (web/text_keys.js). The text area is emptied after each Enter.
(function (root) {
  'use strict';
  var doc = root.document;
  var area = doc.getElementById('text');
  var canvas = doc.getElementById('screen');
  var TK = root.GlimTextKeys, send = root.GlimGameKeys.send;
  var model = TK.newModel(1);
  var reportedMode = 1, toggledAt = -1e9;
  var enterAt = -1e9; // when an input method's Enter was taken
  var pendingEnter = false;
  var backspaceAt = -1e9;

  // The program's input mode, as it says when it changes; a report may lag
  // behind the toggles just sent, so it is trusted once they are a while old.
  root.GlimTextInput = {
    modeChanged: function (mode) { reportedMode = mode; },
    focus: function () { area.focus({ preventScroll: true }); },
    area: area,
  };

  function deliver(keys) {
    keys.forEach(function (k) {
      if (!send(k.code, k.key, k.shift)) return;
      TK.press(model, k);
      if (k.code === 'Lang1') toggledAt = performance.now();
    });
  }

  function sync() {
    if (performance.now() - toggledAt > 400) model.mode = reportedMode;
    deliver(TK.diff(model, area.value));
  }

  function reset() {
    area.value = '';
    model = TK.newModel(model.mode);
  }

  function enter() {
    sync();
    send('Enter', 'Enter', false);
    reset();
  }

  area.addEventListener('input', function () {
    if (pendingEnter) return;
    sync();
  });
  area.addEventListener('compositionend', function () {
    if (!pendingEnter) return;
    pendingEnter = false;
    enter();
  });

  area.addEventListener('beforeinput', function (e) {
    if (e.inputType === 'insertLineBreak' || e.inputType === 'insertParagraph') {
      e.preventDefault();
      enter();
    } else if (e.inputType === 'deleteContentBackward' && area.value === '') {
      e.preventDefault();
      if (performance.now() - backspaceAt > 50) send('Backspace', 'Backspace', false);
    }
  });

  function isEnter(e) { return e.key === 'Enter' || e.code === 'Enter' || e.code === 'NumpadEnter'; }

  // Which keys the program's key handler takes by their code: only while the
  // screen has the focus, and not those an input method or a phone's
  // keyboard is typing with (those come back as text). Ctrl+F6 leaves the
  // screen for the page's controls.
  root.Module.glimOwnsKey = function (e) {
    if (doc.activeElement !== area) return false;
    if (e.ctrlKey && e.code === 'F6') {
      e.preventDefault();
      var first = doc.querySelector('#bar button, #bar input, #bar a');
      if (first) first.focus();
      return false;
    }
    var byIme = e.isComposing || e.keyCode === 229 || e.key === 'Process' || !e.code;
    if (byIme) {
      if (isEnter(e)) {
        // An input method's Enter commits its text; the Enter goes to the
        // program once, after that text, whether or not the method passes
        // the Enter on as a key of its own.
        e.preventDefault();
        enterAt = performance.now();
        if (e.isComposing || e.keyCode === 229) {
          pendingEnter = true;
          setTimeout(function () { if (pendingEnter) { pendingEnter = false; enter(); } }, 30);
        } else enter();
      } else if (e.key === 'Backspace' && area.value === '') {
        e.preventDefault();
        backspaceAt = performance.now();
        send('Backspace', 'Backspace', false);
      }
      return false;
    }
    if (isEnter(e) && performance.now() - enterAt < 200) {
      e.preventDefault();
      enterAt = -1e9;
      return false;
    }
    if (isEnter(e) && area.value !== '') {
      // Typed text not yet given (an input method's text) goes first.
      sync();
      reset();
    }
    return true;
  };

  canvas.addEventListener('pointerdown', function (e) {
    e.preventDefault();
    root.GlimTextInput.focus();
  });
  area.addEventListener('focus', function () { doc.body.classList.add('playing'); });
  area.addEventListener('blur', function () { doc.body.classList.remove('playing'); });
  root.GlimTextInput.focus();
})(this);
