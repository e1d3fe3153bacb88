/*
 * Shows part of a picture by cutting the quad and its texture rectangle to the same fractions, so
 * the picture is uncovered rather than squeezed. setPicture sizes the node to the picture, and
 * draw gets the visible span from visibleFraction, which works it out for each axis from midpoint,
 * change rate and percentage.
 */
#include "engine/progress_bar.h"

#include <algorithm>

#include "engine/render.h"

namespace engine {

Ref<ProgressBar> ProgressBar::create(const std::string& picture) {
    auto bar = make<ProgressBar>();
    bar->setPicture(picture);
    return bar;
}

void ProgressBar::setPicture(const std::string& picture) {
    image_ = Assets::picture(picture);
    pictureName_ = picture;
    setContentSize(image_ ? Size(static_cast<float>(image_->width()), static_cast<float>(image_->height())) : Size());
}

void ProgressBar::setPercentage(float p) { percentage_ = std::clamp(p, 0.0f, 100.0f); }

// Along each axis the uncovered span has length (1 - rate) + rate * fraction, centred on the
// midpoint and pushed back inside the picture where it would stick out.
static void span(float mid, float rate, float fraction, float& lo, float& hi) {
    // With mid 0, rate 1 and fraction 0.3 the span is -0.15 to 0.15, then shifts to 0 to 0.3. Rate
    // 0 always gives the full length.
    float half = ((1 - rate) + rate * fraction) * 0.5f;
    lo = mid - half;
    hi = mid + half;
    if (lo < 0) {
        hi -= lo;
        lo = 0;
    }
    if (hi > 1) {
        lo -= hi - 1;
        hi = 1;
    }
    lo = std::max(lo, 0.0f);
}

Rect ProgressBar::visibleFraction() const {
    float fraction = percentage_ / 100.0f;
    float x0, x1, y0, y1;
    span(midpoint_.x, changeRate_.x, fraction, x0, x1);
    span(midpoint_.y, changeRate_.y, fraction, y0, y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

void ProgressBar::draw(Renderer& renderer, const Affine& world, uint8_t opacity) {
    if (!image_ || opacity == 0 || percentage_ <= 0) return;
    Size s = getContentSize();
    Rect f = visibleFraction();
    float x0 = f.minX() * s.width, x1 = f.maxX() * s.width;
    float y0 = f.minY() * s.height, y1 = f.maxY() * s.height;
    Quad q;
    q.corners[0] = world.apply({x0, y0});
    q.corners[1] = world.apply({x1, y0});
    q.corners[2] = world.apply({x1, y1});
    q.corners[3] = world.apply({x0, y1});
    q.u0 = f.minX();
    q.u1 = f.maxX();
    // y runs up but v runs down, so the range is flipped: y from 0 to 0.25 samples v from 0.75 to
    // 1.
    q.v0 = 1 - f.maxY();
    q.v1 = 1 - f.minY();
    renderer.drawImage(*image_, q, getColor(), opacity, false);
}

}  // namespace engine
