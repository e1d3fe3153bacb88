// The layout of a label's letters: greedy word wrap at its width, explicit line breaks, and the
// alignment of each line in the label's box, which the death, story and result texts rely on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/font.h"
#include "engine/label.h"
#include "engine_fixture.h"

namespace engine::test {
namespace {

// Every letter 10 points wide, lines 20 high; a letter without a picture sits at its pen.
struct Even_Font : Font {
    float lineHeight() const override { return 20; }
    const Glyph& glyph(char32_t, int) override { return glyph_; }
    bool hasGlyph(char32_t) const override { return true; }
    Glyph glyph_{10, nullptr, 0};
};

struct Even_Loader : FontLoader {
    Ref<Font> open(const std::filesystem::path&, int) override { return Ref<Font>(new Even_Font); }
};

class LabelTest : public DirectorTest {
protected:
    LabelTest() { setFontLoader(std::make_unique<Even_Loader>()); }
    ~LabelTest() override { setFontLoader(nullptr); }

    static Ref<Label> Make(const std::string& text, float width, TextAlign align) {
        auto label = Label::create(text, "BradBunR.ttf", 20);
        label->setDimensions(width, 0);
        label->setAlignment(align);
        return label;
    }
};

}  // namespace

TEST_F(LabelTest, WordsWrapAtTheWidthAndEachLineIsAlignedInTheBox) {
    // "aa bb" is 50 wide and fits in 55; "cc" does not fit after it and starts the second line.
    struct Case {
        TextAlign align;
        float firstLineX, secondLineX;
    };
    const Case cases[] = {
        {TextAlign::Left, 0, 0},
        {TextAlign::Center, 2.5f, 17.5f},  // half of the 5 and of the 35 points left over
        {TextAlign::Right, 5, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        auto label = Make("aa bb cc", 55, c.align);
        EXPECT_EQ(label->getContentSize(), Size(55, 40)) << "as wide as its width, two lines high";
        EXPECT_EQ(label->getLetter(0)->getPosition(), Vec2(c.firstLineX, 40));
        EXPECT_EQ(label->getLetter(4)->getPosition(), Vec2(c.firstLineX + 40, 40));
        EXPECT_EQ(label->getLetter(6)->getPosition(), Vec2(c.secondLineX, 20));
        EXPECT_EQ(label->getLetter(7)->getPosition(), Vec2(c.secondLineX + 10, 20));
        EXPECT_EQ(label->getLetter(2), nullptr) << "a space has no letter";
    }
}

TEST_F(LabelTest, LinesBreakWhereTheTextSaysAndAWordWiderThanTheBoxStaysWhole) {
    struct Case {
        const char* text;
        float width;
        Size size;
        // The line and the pen of each letter, in order; spaces and breaks have none.
        std::vector<Vec2> pens;
    };
    const Case cases[] = {
        {"ab\nc", 0, {20, 40}, {{0, 40}, {10, 40}, {0, 20}}},
        {"abcdefg", 30, {30, 20}, {{0, 20}, {10, 20}, {20, 20}, {30, 20}, {40, 20}, {50, 20}, {60, 20}}},
        {"a abcd", 30, {30, 40}, {{0, 40}, {0, 20}, {10, 20}, {20, 20}, {30, 20}}},
        {"aa bb cc", 0, {80, 20}, {{0, 20}, {10, 20}, {30, 20}, {40, 20}, {60, 20}, {70, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto label = Make(c.text, c.width, TextAlign::Left);
        EXPECT_EQ(label->getContentSize(), c.size);
        std::vector<Vec2> pens;
        for (size_t i = 0; i < label->getStringLength(); ++i)
            if (Sprite* letter = label->getLetter(i)) pens.push_back(letter->getPosition());
        EXPECT_EQ(pens, c.pens);
    }
}

}  // namespace engine::test
