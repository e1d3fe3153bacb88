// The page around the game: the loading bar while pictures and fonts decode, the game's files
// found under the names the build gave them, the copy kept for playing offline, and window.island,
// a small view into the running game for the page's tests.
"use strict";

islandShowWords((words) => {
  document.querySelector("#loading .title").textContent = words.loading;
});

// Each language's pictures with words are a file of their own (web/pack_pictures.py), by its
// original name pictures-CODE.json.
const languagePictures = (code) => islandBuild.files["pictures-" + code + ".json"];

// The pictures with words of the game's language, fetched for that language only and written into
// the game's file system before it starts. Without them (offline in a language not kept) the game
// shows the English pictures, and says so.
async function islandLoadLanguagePictures() {
  const code = Module.UTF8ToString(Module._island_language());
  const file = languagePictures(code);
  if (!file) return;
  try {
    const response = await fetch(file);
    if (!response.ok) throw new Error(response.status + " " + response.statusText);
    const pictures = await response.json();
    const folder = "/assets/pictures/" + code;
    Module.FS.mkdirTree(folder);
    for (const [name, text] of Object.entries(pictures)) Module.FS.writeFile(folder + "/" + name, text);
  } catch (error) {
    console.warn("warning: the " + code + " pictures could not be loaded, so the English ones are shown: " +
                 (error.message || String(error)));
  }
}

// What the service worker keeps: every file of the build but the other languages' pictures.
function filesToKeep() {
  const own = languagePictures(Module.UTF8ToString(Module._island_language()));
  const others = new Set(Object.keys(islandBuild.files).filter((name) => /^pictures-.*\.json$/.test(name))
                                                       .map((name) => islandBuild.files[name]).filter((f) => f !== own));
  return islandBuild.keep.filter((file) => !others.has(file));
}

// Once the game runs (everything it needs is downloaded), the service worker keeps this build's
// files for playing offline (web/page/sw.js). Said only when it cannot.
async function keepForOffline() {
  const warn = (why) => console.warn("warning: the game is not kept for playing offline: " + why);
  if (!("serviceWorker" in navigator)) {
    warn("this browser has no service workers here");
    return;
  }
  try {
    await navigator.serviceWorker.register("sw.js");
    const worker = (await navigator.serviceWorker.ready).active;
    const answer = new MessageChannel();
    const kept = new Promise((resolve) => { answer.port1.onmessage = (event) => resolve(event.data); });
    worker.postMessage({ keep: { version: islandBuild.version, files: filesToKeep() } }, [answer.port2]);
    const reply = await kept;
    if (!reply.kept) warn(reply.error);
  } catch (error) {
    warn(error.message || String(error));
  }
}

var Module = {
  canvas: document.getElementById("canvas"),
  // island.wasm and island.data carry a hash of their bytes in their names (web/seal_site.py).
  locateFile: (name, prefix) => prefix + (islandBuild.files[name] || name),
  onIslandProgress: function(done, total) {
    document.getElementById("loading-fill").style.width = (100 * done / Math.max(1, total)) + "%";
  },
  onIslandEvent: function(line) {
    window.island.events.push(line);
    if (line === "ready") {
      window.island.ready = true;
      document.getElementById("loading").style.display = "none";
      Module.canvas.focus();
      if (!islandStore.keeps()) islandHost.notice(islandWords.notSaved);
      keepForOffline();
    }
  },
};

window.island = {
  ready: false,
  build: islandBuild.version,
  events: [],  // "ready", "screen NAME", ... as the console shows them after "island: "
  screen: function() { return Module.UTF8ToString(Module._island_screen()); },
  frame: function() { return Module._island_frame(); },
  dump: function() { return Module.UTF8ToString(Module._island_dump()); },
};
