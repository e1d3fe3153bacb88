// The browser's audio backend: Web Audio through the page's web/page/audio.js (window.islandAudio),
// with the desktop mixer's volume rules (an effect at its gain times the effects volume, music at
// its own volume, each within 0..1).
#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio.h"

namespace engine {

// Null, with a warning, when the page has no Web Audio (the game then plays without sound).
std::unique_ptr<AudioBackend> createWebAudioBackend();

// Hands every file of the folder to the page to decode, then calls done (once, from the browser's
// event loop) when each has decoded or failed. The engine asks for sounds synchronously, so the
// host starts the game only in done: a sound decoded late would be missing when the game asks.
void preloadWebSounds(const std::filesystem::path& folder, void (*done)());

}  // namespace engine
