// What a renderer made from each picture it drew (a texture), kept while something besides the
// renderer holds the picture. At a screen change the textures of pictures that nothing else holds
// any more go with them; the next screen's first frame makes what it needs. While the textures
// kept then still come to more than a budget, those of pictures not drawn on the screen that went
// go too (they are made again when drawn), so a long game cannot grow without bound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>

#include "engine/assets.h"
#include "engine/ref.h"

namespace engine {

template <typename Texture>
class TextureCache {
public:
    TextureCache(std::function<void(Texture)> destroy, size_t budgetBytes)
        : destroy_(std::move(destroy)), budget_(budgetBytes) {}
    ~TextureCache() {
        for (auto& entry : entries_)
            if (entry.second.texture) destroy_(entry.second.texture);
    }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture's texture, made by make(image) the first time it is drawn after it was made or
    // let go of; an empty texture (the picture did not decode) is not tried again while kept.
    template <typename Make>
    Texture find(Image& image, Make&& make) {
        auto it = entries_.find(&image);
        if (it == entries_.end()) {
            Entry entry{Ref<Image>(&image), make(image), 0, screen_};
            if (entry.texture)
                entry.bytes = static_cast<size_t>(image.rasterWidth()) * static_cast<size_t>(image.rasterHeight()) * 4;
            bytes_ += entry.bytes;
            it = entries_.emplace(&image, std::move(entry)).first;
        }
        it->second.drawnOn = screen_;
        return it->second.texture;
    }

    // A screen has gone: see the top of this file.
    void screenChanged() {
        releaseWhere([](const Entry& e) { return e.image->referenceCount() == 1; });
        releaseWhere([this](const Entry& e) { return bytes_ > budget_ && e.drawnOn != screen_; });
        ++screen_;
    }

    // Every texture goes (they were made for an output that changed).
    void clear() {
        releaseWhere([](const Entry&) { return true; });
    }

    bool has(const Image& image) const { return entries_.count(const_cast<Image*>(&image)) != 0; }
    size_t size() const { return entries_.size(); }
    size_t bytes() const { return bytes_; }

private:
    struct Entry {
        Ref<Image> image;  // keeps the key alive as long as its texture
        Texture texture;
        size_t bytes;
        uint64_t drawnOn;  // the screen it was last drawn on
    };

    template <typename Which>
    void releaseWhere(Which which) {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (!which(it->second)) {
                ++it;
                continue;
            }
            if (it->second.texture) destroy_(it->second.texture);
            bytes_ -= it->second.bytes;
            it = entries_.erase(it);
        }
    }

    std::function<void(Texture)> destroy_;
    size_t budget_;
    size_t bytes_ = 0;
    uint64_t screen_ = 0;
    std::unordered_map<Image*, Entry> entries_;
};

}  // namespace engine
