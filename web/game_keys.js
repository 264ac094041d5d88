// Keys the page itself gives the program (the touch keys, text typed on a
// phone or through an input method): into the same queue as the physical
// keys, as [code, key, bits] (bits 1 Shift, 16 Left Shift).
(function (root) {
  'use strict';
  root.GlimGameKeys = {
    send: function (code, key, shift) {
      var M = root.Module;
      if (!M || !M.glimKeys) return false;
      M.glimKeys.push([code, key, shift ? 1 | 16 : 0]);
      if (M.glimKeySeen) M.glimKeySeen();
      if (M.glimWake) M.glimWake();
      return true;
    },
  };
})(this);
