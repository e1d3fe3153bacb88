// A node that draws one picture; its content size is the picture's size.
#pragma once

#include <string>

#include "engine/assets.h"
#include "engine/node.h"

namespace engine {

class Sprite : public Node {
public:
    Sprite() { setAnchorPoint({0.5f, 0.5f}); }
    // A missing picture makes an empty sprite (size 0) and one warning, never a failure.
    static Ref<Sprite> create(const std::string& picture);
    static Ref<Sprite> create() { return make<Sprite>(); }

    // Swaps the picture by file name; the content size follows the new picture.
    void setTexture(const std::string& picture);
    void setImage(Ref<Image> image, const std::string& name = {});
    Image* getImage() const { return image_.get(); }
    const std::string& getTextureName() const { return pictureName_; }

    void setAdditiveBlending(bool additive) { additive_ = additive; }

    void draw(Renderer& renderer, const Affine& world, uint8_t opacity) override;
    std::string pictureName() const override { return pictureName_; }

private:
    Ref<Image> image_;
    std::string pictureName_;
    bool additive_ = false;
};

}  // namespace engine
