// The page around the program: its working folder in the browser's storage
// (kept across reloads), files in and out of that folder, the data file to
// start on, unsaved changes kept when the page goes, and a new run after
// Quit. Each run is a fresh instance of the program.
'use strict';

const FOLDER = '/work';
const REMEMBERED = 'mosarix.datafile'; // the data file last loaded or saved
const RESCUED = 'mosarix.rescue';      // the rescue copy not yet seen

const page = {
  canvas: document.getElementById('screen'),
  terminal: document.getElementById('terminal'),
  files: document.getElementById('files'),
  upload: document.getElementById('upload'),
  open: document.getElementById('open'),
  folderstatus: document.getElementById('folderstatus'),
  said: document.getElementById('said'),
  rescue: document.getElementById('rescue'),
  rescuetext: document.getElementById('rescuetext'),
  rescueopen: document.getElementById('rescueopen'),
  rescuedismiss: document.getElementById('rescuedismiss'),
  form: document.getElementById('start'),
  eight: document.getElementById('eight'),
  keys: document.getElementById('keys'),
  name: document.getElementById('name'),
  run: document.getElementById('run'),
  status: document.getElementById('status'),
};

let compiled = null; // the program, compiled once for every run (the head)
let program = null;  // the instance of the current (or last) run
let storing = null;  // the folder being written to the browser's storage
let storeagain = false;
let storetimer = null;

const STORE_MS = 5000;
const UNSTORED = 'The folder could not be stored in this browser: its storage is full or too ' +
                 'slow. Download the files you need before leaving the page.';

// Remembered in the browser; nothing when its storage is not there.
function recall(key) {
  try {
    return localStorage.getItem(key);
  } catch (error) {
    return null;
  }
}

function keep(key, value) {
  try {
    if (value === null) localStorage.removeItem(key);
    else localStorage.setItem(key, value);
  } catch (error) {
    // Not kept: the next start is on the usual file.
  }
}

function running() {
  return program !== null && document.body.dataset.state === 'running' &&
         typeof program._mosarix_modified === 'function';
}

function unsaved() {
  return running() && program._mosarix_modified() !== 0;
}

// A path of the program's as a name inside the folder, or null.
function infolder(path) {
  return path.startsWith(FOLDER + '/') ? path.slice(FOLDER.length + 1) : null;
}

// The data file the program last loaded or saved is the one to start on.
function remember() {
  if (!running()) return;
  const name = infolder(program.UTF8ToString(program._mosarix_datafile()));
  if (name) keep(REMEMBERED, name);
}

function setstate(state, text) {
  document.body.dataset.state = state;
  page.status.textContent = text;
  page.run.disabled = state !== 'ended';
}

// The folder's files in the browser's storage: one record a path (its
// time, mode and bytes), in the database the page's head opened. Only the
// paths this page changed are written, so that a store never puts back a
// file that was changed or removed elsewhere.
const STORE = 'FILE_DATA';
let database = null;      // null: the folder is kept in this page alone
const changed = new Set(); // paths changed since they were last stored
let carried = {};          // the records of those, from the run before

// What the browser hands back within STORE_MS, or failing: a storage that
// is full, refused or slow gets an answer in time, never a wait with no end.
function bounded(promise, failing) {
  return new Promise(function(resolve) {
    const timer = setTimeout(function() { resolve(failing); }, STORE_MS);
    promise.then(function(value) {
      clearTimeout(timer);
      resolve(value);
    }, function() {
      clearTimeout(timer);
      resolve(failing);
    });
  });
}

function record(fs, path) {
  let stat;
  try {
    stat = fs.stat(path);
  } catch (error) {
    return null; // gone: its record goes too
  }
  const entry = {timestamp: stat.mtime, mode: stat.mode};
  if (fs.isFile(stat.mode)) entry.contents = fs.readFile(path);
  return entry;
}

// The records of paths written, or removed, in one transaction; true once
// it has been committed.
function writerecords(fs, paths) {
  if (paths.length === 0) return Promise.resolve(true);
  if (!database) return Promise.resolve(false);
  return bounded(new Promise(function(resolve, reject) {
    const transaction = database.transaction([STORE], 'readwrite');
    const store = transaction.objectStore(STORE);
    for (const path of paths) {
      const entry = record(fs, path);
      if (entry) store.put(entry, path);
      else store.delete(path);
    }
    transaction.oncomplete = function() { resolve(true); };
    transaction.onabort = function() { reject(transaction.error); };
    if (transaction.commit) transaction.commit();
  }), false);
}

// The folder's records: {path: entry}, or null when storage does not answer
// (read as the page's head reads them at start).
function readrecords() {
  return bounded(early.readrecords(database), null);
}

// A record put in the folder as it was stored (folders first).
function placerecord(fs, path, entry) {
  if (!path.startsWith(FOLDER + '/')) return;
  if (fs.isDir(entry.mode)) {
    try {
      fs.mkdir(path, entry.mode & 0o7777);
    } catch (error) {
      // There already.
    }
    return;
  }
  if (!entry.contents) return;
  fs.writeFile(path, entry.contents, {canOwn: false});
  fs.chmod(path, entry.mode & 0o7777);
  const time = new Date(entry.timestamp).getTime();
  fs.utime(path, time, time);
}

// Writes the changed paths to the browser's storage, one write at a time;
// a promise of true when they were stored. Storage that fails, or takes
// longer than STORE_MS (a nearly full one can take minutes), is reported
// and given up, its paths kept for the next store, so that neither the page
// nor a save of the program waits on it.
function store() {
  if (!program) return Promise.resolve(true);
  // This store takes every changed path: one still to come is not needed.
  if (storetimer !== null) {
    clearTimeout(storetimer);
    storetimer = null;
  }
  if (!holding) {
    document.body.dataset.folder = 'unstored';
    page.status.textContent = NOTHOLDING;
    return Promise.resolve(false);
  }
  if (storing) {
    storeagain = true;
    return storing;
  }
  document.body.dataset.folder = 'storing';
  const fs = program.FS;
  const paths = Array.from(changed).sort();
  changed.clear();
  storing = writerecords(fs, paths).then(function(stored) {
    storing = null;
    if (!stored) {
      for (const path of paths) changed.add(path);
      storeagain = false;
      document.body.dataset.folder = 'unstored';
      page.status.textContent = UNSTORED;
      return false;
    }
    tellothers(paths);
    if (storeagain || changed.size) {
      storeagain = false;
      return store();
    }
    document.body.dataset.folder = 'stored';
    if ((page.status.textContent === UNSTORED || page.status.textContent === NOTHOLDING) &&
        document.body.dataset.state === 'running')
      page.status.textContent = 'Running.';
    return true;
  });
  return storing;
}

// The program or the page changed a path of the folder: list it again and
// store it soon.
function folderchanged(path) {
  if (following) return;
  if (typeof path === 'string' && path.startsWith(FOLDER + '/')) changed.add(path);
  listfiles();
  if (storetimer !== null) return;
  document.body.dataset.folder = 'storing';
  storetimer = setTimeout(function() {
    storetimer = null;
    store();
  }, 50);
}

// Every call that can change a file of the folder reports its path.
function watchfolder(fs) {
  const WRITING = 3; // O_WRONLY | O_RDWR
  const whole = function(path) {
    const parts = [];
    const full = String(path).startsWith('/') ? String(path) : fs.cwd() + '/' + path;
    for (const part of full.split('/')) {
      if (part === '..') parts.pop();
      else if (part !== '' && part !== '.') parts.push(part);
    }
    return '/' + parts.join('/');
  };
  const close = fs.close;
  fs.close = function(stream) {
    const writable = (stream.flags & WRITING) !== 0;
    const result = close.apply(this, arguments);
    if (writable) folderchanged(stream.path);
    return result;
  };
  const rename = fs.rename;
  fs.rename = function(from, to) {
    const result = rename.apply(this, arguments);
    folderchanged(whole(from));
    folderchanged(whole(to));
    return result;
  };
  for (const name of ['unlink', 'truncate']) {
    const original = fs[name];
    fs[name] = function(path) {
      const result = original.apply(this, arguments);
      folderchanged(whole(path));
      return result;
    };
  }
  const ftruncate = fs.ftruncate;
  fs.ftruncate = function(fd) {
    const result = ftruncate.apply(this, arguments);
    const stream = fs.getStream(fd);
    folderchanged(stream ? stream.path : null);
    return result;
  };
}

// One folder, one writer: the tab that holds the folder's lock stores it;
// another tab asks first, then takes it over (the first one stops storing,
// saying why) or opens it read-only. Each tab's file list follows what the
// writer stores.
const LOCK = 'mosarix-folder';
const NOTHOLDING = 'This tab does not store the folder: another tab of the page has it. ' +
                   'Take it over to save here.';
const inuse = {
  section: document.getElementById('inuse'),
  text: document.getElementById('inusetext'),
  takeover: document.getElementById('takeover'),
  readonly: document.getElementById('readonly'),
};
let holding = true;    // this tab stores the folder
let following = false; // the page places what another tab stored
const channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel(LOCK) : null;

// The lock, held while the page lives; false when another tab has it.
function holdlock(options) {
  return new Promise(function(resolve) {
    navigator.locks.request(LOCK, options, function(lock) {
      if (!lock) {
        resolve(false);
        return undefined;
      }
      resolve(true);
      return new Promise(function() {});
    }).catch(function() {
      // Taken over by another tab.
      resolve(false);
      lostfolder();
    });
  });
}

function showinuse(text, offerreadonly) {
  inuse.text.textContent = text;
  inuse.readonly.hidden = !offerreadonly;
  inuse.section.hidden = false;
}

function lostfolder() {
  if (!holding) return;
  holding = false;
  document.body.dataset.holding = 'no';
  showinuse('Another tab of the page took the folder over: this tab no longer stores it. ' +
            'Download what you need, or take it back.', false);
  page.status.textContent = NOTHOLDING;
}

async function takeover() {
  inuse.section.hidden = true;
  if (!(await holdlock({steal: true}))) return false;
  holding = true;
  document.body.dataset.holding = 'yes';
  // What the other tab stored meanwhile.
  if (program && program.FS) await follow(null);
  if (page.status.textContent === NOTHOLDING) page.status.textContent = 'Running.';
  return true;
}

// Before the first run: the lock, or the user's answer when another tab
// has it.
let firstrecords = null; // the folder as the head read it, while still current

async function claimfolder() {
  window.folderlost = lostfolder;
  if (await early.lock) {
    document.body.dataset.holding = 'yes';
    firstrecords = early.records;
    return;
  }
  holding = false;
  document.body.dataset.holding = 'no';
  setstate('asking', 'The folder is in use in another tab.');
  showinuse('The folder is in use in another tab of the page. Take it over (that tab then ' +
            'stops storing it) or open it here read-only.', true);
  const choice = await new Promise(function(resolve) {
    inuse.readonly.onclick = function() { resolve('readonly'); };
    inuse.takeover.onclick = function() { resolve('takeover'); };
  });
  inuse.readonly.onclick = inuse.takeover.onclick = null;
  if (choice === 'takeover') await takeover();
  else showinuse('Read-only: another tab stores the folder, and saves here are refused.', false);
}

inuse.takeover.addEventListener('click', function() {
  if (!holding && document.body.dataset.state !== 'asking') takeover();
  page.canvas.focus();
});
inuse.readonly.addEventListener('click', function() { page.canvas.focus(); });

// The writer says which paths it stored; the others place them.
function tellothers(paths) {
  if (channel && paths.length) channel.postMessage({stored: paths});
}

// The paths' records (every one for null) read again from storage into
// the folder, as they are stored.
async function follow(paths) {
  const records = await readrecords();
  if (records === null || !program || !program.FS) return;
  const fs = program.FS;
  following = true;
  try {
    const wanted = paths === null ? Object.keys(records) : paths;
    for (const path of wanted.slice().sort()) {
      if (records[path]) {
        placerecord(fs, path, records[path]);
      } else if (path.startsWith(FOLDER + '/')) {
        try {
          fs.unlink(path);
        } catch (error) {
          // Not here either.
        }
      }
    }
  } finally {
    following = false;
  }
  listfiles();
}

if (channel) {
  channel.onmessage = function(event) {
    if (holding || !event.data || !Array.isArray(event.data.stored)) return;
    follow(event.data.stored);
  };
}

// A new build of the page: once its worker is installed, the page says so
// and offers a reload; it never reloads by itself. The new worker takes
// over on the reload, or as soon as no page open has unsaved changes (it
// asks each), so that the next start is on the new build.
const update = {
  section: document.getElementById('update'),
  reload: document.getElementById('reload'),
  registration: null,
  reloading: false,
};

function newversion(registration) {
  update.registration = registration;
  update.section.hidden = false;
  document.body.dataset.update = 'ready';
  offertakeover();
}

// Asked by a new worker before it takes over.
function answerworker(event) {
  if (event.data === 'unsaved?' && event.ports[0]) event.ports[0].postMessage(unsaved());
}

// Whenever this page has nothing unsaved while a new build waits (at the
// notice, after each message of the program's, such as a save's, and when
// it ends).
function offertakeover() {
  const waiting = update.registration && update.registration.waiting;
  if (waiting && !unsaved()) waiting.postMessage('take over if saved');
}

function watchupdates() {
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  const workers = navigator.serviceWorker;
  workers.addEventListener('message', answerworker);
  workers.startMessages();
  workers.ready.then(function(registration) {
    if (registration.waiting && workers.controller) newversion(registration);
    registration.addEventListener('updatefound', function() {
      const worker = registration.installing;
      if (!worker) return;
      worker.addEventListener('statechange', function() {
        if (worker.state === 'installed' && workers.controller) newversion(registration);
      });
    });
  });
  workers.addEventListener('controllerchange', function() {
    if (update.reloading) location.reload();
  });
}

update.reload.addEventListener('click', function() {
  const waiting = update.registration && update.registration.waiting;
  update.reloading = true;
  // The leave-page question still comes first with unsaved changes.
  if (waiting) waiting.postMessage('take over');
  else location.reload();
});

watchupdates();

// The folder is the user's only copy of their files: the browser is asked
// not to clear it when space runs short.
let askedpersistent = false;
function askpersistent() {
  if (askedpersistent || !navigator.storage || !navigator.storage.persist) return;
  askedpersistent = true;
  navigator.storage.persist().then(function(granted) {
    document.body.dataset.persistent = granted ? 'yes' : 'no';
  }, function() {});
}

// Before the program starts: the folder from the browser's storage, in the
// database the page's head opened while the program compiled; then the
// data file to start on.
function mountfolder(module, args) {
  const fs = module.FS;
  fs.mkdir(FOLDER);
  fs.mount(fs.filesystems.MEMFS, {}, FOLDER);
  fs.chdir(FOLDER);
  module.addRunDependency('folder');
  askpersistent();
  const first = firstrecords;
  firstrecords = null;
  bounded(early.database, null).then(function(opened) {
    database = opened;
    return first ? bounded(first, null) : readrecords();
  }).then(function(records) {
    if (records === null) {
      page.status.textContent = 'The folder could not be read from this browser.';
    } else {
      for (const path of Object.keys(records).sort()) placerecord(fs, path, records[path]);
    }
    // What the last run could not store yet goes on in this one.
    for (const path of Object.keys(carried).sort()) {
      if (carried[path]) placerecord(fs, path, carried[path]);
      else if (records && records[path]) fs.unlink(path);
    }
    carried = {};
    watchfolder(fs);
    document.body.dataset.folder = 'stored';
    listfiles();
    startingfile(args);
    module.removeRunDependency('folder');
  });
}

function filenames() {
  if (!program) return [];
  const fs = program.FS;
  return fs.readdir(FOLDER).filter(function(name) {
    if (name === '.' || name === '..') return false;
    return fs.isFile(fs.stat(FOLDER + '/' + name).mode);
  }).sort();
}

function listfiles() {
  const fs = program.FS;
  page.files.replaceChildren();
  for (const name of filenames()) {
    const item = document.createElement('li');
    item.dataset.name = name;
    const label = document.createElement('span');
    label.textContent = name + ' (' + fs.stat(FOLDER + '/' + name).size + ' bytes)';
    item.append(label,
                filebutton('Download', 'Save a copy of ' + name + ' on the computer', function() {
                  download(name);
                }),
                filebutton('Rename', 'Give ' + name + ' another name in the folder', function() {
                  renamefile(name);
                }),
                filebutton('Delete', 'Remove ' + name + ' from the folder', function() {
                  deletefile(name);
                }));
    page.files.append(item);
  }
}

function filebutton(text, title, action) {
  const button = document.createElement('button');
  button.type = 'button';
  button.textContent = text;
  button.title = title;
  button.dataset.action = text.toLowerCase();
  // Done, the keys are the program's again.
  button.addEventListener('click', function() {
    action();
    page.canvas.focus();
  });
  return button;
}

// The longest name the program opens, in bytes as it counts them.
const NAMEMAX = 29;

// Why the program could not open a file of this name in its folder, in
// the page's words; null when it can.
function refusal(name) {
  if (name === '') return 'A file needs a name.';
  if (/[\\/]/.test(name))
    return '"' + name + '" names a folder: files here are in the one folder, without / or \\.';
  if (name === '.' || name === '..') return '"' + name + '" is not a file name.';
  if (new TextEncoder().encode(name).length > NAMEMAX)
    return '"' + name + '" is longer than ' + NAMEMAX + ' characters, which the program cannot open.';
  return null;
}

function renamefile(name) {
  const answer = prompt('New name for ' + name + ' in the folder:', name);
  if (answer === null) return;
  const to = answer.trim();
  const refused = refusal(to);
  if (refused !== null) {
    page.folderstatus.textContent = refused + ' ' + name + ' keeps its name.';
    return;
  }
  if (to === name) return;
  const fs = program.FS;
  if (filenames().includes(to) && !confirm('Replace ' + to + ' in the folder?')) return;
  try {
    fs.rename(FOLDER + '/' + name, FOLDER + '/' + to);
  } catch (error) {
    page.folderstatus.textContent = name + ' could not be renamed.';
    return;
  }
  // The open document's file: the document takes the new name.
  if (running() && program.UTF8ToString(program._mosarix_filename()) === name) {
    const where = program.stringToNewUTF8(to);
    program._mosarix_renamed(where);
    program._free(where);
    remember();
  }
  if (recall(REMEMBERED) === name) keep(REMEMBERED, to);
  page.folderstatus.textContent = name + ' is now ' + to + '.';
}

function deletefile(name) {
  if (!confirm('Delete ' + name + ' from the folder? It cannot be brought back.')) return;
  try {
    program.FS.unlink(FOLDER + '/' + name);
  } catch (error) {
    page.folderstatus.textContent = name + ' could not be deleted.';
    return;
  }
  if (recall(REMEMBERED) === name) keep(REMEMBERED, null);
  if (recall(RESCUED) === name) keep(RESCUED, null);
  page.folderstatus.textContent = name + ' was deleted.';
}

function download(name) {
  const data = program.FS.readFile(FOLDER + '/' + name);
  const url = URL.createObjectURL(new Blob([data], {type: 'application/octet-stream'}));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(function() { URL.revokeObjectURL(url); }, 10000);
}

function isdatafile(bytes) {
  return bytes.length >= 7 && String.fromCharCode.apply(null, bytes.subarray(0, 7)) === 'MOSARIX';
}

// Files from the computer go in the folder; the program then takes the
// first data file (or, with none, the first file) as a file dropped on its
// window: a data file is loaded, a PCX picture imported.
async function openfiles(list) {
  if (!program) return;
  const fs = program.FS;
  const taken = new Set(filenames());
  let first = null, firstdata = null;
  // Names the program cannot open: none of the files is taken.
  const refused = list.map(function(file) { return refusal(file.name); }).filter(function(r) {
    return r !== null;
  });
  if (refused.length) {
    page.folderstatus.textContent = refused.join(' ') + ' Nothing was put in the folder.';
    return;
  }
  for (const file of list) {
    const name = file.name;
    if (taken.has(name) && !confirm('Replace ' + name + ' in the folder?')) continue;
    const bytes = new Uint8Array(await file.arrayBuffer());
    fs.writeFile(FOLDER + '/' + name, bytes);
    if (first === null) first = name;
    if (firstdata === null && isdatafile(bytes)) firstdata = name;
  }
  listfiles();
  const chosen = firstdata !== null ? firstdata : first;
  if (chosen !== null && running() && program.openfile) program.openfile(FOLDER + '/' + chosen);
  await store();
}

function show(line) {
  page.terminal.textContent += line + '\n';
}

// The message line, repeated as text for screen readers.
let messagetext = ''; // the message line
let dialogtext = '';  // a question or dialog that is up

function said(text) {
  messagetext = text;
  if (dialogtext === '') page.said.textContent = text;
  remember();
  rescueanswered(text);
  offertakeover();
}

// A question or dialog, with its answers, read in place of the message line
// while it is up.
function asked(text) {
  dialogtext = text;
  page.said.textContent = text !== '' ? text : messagetext;
}

function ended(text) {
  page.canvas.hidden = true;
  page.terminal.hidden = false;
  dialogtext = '';
  setstate('ended', text);
  // The screen is gone: the focus goes to what starts the program again.
  page.run.focus();
  store();
  offertakeover();
}

async function start(args) {
  setstate('starting', 'Starting\u2026');
  if (storing) await storing;
  if (program && program.FS) {
    for (const path of changed) carried[path] = record(program.FS, path);
  }
  page.terminal.textContent = '';
  page.terminal.hidden = true;
  page.canvas.hidden = false;
  const options = {
    arguments: args,
    canvas: page.canvas,
    print: show,
    printErr: show,
    preRun: [function(module) { mountfolder(module, args); }],
    // The program's saves wait for this (webhost.js).
    storefolder: store,
    onmessage: said,
    ondialog: asked,
    touchbutton: touchbutton,
    textfield: document.getElementById('typed'),
    zoomchanged: function(on) { zoombutton.setAttribute('aria-pressed', on ? 'true' : 'false'); },
    // The program's script is set up while its code still compiles.
    instantiateWasm: function(imports, receive) {
      early.program.then(function(module) {
        compiled = module;
        return WebAssembly.instantiate(module, imports);
      }).then(function(instance) {
        receive(instance, compiled);
      }, function(error) {
        setstate('ended', 'The program could not be loaded: ' + error);
      });
      return {};
    },
    onExit: function(status) {
      ended(status === 0 ? 'The program has ended.' : 'The program ended with status ' + status + '.');
    },
    onAbort: function(what) {
      show('The program stopped: ' + what);
      ended('The program stopped.');
    },
  };
  // The instance is the options object itself, filled in as it starts.
  program = options;
  try {
    await createMosarix(options);
  } catch (error) {
    return; // onAbort has said why
  }
  if (document.body.dataset.state === 'starting') setstate('running', 'Running.');
}

const zoombutton = document.getElementById('zoom');
zoombutton.addEventListener('click', function() {
  if (running() && program.setzoom) program.setzoom(zoombutton.getAttribute('aria-pressed') !== 'true');
  page.canvas.focus({preventScroll: true});
});

function touchbutton() {
  const chosen = document.querySelector('input[name="touchbutton"]:checked');
  return chosen ? chosen.value : 'left';
}

// The first run starts on the data file last loaded or saved, while it is
// still in the folder; the program reads its arguments after this.
let firstrun = true;
function startingfile(args) {
  if (!firstrun) return;
  firstrun = false;
  const name = recall(REMEMBERED);
  if (name === null || args.length !== 0 || !filenames().includes(name)) return;
  args.push(name);
  page.name.value = name;
}

// The rescue copy kept when the page was last left with unsaved changes,
// offered while it is newer than the file it rescues; an older one is gone
// with its changes saved, and is removed.
function rescued(name) {
  return name.endsWith('.rescue') ? name.slice(0, -'.rescue'.length) : null;
}

function modifiedtime(name) {
  try {
    return program.FS.stat(FOLDER + '/' + name).mtime.getTime();
  } catch (error) {
    return null;
  }
}

function removefile(name) {
  try {
    program.FS.unlink(FOLDER + '/' + name);
  } catch (error) {
    // Gone already.
  }
}

function offerrescue() {
  const name = recall(RESCUED);
  const file = name === null ? null : rescued(name);
  if (file === null || !filenames().includes(name)) {
    keep(RESCUED, null);
    return;
  }
  const filetime = modifiedtime(file);
  if (filetime !== null && filetime >= modifiedtime(name)) {
    keep(RESCUED, null);
    if (holding) removefile(name);
    return;
  }
  page.rescuetext.textContent = 'The page was left with unsaved changes; they were kept in ' +
                                name + ' in the folder.';
  page.rescue.hidden = false;
}

// Loading the rescue copy: the program loads its bytes under the file's own
// name (put there for the load alone, never stored), then has them as
// unsaved changes, and the file is put back as it was. The next save writes
// the file and removes the rescue copy.
let rescueload = null; // {file, rescue, kept}: a load of the copy under way
let rescuedfile = null; // {file, rescue}: changes of a rescue copy not yet saved

function loadrescue(name) {
  const file = rescued(name);
  if (file === null || !running()) return;
  const fs = program.FS;
  const path = FOLDER + '/' + file;
  const kept = record(fs, path);
  following = true;
  try {
    fs.writeFile(path, fs.readFile(FOLDER + '/' + name));
  } finally {
    following = false;
  }
  rescueload = {file: file, rescue: name, kept: kept};
  program.openfile(path);
}

function putback(file, kept) {
  const fs = program.FS;
  const path = FOLDER + '/' + file;
  following = true;
  try {
    if (kept) placerecord(fs, path, kept);
    else fs.unlink(path);
  } catch (error) {
    // Left as it is.
  } finally {
    following = false;
  }
  listfiles();
}

// What the program said after a rescue load or a save.
function rescueanswered(text) {
  if (!running() || text === '') return;
  const datafile = infolder(program.UTF8ToString(program._mosarix_datafile()));
  if (rescueload) {
    const load = rescueload;
    rescueload = null;
    putback(load.file, load.kept);
    if (text === 'load completed' && datafile === load.file) {
      program._mosarix_markmodified();
      rescuedfile = {file: load.file, rescue: load.rescue};
    }
    return;
  }
  if (rescuedfile && text === 'save completed' && datafile === rescuedfile.file) {
    removefile(rescuedfile.rescue);
    rescuedfile = null;
  }
}

page.rescueopen.addEventListener('click', function() {
  const name = recall(RESCUED);
  keep(RESCUED, null);
  page.rescue.hidden = true;
  if (name !== null) loadrescue(name);
  page.canvas.focus();
});

page.rescuedismiss.addEventListener('click', function() {
  const name = recall(RESCUED);
  keep(RESCUED, null);
  page.rescue.hidden = true;
  if (name !== null && program && holding) removefile(name);
  page.canvas.focus();
});

// The page is left: the browser asks first while there are unsaved changes.
window.addEventListener('beforeunload', function(event) {
  remember();
  if (!unsaved()) return;
  event.preventDefault();
  event.returnValue = '';
});

// Hidden, the page may never come back (a closed tab, a phone that ends
// it): unsaved changes are written as the program's rescue copy, stored.
function hiding() {
  remember();
  if (!unsaved() || !holding) return;
  const where = infolder(program.UTF8ToString(program._mosarix_rescue()));
  if (!where) return;
  keep(RESCUED, where);
  storenow(where);
  listfiles();
  store();
}

// One file written to the browser's storage within this task, as the
// folder's store writes it: a page that is going away runs no later task.
function storenow(name) {
  if (!database) return;
  const path = FOLDER + '/' + name;
  try {
    const transaction = database.transaction([STORE], 'readwrite');
    transaction.objectStore(STORE).put(record(program.FS, path), path);
    // Committed at once, not when this task's end is seen.
    if (transaction.commit) transaction.commit();
  } catch (error) {
    // The store that follows reports it, if the page is still there.
  }
}

window.addEventListener('pagehide', hiding);
document.addEventListener('visibilitychange', function() {
  if (document.visibilityState === 'hidden') hiding();
});

page.form.addEventListener('submit', function(event) {
  event.preventDefault();
  const args = [];
  if (page.eight.checked) args.push('/8');
  if (page.keys.checked) args.push('/k');
  const name = page.name.value.trim();
  if (name !== '') {
    const refused = refusal(name);
    if (refused !== null) {
      page.status.textContent = refused;
      return;
    }
    args.push(name);
  }
  start(args);
});

page.open.addEventListener('click', function() {
  page.upload.click();
});

// Files dropped anywhere on the page.
function carriesfiles(event) {
  return event.dataTransfer && Array.from(event.dataTransfer.types).includes('Files');
}
document.addEventListener('dragover', function(event) {
  if (!carriesfiles(event)) return;
  event.preventDefault();
  event.dataTransfer.dropEffect = 'copy';
  document.body.dataset.dropping = '';
});
document.addEventListener('dragleave', function(event) {
  if (event.relatedTarget === null) delete document.body.dataset.dropping;
});
document.addEventListener('drop', function(event) {
  delete document.body.dataset.dropping;
  if (!carriesfiles(event)) return;
  event.preventDefault();
  openfiles(Array.from(event.dataTransfer.files)).finally(function() { page.canvas.focus(); });
});

page.upload.addEventListener('change', function() {
  openfiles(Array.from(page.upload.files)).finally(function() {
    page.upload.value = '';
    page.canvas.focus();
  });
});

// Files the desktop opened with the installed page (its file handlers),
// taken as files opened from the computer once the program runs.
const started = claimfolder().then(function() {
  return start([]);
}).then(function() {
  offerrescue();
});
if ('launchQueue' in window) {
  window.launchQueue.setConsumer(function(launch) {
    if (!launch.files || launch.files.length === 0) return;
    Promise.all(launch.files.map(function(handle) { return handle.getFile(); })).then(function(files) {
      return started.then(function() { return openfiles(files); });
    }).catch(function() {
      page.folderstatus.textContent = 'The files the desktop gave could not be read.';
    });
  });
}
