/*
 * Translates the game's texts through one process-wide language, chosen at run time. Lookups go to
 * its catalogue and fall back to the English text they were given, so a missing catalogue or entry
 * still shows words. A host first passes its wanted locale tags to pickLanguage, then gives the
 * code that returns to setLanguage, which loads the catalogue the later lookups use. An empty code
 * means English throughout.
 */
#include "engine/translation.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/assets.h"
#include "engine/catalog.h"
#include "engine/log.h"

namespace engine {

namespace {

struct Language {
    std::string code;
    std::unique_ptr<Catalog> catalog;  // null in English
};

Language& current() {
    // Built on first use, so a lookup made during static initialisation already finds a valid
    // English state.
    static Language language;
    return language;
}

// "de_AT.UTF-8@euro" -> "de_AT", "pt-br" -> "pt_BR": the language in lower case, the region in
// upper case, encoding and modifier dropped.
std::string normalise(const std::string& tag) {
    std::string name = tag.substr(0, tag.find_first_of(".@"));
    std::replace(name.begin(), name.end(), '-', '_');
    auto underscore = name.find('_');
    for (size_t i = 0; i < name.size(); ++i) {
        auto c = static_cast<unsigned char>(name[i]);
        // Without an underscore the position is npos, above every index, so the whole name is
        // lowered: "DE" becomes "de".
        name[i] = static_cast<char>(i < underscore ? std::tolower(c) : std::toupper(c));
    }
    return name;
}

}  // namespace

const char* tr(const char* msgid) {
    const auto& catalog = current().catalog;
    if (!catalog) return msgid;
    const char* text = catalog->find(msgid);
    return text ? text : msgid;
}

const char* trc(const char* context, const char* msgid) {
    const auto& catalog = current().catalog;
    if (!catalog) return msgid;
    // The byte 4 between context and text is gettext's own key format for entries with a context.
    const char* text = catalog->find(std::string(context) + '\x04' + msgid);
    return text ? text : msgid;
}

const char* trn(const char* singular, const char* plural, unsigned long n) {
    const auto& catalog = current().catalog;
    if (catalog)
        if (const char* text = catalog->findPlural(singular, n)) return text;
    // English rule for the fallback: 0 takes the plural, as 2 does.
    return n == 1 ? singular : plural;
}

std::vector<std::string> availableLanguages() { return Assets::catalogNames(); }

std::string pickLanguage(const std::vector<std::string>& wanted, bool* wantedEnglish) {
    if (wantedEnglish) *wantedEnglish = false;
    const auto available = availableLanguages();
    auto has = [&](const std::string& code) {
        return std::find(available.begin(), available.end(), code) != available.end();
    };
    for (const std::string& tag : wanted) {
        std::string name = normalise(tag);
        std::string base = name.substr(0, name.find('_'));
        // English ends the search, so "en_GB" before "de" gives "" even with German available. The
        // flag tells this "" from the one for no match.
        if (name == "C" || name == "c" || name == "POSIX" || name == "posix" || base == "en") {
            if (wantedEnglish) *wantedEnglish = true;
            return "";
        }
        if (base.empty()) continue;
        if (has(name)) return name;
        if (has(base)) return base;
        // Another region of the same language reads better than English ("pt" -> "pt_BR").
        for (const auto& code : available)
            if (code.substr(0, code.find('_')) == base) return code;
    }
    return "";
}

bool setLanguage(const std::string& code) {
    Language& language = current();
    if (code == language.code) return true;
    // Dropped before loading, so each failure below leaves English, and asking for the same code
    // again retries the load.
    language = {};
    Assets::clearCache();  // the pictures with words of the language left
    if (code.empty()) return true;
    auto path = Assets::catalogPath(code);
    if (path.empty()) {
        warn("no catalogue for the language \"" + code + "\"; the game stays in English");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto catalog = in.bad() ? std::nullopt : Catalog::parse(bytes, error);
    if (!catalog) {
        warn("the catalogue " + path.string() + " cannot be read (" + (error.empty() ? "read error" : error) +
             "); the game stays in English");
        return false;
    }
    // Set only once the catalogue has parsed, so a non-empty code always has a catalogue behind
    // it.
    language.code = code;
    language.catalog = std::make_unique<Catalog>(std::move(*catalog));
    return true;
}

const std::string& language() { return current().code; }

}  // namespace engine
