// The page side of the web build, run before the game (emscripten's pre-js). The data folder lives in
// IndexedDB: it is read before the game starts and written back after each save (platform/core/web_page.h).
// The reading starts as the script runs (a pre-init step), while the game's code is still on its way.
// One tab at a time saves: the first takes the page's lock and keeps it until it closes; a second plays
// without saving. Touches go to the game alone: no scroll, zoom, menu or pull-to-refresh takes a drag.
Module.preInit = [].concat(Module.preInit || []);
Module.preInit.push(function () {
  // The game keeps its data in $XDG_DATA_HOME/plummet.
  ENV.XDG_DATA_HOME = '/saves';
  FS.mkdir('/saves');
  FS.mount(IDBFS, {}, '/saves');
  addRunDependency('saves');
  FS.syncfs(true, function (error) {
    if (error) err('saves: cannot read them from IndexedDB: ' + error);
    removeRunDependency('saves');
  });
  if (navigator.locks) {
    addRunDependency('saves-lock');
    navigator.locks.request('plummet-saves', { ifAvailable: true }, function (lock) {
      Module.plummetOtherTab = !lock;
      removeRunDependency('saves-lock');
      return lock ? new Promise(function () {}) : null;
    });
  }
});

(function () {
  var syncing = false;
  var again = false;
  var failing = false;
  var retryMs = 5000;
  var retry = null;  // the timer of the next try while the writes fail
  // One write to IndexedDB at a time; a save during one is written after it. A write that fails is tried
  // again every few seconds, and at once when the page is hidden or left, each time with the newest saves;
  // the log says so once until a write works (the game's own saves do the same:
  // platform/storage/preferences.h).
  function write() {
    syncing = true;
    FS.syncfs(false, function (error) {
      if (error && !failing) {
        err('saves: cannot write them to IndexedDB: ' + error + '; trying again every ' + retryMs / 1000 +
            ' s until a write works');
      }
      if (!error && failing) out('saves: written to IndexedDB again');
      failing = !!error;
      if (failing) {
        retry = setTimeout(tryAgain, retryMs);
        return;
      }
      syncing = false;
      if (again) {
        again = false;
        write();
      }
    });
  }
  function tryAgain() {
    clearTimeout(retry);
    retry = null;
    again = false;
    write();
  }
  Module.plummetSyncSaves = function () {
    if (syncing) again = true;
    else write();
  };
  function leaving() {
    if (retry !== null) tryAgain();
  }
  document.addEventListener('visibilitychange', function () {
    if (document.hidden) leaving();
  });
  window.addEventListener('pagehide', leaving);
})();

// The time of the first frame (a performance mark) and what the last frames cost, for `make bench-web`.
// The first frame takes the page's loading sign away. The service worker is registered after it: the
// page's own files have come by then, and the worker keeps them from the browser's cache instead of
// downloading them again beside the page.
Module.plummetFrames = [];
Module.plummetFrameDone = function (start, spent) {
  if (Module.plummetFrames.length === 0) {
    performance.mark('plummet-first-frame');
    var sign = document.getElementById('loading');
    if (sign) sign.remove();
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
  }
  if (Module.plummetFrames.length >= 3600) Module.plummetFrames.shift();
  Module.plummetFrames.push([start, spent]);
};

Module.plummetOnHidden = function (hidden) {
  document.addEventListener('visibilitychange', function () {
    if (document.hidden) hidden();
  });
  window.addEventListener('pagehide', hidden);
};

Module.plummetSetFullscreen = function (on) {
  var request = on ? document.documentElement.requestFullscreen() : document.exitFullscreen();
  if (request) request.catch(function (error) { err('fullscreen: ' + error); });
};

['touchstart', 'touchmove', 'touchend', 'gesturestart', 'contextmenu'].forEach(function (type) {
  // A touch the browser already gives to a scroll cannot be cancelled; asking only logs an error. The
  // loading sign's button, shown when the game could not load, takes its own taps.
  document.addEventListener(type, function (e) {
    if (e.cancelable && !(e.target.closest && e.target.closest('#loading'))) e.preventDefault();
  }, { passive: false });
});

// A phone shows its keyboard only for a text box of the page, so while a field of the game takes text a
// hidden one has the focus and hands on what is typed in it; its keys go to it alone, not to the game's
// keyboard as well. It always holds one space, so that a backspace on the game's empty field is still seen.
// Browsers raise the keyboard for a focus that follows a touch: the frame after it, or the next touch.
Module.plummetOnKeyboard = function (typed, edited) {
  var box = null;
  var wanted = false;
  var keep = ' ';
  var passed = { Escape: true, F11: true };
  function make() {
    box = document.createElement('input');
    box.type = 'text';
    box.inputMode = 'numeric';
    box.enterKeyHint = 'go';
    box.autocomplete = 'off';
    box.autocapitalize = 'off';
    box.spellcheck = false;
    box.setAttribute('autocorrect', 'off');
    box.setAttribute('aria-hidden', 'true');
    // 16 px: a smaller text box makes some phones zoom in on it.
    box.style.cssText = 'position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;border:0;padding:0;' +
      'font-size:16px;pointer-events:none';
    box.value = keep;
    box.addEventListener('input', function () {
      var value = box.value;
      if (value.length < keep.length) edited(0);
      var text = value.indexOf(keep) === 0 ? value.slice(keep.length) : value.trim();
      for (var i = 0; i < text.length; i += text.codePointAt(i) > 0xffff ? 2 : 1) typed(text.codePointAt(i));
      box.value = keep;
      box.setSelectionRange(keep.length, keep.length);
    });
    ['keydown', 'keypress', 'keyup'].forEach(function (type) {
      box.addEventListener(type, function (e) {
        if (passed[e.key]) return;
        e.stopPropagation();
        if (type === 'keydown' && e.key === 'Enter') {
          e.preventDefault();
          edited(1);
        }
      });
    });
    document.body.appendChild(box);
  }
  function focus() {
    if (!box) make();
    if (document.activeElement !== box) box.focus({ preventScroll: true });
  }
  Module.plummetKeyboard = function (on) {
    wanted = on;
    if (on) focus();
    else if (box) box.blur();
  };
  document.addEventListener('touchend', function () {
    if (wanted) focus();
  });
};
