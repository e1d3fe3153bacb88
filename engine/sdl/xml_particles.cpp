// The desktop's particle file reader: tinyxml2.
#include <tinyxml2.h>

#include "engine/particles.h"
#include "engine/sdl/sdl_backends.h"

namespace engine {

namespace {

// Flattens the top-level dict of a plist file into text entries, pairing each key element with the
// element right after it. Failures return false with a reason in error; the parsed document lives
// only for the call, so values are stored as text.
class XmlParticleFileReader : public ParticleFileReader {
public:
    bool read(const std::filesystem::path& path, Dictionary& out, std::string& error) override {
        tinyxml2::XMLDocument doc;
        if (doc.LoadFile(path.string().c_str()) != tinyxml2::XML_SUCCESS) {
            error = doc.ErrorStr();
            return false;
        }
        const tinyxml2::XMLElement* plist = doc.FirstChildElement("plist");
        const tinyxml2::XMLElement* dict = plist ? plist->FirstChildElement("dict") : nullptr;
        if (!dict) {
            error = "no <plist><dict> in the file";
            return false;
        }
        for (const auto* key = dict->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
            const auto* value = key->NextSiblingElement();
            // GetText() is null for an empty <key/>, so that ends the read too. Entries stored
            // before the bad key stay in out.
            if (!value || !key->GetText()) {
                error = "a key without a value";
                return false;
            }
            std::string name = value->Name();
            // Booleans carry their value in the tag name: <true/> is stored as "1", while
            // <real>0.5</real> gives "0.5" and an empty element "".
            out[key->GetText()] =
                name == "true" ? "1" : name == "false" ? "0" : (value->GetText() ? value->GetText() : "");
        }
        return true;
    }
};

}  // namespace

std::unique_ptr<ParticleFileReader> createXmlParticleFileReader() { return std::make_unique<XmlParticleFileReader>(); }

}  // namespace engine
