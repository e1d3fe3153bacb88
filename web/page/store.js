// The game's progress in this browser: one IndexedDB record holding the store's bytes, the same
// text the desktop writes to its file. Loaded after the page's Module is defined and before the
// game's script: the record is read while the game downloads, and the game's main waits for it,
// so the game reads it synchronously; each save is one transaction with strict durability
// and is reported done only on its complete event. A damaged record is moved to a kept name that
// no earlier one has ("settings.dat.corrupt", ".corrupt.1", ...), never overwritten.
//
// One tab at a time owns the saved game: the page holds a Web Lock for its life and reads the
// record only once it has it. A second tab shows that the game is open in another tab, reads and
// saves nothing, and starts the game when the first one closes. Where IndexedDB cannot be opened
// (a private window, a database of a newer version, storage refused) the game plays on, saving
// nothing, and the page says so once it runs. The browser is asked to keep the record even when
// storage runs short; a refusal is only logged.
"use strict";

window.islandStore = (() => {
  const DATABASE = "island";
  const RECORDS = "settings";
  const KEY = "settings.dat";
  const LOCK = "island " + KEY;

  let database = null;
  let keys = [];
  // What was found at open: nothing, the bytes, or a value that is not bytes (kept as it is).
  let found = { state: "nothing", bytes: null, value: undefined };
  const warned = new Set();

  function warnOnce(text) {
    if (warned.has(text)) return;
    warned.add(text);
    console.error("warning: " + text);
  }

  function describe(error) {
    return error ? (error.name ? error.name + ": " : "") + (error.message || String(error)) : "unknown error";
  }

  function done(request) {
    return new Promise((resolve, reject) => {
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  }

  function openDatabase() {
    const request = indexedDB.open(DATABASE, 1);
    request.onupgradeneeded = () => request.result.createObjectStore(RECORDS);
    request.onblocked = () => warnOnce("the game's storage is held by another tab of this game");
    return done(request);
  }

  function asBytes(value) {
    if (value instanceof Uint8Array) return value;
    if (value instanceof ArrayBuffer) return new Uint8Array(value);
    if (typeof value === "string") return new TextEncoder().encode(value);
    return null;
  }

  async function readRecord() {
    const records = database.transaction(RECORDS, "readonly").objectStore(RECORDS);
    keys = await done(records.getAllKeys());
    if (!keys.includes(KEY)) return;
    try {
      const value = await done(database.transaction(RECORDS, "readonly").objectStore(RECORDS).get(KEY));
      const bytes = asBytes(value);
      found = bytes ? { state: "bytes", bytes, value } : { state: "unreadable", bytes: null, value };
    } catch {
      // The value itself cannot be read back, so there is nothing to keep aside either.
      found = { state: "unreadable", bytes: null, value: undefined };
    }
  }

  // The first kept name no earlier record has: 0 for ".corrupt", N for ".corrupt.N".
  function freeSlot() {
    for (let slot = 0; ; ++slot) {
      const name = KEY + ".corrupt" + (slot === 0 ? "" : "." + slot);
      if (!keys.includes(name)) return { slot, name };
    }
  }

  function transaction() {
    return database.transaction(RECORDS, "readwrite", { durability: "strict" });
  }

  // Resolves once this tab owns the saved game, which it then does until it closes.
  function ownTheSave() {
    if (!navigator.locks) {
      console.warn("warning: this browser cannot keep two tabs of the game from saving over each other");
      return Promise.resolve();
    }
    return new Promise((resolve, reject) => {
      const hold = () => {
        resolve();
        return new Promise(() => {});
      };
      navigator.locks.request(LOCK, { ifAvailable: true }, (lock) => {
        if (lock) return hold();
        console.log("island: the game is open in another tab; this one waits for it to close");
        islandHost.showElsewhere();
        navigator.locks.request(LOCK, () => {
          islandHost.hideElsewhere();
          return hold();
        }).catch(reject);
        return undefined;
      }).catch(reject);
    });
  }

  function askToKeep() {
    if (!navigator.storage || !navigator.storage.persist) return;
    navigator.storage.persist().then(
      (kept) => kept || console.log("island: the browser may clear the saved game when it runs short of storage (persistent storage refused)"),
      (error) => console.log("island: persistent storage could not be asked for (" + describe(error) + ")"));
  }

  return {
    async open() {
      try {
        await ownTheSave();
        database = await openDatabase();
        database.onversionchange = () => database.close();
        await readRecord();
        askToKeep();
      } catch (error) {
        database = null;
        warnOnce("progress cannot be kept in this browser (" + describe(error) + "); the game starts fresh and saves nothing");
      }
    },

    // Whether the game's progress is kept (false once IndexedDB could not be opened).
    keeps() {
      return database !== null;
    },

    foundLength() {
      if (found.state === "nothing") return -1;
      return found.state === "bytes" ? found.bytes.length : -2;
    },

    foundBytes() {
      return found.bytes;
    },

    // Moves the record found at open to a free kept name in one transaction, which runs before
    // any later save's; returns the slot, or -1 when the record cannot be moved.
    keepAside() {
      if (!database || found.value === undefined) return -1;
      const { slot, name } = freeSlot();
      keys.push(name);
      try {
        const tx = transaction();
        const records = tx.objectStore(RECORDS);
        records.put(found.value, name);
        records.delete(KEY);
        tx.onabort = () => warnOnce("the unusable settings record could not be kept as " + name + " (" + describe(tx.error) + "); the next save replaces it");
      } catch (error) {
        warnOnce("the unusable settings record could not be kept as " + name + " (" + describe(error) + "); the next save replaces it");
      }
      return slot;
    },

    // Writes the bytes as the record; saved(true) once the transaction is complete (durable),
    // saved(false) after a warning when it fails. Never calls back before returning.
    save(bytes, saved) {
      const fail = (error) => {
        warnOnce("settings not saved: " + describe(error));
        saved(false);
      };
      if (!database) {
        queueMicrotask(() => fail(new Error("this browser keeps no storage for the game")));
        return;
      }
      let tx;
      try {
        tx = transaction();
        tx.objectStore(RECORDS).put(bytes, KEY);
      } catch (error) {
        queueMicrotask(() => fail(error));
        return;
      }
      tx.oncomplete = () => saved(true);
      tx.onabort = () => fail(tx.error);
    },
  };
})();

// Opened at once, in parallel with the game's download; main runs only once it is read and the
// language's pictures are in (web/page/boot.js). The game's code runs before that (its page
// language, so that a tab waiting for another shows its words in the player's language).
(() => {
  const opened = islandStore.open();
  if (typeof Module !== "object") return;
  Module.noInitialRun = true;
  const initialized = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = () => {
    if (initialized) initialized();
    Module._island_page_language();
    Promise.allSettled([opened, islandLoadLanguagePictures()]).then(() => Module.callMain([]));
  };
})();
