// The engine log on stderr (stdout carries only trace and dump lines): notes, and warnings for
// things a player can live with (a missing asset, an optional feature), once per distinct message.
#pragma once

#include <string>

namespace engine {

void warnOnce(const std::string& message);
// Every message may be warned about once more (a new launch).
void forgetWarnings();
void warn(const std::string& message);
void note(const std::string& message);

}  // namespace engine
