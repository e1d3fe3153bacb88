// A bar-type progress bar: shows the part of its picture that the percentage uncovers, growing
// from the midpoint along the change rate.
#pragma once

#include <string>

#include "engine/sprite.h"

namespace engine {

class ProgressBar : public Node {
public:
    ProgressBar() { setAnchorPoint({0.5f, 0.5f}); }
    static Ref<ProgressBar> create(const std::string& picture);

    void setPicture(const std::string& picture);
    const std::string& getPicture() const { return pictureName_; }
    // Where the bar grows from, 0..1 in each direction (0, 0.5 grows from the left edge).
    void setMidpoint(Vec2 m) { midpoint_ = m; }
    Vec2 getMidpoint() const { return midpoint_; }
    // Which directions the bar grows in (1, 0: horizontally only).
    void setBarChangeRate(Vec2 r) { changeRate_ = r; }
    Vec2 getBarChangeRate() const { return changeRate_; }
    // Clamped to 0..100.
    void setPercentage(float p);
    float getPercentage() const { return percentage_; }

    // The visible part of the picture, as fractions of its size.
    Rect visibleFraction() const;

    void draw(Renderer& renderer, const Affine& world, uint8_t opacity) override;
    std::string pictureName() const override { return pictureName_; }

private:
    Ref<Image> image_;
    std::string pictureName_;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 changeRate_{1, 1};
    float percentage_ = 0;
};

}  // namespace engine
