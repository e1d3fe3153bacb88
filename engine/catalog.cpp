/*
 * Reads a compiled gettext catalogue held in memory into a map from English text to translated
 * forms, and picks the form for a number. Catalog::parse walks the file's two string tables; the
 * entry with an empty original carries the header, whose plural expression PluralRule::parse turns
 * into a flat vector of nodes. findPlural evaluates those nodes for n and uses the result as an
 * index into the forms. Malformed input gives nullopt with a reason in error, and a lookup without
 * a translation gives null.
 */
#include "engine/catalog.h"

#include <cctype>
#include <cstring>

namespace engine {

// Recursive descent over the C expression of a plural rule, one function per precedence level
// (lowest first), building nodes bottom-up so the root comes last.
class PluralRule::Parser {
public:
    Parser(std::string_view text, std::vector<Node>& nodes) : text_(text), nodes_(nodes) {}

    // Text left over after a complete expression is an error too, so "n 1" is refused. For "n>1"
    // the nodes are n at 0, the number at 1 and the comparison at 2: an operator is pushed after
    // its operands, which is what lets formFor start at the last node.
    bool parseAll(std::string& error) {
        int root = ternary();
        skipSpace();
        if (root < 0 || at_ != text_.size()) {
            error = "the plural rule \"" + std::string(text_) + "\" is not an expression of n";
            return false;
        }
        return true;
    }

private:
    // Bounds the parser's own recursion through parentheses, "!" and nested ?:, which long input
    // could otherwise drive until the stack runs out.
    static constexpr int kMaxDepth = 64;
    static constexpr size_t kMaxNodes = 512;

    void skipSpace() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }
    bool take(std::string_view token) {
        skipSpace();
        if (text_.substr(at_, token.size()) != token) return false;
        // "<" is not "<=", "|" alone is not an operator, "!" is not "!=".
        if (token.size() == 1 && at_ + 1 < text_.size() && std::strchr("<>!=", token[0]) && text_[at_ + 1] == '=')
            return false;
        at_ += token.size();
        return true;
    }
    int add(char op, char op2, int a, int b = -1, int c = -1) {
        bool negation = op == '!' && op2 == 0;
        // A failed operand is -1; passing it on here lets callers build the node without checking
        // first.
        if (a < 0 || (!negation && b < 0) || (op == '?' && c < 0)) return -1;
        return push({op, op2, a, b, c, 0});
    }
    // Evaluation recurses through the tree, so its size is bounded (real rules have a few dozen).
    int push(Node node) {
        if (nodes_.size() >= kMaxNodes) return -1;
        nodes_.push_back(node);
        return static_cast<int>(nodes_.size()) - 1;
    }

    int ternary() {
        // An early return leaves depth_ raised, which does no harm, since a -1 fails the whole
        // parse.
        if (++depth_ > kMaxDepth) return -1;
        int condition = binary(0);
        if (condition >= 0 && take("?")) {
            int yes = ternary();
            if (yes < 0 || !take(":")) return -1;
            // The branch after the colon is a whole ternary again, so a?b:c?d:e groups as
            // a?b:(c?d:e).
            int no = ternary();
            condition = add('?', 0, condition, yes, no);
        }
        --depth_;
        return condition;
    }

    // Binary operators by level, lowest precedence first; all associate to the left.
    int binary(size_t level) {
        static const std::vector<std::vector<std::string_view>> levels = {
            {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
        if (level == levels.size()) return unary();
        int left = binary(level + 1);
        for (bool more = true; more && left >= 0;) {
            more = false;
            for (std::string_view op : levels[level]) {
                if (!take(op)) continue;
                // What is built so far becomes the left operand, so n-1-1 is read as (n-1)-1.
                left = add(op[0], op.size() > 1 ? op[1] : 0, left, binary(level + 1));
                more = true;
                break;
            }
        }
        return left;
    }

    int unary() {
        if (take("!")) {
            if (++depth_ > kMaxDepth) return -1;
            int operand = unary();
            --depth_;
            return add('!', 0, operand);
        }
        skipSpace();
        if (take("(")) {
            int inner = ternary();
            return take(")") ? inner : -1;
        }
        // A default Node stands for n itself.
        if (take("n")) return push({});
        if (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
            unsigned long value = 0;
            while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])))
                value = value * 10 + static_cast<unsigned long>(text_[at_++] - '0');  // wraps as C's would
            return push({'#', 0, -1, -1, -1, value});
        }
        return -1;
    }

    std::string_view text_;
    std::vector<Node>& nodes_;
    size_t at_ = 0;
    int depth_ = 0;
};

// The last node compares nodes 0 and 1, so n = 1 gives form 0, and n = 0 or n = 5 gives form 1.
PluralRule::PluralRule() {
    // n != 1
    nodes_ = {{}, {'#', 0, -1, -1, -1, 1}, {'!', '=', 0, 1, -1, 0}};
}

std::optional<PluralRule> PluralRule::parse(std::string_view header, std::string& error) {
    // The value runs to the next semicolon, or without one to the next newline, or else to the end
    // of the text. Searching for "plural=" does not stop at "nplurals=", which has an s before the
    // equals sign.
    auto field = [&](std::string_view name) -> std::optional<std::string_view> {
        auto at = header.find(name);
        if (at == std::string_view::npos) return std::nullopt;
        auto start = at + name.size();
        auto end = header.find(';', start);
        if (end == std::string_view::npos) end = header.find('\n', start);
        return header.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    };
    auto count = field("nplurals=");
    auto expression = field("plural=");
    if (!count || !expression) {
        error = "the plural rule needs nplurals=N; plural=EXPRESSION;";
        return std::nullopt;
    }
    PluralRule rule;
    rule.count_ = 0;
    for (char c : *count) {
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        // Testing before the multiplication keeps count_ at 1009 at most, so a long run of digits
        // cannot overflow it. The 0 set here makes the range check below refuse the text.
        if (!std::isdigit(static_cast<unsigned char>(c)) || rule.count_ > 100) {
            rule.count_ = 0;
            break;
        }
        rule.count_ = rule.count_ * 10 + (c - '0');
    }
    if (rule.count_ < 1 || rule.count_ > 100) {
        error = "nplurals=" + std::string(*count) + " is not a number of forms from 1 to 100";
        return std::nullopt;
    }
    // The constructor put English's nodes here; the parser only appends, so they would stay as
    // dead nodes and count towards kMaxNodes.
    rule.nodes_.clear();
    if (!Parser(*expression, rule.nodes_).parseAll(error)) return std::nullopt;
    return rule;
}

unsigned long PluralRule::evaluate(int node, unsigned long n) const {
    const Node& e = nodes_[static_cast<size_t>(node)];
    // Operands are evaluated only when called for, so ?: runs one branch, and || and && stop early
    // as in C.
    auto a = [&] { return evaluate(e.a, n); };
    auto b = [&] { return evaluate(e.b, n); };
    switch (e.op) {
        case 'n': return n;
        case '#': return e.value;
        case '?': return a() ? b() : evaluate(e.c, n);
        case '!': return e.op2 == '=' ? a() != b() : !a();
        case '|': return a() || b();
        case '&': return a() && b();
        case '=': return a() == b();
        case '<': return e.op2 ? a() <= b() : a() < b();
        case '>': return e.op2 ? a() >= b() : a() > b();
        case '+': return a() + b();
        case '-': return a() - b();
        case '*': return a() * b();
        case '/': {
            // Dividing by zero is undefined in C++, so a zero divisor gives 0 instead, here and
            // for %.
            unsigned long d = b();
            return d ? a() / d : 0;
        }
        case '%': {
            unsigned long d = b();
            return d ? a() % d : 0;
        }
        default: return 0;
    }
}

int PluralRule::formFor(unsigned long n) const {
    // The arithmetic is unsigned and wraps: n-1 at n = 0 is the largest unsigned long, which fails
    // the comparison below and so gives form 0.
    unsigned long form = evaluate(static_cast<int>(nodes_.size()) - 1, n);
    // As gettext does: a rule that names a form the language lacks means the first.
    return form < static_cast<unsigned long>(count_) ? static_cast<int>(form) : 0;
}

namespace {

// The catalogue's 32-bit words, in the byte order its magic number says.
struct Words {
    std::string_view bytes;
    bool bigEndian = false;

    // Compares length with what remains instead of adding it to offset, as a sum of large values
    // could wrap round and pass.
    bool has(size_t offset, size_t length) const { return offset <= bytes.size() && length <= bytes.size() - offset; }
    uint32_t at(size_t offset) const {
        // Bytes are read as unsigned, since 0x80 and above in a signed char would turn negative
        // and spoil the higher bits.
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + offset);
        return bigEndian ? (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]
                         : (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
    }
    // The string of table entry i (length, then offset); false when it lies outside the file.
    bool string(uint32_t table, uint32_t i, std::string_view& out) const {
        size_t entry = size_t(table) + size_t(i) * 8;
        if (!has(entry, 8)) return false;
        size_t length = at(entry), offset = at(entry + 4);
        // The terminating NUL must be there too.
        if (!has(offset, length + 1) || bytes[offset + length] != '\0') return false;
        out = bytes.substr(offset, length);
        return true;
    }
};

// Gives at least one part, an empty one for empty input, so callers may take element 0 unchecked.
std::vector<std::string> splitAtNul(std::string_view s) {
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        size_t end = s.find('\0', start);
        parts.emplace_back(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

std::optional<Catalog> Catalog::parse(std::string_view bytes, std::string& error) {
    Words words{bytes};
    if (!words.has(0, 20)) {
        error = "too short for a catalogue";
        return std::nullopt;
    }
    constexpr uint32_t kMagic = 0x950412de;
    if (words.at(0) != kMagic) {
        // The same four bytes are tried in the other order; if they match, the setting holds for
        // the words read after them.
        words.bigEndian = true;
        if (words.at(0) != kMagic) {
            error = "not a compiled gettext catalogue";
            return std::nullopt;
        }
    }
    // The high half of the second word is the major revision: 0 and 1 are accepted, and the minor
    // one in the low half is ignored.
    if ((words.at(4) >> 16) > 1) {
        error = "a catalogue of a later format";
        return std::nullopt;
    }
    uint32_t count = words.at(8), originals = words.at(12), translations = words.at(16);
    Catalog catalog;
    for (uint32_t i = 0; i < count; ++i) {
        std::string_view original, translation;
        if (!words.string(originals, i, original) || !words.string(translations, i, translation)) {
            error = "entry " + std::to_string(i) + " lies outside the file";
            return std::nullopt;
        }
        if (original.empty()) {
            // A header without a rule leaves the one rule_ starts with, English's.
            if (translation.find("Plural-Forms:") == std::string_view::npos) continue;
            auto rule = PluralRule::parse(translation.substr(translation.find("Plural-Forms:")), error);
            if (!rule) return std::nullopt;
            catalog.rule_ = *rule;
            continue;
        }
        auto msgids = splitAtNul(original);
        Entry entry;
        // The original of a text with plural forms is the singular, a NUL, then the plural; only
        // the singular becomes the key.
        if (msgids.size() > 1) entry.plural = msgids[1];
        entry.forms = splitAtNul(translation);
        // If an original occurs twice, the later entry replaces the earlier.
        catalog.entries_[msgids[0]] = std::move(entry);
    }
    return catalog;
}

// The pointer leads into the catalogue's own string, so it must not outlive the catalogue. An
// empty translation counts as none.
const char* Catalog::find(std::string_view msgid) const {
    auto it = entries_.find(std::string(msgid));
    if (it == entries_.end() || it->second.forms[0].empty()) return nullptr;
    return it->second.forms[0].c_str();
}

const char* Catalog::findPlural(std::string_view msgid, unsigned long n) const {
    auto it = entries_.find(std::string(msgid));
    if (it == entries_.end()) return nullptr;
    auto form = static_cast<size_t>(rule_.formFor(n));
    const auto& forms = it->second.forms;
    // An entry may hold fewer forms than the rule can name: under English's rule n = 5 asks for
    // form 1, and a text with a single form then gives null.
    return form < forms.size() && !forms[form].empty() ? forms[form].c_str() : nullptr;
}

}  // namespace engine
