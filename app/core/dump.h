// The "dump" of a script: every node of the running scene, the game's globals and the store.
#pragma once

#include <string>

namespace app {

std::string dumpState();

}  // namespace app
