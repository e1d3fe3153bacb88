// Every word the page itself shows (the game's own words are in the game), in one table, so that
// they can be given in the player's language in one place: written in English, each marked with
// N_ for the catalogues' template (tools/catalogues.sh, with the context "page"). The game puts
// them in the player's language as soon as it can run (web/main.cpp, before its main); a part of
// the page that shows a word gives it through islandShowWords, so it shows again in that language.
"use strict";

const N_ = (text) => text;

window.islandWords = {
  loading: N_("Island Survival"),
  videoTitle: N_("Rewarded video"),
  videoHint: N_("Watch it to the end for your reward"),
  videoClose: N_("Close"),
  exitTitle: N_("Leave the game?"),
  exitSaved: N_("Your progress is saved"),
  exitQuit: N_("Quit"),
  exitStay: N_("Stay"),
  endTitle: N_("Thanks for playing!"),
  endSaved: N_("Your progress stays in this browser."),
  endPlayAgain: N_("Play again"),
  turnPhone: N_("Turn your phone to play"),
  notSaved: N_("Progress can't be saved in this browser"),
  elsewhereTitle: N_("The game is open in another tab"),
  elsewhereHint: N_("Play it there, or close it to play here"),
};

(() => {
  const shows = [];
  window.islandShowWords = (show) => {
    shows.push(show);
    show(window.islandWords);
  };
  // Called by the game with the words in the player's language.
  window.islandSetWords = (words) => {
    Object.assign(window.islandWords, words);
    for (const show of shows) show(window.islandWords);
  };
})();
