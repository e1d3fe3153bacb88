/*
 * Hands out fonts through a replaceable loader and keeps one shared object per path and size. A
 * lookup tries the cache first and reaches the loader on a miss; changing the loader empties the
 * cache, so later lookups go to the new one.
 */
#include "engine/font.h"

#include <string>

namespace engine {

namespace {

std::unique_ptr<FontLoader>& fontLoader() {
    static std::unique_ptr<FontLoader> loader = std::make_unique<NullFontLoader>();
    return loader;
}

std::map<std::pair<std::string, int>, Ref<Font>>& fontCache() {
    static std::map<std::pair<std::string, int>, Ref<Font>> cache;
    return cache;
}

}  // namespace

void setFontLoader(std::unique_ptr<FontLoader> loader) {
    Font::clearCache();
    fontLoader() = loader ? std::move(loader) : std::make_unique<NullFontLoader>();
}

void Font::clearCache() { fontCache().clear(); }

Ref<Font> Font::get(const std::filesystem::path& path, int size) {
    if (path.empty()) return nullptr;
    auto key = std::make_pair(path.string(), size);
    auto& cache = fontCache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    Ref<Font> font = fontLoader()->open(path, size);
    // A failed open is stored as null too, so the file is not tried again until the cache is
    // cleared.
    cache[key] = font;
    return font;
}

}  // namespace engine
