// The phone's screen around the game. The game is landscape: held upright (the page taller than
// wide) the page shows the turn-the-phone picture and the game waits as it does in the background,
// until the phone is turned. The game is away while it is upright or its tab hidden; the input
// relay and the sound listen to that one state (islandScreen.onAway). The first tap in a browser
// tab asks for full screen, landscape, where the browser allows it; an installed app has it already.
// Which keys are the phone's back key is said here too, for the game and the page's dialogs.
"use strict";

window.islandScreen = (() => {
  const turn = document.getElementById("turn");
  islandShowWords((words) => {
    turn.querySelector(".words").textContent = words.turnPhone;
  });
  const listeners = [];
  let away = false;
  let leaving = false;  // between pagehide and pageshow

  const upright = () => innerHeight > innerWidth;

  function update() {
    turn.hidden = !upright();
    const now = leaving || document.hidden || upright();
    if (now === away) return;
    away = now;
    for (const listener of listeners) listener(away);
  }
  addEventListener("resize", update);
  document.addEventListener("visibilitychange", update);
  addEventListener("pagehide", () => { leaving = true; update(); });
  addEventListener("pageshow", () => { leaving = false; update(); });
  update();

  const installed = () => !matchMedia("(display-mode: browser)").matches;
  function askFullScreen() {
    removeEventListener("pointerup", askFullScreen, true);
    if (installed() || document.fullscreenElement || !document.fullscreenEnabled) return;
    // A refusal (the browser's or the player's) changes nothing.
    document.documentElement.requestFullscreen({ navigationUI: "hide" })
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock("landscape"))
      .catch(() => {});
  }
  // Full screen may only be asked for in a tap's own event.
  addEventListener("pointerup", askFullScreen, true);

  // The phone's back key: Escape or Backspace on a keyboard, and the key a browser gives for the
  // back button or gesture, where it gives one.
  const BACK_KEYS = new Set(["Escape", "Backspace", "BrowserBack", "GoBack"]);

  return {
    away: () => away,
    backKey: (event) => BACK_KEYS.has(event.key),
    // listener(away) on every change.
    onAway(listener) { listeners.push(listener); },
  };
})();
