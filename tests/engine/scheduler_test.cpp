/*
 * Steps the director through virtual frames of a sixtieth of a second and checks when scheduled
 * node call-backs and actions run. Most timing tests store the director's time at each call in
 * fired_ and compare the list with expected moments. Tests that loop over cases restart the
 * director and clear that list first, so no case sees calls of the one before. The rest cover
 * changes made from inside a call-back: unscheduling, rescheduling, and removing nodes or whole
 * scenes in the middle of a frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/node.h"
#include "engine_fixture.h"

namespace engine::test {
namespace {

class SchedulerTest : public DirectorTest {
protected:
    // Records the virtual time of each call.
    Node::ScheduleFn recorder() {
        // Ignores the step it is handed and asks the director instead, so a late or early call
        // shows up as a wrong moment. The call-back holds the fixture pointer and must not outlive
        // the test.
        return [this](float) { fired_.push_back(director().getTime()); };
    }
    void expectFiredAt(const std::vector<double>& times) {
        // The sizes are asserted first so that the loop cannot index past the end of fired_ when
        // calls are missing.
        ASSERT_EQ(fired_.size(), times.size());
        for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(fired_[i], times[i], 1e-6) << "call " << i;
    }

    std::vector<double> fired_;
};

TEST_F(SchedulerTest, RepeatingScheduleFiresOncePerIntervalOverLongRuns) {
    struct Case {
        double interval;
        int seconds;
    };
    // 0.125 s is seven and a half frames: the time left over from one call counts toward the next.
    for (const Case& c : {Case{1.0, 1000}, Case{0.25, 300}, Case{0.1, 300}, Case{0.35, 210}, Case{0.125, 100}}) {
        SCOPED_TRACE(c.interval);
        restart();
        fired_.clear();
        auto node = addNode();
        node->schedule(recorder(), "tick", static_cast<float>(c.interval));
        stepFrames(c.seconds * 60);
        // Rounded because a quotient such as 300 / 0.1 need not come out as a whole number in
        // floating point.
        ASSERT_EQ(fired_.size(), static_cast<size_t>(std::lround(c.seconds / c.interval)));
        for (size_t i = 0; i < fired_.size(); ++i) {
            // The first frame at or after the moment the call is due.
            double due = static_cast<double>(i + 1) * c.interval;
            // With 0.125 s the first call is due at frame 7.5 and comes at frame 8; the second is
            // due at frame 15 and comes right there. The small subtraction keeps a quotient a hair
            // above 15 from being rounded up to 16.
            double frame = std::ceil(due / kFrame - 1e-6) * kFrame;
            ASSERT_NEAR(fired_[i], frame, 1e-6) << "call " << i;
        }
    }
}

TEST_F(SchedulerTest, EveryFrameScheduleIsHandedEachFramesOwnTime) {
    std::vector<float> steps;
    addNode()->schedule([&](float dt) { steps.push_back(dt); }, "update");
    stepFrames(120);
    ASSERT_EQ(steps.size(), 120u);
    for (float dt : steps) ASSERT_NEAR(dt, kFrame, 1e-6);
}

TEST_F(SchedulerTest, DelayedAndCountedSchedulesFireAtTheirTimesOnly) {
    struct Case {
        const char* name;
        std::function<void(Node&, Node::ScheduleFn)> schedule;
        std::vector<double> times;
    };
    // The count is the number of calls after the first: 2 gives three calls, and 3 with interval 0
    // gives four frames in a row. The delay replaces the first interval rather than adding to it,
    // hence 0.5 and not 1.5 for the first call.
    const std::vector<Case> cases = {
        {"once after 2 s", [](Node& n, Node::ScheduleFn f) { n.scheduleOnce(f, 2.0f, "k"); }, {2.0}},
        {"every 1 s, 2 more times, after 0.5 s", [](Node& n, Node::ScheduleFn f) { n.schedule(f, "k", 1.0f, 2, 0.5f); },
         {0.5, 1.5, 2.5}},
        {"every frame, 3 more times", [](Node& n, Node::ScheduleFn f) { n.schedule(f, "k", 0, 3); },
         {kFrame, 2 * kFrame, 3 * kFrame, 4 * kFrame}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        fired_.clear();
        auto node = addNode();
        c.schedule(*node, recorder());
        // Ten seconds is far past the last expected call, so a surplus one would be caught by the
        // size check.
        stepFrames(600);
        expectFiredAt(c.times);
        EXPECT_FALSE(node->isScheduled("k"));
    }
}

TEST_F(SchedulerTest, CallbackCanUnscheduleItselfOrALaterOne) {
    auto node = addNode();
    int own = 0, other = 0;
    node->schedule(
        [&](float) {
            // The first call drops "other" before its turn in that same frame, which is why its
            // counter stays at 0. Later calls unschedule a key that is already gone, which must do
            // no harm.
            if (++own == 3) node->unschedule("own");
            node->unschedule("other");
        },
        "own");
    node->schedule([&](float) { ++other; }, "other");
    stepFrames(100);
    EXPECT_EQ(own, 3);
    EXPECT_EQ(other, 0);
    EXPECT_FALSE(node->isScheduled("own"));
    EXPECT_FALSE(node->isScheduled("other"));
}

TEST_F(SchedulerTest, CallbackCanRescheduleItsOwnKey) {
    struct Case {
        const char* name;
        bool once;
        std::vector<double> times;
    };
    for (const Case& c : {Case{"once, again after 1 s", true, {1.0, 2.0, 3.0, 4.0}},
                          Case{"every 1 s, then every 0.5 s", false, {1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0}}}) {
        SCOPED_TRACE(c.name);
        restart();
        fired_.clear();
        auto node = addNode();
        auto record = recorder();
        // A named std::function, since the call-back has to capture itself by reference to be
        // scheduled again.
        std::function<void(float)> again = [&](float dt) {
            record(dt);
            if (c.once) {
                node->scheduleOnce(again, 1.0f, "k");
            } else if (fired_.size() == 1) {
                // Replaces the running 1 s timer under the same key while that timer is firing.
                // Counting restarts from this moment, so the next call comes at 1.5, and the old
                // interval must not go on beside the new one.
                node->schedule(record, "k", 0.5f);
            }
        };
        if (c.once) {
            node->scheduleOnce(again, 1.0f, "k");
        } else {
            node->schedule(again, "k", 1.0f);
        }
        stepFrames(4 * 60);
        expectFiredAt(c.times);
        // Still scheduled in both cases: the one-shot call at 4.0 has just put itself back for
        // 5.0, and the repeating one has no count.
        EXPECT_TRUE(node->isScheduled("k"));
    }
}

TEST_F(SchedulerTest, ScheduleMadeDuringAFrameStartsCountingInTheNextFrame) {
    struct Case {
        const char* name;
        bool fromAction;
    };
    for (const Case& c : {Case{"from an action call-back", true}, Case{"from an earlier node's schedule", false}}) {
        SCOPED_TRACE(c.name);
        restart();
        fired_.clear();
        auto starter = addNode();
        auto target = addNode();
        auto start = [&] { target->scheduleOnce(recorder(), 1.0f, "late"); };
        if (c.fromAction) {
            starter->runAction(sequence({delayTime(0.5), callFunc(start)}));
        } else {
            starter->scheduleOnce([&](float) { start(); }, 0.5f, "start");
        }
        stepFrames(120);
        // Scheduled at 0.5 with a delay of 1 s. If the frame that made the schedule were counted
        // too, the call would come one frame early, far outside the tolerance.
        expectFiredAt({1.5});
    }
}

// Run under AddressSanitizer: call-backs let go of nodes whose work comes later in the same frame.
TEST_F(SchedulerTest, NodesLetGoOfDuringAFrameEndTheirWorkAndGoAtTheFrameEnd) {
    struct Case {
        const char* name;
        bool fromAction;
        bool sceneChange;  // the whole scene is replaced, not just the node removed
    };
    for (const Case& c : {Case{"removed from an action call-back", true, false},
                          Case{"removed from a schedule", false, false},
                          Case{"scene replaced from an action call-back", true, true},
                          Case{"scene replaced from a schedule", false, true}}) {
        SCOPED_TRACE(c.name);
        restart();
        Life& life = newLife();
        int later = 0;
        // Starts at -1 so that a call-back that never ran is not mistaken for one that saw no
        // destruction.
        int destroyedInFrame = -1;
        auto letGo = [&] {
            if (c.sceneChange) {
                director().replaceScene(Scene::create());
                // The fixture lets go of the old scene as well, so its pointer does not stand in
                // the way of the scene's end.
                scene_ = nullptr;
            } else {
                scene_->removeAllChildren();
            }
            destroyedInFrame = life.destroyed;
        };
        auto starter = addNode();
        if (c.fromAction) {
            starter->runAction(sequence({delayTime(0.5), callFunc(letGo)}));
        } else {
            starter->scheduleOnce([&](float) { letGo(); }, 0.5f, "letGo");
        }
        {
            // Work of the victim that comes after the starter's in the frame.
            auto victim = Tracked<Node>::create(life);
            scene_->addChild(victim.get());
            victim->runAction(sequence({delayTime(0.5), callFunc([&] { ++later; })}));
            victim->schedule([&](float) { ++later; }, "later", 0.5f);
        }
        stepFrames(30);
        EXPECT_EQ(destroyedInFrame, 0);
        // Removed, its work ends at once (though its action came before a schedule that removes
        // it); replaced, its scene finishes the frame.
        EXPECT_EQ(later, c.sceneChange ? 2 : c.fromAction ? 0 : 1);
        EXPECT_EQ(life.destroyed, 1);
        // One more second would bring two more calls of the victim's 0.5 s timer if any of its
        // work had survived.
        stepFrames(60);
        EXPECT_EQ(later, c.sceneChange ? 2 : c.fromAction ? 0 : 1);
    }
}

TEST_F(SchedulerTest, NodeDestroyedWithWorkThatNeverRanLeavesNothingBehind) {
    Life& life = newLife();
    {
        // Not added to a scene, so this reference alone keeps the node. Its destruction at the end
        // of the block shows that a pending action or schedule does not hold on to its node.
        auto node = Tracked<Node>::create(life);
        node->runAction(moveBy(1.0, {10, 0}));
        node->schedule(recorder(), "tick");
    }
    EXPECT_EQ(life.destroyed, 1);
    // Its entries are gone from the frame's lists: a timer of another node still fires.
    auto other = addNode();
    other->schedule(recorder(), "tick");
    stepFrames(2);
    expectFiredAt({kFrame, 2 * kFrame});
}

TEST_F(SchedulerTest, NodesOutsideTheRunningSceneDoNotCountTime) {
    auto node = Node::create();
    node->scheduleOnce(recorder(), 1.0f, "late");
    node->runAction(moveTo(1.0, {30, 0}));
    stepFrames(300);
    EXPECT_TRUE(fired_.empty());
    EXPECT_EQ(node->getPositionX(), 0);

    scene_->addChild(node.get());
    stepFrames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 15);
    stepFrames(30);
    // Five seconds pass outside the scene and do not count; the 1 s delay begins when the node is
    // added, giving 5 + 1 = 6.
    expectFiredAt({6.0});
    EXPECT_EQ(node->getPositionX(), 30);
}

}  // namespace
}  // namespace engine::test
