// A compiled gettext catalogue (a .mo file, as msgfmt writes it): the translation of each English
// text, with the plural forms of its language chosen by the rule in its header.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// The rule of a "Plural-Forms: nplurals=N; plural=EXPRESSION;" header: EXPRESSION is C arithmetic
// on n (?:, ||, &&, comparisons, + - * / %, !, parentheses, whole numbers).
class PluralRule {
public:
    // English's rule: one for 1, the other for everything else.
    PluralRule();
    // Nullopt, with the reason in error, when the header's text is not such a rule.
    static std::optional<PluralRule> parse(std::string_view header, std::string& error);
    int count() const { return count_; }
    // The form for n, always below count().
    int formFor(unsigned long n) const;

private:
    // One node of the expression's tree: n, a number, or an operator on the nodes at a, b (and c).
    struct Node {
        char op = 'n';  // 'n', '#' (value), '?', '!', or the first character of the operator
        char op2 = 0;   // its second character ("||", "<=", ...)
        int a = -1, b = -1, c = -1;
        unsigned long value = 0;
    };
    class Parser;
    unsigned long evaluate(int node, unsigned long n) const;

    int count_ = 2;
    std::vector<Node> nodes_;  // the root is the last
};

class Catalog {
public:
    struct Entry {
        std::string plural;                 // the English plural, empty for a text without forms
        std::vector<std::string> forms;     // the translation (one form, or one per plural form)
    };

    // Nullopt, with the reason in error, when the bytes are not a whole catalogue.
    static std::optional<Catalog> parse(std::string_view bytes, std::string& error);

    // The translation of msgid, or null when it has none.
    const char* find(std::string_view msgid) const;
    // The form for n of a text with plural forms, or null when it has none.
    const char* findPlural(std::string_view msgid, unsigned long n) const;
    const PluralRule& pluralRule() const { return rule_; }
    // Every translated text by its English one ("context\x04text" for a text with a context).
    const std::unordered_map<std::string, Entry>& entries() const { return entries_; }

private:
    std::unordered_map<std::string, Entry> entries_;
    PluralRule rule_;
};

}  // namespace engine
