// The page around the program: its working folder in the browser's storage
// (kept across reloads), files in and out of that folder, and a new run
// after Quit. Each run is a fresh instance of the program.
'use strict';

const FOLDER = '/work';

const page = {
  canvas: document.getElementById('screen'),
  terminal: document.getElementById('terminal'),
  files: document.getElementById('files'),
  upload: document.getElementById('upload'),
  form: document.getElementById('start'),
  eight: document.getElementById('eight'),
  keys: document.getElementById('keys'),
  name: document.getElementById('name'),
  run: document.getElementById('run'),
  status: document.getElementById('status'),
};

let compiled = null; // the program, compiled once for every run
let program = null;  // the instance of the current (or last) run
let storing = null;  // the folder being written to the browser's storage
let storeagain = false;
let storetimer = null;

const STORE_MS = 5000;
const UNSTORED = 'The folder could not be stored in this browser: its storage is full or too ' +
                 'slow. Download the files you need before leaving the page.';

function setstate(state, text) {
  document.body.dataset.state = state;
  page.status.textContent = text;
  page.run.disabled = state !== 'ended';
}

// Writes the folder to the browser's storage, one write at a time; a promise
// of true when it was stored. Storage that fails, or takes longer than
// STORE_MS (a nearly full one can take minutes), is reported and given up,
// so that neither the page nor a save of the program waits on it.
function store() {
  if (!program) return Promise.resolve(true);
  if (storing) {
    storeagain = true;
    return storing;
  }
  document.body.dataset.folder = 'storing';
  const fs = program.FS;
  storing = new Promise(function(resolve) {
    const timer = setTimeout(function() { resolve(false); }, STORE_MS);
    fs.syncfs(false, function(error) {
      clearTimeout(timer);
      resolve(!error);
    });
  }).then(function(stored) {
    storing = null;
    if (!stored) {
      storeagain = false;
      document.body.dataset.folder = 'unstored';
      page.status.textContent = UNSTORED;
      return false;
    }
    if (storeagain) {
      storeagain = false;
      return store();
    }
    document.body.dataset.folder = 'stored';
    if (page.status.textContent === UNSTORED && document.body.dataset.state === 'running')
      page.status.textContent = 'Running.';
    return true;
  });
  return storing;
}

// The program changed the folder: list it again and store it soon.
function folderchanged() {
  listfiles();
  if (storetimer !== null) return;
  document.body.dataset.folder = 'storing';
  storetimer = setTimeout(function() {
    storetimer = null;
    store();
  }, 50);
}

// Every call that can change a file of the folder reports it.
function watchfolder(fs) {
  const WRITING = 3; // O_WRONLY | O_RDWR
  const close = fs.close;
  fs.close = function(stream) {
    const writable = (stream.flags & WRITING) !== 0;
    const result = close.apply(this, arguments);
    if (writable) folderchanged();
    return result;
  };
  for (const name of ['rename', 'unlink', 'truncate', 'ftruncate']) {
    const original = fs[name];
    fs[name] = function() {
      const result = original.apply(this, arguments);
      folderchanged();
      return result;
    };
  }
}

// Before the program starts: the folder from the browser's storage.
function mountfolder(module) {
  const fs = module.FS;
  fs.mkdir(FOLDER);
  fs.mount(fs.filesystems.IDBFS, {}, FOLDER);
  fs.chdir(FOLDER);
  module.addRunDependency('folder');
  fs.syncfs(true, function(error) {
    if (error) page.status.textContent = 'The folder could not be read from this browser.';
    watchfolder(fs);
    document.body.dataset.folder = 'stored';
    listfiles();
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
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = 'Download';
    button.addEventListener('click', function() {
      download(name);
      page.canvas.focus();
    });
    item.append(label, button);
    page.files.append(item);
  }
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

// The name a file from the computer gets in the folder: its last part, or
// none when that is no name.
function foldername(name) {
  const last = name.split(/[\\/]/).pop();
  return last === '' || last === '.' || last === '..' ? null : last;
}

async function openfiles(list) {
  if (!program) return;
  const fs = program.FS;
  const taken = new Set(filenames());
  for (const file of list) {
    const name = foldername(file.name);
    if (name === null) continue;
    if (taken.has(name) && !confirm('Replace ' + name + ' in the folder?')) continue;
    fs.writeFile(FOLDER + '/' + name, new Uint8Array(await file.arrayBuffer()));
  }
  listfiles();
  await store();
}

function show(line) {
  page.terminal.textContent += line + '\n';
}

function ended(text) {
  page.canvas.hidden = true;
  page.terminal.hidden = false;
  setstate('ended', text);
  store();
}

async function start(args) {
  setstate('starting', 'Starting\u2026');
  if (storing) await storing;
  page.terminal.textContent = '';
  page.terminal.hidden = true;
  page.canvas.hidden = false;
  const options = {
    arguments: args,
    canvas: page.canvas,
    print: show,
    printErr: show,
    preRun: [mountfolder],
    // The program's saves wait for this (webhost.js).
    storefolder: store,
    instantiateWasm: function(imports, receive) {
      WebAssembly.instantiate(compiled, imports).then(function(instance) {
        receive(instance, compiled);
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

async function compile() {
  try {
    return await WebAssembly.compileStreaming(fetch('mosarix.wasm'));
  } catch (error) {
    // A server that does not name the type of .wasm files: fetch it again,
    // since the first answer's body may be spent.
    const response = await fetch('mosarix.wasm');
    if (!response.ok) throw new Error('mosarix.wasm: ' + response.status);
    return WebAssembly.compile(await response.arrayBuffer());
  }
}

page.form.addEventListener('submit', function(event) {
  event.preventDefault();
  const args = [];
  if (page.eight.checked) args.push('/8');
  if (page.keys.checked) args.push('/k');
  const name = page.name.value.trim();
  if (name !== '') args.push(name);
  start(args);
});

page.upload.addEventListener('change', function() {
  openfiles(Array.from(page.upload.files)).finally(function() {
    page.upload.value = '';
    page.canvas.focus();
  });
});

compile().then(function(module) {
  compiled = module;
  return start([]);
}).catch(function(error) {
  setstate('ended', 'The program could not be loaded: ' + error);
});
