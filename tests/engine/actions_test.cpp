/*
 * Runs moves, fades, blinks, sequences, spawns and repeats on nodes of a live scene and checks the
 * nodes after a counted number of frames. A test starts an action with runAction, lets stepFrames
 * move the director's clock on by sixtieths of a second, then reads the node back, so 0.5 s is 30
 * frames. Checks often come in pairs, one frame before the end and on it, to pin down the moment
 * as well as the value. Tests that loop over a table of cases take the node out of the scene after
 * a case, so its actions cannot run on into the next.
 */
#include "engine/actions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "engine_fixture.h"

namespace engine::test {
namespace {

// Adds nothing to DirectorTest; it gives these tests a suite name of their own, while the scene
// and the frame stepping come from the base.
class ActionsTest : public DirectorTest {};

// Time on the director's clock, which moves with the stepped frames, so differences between two
// readings can be checked to 1e-9.
double now() { return Director::shared().getTime(); }

TEST_F(ActionsTest, TweensLandExactlyOnTheirEndValueWhenTheirTimeIsUp) {
    struct Case {
        const char* name;
        std::function<Ref<Action>()> make;
        int frames;  // duration in 1/60 s frames
        // Must be false one frame before the end and true on it, so a new case needs an end state
        // that the node does not already have a frame early.
        std::function<bool(const Node&)> atEnd;
        // The kind of node the action runs on; a plain node when empty.
        std::function<Ref<Node>()> target = {};
    };
    // Progress cases need a ProgressBar in place of the plain node. The cast below is to a
    // reference, so a case that forgets to pass this maker throws std::bad_cast instead of reading
    // a wrong object.
    auto bar = [] { return Ref<Node>(make<ProgressBar>()); };
    auto percentage = [](const Node& n) { return dynamic_cast<const ProgressBar&>(n).getPercentage(); };
    // Expected places count from the start (10, 20) that the loop sets: jumpBy {50, 0} ends at
    // (60, 20), two moves by 8 end at x = 10 + 8 + 8 = 26, and four rounds of 5 end at y = 20 + 4
    // * 5 = 40. Sums such as 10 + 0.1f are left unrounded because the comparison is exact. The
    // frame count is the duration times 60, so four rounds of 0.125 s take 30 frames.
    const std::vector<Case> cases = {
        {"moveTo 0.5 s", [] { return moveTo(0.5, {100, -40}); }, 30,
         [](const Node& n) { return n.getPosition() == Vec2(100, -40); }},
        {"moveBy 1 s", [] { return moveBy(1.0, {0.1f, 33.3f}); }, 60,
         [](const Node& n) { return n.getPosition() == Vec2(10 + 0.1f, 20 + 33.3f); }},
        {"scaleTo 2.5 s", [] { return scaleTo(2.5, 1.7f, 0.3f); }, 150,
         [](const Node& n) { return n.getScaleX() == 1.7f && n.getScaleY() == 0.3f; }},
        {"rotateBy 1 s", [] { return rotateBy(1.0, 370); }, 60, [](const Node& n) { return n.getRotation() == 370; }},
        // Turns the short way, back by 10 degrees, yet lands on the angle as given.
        {"rotateTo 350 from 0", [] { return rotateTo(0.5, 350); }, 30, [](const Node& n) { return n.getRotation() == 350; }},
        {"fadeTo 0.25 s", [] { return fadeTo(0.25, 20); }, 15, [](const Node& n) { return n.getOpacity() == 20; }},
        {"jumpBy 1 s", [] { return jumpBy(1.0, {50, 0}, 80, 3); }, 60,
         [](const Node& n) { return n.getPosition() == Vec2(60, 20); }},
        // Ends where a plain interpolation at t = 1 lands one float step off.
        {"jumpTo 0.5 s", [] { return jumpTo(0.5, {0.3f, 0.7f}, 40, 2); }, 30,
         [](const Node& n) { return n.getPosition() == Vec2(0.3f, 0.7f); }},
        {"jumpBy to near zero", [] { return jumpBy(1.0, {-9.7f, -19.3f}, 80, 3); }, 60,
         [](const Node& n) { return n.getPosition() == Vec2(10 + -9.7f, 20 + -19.3f); }},
        {"progressFromTo 10 to 0.3", [] { return progressFromTo(0.5, 10, 0.3f); }, 30,
         [&](const Node& n) { return percentage(n) == 0.3f; }, bar},
        {"progressFromTo 100 to 33.3", [] { return progressFromTo(2.0, 100, 33.3f); }, 120,
         [&](const Node& n) { return percentage(n) == 33.3f; }, bar},
        {"easeBackOut moveTo 1 s", [] { return easeBackOut(moveTo(1.0, {300, 20})); }, 60,
         [](const Node& n) { return n.getPosition() == Vec2(300, 20); }},
        {"sequence of two moves", [] { return sequence({moveTo(0.25, {0, 0}), moveBy(0.75, {64, 32})}); }, 60,
         [](const Node& n) { return n.getPosition() == Vec2(64, 32); }},
        // Seven and a half frames each: the second move starts with the first one's leftover time.
        {"sequence of half-frame moves", [] { return sequence({moveBy(0.125, {8, 0}), moveBy(0.125, {8, 0})}); }, 15,
         [](const Node& n) { return n.getPositionX() == 26; }},
        {"repeat of a half-frame move", [] { return repeat(moveBy(0.125, {0, 5}), 4); }, 30,
         [](const Node& n) { return n.getPositionY() == 40; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<Node> node = c.target ? c.target() : Node::create();
        scene_->addChild(node.get());
        node->setPosition(10, 20);
        // Start at an odd moment so the test does not depend on starting at zero.
        stepFrames(17);
        double start = now();
        node->runAction(c.make());
        // Stops one frame short, 29 of 30 for a 0.5 s move: the value must not have landed yet and
        // the action must still count as running. The single step further down must then both land
        // it and end it.
        stepFrames(c.frames - 1);
        EXPECT_FALSE(c.atEnd(*node));
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        stepFrames(1);
        EXPECT_TRUE(c.atEnd(*node));
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        // The start time is taken off because the clock already stands past zero after the odd
        // frames and the earlier cases.
        EXPECT_NEAR(now() - start, c.frames * kFrame, 1e-9);
        node->removeFromParent();
    }
}

TEST_F(ActionsTest, SequenceRunsInstantStepsAtTheirMomentAndEndsOnTime) {
    auto node = addNode();
    std::vector<std::pair<double, float>> calls;  // time and x at each call-back
    // Timeline: hide acts in the first frame, the first move fills frames 1 to 30, and the
    // call-back, show, flip and place all fall in frame 30. The second move then runs from (0, 5)
    // through frames 31 to 60.
    node->runAction(sequence({hide(), moveTo(0.5, {50, 0}), callFunc([&] { calls.emplace_back(now(), node->getPositionX()); }),
                              show(), flipX(true), place({0, 5}), moveTo(0.5, {100, 5})}));

    stepFrames(1);
    EXPECT_FALSE(node->isVisible());
    stepFrames(28);
    EXPECT_TRUE(calls.empty());
    stepFrames(1);
    ASSERT_EQ(calls.size(), 1u);
    // Compared with no start time taken off, so this relies on the clock standing at zero when the
    // test begins.
    EXPECT_NEAR(calls[0].first, 0.5, 1e-9);
    // The call-back saw x = 50 although the node stands at x = 0 by the end of the same frame: the
    // steps ran in order, and place came after it.
    EXPECT_EQ(calls[0].second, 50);
    EXPECT_TRUE(node->isVisible());
    EXPECT_TRUE(node->isFlippedX());
    EXPECT_EQ(node->getPosition(), Vec2(0, 5));

    stepFrames(29);
    EXPECT_LT(node->getPositionX(), 100);
    stepFrames(1);
    EXPECT_EQ(node->getPosition(), Vec2(100, 5));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Still one call: the instant steps must not run again while the second move plays.
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ActionsTest, SpawnRunsItsPartsTogetherAndLastsAsLongAsTheLongest) {
    auto node = addNode();
    double ended = -1;
    // The call-back after the spawn marks the moment the whole group ends. It must wait for the 1
    // s scale and not fire at 0.5 s, when the shorter move is over; -1 means not called yet.
    node->runAction(
        sequence({spawn({moveTo(0.5, {40, 0}), scaleTo(1.0, 3)}), callFunc([&] { ended = now(); })}));
    stepFrames(30);
    EXPECT_EQ(node->getPosition(), Vec2(40, 0));
    // Halfway from scale 1 to 3. The finished move must hold its place while the scale goes on.
    EXPECT_FLOAT_EQ(node->getScaleX(), 2);
    EXPECT_LT(ended, 0);
    stepFrames(30);
    EXPECT_EQ(node->getScaleX(), 3);
    EXPECT_NEAR(ended, 1.0, 1e-9);

    // A part with steps and repeats of its own keeps its own pace beside the others.
    auto other = addNode();
    int rounds = 0;
    ended = -1;
    double start = now();
    // The repeat takes 2 * 0.25 = 0.5 s and the turn 0.75 s, so the turn decides the end. At frame
    // 30 the repeat is done with x = 20, while the turn stands at 90 * 0.5 / 0.75 = 60 degrees.
    other->runAction(sequence({spawn({repeat(sequence({moveBy(0.25, {10, 0}), callFunc([&] { ++rounds; })}), 2),
                                      rotateBy(0.75, 90)}),
                               callFunc([&] { ended = now(); })}));
    stepFrames(15);
    EXPECT_EQ(rounds, 1);
    EXPECT_EQ(other->getPositionX(), 10);
    stepFrames(15);
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(other->getPositionX(), 20);
    EXPECT_FLOAT_EQ(other->getRotation(), 60);
    EXPECT_LT(ended, 0);
    stepFrames(15);
    EXPECT_EQ(other->getRotation(), 90);
    // The clock ran on from the first half of the test, so the length is measured from this
    // spawn's own start.
    EXPECT_NEAR(ended - start, 0.75, 1e-9);
}

// Each motion moves the node by what it adds since its last frame, whatever else moves it too.
TEST_F(ActionsTest, MotionsRunningTogetherOnOneNodeAddUp) {
    struct Case {
        const char* name;
        std::function<void(Node&)> start;
        Vec2 halfway, end;
        Vec2 nudge = {};  // the game moves the node by this much halfway
    };
    // In the second case the moveTo aims at y = 0, yet the node ends at y = 40, because the moveTo
    // adds only its own share and does not write its target over the other move. In the spawn case
    // y is 20 halfway: 10 from half of the jump's distance and 10 from the top of its one hop.
    const Case cases[] = {
        {"two moves by",
         [](Node& n) {
             n.runAction(moveBy(1.0, {60, 0}));
             n.runAction(moveBy(1.0, {0, -30}));
         },
         {30, -15}, {60, -30}},
        {"a move to and a move by",
         [](Node& n) {
             n.runAction(moveTo(1.0, {100, 0}));
             n.runAction(moveBy(1.0, {0, 40}));
         },
         {50, 20}, {100, 40}},
        {"side by side in one spawn",
         [](Node& n) { n.runAction(spawn({moveBy(1.0, {60, 0}), jumpBy(1.0, {0, 20}, 10, 1)})); }, {30, 20}, {60, 20}},
        // The game puts the node elsewhere halfway: the move goes on from there.
        {"a move by and the game", [](Node& n) { n.runAction(moveBy(1.0, {60, 0})); }, {30, 0}, {80, 100}, {20, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto node = addNode();
        c.start(*node);
        stepFrames(30);
        // The place is a sum of many small steps from two motions, so rounding may build up and a
        // small tolerance is allowed, at the end too.
        EXPECT_NEAR(node->getPositionX(), c.halfway.x, 1e-3);
        EXPECT_NEAR(node->getPositionY(), c.halfway.y, 1e-3);
        // The nudge is zero unless a case sets one. In the last case the node goes from (30, 0) to
        // (50, 100), and the remaining 30 of the move bring it to (80, 100); a move that wrote
        // absolute places would pull it back to (60, 0).
        node->setPosition(node->getPosition() + c.nudge);
        stepFrames(30);
        EXPECT_NEAR(node->getPositionX(), c.end.x, 1e-3);
        EXPECT_NEAR(node->getPositionY(), c.end.y, 1e-3);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        node->removeFromParent();
    }
}

// A bob forever (a jump by nothing) beside a drift: it bobs the whole way, the drift ends on its
// target, and the bob goes on about the target.
TEST_F(ActionsTest, ABobRidesOnADriftThatEndsOnItsTarget) {
    auto node = addNode();
    node->setPosition(520, 380);
    // Two hops in 5 s make one hop 2.5 s, or 150 frames: it tops out 75 frames in and is back at
    // the base line after 150. The checks below pick these frames by the remainder of frame / 150.
    node->runAction(repeatForever(jumpBy(5.0, {0, 0}, 40, 2)));
    node->runAction(moveTo(23, {1500, 380}));
    float lastX = 520, highest = 0;
    for (int frame = 1; frame <= 23 * 60; ++frame) {
        stepFrames(1);
        // Strictly greater: the bob adds nothing across, so it must not hold the drift back for a
        // single frame. The drift covers 980 in 1380 frames, about 0.7 a frame.
        EXPECT_GT(node->getPositionX(), lastX) << "drifts on at frame " << frame;
        lastX = node->getPositionX();
        if (frame % 150 == 75) highest = std::max(highest, node->getPositionY() - 380);
        if (frame % 150 == 0) {
            EXPECT_NEAR(node->getPositionY(), 380, 1e-2) << "between hops at frame " << frame;
        }
    }
    EXPECT_NEAR(highest, 40, 1e-2) << "each hop as high as alone";
    EXPECT_EQ(node->getPositionX(), 1500);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // With the drift over, the forever bob is the one action left. Ten more hops must neither
    // carry the node off the target nor let its height creep away; 41 is the hop's 40 with a
    // little slack.
    for (int round = 0; round < 10; ++round) {
        stepFrames(150);
        EXPECT_NEAR(node->getPositionX(), 1500, 1e-3);
        EXPECT_LE(std::abs(node->getPositionY() - 380), 41);
    }
}

TEST_F(ActionsTest, RepeatRunsItsActionTheGivenNumberOfTimes) {
    auto node = addNode();
    int rounds = 0;
    node->runAction(repeat(sequence({moveBy(0.25, {10, 0}), callFunc([&] { ++rounds; })}), 3));
    // Three rounds of 0.25 s are 45 frames. At frame 44 two rounds are complete; frame 45
    // completes the third move, calls back and ends the repeat together.
    stepFrames(44);
    EXPECT_EQ(rounds, 2);
    stepFrames(1);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(node->getPositionX(), 30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // Work of no duration repeats once a frame, and so does work shorter than the clock's
    // rounding, which would otherwise never use up the frame.
    int instants = 0, blinks = 0;
    // After 2 frames both counters stand at 2. After 12 the counted repeat has stopped at its 3,
    // while the endless one has gone on to 12, one round a frame.
    node->runAction(repeat(callFunc([&] { ++instants; }), 3));
    node->runAction(repeatForever(sequence({delayTime(1e-7), callFunc([&] { ++blinks; })})));
    stepFrames(2);
    EXPECT_EQ(instants, 2);
    EXPECT_EQ(blinks, 2);
    stepFrames(10);
    EXPECT_EQ(instants, 3);
    EXPECT_EQ(blinks, 12);
}

TEST_F(ActionsTest, RepeatingTheLargestCountOrForeverNeverEnds) {
    // 4294967295 is the largest 32-bit unsigned count; read as a signed number it would be -1, and
    // the repeat could end at once.
    const std::vector<std::pair<const char*, std::function<Ref<Action>(Ref<Action>)>>> cases = {
        {"repeat 4294967295", [](Ref<Action> a) { return repeat(a, 4294967295u); }},
        {"repeatForever", [](Ref<Action> a) { return repeatForever(a); }},
    };
    for (const auto& [name, wrap] : cases) {
        SCOPED_TRACE(name);
        auto node = addNode();
        int rounds = 0;
        bool after = false;
        node->runAction(sequence({wrap(sequence({delayTime(0.5), callFunc([&] { ++rounds; })})),
                                  callFunc([&] { after = true; })}));
        // A round is 0.5 s, or 30 frames, so 500 rounds fill these frames exactly. A small time
        // loss in every round would add up over the run and leave the count below 500.
        stepFrames(30 * 500);
        EXPECT_EQ(rounds, 500);
        EXPECT_FALSE(after);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        node->removeFromParent();
    }
}

TEST_F(ActionsTest, RepeatedFrameAnimationKeepsCyclingItsPicturesAtItsRate) {
    TempAssets assets;
    const std::vector<std::string> frames = {"walk1.png", "walk2.png", "walk3.png"};
    // The pictures are 10, 20 and 30 wide, so the content size tells which one is shown.
    for (int i = 1; i <= 3; ++i) assets.svg("walk" + std::to_string(i), 10 * i, 10);
    auto sprite = Sprite::create("walk3.png");
    scene_->addChild(sprite.get());
    sprite->runAction(repeatForever(animate(frameNames("walk%d.png", 1, 3), 0.1)));
    // Each picture shows for 6 frames; ten seconds is many cycles.
    for (int frame = 1; frame <= 600; ++frame) {
        stepFrames(1);
        // The sprite was created with walk3, so frame 1 already proves that the animation put up
        // its first picture. Frames 1 to 5 give index 0, frame 6 gives 1, frame 12 gives 2, and
        // frame 18 is back at 0.
        const std::string& expected = frames[static_cast<size_t>(frame / 6 % 3)];
        ASSERT_EQ(sprite->getTextureName(), expected) << "frame " << frame;
    }
    // The content size follows the picture shown (walk2 at frame 600).
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
}

TEST_F(ActionsTest, EaseBackOutOvershootsAndSettlesExactlyOnTheEndValue) {
    auto node = addNode();
    node->runAction(easeBackOut(moveTo(1.0, {100, 0})));
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        stepFrames(1);
        // The highest x is kept over the whole run, so the test need not know at which frame the
        // overshoot peaks.
        highest = std::max(highest, node->getPositionX());
    }
    EXPECT_GT(highest, 105);
    EXPECT_EQ(node->getPositionX(), 100);
}

// The overshoot of an eased fade or tint goes past the ends of 0..255; it must stop there rather
// than wrap round to the other end.
TEST_F(ActionsTest, EasedFadesAndTintsStayInsideTheirRange) {
    auto rising = addNode();
    rising->setOpacity(0);
    rising->setColor(kBlack);
    // Both nodes are driven towards the ends of the range, one up to 255 and the other down to 0,
    // because that is where the overshoot leaves what a byte can hold.
    rising->runAction(easeBackOut(fadeTo(1.0, 255)));
    rising->runAction(easeBackOut(tintTo(1.0, {255, 128, 0})));
    auto falling = addNode();
    falling->runAction(easeBackOut(fadeOut(1.0)));
    falling->runAction(easeBackOut(tintTo(1.0, {0, 255, 255})));
    for (int i = 0; i < 60; ++i) {
        uint8_t up = rising->getOpacity(), red = rising->getColor().r;
        uint8_t down = falling->getOpacity(), green = falling->getColor().g;
        stepFrames(1);
        // A wrap shows as a jump from near 255 to near 0 or the reverse, so a rising value must
        // not fall from one frame to the next, nor a falling one rise. The rising node's green is
        // left out here: its end, 128, has room above it, so it may rightly overshoot and come
        // back.
        ASSERT_GE(rising->getOpacity(), up) << "frame " << i;
        ASSERT_GE(rising->getColor().r, red) << "frame " << i;
        ASSERT_LE(falling->getOpacity(), down) << "frame " << i;
        ASSERT_LE(falling->getColor().r, 255) << "frame " << i;
        ASSERT_LE(falling->getColor().g, green) << "frame " << i;
    }
    EXPECT_EQ(rising->getOpacity(), 255);
    EXPECT_EQ(rising->getColor(), (Color3B{255, 128, 0}));
    EXPECT_EQ(falling->getOpacity(), 0);
    EXPECT_EQ(falling->getColor(), (Color3B{0, 255, 255}));
}

TEST_F(ActionsTest, BlinkTogglesVisibilityAndRestoresItAtTheEnd) {
    struct Case {
        const char* name;
        bool visibleBefore;
        int stopAfterFrames;  // 0: let it finish
    };
    for (const Case& c : {Case{"visible, finished", true, 0}, Case{"hidden, finished", false, 0},
                          Case{"visible, stopped midway", true, 25}}) {
        SCOPED_TRACE(c.name);
        auto node = addNode();
        node->setVisible(c.visibleBefore);
        // Five blinks in 1 s are 12 frames each, so the stop after 25 frames comes just after the
        // second blink, with the action still running.
        ActionHandle blinking = node->runAction(blink(1.0, 5));
        int shown = 0, hidden = 0;
        int frames = c.stopAfterFrames ? c.stopAfterFrames : 60;
        for (int i = 0; i < frames; ++i) {
            stepFrames(1);
            (node->isVisible() ? shown : hidden)++;
        }
        if (c.stopAfterFrames) node->stopAction(blinking);
        // Both counts must be well above zero, or a blink that did nothing would pass the checks
        // on the restored state.
        EXPECT_GT(shown, 3);
        EXPECT_GT(hidden, 3);
        // A node hidden before the blink must end hidden: the blink restores what it found instead
        // of simply showing the node. The check after 30 more frames proves that nothing toggles
        // it later.
        EXPECT_EQ(node->isVisible(), c.visibleBefore);
        stepFrames(30);
        EXPECT_EQ(node->isVisible(), c.visibleBefore);
        node->removeFromParent();
    }
}

TEST_F(ActionsTest, StoppedActionsNoLongerRunOrCount) {
    auto node = addNode();
    // Four actions, each ended in a different way: the move by its handle, the scale by its tag,
    // the fade by running out, and the turn by stopAllActions.
    ActionHandle mover = node->runAction(moveBy(1.0, {60, 0}));
    auto scaler = scaleTo(1.0, 2);
    scaler->setTag(7);
    node->runAction(scaler);
    node->runAction(rotateBy(1.0, 60));
    node->runAction(fadeTo(0.5, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 4u);

    stepFrames(30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);  // the fade ended
    node->stopAction(mover);
    node->stopActionByTag(7);
    EXPECT_FALSE(node->getActionByTag(7));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    stepFrames(10);
    // Move and scale stand where frame 30 left them, 60 * 30 / 60 = 30 and 1.5, while the turn
    // went on to 60 * 40 / 60 = 40 degrees. Stopping an action neither completes it nor takes it
    // back.
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(node->getRotation(), 40);

    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    stepFrames(10);
    EXPECT_FLOAT_EQ(node->getRotation(), 40);
}

// Run under AddressSanitizer: a call-back that pulls its own node away must not touch freed memory.
TEST_F(ActionsTest, CallBacksThatRemoveOrStopTheirOwnNodeLeaveNothingDangling) {
    struct Case {
        const char* name;
        // Gets the node as a bare pointer on purpose: a Ref held by the call-back would have the
        // node's own action keep the node alive, and the destroyed count would stay at 0.
        std::function<Ref<Action>(Node* self)> make;
        bool removed;
    };
    const std::vector<Case> cases = {
        {"removeSelf", [](Node*) { return removeSelf(); }, true},
        {"removeFromParent", [](Node* self) { return callFunc([self] { self->removeFromParent(); }); }, true},
        {"parent removes all children",
         [](Node* self) { return callFunc([self] { self->getParent()->removeAllChildren(); }); }, true},
        {"stopAllActions", [](Node* self) { return callFunc([self] { self->stopAllActions(); }); }, false},
        {"stop and run anew",
         [](Node* self) {
             return callFunc([self] {
                 self->stopAllActions();
                 self->runAction(moveBy(1.0, {0, 60}));
             });
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Life& life = newLife();
        auto holder = addNode();
        bool later = false;
        {
            // The local Ref ends with this block, leaving the holder as the owner. Removal at
            // frame 30 can therefore destroy the node while its own action is still on the stack.
            auto node = Tracked<Node>::create(life);
            holder->addChild(node.get());
            node->runAction(moveBy(1.0, {60, 0}));
            node->runAction(sequence({delayTime(0.5), c.make(node.get()), callFunc([&] { later = true; })}));
            // A third action, with a step ending at frame 30 too, so the node still has other work
            // in hand when the call-back pulls it away.
            node->runAction(repeatForever(sequence({delayTime(0.25), rotateBy(0.25, 10)})));
        }
        stepFrames(30);
        ASSERT_EQ(holder->getChildren().size(), c.removed ? 0u : 1u);
        if (!c.removed) {
            Node* node = holder->getChildren()[0].get();
            // The action started anew moves straight up, so x and rotation must stand still in
            // both surviving cases; a change would mean that an old action ran on.
            float x = node->getPositionX(), turned = node->getRotation();
            stepFrames(30);
            EXPECT_EQ(node->getPositionX(), x);
            EXPECT_EQ(node->getRotation(), turned);
        }
        stepFrames(30);
        EXPECT_FALSE(later);
        EXPECT_EQ(life.destroyed, c.removed ? 1 : 0);
        holder->removeFromParent();
    }
}

TEST_F(ActionsTest, HandleStopsItsActionAndTellsWhenItHasEnded) {
    struct Case {
        const char* name;
        std::function<void(Node& node, ActionHandle& move)> end;  // empty: let it finish
    };
    const std::vector<Case> cases = {
        {"finished", {}},
        {"stopped by its handle", [](Node&, ActionHandle& move) { move.stop(); }},
        {"stopped by its node", [](Node& node, ActionHandle& move) { node.stopAction(move); }},
        {"node removed", [](Node& node, ActionHandle&) { node.removeFromParent(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Life& life = newLife();
        // Declared outside the block so that they outlive the node and can be asked and stopped
        // after it is destroyed.
        ActionHandle move, other;
        {
            auto node = Tracked<Node>::create(life);
            scene_->addChild(node.get());
            move = node->runAction(moveBy(0.5, {30, 0}));
            other = node->runAction(rotateBy(1.0, 60));
            stepFrames(15);
            EXPECT_FALSE(move.isDone());
            if (c.end) c.end(*node, move);
            stepFrames(c.end ? 1 : 15);
            EXPECT_TRUE(move.isDone());
            // Ended at frame 15 of 30 the move has covered 15 of its 30; left alone it gets there
            // in full. The local Ref keeps a removed node readable here.
            EXPECT_FLOAT_EQ(node->getPositionX(), c.end ? 15 : 30);
            // Ending one action must leave the other running; removing the node ends both. The
            // name is turned into a std::string because comparing two char pointers would compare
            // addresses.
            EXPECT_EQ(other.isDone(), c.name == std::string("node removed"));
            node->removeFromParent();
        }
        // The handles outlive their node, which is gone.
        EXPECT_EQ(life.destroyed, 1);
        EXPECT_TRUE(other.isDone());
        // Stopping through a handle whose node is gone must do nothing, and the next frame must
        // run as usual.
        other.stop();
        stepFrames(1);
    }
    EXPECT_TRUE(ActionHandle().isDone());
}

TEST_F(ActionsTest, RunningAnActionThatAlreadyRunsStartsACopy) {
    auto a = addNode(), b = addNode();
    // One action object is started on two nodes, and the sequence twice on one node. With progress
    // shared between the runs, the places at frame 30 or the two calls would come out wrong.
    auto move = moveBy(1.0, {60, 0});
    int calls = 0;
    auto counted = sequence({delayTime(0.5), callFunc([&] { ++calls; })});
    a->runAction(move);
    b->runAction(move);
    a->runAction(counted);
    a->runAction(counted);
    stepFrames(30);
    EXPECT_FLOAT_EQ(a->getPositionX(), 30);
    EXPECT_FLOAT_EQ(b->getPositionX(), 30);
    EXPECT_EQ(calls, 2);
    stepFrames(30);
    EXPECT_EQ(a->getPositionX(), 60);
    EXPECT_EQ(b->getPositionX(), 60);

    // Once it has ended it can run again as it is.
    a->runAction(move);
    stepFrames(60);
    EXPECT_EQ(a->getPositionX(), 120);
}

// Guards against an order effect: without the wait, a target visited after its starter would get
// its first step in the same frame and finish one frame sooner than a target visited before it.
TEST_F(ActionsTest, ActionStartedDuringAFrameWaitsForTheNextFrame) {
    struct Case {
        const char* name;
        bool starterDrawnFirst;
        bool fromSchedule;
    };
    for (const Case& c : {Case{"from an action of an earlier node", true, false},
                          Case{"from an action of a later node", false, false},
                          Case{"from a schedule", true, true}}) {
        SCOPED_TRACE(c.name);
        auto holder = addNode();
        auto starter = Node::create();
        auto target = Node::create();
        // The second argument is the draw order, which decides whether starter or target comes
        // first in the frame.
        holder->addChild(starter.get(), c.starterDrawnFirst ? 0 : 1);
        holder->addChild(target.get(), c.starterDrawnFirst ? 1 : 0);
        // Holds references to this round's locals. That is enough, since it fires at frame 30,
        // before the round ends.
        auto start = [&] { target->runAction(moveBy(1.0, {60, 0})); };
        if (c.fromSchedule) {
            starter->scheduleOnce([&](float) { start(); }, 0.5f, "start");
        } else {
            starter->runAction(sequence({delayTime(0.5), callFunc(start)}));
        }
        stepFrames(30);
        ASSERT_EQ(target->getNumberOfRunningActions(), 1u);
        // Started in frame 30 but not yet moved. The next frame brings the first 60 / 60 = 1, and
        // 59 more complete the move, so it gets its full 60 frames in all three cases.
        EXPECT_EQ(target->getPositionX(), 0);
        stepFrames(1);
        EXPECT_FLOAT_EQ(target->getPositionX(), 1);
        stepFrames(59);
        EXPECT_EQ(target->getPositionX(), 60);
        holder->removeFromParent();
    }
}

}  // namespace
}  // namespace engine::test
