// Started from the page's head, before the layout: the program's fetch and
// compilation, and the opening of the folder's storage, side by side.
'use strict';

window.early = (function() {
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

  // The database the folder is kept in, opened as the program's file
  // system opens it, so that it finds it open.
  const DATABASE_VERSION = 21;
  const STORE = 'FILE_DATA';
  function opendatabase(name) {
    return new Promise(function(resolve) {
      let request;
      try {
        request = indexedDB.open(name, DATABASE_VERSION);
      } catch (error) {
        resolve(null);
        return;
      }
      request.onupgradeneeded = function() {
        const db = request.result;
        const store = db.objectStoreNames.contains(STORE) ? request.transaction.objectStore(STORE)
                                                          : db.createObjectStore(STORE);
        if (!store.indexNames.contains('timestamp'))
          store.createIndex('timestamp', 'timestamp', {unique: false});
      };
      request.onsuccess = function() { resolve(request.result); };
      request.onerror = function() { resolve(null); };
    });
  }

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    window.addEventListener('load', function() {
      navigator.serviceWorker.register('sw.js').catch(function() {});
    });
  }

  return {program: compile(), database: opendatabase('/work')};
})();
