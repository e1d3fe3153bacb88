// The desktop backends of the engine's interfaces: drawing, sound, picture decoding and fonts with
// SDL, particle files with tinyxml2. Only hosts include this; the engine core and the game never
// name SDL.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/font.h"
#include "engine/particles.h"
#include "engine/render.h"

struct SDL_Renderer;

namespace engine {

// Draws with an SDL_Renderer (hardware or software); the design frame is stretched to the
// renderer's whole output (exact fit). Does not own the SDL_Renderer. A software renderer that
// draws into a surface of its own (SDL_CreateSoftwareRenderer) is given that surface's pixel
// format; a window's is asked of the window.
std::unique_ptr<Renderer> createSdlRenderer(SDL_Renderer* sdlRenderer, Size designSize, uint32_t surfaceFormat = 0);
// The texture format with alpha whose colour bytes lie as those of that output format do:
// blending such a texture onto the output is SDL's plain per-pixel loop, with no conversion.
uint32_t textureFormatMatching(uint32_t outputFormat);
// Draws with SDL's software renderer into a picture of its own, without a window; its
// saveScreenshot writes that picture (headless screenshots).
std::unique_ptr<Renderer> createOffscreenRenderer(int width, int height, Size designSize);
// SDL_mixer; null with a warning when no audio device opens.
std::unique_ptr<AudioBackend> createSdlMixerBackend();
std::unique_ptr<ImageDecoder> createSdlImageDecoder();
// The SVG rasterised at width x height as that many horizontal bands side by side, each the same
// drawing with its viewBox cut to the band: RGBA rows, top to bottom. One whose drawing does not
// fill its own size in proportion is rasterised whole and stretched. False when it cannot be.
bool rasteriseSvgInBands(const std::string& svg, int width, int height, int bands, std::vector<uint8_t>& rgba);
std::unique_ptr<FontLoader> createSdlFontLoader();
std::unique_ptr<ParticleFileReader> createXmlParticleFileReader();
// SDL_image decodes the pictures, SDL_ttf opens the fonts and tinyxml2 reads the particle files.
void useSdlMedia();

}  // namespace engine
