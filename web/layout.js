// The screen scaled to the room the page leaves it: whole multiples of 640
// x 480 where one fits, otherwise the largest scale that shows all of it
// (below 1x on a phone). The room is the visual viewport (smaller while a
// phone's keyboard is open) less the bars; in landscape the key bar stands
// beside the screen.
(function (root) {
  'use strict';
  var doc = root.document;
  var canvas = doc.getElementById('screen');
  var stage = doc.getElementById('stage');

  // The scale for a room of w x h CSS px.
  function scaleFor(w, h) {
    var k = Math.min(w / 640, h / 480);
    return k >= 1 ? Math.floor(k) : k;
  }

  function fit() {
    var vv = root.visualViewport;
    var vw = vv ? vv.width : root.innerWidth, vh = vv ? vv.height : root.innerHeight;
    var landscape = vw > vh;
    doc.body.classList.toggle('landscape', landscape);
    var top = doc.getElementById('bar').offsetHeight;
    var keys = doc.getElementById('keys');
    var shown = doc.body.classList.contains('touch-keys');
    var w = vw, h = vh - top - doc.getElementById('hint').offsetHeight;
    if (shown && landscape) w -= keys.offsetWidth;
    else if (shown) h -= keys.offsetHeight;
    var k = scaleFor(Math.max(w, 1), Math.max(h, 1));
    canvas.style.width = 640 * k + 'px';
    canvas.style.height = 480 * k + 'px';
    stage.style.height = Math.max(h, 0) + 'px';
    stage.style.width = Math.max(w, 0) + 'px';
    root.glimScale = k;
  }

  root.GlimLayout = { fit: fit, scaleFor: scaleFor };
  root.addEventListener('resize', fit);
  if (root.visualViewport) root.visualViewport.addEventListener('resize', fit);
  fit();
})(this);
