// The page's half of the web host: the canvas (whole-number scale, centred,
// crisp), the listeners that queue mouse and key events, and the wait that
// hands the thread back to the browser until an event or a time.
//
// The program runs only when it calls in (a poll or a delay); listeners never
// call into it, they queue and wake a waiting program.

mergeInto(LibraryManager.library, {
  $WebHost__deps: ['$callUserCallback'],
  $WebHost: {
    WIDTH: 320,
    HEIGHT: 200,
    KIND: {motion: 1, buttons: 2, keydown: 3, keyup: 4, focuslost: 5},
    canvas: null,
    context: null,
    image: null,
    events: [],
    waker: null,
    buttons: 0,
    x: -1,
    y: -1,
    listeners: [],
    resizer: null,

    listen: function(target, type, handler, options) {
      target.addEventListener(type, handler, options);
      WebHost.listeners.push([target, type, handler, options]);
    },

    queue: function(event) {
      WebHost.events.push(event);
      if (WebHost.waker) WebHost.waker();
    },

    // Screen pixels under the mouse, held on the edge pixel outside the canvas.
    pixel: function(e) {
      const box = WebHost.canvas.getBoundingClientRect();
      const x = Math.floor((e.clientX - box.left) * WebHost.WIDTH / box.width);
      const y = Math.floor((e.clientY - box.top) * WebHost.HEIGHT / box.height);
      return [Math.min(Math.max(x, 0), WebHost.WIDTH - 1),
              Math.min(Math.max(y, 0), WebHost.HEIGHT - 1)];
    },

    moved: function(e) {
      const at = WebHost.pixel(e);
      const x = at[0], y = at[1];
      if (x === WebHost.x && y === WebHost.y) return;
      WebHost.x = x;
      WebHost.y = y;
      WebHost.queue({kind: WebHost.KIND.motion, x: x, y: y});
    },

    // Bit 0 left, bit 1 right, as the mouse driver counts them.
    buttonbit: function(e) {
      return e.button === 0 ? 1 : e.button === 2 ? 2 : 0;
    },

    pressed: function(e) {
      const bit = WebHost.buttonbit(e);
      if (!bit) return;
      e.preventDefault();
      WebHost.canvas.focus({preventScroll: true});
      WebHost.buttons |= bit;
      const at = WebHost.pixel(e);
      WebHost.queue({kind: WebHost.KIND.buttons, x: at[0], y: at[1], buttons: WebHost.buttons});
    },

    // A release anywhere ends a press that began on the canvas.
    released: function(e) {
      const bit = WebHost.buttonbit(e);
      if (!(WebHost.buttons & bit)) return;
      WebHost.buttons &= ~bit;
      const at = WebHost.pixel(e);
      WebHost.queue({kind: WebHost.KIND.buttons, x: at[0], y: at[1], buttons: WebHost.buttons});
    },

    // Keys typed into the page's own fields are theirs.
    forfield: function(e) {
      const t = e.target;
      return t instanceof HTMLInputElement || t instanceof HTMLTextAreaElement ||
             t instanceof HTMLSelectElement;
    },

    keyed: function(e, kind) {
      if (WebHost.forfield(e) || e.metaKey) return;
      e.preventDefault();
      const modifiers = (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) |
                        (e.getModifierState && e.getModifierState('CapsLock') ? 8 : 0);
      WebHost.queue({kind: kind, code: e.code, key: e.key, modifiers: modifiers});
    },

    focuslost: function() {
      WebHost.buttons = 0;
      WebHost.queue({kind: WebHost.KIND.focuslost});
    },

    // The largest whole number of device pixels per screen pixel that fits
    // the canvas's box, centred on device pixels.
    layout: function() {
      const canvas = WebHost.canvas;
      const box = canvas.parentElement;
      const ratio = window.devicePixelRatio || 1;
      const width = box.clientWidth * ratio;
      const height = box.clientHeight * ratio;
      const scale = Math.max(1, Math.floor(Math.min(width / WebHost.WIDTH, height / WebHost.HEIGHT)));
      const left = Math.max(0, Math.floor((width - WebHost.WIDTH * scale) / 2));
      const top = Math.max(0, Math.floor((height - WebHost.HEIGHT * scale) / 2));
      canvas.style.width = (WebHost.WIDTH * scale / ratio) + 'px';
      canvas.style.height = (WebHost.HEIGHT * scale / ratio) + 'px';
      canvas.style.left = (left / ratio) + 'px';
      canvas.style.top = (top / ratio) + 'px';
      canvas.dataset.scale = String(scale);
    },
  },

  webhost_attach__deps: ['$WebHost'],
  webhost_attach: function() {
    const canvas = Module['canvas'];
    if (!canvas || !canvas.getContext) return 0;
    canvas.width = WebHost.WIDTH;
    canvas.height = WebHost.HEIGHT;
    WebHost.canvas = canvas;
    WebHost.context = canvas.getContext('2d', {alpha: false});
    WebHost.image = WebHost.context.createImageData(WebHost.WIDTH, WebHost.HEIGHT);
    WebHost.events = [];
    WebHost.buttons = 0;
    WebHost.listen(window, 'mousemove', WebHost.moved);
    WebHost.listen(window, 'mouseout', function(e) { if (!e.relatedTarget) WebHost.moved(e); });
    WebHost.listen(canvas, 'mousedown', WebHost.pressed);
    WebHost.listen(window, 'mouseup', WebHost.released);
    WebHost.listen(canvas, 'contextmenu', function(e) { e.preventDefault(); });
    WebHost.listen(window, 'contextmenu', function(e) { if (WebHost.buttons) e.preventDefault(); });
    WebHost.listen(window, 'keydown', function(e) { WebHost.keyed(e, WebHost.KIND.keydown); });
    WebHost.listen(window, 'keyup', function(e) { WebHost.keyed(e, WebHost.KIND.keyup); });
    WebHost.listen(window, 'blur', WebHost.focuslost);
    WebHost.resizer = new ResizeObserver(WebHost.layout);
    WebHost.resizer.observe(canvas.parentElement);
    WebHost.layout();
    canvas.focus({preventScroll: true});
    return 1;
  },

  webhost_detach__deps: ['$WebHost'],
  webhost_detach: function() {
    WebHost.listeners.forEach(function(l) { l[0].removeEventListener(l[1], l[2], l[3]); });
    WebHost.listeners = [];
    if (WebHost.resizer) WebHost.resizer.disconnect();
    WebHost.resizer = null;
    WebHost.events = [];
  },

  webhost_takeevent__deps: ['$WebHost'],
  webhost_takeevent: function(fields, code, key, textsize, motiononly) {
    const e = WebHost.events[0];
    if (!e || (motiononly && e.kind !== WebHost.KIND.motion)) return 0;
    WebHost.events.shift();
    HEAP32[(fields >> 2) + 0] = e.kind;
    HEAP32[(fields >> 2) + 1] = e.x || 0;
    HEAP32[(fields >> 2) + 2] = e.y || 0;
    HEAP32[(fields >> 2) + 3] = e.buttons || 0;
    HEAP32[(fields >> 2) + 4] = e.modifiers || 0;
    stringToUTF8(e.code || '', code, textsize);
    stringToUTF8(e.key || '', key, textsize);
    return 1;
  },

  webhost_wait__deps: ['$WebHost', '$callUserCallback'],
  webhost_wait: function(milliseconds) {
    Asyncify.handleSleep(function(wakeUp) {
      let timer = null;
      WebHost.waker = function() {
        WebHost.waker = null;
        if (timer !== null) clearTimeout(timer);
        callUserCallback(wakeUp);
      };
      if (milliseconds >= 0) timer = setTimeout(WebHost.waker, milliseconds);
    });
  },

  // Waits for the page to store its folder (Module.storefolder, a promise of
  // true when stored); 0 when that failed or took longer than milliseconds.
  webhost_store__deps: ['$callUserCallback'],
  webhost_store: function(milliseconds) {
    return Asyncify.handleSleep(function(wakeUp) {
      if (!Module.storefolder) {
        wakeUp(1);
        return;
      }
      let done = false;
      const finish = function(stored) {
        if (done) return;
        done = true;
        clearTimeout(timer);
        callUserCallback(function() { wakeUp(stored ? 1 : 0); });
      };
      const timer = setTimeout(function() { finish(false); }, milliseconds);
      Module.storefolder(milliseconds).then(finish, function() { finish(false); });
    });
  },

  webhost_present__deps: ['$WebHost'],
  webhost_present: function(pixels, firstrow, lastrow) {
    const rowbytes = WebHost.WIDTH * 4;
    const from = pixels + firstrow * rowbytes;
    const to = pixels + (lastrow + 1) * rowbytes;
    WebHost.image.data.set(HEAPU8.subarray(from, to), firstrow * rowbytes);
    WebHost.context.putImageData(WebHost.image, 0, 0, 0, firstrow, WebHost.WIDTH,
                                 lastrow - firstrow + 1);
  },
});
