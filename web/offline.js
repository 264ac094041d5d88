'use strict';
// The site kept for use without the network (sw.js), once it was opened
// from a web server; the one file carries everything and needs none.
(function () {
  if (window.glimCarried || !('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) return;
  navigator.serviceWorker.register('sw.js').catch(function (e) {
    statusEl.textContent = '오프라인 사용을 준비하지 못했습니다: ' + e.message;
  });
})();
