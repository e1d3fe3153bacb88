// The page's input as the game's: the primary pointer on the canvas is the single touch, the back
// key is the phone's (web/page/screen.js: Escape, Backspace, a back gesture's key), and a hidden
// tab or a phone held upright is the app in the background.
#pragma once

#include "app/core/game_input.h"

namespace web {

// The canvas fills the window; its drawing buffer follows the canvas's size in device pixels, and
// the director learns that size in page pixels, the unit pointer events come in.
void fitCanvasToWindow();
// Starts delivering the page's events to input (which must outlive the page).
void listenForInput(app::GameInput& input);

}  // namespace web
