#include "engine/web/web_particles.h"

#include <emscripten.h>

#include <fstream>
#include <iterator>

// Parses the text and keeps the answer on the page until it is fetched: "E" and the reason, or
// "D" and each key and value ended by \x1f and \x1e (characters an XML document cannot hold).
// Returns the answer's length in UTF-8 bytes. (No backslash escapes in here: the build's metadata
// does not carry them.) The rules are tinyxml2's on the desktop: the
// document's <plist>, its first <dict>, each <key> there and the element after it.
// clang-format off
EM_JS(int, island_plist_parse, (const char* xml), {
    const text = (element) => {
        const first = element.firstChild;
        return first && first.nodeType === Node.TEXT_NODE ? first.nodeValue : null;
    };
    const unit = String.fromCharCode(31), record = String.fromCharCode(30);
    const parse = (source) => {
        const doc = new DOMParser().parseFromString(source, "application/xml");
        const failure = doc.getElementsByTagName("parsererror")[0];
        if (failure) return "E" + ((failure.querySelector("div") || failure).textContent.trim() || "not XML");
        const plist = doc.documentElement && doc.documentElement.tagName === "plist" ? doc.documentElement : null;
        const dict = plist ? Array.from(plist.children).find((e) => e.tagName === "dict") : null;
        if (!dict) return "Eno <plist><dict> in the file";
        let out = "D";
        for (const key of Array.from(dict.children).filter((e) => e.tagName === "key")) {
            const value = key.nextElementSibling;
            const name = text(key);
            if (!value || name === null) return "Ea key without a value";
            const v = value.tagName === "true" ? "1" : value.tagName === "false" ? "0" : (text(value) || "");
            out += name + unit + v + record;
        }
        return out;
    };
    Module.islandPlistAnswer = parse(UTF8ToString(xml));
    return lengthBytesUTF8(Module.islandPlistAnswer);
});

EM_JS(void, island_plist_fetch, (char* buffer, int size), {
    stringToUTF8(Module.islandPlistAnswer, buffer, size);
    Module.islandPlistAnswer = null;
});
// clang-format on

namespace engine {

namespace {

class WebParticleFileReader : public ParticleFileReader {
public:
    bool read(const std::filesystem::path& path, Dictionary& out, std::string& error) override {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            error = "cannot open the file";
            return false;
        }
        std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string answer(static_cast<size_t>(island_plist_parse(xml.c_str())), '\0');
        island_plist_fetch(answer.data(), static_cast<int>(answer.size()) + 1);
        if (answer.empty() || answer[0] != 'D') {
            error = answer.empty() ? "unreadable" : answer.substr(1);
            return false;
        }
        for (size_t at = 1; at < answer.size();) {
            size_t split = answer.find('\x1f', at);
            size_t end = answer.find('\x1e', split);
            out[answer.substr(at, split - at)] = answer.substr(split + 1, end - split - 1);
            at = end + 1;
        }
        return true;
    }
};

}  // namespace

std::unique_ptr<ParticleFileReader> createWebParticleFileReader() { return std::make_unique<WebParticleFileReader>(); }

}  // namespace engine
