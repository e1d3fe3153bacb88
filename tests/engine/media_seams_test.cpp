// The engine core decodes pictures and opens fonts only through the host's decoder and loader:
// without them pictures have no pixels and labels no letters; with them both come from the host.
#include <gtest/gtest.h>

#include "engine/assets.h"
#include "engine/font.h"
#include "engine/label.h"
#include "engine_fixture.h"

namespace engine::test {
namespace {

// Never opens the path, so the file's bytes do not matter: it fills the caller's buffer with four
// bytes of 200 for each pixel asked for and reports success.
struct Fake_Decoder : ImageDecoder {
    bool decode(const std::filesystem::path&, int width, int height, std::vector<uint8_t>& rgba) override {
        ++decoded;
        rgba.assign(static_cast<size_t>(width * height * 4), 200);
        return true;
    }
    int decoded = 0;
};

// Every character gets the same glyph, 7 wide and without a picture, so a text's width is 7 times
// its number of letters.
struct Fake_Font : Font {
    float lineHeight() const override { return 10; }
    const Glyph& glyph(char32_t, int) override { return glyph_; }
    bool hasGlyph(char32_t) const override { return true; }
    Glyph glyph_{7, nullptr, 0};
};

// Counts into a variable of the test, since the loader itself is handed over to the engine.
struct Fake_Loader : FontLoader {
    explicit Fake_Loader(int& opened) : opened_(opened) {}
    Ref<Font> open(const std::filesystem::path&, int) override {
        ++opened_;
        return Ref<Font>(new Fake_Font);
    }
    int& opened_;
};

class MediaSeamsTest : public DirectorTest {
protected:
    // The decoder and the loader are installed engine-wide and would otherwise stay for the tests
    // that run after this one.
    ~MediaSeamsTest() override {
        setImageDecoder(nullptr);
        setFontLoader(nullptr);
    }
    TempAssets assets_;
};

}  // namespace

TEST_F(MediaSeamsTest, PicturesAndFontsComeFromWhatTheHostInstalls) {
    assets_.write("pictures/seam.png", "not decoded by the engine itself");
    const auto file = Assets::root() / "pictures" / "seam.png";
    setImageDecoder(nullptr);
    setFontLoader(nullptr);
    // Standard error is captured only to keep it out of the test's output; what was printed is not
    // checked.
    testing::internal::CaptureStderr();
    EXPECT_TRUE(make<Image>(file, 2, 3)->pixels().empty()) << "nothing decodes without a decoder";
    EXPECT_EQ(Label::create("Gold", "BradBunR.ttf", 24)->getLetter(0), nullptr) << "nor opens without a loader";
    testing::internal::GetCapturedStderr();

    auto decoder = std::make_unique<Fake_Decoder>();
    // Taken before the move, which empties the unique_ptr; it may be used only while this decoder
    // stays installed.
    Fake_Decoder* seen = decoder.get();
    setImageDecoder(std::move(decoder));
    EXPECT_EQ(make<Image>(file, 2, 3)->pixels().size(), 2u * 3u * 4u);
    EXPECT_EQ(seen->decoded, 1);

    int opened = 0;
    setFontLoader(std::make_unique<Fake_Loader>(opened));
    auto label = Label::create("Gold", "BradBunR.ttf", 24);
    // Another text in the same file and size: it must reuse the font already open, so the count
    // below stays at 1.
    Label::create("Bold", "BradBunR.ttf", 24);
    EXPECT_EQ(label->getContentSize().width, 28) << "four advances of the host's font";
    EXPECT_EQ(opened, 1) << "one open per file and size";
}

}  // namespace engine::test
