#include "engine/texture_cache.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/sprite.h"
#include "engine_fixture.h"

namespace engine::test {
namespace {

// A renderer whose textures are numbers: it counts which pictures had one made and which lost it.
class TexturingRenderer : public RecordingRenderer {
public:
    explicit TexturingRenderer(size_t budget) : textures_([this](int t) { ++lost[names_.at(t)]; }, budget) {}
    void drawImage(Image& image, const Quad& quad, Color3B tint, uint8_t opacity, bool additive) override {
        RecordingRenderer::drawImage(image, quad, tint, opacity, additive);
        textures_.find(image, [this](Image& made) {
            names_[++count_] = made.path().stem().string();
            ++madeFor[names_[count_]];
            return count_;
        });
    }
    void screenChanged() override { textures_.screenChanged(); }
    size_t textureBytes() const { return textures_.bytes(); }

    std::map<std::string, int> madeFor, lost;

private:
    int count_ = 0;
    std::map<int, std::string> names_;
    TextureCache<int> textures_;
};

class TextureCacheTest : public DirectorTest {
protected:
    TextureCacheTest() {
        for (const char* name : {"sea", "sky", "sand", "jack_1", "jack_2", "jack_3"}) assets_.svg(name, 10, 10);
    }

    static Ref<Scene> sceneOf(std::initializer_list<const char*> pictures) {
        auto scene = Scene::create();
        for (const char* picture : pictures) scene->addChild(Sprite::create(std::string(picture) + ".png").get());
        return scene;
    }

    // Shows the scene, then draws a few of its frames.
    void show(Ref<Scene> scene, TexturingRenderer& renderer) {
        director().replaceScene(std::move(scene));
        for (int i = 0; i < 3; ++i) {
            stepFrames(1);
            director().render(renderer);
        }
    }

    TempAssets assets_;
};

TEST_F(TextureCacheTest, AScreenThatGoesTakesTheTexturesOnlyItHeld) {
    TexturingRenderer renderer(1 << 20);
    show(sceneOf({"sea", "sky"}), renderer);
    show(sceneOf({"sky", "sand"}), renderer);
    EXPECT_EQ(renderer.lost, (std::map<std::string, int>{{"sea", 1}}));
    EXPECT_EQ(renderer.madeFor, (std::map<std::string, int>{{"sea", 1}, {"sky", 1}, {"sand", 1}}));
    EXPECT_EQ(renderer.textureBytes(), 2u * 10 * 10 * 4);

    // A picture let go of and asked for again is made again.
    show(sceneOf({"sea"}), renderer);
    EXPECT_EQ(renderer.madeFor["sea"], 2);
    EXPECT_EQ(renderer.lost, (std::map<std::string, int>{{"sea", 1}, {"sky", 1}, {"sand", 1}}));
}

// The host's overlay stays over every screen: its frame animation keeps all its pictures, the ones
// it shows now and the ones it shows next, until it goes.
TEST_F(TextureCacheTest, AFrameAnimationHoldsItsPicturesWhileItRuns) {
    TexturingRenderer renderer(1 << 20);
    auto overlay = Scene::create();
    auto jack = Sprite::create("jack_1.png");
    overlay->addChild(jack.get());
    jack->runAction(repeatForever(animate(frameNames("jack_%d.png", 1, 3), 0.05)));
    director().setOverlay(overlay);
    overlay = nullptr;
    show(sceneOf({"sea"}), renderer);
    show(sceneOf({"sky"}), renderer);
    show(sceneOf({"sand"}), renderer);
    EXPECT_EQ(renderer.madeFor["jack_1"] + renderer.madeFor["jack_2"] + renderer.madeFor["jack_3"], 3);
    EXPECT_EQ(renderer.lost.count("jack_1") + renderer.lost.count("jack_2") + renderer.lost.count("jack_3"), 0u);

    jack = nullptr;
    director().setOverlay(nullptr);
    show(sceneOf({"sand"}), renderer);
    EXPECT_EQ(renderer.lost["jack_1"] + renderer.lost["jack_2"] + renderer.lost["jack_3"], 3);
}

// Over the budget, what the screen that went did not draw goes too, though something still holds
// it; under it, that stays.
TEST_F(TextureCacheTest, OverTheBudgetPicturesNotDrawnLoseTheirTextures) {
    for (size_t pictures : {2, 3}) {
        SCOPED_TRACE(pictures);
        restart();
        TexturingRenderer renderer(pictures * 10 * 10 * 4);
        auto first = sceneOf({"sky", "sand"});
        auto sea = Sprite::create("sea.png");
        first->addChild(sea.get());
        show(first, renderer);
        first = nullptr;
        show(sceneOf({"sky", "sand"}), renderer);
        EXPECT_TRUE(renderer.lost.empty());
        show(sceneOf({"sky", "sand"}), renderer);
        EXPECT_EQ(renderer.lost.count("sea"), pictures == 2 ? 1u : 0u);
        EXPECT_EQ(renderer.textureBytes(), (pictures == 2 ? 2u : 3u) * 10 * 10 * 4);
    }
}

}  // namespace
}  // namespace engine::test
