// The page around the game: the loading bar while pictures and fonts decode, and window.island,
// a small view into the running game for the page's tests.
"use strict";

var Module = {
  canvas: document.getElementById("canvas"),
  onIslandProgress: function(done, total) {
    document.getElementById("loading-fill").style.width = (100 * done / Math.max(1, total)) + "%";
  },
  onIslandEvent: function(line) {
    window.island.events.push(line);
    if (line === "ready") {
      window.island.ready = true;
      document.getElementById("loading").style.display = "none";
      Module.canvas.focus();
    }
  },
};

window.island = {
  ready: false,
  events: [],  // "ready", "screen NAME", ... as the console shows them after "island: "
  screen: function() { return Module.UTF8ToString(Module._island_screen()); },
  frame: function() { return Module._island_frame(); },
  dump: function() { return Module.UTF8ToString(Module._island_dump()); },
};
