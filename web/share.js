'use strict';
// Games handed over by link or in one file. A link carries the game in its
// fragment, "#g=" and base64url of a version byte and a raw deflate stream;
// version 1's stream holds the data file XORed with the new game the program
// makes (glim_fresh_game, the same bytes glimmore-tool link starts from).
// The one file glimmore-tool html writes carries the same text, and the
// program's wasm deflated, in glimCarried. Either game is played in a folder
// of its own, named by a hash of the game, so two games never share saves
// and the same game finds its saves again.
//
// Runs after the page's own script (index.html) and before glimmore.js: it
// uses that script's Module, ROOT, params, folder, args, statusEl, exists
// and saveFolder.
(function () {
  var LINK_VERSION = 1;
  var GAME_SIZE = 192000;
  var carried = window.glimCarried;
  var freshGame = null; // the program's new game, for making links

  // A message on the page, in Korean and English, where the screen is.
  function notice(ko, en, more) {
    var box = document.getElementById('share-notice');
    if (!box) {
      box = document.createElement('div');
      box.id = 'share-notice';
      box.setAttribute('role', 'alert');
      box.style.cssText = 'padding:12px 16px;background:#400;color:#fff;font-size:15px;line-height:1.5';
      document.body.insertBefore(box, document.body.firstChild);
    }
    box.textContent = '';
    [ko, en].forEach(function (t) {
      var p = document.createElement('p');
      p.style.margin = '0 0 4px';
      p.textContent = t;
      box.appendChild(p);
    });
    if (more) box.appendChild(more);
    window.glimNotice = ko + '\n' + en;
  }

  function base64Bytes(text) {
    var s = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
    var out = new Uint8Array(s.length);
    for (var i = 0; i < s.length; ++i) out[i] = s.charCodeAt(i);
    return out;
  }

  function base64url(bytes) {
    var s = '';
    for (var i = 0; i < bytes.length; i += 0x8000)
      s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(s).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  }

  function through(bytes, stream) {
    return new Response(new Blob([bytes]).stream().pipeThrough(stream)).arrayBuffer()
      .then(function (b) { return new Uint8Array(b); });
  }

  function xor(a, b) {
    var out = new Uint8Array(a.length);
    for (var i = 0; i < a.length; ++i) out[i] = a[i] ^ b[i];
    return out;
  }

  // Two 32-bit FNV-1a hashes of the whole file (its title with it), with
  // different starting values: a folder name no other game gets by chance.
  function gameKey(bytes) {
    var h1 = 0x811c9dc5, h2 = 0x01000193 ^ 0x5bd1e995;
    for (var i = 0; i < bytes.length; ++i) {
      h1 = Math.imul(h1 ^ bytes[i], 0x01000193);
      h2 = Math.imul(h2 ^ bytes[i], 0x01000193) ^ (h2 >>> 15);
    }
    return ('0000000' + (h1 >>> 0).toString(16)).slice(-8) + ('0000000' + (h2 >>> 0).toString(16)).slice(-8);
  }

  // Raw deflate of bytes, refused as soon as it yields more than limit
  // bytes. The stream is fed a kilobyte at a time, so a short hostile
  // link is stopped within a megabyte of the limit instead of being
  // inflated whole first.
  function inflateAtMost(bytes, limit) {
    var inflate = new DecompressionStream('deflate-raw');
    var writer = inflate.writable.getWriter();
    var reader = inflate.readable.getReader();
    var out = new Uint8Array(limit);
    var length = 0;
    function feed(at) {
      if (at >= bytes.length) return writer.close();
      return writer.write(bytes.subarray(at, at + 1024)).then(function () { return feed(at + 1024); });
    }
    // A bad stream's error comes out of the reader as well.
    feed(0).catch(function () {});
    function drain() {
      return reader.read().then(function (r) {
        if (r.done) return out.slice(0, length);
        if (length + r.value.length > limit) {
          reader.cancel();
          throw new Error('more than ' + limit + ' bytes after decompression');
        }
        out.set(r.value, length);
        length += r.value.length;
        return drain();
      });
    }
    return drain();
  }

  // The difference a link carries, or a rejection saying what is wrong.
  function readPayload(text) {
    return Promise.resolve().then(function () {
      if (!/^[A-Za-z0-9_-]+$/.test(text)) throw new Error('not base64url text');
      var bytes = base64Bytes(text);
      if (bytes[0] !== LINK_VERSION) throw new Error('link version ' + bytes[0] + ', this page reads ' + LINK_VERSION);
      return inflateAtMost(bytes.subarray(1), GAME_SIZE);
    }).then(function (difference) {
      if (difference.length !== GAME_SIZE)
        throw new Error(difference.length + ' bytes after decompression, not ' + GAME_SIZE);
      return difference;
    });
  }

  function pageAddress() { return location.href.replace(/[?#].*$/, ''); }

  // The program from glimCarried, in place of fetching glimmore.wasm; and
  // from file:// fetched here, where a refusal can be told (the runtime's
  // own fetch fails there unheard: file:// scripts' errors are muted).
  function instantiateFrom(bytes) {
    return function (info, receive) {
      bytes().then(function (wasm) { return WebAssembly.instantiate(wasm, info); })
        .then(function (r) { receive(r.instance); }, function (e) { loadFailed(String(e)); });
      return {};
    };
  }
  if (carried)
    Module.instantiateWasm = instantiateFrom(function () {
      return through(base64Bytes(carried.wasm), new DecompressionStream('deflate-raw'));
    });
  else if (location.protocol === 'file:')
    Module.instantiateWasm = instantiateFrom(function () {
      return fetch('glimmore.wasm').then(function (r) { return r.arrayBuffer(); });
    });

  function loadFailed(what) {
    if (location.protocol === 'file:' && !carried)
      notice('파일로 연 이 페이지(file://)에서는 브라우저가 프로그램을 읽지 못하게 막습니다. ' +
             '웹 서버에 올려서 열거나, 게임까지 한 파일에 든 glimmore.html(glimmore-tool html이 만듭니다)을 여세요.',
             'Opened as a file (file://), this page is not allowed to load the program. ' +
             'Open it from a web server, or open the one-file page glimmore.html (made by glimmore-tool html).');
    else
      notice('프로그램을 읽지 못했습니다: ' + what, 'The program could not be loaded: ' + what);
  }
  Module.onAbort = function (what) { loadFailed(String(what)); };
  // A blocked download of the program rejects a promise no one waits on.
  addEventListener('unhandledrejection', function (e) {
    if (!window.glimStarted) loadFailed(String(e.reason));
  });
  addEventListener('error', function (e) {
    if (e.target && e.target.tagName === 'SCRIPT') loadFailed(e.target.src + ' did not load');
  }, true);

  // A game the address names (?game=, or ?local= for one opened from disk)
  // is the one asked for; else the link's, else the one carried.
  var named = params.has('game') || params.has('local');
  var fromLink = location.hash.indexOf('#g=') === 0;
  var payload = named ? null : fromLink ? location.hash.slice(3) : carried ? carried.game : null;
  var difference = null;
  if (payload !== null) {
    Module.preRun.push(function () {
      addRunDependency('glimmore-share');
      readPayload(payload).then(function (d) {
        difference = d;
        removeRunDependency('glimmore-share');
      }, function (e) {
        // Nothing is started and nothing stored: the page stays as it was.
        var again = document.createElement('a');
        again.href = pageAddress();
        again.textContent = '링크 없이 열기 (open the page without it)';
        again.style.color = '#8cf';
        notice('링크가 손상되어 게임을 열 수 없습니다 (' + e.message + ').',
               'This link is damaged; the game cannot be opened (' + e.message + ').', again);
      });
    });
  }

  // The carried game in its own folder, placed when that folder has none
  // yet (the player's saves and edits stay), before the program starts.
  function placeGame() {
    var game = xor(difference, freshGame);
    var before = folder;
    folder = ROOT + '/g-' + gameKey(game);
    var i = args.indexOf('--dir');
    args[i + 1] = folder;
    if (args[0] === '--sample') args.shift();
    // The page's own script made its default folder; an empty one goes.
    try { if (FS.readdir(before).length === 2) FS.rmdir(before); } catch (e) { /* in use */ }
    if (!exists(folder)) FS.mkdir(folder);
    if (!exists(folder + '/glimmore.dat')) FS.writeFile(folder + '/glimmore.dat', game);
    saveFolder();
  }

  var started = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = function () {
    var p = Module._glim_fresh_game();
    freshGame = HEAPU8.slice(p, p + GAME_SIZE);
    if (difference) placeGame();
    started();
  };

  // 링크 만들기: a link to this page carrying the game of the working folder.
  function makeLink() {
    var game;
    try { game = FS.readFile(folder + '/glimmore.dat'); } catch (e) { game = null; }
    if (!game || game.length !== GAME_SIZE || !freshGame) {
      notice('링크로 만들 게임 파일이 없습니다.', 'There is no game file to make a link of.');
      return Promise.resolve(null);
    }
    return through(xor(game, freshGame), new CompressionStream('deflate-raw')).then(function (stream) {
      var bytes = new Uint8Array(stream.length + 1);
      bytes[0] = LINK_VERSION;
      bytes.set(stream, 1);
      var link = pageAddress() + '#g=' + base64url(bytes);
      showLink(link);
      window.glimLink = link;
      return link;
    });
  }

  function showLink(link) {
    var field = document.getElementById('share-link');
    field.value = link;
    field.hidden = false;
    field.select();
    var copied = navigator.clipboard ? navigator.clipboard.writeText(link) : Promise.reject();
    copied.then(function () { statusEl.textContent = '링크를 복사했습니다 (' + link.length + '자)'; },
                function () { statusEl.textContent = '링크를 골라 두었습니다: 복사하세요 (' + link.length + '자)'; });
  }

  var bar = document.getElementById('bar');
  var button = document.createElement('button');
  button.id = 'make-link';
  button.textContent = '링크 만들기';
  button.addEventListener('click', function () { makeLink(); });
  var field = document.createElement('input');
  field.id = 'share-link';
  field.readOnly = true;
  field.hidden = true;
  field.setAttribute('aria-label', '게임 링크');
  field.style.cssText = 'width:16em;background:#111;color:#ccc;border:1px solid #444';
  bar.insertBefore(field, document.getElementById('status'));
  bar.insertBefore(button, field);
  window.glimMakeLink = makeLink;
})();
