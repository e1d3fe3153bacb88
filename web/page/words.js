// Every word the page itself shows (the game's own words are in the game), in one table, so that
// they can be given in the player's language in one place.
"use strict";

window.islandWords = {
  loading: "Island Survival",
  videoTitle: "Rewarded video",
  videoHint: "Watch it to the end for your reward",
  videoClose: "Close",
  exitTitle: "Leave the game?",
  exitSaved: "Your progress is saved",
  exitQuit: "Quit",
  exitStay: "Stay",
  endTitle: "Thanks for playing!",
  endSaved: "Your progress stays in this browser.",
  endPlayAgain: "Play again",
  turnPhone: "Turn your phone to play",
  notSaved: "Progress can't be saved in this browser",
  elsewhereTitle: "The game is open in another tab",
  elsewhereHint: "Play it there, or close it to play here",
};
