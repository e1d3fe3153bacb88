// The browser's particle file reader: the file, preloaded into the page's file system, is parsed
// by the page's DOMParser (no XML library is built for the browser).
#pragma once

#include <memory>

#include "engine/particles.h"

namespace engine {

std::unique_ptr<ParticleFileReader> createWebParticleFileReader();

}  // namespace engine
