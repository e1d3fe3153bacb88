// Which language a launch plays in: the one the player asked for (--lang, ?lang=), else the first
// of the player's own (the desktop's environment, the browser's list) that the game speaks.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// The catalogue name of the language ("" English). One asked for that the game does not speak is
// said in one line on stderr, and the game plays in English; the player's own fall back quietly.
std::string chooseLanguage(const std::optional<std::string>& asked, const std::vector<std::string>& preferred);

// The desktop's languages in gettext's order: LANGUAGE's list (unless the locale is C or POSIX),
// then the locale of LC_ALL, LC_MESSAGES or LANG, whichever is set first.
std::vector<std::string> environmentLanguages();

}  // namespace app
