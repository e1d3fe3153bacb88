/*
 * Steps the shared director frame by frame to pin down when a scene change happens, what a fade
 * shows and runs, how a stopped clock resumes, and how window points become design points. A scene
 * request is held until the end of the current frame, or of the next one if made between frames,
 * so tests step at least once before looking for the new scene. Life counters tell when scenes are
 * entered and released, tick counters tell which scene is running, and the input log tells who can
 * hear touches and keys.
 */
#include "engine/director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "engine_fixture.h"

namespace engine::test {
namespace {

class DirectorSceneTest : public DirectorTest {
protected:
    // The touch listener claims, so one poke at a listening scene b logs four lines: began, moved,
    // ended and key.
    void listen(Scene& scene, const std::string& name) {
        scene.addTouchListener(log_.touch(name, true));
        scene.addKeyListener(log_.key(name));
    }
    void poke() {
        tap();
        director().keyReleased(kKeyBack);
    }

    // The listeners write to this log through a pointer, and TearDown drops the scenes before the
    // log is destroyed.
    InputLog log_;
};

TEST_F(DirectorSceneTest, ReplacementTakesEffectAtTheEndOfTheFrame) {
    Life& bLife = newLife();
    auto b = Tracked<Scene>::create(bLife);
    int bTicks = 0, aTicks = 0;
    // Scheduled before the scene runs, so the count stays at zero until the scene has been entered
    // and gets a frame of its own.
    b->schedule([&](float) { ++bTicks; }, "count");
    Scene* seenAfterRequest = nullptr;
    scene_->scheduleOnce(
        [&](float) {
            director().replaceScene(b);
            // Read straight after the request, while the frame is still in progress, so it must
            // still be the old scene.
            seenAfterRequest = director().getRunningScene();
        },
        10 * kFrame, "swap");
    scene_->schedule([&](float) { ++aTicks; }, "count");

    stepFrames(10);
    EXPECT_EQ(seenAfterRequest, scene_.get());
    EXPECT_EQ(aTicks, 10);  // the old scene finishes the frame it asked in
    EXPECT_EQ(director().getRunningScene(), b.get());
    EXPECT_EQ(bLife.entered, 1);
    EXPECT_FALSE(scene_->isRunning());
    // The new scene was entered at the end of frame 10 but gets its first tick in frame 11.
    EXPECT_EQ(bTicks, 0);
    stepFrames(1);
    EXPECT_EQ(bTicks, 1);
    EXPECT_EQ(aTicks, 10);

    // Asked between frames, it waits for the end of the next one.
    auto c = Scene::create();
    director().replaceScene(c);
    EXPECT_EQ(director().getRunningScene(), b.get());
    stepFrames(1);
    EXPECT_EQ(director().getRunningScene(), c.get());
    // The outgoing scene also runs the frame at whose end it is replaced, hence a second tick.
    EXPECT_EQ(bTicks, 2);
}

TEST_F(DirectorSceneTest, OfSeveralRequestsInOneFrameTheLastWinsAndTheOthersAreNeverEntered) {
    Life* lives[3] = {&newLife(), &newLife(), &newLife()};
    Scene* last = nullptr;
    scene_->scheduleOnce(
        [&](float) {
            for (Life* life : lives) {
                auto s = Tracked<Scene>::create(*life);
                last = s.get();
                // Only the middle request asks for a fade. The last one must win with its own
                // duration of zero, so no transition may be left over from the one it displaced.
                director().replaceScene(s, life == lives[1] ? 1.0f : 0.0f);
            }
        },
        kFrame, "swap");
    stepFrames(1);
    EXPECT_EQ(director().getRunningScene(), last);
    EXPECT_FALSE(director().isInTransition());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(lives[i]->entered, 0) << i;
        // The local handle ends with each pass of the loop, so a displaced scene is destroyed once
        // the director lets go of it.
        EXPECT_EQ(lives[i]->destroyed, 1) << i;
    }
    EXPECT_EQ(lives[2]->entered, 1);
    EXPECT_EQ(lives[2]->destroyed, 0);
}

TEST_F(DirectorSceneTest, FadeRunsTheNewSceneFromItsStartAndReleasesTheOldAtItsEnd) {
    TempAssets assets;
    assets.svg("old", 8, 8);
    assets.svg("new", 8, 8);
    Life& aLife = newLife();
    restart();
    {
        // Scoped so that the test keeps no handle on the old scene; its destruction then marks the
        // moment the director releases it.
        auto a = Tracked<Scene>::create(aLife);
        listen(*a, "a");
        a->addChild(Sprite::create("old.png").get());
        director().replaceScene(a);
        stepFrames(1);
    }
    auto b = Scene::create();
    listen(*b, "b");
    b->addChild(Sprite::create("new.png").get());
    int bTicks = 0;
    b->schedule([&](float) { ++bTicks; }, "count");
    auto mover = Node::create();
    b->addChild(mover.get());
    // With 60 frames to the second this moves one unit per frame, so the position doubles as a
    // count of the frames the new scene has run.
    mover->runAction(moveBy(1.0, {60, 0}));

    director().replaceScene(b, 1.0f);
    stepFrames(1);
    EXPECT_EQ(director().getRunningScene(), b.get());
    EXPECT_TRUE(director().isInTransition());
    EXPECT_EQ(bTicks, 0);
    EXPECT_EQ(mover->getPositionX(), 0);

    RecordingRenderer renderer;
    // A quarter of the way in, the old scene is still drawn and the covering fill is at half
    // strength, about 128 of 255. It is fully opaque at frame 30, where the scenes change over,
    // and back at half by frame 45.
    stepFrames(15);
    director().render(renderer);
    EXPECT_EQ(renderer.pictures(), (std::vector<std::string>{"old", "fill"}));
    EXPECT_NEAR(renderer.draws[1].opacity, 128, 1);
    poke();
    EXPECT_TRUE(log_.take().empty());

    stepFrames(30);
    director().render(renderer);
    EXPECT_EQ(renderer.pictures(), (std::vector<std::string>{"new", "fill"}));
    EXPECT_NEAR(renderer.draws[1].opacity, 128, 1);
    // The new scene has been running since the fade began, including the 30 frames when the old
    // one was on screen.
    EXPECT_EQ(bTicks, 45);
    EXPECT_FLOAT_EQ(mover->getPositionX(), 45);
    poke();
    EXPECT_TRUE(log_.take().empty());

    // This reaches frame 59 of 60, where the old scene must still be alive; the single step after
    // it ends the fade and releases it.
    stepFrames(14);
    EXPECT_TRUE(director().isInTransition());
    EXPECT_EQ(aLife.destroyed, 0);
    stepFrames(1);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(aLife.destroyed, 1);
    director().render(renderer);
    EXPECT_EQ(renderer.pictures(), (std::vector<std::string>{"new"}));
    poke();
    EXPECT_EQ(log_.take(), (std::vector<std::string>{"began b", "moved b", "ended b", "key b"}));
}

TEST_F(DirectorSceneTest, StoppedAnimationFreezesTimeAndResumesWhereItWas) {
    auto node = addNode();
    bool fired = false;
    node->scheduleOnce([&](float) { fired = true; }, 2.0f, "late");
    node->runAction(moveBy(2.0, {120, 0}));
    // Halfway through both the two-second timer and the two-second move.
    stepFrames(60);
    const uint64_t frame = director().getFrameIndex();

    director().stopAnimation();
    // Ten seconds' worth of steps while stopped must change neither the time nor the frame index,
    // and must not be made up later.
    stepFrames(600);
    EXPECT_NEAR(director().getTime(), 1.0, 1e-9);
    EXPECT_EQ(director().getFrameIndex(), frame);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);

    director().startAnimation();
    // Brings the running total to 119 frames, one short of the timer; the next step fires it and
    // lands the move exactly on 120.
    stepFrames(59);
    EXPECT_FALSE(fired);
    stepFrames(1);
    EXPECT_TRUE(fired);
    EXPECT_EQ(node->getPositionX(), 120);
    EXPECT_NEAR(director().getTime(), 2.0, 1e-9);
}

// Every host's pointer: window pixels (origin top-left) to the design frame (origin bottom-left),
// the whole window showing the whole frame however it is shaped (a browser tab, a resized window).
TEST_F(DirectorTest, WindowPointsMapOntoTheDesignFrameStretchedToTheWholeWindow) {
    struct Case {
        Size window;
        Vec2 pixel, design;
    };
    // Each axis scales on its own and y is flipped. For the 1280 x 600 window, x is 640 * 1024 /
    // 1280 = 512 and y is 768 - 150 * 768 / 600 = 576.
    const Case cases[] = {
        {{1024, 768}, {0, 0}, {0, 768}},          {{1024, 768}, {1024, 768}, {1024, 0}},
        {{1024, 768}, {512, 384}, {512, 384}},    {{2048, 1536}, {100, 1536}, {50, 0}},
        {{1280, 600}, {640, 150}, {512, 576}},    {{800, 800}, {800, 200}, {1024, 576}},
    };
    for (const Case& c : cases) {
        director().setWindowSize(c.window);
        Vec2 at = director().windowToDesign(c.pixel);
        EXPECT_FLOAT_EQ(at.x, c.design.x) << c.window.width << "x" << c.window.height << " at " << c.pixel.x;
        EXPECT_FLOAT_EQ(at.y, c.design.y) << c.window.width << "x" << c.window.height << " at " << c.pixel.y;
    }
    // The director is shared by the whole process, so the window goes back to one pixel per design
    // unit.
    director().setWindowSize({1024, 768});
}

}  // namespace
}  // namespace engine::test
