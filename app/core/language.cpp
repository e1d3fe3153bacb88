/*
 * Settles the catalogue name to play in from a requested language or an ordered list of the
 * player's own, and reads such a list from the environment. The matching itself is left to
 * engine::pickLanguage.
 */
#include "app/core/language.h"

#include <cstdio>
#include <cstdlib>

#include "engine/translation.h"

namespace app {

std::string chooseLanguage(const std::optional<std::string>& asked, const std::vector<std::string>& preferred) {
    if (!asked) return engine::pickLanguage(preferred);
    bool english = false;
    std::string code = engine::pickLanguage({*asked}, &english);
    // An empty code alone is ambiguous: english tells a request for English, which is met, from
    // one for a language without a catalogue, which gets the message.
    if (code.empty() && !english) {
        std::string spoken;
        for (const auto& name : engine::availableLanguages()) spoken += (spoken.empty() ? "" : ", ") + name;
        std::fprintf(stderr, "island: the game does not speak \"%s\"; it plays in English (it also speaks %s)\n",
                     asked->c_str(), spoken.empty() ? "no other language" : spoken.c_str());
    }
    return code;
}

std::vector<std::string> environmentLanguages() {
    auto variable = [](const char* name) -> std::string {
        const char* value = std::getenv(name);
        return value ? value : "";
    };
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale = variable(name); !locale.empty()) break;
    std::vector<std::string> languages;
    if (locale != "C" && locale != "POSIX") {
        std::string list = variable("LANGUAGE");
        // Empty entries are skipped: "de::fr" gives de and fr. The <= lets start stand at the end
        // of the list, where an empty tail adds nothing.
        for (size_t start = 0; start <= list.size();) {
            size_t end = list.find(':', start);
            if (end == std::string::npos) end = list.size();
            if (end > start) languages.push_back(list.substr(start, end - start));
            start = end + 1;
        }
    }
    if (!locale.empty()) languages.push_back(locale);
    return languages;
}

}  // namespace app
