/*
 * Checks that pictures, fonts and labels load from a temporary asset folder and that bad input
 * degrades quietly: a missing, malformed or oversized file gives a null image, an empty sprite or
 * a label without letters, plus a warning on stderr. A typical test writes files under pictures/,
 * asks for them by name through Assets, Sprite or Label, and compares both the result and the
 * captured stderr. Since a warning for a name is given once per process, tests that count warnings
 * mostly use fresh names. Later tests go down to decoded pixels, including pictures decoded as a
 * batch and glyphs that outlive their font.
 */
#include "engine/assets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/font.h"
#include "engine/label.h"
#include "engine/sdl/sdl_backends.h"
#include "engine/sprite.h"
#include "engine_fixture.h"

namespace engine::test {
namespace {

// Member assets_ is built before the constructor body runs, and SetUp follows both, so the scene
// starts with the temporary folder and the media backend already in place.
class AssetsTest : public DirectorTest {
protected:
    AssetsTest() { useSdlMedia(); }

    // A name no other test (and no earlier run of this one in the process) has warned about.
    static std::string uniqueName(const std::string& stem) {
        // The process id separates concurrent or repeated runs and the counter separates calls
        // within one, so process 4321 might get nowhere_4321_1 and then broken_4321_2.
        static int counter = 0;
        return stem + "_" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
    }

    // Destroyed with the fixture, after TearDown has reset the director, so the folder still
    // exists while the scene is being released.
    TempAssets assets_;
};

// Counts occurrences rather than lines: a word that appears twice on one line gives 2. An expected
// count of 1 therefore also means the warning mentions the name a single time.
int linesMentioning(const std::string& text, const std::string& word) {
    int n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
}

// A PNG signature and IHDR chunk are all the size reader needs.
std::string pngHeader(uint32_t width, uint32_t height) {
    // PNG stores integers most significant byte first, so 300 (0x012C) becomes the bytes 00 00 01
    // 2C whatever the host's byte order.
    auto be = [](uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    // The 13 is the length of the IHDR data: width, height and five one-byte fields. The nine zero
    // bytes stand for those five fields and the four-byte checksum, which is not computed. No
    // pixel data follows, so a test using this must get its answer from the header.
    return std::string("\x89PNG\r\n\x1a\n", 8) + be(13) + "IHDR" + be(width) + be(height) + std::string(9, '\0');
}

TEST_F(AssetsTest, MissingPictureMakesAnEmptySpriteAndWarnsOnce) {
    const std::string name = uniqueName("nowhere") + ".png";
    testing::internal::CaptureStderr();
    auto first = Sprite::create(name);
    auto second = Sprite::create(name);
    // The record of names already warned about has to survive a cache clear, so the third sprite
    // must add nothing to stderr.
    Assets::clearCache();
    auto third = Sprite::create(name);
    std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(linesMentioning(err, name), 1) << err;
    EXPECT_EQ(linesMentioning(err, "warning:"), 1) << err;
    // A missing picture still yields a usable sprite that remembers the name it was asked for. All
    // three join the scene so that the render and the frame step below run over nodes with a null
    // image, which must produce no draw at all.
    for (Sprite* s : {first.get(), second.get(), third.get()}) {
        EXPECT_EQ(s->getImage(), nullptr);
        EXPECT_EQ(s->getContentSize(), Size());
        EXPECT_EQ(s->getTextureName(), name);
        scene_->addChild(s);
    }
    RecordingRenderer renderer;
    director().render(renderer);
    stepFrames(1);
    EXPECT_TRUE(renderer.draws.empty());
}

TEST_F(AssetsTest, PictureSizesComeFromTheFileHeaders) {
    struct Case {
        const char* file;
        std::string contents;
        const char* asked;
        int width, height;
    };
    // The first two rows ask for a .png and must be served by the .svg of the same stem. The
    // second row packs in the traps for the attribute reader: the viewBox and stroke-width must
    // not be taken for the size, nor the inner rect's width of 5, both quote styles and a px
    // suffix are accepted, and 40.6 rounds to 41.
    const std::vector<Case> cases = {
        {"plain.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80"/>)", "plain.png", 120, 80},
        {"units.svg",
         "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"\n  viewBox=\"0 0 10 10\" "
         "stroke-width=\"3\"\n\theight='40.6px'\nwidth='64px'>\n<rect width=\"5\" height=\"5\"/></svg>",
         "units.png", 64, 41},
        {"photo.png", pngHeader(300, 2000), "photo.png", 300, 2000},
        {"named.svg", R"(<svg width="7" height="9"></svg>)", "named.svg", 7, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        assets_.write(std::string("pictures/") + c.file, c.contents);
        Ref<Image> image = Assets::picture(c.asked);
        // ASSERT rather than EXPECT, because the lines after it dereference the image.
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width(), c.width);
        EXPECT_EQ(image->height(), c.height);
        auto sprite = Sprite::create(c.asked);
        EXPECT_EQ(sprite->getContentSize(), Size(static_cast<float>(c.width), static_cast<float>(c.height)));
    }
}

TEST_F(AssetsTest, UnreadablePictureIsMissingWithAWarning) {
    const std::string stem = uniqueName("broken");
    assets_.write("pictures/" + stem + ".png", "not a picture at all");
    // A viewBox alone does not count as a size, so this well-formed SVG is treated as missing just
    // like the garbage PNG.
    assets_.write("pictures/" + stem + "_nosize.svg", "<svg viewBox=\"0 0 4 4\"></svg>");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Assets::picture(stem + ".png"));
    EXPECT_FALSE(Assets::picture(stem + "_nosize.png"));
    std::string err = testing::internal::GetCapturedStderr();
    // The two names differ, so each failure earns its own warning even though they share a stem.
    EXPECT_EQ(linesMentioning(err, "warning:"), 2) << err;
}

// A file that declares a size past what the game draws is refused before any decoder sees it: a
// 30000 x 30000 SVG made the window build rasterise 3.6 GB and crash.
TEST_F(AssetsTest, APictureDeclaringMoreThanTheGameDrawsIsAnEmptyNodeWithAWarning) {
    struct Case {
        int width, height;
        bool drawn;
    };
    // The second row is the largest full-width picture within the pixel budget; integer division
    // rounds down, so its area cannot exceed the limit. The next two pass the side limit by one,
    // first in width and then in height. The last has 10,000,000,000 pixels, more than 32 bits can
    // hold, so the area check must not wrap around.
    const Case cases[] = {
        {1250, 1090, true}, {kMaxPictureSide, kMaxPicturePixels / kMaxPictureSide, true},
        {kMaxPictureSide + 1, 1, false}, {1, kMaxPictureSide + 1, false}, {6000, 6000, false},
        {30000, 30000, false}, {100000, 100000, false},
    };
    for (const Case& c : cases) {
        const std::string stem = uniqueName("big");
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        assets_.svg(stem, c.width, c.height);
        assets_.write("pictures/" + stem + "_png.png", pngHeader(c.width, c.height));
        // The same size goes through both header readers: the first name resolves to the SVG, the
        // second to the PNG. Stderr is captured anew for each, because both names contain the stem
        // that is counted below.
        for (const std::string& name : {stem + ".png", stem + "_png.png"}) {
            testing::internal::CaptureStderr();
            auto sprite = Sprite::create(name);
            const std::string err = testing::internal::GetCapturedStderr();
            EXPECT_EQ(sprite->getImage() != nullptr, c.drawn) << name << " " << size;
            if (c.drawn) continue;
            EXPECT_EQ(sprite->getContentSize(), Size()) << size;
            EXPECT_EQ(linesMentioning(err, "warning:"), 1) << err;
            EXPECT_EQ(linesMentioning(err, stem), 1) << "the warning names the file: " << err;
        }
    }
    // A width past what an int holds is huge too, not undefined.
    assets_.write("pictures/huger.svg", "<svg width=\"1e30\" height=\"5\"></svg>");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Assets::picture("huger.png"));
    // The warning gives the file that was found, huger.svg, not the huger.png that was asked for.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("huger.svg"), std::string::npos);
}

// Whatever size a decoder is asked for goes through the same bound, and the browser decodes ahead
// only the files the game can draw.
TEST_F(AssetsTest, NoDecoderIsAskedForMoreThanTheGameDraws) {
    // Stands in for the real decoder, counting requests and failing each one. The count is held by
    // reference because ownership of the object passes to setImageDecoder, while the test still
    // has to read the number.
    struct Counting : ImageDecoder {
        int& calls;
        explicit Counting(int& calls) : calls(calls) {}
        bool decode(const std::filesystem::path&, int, int, std::vector<uint8_t>&) override { return ++calls, false; }
    };
    int calls = 0;
    setImageDecoder(std::make_unique<Counting>(calls));
    assets_.svg("huge", 30000, 30000);
    assets_.svg("small", 40, 30);
    testing::internal::CaptureStderr();
    // Built directly instead of through Assets::picture, so the size check made there is bypassed
    // and pixels() itself has to refuse before reaching the decoder.
    auto huge = make<Image>(assets_.root() / "pictures" / "huge.svg", 30000, 30000);
    EXPECT_TRUE(huge->pixels().empty());
    EXPECT_EQ(calls, 0) << "the decoder was asked for 3.6 GB";
    EXPECT_EQ(drawablePictureFiles(assets_.root() / "pictures"),
              std::vector<std::filesystem::path>{assets_.root() / "pictures" / "small.svg"});
    const std::string err = testing::internal::GetCapturedStderr();
    // The oversized file is met twice, by pixels() and by the folder listing, yet may be mentioned
    // just once.
    EXPECT_EQ(linesMentioning(err, "huge.svg"), 1) << "said once: " << err;
    // The stub refers to the local calls, so it has to be replaced before this function returns.
    setImageDecoder(nullptr);
}

TEST_F(AssetsTest, LabelHasALetterSpriteForEachVisibleCodePoint) {
    struct Case {
        const char* text;
        size_t codePoints;
        std::vector<size_t> blanks;
    };
    // Indices count code points, not bytes: the fourth text is 13 bytes of UTF-8 but 9 code
    // points, with spaces at 4 and 7. A newline takes up an index too and, like a space, has no
    // sprite.
    const std::vector<Case> cases = {
        {"Gold", 4, {}},
        {"Hi you", 6, {2}},
        {"a\nb c", 5, {1, 3}},
        {"D\xC3\xA9j\xC3\xA0 vu \xE2\x82\xAC", 9, {4, 7}},
        {" ", 1, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto label = Label::create(c.text, "BradBunR.ttf", 24);
        ASSERT_EQ(label->getStringLength(), c.codePoints);
        for (size_t i = 0; i < c.codePoints; ++i) {
            bool blank = std::find(c.blanks.begin(), c.blanks.end(), i) != c.blanks.end();
            EXPECT_EQ(label->getLetter(i) == nullptr, blank) << "letter " << i;
        }
        // One past the last letter must give null rather than read out of range.
        EXPECT_EQ(label->getLetter(c.codePoints), nullptr);
    }
    auto label = Label::create("Gold", "BradBunR.ttf", 24);
    EXPECT_GT(label->getContentSize().width, 0);
    label->setOpacity(100);
    // Opacity set on the label has to reach the sprites of its letters.
    EXPECT_EQ(label->getLetter(2)->getOpacity(), 100);
}

// A screen's first frame decodes its pictures side by side: each comes out as it would alone.
TEST_F(AssetsTest, PicturesDecodedSideBySideMatchTheirFiles) {
    const std::vector<std::string> colours = {"#ff0000", "#00ff00", "#0000ff", "#ffffff", "#808080"};
    // Owns the images, since the list passed to decodeFiles holds bare pointers.
    std::vector<Ref<Image>> held;
    std::vector<Image*> asked;
    for (size_t i = 0; i < colours.size(); ++i) {
        const std::string stem = "flat_" + std::to_string(i);
        assets_.write("pictures/" + stem + ".svg",
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\"><rect width=\"40\" "
                      "height=\"30\" fill=\"" + colours[i] + "\"/></svg>\n");
        held.push_back(Assets::picture(stem + ".png"));
        ASSERT_TRUE(held.back());
        asked.push_back(held.back().get());
        asked.push_back(held.back().get());  // asked twice, decoded once
    }
    Image::decodeFiles(asked);
    for (size_t i = 0; i < colours.size(); ++i) {
        SCOPED_TRACE(colours[i]);
        const auto& px = held[i]->pixels();
        ASSERT_EQ(px.size(), 40u * 30 * 4);
        // Skips the # and parses the rest as hexadecimal, so #00ff00 gives 0, 255, 0 for the first
        // three bytes of the first pixel. The fourth byte is alpha, fully opaque here.
        unsigned wanted = std::stoul(colours[i].substr(1), nullptr, 16);
        EXPECT_EQ(px[0], (wanted >> 16) & 0xFF);
        EXPECT_EQ(px[1], (wanted >> 8) & 0xFF);
        EXPECT_EQ(px[2], wanted & 0xFF);
        EXPECT_EQ(px[3], 255);
    }
}

// A letter's picture is rendered on first draw, which may come after its font was let go of (a
// label built before a new launch cleared the fonts).
TEST_F(AssetsTest, GlyphPictureRendersAfterItsFontIsGone) {
    // Keeps the glyph images beyond the block that holds the font, whose handle is gone by the
    // time the cache is cleared. Their pixels are first asked for after that.
    std::vector<Ref<Image>> glyphs;
    {
        auto font = Font::get(Assets::fontPath("BradBunR.ttf"), 24);
        ASSERT_TRUE(font);
        for (int outline : {0, 2}) glyphs.push_back(font->glyph(U'G', outline).image);
    }
    Font::clearCache();
    for (const auto& glyph : glyphs) {
        ASSERT_TRUE(glyph);
        const auto& px = glyph->pixels();
        ASSERT_EQ(px.size(), static_cast<size_t>(glyph->width()) * static_cast<size_t>(glyph->height()) * 4);
        bool inked = false;
        // Starts at 3 and steps by 4 to visit the alpha bytes alone; a single non-zero one proves
        // that something was drawn.
        for (size_t i = 3; i < px.size(); i += 4) inked = inked || px[i] != 0;
        EXPECT_TRUE(inked);
    }
}

TEST_F(AssetsTest, MissingFontLeavesAnEmptyLabel) {
    const std::string font = uniqueName("NoSuchFont") + ".ttf";
    testing::internal::CaptureStderr();
    auto label = Label::create("Hello", font, 24);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(linesMentioning(err, font), 1) << err;
    EXPECT_EQ(label->getString(), "Hello");
    // The text is kept and counted even though no letter could be made, so callers must expect a
    // null letter at a valid index.
    EXPECT_EQ(label->getStringLength(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(label->getLetter(i), nullptr);
    EXPECT_TRUE(label->getChildren().empty());
    EXPECT_EQ(label->getContentSize(), Size());
}

}  // namespace
}  // namespace engine::test
