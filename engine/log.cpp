#include "engine/log.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <set>

namespace engine {

namespace {

std::mutex warnMutex;
// The distinct messages warned about, oldest first. Messages carry values (a key's bad number, a
// file's line), so a long run with endless new ones would keep them all: past the bound the
// oldest is forgotten and may be warned about once more.
constexpr size_t kRememberedWarnings = 512;
std::set<std::string> warned;
std::deque<std::set<std::string>::iterator> warnedOrder;

}  // namespace

void warn(const std::string& message) {
    std::lock_guard lock(warnMutex);
    std::fprintf(stderr, "warning: %s\n", message.c_str());
}

void note(const std::string& message) {
    std::lock_guard lock(warnMutex);
    std::fprintf(stderr, "%s\n", message.c_str());
}

void forgetWarnings() {
    std::lock_guard lock(warnMutex);
    warnedOrder.clear();
    warned.clear();
}

void warnOnce(const std::string& message) {
    {
        std::lock_guard lock(warnMutex);
        auto [at, fresh] = warned.insert(message);
        if (!fresh) return;
        warnedOrder.push_back(at);
        if (warnedOrder.size() > kRememberedWarnings) {
            warned.erase(warnedOrder.front());
            warnedOrder.pop_front();
        }
    }
    warn(message);
}

namespace {

// The length of the well-formed UTF-8 character at the start of text, or 0. C1 controls
// (U+0080 to U+009F) count as malformed: some terminals act on them.
size_t utf8Length(std::string_view text) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(0);
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || text.size() < length) return 0;
    char32_t code = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    static constexpr char32_t kShortest[] = {0, 0, 0xA0, 0x800, 0x10000};
    bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < kShortest[length] || code > 0x10FFFF || surrogate ? 0 : length;
}

void escapeByte(unsigned char c, std::string& out) {
    static constexpr char kHex[] = "0123456789abcdef";
    switch (c) {
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default:
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
    }
}

}  // namespace

std::string quote(std::string_view text, Quotes quotes, size_t limit) {
    const char* mark = quotes == Quotes::Double ? "\"" : "";
    std::string out = mark;
    size_t at = 0;
    while (at < text.size() && at < limit) {
        unsigned char c = static_cast<unsigned char>(text[at]);
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            out += static_cast<char>(c);
            ++at;
        } else if (size_t length = c >= 0x80 ? utf8Length(text.substr(at)) : 0; length > 0) {
            out.append(text.substr(at, length));
            at += length;
        } else {
            escapeByte(c, out);
            ++at;
        }
    }
    out += mark;
    if (at < text.size()) out += "... (cut, " + std::to_string(text.size()) + " bytes in all)";
    return out;
}

std::string quote(const std::filesystem::path& path, Quotes quotes) {
    return quote(std::string_view(path.native()), quotes);
}

}  // namespace engine
