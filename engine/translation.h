// The player's language: the one lookup every text the game shows goes through, and the folder of
// pictures with words that take the place of the English ones. English is the texts as the code
// writes them; another language is a compiled gettext catalogue, "locale/CODE.mo" among the assets.
#pragma once

#include <string>
#include <vector>

namespace engine {

// The translation of an English text, or the text itself in English or when the catalogue lacks
// it. The pointer stays valid until the language changes.
const char* tr(const char* msgid);
// The same for a text whose English alone is ambiguous, told apart by a context (a catalogue
// keeps it as "context\x04text").
const char* trc(const char* context, const char* msgid);
// The form for n of a text with plural forms ("%d day" / "%d days"); not formatted.
const char* trn(const char* singular, const char* plural, unsigned long n);
// Marks a text for the catalogues' template where it is written down (a table), so that tr can
// translate it where it is shown.
constexpr const char* trMark(const char* msgid) { return msgid; }

// The languages that have a catalogue, by catalogue name ("de", "pt_BR"), sorted; English is not
// among them.
std::vector<std::string> availableLanguages();
// The first of the wanted languages the game speaks, as a catalogue name; "" for English. A wanted
// language is a locale or language tag ("de_AT.UTF-8", "pt-BR", "fr"): its region is kept when a
// catalogue has it and dropped otherwise; "C", "POSIX" and English mean English and end the search.
// wantedEnglish tells whether the answer is English because one was asked for.
std::string pickLanguage(const std::vector<std::string>& wanted, bool* wantedEnglish = nullptr);

// Switches to a language ("" English). A catalogue that is missing or cannot be read leaves the
// game in English with one warning that says why; returns whether the language is now in use.
bool setLanguage(const std::string& code);
// The catalogue name of the language in use; "" for English.
const std::string& language();

}  // namespace engine
