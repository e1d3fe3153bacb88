// The game's progress in this browser: one IndexedDB record holding the store's bytes, the same
// text the desktop writes to its file. Loaded after the page's Module is defined and before the
// game's script: the record is read while the game downloads, and the game's main waits for it,
// so the game reads it synchronously; each save is one transaction with strict durability
// and is reported done only on its complete event. A damaged record is moved to a kept name that
// no earlier one has ("settings.dat.corrupt", ".corrupt.1", ...), never overwritten.
"use strict";

window.islandStore = (() => {
  const DATABASE = "island";
  const RECORDS = "settings";
  const KEY = "settings.dat";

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

  return {
    async open() {
      try {
        database = await openDatabase();
        database.onversionchange = () => database.close();
        await readRecord();
      } catch (error) {
        database = null;
        warnOnce("progress cannot be kept in this browser (" + describe(error) + "); the game starts fresh and saves nothing");
      }
      if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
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

// Opened at once, in parallel with the game's download; main runs only once it is read.
(() => {
  const opened = islandStore.open();
  if (typeof Module !== "object") return;
  Module.preRun = [].concat(Module.preRun || [], () => {
    addRunDependency("island-store");
    opened.finally(() => removeRunDependency("island-store"));
  });
})();
