// Text labels with a TrueType font: size, colour, alignment, wrap width, outline, and each
// letter as a sprite of its own that can be coloured and faded alone.
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/sprite.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

class Label : public Node {
public:
    Label() { setAnchorPoint({0.5f, 0.5f}); }
    // font is one of the game's font names ("BradBunR.ttf"); a missing font leaves the label
    // empty with one warning.
    static Ref<Label> create(const std::string& text, const std::string& font, float size);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const std::string& getFontName() const { return font_; }
    float getFontSize() const { return size_; }
    float getWrapWidth() const { return wrapWidth_; }
    void setAlignment(TextAlign align);
    // Lines wrap at this width (0: no wrapping). Height 0 means as tall as the text.
    void setDimensions(float width, float height);
    void setOutline(Color3B color, int width);

    // Colour and opacity apply to every letter.
    void setColor(Color3B c) override;
    void setOpacity(uint8_t o) override;

    // Letter at a character index (code points of the text); null for spaces and line breaks.
    Sprite* getLetter(size_t index);
    size_t getStringLength() const { return codepoints_.size(); }

    std::string text() const override { return text_; }
    void draw(Renderer& renderer, const Affine& world, uint8_t opacity) override;

private:
    void layout();

    std::string text_;
    std::u32string codepoints_;
    std::string font_;
    float size_ = 12;
    TextAlign align_ = TextAlign::Left;
    float wrapWidth_ = 0;
    float fixedHeight_ = 0;
    Color3B outlineColor_ = kBlack;
    int outlineWidth_ = 0;
    std::vector<Ref<Sprite>> letters_;  // per code point, null where no letter
    std::vector<Ref<Sprite>> outlines_;
};

}  // namespace engine
