/*
 * Turns a string into one sprite per visible letter, plus one behind it when there is an outline.
 * Setters that affect the shape store their value and call layout, which throws the sprites away
 * and builds them all again; colours or opacities given to single letters are lost then. Colour
 * and opacity set on the label go straight to the sprites there are.
 */
#include "engine/label.h"

#include <cmath>

#include "engine/font.h"
#include "engine/log.h"
#include "engine/utf8.h"

namespace engine {

namespace {

bool isBlank(char32_t c) { return c == U' ' || c == U'\n' || c == U'\t' || c == U'\r'; }

struct PlacedLetter {
    size_t index;
    float x;
    size_t line;
};

}  // namespace

Ref<Label> Label::create(const std::string& text, const std::string& font, float size) {
    auto label = make<Label>();
    label->font_ = font;
    label->size_ = size;
    label->setString(text);
    return label;
}

void Label::setString(const std::string& text) {
    // letters_ has an entry per code point, so it is empty only before a layout or for an empty
    // text, which is laid out each time.
    if (text == text_ && !letters_.empty()) return;
    text_ = text;
    codepoints_ = decodeUtf8(text);
    layout();
}

void Label::setAlignment(TextAlign align) {
    align_ = align;
    layout();
}

void Label::setDimensions(float width, float height) {
    wrapWidth_ = width;
    fixedHeight_ = height;
    layout();
}

void Label::setOutline(Color3B color, int width) {
    outlineColor_ = color;
    outlineWidth_ = width;
    layout();
}

void Label::setColor(Color3B c) {
    Node::setColor(c);
    for (auto& l : letters_)
        if (l) l->setColor(c);
}

void Label::setOpacity(uint8_t o) {
    Node::setOpacity(o);
    for (auto& l : letters_)
        if (l) l->setOpacity(o);
    for (auto& l : outlines_) l->setOpacity(o);
}

// The label owns the sprite, and the next layout replaces it, so don't keep the pointer across a
// setter.
Sprite* Label::getLetter(size_t index) { return index < letters_.size() ? letters_[index].get() : nullptr; }

void Label::layout() {
    for (auto& l : letters_)
        if (l) l->removeFromParent();
    for (auto& l : outlines_) l->removeFromParent();
    letters_.assign(codepoints_.size(), nullptr);
    outlines_.clear();

    Ref<Font> font = Font::get(Assets::fontPath(font_), static_cast<int>(std::lround(size_)));
    if (!font) {
        setContentSize({wrapWidth_, fixedHeight_});
        return;
    }
    auto advance = [&](char32_t c) { return c == U'\n' ? 0.0f : font->glyph(c, 0).advance; };

    // Greedy word wrap: a word that does not fit on a started line moves to the next one.
    std::vector<PlacedLetter> placed;
    std::vector<float> lineWidths{0};
    float x = 0;
    size_t line = 0;
    for (size_t i = 0; i < codepoints_.size(); ++i) {
        char32_t c = codepoints_[i];
        if (c == U'\n') {
            lineWidths[line] = x;
            lineWidths.push_back(0);
            ++line;
            x = 0;
            continue;
        }
        // Checked only at a word's first letter. With a wrap width of 100 and the pen at 70, a
        // word of 30 stays and one of 40 moves down. A word wider than the whole line is not split
        // and runs over.
        if (wrapWidth_ > 0 && !isBlank(c) && (i == 0 || isBlank(codepoints_[i - 1])) && x > 0) {
            float word = 0;
            for (size_t j = i; j < codepoints_.size() && !isBlank(codepoints_[j]); ++j) word += advance(codepoints_[j]);
            if (x + word > wrapWidth_) {
                lineWidths.push_back(0);
                ++line;
                x = 0;
            }
        }
        placed.push_back({i, x, line});
        x += advance(c);
        lineWidths[line] = x;
    }
    // Trailing spaces do not count towards a line's width when aligning.
    for (size_t l = 0; l < lineWidths.size(); ++l) {
        // Walks back from the line's end, pulling its width to each blank's start until a letter
        // stops it: "ab " at 10 a character goes from 30 to 20.
        for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
            if (it->line != l) continue;
            if (!isBlank(codepoints_[it->index])) break;
            lineWidths[l] = it->x;
        }
    }

    float widest = 0;
    for (float w : lineWidths) widest = std::max(widest, w);
    float width = wrapWidth_ > 0 ? wrapWidth_ : widest;
    float lineHeight = font->lineHeight();
    float textHeight = lineHeight * static_cast<float>(lineWidths.size());
    float height = fixedHeight_ > 0 ? fixedHeight_ : textHeight;
    setContentSize({width, height});
    // Centres the text in a fixed height, y pointing up: height 100 and text 60 put the top at 80,
    // leaving 20 above and below.
    float top = fixedHeight_ > 0 ? (height + textHeight) * 0.5f : height;

    for (const auto& p : placed) {
        char32_t c = codepoints_[p.index];
        if (isBlank(c)) continue;
        // A line of 140 in a width of 200 has 60 to spare: it shifts by 0, 30 or 60 for left,
        // centre or right.
        float slack = width - lineWidths[p.line];
        float offset = align_ == TextAlign::Left ? 0 : align_ == TextAlign::Center ? slack * 0.5f : slack;
        float penX = p.x + offset;
        float penTop = top - lineHeight * static_cast<float>(p.line);
        auto makeGlyph = [&](int outline) {
            const Font::Glyph& g = font->glyph(c, outline);
            auto s = Sprite::create();
            s->setImage(g.image);
            s->setInternal(true);
            Size gs = s->getContentSize();
            s->setPosition(penX - g.offset + gs.width * 0.5f, penTop + g.offset - gs.height * 0.5f);
            s->setOpacity(getOpacity());
            return s;
        };
        if (outlineWidth_ > 0) {
            auto o = makeGlyph(outlineWidth_);
            o->setColor(outlineColor_);
            // Outlines sit at -1, below all letters at 0, so none covers a neighbouring letter.
            addChild(o.get(), -1);
            outlines_.push_back(o);
        }
        auto letter = makeGlyph(0);
        letter->setColor(getColor());
        addChild(letter.get(), 0);
        letters_[p.index] = letter;
    }
}

// Empty because the letters are child sprites, which draw themselves.
void Label::draw(Renderer&, const Affine&, uint8_t) {}

}  // namespace engine
