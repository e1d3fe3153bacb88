// The SDL renderer draws each picture from pixels made at the size its layer shows it, fills a
// one-colour picture as a rectangle of its colour, starts a frame from the draws it kept composed
// since an earlier frame and from the last frame itself (drawing again only where draws changed),
// and lets go of a screen's pictures when the screen goes: each of these must give the frame a
// plain drawing gives.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions.h"
#include "engine/sdl/sdl_backends.h"
#include "engine/sprite.h"
#include "engine_fixture.h"

namespace engine::test {
namespace {

// SDL_image's decoder, noting the size each picture file was asked for and how often.
class NotingDecoder : public ImageDecoder {
public:
    explicit NotingDecoder(std::map<std::string, std::vector<std::pair<int, int>>>& asked)
        : inner_(createSdlImageDecoder()), asked_(asked) {}
    bool decode(const std::filesystem::path& path, int width, int height, std::vector<uint8_t>& rgba) override {
        asked_[path.stem().string()].emplace_back(width, height);
        return inner_->decode(path, width, height, rgba);
    }

private:
    std::unique_ptr<ImageDecoder> inner_;
    std::map<std::string, std::vector<std::pair<int, int>>>& asked_;
};

// Shapes with soft and hard edges, some of them see-through, so that every way of drawing shows.
std::string picture(int width, int height, const std::string& colour) {
    auto n = [](double v) { return std::to_string(v); };
    const double w = width, h = height;
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) + "\">" +
           "<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"" + colour +
           "\"/><stop offset=\"1\" stop-color=\"#ffffff\" stop-opacity=\"0.3\"/></linearGradient></defs>" +
           "<rect x=\"" + n(w * 0.05) + "\" y=\"" + n(h * 0.05) + "\" width=\"" + n(w * 0.9) + "\" height=\"" + n(h * 0.6) +
           "\" fill=\"url(#g)\"/><ellipse cx=\"" + n(w * 0.5) + "\" cy=\"" + n(h * 0.6) + "\" rx=\"" + n(w * 0.3) +
           "\" ry=\"" + n(h * 0.3) + "\" fill=\"" + colour + "\" fill-opacity=\"0.6\"/></svg>";
}

// Two colours, every pixel opaque.
std::string opaque(int width, int height) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\"><rect width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" fill=\"#20a040\"/><rect width=\"" + std::to_string(width / 2) + "\" height=\"" +
           std::to_string(height) + "\" fill=\"#c08020\"/></svg>";
}

// Opaque but for its rounded corners.
std::string panel(int width, int height) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\"><rect rx=\"30\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" fill=\"#d0c090\"/><circle cx=\"60\" cy=\"60\" r=\"40\" fill=\"#805020\"/></svg>";
}

std::string oneColour(int width, int height, const std::string& colour) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\"><rect width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" fill=\"" + colour + "\"/></svg>";
}

class SdlRendererTest : public DirectorTest {
protected:
    SdlRendererTest() {
        setImageDecoder(std::make_unique<NotingDecoder>(asked_));
        assets_.write("pictures/sea.svg", picture(1024, 1090, "#1060a0"));
        assets_.write("pictures/boat.svg", picture(200, 100, "#a05010"));
        assets_.write("pictures/gull.svg", picture(60, 40, "#f0f0f0"));
        assets_.write("pictures/veil.svg", oneColour(1024, 1090, "#000000"));
        assets_.write("pictures/paper.svg", oneColour(1024, 768, "#ffffff"));
        assets_.write("pictures/ink.svg", oneColour(300, 200, "#3366cc"));
        assets_.write("pictures/card.svg", opaque(300, 200));
        assets_.write("pictures/panel.svg", panel(360, 300));
        assets_.write("pictures/chip.svg", oneColour(30, 30, "#ff2000"));
    }
    ~SdlRendererTest() override {
        scene_ = nullptr;
        Director::shared().reset();
        setImageDecoder(nullptr);
    }

    // A layer squeezed as the game's screens are, in a scene of its own that is run at once.
    Layer& squeezedLayer() {
        auto scene = Scene::create();
        auto layer = Layer::create();
        layer->setScaleY(0.88f);
        layer->setPositionY(46);
        scene->addChild(layer.get());
        director().replaceScene(scene);
        stepFrames(1);
        scene_ = scene;
        return *layer;
    }

    static Sprite& add(Node& parent, const std::string& name, Vec2 at) {
        auto sprite = Sprite::create(name + ".png");
        sprite->setPosition(at);
        parent.addChild(sprite.get());
        return *sprite;
    }

    // The frame the renderer drew, as the bytes of its PNG screenshot.
    std::string shot(Renderer& renderer) {
        auto file = Assets::root() / ("shot_" + std::to_string(++shots_) + ".png");
        EXPECT_TRUE(renderer.saveScreenshot(file));
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The RGBA pixels of the frame the renderer drew.
    std::vector<uint8_t> pixels(Renderer& renderer) {
        auto file = Assets::root() / ("pixels_" + std::to_string(++shots_) + ".png");
        EXPECT_TRUE(renderer.saveScreenshot(file));
        std::vector<uint8_t> rgba;
        EXPECT_TRUE(createSdlImageDecoder()->decode(file, 1024, 768, rgba));
        return rgba;
    }

    // The same frame drawn by a renderer that has drawn nothing before.
    std::string shotAfresh() {
        auto fresh = createOffscreenRenderer(1024, 768, director().getWinSize());
        director().render(*fresh);
        return shot(*fresh);
    }

    std::unique_ptr<Renderer> renderer_ = createOffscreenRenderer(1024, 768, Director::shared().getWinSize());
    std::map<std::string, std::vector<std::pair<int, int>>> asked_;
    TempAssets assets_;
    int shots_ = 0;
};

TEST_F(SdlRendererTest, APictureIsMadeAtTheSizeItsLayerShowsItWhileItsNodeKeepsItsOwnSize) {
    Layer& layer = squeezedLayer();
    Sprite& sea = add(layer, "sea", {512, 384});
    Sprite& boat = add(layer, "boat", {300, 300});
    boat.setScale(0.5f);  // the sprite's own scale is drawn by scaling: it changes as it plays
    auto unsqueezed = Layer::create();
    unsqueezed->setScale(2);  // never made larger than its own size
    scene_->addChild(unsqueezed.get());
    add(*unsqueezed, "gull", {100, 100});
    director().render(*renderer_);

    using Sizes = std::vector<std::pair<int, int>>;
    EXPECT_EQ(asked_["sea"], (Sizes{{1024, 959}}));
    EXPECT_EQ(asked_["boat"], (Sizes{{200, 88}}));
    EXPECT_EQ(asked_["gull"], (Sizes{{60, 40}}));
    EXPECT_EQ(sea.getContentSize(), Size(1024, 1090)) << "layouts, hit tests and dumps keep the picture's size";
    EXPECT_EQ(sea.getImage()->width(), 1024);
    EXPECT_EQ(sea.getImage()->height(), 1090);
}

TEST_F(SdlRendererTest, AOneColourPictureCoversWhatItsQuadCoversInItsColourTintAndOpacity) {
    add(*scene_, "paper", {512, 384});
    Sprite& ink = add(*scene_, "ink", {512, 384});
    ink.setOpacity(128);
    ink.setColor({255, 128, 0});
    director().render(*renderer_);
    auto rgba = pixels(*renderer_);
    auto at = [&](int x, int y) {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * 1024 + static_cast<size_t>(x)) * 4];
        return std::vector<int>{p[0], p[1], p[2]};
    };
    // #3366cc tinted to (0x33, 0x33, 0x00), half over white.
    const std::vector<int> inside{0x99, 0x99, 0x7f};
    for (auto [x, y] : {std::pair{512, 384}, std::pair{363, 285}, std::pair{661, 483}})
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(at(x, y)[c], inside[c], 2) << x << "," << y;
    EXPECT_EQ(at(360, 384), (std::vector<int>{255, 255, 255})) << "left of the picture";
    EXPECT_EQ(at(512, 281), (std::vector<int>{255, 255, 255})) << "above the picture";
}

// An opaque picture shown at its size is copied without blending: what is under it does not show,
// its tint does, and where it is see-through (its opacity) it is blended.
TEST_F(SdlRendererTest, AnOpaquePictureCoversWhatIsUnderItTintedAndBlendsWhereItFades) {
    auto cardOver = [this](const char* under, uint8_t opacity) {
        auto scene = Scene::create();
        if (under) add(*scene, under, {512, 384});
        Sprite& card = add(*scene, "card", {512, 384});
        card.setColor({255, 200, 100});
        card.setOpacity(opacity);
        director().replaceScene(scene);
        stepFrames(1);
        director().render(*renderer_);
        auto rgba = pixels(*renderer_);
        std::vector<uint8_t> inside;  // the card's rows, [362, 662) x [284, 484)
        for (size_t y = 284; y < 484; ++y)
            inside.insert(inside.end(), rgba.begin() + static_cast<std::ptrdiff_t>((y * 1024 + 362) * 4),
                          rgba.begin() + static_cast<std::ptrdiff_t>((y * 1024 + 662) * 4));
        return inside;
    };
    const auto alone = cardOver(nullptr, 255);
    ASSERT_EQ(alone.size(), 300u * 200 * 4);
    EXPECT_EQ(alone[0], 0xc0) << "tinted red stays";
    EXPECT_EQ(alone[2], 0x0c) << "tinted blue: 0x20 * 100 / 255, rounded down";
    EXPECT_EQ(cardOver("sea", 255), alone) << "nothing of the sea shows through";
    EXPECT_NE(cardOver("sea", 200), cardOver(nullptr, 200)) << "a card fading shows the sea";
}

// The leading pictures stay while others move, turn and flip over them and under a veil; the
// frame made from what the renderer kept (the composed lead, the last frame with only the changed
// boxes drawn again, even where they are most of it, and nothing where a change is hidden under
// an opaque picture) is the frame drawn from nothing, through a fade and after the lead changes.
TEST_F(SdlRendererTest, AFrameMadeFromWhatWasKeptIsTheFrameDrawnAfresh) {
    Layer& layer = squeezedLayer();
    add(layer, "sea", {512, 384});
    Sprite& boat = add(layer, "boat", {300, 300});
    boat.setRotation(30);
    add(layer, "veil", {512, 384}).setOpacity(90);
    Sprite& gull = add(layer, "gull", {100, 600});
    gull.setFlippedX(true);
    gull.runAction(repeatForever(sequence({moveBy(0.5, {400, -200}), moveBy(0.5, {-400, 200})})));
    add(layer, "boat", {800, 200}).runAction(repeatForever(rotateBy(1, 360)));

    Sprite* big = nullptr;
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"the first frame, drawn as it comes", [] {}},
        {"the same frame again: all of it kept", [] {}},
        {"the gull and a boat move over the kept sea", [] { stepFrames(1); }},
        {"and again", [] { stepFrames(3); }},
        {"a picture under the moving ones changes: the lead is composed anew", [&] { boat.setRotation(45); }},
        {"and kept again", [] { stepFrames(2); }},
        {"a panel, opaque but for its corners, comes over the gull's way and over a chip that sways in its corner",
         [&] {
             add(layer, "chip", {140, 611}).runAction(repeatForever(sequence({moveBy(0.05, {3, 0}), moveBy(0.05, {-3, 0})})));
             add(layer, "panel", {300, 480});
         }},
        {"the gull and the chip go on under it", [] { stepFrames(2); }},
        {"and further", [] { stepFrames(3); }},
        {"a boat five times its size comes over the sea", [&] { big = &add(layer, "boat", {450, 400}); big->setScale(5); }},
        {"and moves: the boxes drawn again are most of the frame, yet fewer pixels than all of it",
         [&] { big->setPositionX(550); }},
        {"a fade to another scene draws a black rectangle over all of it",
         [&] {
             director().replaceScene(Scene::create(), 1.0f);
             stepFrames(10);
         }},
        {"further into the fade", [] { stepFrames(5); }},
    };
    for (const Step& s : steps) {
        s.change();
        director().render(*renderer_);
        EXPECT_EQ(shot(*renderer_), shotAfresh()) << s.what;
    }
}

TEST_F(SdlRendererTest, AScreenThatGoesLetsItsPicturesGoEvenWhenTheyWereComposed) {
    auto screen = [this](const char* picture) {
        auto scene = Scene::create();
        auto layer = Layer::create();
        scene->addChild(layer.get());
        add(*layer, picture, {512, 384});
        add(*layer, "boat", {300, 300});
        return scene;
    };
    director().replaceScene(screen("sea"));
    for (int i = 0; i < 3; ++i) {
        stepFrames(1);
        director().render(*renderer_);
    }
    director().replaceScene(screen("paper"));
    for (int i = 0; i < 3; ++i) {
        stepFrames(1);
        director().render(*renderer_);
    }
    director().replaceScene(screen("sea"));
    stepFrames(1);
    director().render(*renderer_);
    EXPECT_EQ(asked_["sea"].size(), 2u) << "the sea went with its screen and was decoded again when it came back";
    EXPECT_EQ(asked_["boat"].size(), 1u) << "a picture every screen holds is kept";
}

}  // namespace
}  // namespace engine::test
