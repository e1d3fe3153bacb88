// The browser backends of the engine's interfaces: WebGL drawing on the page's canvas, pictures
// and fonts decoded by the browser. Only the page's host includes this; the engine core and the
// game never name the browser.
#pragma once

#include <memory>

#include "engine/assets.h"
#include "engine/font.h"
#include "engine/render.h"

namespace engine {

// Decodes every picture under the asset folder and loads every font file of the page's file
// system, then calls done (once, from the browser's event loop). The browser decodes
// asynchronously; the engine asks synchronously, so the host starts the game only in done.
void preloadWebMedia(void (*done)());

// WebGL on the page's canvas (Module.canvas); the design frame is stretched to the whole drawing
// buffer (exact fit, as on the desktop).
std::unique_ptr<Renderer> createWebRenderer(Size designSize);
// The page's renderer draws its next frame afresh, keeping nothing of the frames before it (the
// page's tests hold a frame drawn from what it kept to the same frame drawn afresh).
void forgetWebFrames();
// Pictures preloaded by preloadWebMedia, drawn at the file's own size.
std::unique_ptr<ImageDecoder> createWebImageDecoder();
// Fonts preloaded by preloadWebMedia, as the page's web fonts.
std::unique_ptr<FontLoader> createWebFontLoader();

}  // namespace engine
