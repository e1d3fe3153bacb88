// Warnings for things a player can live with (a missing asset, an optional feature): one line on
// stderr, once per distinct message.
#pragma once

#include <string>

namespace engine {

void warnOnce(const std::string& message);
void warn(const std::string& message);

}  // namespace engine
