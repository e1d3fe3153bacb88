// The desktop's frames of the busiest screens: one made from what the renderer kept of earlier
// frames (the composed layers, the last frame with only its changed boxes drawn again) is, pixel for
// pixel, the frame a renderer that drew nothing before draws of the same moment.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/director.h"
#include "engine/random.h"
#include "engine/sdl/sdl_backends.h"
#include "game/screen_map.h"
#include "harness/game_harness.h"

namespace {

std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FrameDrawingTest : public ::testing::Test {
protected:
    FrameDrawingTest() {
        h.boot();
        h.store().setBool("ILG_InstructionDone", true);
    }

    // What the renderer last drew, as the bytes of its screenshot.
    std::string Shot(engine::Renderer& renderer) {
        auto file = h.storePath().parent_path() / ("frame_" + std::to_string(++shots_) + ".png");
        EXPECT_TRUE(renderer.saveScreenshot(file));
        return FileBytes(file);
    }

    // Draws a second of frames as the window does, checking some of them against a fresh drawing.
    void Expect_Frames_Drawn_Afresh(const std::string& screen) {
        auto& director = engine::Director::shared();
        auto kept = engine::createOffscreenRenderer(1024, 768, director.getWinSize());
        for (int frame = 0; frame < 60; ++frame) {
            h.frames(1);
            director.render(*kept);
            if (frame % 12 != 11) continue;
            auto fresh = engine::createOffscreenRenderer(1024, 768, director.getWinSize());
            director.render(*fresh);
            EXPECT_EQ(Shot(*kept), Shot(*fresh)) << screen << ", frame " << frame;
        }
    }

    GameHarness h;
    int shots_ = 0;
};

TEST_F(FrameDrawingTest, TheIslandInTheRainAtNight) {
    engine::scriptRandom([] { return 1u; });  // every random bit 1: night and rain
    ASSERT_TRUE(h.runUntil("Main_Screen", 120));
    engine::Director::shared().replaceScene(Create_Screen_Scene(Screen_Id::Play_Area));
    h.frames(1);
    ASSERT_TRUE(h.find("Rain_Sprite")->isVisible() && h.find("Night_Overlay")->isVisible());
    Expect_Frames_Drawn_Afresh("the island");
}

TEST_F(FrameDrawingTest, TheShopOverTheMainMenu) {
    h.openShopFromMenu(120);
    Expect_Frames_Drawn_Afresh("the shop");
}

TEST_F(FrameDrawingTest, AFadeFromTheMenuToTheIsland) {
    ASSERT_TRUE(h.runUntil("Main_Screen", 120));
    h.step(6);
    h.tap("Play_Button");
    Expect_Frames_Drawn_Afresh("the fade");
}

}  // namespace
