/*
 * Checks how a progress bar turns its percentage into the part of its picture that is drawn. The
 * fixture puts one 200 by 20 bar into the scene; tests set the percentage directly or through an
 * action, then read back the value, the visible fraction or the recorded quad.
 */
#include "engine/progress_bar.h"

#include <gtest/gtest.h>

#include "engine/actions.h"
#include "engine_fixture.h"

namespace engine::test {
namespace {

class ProgressBarTest : public DirectorTest {
protected:
    void SetUp() override {
        DirectorTest::SetUp();
        assets_.svg("bar", 200, 20);
        bar_ = ProgressBar::create("bar.png");
        // Grows from the left edge, horizontally only, as the game's timers do.
        bar_->setMidpoint({0, 0.5f});
        bar_->setBarChangeRate({1, 0});
        bar_->setPosition(100, 50);
        scene_->addChild(bar_.get());
    }

    TempAssets assets_;
    Ref<ProgressBar> bar_;
};

TEST_F(ProgressBarTest, PercentageIsClampedToZeroToHundred) {
    struct Case {
        float set, got;
    };
    for (const Case& c : {Case{-20, 0}, Case{0, 0}, Case{37.5f, 37.5f}, Case{100, 100}, Case{250, 100}}) {
        SCOPED_TRACE(c.set);
        bar_->setPercentage(c.set);
        EXPECT_EQ(bar_->getPercentage(), c.got);
    }
}

TEST_F(ProgressBarTest, LeftMidpointUncoversFromTheLeftEdgeHorizontally) {
    RecordingRenderer renderer;
    for (float p : {0.0f, 10.0f, 50.0f, 73.0f, 100.0f}) {
        SCOPED_TRACE(p);
        bar_->setPercentage(p);
        Rect f = bar_->visibleFraction();
        EXPECT_FLOAT_EQ(f.minX(), 0);
        EXPECT_FLOAT_EQ(f.maxX(), p / 100);
        EXPECT_FLOAT_EQ(f.minY(), 0);
        EXPECT_FLOAT_EQ(f.maxY(), 1);

        director().render(renderer);
        // At zero the bar adds no draw at all, so there is no quad to look at.
        if (p == 0) {
            EXPECT_TRUE(renderer.draws.empty());
            continue;
        }
        ASSERT_EQ(renderer.draws.size(), 1u);
        const Quad& q = renderer.draws[0].quad;
        // The bar's picture spans x 0..200, y 40..60 in the world.
        EXPECT_FLOAT_EQ(q.corners[0].x, 0);
        // At 73 percent the right edge lies at 146 of 200 and the texture ends at 0.73, so the
        // picture is uncovered, not squeezed.
        EXPECT_FLOAT_EQ(q.corners[1].x, 2 * p);
        EXPECT_FLOAT_EQ(q.corners[0].y, 40);
        EXPECT_FLOAT_EQ(q.corners[2].y, 60);
        EXPECT_FLOAT_EQ(q.u0, 0);
        EXPECT_FLOAT_EQ(q.u1, p / 100);
    }
}

TEST_F(ProgressBarTest, ProgressActionEndsExactlyOnItsTarget) {
    bar_->runAction(progressFromTo(2.0, 100, 0));
    stepFrames(60);
    EXPECT_FLOAT_EQ(bar_->getPercentage(), 50);
    stepFrames(60);
    // Compared exactly, unlike the half-way value: the end must carry no rounding left over from
    // the frame steps.
    EXPECT_EQ(bar_->getPercentage(), 0);
}

}  // namespace
}  // namespace engine::test
