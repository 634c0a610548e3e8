// The page's half of the web host: the canvas (whole-number scale, centred,
// crisp, or the width filled where a scale of 2 does not fit), the listeners
// that queue mouse, touch and key events and files put in the folder, and
// the wait that hands the thread back to the browser until an event or a
// time.
//
// The program runs only when it calls in (a poll or a delay); listeners never
// call into it, they queue and wake a waiting program.

mergeInto(LibraryManager.library, {
  $WebHost__deps: ['$callUserCallback'],
  $WebHost: {
    WIDTH: 320,
    HEIGHT: 200,
    KIND: {motion: 1, buttons: 2, keydown: 3, keyup: 4, focuslost: 5, open: 6},
    MARGIN: 4,         // CSS pixels kept round the screen for its focus outline
    LONGPRESS_MS: 500, // a touch held this long without moving is the right button
    PRESS_MS: 80,      // a touch held this long without moving presses the drawing button
    ZOOM: 3,           // the zoom's enlargement
    SENTINEL: ' ',     // what the text field holds between typed characters
    SLOP: 8,           // CSS pixels a touch may move and still be a press in place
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
    path: '',
    takingtext: false,
    presented: false,
    touch: null, // the finger on the screen: {id, timer, bit, want, x0, y0, path}
    fingers: null, // every finger on the screen: id -> {x, y} (a Map)
    pinch: null,
    zoom: 1,
    bytouch: false, // the last press was a finger's
    field: null,    // the page's text field for typed text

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
      WebHost.queue({kind: WebHost.KIND.motion, x: x, y: y, touch: WebHost.touch !== null});
    },

    // Bit 0 left, bit 1 right, as the mouse driver counts them.
    buttonbit: function(e) {
      return e.button === 0 ? 1 : e.button === 2 ? 2 : 0;
    },

    pressed: function(e) {
      const bit = WebHost.buttonbit(e);
      if (!bit) return;
      WebHost.bytouch = false;
      delete WebHost.canvas.dataset.touched;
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

    // Keys go to the program while the screen, or nothing, has the focus;
    // the page's own buttons and fields keep theirs.
    forpage: function(e) {
      return e.target !== WebHost.canvas && e.target !== document.body &&
             e.target !== document.documentElement && e.target !== WebHost.field;
    },

    keyed: function(e, kind) {
      if (kind === WebHost.KIND.keydown) delete WebHost.canvas.dataset.touched;
      if (WebHost.forpage(e) || e.metaKey) return;
      // The screen's keyboard: its text comes as input to the field.
      if (e.target === WebHost.field && (e.isComposing || e.key === 'Unidentified' ||
                                         e.key === 'Process'))
        return;
      // Tab moves the focus on the page unless a dialog takes typed text.
      if (e.key === 'Tab' && !WebHost.takingtext && !e.ctrlKey && !e.altKey) return;
      e.preventDefault();
      const modifiers = (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) |
                        (e.getModifierState && e.getModifierState('CapsLock') ? 8 : 0);
      WebHost.queue({kind: kind, code: e.code, key: e.key, modifiers: modifiers});
    },

    // One finger: it moves the pointer, and presses the button of the
    // page's switch once it moves or lifts, or has stayed PRESS_MS; with the
    // left one chosen, a finger held still for LONGPRESS_MS presses the
    // right one instead. A drag keeps it held. A second finger never draws:
    // it ends the first one's press, and two fingers pinch the zoom and move
    // the zoomed screen.
    touchbutton: function() {
      const choose = Module['touchbutton'];
      return choose && choose() === 'left' ? 1 : 2;
    },

    touchpress: function(bit, e) {
      const t = WebHost.touch;
      if (t.timer !== null) clearTimeout(t.timer);
      t.timer = null;
      t.bit = bit;
      WebHost.buttons |= bit;
      const at = WebHost.pixel(e);
      WebHost.queue({kind: WebHost.KIND.buttons, x: at[0], y: at[1], buttons: WebHost.buttons,
                     touch: true});
      // Where the finger went before the press, so that a stroke has no gap.
      for (const p of t.path) WebHost.moved(p);
      t.path = [];
    },

    // The first finger's press undone, when a second one comes.
    touchcancel: function() {
      const t = WebHost.touch;
      if (!t) return;
      if (t.timer !== null) clearTimeout(t.timer);
      WebHost.touch = null;
      if (t.bit) {
        WebHost.buttons &= ~t.bit;
        WebHost.queue({kind: WebHost.KIND.buttons, x: WebHost.x, y: WebHost.y,
                       buttons: WebHost.buttons, touch: true});
      }
    },

    touched: function(e) {
      if (e.pointerType !== 'touch') return;
      e.preventDefault();
      WebHost.bytouch = true;
      // No focus frame after a touch; a key or the mouse brings it back.
      WebHost.canvas.dataset.touched = '';
      WebHost.fingers.set(e.pointerId, {x: e.clientX, y: e.clientY});
      if (WebHost.fingers.size > 1) {
        WebHost.touchcancel();
        WebHost.pinch = WebHost.pinchstate();
        return;
      }
      WebHost.canvas.focus({preventScroll: true});
      const start = {clientX: e.clientX, clientY: e.clientY};
      const bit = WebHost.touchbutton();
      WebHost.touch = {id: e.pointerId, timer: null, bit: 0, want: bit, x0: e.clientX, y0: e.clientY,
                       path: []};
      WebHost.moved(e);
      WebHost.touch.timer = setTimeout(function() { WebHost.touchpress(2, start); },
                                       bit === 2 ? WebHost.PRESS_MS : WebHost.LONGPRESS_MS);
    },

    touchmoved: function(e) {
      if (!WebHost.fingers.has(e.pointerId)) return;
      e.preventDefault();
      WebHost.fingers.set(e.pointerId, {x: e.clientX, y: e.clientY});
      if (WebHost.pinch) {
        WebHost.pinched();
        return;
      }
      const t = WebHost.touch;
      if (!t || e.pointerId !== t.id) return;
      if (!t.bit) {
        if (Math.hypot(e.clientX - t.x0, e.clientY - t.y0) < WebHost.SLOP) {
          t.path.push({clientX: e.clientX, clientY: e.clientY});
          return;
        }
        WebHost.touchpress(t.want, {clientX: t.x0, clientY: t.y0});
      }
      WebHost.moved(e);
    },

    touchended: function(e) {
      if (!WebHost.fingers.delete(e.pointerId)) return;
      e.preventDefault();
      if (WebHost.fingers.size === 0) WebHost.pinch = null;
      const t = WebHost.touch;
      if (!t || e.pointerId !== t.id) return;
      if (!t.bit && e.type !== 'pointercancel') WebHost.touchpress(t.want, {clientX: t.x0, clientY: t.y0});
      WebHost.touch = null;
      WebHost.buttons &= ~t.bit;
      const at = WebHost.pixel(e);
      WebHost.queue({kind: WebHost.KIND.buttons, x: at[0], y: at[1], buttons: WebHost.buttons,
                     touch: true});
    },

    // Two fingers: their distance and midpoint when they came down, and
    // the zoom and scroll then.
    pinchstate: function() {
      const f = Array.from(WebHost.fingers.values());
      const stage = WebHost.canvas.parentElement;
      return {distance: Math.hypot(f[0].x - f[1].x, f[0].y - f[1].y) || 1,
              x: (f[0].x + f[1].x) / 2, y: (f[0].y + f[1].y) / 2, zoom: WebHost.zoom,
              left: stage.scrollLeft, top: stage.scrollTop};
    },

    pinched: function() {
      const p = WebHost.pinch;
      const f = Array.from(WebHost.fingers.values());
      if (f.length < 2) return;
      const distance = Math.hypot(f[0].x - f[1].x, f[0].y - f[1].y);
      const zoom = distance / p.distance > 1.3 ? WebHost.ZOOM : distance / p.distance < 0.77 ? 1 : p.zoom;
      if (zoom !== WebHost.zoom) {
        WebHost.setzoom(zoom, p.x, p.y);
        WebHost.pinch = WebHost.pinchstate();
        return;
      }
      // Both fingers moving together move the zoomed screen.
      const stage = WebHost.canvas.parentElement;
      stage.scrollLeft = p.left - ((f[0].x + f[1].x) / 2 - p.x);
      stage.scrollTop = p.top - ((f[0].y + f[1].y) / 2 - p.y);
    },

    // The zoom on or off, keeping the place at (clientX, clientY), or the
    // pointer, where it was on the page.
    setzoom: function(zoom, clientX, clientY) {
      const canvas = WebHost.canvas;
      const stage = canvas.parentElement;
      const before = canvas.getBoundingClientRect();
      if (clientX === undefined) {
        clientX = before.left + (WebHost.x + 0.5) * before.width / WebHost.WIDTH;
        clientY = before.top + (WebHost.y + 0.5) * before.height / WebHost.HEIGHT;
      }
      const fx = (clientX - before.left) / before.width;
      const fy = (clientY - before.top) / before.height;
      WebHost.zoom = zoom;
      WebHost.layout();
      const after = canvas.getBoundingClientRect();
      stage.scrollLeft += after.left + fx * after.width - clientX;
      stage.scrollTop += after.top + fy * after.height - clientY;
      const told = Module['zoomchanged'];
      if (told) told(zoom > 1);
    },

    // A dialog takes typed text after a touch: the page's text field has
    // the focus, so that the screen's keyboard comes up; what is typed in
    // it goes to the program.
    typing: function(taking) {
      const field = WebHost.field;
      if (!field) return;
      const wanted = taking && WebHost.bytouch;
      field.parentElement.hidden = !wanted;
      if (wanted) {
        field.value = WebHost.SENTINEL;
        field.focus({preventScroll: true});
      } else if (document.activeElement === field) {
        WebHost.canvas.focus({preventScroll: true});
      }
    },

    tap: function(code, key, modifiers) {
      WebHost.queue({kind: WebHost.KIND.keydown, code: code, key: key, modifiers: modifiers});
      WebHost.queue({kind: WebHost.KIND.keyup, code: code, key: key, modifiers: modifiers});
    },

    // Text put in the field by the screen's keyboard, character by
    // character; the field keeps one character so that Backspace has
    // something to delete.
    typed: function(e) {
      const field = WebHost.field;
      if (e.inputType === 'deleteContentBackward') {
        WebHost.tap('Backspace', 'Backspace', 0);
      } else if (e.inputType === 'insertLineBreak' || e.inputType === 'insertParagraph') {
        WebHost.tap('Enter', 'Enter', 0);
      } else {
        for (const c of e.data || '')
          WebHost.tap('', c, /[A-Z~!@#$%^&*()_+{}|:"<>?]/.test(c) ? 1 : 0);
      }
      field.value = WebHost.SENTINEL;
    },

    focuslost: function() {
      if (WebHost.touch && WebHost.touch.timer !== null) clearTimeout(WebHost.touch.timer);
      WebHost.touch = null;
      WebHost.fingers.clear();
      WebHost.pinch = null;
      WebHost.buttons = 0;
      WebHost.queue({kind: WebHost.KIND.focuslost});
    },

    // The largest whole number of device pixels per screen pixel that fits
    // the canvas's box, centred on device pixels; where that is less than
    // 2, the largest size that fits, scaled crisply.
    layout: function() {
      const canvas = WebHost.canvas;
      const box = canvas.parentElement;
      const ratio = window.devicePixelRatio || 1;
      const margin = WebHost.MARGIN * ratio;
      const width = Math.max(0, box.clientWidth * ratio - 2 * margin);
      const height = Math.max(0, box.clientHeight * ratio - 2 * margin);
      const fit = Math.min(width / WebHost.WIDTH, height / WebHost.HEIGHT);
      const scale = (fit >= 2 ? Math.floor(fit) : Math.max(fit, 0.25)) * WebHost.zoom;
      const left = margin + Math.max(0, Math.floor((width - WebHost.WIDTH * scale) / 2));
      const top = margin + Math.max(0, Math.floor((height - WebHost.HEIGHT * scale) / 2));
      canvas.style.width = (WebHost.WIDTH * scale / ratio) + 'px';
      canvas.style.height = (WebHost.HEIGHT * scale / ratio) + 'px';
      canvas.style.left = (left / ratio) + 'px';
      canvas.style.top = (top / ratio) + 'px';
      canvas.dataset.scale = String(scale);
      box.style.overflow = WebHost.zoom > 1 ? 'auto' : '';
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
    WebHost.takingtext = false;
    // The page queues files it put in the folder, to be taken as opened.
    Module['openfile'] = function(path) { WebHost.queue({kind: WebHost.KIND.open, path: path}); };
    Module['setzoom'] = function(on) { WebHost.setzoom(on ? WebHost.ZOOM : 1); };
    WebHost.fingers = new Map();
    WebHost.pinch = null;
    WebHost.field = Module['textfield'] || null;
    if (WebHost.field) WebHost.listen(WebHost.field, 'input', WebHost.typed);
    WebHost.listen(window, 'mousemove', WebHost.moved);
    WebHost.listen(window, 'mouseout', function(e) { if (!e.relatedTarget) WebHost.moved(e); });
    WebHost.listen(canvas, 'mousedown', WebHost.pressed);
    WebHost.listen(window, 'mouseup', WebHost.released);
    WebHost.listen(canvas, 'contextmenu', function(e) { e.preventDefault(); });
    WebHost.listen(window, 'contextmenu', function(e) { if (WebHost.buttons) e.preventDefault(); });
    WebHost.listen(window, 'keydown', function(e) { WebHost.keyed(e, WebHost.KIND.keydown); });
    WebHost.listen(window, 'keyup', function(e) { WebHost.keyed(e, WebHost.KIND.keyup); });
    WebHost.listen(window, 'blur', WebHost.focuslost);
    WebHost.listen(canvas, 'pointerdown', WebHost.touched);
    WebHost.listen(canvas, 'pointermove', WebHost.touchmoved);
    WebHost.listen(canvas, 'pointerup', WebHost.touchended);
    WebHost.listen(canvas, 'pointercancel', WebHost.touchended);
    WebHost.listen(canvas, 'touchstart', function(e) { e.preventDefault(); }, {passive: false});
    WebHost.listen(canvas, 'touchmove', function(e) { e.preventDefault(); }, {passive: false});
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
    HEAP32[(fields >> 2) + 5] = e.touch ? 1 : 0;
    WebHost.path = e.path || '';
    stringToUTF8(e.code || '', code, textsize);
    stringToUTF8(e.key || '', key, textsize);
    return 1;
  },

  webhost_takepath__deps: ['$WebHost', '$stringToNewUTF8'],
  webhost_takepath: function() {
    const path = WebHost.path;
    WebHost.path = '';
    return stringToNewUTF8(path);
  },

  webhost_message__deps: ['$WebHost'],
  webhost_message: function(text) {
    const said = Module['onmessage'];
    if (said) said(UTF8ToString(text));
  },

  webhost_title: function(title) {
    document.title = UTF8ToString(title);
  },

  webhost_dialog: function(text) {
    const said = Module['ondialog'];
    if (said) said(UTF8ToString(text));
  },

  webhost_takingtext__deps: ['$WebHost'],
  webhost_takingtext: function(taking) {
    WebHost.takingtext = taking !== 0;
    WebHost.typing(WebHost.takingtext);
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

  // A file's fsync answers at once: the folder lives in memory, where a
  // written file is whole already, and a save has the page store it
  // (webhost_store) within a time limit; the usual one waits on the
  // browser's storage with none.
  fd_sync: function(fd) {
    return 0;
  },

  webhost_present__deps: ['$WebHost'],
  webhost_present: function(pixels, firstrow, lastrow) {
    // For measuring the start-up (scripts/measure-webstart.mjs).
    if (!WebHost.presented) {
      WebHost.presented = true;
      performance.mark('mosarix-first-frame');
    }
    const rowbytes = WebHost.WIDTH * 4;
    const from = pixels + firstrow * rowbytes;
    const to = pixels + (lastrow + 1) * rowbytes;
    WebHost.image.data.set(HEAPU8.subarray(from, to), firstrow * rowbytes);
    WebHost.context.putImageData(WebHost.image, 0, 0, 0, firstrow, WebHost.WIDTH,
                                 lastrow - firstrow + 1);
  },
});
