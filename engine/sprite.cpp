/*
 * Loads a picture by name, sizes the node to it and hands the renderer its four transformed
 * corners to draw; without an image the size is zero and nothing is drawn.
 */
#include "engine/sprite.h"

#include "engine/render.h"

namespace engine {

Ref<Sprite> Sprite::create(const std::string& picture) {
    auto s = make<Sprite>();
    s->setTexture(picture);
    return s;
}

void Sprite::setTexture(const std::string& picture) { setImage(Assets::picture(picture), picture); }

void Sprite::setImage(Ref<Image> image, const std::string& name) {
    image_ = std::move(image);
    pictureName_ = name;
    setContentSize(image_ ? Size(static_cast<float>(image_->width()), static_cast<float>(image_->height())) : Size());
}

// The quad of a content rectangle under a world transform.
static Quad quadOf(const Affine& world, float w, float h) {
    Quad q;
    // Anticlockwise from the origin corner, the order the renderer's texture coordinates expect.
    q.corners[0] = world.apply({0, 0});
    q.corners[1] = world.apply({w, 0});
    q.corners[2] = world.apply({w, h});
    q.corners[3] = world.apply({0, h});
    return q;
}

void Sprite::draw(Renderer& renderer, const Affine& world, uint8_t opacity) {
    if (!image_ || opacity == 0) return;
    Size s = getContentSize();
    Quad q = quadOf(world, s.width, s.height);
    // Swapping u mirrors the picture inside the same corners, so the sprite does not move.
    if (isFlippedX()) std::swap(q.u0, q.u1);
    renderer.drawImage(*image_, q, getColor(), opacity, additive_);
}

}  // namespace engine
